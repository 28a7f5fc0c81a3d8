#pragma once

// What the stand-in network library offers to the tests, the benchmark and the stand-in host.
// The module itself knows nothing of it.

#include <functional>
#include <optional>
#include <string>
#include <vector>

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
};

struct Reply
{
    int code = 0;
    std::optional<std::string> text; // normal commands only; none is a null pointer
    bool nullMessage = false;        // the other channels only: call back without a message
};

// Forgets all requests and the account.
void Reset(Mode mode);

// The requests started since Reset, in order.
std::vector<Request> Requests();
int RequestCount();
Request RequestAt(int serial);

// What a simulated terminal or server would answer.
Reply SimulatedReply(const Request& request);

// Calls back from the library's thread, and returns without waiting for that. A normal command that is stopped
// or answered first is not called back. A message-centre request is, even after its handle has been released.
void Answer(int serial, const Reply& reply);
// Returns once no callback is running and none is due.
void WaitUntilIdle();

// One line for each breach of the library's rules since Reset: a handle still open, a Close without Stop,
// an unknown handle, a message not released exactly once. Empty when all is well.
std::vector<std::string> Complaints();

// Told of each request as it starts (reply null) and as it is answered, on whichever thread that happens.
using Observer = std::function<void(const Request& request, const Reply* reply)>;
void Observe(Observer observer);
} // namespace vorlink
