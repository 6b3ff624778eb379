/*
 * Opens one unassigned pane on the test desktop and checks its caption size, its blinking and its
 * silence to early clicks. Each test gets the pane from OpenPane, drives it with a resize or
 * window messages, and reads the result from its getters or from the frame's message queue.
 * Expected caption widths are measured with the real font, not written down as numbers.
 */
#include "panes/UnassignedPaneWnd.h"

#include "base/TextUtil.h"
#include "base/FontMgr2.h"
#include "base/FontRef.h"
#include "panes/PaneFrame.h"
#include "tests/panes/PaneDesktop.h"

#include <gtest/gtest.h>

class UnassignedPaneWndTest : public CPaneDesktop {
protected:
    CUnassignedPaneWnd* OpenPane()
    {
        AddPage({CRect(1, 1, 399, 299)}, 0);
        if (Open() == nullptr)
            return nullptr;
        return dynamic_cast<CUnassignedPaneWnd*>(m_pView->GetPaneFrame(0)->GetPaneWnd(0));
    }

    // The caption's width at one size of the default face.
    static int CaptionWidth(CWnd* pWnd, int nSize)
    {
        CFontRef* pRef = nullptr;
        if (!GetFontMgr2()->GetDefaultFontRef(nSize, &pRef) || pRef == nullptr)
            return -1;
        CClientDC dc(pWnd);
        CFont* pOld = dc.SelectObject(pRef->GetFont());
        const int cx = dc.GetTextExtent(LoadResString(36001)).cx;
        dc.SelectObject(pOld);
        return cx;
    }
};

TEST_F(UnassignedPaneWndTest, TheCaptionTakesTheLargestOfThreeSizesThatFitsTwoThirdsOfTheWidth)
{
    CUnassignedPaneWnd* pPane = OpenPane();
    ASSERT_NE(pPane, nullptr);
    const int w10 = CaptionWidth(pPane, 10);
    const int w20 = CaptionWidth(pPane, 20);
    const int w32 = CaptionWidth(pPane, 32);
    ASSERT_GT(w10, 0);
    ASSERT_LT(w10, w20);
    ASSERT_LT(w20, w32);
    struct Case {
        int nWidth, nSize;
    };
    // With w32 at 100, a width of 144 offers 96, so 32 does not fit and 20 is taken; 153 offers
    // 102 and 32 fits. The first and last cases are too narrow even for 10, which is used all the
    // same as the smallest size.
    const Case cases[] = {
        {w10 * 3 / 2 - 6, 10}, {w20 * 3 / 2 + 3, 20}, {w32 * 3 / 2 - 6, 20}, {w32 * 3 / 2 + 3, 32}, {w10 / 2, 10}};
    for (const Case& c : cases) {
        pPane->MoveWindow(0, 0, c.nWidth, 200);
        EXPECT_EQ(pPane->GetCaptionSize(), c.nSize) << c.nWidth;
    }
}

TEST_F(UnassignedPaneWndTest, EachTickOfTheTimerFlipsTheFrame)
{
    CUnassignedPaneWnd* pPane = OpenPane();
    ASSERT_NE(pPane, nullptr);
    const BOOL bBefore = pPane->GetBlink();
    pPane->SendMessage(WM_TIMER, CUnassignedPaneWnd::ID_BLINK_TIMER, 0);
    EXPECT_NE(pPane->GetBlink(), bBefore);
    pPane->SendMessage(WM_TIMER, CUnassignedPaneWnd::ID_BLINK_TIMER, 0);
    EXPECT_EQ(pPane->GetBlink(), bBefore);
}

TEST_F(UnassignedPaneWndTest, ClicksBeforeStartUpAskForNothing)
{
    CUnassignedPaneWnd* pPane = OpenPane();
    ASSERT_NE(pPane, nullptr);
    pPane->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    pPane->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
    MSG msg;
    // PeekMessage finds posted messages, so this shows that neither the click nor the key left a
    // command in the frame's queue.
    EXPECT_FALSE(::PeekMessage(&msg, m_pView->GetPaneFrame(0)->GetSafeHwnd(), WM_COMMAND, WM_COMMAND, PM_NOREMOVE));
}
