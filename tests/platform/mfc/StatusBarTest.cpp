/*
 * Checks how a CStatusBar docks in a frame, divides its width among panes, takes their texts from
 * a string table and follows update handlers. The fixture writes a resource script to a temporary
 * folder, loads it as the resource module and builds a frame holding a plain pane and the bar.
 * Tests that need indicators set them themselves; the frame's handlers read two public members
 * that a test changes between idle rounds. The module must be in place before SetIndicators looks
 * up its strings, and is freed only after the frame is gone.
 */
#include "platform/mfc.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

constexpr UINT ID_INDICATOR_LOGIN = 5075;
constexpr UINT ID_INDICATOR_CLOCK = 5066;
// Has no string in kPack, so that SetIndicators fails on it.
constexpr UINT ID_INDICATOR_MISSING = 5099;

const char kPack[] = R"rc(LANGUAGE LANG_CHINESE, SUBLANG_CHINESE_TRADITIONAL
STRINGTABLE
BEGIN
    5075 "未登入"
    5066 " 88:88:88 "
END
)rc";

class CPaneWnd : public CWnd {};

class CClockFrame : public CFrameWnd {
public:
    CString m_strClock = " 09:00:00 ";
    BOOL m_bLoggedIn = FALSE;

protected:
    afx_msg void OnUpdateClock(CCmdUI* pCmdUI)
    {
        pCmdUI->Enable();
        pCmdUI->SetText(m_strClock);
    }
    afx_msg void OnUpdateLogin(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bLoggedIn); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CClockFrame, CFrameWnd)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_CLOCK, OnUpdateClock)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_LOGIN, OnUpdateLogin)
END_MESSAGE_MAP()

class StatusBarTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        // An ofstream makes no directories, so TW must exist first. The stream below is a
        // temporary, closed at the end of its statement, so the script is complete when
        // LoadLibrary reads it.
        std::filesystem::create_directories(m_folder.File("TW"));
        std::ofstream(m_folder.File("TW/muVersion.rc"), std::ios::binary) << kPack;
        setenv("ZUL_RESOURCES", m_folder.Path().c_str(), 1);
        m_hPack = ::LoadLibrary("muVersion");
        ASSERT_NE(m_hPack, nullptr);
        AfxSetResourceHandle(m_hPack);

        // Made with new and not deleted here: a CFrameWnd deletes itself when its window is
        // destroyed.
        m_pFrame = new CClockFrame;
        ASSERT_TRUE(m_pFrame->Create(nullptr, "行情", WS_OVERLAPPEDWINDOW, CRect(0, 0, 640, 480)));
        // AFX_IDW_PANE_FIRST marks the child that gets what the bars leave of the client area; the
        // layout replaces the 10 by 10 size.
        ASSERT_TRUE(m_pane.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), m_pFrame,
            AFX_IDW_PANE_FIRST));
        ASSERT_TRUE(m_bar.Create(m_pFrame));
        m_pFrame->ShowWindow(SW_SHOW);
        m_pFrame->RecalcLayout();
    }
    void TearDown() override
    {
        // Also runs after a failed assertion in SetUp, hence the null checks. The frame takes its
        // child windows with it before the resource module goes.
        if (m_pFrame != nullptr && ::IsWindow(m_pFrame->m_hWnd))
            m_pFrame->DestroyWindow();
        AfxSetResourceHandle(nullptr);
        if (m_hPack != nullptr)
            ::FreeLibrary(m_hPack);
        unsetenv("ZUL_RESOURCES");
        CHeadlessDesktop::TearDown();
    }

    // Turns screen coordinates into the frame's client coordinates, to compare with GetClientRect.
    CRect ChildRect(CWnd& child) const
    {
        CRect rect;
        child.GetWindowRect(&rect);
        m_pFrame->ScreenToClient(&rect);
        return rect;
    }

    zultest::CTempFolder m_folder;
    HMODULE m_hPack = nullptr;
    CClockFrame* m_pFrame = nullptr;
    CPaneWnd m_pane;
    CStatusBar m_bar;
};

TEST_F(StatusBarTest, DocksAtTheBottomAndThePaneGetsTheRest)
{
    CRect client;
    m_pFrame->GetClientRect(&client);
    CRect bar = ChildRect(m_bar);
    CSize size = m_bar.CalcFixedLayout(TRUE, TRUE);
    EXPECT_GT(size.cy, 10);
    EXPECT_EQ(bar, CRect(0, client.bottom - size.cy, client.right, client.bottom));
    EXPECT_EQ(ChildRect(m_pane), CRect(0, 0, client.right, client.bottom - size.cy));
    EXPECT_EQ(m_pFrame->GetControlBar(AFX_IDW_STATUS_BAR), &m_bar);

    m_pFrame->ShowControlBar(&m_bar, FALSE, FALSE);
    EXPECT_EQ(ChildRect(m_pane), client);
    // Shown again with the layout left to the idle round.
    m_pFrame->ShowControlBar(&m_bar, TRUE, TRUE);
    // CWinThread::OnIdle sends this message; here it makes the frame do the delayed layout.
    m_pFrame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_EQ(ChildRect(m_pane).bottom, client.bottom - size.cy);

    m_pFrame->MoveWindow(0, 0, 800, 300);
    m_pFrame->GetClientRect(&client);
    EXPECT_EQ(ChildRect(m_bar), CRect(0, client.bottom - size.cy, client.right, client.bottom));
}

