#pragma once

#include "host/Vorlink.h"
#include "vorlink/Control.h"
#include "vorlink/Sync.h"

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <thread>
#include <unordered_map>

namespace vorlink
{
// The requests, the account that is kept of them, and the thread that answers.
class Network
{
public:
    static Network& Instance();

    VorlinkHandle Open(Request request, void* user = nullptr, MCMessageCallbackProc callback = nullptr);
    bool SetCallback(VorlinkHandle handle, void* user, NormalCmdCallbackProc callback);
    bool Start(VorlinkHandle handle);
    bool Stop(VorlinkHandle handle);
    bool Close(VorlinkHandle handle);
    bool ReleaseHandle(VorlinkHandle handle);
    bool ReleaseMessage(MCResultMessage* message);
    void Complain(std::string complaint);

    void Reset(Mode mode);
    std::vector<Request> Requests();
    int RequestCount();
    Request RequestAt(int serial);
    void Answer(int serial, const Reply& reply);
    void WaitUntilIdle();
    std::vector<std::string> Complaints();
    void Observe(Observer observer);
    void Shutdown();

private:
    using Clock = std::chrono::steady_clock;

    struct Command
    {
        VorlinkHandle handle = 0;
        Request request;
        void* user = nullptr;
        NormalCmdCallbackProc onReply = nullptr;
        MCMessageCallbackProc onMessage = nullptr;
        bool started = false;
        bool stopped = false;
        bool answered = false;
    };

    struct DueAnswer
    {
        Command* command;
        std::optional<Reply> scripted;
    };

    // Its memory outlasts its release, so that its address cannot come to mean another message.
    struct Message
    {
        std::unique_ptr<MCResultMessage> memory;
        VorlinkHandle handle;
        bool released = false;
    };

    Network();

    // These need the lock held.
    Command* FindOpen(VorlinkHandle handle, const char* call);
    Command* FindOpen(VorlinkHandle handle, const char* call, bool normal);
    Command* FindStarted(int serial);
    void Schedule(DueAnswer answer, Clock::duration delay);
    void Silence(Command& command, Lock& lock);
    MCResultMessage* NewMessage(VorlinkHandle handle, int result);
    void Deliver(const DueAnswer& answer, Lock& lock);

    void Run();
    void Report(const Request& request, const Reply* reply);

    Mutex m_mutex;
    Condition m_work;
    Condition m_progress;
    Mode m_mode = Mode::Simulated;

    // Handles count up and are never used again: m_commands[i] has the handle m_firstHandle + i.
    static constexpr VorlinkHandle kLowestHandle = 0x1000;
    VorlinkHandle m_firstHandle = kLowestHandle;
    std::deque<Command> m_commands;
    std::vector<Command*> m_started;
    std::unordered_map<std::string, int> m_requestsByTerminal;
    std::unordered_map<const MCResultMessage*, Message> m_messages;
    std::vector<std::string> m_complaints;

    std::multimap<Clock::time_point, DueAnswer> m_due;
    VorlinkHandle m_answering = 0;
    DWORD m_threadId = 0;
    bool m_shuttingDown = false;

    Mutex m_observerMutex;
    Observer m_observer;

    std::thread m_thread; // last, since it starts on the others at once
};
} // namespace vorlink
