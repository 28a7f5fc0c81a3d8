#include "channel/Reply.h"

#include "channel/JsonFields.h"
#include "host/Vorlink.h"

int ErrorOf(const Json::Value& reply)
{
    int error = 0;
    JsonGetInt(reply, "Error", &error);
    return error;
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
