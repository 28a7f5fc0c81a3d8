#include "support/TreeDriver.h"

#include <gtest/gtest.h>

namespace
{
struct Row
{
    HTREEITEM item;
    std::wstring text;
    int depth;
    int image;
    UINT state;
};

void CollectRows(HWND tree, HTREEITEM first, int depth, std::vector<Row>& rows)
{
    for (HTREEITEM row = first; row; row = TreeView_GetNextSibling(tree, row))
    {
        wchar_t text[MAX_PATH]{};
        TVITEM item{.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_STATE,
                    .hItem = row,
                    .stateMask = ~0u,
                    .pszText = text,
                    .cchTextMax = MAX_PATH};
        TreeView_GetItem(tree, &item);
        rows.push_back({row, text, depth, item.iImage, item.state});
        CollectRows(tree, TreeView_GetChild(tree, row), depth + 1, rows);
    }
}

std::vector<Row> RowsOf(HWND tree)
{
    std::vector<Row> rows;
    ui::Run([&] { CollectRows(tree, TreeView_GetRoot(tree), 0, rows); });
    return rows;
}

Row FindRow(HWND tree, const std::wstring& text, int skip)
{
    for (const Row& row : RowsOf(tree))
    {
        if (row.text == text && skip-- == 0)
            return row;
    }
    ADD_FAILURE() << "The tree has no row " << text;
    return {};
}
} // namespace

POINT TreeDriver::PointOn(const std::wstring& row, UINT part, int skip) const
{
    return ui::Call([&] {
        const HTREEITEM item = FindRow(window, row, skip).item;
        TreeView_EnsureVisible(window, item);
        alignas(HTREEITEM) RECT line{};
        TreeView_GetItemRect(window, item, &line, FALSE);

        constexpr int kStep = 4;
        for (TVHITTESTINFO hit{{0, (line.top + line.bottom) / 2}}; hit.pt.x < line.right; hit.pt.x += kStep)
        {
            if (TreeView_HitTest(window, &hit) && hit.flags & part)
                return ui::ToScreen(window, {hit.pt.x + kStep, hit.pt.y});
        }
        ADD_FAILURE() << "The row " << row << " shows no part " << part;
        return POINT{};
    });
}

std::wstring TreeDriver::Outline() const
{
    std::wstring outline;
    int depth = 0;
    for (const Row& row : RowsOf(window))
    {
        if (row.depth > depth)
            outline += L'{';
        else if (!outline.empty())
            outline += std::wstring(depth - row.depth, L'}') + L',';
        outline += row.text;
        depth = row.depth;
    }
    return outline + std::wstring(depth, L'}');
}

Texts TreeDriver::RowsWith(UINT state) const
{
    Texts texts;
    for (const Row& row : RowsOf(window))
    {
        if ((row.state & state) == state)
            texts.push_back(row.text);
    }
    return texts;
}

int TreeDriver::ImageOf(const std::wstring& row) const
{
    return FindRow(window, row, 0).image;
}
