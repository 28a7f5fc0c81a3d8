#include "Harness.h"
#include "Host.h"

#include "classlib/ImageList.h"
#include "host/Haldricu.h"

namespace
{
constexpr int kVehicles = 10'000;
constexpr int kGroups = 200;
constexpr int kRounds = 11;

struct Row
{
    std::wstring text;
    int image;
    std::vector<Row> children;
};

// The module's filled tree view, for the bare one to be its like.
struct Pattern
{
    DWORD style;
    RECT place;
    Row root;
};

Row ReadRow(HWND tree, HTREEITEM item)
{
    wchar_t text[MAX_PATH]{};
    TVITEM query{.mask = TVIF_TEXT | TVIF_IMAGE, .hItem = item, .pszText = text, .cchTextMax = MAX_PATH};
    TreeView_GetItem(tree, &query);

    Row row{text, query.iImage};
    for (HTREEITEM child = TreeView_GetChild(tree, item); child; child = TreeView_GetNextSibling(tree, child))
        row.children.push_back(ReadRow(tree, child));
    return row;
}

Pattern TakePattern()
{
    CHostWindow host(CMD_TYPE_VEHICLE_CONTROL);
    host.CreateFrame();
    host.AnnounceData();

    const HWND tree = FindDescendant(host, WC_TREEVIEW);
    Require(TreeView_GetCount(tree) == 1 + kGroups + kVehicles, "the tree lacks rows");
    Pattern pattern{.style = static_cast<DWORD>(GetWindowLong(tree, GWL_STYLE)),
                    .root = ReadRow(tree, TreeView_GetRoot(tree))};
    GetWindowRect(tree, &pattern.place);
    return pattern;
}

void InsertRow(HWND tree, HTREEITEM parent, const Row& row)
{
    TVINSERTSTRUCT insertion{.hParent = parent, .hInsertAfter = TVI_LAST};
    insertion.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insertion.item.pszText = const_cast<wchar_t*>(row.text.c_str());
    insertion.item.iImage = insertion.item.iSelectedImage = row.image;
    const HTREEITEM item = TreeView_InsertItem(tree, &insertion);

    for (const Row& child : row.children)
        InsertRow(tree, item, child);
    if (!row.children.empty())
        TreeView_Expand(tree, item, TVE_EXPAND);
}

// From the host's word that its data are ready to the painted tree.
double TimeModule()
{
    CHostWindow host(CMD_TYPE_VEHICLE_CONTROL);
    host.CreateFrame();
    return MillisecondsOf([&] { host.AnnounceData(); });
}

// With its rows sorted and its images drawn beforehand.
double TimeBareTree(const Pattern& pattern)
{
    const CImageList images({18, 16}, ILC_COLOR24 | ILC_MASK, 0, 0);
    COMMONDEVIMG_InitDevStateImgList(images);

    const CHostWindow host(CMD_TYPE_VEHICLE_CONTROL);
    const CRect place = pattern.place;
    const HWND tree = CreateWindow(WC_TREEVIEW, L"", pattern.style, place.left, place.top, place.Width(),
                                   place.Height(), host, nullptr, nullptr, nullptr);
    TreeView_SetImageList(tree, images, TVSIL_NORMAL);
    PumpMessages();
    const CImageList checkBoxes(TreeView_GetImageList(tree, TVSIL_STATE));

    const double time = MillisecondsOf([&] {
        SendMessage(tree, WM_SETREDRAW, FALSE, 0);
        InsertRow(tree, nullptr, pattern.root);
        SendMessage(tree, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(tree, nullptr, TRUE);
        PumpMessages();
    });
    DestroyWindow(tree);
    return time;
}

std::vector<Figure> MeasureTree()
{
    UseGeneratedFleet(kVehicles, kGroups);
    const Pattern pattern = TakePattern();
    const Medians medians = Compare(kRounds, TimeModule, [&] { return TimeBareTree(pattern); });
    return {{"tree of 10,000 vehicles / bare tree view", "ms", medians.subject, medians.baseline, 1.5}};
}

const CMeasure g_measure("tree", MeasureTree);
} // namespace
