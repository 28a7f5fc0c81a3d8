#include "channel/Reply.h"

#include "channel/JsonFields.h"
#include "host/Vorlink.h"

int NumberIn(const Json::Value& record, const char* key, int fallback)
{
    int number = fallback;
    JsonGetInt(record, key, &number);
    return number;
}

std::string BytesIn(const Json::Value& record, const char* key, int maxBytes)
{
    std::string bytes(maxBytes + 1, '\0');
    JsonGetString(record, key, bytes.data(), maxBytes + 1);
    bytes.resize(bytes.find('\0'));
    return bytes;
}

int ErrorOf(const Json::Value& reply)
{
    return NumberIn(reply, "Error");
}

std::optional<int> OutcomeOf(int nErr, const char* pszJson)
{
    if (nErr == 0 || IsLibraryFailure(nErr))
        return nErr;

    Json::Value reply;
    if (!JsonFromText(pszJson, &reply))
        return std::nullopt;
    const int error = ErrorOf(reply);
    return error != 0 ? error : nErr;
}
