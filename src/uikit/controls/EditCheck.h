#pragma once

#include "classlib/Controls.h"

// A single-line edit that keeps 7-bit characters only.
class CEditCheck : public CEdit
{
public:
    // The owner is posted this message, with the CEditCheck as lParam, for a refused paste and for each character
    // from an input method. A refused key is dropped in silence.
    CWnd* m_pOwner = nullptr;
    UINT m_nOwnerMsg = 0;

protected:
    bool RouteMessage(Message& message) override;

private:
    void OnChar(UINT character);
    void OnImeChar(WPARAM character, LPARAM);
    void OnPaste(WPARAM, LPARAM);
    void NotifyOwner() const;
};
