set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)

# Coordinates are truncated, and x87 arithmetic makes 113.1 degrees 113,099,999 millionths.
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
