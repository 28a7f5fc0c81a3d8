#include "uikit/controls/GridCell.h"

#include <algorithm>

namespace
{
// The length of the int conversion that the text begins with; 0 when it begins with anything else.
size_t IntConversionLength(std::wstring_view text)
{
    constexpr size_t kMaxDigits = 2;
    size_t end = 0;
    const auto skip = [&](std::wstring_view characters, size_t atMost) {
        const size_t count = std::min(std::min(text.find_first_not_of(characters, end), text.size()) - end, atMost);
        end += count;
        return count > 0;
    };

    if (!skip(L"%", 1))
        return 0;
    skip(L"-+ #0", text.size());
    skip(L"0123456789", kMaxDigits);
    if (skip(L".", 1))
        skip(L"0123456789", kMaxDigits);
    skip(L"hl", 1);
    return skip(L"diuoxX", 1) ? end : 0;
}
} // namespace

// The format is data, so printf gets only the one conversion that fits the argument; the rest stands as written.
CString GRIDCELLDATA::ProgressText() const
{
    std::wstring_view rest = strProgressText.IsEmpty() ? L"%d%%" : strProgressText.View();
    std::wstring text;
    bool converted = false;
    while (!rest.empty())
    {
        if (const size_t length = converted ? 0 : IntConversionLength(rest))
        {
            text += CString::Format(CString(rest.substr(0, length)), nProgressPercent).View();
            rest.remove_prefix(length);
            converted = true;
        }
        else
        {
            text += rest.front();
            rest.remove_prefix(rest.starts_with(L"%%") ? 2 : 1);
        }
    }
    return CString(text);
}
