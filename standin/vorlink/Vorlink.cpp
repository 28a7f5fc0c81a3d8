// The library's exports: first the calls that the module imports, then those of Control.h.

#include "vorlink/Network.h"

#include <string_view>

extern "C" BOOLEAN NTAPI RtlDllShutdownInProgress();

using vorlink::Channel;
using vorlink::Network;

namespace
{
constexpr int kDone = 0;
constexpr int kFailed = 1;

// A process that exits has killed our thread, perhaps inside a callback or with the lock held,
// by the time the module closes its roll call. Nothing is left to do then.
template <class Operation>
int Perform(Operation operation)
{
    return RtlDllShutdownInProgress() || operation(Network::Instance()) ? kDone : kFailed;
}

template <class Record>
int SendRecord(Channel channel, const Record* record, void* user, MCMessageCallbackProc callback, VorlinkHandle* handle)
{
    return Perform([&](Network& network) {
        if (!record || !handle)
        {
            network.Complain("a message-centre request was given a null pointer");
            return false;
        }
        const std::string bytes(reinterpret_cast<const char*>(record), sizeof *record);
        *handle = network.Open({.channel = channel, .body = bytes}, user, callback);
        return network.Start(*handle);
    });
}
} // namespace

VORLINK_API int WINAPI VORLINK_GetSession(char* session, int maxLength)
{
    constexpr std::string_view kSession = "5f0c2a9e7b3d4186a2c94e61d08b7f35";
    if (!session || maxLength <= 0)
        return kFailed;
    session[kSession.copy(session, maxLength - 1)] = '\0';
    return kDone;
}

VORLINK_API int WINAPI VORLINK_MNOpenNormalCmd(VorlinkHandle* handle, const char* devIdno, const char* header,
                                               const char* body)
{
    return Perform([&](Network& network) {
        if (!handle || !devIdno || !header || !body)
        {
            network.Complain("Open was given a null pointer");
            return false;
        }
        *handle = network.Open({.devIdno = devIdno, .header = header, .body = body});
        return true;
    });
}

VORLINK_API int WINAPI VORLINK_MNSetNormalCmdCB(VorlinkHandle handle, void* pUser, NormalCmdCallbackProc callback)
{
    return Perform([&](Network& network) { return network.SetCallback(handle, pUser, callback); });
}

VORLINK_API int WINAPI VORLINK_MNStartNormalCmd(VorlinkHandle handle)
{
    return Perform([&](Network& network) { return network.Start(handle); });
}

VORLINK_API int WINAPI VORLINK_MNStopNormalCmd(VorlinkHandle handle)
{
    return Perform([&](Network& network) { return network.Stop(handle); });
}

VORLINK_API int WINAPI VORLINK_MNCloseNormalCmd(VorlinkHandle handle)
{
    return Perform([&](Network& network) { return network.Close(handle); });
}

VORLINK_API int WINAPI VORLINK_MCSetDevHandleAlarm(const AlarmHandleRecord* record, void* pUser,
                                                   MCMessageCallbackProc callback, VorlinkHandle* handle)
{
    return SendRecord(Channel::Alarm, record, pUser, callback, handle);
}

VORLINK_API int WINAPI VORLINK_MCAck809Platform(const Platform809Record* record, void* pUser,
                                                MCMessageCallbackProc callback, VorlinkHandle* handle)
{
    return SendRecord(Channel::Platform, record, pUser, callback, handle);
}

VORLINK_API int WINAPI VORLINK_MCReleaseMsg(MCResultMessage* message)
{
    return Perform([&](Network& network) { return network.ReleaseMessage(message); });
}

VORLINK_API int WINAPI VORLINK_MCReleaseHandle(VorlinkHandle handle)
{
    return Perform([&](Network& network) { return network.ReleaseHandle(handle); });
}

namespace vorlink
{
void Reset(Mode mode)
{
    Network::Instance().Reset(mode);
}

std::vector<Request> Requests()
{
    return Network::Instance().Requests();
}

int RequestCount()
{
    return Network::Instance().RequestCount();
}

Request RequestAt(int serial)
{
    return Network::Instance().RequestAt(serial);
}

void Answer(int serial, const Reply& reply)
{
    Network::Instance().Answer(serial, reply);
}

void WaitUntilIdle()
{
    Network::Instance().WaitUntilIdle();
}

std::vector<std::string> Complaints()
{
    return Network::Instance().Complaints();
}

void Shutdown()
{
    Network::Instance().Shutdown();
}

void Observe(Observer observer)
{
    Network::Instance().Observe(std::move(observer));
}
} // namespace vorlink
