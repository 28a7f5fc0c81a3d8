#include "channel/NormalCmd.h"

#include "channel/JsonFields.h"

#include <utility>

std::optional<NormalCmdRequest> NormalCmdRequest::Write(const char* devIdno, int command, const Json::Value* body)
{
    constexpr int kMaxSessionChars = 39;
    char session[kMaxSessionChars + 1]{};
    VORLINK_GetSession(session, kMaxSessionChars);

    Json::Value header;
    JsonSetString(header, "Session", session);
    JsonSetString(header, "DevIDNO", devIdno);
    JsonSetInt(header, "Command", command);

    NormalCmdRequest request{.devIdno = devIdno};
    if (!JsonToText(header, request.header, kHeaderSize) || (body && !JsonToText(*body, request.body, kBodySize)))
        return std::nullopt;
    return request;
}

void CNormalCmd::Start(const NormalCmdRequest& request, NormalCmdCallbackProc callback, void* pUser)
{
    Close();
    VORLINK_MNOpenNormalCmd(&m_handle, request.devIdno, request.header, request.body);
    VORLINK_MNSetNormalCmdCB(m_handle, pUser, callback);
    VORLINK_MNStartNormalCmd(m_handle);
}

void CNormalCmd::Close()
{
    if (const VorlinkHandle handle = std::exchange(m_handle, 0))
    {
        VORLINK_MNStopNormalCmd(handle);
        VORLINK_MNCloseNormalCmd(handle);
    }
}
