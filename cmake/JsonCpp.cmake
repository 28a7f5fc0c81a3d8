# There is no MinGW package of JsonCpp, so its three sources are built here.
set(TAMSORIN_JSONCPP_DIR "${PROJECT_SOURCE_DIR}/build/deps/jsoncpp-1.9.5"
    CACHE PATH "Unpacked source of JsonCpp 1.9.5")

if(NOT EXISTS "${TAMSORIN_JSONCPP_DIR}/include/json/json.h")
    message(FATAL_ERROR "No JsonCpp source in ${TAMSORIN_JSONCPP_DIR}. "
                        "Run scripts/build to fetch it, or point TAMSORIN_JSONCPP_DIR at a local copy.")
endif()

add_library(jsoncpp STATIC
    "${TAMSORIN_JSONCPP_DIR}/src/lib_json/json_reader.cpp"
    "${TAMSORIN_JSONCPP_DIR}/src/lib_json/json_value.cpp"
    "${TAMSORIN_JSONCPP_DIR}/src/lib_json/json_writer.cpp")
target_include_directories(jsoncpp SYSTEM PUBLIC "${TAMSORIN_JSONCPP_DIR}/include")
