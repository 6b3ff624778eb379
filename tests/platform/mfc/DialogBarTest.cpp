/*
 * Tests a dialog bar made from a resource template inside a frame window: where it docks, how
 * large it is, which handlers its buttons reach, and how Tab and the font behave. The fixture
 * builds a frame, a pane and a bottom bar in that order, and a final layout pass fits them
 * together. Tests then compare child rectangles, taken in the frame's client coordinates, with
 * that layout. The frame's message map and public fields are how a test steers the routing and
 * sees its outcome.
 */
#include "ResourcePackTest.h"

#include "platform/mfc.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

constexpr UINT IDD_FILTER_BAR = 9486;
// Other bars in the tests take this id plus an offset, so looking up ID_BAR still finds the
// fixture's bar.
constexpr UINT ID_BAR = 0xE810;
constexpr UINT ID_APPLY = 2001;
constexpr UINT ID_CLEAR = 2002;
constexpr UINT ID_FILTER_EDIT = 2003;
constexpr UINT ID_SHOW_ALL = 2004;
constexpr UINT ID_REFRESH = 2005;

const char kPack[] = R"rc(LANGUAGE LANG_CHINESE, SUBLANG_CHINESE_TRADITIONAL
9486 DIALOGEX 0, 0, 200, 20
STYLE DS_SETFONT | WS_CHILD
FONT 9, "新細明體"
BEGIN
    EDITTEXT 2003, 4, 4, 60, 12, ES_AUTOHSCROLL | WS_TABSTOP
    PUSHBUTTON "套用", 2001, 70, 4, 30, 12, WS_TABSTOP
    PUSHBUTTON "清除", 2002, 104, 4, 30, 12, WS_TABSTOP
    PUSHBUTTON "更新", 2005, 138, 4, 30, 12, WS_TABSTOP
    AUTOCHECKBOX "全部", 2004, 172, 4, 26, 12, WS_TABSTOP
END
)rc";

class CPaneWnd : public CWnd {};

} // namespace

// Rectangles print as their edges in failures.
void PrintTo(const CRect& rect, std::ostream* os)
{
    *os << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}

namespace {

class CBarFrame : public CFrameWnd {
public:
    int m_nApplied = 0;
    BOOL m_bCanRefresh = TRUE;

protected:
    afx_msg void OnApply() { ++m_nApplied; }
    // Does nothing, but its map entry makes the command a handled one, leaving the button's state
    // to OnUpdateRefresh.
    afx_msg void OnRefresh() {}
    afx_msg void OnUpdateRefresh(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bCanRefresh); }
    DECLARE_MESSAGE_MAP()
};

// ID_CLEAR has no entry, and tests depend on that: with a handler here, an idle update would no
// longer disable its button.
BEGIN_MESSAGE_MAP(CBarFrame, CFrameWnd)
    ON_COMMAND(ID_APPLY, OnApply)
    ON_COMMAND(ID_REFRESH, OnRefresh)
    ON_UPDATE_COMMAND_UI(ID_REFRESH, OnUpdateRefresh)
END_MESSAGE_MAP()

class DialogBarTest : public CResourcePackTest {
protected:
    DialogBarTest() : CResourcePackTest(kPack) {}

