#pragma once

#include "classlib/Geometry.h"

#include <functional>
#include <optional>
#include <type_traits>

struct Message
{
    UINT id;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result = 0;
};

// A control is offered what it sends its parent before the parent is, under this number.
constexpr UINT Reflected(UINT id)
{
    return id + 0xBC00;
}

// Picks a message's handler. A window class lists its handlers and then asks its base:
//
//     bool CMyDialog::RouteMessage(Message& message)
//     {
//         return MessageMap(this, message)
//                    .On<WM_SIZE>(&CMyDialog::OnSize)
//                    .OnClicked(IDC_GO, &CMyDialog::OnGo)
//                || CDialog::RouteMessage(message);
//     }
//
// A handler is a member function or a lambda. One whose parameters do not fit its message does not compile.
// It returns nothing (result 0), the message's result, or an optional result that is empty to pass the message on.
template <class Window>
class MessageMap
{
public:
    MessageMap(Window* window, Message& message) : m_window(window), m_message(message) {}

    operator bool() const { return m_handled; }

    // A system message, taken apart as Crack shows.
    template <UINT Id, class Handler>
    MessageMap& On(Handler handler)
    {
        if (Wants(Id))
            Crack<Id>(handler);
        return *this;
    }

    // Any message, as (WPARAM, LPARAM).
    template <class Handler>
    MessageMap& OnMessage(UINT id, Handler handler)
    {
        if (Wants(id))
            Call(handler, m_message.wParam, m_message.lParam);
        return *this;
    }

    template <class Handler>
    MessageMap& OnCommand(int control, UINT code, Handler handler)
    {
        if (Wants(WM_COMMAND) && LOWORD(m_message.wParam) == control && HIWORD(m_message.wParam) == code)
            Call(handler);
        return *this;
    }

    // One notification of all controls, as (int control).
    template <class Handler>
    MessageMap& OnAnyCommand(UINT code, Handler handler)
    {
        if (Wants(WM_COMMAND) && HIWORD(m_message.wParam) == code)
            Call(handler, int{LOWORD(m_message.wParam)});
        return *this;
    }

    template <class Handler>
    MessageMap& OnClicked(int control, Handler handler)
    {
        return OnCommand(control, BN_CLICKED, handler);
    }

    // The handler takes a reference to the notification's structure.
    template <class Notification = NMHDR, class Handler>
    MessageMap& OnNotify(int control, UINT code, Handler handler)
    {
        if (Wants(WM_NOTIFY) && Payload<NMHDR>().code == code && static_cast<int>(Payload<NMHDR>().idFrom) == control)
            Call(handler, Payload<Notification>());
        return *this;
    }

    template <class Notification = NMHDR, class Handler>
    MessageMap& OnReflectedNotify(UINT code, Handler handler)
    {
        if (Wants(Reflected(WM_NOTIFY)) && Payload<NMHDR>().code == code)
            Call(handler, Payload<Notification>());
        return *this;
    }

private:
    bool Wants(UINT id) const { return !m_handled && m_message.id == id; }

    template <class Structure>
    Structure& Payload() const
    {
        return *reinterpret_cast<Structure*>(m_message.lParam);
    }

    template <UINT Id, class Handler>
    void Crack(Handler handler)
    {
        [[maybe_unused]] const WPARAM w = m_message.wParam;
        [[maybe_unused]] const LPARAM l = m_message.lParam;

        if constexpr (Id == WM_DESTROY || Id == WM_PAINT || Id == WM_SETCURSOR || Id == WM_NCHITTEST)
            Call(handler);
        else if constexpr (Id == WM_CREATE)
            Call(handler, Payload<CREATESTRUCT>());
        else if constexpr (Id == WM_SIZE)
            Call(handler, static_cast<UINT>(w), int{LOWORD(l)}, int{HIWORD(l)});
        else if constexpr (Id == WM_TIMER || Id == WM_KEYDOWN || Id == WM_CHAR)
            Call(handler, static_cast<UINT>(w));
        else if constexpr (Id >= WM_MOUSEMOVE && Id <= WM_RBUTTONDBLCLK)
            Call(handler, static_cast<UINT>(w), UnpackPoint(l));
        else if constexpr (Id == WM_SETFOCUS || Id == WM_KILLFOCUS)
            Call(handler, reinterpret_cast<HWND>(w));
        else if constexpr (Id == WM_ERASEBKGND)
            Call(handler, reinterpret_cast<HDC>(w));
        else if constexpr (Id == WM_CTLCOLORSTATIC)
            Call(handler, reinterpret_cast<HDC>(w), reinterpret_cast<HWND>(l));
        else if constexpr (Id == Reflected(WM_DRAWITEM))
            Call(handler, Payload<DRAWITEMSTRUCT>());
        else
            static_assert(Id != Id, "add this message here, or take it whole with OnMessage");
    }

    template <class Handler, class... Args>
    void Call(Handler handler, Args&&... args)
    {
        const auto call = [&] {
            if constexpr (std::is_member_function_pointer_v<Handler>)
                return std::invoke(handler, m_window, args...);
            else
                return handler(args...);
        };
        using Result = decltype(call());

        m_handled = true;
        if constexpr (std::is_void_v<Result>)
            call();
        else if constexpr (std::is_pointer_v<Result>)
            m_message.result = reinterpret_cast<LRESULT>(call());
        else
        {
            const std::optional<LRESULT> result = call();
            m_handled = result.has_value();
            m_message.result = result.value_or(0);
        }
    }

    Window* m_window;
    Message& m_message;
    bool m_handled = false;
};
