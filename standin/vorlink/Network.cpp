/*
 * Keeps every request under a handle and answers it from a single thread. Start puts an answer
 * into m_due, ordered by time; Run takes the earliest, and Deliver tells the observer and then
 * calls back. m_mutex guards all of this but the observer, which has a lock of its own, and it is
 * not held while callbacks or observers run. m_work wakes the thread, m_progress those who wait
 * for it. Calls that break the rules are not fatal: they leave a line for Complaints.
 */
#include "vorlink/Network.h"

#include <utility>

namespace vorlink
{
namespace
{
constexpr std::chrono::milliseconds kRoundTrip{400};

// What a released message reads as, so that a late reader shows a code that nobody sent.
constexpr int kReleasedResult = -0xDEAD;

std::string Describe(VorlinkHandle handle)
{
    return "handle " + std::to_string(handle);
}
} // namespace

Network& Network::Instance()
{
    // Never destroyed: its thread cannot be joined while a DLL unloads.
    static Network& instance = *new Network;
    return instance;
}

Network::Network() : m_thread(&Network::Run, this)
{
    // The thread runs our code for as long as the process lives, whoever else comes and goes.
    HMODULE self = nullptr;
    // FROM_ADDRESS finds the module by any address inside it, here the constant's. PIN keeps it
    // loaded until the process ends, however often it is freed.
    GetModuleHandleEx(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                      reinterpret_cast<const wchar_t*>(&kRoundTrip), &self);
}

void Network::Shutdown()
{
    {
        const Lock lock(m_mutex);
        m_shuttingDown = true;
        m_work.Notify();
    }
    // The lock has been given up by now, as the thread needs it to see the flag and return.
    // Answers still due are dropped.
    m_thread.join();
}

VorlinkHandle Network::Open(Request request, void* user, MCMessageCallbackProc callback)
{
    const Lock lock(m_mutex);
    const VorlinkHandle handle = m_firstHandle + std::ssize(m_commands);
    request.open = true;
    // A deque's push_back leaves its elements where they are, so the Command pointers in m_started
    // and m_due stay good.
    m_commands.push_back({.handle = handle, .request = std::move(request), .user = user, .onMessage = callback});
    return handle;
}

bool Network::SetCallback(VorlinkHandle handle, void* user, NormalCmdCallbackProc callback)
{
    const Lock lock(m_mutex);
    Command* command = FindOpen(handle, "SetCB", true);
    if (!command)
        return false;
    command->user = user;
    command->onReply = callback;
    return true;
}

bool Network::Start(VorlinkHandle handle)
{
    Lock lock(m_mutex);
    Command* command = FindOpen(handle, "Start");
    if (!command)
        return false;
    if (command->started || (!command->onReply && !command->onMessage))
    {
        m_complaints.push_back(Describe(handle) + " was started "
                               + (command->started ? "twice" : "without a callback"));
        return false;
    }
    command->started = true;
    command->request.serial = static_cast<int>(m_started.size());
    // Takes the count before raising it: a terminal's first request gets 0, its second 1.
    command->request.earlier = m_requestsByTerminal[TerminalNamedBy(command->request)]++;
    m_started.push_back(command);

    // An observer hears of the request before there can be an answer.
    const Request request = command->request;
    // The mutex is not recursive, so an observer that asked for Requests() would hang if it were
    // still held.
    lock.unlock();
    Report(request, nullptr);
    lock.lock();

    // A Reset while the lock was open has destroyed the command. The handle tells: if 0x1000 was
    // the only one, m_firstHandle is now 0x1001, and the pointer must not be used.
    if (m_mode != Mode::Held && handle >= m_firstHandle)
        Schedule({command}, m_mode == Mode::Simulated ? kRoundTrip : Clock::duration::zero());
    return true;
}

bool Network::Stop(VorlinkHandle handle)
{
    Lock lock(m_mutex);
    Command* command = FindOpen(handle, "Stop", true);
    if (!command)
        return false;
    Silence(*command, lock);
    return true;
}

bool Network::Close(VorlinkHandle handle)
{
    Lock lock(m_mutex);
    Command* command = FindOpen(handle, "Close", true);
    if (!command)
        return false;
    if (!command->stopped)
        m_complaints.push_back(Describe(handle) + " was closed without Stop");
    // Cleared before Silence, which may give up the lock while it waits: a second Close in that
    // time finds the handle closed.
    command->request.open = false;
    Silence(*command, lock);
    return true;
}

bool Network::ReleaseHandle(VorlinkHandle handle)
{
    Lock lock(m_mutex);
    Command* command = FindOpen(handle, "ReleaseHandle", false);
    if (!command)
        return false;
    command->request.open = false;
    Silence(*command, lock);
    return true;
}

bool Network::ReleaseMessage(MCResultMessage* message)
{
    const Lock lock(m_mutex);
    // The address is looked up before anything is read through it, so a null or foreign pointer
    // only earns a complaint.
    const auto found = m_messages.find(message);
    if (found == m_messages.end())
    {
        m_complaints.emplace_back("a message that is not ours was released");
        return false;
    }
    if (std::exchange(found->second.released, true))
    {
        m_complaints.push_back("the message of " + Describe(found->second.handle) + " was released twice");
        return false;
    }
    message->result = kReleasedResult;
    return true;
}

void Network::Complain(std::string complaint)
{
    const Lock lock(m_mutex);
    m_complaints.push_back(std::move(complaint));
}

void Network::Reset(Mode mode)
{
    Lock lock(m_mutex);
    // Due answers point into m_commands, so none may be left when that is cleared. The predicate
    // empties m_due at each test, because others may schedule more while the wait has the lock
    // open. From inside a callback this would wait for itself, as would WaitUntilIdle.
    m_progress.WaitUntil(lock, [this] {
        m_due.clear();
        return !m_answering;
    });
    m_mode = mode;
    m_firstHandle += std::ssize(m_commands);
    m_commands.clear();
    m_started.clear();
    m_requestsByTerminal.clear();
    m_complaints.clear();
    // Messages not yet released stay, so that a late release still finds its entry.
    std::erase_if(m_messages, [](const auto& entry) { return entry.second.released; });
    m_progress.Notify();
}

std::vector<Request> Network::Requests()
{
    const Lock lock(m_mutex);
    std::vector<Request> requests;
    for (const Command* command : m_started)
        requests.push_back(command->request);
    return requests;
}

int Network::RequestCount()
{
    const Lock lock(m_mutex);
    return static_cast<int>(m_started.size());
}

Request Network::RequestAt(int serial)
{
    const Lock lock(m_mutex);
    const Command* command = FindStarted(serial);
    return command ? command->request : Request{};
}

void Network::Answer(int serial, const Reply& reply)
{
    const Lock lock(m_mutex);
    if (Command* command = FindStarted(serial))
        Schedule({command, reply}, Clock::duration::zero());
}

void Network::WaitUntilIdle()
{
    Lock lock(m_mutex);
    m_progress.WaitUntil(lock, [this] { return m_due.empty() && !m_answering; });
}

std::vector<std::string> Network::Complaints()
{
    const Lock lock(m_mutex);
    // Open handles and unreleased messages are added to the copy only, so they vanish from the
    // next list once they are given back.
    std::vector<std::string> complaints = m_complaints;
    for (const Command& command : m_commands)
        if (command.request.open)
            complaints.push_back(Describe(command.handle) + " is still open");
    for (const auto& [address, message] : m_messages)
        if (!message.released && message.handle >= m_firstHandle)
            complaints.push_back("the message of " + Describe(message.handle) + " was not released");
    return complaints;
}

void Network::Observe(Observer observer)
{
    // Report holds this lock while the observer runs, which makes the exchange wait for it. An
    // observer must therefore neither call Observe nor start a request.
    const Lock lock(m_observerMutex);
    m_observer = std::move(observer);
}

Network::Command* Network::FindOpen(VorlinkHandle handle, const char* call)
{
    // Handles from before the last Reset fail without a complaint.
    if (handle >= kLowestHandle && handle < m_firstHandle)
        return nullptr;

    const bool known = handle >= m_firstHandle && handle - m_firstHandle < std::ssize(m_commands);
    if (known && m_commands[handle - m_firstHandle].request.open)
        return &m_commands[handle - m_firstHandle];
    m_complaints.push_back(call + std::string(known ? " of the closed " : " of the unknown ") + Describe(handle));
    return nullptr;
}

Network::Command* Network::FindOpen(VorlinkHandle handle, const char* call, bool normal)
{
    Command* command = FindOpen(handle, call);
    if (!command || (command->request.channel == Channel::Normal) == normal)
        return command;
    m_complaints.push_back(call + (" of " + Describe(handle)) + ", which belongs to the other channel");
    return nullptr;
}

Network::Command* Network::FindStarted(int serial)
{
    if (serial >= 0 && serial < std::ssize(m_started))
        return m_started[serial];
    m_complaints.push_back("there is no request " + std::to_string(serial));
    return nullptr;
}

void Network::Schedule(DueAnswer answer, Clock::duration delay)
{
    // With the hint at the end, answers due at the same instant are delivered in the order in
    // which they were scheduled.
    m_due.emplace_hint(m_due.end(), Clock::now() + delay, std::move(answer));
    m_work.Notify();
}

// Waits for the callback and never for the thread, so it is safe under the loader lock.
void Network::Silence(Command& command, Lock& lock)
{
    command.stopped = true;
    // Lets Run drop the answer now; otherwise it would sleep until the answer was due, and
    // WaitUntilIdle with it.
    if (!m_due.empty())
        m_work.Notify();
    // A callback that stops its own command is on the library's thread and would wait for itself.
    // The handle is captured by value, since a Reset may destroy the command before the waiter
    // wakes.
    if (GetCurrentThreadId() != m_threadId)
        m_progress.WaitUntil(lock, [this, handle = command.handle] { return m_answering != handle; });
}

MCResultMessage* Network::NewMessage(VorlinkHandle handle, int result)
{
    auto memory = std::make_unique<MCResultMessage>(MCResultMessage{.result = result});
    MCResultMessage* message = memory.get();
    m_messages.emplace(message, Message{std::move(memory), handle});
    return message;
}

void Network::Deliver(const DueAnswer& answer, Lock& lock)
{
    answer.command->answered = true;
    const Command command = *answer.command;
    // Set before the lock opens, because Silence and Reset go by it to wait for the callback.
    // Run's next Notify tells them that it is 0 again.
    m_answering = command.handle;
    lock.unlock();

    const Reply reply = answer.scripted ? *answer.scripted : SimulatedReply(command.request);
    Report(command.request, &reply);
    if (command.onReply)
        command.onReply(reply.code, reply.text ? reply.text->c_str() : nullptr, command.user);
    else
    {
        lock.lock();
        MCResultMessage* message = reply.nullMessage ? nullptr : NewMessage(command.handle, reply.code);
        lock.unlock();
        command.onMessage(message, command.user);
    }

    lock.lock();
    m_answering = 0;
}

void Network::Run()
{
    const auto isWanted = [](const DueAnswer& answer) {
        const Command& command = *answer.command;
        // A scripted answer to a message-centre request goes out even after a release or an
        // earlier answer. Anything else is dropped once its command is stopped or answered, such
        // as the simulated answer that Answer has overtaken.
        return (answer.scripted && command.onMessage) || (!command.stopped && !command.answered);
    };

    Lock lock(m_mutex);
    m_threadId = GetCurrentThreadId();
    for (;;)
    {
        m_progress.Notify();
        m_work.WaitUntil(lock, [this] { return m_shuttingDown || !m_due.empty(); });
        if (m_shuttingDown)
            return;

        const auto next = m_due.begin();
        // Rounded up, so that 0.4 ms left means a wait of 1 ms and not a delivery before time.
        const auto remaining = std::chrono::ceil<std::chrono::milliseconds>(next->first - Clock::now());
        if (!isWanted(next->second))
            m_due.erase(next);
        else if (remaining.count() > 0)
            m_work.WaitAtMost(lock, static_cast<DWORD>(remaining.count()));
        else
            Deliver(m_due.extract(next).mapped(), lock);
    }
}

void Network::Report(const Request& request, const Reply* reply)
{
    const Lock lock(m_observerMutex);
    if (m_observer)
        m_observer(request, reply);
}
} // namespace vorlink
