#pragma once

#include "classlib/Win32.h"
#include "host/Vorlink.h"

#include <json/value.h>

#include <optional>

// One command for one terminal, written out. There is none for a header or body that does not fit its buffer.
struct NormalCmdRequest
{
    static constexpr int kHeaderSize = 260;
    static constexpr int kBodySize = 2048;

    // A null body pointer gives an empty text.
    static std::optional<NormalCmdRequest> Write(const char* devIdno, int command, const Json::Value* body);

    const char* devIdno;
    char header[kHeaderSize];
    char body[kBodySize];
};

// Holds the network library's handle of one command at a time.
class CNormalCmd : CNonCopyable
{
public:
    ~CNormalCmd() { Close(); }

    void Start(const NormalCmdRequest& request, NormalCmdCallbackProc callback, void* pUser);
    // No callback follows.
    void Close();

private:
    VorlinkHandle m_handle = 0;
};