    void SetUp() override
    {
        CResourcePackTest::SetUp();
        // Made with new because an MFC frame deletes itself once its window is destroyed; the
        // fixture must not delete it.
        m_pFrame = new CBarFrame;
        ASSERT_TRUE(m_pFrame->Create(nullptr, "篩選", WS_OVERLAPPEDWINDOW, CRect(0, 0, 640, 480)));
        // AFX_IDW_PANE_FIRST marks the window that gets whatever the bars leave over, so the 10 by
        // 10 start size is replaced by RecalcLayout.
        ASSERT_TRUE(m_pane.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), m_pFrame,
            AFX_IDW_PANE_FIRST));
        ASSERT_TRUE(m_bar.Create(m_pFrame, IDD_FILTER_BAR, CBRS_BOTTOM, ID_BAR));
        m_pFrame->ShowWindow(SW_SHOW);
        m_pFrame->RecalcLayout();
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown even after a failed assertion in SetUp, so there may be no
        // frame or no window yet. Destroying the frame also destroys the windows of the pane and
        // the bar, whose objects are fixture members and live on a little longer.
        if (m_pFrame != nullptr && ::IsWindow(m_pFrame->m_hWnd))
            m_pFrame->DestroyWindow();
        CResourcePackTest::TearDown();
    }

    CRect ChildRect(CWnd& child) const
    {
        CRect rect;
        child.GetWindowRect(&rect);
        m_pFrame->ScreenToClient(&rect);
        return rect;
    }
    HWND Control(UINT nID) const { return ::GetDlgItem(m_bar.m_hWnd, static_cast<int>(nID)); }

    CBarFrame* m_pFrame = nullptr;
    CPaneWnd m_pane;
    CDialogBar m_bar;
};

TEST_F(DialogBarTest, DocksAtItsEdgeWithTheTemplatesControlsAndSize)
{
    for (UINT nID : {ID_APPLY, ID_CLEAR, ID_FILTER_EDIT, ID_SHOW_ALL, ID_REFRESH})
        EXPECT_NE(Control(nID), nullptr) << nID;
    // The template's height in dialog units of its font, the frame's width.
    CDialog scale(IDD_FILTER_BAR);
    // A throwaway dialog from the same template supplies the font scale for the expected size.
    ASSERT_TRUE(scale.Create(IDD_FILTER_BAR, m_pFrame));
    // Repeats the 200 by 20 of the template's DIALOGEX line; change both together.
    CRect units(0, 0, 200, 20);
    scale.MapDialogRect(&units);
    scale.DestroyWindow();
    EXPECT_EQ(m_bar.m_sizeDefault, units.Size());
    EXPECT_EQ(m_bar.GetDockingFrame(), m_pFrame);
    EXPECT_EQ(m_pFrame->GetControlBar(ID_BAR), &m_bar);

    CRect client;
    m_pFrame->GetClientRect(&client);
    int cy = units.Height();
    // With a client area of 600 by 400 and a bar 30 high, the bar is expected at (0, 370, 600,
    // 400) and the pane at (0, 0, 600, 370).
    EXPECT_EQ(ChildRect(m_bar), CRect(0, client.bottom - cy, client.right, client.bottom));
    EXPECT_EQ(ChildRect(m_pane), CRect(0, 0, client.right, client.bottom - cy));

    // The last argument asks for no delay, so the new layout can be measured at once.
    m_pFrame->ShowControlBar(&m_bar, FALSE, FALSE);
    EXPECT_FALSE(m_bar.IsVisible());
    EXPECT_EQ(ChildRect(m_pane), client);
    m_pFrame->ShowControlBar(&m_bar, TRUE, FALSE);
    EXPECT_EQ(ChildRect(m_pane).bottom, client.bottom - cy);
}

TEST_F(DialogBarTest, EachEdgeGivesTheBarItsStrip)
{
    // Hides the fixture's bottom bar, as the expected strips assume the whole client area is free.
    m_pFrame->ShowControlBar(&m_bar, FALSE, FALSE);
    CRect client;
    m_pFrame->GetClientRect(&client);
    CSize size = m_bar.m_sizeDefault;
    struct {
        UINT nStyle;
        CRect bar;
    } cases[] = {
        {CBRS_TOP, CRect(0, 0, client.right, size.cy)},
        {CBRS_LEFT, CRect(0, 0, size.cx, client.bottom)},
        {CBRS_RIGHT, CRect(client.right - size.cx, 0, client.right, client.bottom)},
    };
    for (const auto& c : cases) {
        CDialogBar bar;
        ASSERT_TRUE(bar.Create(m_pFrame, MAKEINTRESOURCE(IDD_FILTER_BAR), c.nStyle, ID_BAR + 1));
        m_pFrame->RecalcLayout();
        EXPECT_EQ(ChildRect(bar), c.bar) << c.nStyle;
        CRect pane = client;
        // SubtractRect gives a true remainder only if the strip spans a full side. A left bar 200
        // wide in 600 by 400 leaves (200, 0, 600, 400).
        pane.SubtractRect(&client, &c.bar);
        EXPECT_EQ(ChildRect(m_pane), pane) << c.nStyle;
    }
}

