#pragma once

#include "common/Lock.h"

#include <map>
#include <optional>
#include <utility>

// Carries the result of one request from the network library's thread to a window's.
//
// The library gets a ticket as its user pointer, never an address. A result that is late, or belongs to a request
// since replaced, therefore finds nobody waiting and is simply destroyed; and since the posted message carries
// nothing, nothing is lost with a message that is never delivered.
template <class Result>
class CHandOver : CNonCopyable
{
public:
    ~CHandOver() { Cancel(); }

    // Gives up on the request before, and returns the ticket for a new one.
    void* Expect(HWND window, UINT message)
    {
        Cancel();
        const CAutoLock lock(&s_lock);
        m_ticket = ++s_lastTicket;
        s_waiting.emplace(m_ticket, Waiting{window, message});
        return reinterpret_cast<void*>(m_ticket);
    }

    void Cancel()
    {
        // Outlives the lock: destroying a result may call the library, whose thread may be waiting in Deliver.
        typename decltype(s_waiting)::node_type abandoned;
        const CAutoLock lock(&s_lock);
        abandoned = s_waiting.extract(std::exchange(m_ticket, 0));
    }

    // Empty when the message was for a request since replaced.
    std::optional<Result> Take()
    {
        const CAutoLock lock(&s_lock);
        const auto waiting = s_waiting.find(m_ticket);
        if (waiting == s_waiting.end() || !waiting->second.result)
            return std::nullopt;
        return std::move(s_waiting.extract(waiting).mapped().result);
    }

    // For any thread. False when nobody will get the result, which is then still the caller's.
    static bool Deliver(void* ticket, Result&& result)
    {
        const CAutoLock lock(&s_lock);
        const auto found = s_waiting.find(reinterpret_cast<UINT_PTR>(ticket));
        if (found == s_waiting.end())
            return false;

        Waiting& waiting = found->second;
        if (waiting.result || !PostMessage(waiting.window, waiting.message, 0, 0))
            return false;
        waiting.result = std::move(result);
        return true;
    }

private:
    struct Waiting
    {
        HWND window;
        UINT message;
        std::optional<Result> result;
    };

    static inline CMutexLock s_lock;
    static inline std::map<UINT_PTR, Waiting> s_waiting;
    static inline UINT_PTR s_lastTicket;

    UINT_PTR m_ticket = 0;
};
