/*
 * Checks the window that hosts a user pane's HTML control: how the control is set up, which mouse
 * messages are kept from the page, which page values are stored, and where a print lands on paper.
 * SetUp lays out two panes, opens the view and walks from frame to pane to sink, stopping at the
 * first missing link. Translate passes a message to the sink as a message loop would, with the
 * Ctrl state that SetCtrl last set. The stored values live in the pane's mode data, not in the
 * sink.
 */
#include "html/user/UserHtmlSink.h"

#include "html/user/UserPaneModeData.h"
#include "outside/muUI/MUHtmlCtrl.h"
#include "pages/views/muView.h"
#include "panes/PaneFrame.h"
#include "panes/UserPaneWnd.h"
#include "tests/panes/PaneDesktop.h"

#include <gtest/gtest.h>

namespace {

// A page of a user pane beside a pane of another mode.
class UserHtmlSinkTest : public CPaneDesktop {
protected:
    void SetUp() override
    {
        CPaneDesktop::SetUp();
        CPageLayout* pPage = AddPage({CRect(1, 1, 199, 299), CRect(201, 1, 399, 299)}, 13);
        // Modes and mode data are set on the layout before Open, because the panes are made from
        // it there.
        pPage->GetEntry(1)->m_pItems->GetAt(0)->SetMode(1);
        pPage->GetEntry(0)->m_pItems->GetAt(0)->CreateModeData(13);
        ASSERT_NE(Open(), nullptr);
        ASSERT_NE(m_pView->GetPaneFrame(0), nullptr);
        // The cast yields null for a pane of another class, which the next check turns into a
        // clear failure.
        m_pPane = dynamic_cast<CUserPaneWnd*>(m_pView->GetPaneFrame(0)->GetActivePaneWnd());
        ASSERT_NE(m_pPane, nullptr);
        m_pSink = m_pPane->GetHtml();
        ASSERT_NE(m_pSink, nullptr);
        ASSERT_NE(m_pSink->GetHtmlCtrl(), nullptr);
    }
    void TearDown() override
    {
        // The keyboard state outlives a test, so Ctrl is released here even when a check ended the
        // test early.
        SetCtrl(FALSE);
        CPaneDesktop::TearDown();
    }
    static void SetCtrl(BOOL bDown)
    {
        BYTE state[256] = {};
        // The high bit of a key's byte marks it as held down.
        state[VK_CONTROL] = bDown ? 0x80 : 0;
        ::SetKeyboardState(state);
    }
    BOOL Translate(UINT nMessage)
    {
        MSG msg = {};
        // The message is addressed to the control inside the sink. A TRUE result means the sink
        // consumed it and the page will not see it.
        msg.hwnd = m_pSink->GetHtmlCtrl()->GetSafeHwnd();
        msg.message = nMessage;
        msg.lParam = MAKELPARAM(5, 5);
        return m_pSink->PreTranslateMessage(&msg);
    }

    CUserPaneWnd* m_pPane = nullptr;
    CUserHtmlSink* m_pSink = nullptr;
};

} // namespace

TEST_F(UserHtmlSinkTest, TheSinkHasAControlOfItsOwnWithoutAMainWindow)
{
    CMUHtmlCtrl* pCtrl = m_pSink->GetHtmlCtrl();
    EXPECT_EQ(pCtrl->GetParent(), m_pSink);
    EXPECT_EQ(pCtrl->GetDlgCtrlID(), 1);
    EXPECT_TRUE(pCtrl->IsNoticeParent());
    EXPECT_FALSE(pCtrl->HasContextMenu());
    EXPECT_EQ(pCtrl->GetMenuFilter(), 16u);
    EXPECT_EQ(m_pSink->GetDlgCtrlID(), static_cast<int>(CUserPaneWnd::ID_HTML));
}

TEST_F(UserHtmlSinkTest, RightClicksGoToThePaneUnlessCtrlIsHeldAndAClickActivatesIt)
{
    for (UINT nMessage : {WM_CONTEXTMENU, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK}) {
        SetCtrl(FALSE);
        EXPECT_TRUE(Translate(nMessage)) << nMessage << " without Ctrl: the pane's";
        SetCtrl(TRUE);
        EXPECT_FALSE(Translate(nMessage)) << nMessage << " with Ctrl: the page's";
    }
    SetCtrl(FALSE);

    // The other pane is made active first, so the click has something to change.
    m_pView->ActivatePaneFrame(m_pView->GetPaneFrame(1));
    ASSERT_EQ(m_pView->GetActivePaneFrame(), m_pView->GetPaneFrame(1));
    EXPECT_FALSE(Translate(WM_LBUTTONDOWN)) << "the page sees the press too";
    EXPECT_EQ(m_pView->GetActivePaneFrame(), m_pView->GetPaneFrame(0));

    m_pView->ActivatePaneFrame(m_pView->GetPaneFrame(1));
    // The control's own notice of a user action must activate the pane just as a press does.
    EXPECT_EQ(m_pSink->SendMessage(WM_MUHTML_USER_ACTION, 0, 0), 0);
    EXPECT_EQ(m_pView->GetActivePaneFrame(), m_pView->GetPaneFrame(0));
}

TEST_F(UserHtmlSinkTest, OnlyTheWarrantSearchValueIsKeptInThePanesSettings)
{
    m_pSink->SetPageValue("WarrantSearch", "kind=call;days=30");
    m_pSink->SetPageValue("Other", "x=1");
    EXPECT_EQ(m_pPane->GetUserModeData()->GetWFilterParam(), "kind=call;days=30");
    CString strValue = "before";
    m_pSink->GetPageValue("WarrantSearch", strValue);
    EXPECT_EQ(strValue, "kind=call;days=30");
    // The text is reset so an unknown name can be seen to leave the caller's string untouched.
    strValue = "before";
    m_pSink->GetPageValue("Other", strValue);
    EXPECT_EQ(strValue, "before");
    // The page's own call names reach the same store.
    m_pSink->SetNamedValue("WarrantSearch", "kind=put");
    m_pSink->GetNamedValue("WarrantSearch", strValue);
    EXPECT_EQ(strValue, "kind=put");
}

TEST(UserHtmlSink, PaperPrintsAreCentredBelowATopMargin)
{
    // At scale 5 an 800-wide page covers 4000 of 4800, leaving (4800 - 4000) / 2 = 400 on each
    // side, the horizontal offset expected below for modes 1 and 2.
    EXPECT_EQ(CmuView::PrintScale(4800, 6600, 800, 600), 5);
    struct {
        int nMode;
        CPoint offset;
    } const cases[] = {{0, CPoint(0, 0)}, {1, CPoint(400, 200)}, {2, CPoint(400, 200)}, {3, CPoint(0, 0)}};
    for (const auto& c : cases)
        EXPECT_EQ(CUserHtmlSink::PrintOffset(c.nMode, 4800, 800, 5), c.offset) << c.nMode;
}
