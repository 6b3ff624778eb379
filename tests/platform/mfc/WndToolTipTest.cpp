/*
 * Drives tool tips on a headless desktop with simulated mouse moves and a clock that the tests
 * advance themselves. A move is posted to the pane or its child, then pumped through the thread's
 * PreTranslateMessage, where the hit test picks a tool. Once the initial delay has passed, the tip
 * asks the pane's notification handler for its text. The tip control and the last hit live in the
 * module thread state, so the tests read them there and the teardown must clear them. The last
 * test stands apart and walks sibling windows.
 */
#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A pane with a badge: the badge is tool 1, and its children are tools by
// their ids; the text comes in the form m_wide says.
class CBadgeWnd : public CWnd {
public:
    CRect m_rcBadge = CRect(10, 10, 60, 30);
    bool m_wide = false;
    std::vector<UINT> m_asked;
    std::vector<UINT_PTR> m_ids;

    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override
    {
        // Points outside the badge go to the base class, which finds the child windows; a point on
        // neither gives -1.
        if (!m_rcBadge.PtInRect(point))
            return CWnd::OnToolHitTest(point, pTI);
        pTI->hwnd = m_hWnd;
        pTI->uId = 1;
        pTI->rect = m_rcBadge;
        // The callback marker stores no text here, so the tip has to send TTN_NEEDTEXT, which
        // lands in OnToolTipText.
        pTI->lpszText = LPSTR_TEXTCALLBACK;
        return 1;
    }

protected:
    afx_msg BOOL OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
    {
        // The code is recorded before any answer is given, so m_asked also shows the requests that
        // were left unanswered.
        m_asked.push_back(pNMHDR->code);
        UINT_PTR id = pNMHDR->idFrom;
        // uFlags lies behind the inline text buffer, whose size differs between the two
        // structures, so it must be read through the type that matches the code.
        UINT flags = pNMHDR->code == TTN_NEEDTEXTA ? reinterpret_cast<NMTTDISPINFOA*>(pNMHDR)->uFlags
                                                   : reinterpret_cast<NMTTDISPINFOW*>(pNMHDR)->uFlags;
        // With this flag idFrom holds a window handle, not a number. The child's handle becomes 44
        // here, which gives "Control 44".
        if ((flags & TTF_IDISHWND) != 0)
            id = static_cast<UINT_PTR>(::GetDlgCtrlID(reinterpret_cast<HWND>(id)));
        m_ids.push_back(id);
        std::string text = id == 1 ? "Quote state: live" : "Control " + std::to_string(id);
        // Just one of the two forms is answered. The other request returns without text, which
        // lets a test see whether the wide form is tried after the narrow one.
        if (pNMHDR->code == TTN_NEEDTEXTA && !m_wide) {
            // The tip reads the pointer after this handler has returned, so the text must live in
            // a member; a local string would be gone by then.
            m_narrow = text;
            reinterpret_cast<NMTTDISPINFOA*>(pNMHDR)->lpszText = m_narrow.data();
        } else if (pNMHDR->code == TTN_NEEDTEXTW && m_wide) {
            // Widening char by char is enough because these texts are plain ASCII. The terminating
            // zero has to be added by hand, as assign copies just the characters.
            m_widebuf.assign(text.begin(), text.end());
            m_widebuf.push_back(0);
            reinterpret_cast<NMTTDISPINFOW*>(pNMHDR)->lpszText = m_widebuf.data();
        }
        *pResult = 0;
        // TRUE ends the routing of an ON_NOTIFY_EX entry; FALSE would pass the notification on to
        // further handlers.
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()

private:
    std::string m_narrow;
    std::u16string m_widebuf;
};

BEGIN_MESSAGE_MAP(CBadgeWnd, CWnd)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipText)
END_MESSAGE_MAP()

class WndToolTipTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ASSERT_TRUE(m_pane.CreateEx(0, nullptr, "pane", WS_POPUP | WS_VISIBLE, 50, 50, 300, 200, nullptr, nullptr));
        ASSERT_TRUE(m_child.Create(nullptr, nullptr, WS_VISIBLE, CRect(100, 100, 160, 130), &m_pane, 44));
        m_pane.EnableToolTips();
        PumpThroughThread();
    }
    void TearDown() override
    {
        // One test has already destroyed the pane by now, so this call also has to cope with a
        // pane that has no window.
        m_pane.DestroyWindow();
        AfxTermThread();
        CHeadlessDesktop::TearDown();
    }

    // The thread's loop: each message goes through PreTranslateMessage first.
    void PumpThroughThread()
    {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // A message consumed here must not be dispatched as well, or it would be handled
            // twice.
            if (m_thread.PreTranslateMessage(&msg))
                continue;
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    void MoveTo(CWnd& wnd, int x, int y)
    {
        MoveMouse(wnd.m_hWnd, x, y);
        PumpThroughThread();
    }
    void Wait(DWORD ms) { AdvanceTime(ms); }
    CToolTipCtrl* Tip() const { return AfxGetModuleThreadState()->m_pToolTip; }
    bool TipShown() const { return Tip() != nullptr && Tip()->IsWindowVisible(); }
    CString TipText() const
    {
        CString text;
        if (Tip() != nullptr)
            Tip()->GetWindowText(text);
        return text;
    }
    // The default initial delay of a tip control equals the double-click time, so waiting this
    // long is just enough to bring a tip up.
    int Initial() const { return static_cast<int>(GetDoubleClickTime()); }

    CWinThread m_thread;
    CBadgeWnd m_pane;
    CWnd m_child;
};

TEST_F(WndToolTipTest, TheThreadsTipShowsWhatTheHandlerGivesInEitherForm)
{
    // No tip control exists until the mouse first meets a tool.
    EXPECT_EQ(Tip(), nullptr);
    for (bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "wide" : "narrow");
        m_pane.m_wide = wide;
        m_pane.m_asked.clear();
        // (200, 180) lies off both the badge and the child, so each round enters the badge afresh
        // and has to ask for the text again.
        MoveTo(m_pane, 200, 180);
        Wait(200);
        MoveTo(m_pane, 20, 20);
        ASSERT_NE(Tip(), nullptr);
        EXPECT_EQ(::GetWindow(Tip()->m_hWnd, GW_OWNER), m_pane.m_hWnd);
        EXPECT_FALSE(TipShown());
        Wait(static_cast<DWORD>(Initial()));
        ASSERT_TRUE(TipShown());
        EXPECT_STREQ(TipText(), "Quote state: live");
        // In the wide round the narrow request comes first and stays empty, then the wide one is
        // answered; in the narrow round the first answer suffices.
        EXPECT_EQ(m_pane.m_asked,
            wide ? (std::vector<UINT> {TTN_NEEDTEXTA, TTN_NEEDTEXTW}) : (std::vector<UINT> {TTN_NEEDTEXTA}));
        EXPECT_EQ(m_pane.m_ids.back(), 1u);

        // Off the badge, still in the pane: no tool, no tip.
        MoveTo(m_pane, 200, 180);
        EXPECT_FALSE(TipShown());
        EXPECT_EQ(AfxGetModuleThreadState()->m_nLastHit, -1);
    }
}

TEST_F(WndToolTipTest, ChildWindowsAreToolsByIdAndAClickCancelsTheTip)
{
    MoveTo(m_child, 10, 10);
    Wait(static_cast<DWORD>(Initial()));
    ASSERT_TRUE(TipShown());
    EXPECT_STREQ(TipText(), "Control 44");
    EXPECT_EQ(AfxGetModuleThreadState()->m_nLastHit, 44);
    // A control that is not a button has its tip centred below it.
    CRect control;
    CRect tip;
    m_child.GetWindowRect(&control);
    Tip()->GetWindowRect(&tip);
    // Integer halving of an odd width can shift a centre by one pixel.
    EXPECT_NEAR(tip.CenterPoint().x, control.CenterPoint().x, 1);
    EXPECT_GE(tip.top, control.bottom);

    Click(m_child.m_hWnd, 10, 10);
    PumpThroughThread();
    EXPECT_FALSE(TipShown());
    // This is still the same tool, so even twice the delay must not bring back a tip that a click
    // cancelled.
    MoveTo(m_child, 12, 12);
    Wait(static_cast<DWORD>(Initial() * 2));
    EXPECT_FALSE(TipShown());

    // Another tool brings it back.
    MoveTo(m_pane, 20, 20);
    Wait(static_cast<DWORD>(Initial()));
    EXPECT_TRUE(TipShown());
    EXPECT_STREQ(TipText(), "Quote state: live");

    CWnd::CancelToolTips();
    EXPECT_FALSE(TipShown());
}