TEST_F(StatusBarTest, PanesTakeTheirWidthsAndTheStretchPaneTakesTheRest)
{
    const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_LOGIN, ID_INDICATOR_CLOCK};
    ASSERT_TRUE(m_bar.SetIndicators(indicators, 3));
    EXPECT_EQ(m_bar.GetCount(), 3);
    EXPECT_EQ(m_bar.CommandToIndex(ID_INDICATOR_CLOCK), 2);
    EXPECT_EQ(m_bar.CommandToIndex(1234), -1);
    EXPECT_STREQ(m_bar.GetPaneText(1), "未登入");
    EXPECT_EQ(m_bar.GetPaneStyle(0), static_cast<UINT>(SBPS_STRETCH | SBPS_NOBORDERS));

    // Fixed widths keep the sums below free of the font's measure.
    m_bar.SetPaneInfo(1, ID_INDICATOR_LOGIN, SBPS_POPOUT, 80);
    m_bar.SetPaneInfo(2, ID_INDICATOR_CLOCK, SBPS_NORMAL, 60);
    UINT nID = 0, nStyle = 0;
    int cx = 0;
    m_bar.GetPaneInfo(1, nID, nStyle, cx);
    EXPECT_EQ(nID, ID_INDICATOR_LOGIN);
    EXPECT_EQ(nStyle, static_cast<UINT>(SBPS_POPOUT));
    EXPECT_EQ(cx, 80);

    CRect client, rects[3];
    m_bar.GetClientRect(&client);
    for (int i = 0; i < 3; ++i)
        m_bar.GetItemRect(i, &rects[i]);
    // Each fixed pane is its width plus its borders; the panes sit 2 pixels apart,
    // and the grip of a sizable frame ends the row.
    EXPECT_EQ(rects[1].Width(), 80 + 6);
    EXPECT_EQ(rects[2].Width(), 60 + 6);
    EXPECT_EQ(rects[0].left, 0);
    EXPECT_EQ(rects[1].left, rects[0].right + 2);
    EXPECT_EQ(rects[2].left, rects[1].right + 2);
    // With a client width of 640 and a grip of 16, the clock pane spans 558 to 624, the login pane
    // 470 to 556, and the stretch pane is left with 0 to 468.
    EXPECT_EQ(rects[2].right, client.right - ::GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_GT(rects[0].Height(), 0);

    // A wider bar gives the stretch pane all the extra width.
    int before = rects[0].Width();
    m_pFrame->MoveWindow(0, 0, 1000, 480);
    CRect wider;
    m_bar.GetItemRect(0, &wider);
    m_bar.GetClientRect(&client);
    EXPECT_GT(wider.Width(), before);
    m_bar.GetItemRect(2, &rects[2]);
    EXPECT_EQ(rects[2].right, client.right - ::GetSystemMetrics(SM_CXVSCROLL));

    // Pane 0 has the ID ID_SEPARATOR, which ties its text to the window text, in both directions.
    m_bar.SetPaneText(0, "就緒");
    CString text;
    m_bar.GetWindowText(text);
    EXPECT_STREQ(text, "就緒");
    m_bar.SetWindowText("連線中");
    EXPECT_STREQ(m_bar.GetPaneText(0), "連線中");
    EXPECT_FALSE(m_bar.SetPaneText(7, "x"));
    CRect none;
    m_bar.GetItemRect(7, &none);
    EXPECT_TRUE(none.IsRectEmpty());

    PumpUntilIdle();
    std::string png = SaveWindowPng(m_bar.m_hWnd, "StatusBar");
    EXPECT_FALSE(png.empty());
}

TEST_F(StatusBarTest, AMissingIndicatorStringFailsButKeepsEveryPane)
{
    const UINT indicators[] = {ID_INDICATOR_MISSING, ID_INDICATOR_CLOCK};
    // The result is FALSE, yet the pane without a string stays, empty, and the later one keeps
    // index 1.
    EXPECT_FALSE(m_bar.SetIndicators(indicators, 2));
    EXPECT_EQ(m_bar.GetCount(), 2);
    EXPECT_STREQ(m_bar.GetPaneText(0), "");
    EXPECT_EQ(m_bar.CommandToIndex(ID_INDICATOR_CLOCK), 1);
    // Without a separator pane the bar has no window text to take.
    EXPECT_EQ(m_bar.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("x")), -1);
}

TEST_F(StatusBarTest, IndicatorPanesFollowTheirUpdateHandlersWhenTheThreadIdles)
{
    CWinApp app("ZulStatusBarTest");
    app.m_pMainWnd = m_pFrame;
    const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_LOGIN, ID_INDICATOR_CLOCK};
    ASSERT_TRUE(m_bar.SetIndicators(indicators, 3));

    app.OnIdle(0);
    EXPECT_STREQ(m_bar.GetPaneText(2), " 09:00:00 ");
    EXPECT_NE(m_bar.GetPaneStyle(1) & SBPS_DISABLED, 0u);

    // The members alone change nothing on the bar; the next idle round calls the handlers.
    m_pFrame->m_strClock = " 09:00:01 ";
    m_pFrame->m_bLoggedIn = TRUE;
    app.OnIdle(0);
    EXPECT_STREQ(m_bar.GetPaneText(2), " 09:00:01 ");
    EXPECT_EQ(m_bar.GetPaneStyle(1) & SBPS_DISABLED, 0u);
    // The app goes out of scope before TearDown destroys the frame, so it lets go of the window
    // here.
    app.m_pMainWnd = nullptr;
}

} // namespace