TEST_F(DialogBarTest, CommandsReachTheFrameAndIdleUpdatesTheControls)
{
    ::SendMessage(Control(ID_APPLY), BM_CLICK, 0, 0);
    PumpUntilIdle();
    EXPECT_EQ(m_pFrame->m_nApplied, 1);

    m_pFrame->m_bCanRefresh = FALSE;
    // TRUE in wParam asks for buttons without a handler to be disabled.
    m_bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_TRUE(::IsWindowEnabled(Control(ID_APPLY)));
    EXPECT_FALSE(::IsWindowEnabled(Control(ID_CLEAR))) << "a button without handler";
    EXPECT_FALSE(::IsWindowEnabled(Control(ID_REFRESH))) << "its handler disabled it";
    // The edit and the check box have no handler either, but that rule covers push buttons only.
    EXPECT_TRUE(::IsWindowEnabled(Control(ID_FILTER_EDIT)));
    EXPECT_TRUE(::IsWindowEnabled(Control(ID_SHOW_ALL)));

    m_pFrame->m_bCanRefresh = TRUE;
    m_bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_TRUE(::IsWindowEnabled(Control(ID_REFRESH)));
    // A hidden bar is left as it is.
    m_pFrame->ShowControlBar(&m_bar, FALSE, FALSE);
    // The flag now says disabled, so a button still enabled shows the message was ignored.
    m_pFrame->m_bCanRefresh = FALSE;
    m_bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_TRUE(::IsWindowEnabled(Control(ID_REFRESH)));
}

// A frame that is not the main window is brought up to date by the thread's
// idle pass: its handlers apply, and a button the bar may handle itself, with
// no handler in the frame's routing, keeps working.
TEST_F(DialogBarTest, TheThreadsIdlePassRunsTheHandlersAndLeavesAButtonWithoutOne)
{
    m_pFrame->m_bCanRefresh = FALSE;
    CWinThread idle;
    // The thread is never started; OnIdle runs directly on the test's own thread.
    idle.OnIdle(0);
    EXPECT_FALSE(::IsWindowEnabled(Control(ID_REFRESH))) << "its handler disabled it";
    EXPECT_TRUE(::IsWindowEnabled(Control(ID_CLEAR))) << "a button without handler";
    EXPECT_TRUE(::IsWindowEnabled(Control(ID_APPLY)));
}

TEST_F(DialogBarTest, TabWalksTheBarsControlsAndTheBarHasTheTemplatesFont)
{
    HFONT hFont = m_bar.GetFont() != nullptr ? static_cast<HFONT>(m_bar.GetFont()->m_hObject) : nullptr;
    EXPECT_NE(hFont, nullptr);
    EXPECT_EQ(reinterpret_cast<HFONT>(::SendMessage(Control(ID_APPLY), WM_GETFONT, 0, 0)), hFont);
    // This style lets dialog navigation descend into the bar's children.
    EXPECT_NE(m_bar.GetExStyle() & WS_EX_CONTROLPARENT, 0u);

    ::SetFocus(Control(ID_FILTER_EDIT));
    // The message is built by hand and never queued. The edit comes first in the template and
    // Apply second, so one Tab moves between them.
    MSG tab = {Control(ID_FILTER_EDIT), WM_KEYDOWN, VK_TAB, 0, 0, {}};
    EXPECT_TRUE(m_bar.PreTranslateMessage(&tab));
    EXPECT_EQ(::GetFocus(), Control(ID_APPLY));
}

TEST_F(DialogBarTest, AMissingTemplateCreatesNothing)
{
    CDialogBar missing;
    // No template 999 exists in kPack.
    EXPECT_FALSE(missing.Create(m_pFrame, 999, CBRS_TOP, ID_BAR + 3));
    EXPECT_EQ(missing.m_hWnd, nullptr);
}

} // namespace
