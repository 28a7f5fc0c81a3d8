/*
 * Narrows an edit control to character codes below 0x80. Typed characters and those of an input
 * method both end in OnChar, which gives the default handling only what passes, while a paste is
 * carried out first and judged afterwards by the text it leaves.
 */
#include "uikit/controls/EditCheck.h"

#include <algorithm>

namespace
{
bool IsSevenBit(UINT character)
{
    return character < 0x80;
}
} // namespace

bool CEditCheck::RouteMessage(Message& message)
{
    return MessageMap(this, message)
        .On<WM_CHAR>(&CEditCheck::OnChar)
        .OnMessage(WM_IME_CHAR, &CEditCheck::OnImeChar)
        .OnMessage(WM_PASTE, &CEditCheck::OnPaste);
}

void CEditCheck::OnChar(UINT character)
{
    if (IsSevenBit(character))
        Default();
}

void CEditCheck::OnImeChar(WPARAM character, LPARAM)
{
    NotifyOwner();
    OnChar(static_cast<UINT>(character)); // an edit may insert it at once, without a WM_CHAR to filter
}

void CEditCheck::OnPaste(WPARAM, LPARAM)
{
    Default();
    if (std::ranges::all_of(GetWindowText().View(), IsSevenBit))
        return;
    // The whole text goes, including what stood there before the paste.
    SetWindowText(L"");
    NotifyOwner();
}

void CEditCheck::NotifyOwner() const
{
    if (m_pOwner)
        m_pOwner->PostMessage(m_nOwnerMsg, 0, reinterpret_cast<LPARAM>(this));
}
