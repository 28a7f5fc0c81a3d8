#pragma once

// What the stand-in network library offers to the tests, the benchmark and the stand-in host.
// The module itself knows nothing of it.

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#ifdef vorlink_EXPORTS
#define VORLINK_API __declspec(dllexport)
#else
#define VORLINK_API __declspec(dllimport)
#endif

namespace vorlink
{
enum class Mode
{
    Simulated, // terminals answer after a moment, as on a real network; the mode at the start
    Immediate, // the same answers, with no delay
    Held,      // nothing is answered but by Answer
};

enum class Channel
{
    Normal,
    Alarm,
    Platform,
};

struct Request
{
    int serial = 0; // its index in Requests()
    Channel channel = Channel::Normal;
    std::string devIdno; // this and the header: normal commands only
    std::string header;
    std::string body;  // on the other channels, the bytes of the record
    bool open = false; // its handle has not been closed or released
    int earlier = 0;   // the requests since Reset that named the same terminal
};

// The record of a message-centre request.
template <class Record>
Record RecordOf(const Request& request)
{
    Record record{};
    std::memcpy(&record, request.body.data(), std::min(sizeof record, request.body.size()));
    return record;
}

struct Reply
{
    int code = 0;
    std::optional<std::string> text; // normal commands only; none is a null pointer
    bool nullMessage = false;        // the other channels only: call back without a message
};

// Forgets all requests and the account. A handle or message from before may still be given back, unnoticed.
VORLINK_API void Reset(Mode mode);

// The requests started since Reset, in order.
VORLINK_API std::vector<Request> Requests();
VORLINK_API int RequestCount();
VORLINK_API Request RequestAt(int serial);

// The IDNO that a request is for. A record names it in its first field.
VORLINK_API std::string TerminalNamedBy(const Request& request);

// What a simulated terminal or server would answer.
VORLINK_API Reply SimulatedReply(const Request& request);

// Calls back from the library's thread, and returns without waiting for that. A normal command that is stopped
// or answered first is not called back. A message-centre request is, even after its handle has been released.
// Left to itself the library drops the answer to a released handle, since its holder may be about to unload;
// like Stop, the release waits for a callback that is running.
VORLINK_API void Answer(int serial, const Reply& reply);
// Returns once no callback is running and none is due.
VORLINK_API void WaitUntilIdle();

// One line for each breach of the library's rules since Reset: a handle still open, a Close without Stop,
// an unknown handle, a message not released exactly once. Empty when all is well.
VORLINK_API std::vector<std::string> Complaints();

// Told of each request as it starts (reply null) and as it is answered, on whichever thread that happens.
// Once Observe has returned, the observer before it is no longer running.
using Observer = std::function<void(const Request& request, const Reply* reply)>;
VORLINK_API void Observe(Observer observer);

// Ends the library's thread for good; a program's last call. Wine 8 now and then crashes a process that exits
// while it still has a thread to kill.
VORLINK_API void Shutdown();
} // namespace vorlink