TEST_F(WndToolTipTest, DisablingOrDestroyingTheWindowForgetsItsTool)
{
    MoveTo(m_pane, 20, 20);
    ASSERT_NE(Tip(), nullptr);
    EXPECT_EQ(Tip()->GetToolCount(), 1);
    m_pane.EnableToolTips(FALSE);
    // Switching tips off removes the tool that is already registered, not just future hits.
    EXPECT_EQ(Tip()->GetToolCount(), 0);
    MoveTo(m_pane, 22, 22);
    Wait(static_cast<DWORD>(Initial()));
    EXPECT_FALSE(TipShown());

    m_pane.EnableToolTips(TRUE);
    MoveTo(m_pane, 20, 20);
    Wait(static_cast<DWORD>(Initial()));
    EXPECT_TRUE(TipShown());
    // The owner takes its tip with it.
    m_pane.DestroyWindow();
    PumpUntilIdle();
    EXPECT_EQ(AfxGetModuleThreadState()->m_pLastHit, nullptr);
    // Either outcome will do: the tip object is gone, or it remains without a window.
    EXPECT_TRUE(Tip() == nullptr || Tip()->m_hWnd == nullptr);
}

TEST_F(WndToolTipTest, TrackingTipsFollowTheMouseAtOnce)
{
    m_pane.EnableToolTips(FALSE);
    m_pane.EnableTrackingToolTips();
    MoveTo(m_pane, 20, 20);
    // No time is advanced before this check: a tracking tip has no initial delay.
    ASSERT_TRUE(TipShown());
    CRect first;
    Tip()->GetWindowRect(&first);
    MoveTo(m_pane, 30, 25);
    CRect moved;
    Tip()->GetWindowRect(&moved);
    // The mouse went from (20, 20) to (30, 25), and the tip must shift by that same (10, 5).
    EXPECT_EQ(moved.TopLeft() - first.TopLeft(), CSize(10, 5));
    MoveTo(m_pane, 200, 180);
    EXPECT_FALSE(TipShown());
}

TEST_F(WndToolTipTest, GetNextWindowAsMemberAndAsFunction)
{
    CWnd second;
    CWnd third;
    ASSERT_TRUE(second.Create(nullptr, nullptr, WS_VISIBLE, CRect(0, 0, 10, 10), &m_pane, 45));
    ASSERT_TRUE(third.Create(nullptr, nullptr, WS_VISIBLE, CRect(0, 0, 10, 10), &m_pane, 46));
    CWnd* first = m_pane.GetTopWindow();
    ASSERT_NE(first, nullptr);
    CWnd* next = first->GetNextWindow();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->m_hWnd, ::GetWindow(first->m_hWnd, GW_HWNDNEXT));
    EXPECT_EQ(next->GetNextWindow(GW_HWNDPREV), first);
    EXPECT_EQ(::GetNextWindow(next->m_hWnd, GW_HWNDPREV), first->m_hWnd);
    EXPECT_EQ(::GetNextWindow(next->m_hWnd, GW_HWNDNEXT), ::GetWindow(next->m_hWnd, GW_HWNDNEXT));
    std::vector<int> ids;
    for (CWnd* pWnd = first; pWnd != nullptr; pWnd = pWnd->GetNextWindow())
        ids.push_back(pWnd->GetDlgCtrlID());
    // The sibling order is not what is tested here, just that the walk meets each child once, so
    // the ids are sorted first.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int> {44, 45, 46}));
}

} // namespace
