#pragma once

// The rows of a form's field table. CFormDlg::Add puts them into effect.

#include "common/Language.h"

#include <climits>
#include <span>

// A language text, a literal, or texts joined round a literal. An empty one leaves the template's text alone.
class Label
{
public:
    constexpr Label() = default;
    constexpr Label(const wchar_t* literal) : m_literal(literal) {}
    constexpr Label(Text head, const wchar_t* literal = L"", Text tail = Text::None)
        : m_head(head), m_literal(literal), m_tail(tail)
    {
    }

    constexpr bool IsEmpty() const { return m_head == Text::None && !*m_literal; }
    CString Resolve() const { return Localize(m_head) + m_literal + Localize(m_tail); }

private:
    Text m_head = Text::None;
    const wchar_t* m_literal = L"";
    Text m_tail = Text::None;
};

struct Range
{
    int min = INT_MIN;
    int max = INT_MAX;

    constexpr bool Contains(int value) const { return min <= value && value <= max; }
    // What the operator is told of a value outside it.
    CString Complaint() const
    {
        return Localize(Text::RangePrefix)
               + (max == INT_MAX ? CString::Format(L">%d", min - 1) : CString::Format(L"%d~%d", min, max));
    }
};

constexpr Range kByteRange{0, 255};
constexpr Range kWordRange{0, 65535};

// A group box, a hint, or any other text that belongs to no input.
struct Caption
{
    int control;
    Label text;
};

// In all the fields, the label goes to the static that stands directly before the control in the template.

struct TextField
{
    int edit;
    Label label;
    int maxChars = 0; // 0: no limit
    const wchar_t* start = L"";
};

// A value out of range gets a balloon when the focus leaves, and is still sent as typed.
struct NumberField
{
    int edit;
    Label label;
    int maxChars;
    Range range;
    const wchar_t* start = L"";

    constexpr operator TextField() const { return {edit, label, maxChars, start}; }
};

struct Choice
{
    Label text;
    int value;
};

// Starts on its first choice.
struct ComboField
{
    int combo;
    Label label;
    std::span<const Choice> choices;
};

// A check box that stands for one bit of a flag word. Starts clear.
struct FlagBox
{
    int box;
    Label caption;
    int bit;
};

struct RadioButton
{
    int button;
    Label caption;
    int value;
};

struct RadioGroup
{
    std::span<const RadioButton> buttons;
    int start; // a value, not a position
};

enum class TimeOfDay
{
    Now,
    Midnight,
    LastSecond,
};

// A date picker, which starts on today, and its time picker.
struct TimeField
{
    int date;
    int time;
    Label label;
    TimeOfDay start = TimeOfDay::Now;
    bool fullYear = false; // the year is sent whole, so the date is not held to what two digits can say
};
