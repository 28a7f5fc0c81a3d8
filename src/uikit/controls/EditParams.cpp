#include "uikit/controls/EditParams.h"

#include <algorithm>
#include <cstdint>

namespace
{
constexpr std::wstring_view kDigits = L"0123456789";

std::wstring_view TakeAll(std::wstring_view& text, std::wstring_view characters)
{
    const std::wstring_view taken = text.substr(0, text.find_first_not_of(characters));
    text.remove_prefix(taken.size());
    return taken;
}

bool Take(std::wstring_view& text, wchar_t character)
{
    const bool found = text.starts_with(character);
    text.remove_prefix(found ? 1 : 0);
    return found;
}

bool IsAllDigits(std::wstring_view text)
{
    TakeAll(text, kDigits);
    return text.empty();
}

// Only a text that begins with its point has no whole part: "-.5" is a number, ".5" is not.
bool IsSignedDecimal(std::wstring_view text)
{
    if (text.empty())
        return true;
    const bool negative = Take(text, L'-');
    const bool whole = !TakeAll(text, kDigits).empty();
    if (text.empty())
        return whole;
    if (!Take(text, L'.') || !(whole || negative))
        return false;
    return !text.empty() && IsAllDigits(text);
}

// The number that the text begins with, counted in halves, any fraction being one half. That compares with whole
// bounds exactly, however many digits there are and whatever decimal point the host's locale has.
std::int64_t LeadingHalves(std::wstring_view text)
{
    constexpr std::int64_t kBeyondAnyBound = std::int64_t{1} << 32;

    TakeAll(text, L" \t");
    const bool negative = !Take(text, L'+') && Take(text, L'-');
    std::int64_t whole = 0;
    for (const wchar_t digit : TakeAll(text, kDigits))
        whole = std::min(whole * 10 + (digit - L'0'), kBeyondAnyBound);
    const bool fraction = Take(text, L'.') && TakeAll(text, kDigits).find_first_not_of(L'0') != text.npos;

    const std::int64_t halves = 2 * whole + (fraction ? 1 : 0);
    return negative ? -halves : halves;
}
} // namespace

bool XEDITPARAMS::Accepts(std::wstring_view text) const
{
    if (!bValidate)
        return true;

    const std::int64_t halves = LeadingHalves(text);
    if (halves < std::int64_t{2} * nMin || halves > std::int64_t{2} * nMax)
        return false;

    switch (nKind)
    {
    case EDIT_KIND_DIGITS: return IsAllDigits(text);
    case EDIT_KIND_DECIMAL: return IsSignedDecimal(text);
    default: return true;
    }
}
