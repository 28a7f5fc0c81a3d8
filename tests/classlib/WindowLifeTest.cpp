#include "classlib/Dialog.h"
#include "resources/CommonIds.h"
#include "resources/PopupIds.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace
{
constexpr UINT WM_RUN_HANDLER = WM_APP + 1;

// Runs whatever it is given inside one of its own handlers.
class CProbe : public CDialog
{
public:
    explicit CProbe(bool* deleted = nullptr) : CDialog(IDD_MSG_TIP), m_deleted(deleted) {}
    ~CProbe() override
    {
        if (m_deleted)
            *m_deleted = true;
    }

    void InHandler(std::function<void()> handler)
    {
        m_handler = std::move(handler);
        PostMessage(WM_RUN_HANDLER);
        ui::Settle();
    }

private:
    bool RouteMessage(Message& message) override
    {
        return MessageMap(this, message).OnMessage(WM_RUN_HANDLER, [this](WPARAM, LPARAM) { m_handler(); })
               || CDialog::RouteMessage(message);
    }

    bool* m_deleted;
    std::function<void()> m_handler;
};

class WindowLife : public testing::Test
{
protected:
    void SetUp() override
    {
        ui::Run([this] {
            top =
                CreateWindow(WC_STATIC, L"", WS_POPUP | WS_VISIBLE, 0, 0, 600, 400, nullptr, nullptr, nullptr, nullptr);
            child = MakeWindow<CProbe>(&deleted);
            child->Create(IDD_PLACEHOLDER, top);
            child->ShowWindow(SW_SHOW);
        });
    }

    void TearDown() override
    {
        ui::Act([this] {
            child.reset();
            DestroyWindow(top);
        });
    }

    HWND top = nullptr;
    WindowPtr<CProbe> child;
    bool deleted = false;
};
} // namespace

TEST_F(WindowLife, AnObjectOutlivesTheHandlerThatDestroysIt)
{
    CProbe* const probe = child.get();
    probe->InHandler([&] {
        child.reset();
        EXPECT_FALSE(deleted);
        EXPECT_EQ(probe->GetSafeHwnd(), nullptr);
        EXPECT_FALSE(probe->PostMessage(WM_NULL));
        EXPECT_EQ(CProbe().DoModal(), IDCANCEL) << "a window that is gone starts no dialog";
    });
    EXPECT_TRUE(deleted);
}

TEST_F(WindowLife, AModalDialogBlocksItsOwnerUntilAKeyEndsIt)
{
    for (const auto& [key, expected] : {std::pair{VK_RETURN, IDOK}, {VK_ESCAPE, IDCANCEL}})
    {
        int result = 0;
        child->InHandler([&] { result = CProbe().DoModal(); });
        EXPECT_EQ(GetWindow(TopModal(), GW_OWNER), top);
        EXPECT_FALSE(IsWindowEnabled(top));

        ui::PressKey(static_cast<WORD>(key));
        EXPECT_EQ(result, expected);
        EXPECT_TRUE(IsWindowEnabled(top));
    }
}

TEST_F(WindowLife, NestedModalDialogsEndWithTheWindowThatStartedThem)
{
    for (const bool topGoesToo : {false, true})
    {
        CProbe outer;
        std::vector<int> results;
        child->InHandler([&] { results.push_back(outer.DoModal()); });
        outer.InHandler([&] { results.push_back(CProbe().DoModal()); });
        ASSERT_NE(TopModal(), outer.GetSafeHwnd());

        if (topGoesToo)
            SendMessage(top, WM_CLOSE, 0, 0);
        else
            ui::Run([this] { child.reset(); });

        ASSERT_TRUE(ui::WaitUntil([&] { return results.size() == 2; }));
        EXPECT_EQ(results, (std::vector{IDCANCEL, IDCANCEL}));
        EXPECT_EQ(TopModal(), nullptr);
        EXPECT_TRUE(topGoesToo || (deleted && IsWindowEnabled(top)));
        TearDown();
        SetUp();
    }
}

TEST_F(WindowLife, OkAndCancelLeaveAModelessDialogAlone)
{
    DialogDriver(child->GetSafeHwnd()).Press(IDOK).Press(IDCANCEL);
    EXPECT_TRUE(IsWindowVisible(child->GetSafeHwnd()));
}
