#pragma once

#include "classlib/TreeCtrl.h"

enum class CheckGesture
{
    Click,
    SecondClick,
    SpaceKey
};

// A tree view that never toggles a check box by itself, but tells its owner what the operator asked for.
// The plain control toggles after its notification, and on a double click or the space key without any NM_CLICK.
class CCheckTreeCtrl : public CTreeCtrl
{
public:
    using Listener = std::function<void(HTREEITEM, CheckGesture)>;

    explicit CCheckTreeCtrl(Listener listener) : m_listener(std::move(listener)) {}

protected:
    void PreSubclassWindow() override;
    bool RouteMessage(Message& message) override;

private:
    void OnButtonDown(CPoint point, CheckGesture gesture);
    void OnKeyDown(UINT key);

    Listener m_listener;
};
