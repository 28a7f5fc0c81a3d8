#pragma once

#include "dialogs/form/FormDlg.h"

#include <array>
#include <optional>

enum SetType : int
{
    SET_DELETE_ALL = 0,
    SET_UPDATE = 1,
    SET_APPEND = 2,
    SET_MODIFY = 3,
    SET_DELETE_LISTED = 4,
};

constexpr size_t kEntryRows = 4;

struct EntryListSpec
{
    struct RowLabels
    {
        Label id;
        Label text;
    };

    int command;
    RadioGroup setTypes;
    Caption rowsGroup;
    RowLabels labels[kEntryRows];
    const char* idKey;
    int settingsItem;
};

// Changes one of a terminal's lists of numbered texts, a few entries at a time. The terminal later reports only the
// numbers, so the host's settings store gets a copy of whatever it has confirmed.
class CEntryListDlg : public CFormDlg
{
protected:
    explicit CEntryListDlg(const EntryListSpec& spec);

    // Leaves the rows alone during a send.
    void KeepRowsEnabled();
    int EntriesSent() const { return static_cast<int>(m_sent.entries.size()); }
    // Each until its row has a valid id.
    void LockTexts() const;

    BOOL OnInitDialog() override;
    Json::Value BuildRequest() override;
    bool RouteMessage(Message& message) override;

private:
    struct Entry
    {
        int id;
        CString text;
    };

    struct Change
    {
        int setType = SET_DELETE_ALL;
        std::vector<Entry> entries;
    };

    void OnSuccess() override;
    void OnSetTypeChosen() const;
    void OnKillFocusId(size_t row);

    Change ChangeOnScreen() const;
    bool IsIdUnique(size_t row, int id) const;

    const EntryListSpec m_list;
    // The id last accepted for each row, which a refused one does not replace.
    std::array<std::optional<int>, kEntryRows> m_mapRowId;
    // The rows may be edited while the terminal is still answering.
    Change m_sent;
};
