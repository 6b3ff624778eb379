/*
 * Shows toast popups on the headless desktop and checks their place, opacity, click target,
 * closing delay and lifetime. The fixture creates a parent window that receives the popup's
 * notifications, and Toast fills a popup with overlapping items. Time and pointer are driven by
 * the test, so delays run without waiting. The parent may close or even delete the popup from
 * inside a notification, which is the hardest case covered here.
 */
#include "platform/kit.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/LayeredWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The popup's parent: records its notifications; may close the popup on a
// click and delete it once it is closed, as the frame manager does.
class CPopupParent : public CWnd {
public:
    // One notification as it arrived. The state is copied at that moment, since the control may
    // have changed or been deleted by the time a test looks.
    struct CNotice {
        WPARAM nCode;
        LPARAM lParam;
        int nState;
    };
    std::vector<CNotice> m_notices;
    // The popup that the parent deletes once it is closed. It stays null for popups on a test's
    // stack, which must not be deleted here.
    CXTPPopupControl* m_pOwned = nullptr;
    BOOL m_bCloseOnClick = FALSE;
    int m_nClickedID = -1;

protected:
    afx_msg LRESULT OnPopupNotify(WPARAM wParam, LPARAM lParam)
    {
        // The meaning of lParam depends on the code: for a click it is the item, otherwise the
        // control itself.
        if (wParam == XTP_PCN_ITEMCLICK) {
            auto* pItem = reinterpret_cast<CXTPPopupItem*>(lParam);
            m_notices.push_back({wParam, lParam, pItem->GetPopupControl()->GetPopupState()});
            m_nClickedID = pItem->GetID();
            // Close reports the new state to this same handler before it returns, and that inner
            // call may delete the control. The item is therefore not used after this point; its id
            // was saved above.
            if (m_bCloseOnClick)
                pItem->GetPopupControl()->Close();
            return TRUE;
        }
        auto* pControl = reinterpret_cast<CXTPPopupControl*>(lParam);
        m_notices.push_back({wParam, lParam, pControl->GetPopupState()});
        // Deletes the popup while its own code is still on the call stack, so the control must
        // survive being deleted by its listener.
        if (pControl == m_pOwned && pControl->GetPopupState() == xtpPopupStateClosed) {
            delete m_pOwned;
            m_pOwned = nullptr;
        }
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPopupParent, CWnd)
    ON_MESSAGE(XTPWM_POPUPCONTROL_NOTIFY, OnPopupNotify)
END_MESSAGE_MAP()

class XTPPopupControlTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), "Manager", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    }
    void TearDown() override
    {
        // Frees a popup left over when a test stops early; deleting null does nothing. It comes
        // before the parent window is destroyed.
        delete m_parent.m_pOwned;
        m_parent.DestroyWindow();
        CHeadlessDesktop::TearDown();
    }

    // A report toast: frame, link, headline and a close button.
    static CXTPPopupControl* Toast(CXTPPopupControl* pPopup)
    {
        CRect rcFrame(0, 0, 282, 168);
        // The order of AddItem is the stacking order: items added later lie on top and get the
        // click first. The frame goes in first, the close button last.
        pPopup->AddItem(new CXTPPopupItem(&rcFrame, nullptr, RGB(236, 233, 217), RGB(172, 168, 153)));
        CRect rcPanel(5, 25, 277, 163);
        pPopup->AddItem(new CXTPPopupItem(&rcPanel, nullptr, RGB(254, 244, 244), RGB(172, 168, 153)));
        CRect rcCaption(5, 0, 282, 25);
        CXTPPopupItem* pCaption = pPopup->AddItem(new CXTPPopupItem(&rcCaption, "Order report"));
        pCaption->SetBold(TRUE);
        pCaption->SetTextAlignment(DT_SINGLELINE | DT_VCENTER);
        CRect rcLink(222, 27, 282, 45);
        pPopup->AddItem(new CXTPPopupItem(&rcLink, "View"))->SetID(6701);
        CRect rcHead(8, 70, 274, 163);
        CXTPPopupItem* pHead = pPopup->AddItem(new CXTPPopupItem(&rcHead, "Buy order filled: 2330 x 1 at 612.0"));
        pHead->SetTextColor(RGB(255, 50, 50));
        pHead->SetTextAlignment(DT_WORDBREAK);
        pHead->CalculateHeight();
        CRect rcClose(261, 4, 277, 20);
        CXTPPopupItem* pClose = pPopup->AddItem(new CXTPPopupItem(&rcClose, "x"));
        pClose->SetButton(TRUE);
        pClose->SetID(6702);
        pPopup->SetPopupSize(CSize(282, 168));
        // With a delay of 0 the toast stays until it is closed, so a test about the delay sets its
        // own after calling Toast.
        pPopup->SetShowDelay(0);
        return pPopup;
    }
    static CRect WindowRect(const CWnd& wnd)
    {
        CRect rect;
        wnd.GetWindowRect(&rect);
        return rect;
    }

    CPopupParent m_parent;
};

TEST_F(XTPPopupControlTest, BottomRightSitsAtThePositionAndOpacityIsTheTransparency)
{
    CXTPPopupControl popup;
    Toast(&popup);
    EXPECT_EQ(popup.GetSafeHwnd(), nullptr);
    // By default the work area's corner.
    RECT rcWork;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rcWork, 0);
    popup.SetTransparency(242);
    ASSERT_TRUE(popup.Show(&m_parent));
    // The bottom right corner of the 282 x 168 popup touches that of the work area.
    EXPECT_EQ(WindowRect(popup), CRect(rcWork.right - 282, rcWork.bottom - 168, rcWork.right, rcWork.bottom));
    EXPECT_EQ(popup.GetPopupState(), xtpPopupStateShow);
    EXPECT_EQ(::GetWindow(popup.m_hWnd, GW_OWNER), m_parent.m_hWnd);
    EXPECT_NE(popup.GetExStyle() & WS_EX_TOPMOST, 0u);
    BYTE bAlpha = 0;
    DWORD dwFlags = 0;
    ASSERT_TRUE(::GetLayeredWindowAttributes(popup.m_hWnd, nullptr, &bAlpha, &dwFlags));
    // The value arrives unchanged as the window's alpha, where 255 is opaque, so a higher
    // transparency value makes the popup more solid.
    EXPECT_EQ(bAlpha, 242);
    EXPECT_EQ(dwFlags, static_cast<DWORD>(LWA_ALPHA));
    PumpUntilIdle();
    SaveWindowPng(popup.m_hWnd, "kit/toasts");
    // Shown twice, it refuses.
    EXPECT_FALSE(popup.Show(&m_parent));
    popup.Close();
    // Close destroys the window at once, without messages having to be pumped, and the same
    // control can then be shown again.
    EXPECT_EQ(popup.GetSafeHwnd(), nullptr);

    popup.SetPopupPos(CPoint(700, 500));
    ASSERT_TRUE(popup.Show(&m_parent));
    // The position is the bottom right corner: (700, 500) puts the top left at (418, 332).
    EXPECT_EQ(WindowRect(popup), CRect(700 - 282, 500 - 168, 700, 500));
}

TEST_F(XTPPopupControlTest, ClickSendsTheTopmostItemUnderThePointer)
{
    CXTPPopupControl popup;
    Toast(&popup);
    popup.SetPopupPos(CPoint(600, 400));
    ASSERT_TRUE(popup.Show(&m_parent));
    // Drops whatever Show reported, so that the count below covers the click alone.
    m_parent.m_notices.clear();
    // The link lies over the frame and the panel.
    Click(popup.m_hWnd, 240, 35);
    PumpUntilIdle();
    ASSERT_EQ(m_parent.m_notices.size(), 1u);
    EXPECT_EQ(m_parent.m_notices[0].nCode, static_cast<WPARAM>(XTP_PCN_ITEMCLICK));
    EXPECT_EQ(m_parent.m_nClickedID, 6701);
    EXPECT_EQ(popup.GetPopupState(), xtpPopupStateShow);
}

TEST_F(XTPPopupControlTest, ShowDelayClosesOnTheClockUnlessThePointerHoldsIt)
{
    CXTPPopupControl popup;
    Toast(&popup);
    // Set after Toast, which puts the delay at 0.
    popup.SetShowDelay(15000);
    popup.SetPopupPos(CPoint(600, 400));
    ASSERT_TRUE(popup.Show(&m_parent));
    m_parent.m_notices.clear();
    // One second short of the delay, so the popup must still be there.
    AdvanceTime(14000);
    EXPECT_EQ(popup.GetPopupState(), xtpPopupStateShow);
    // The pointer over it holds it past the delay.
    MoveMouseOnScreen(CPoint(500, 350));
    AdvanceTime(2000);
    EXPECT_EQ(popup.GetPopupState(), xtpPopupStateShow);
    // The popup covers (318, 232) to (600, 400). The earlier point (500, 350) was inside it and
    // held it; (50, 50) is outside, and a full delay after leaving it has closed.
    MoveMouseOnScreen(CPoint(50, 50));
    AdvanceTime(15000);
    EXPECT_EQ(popup.GetPopupState(), xtpPopupStateClosed);
    EXPECT_EQ(popup.GetSafeHwnd(), nullptr);
    // Closing by the clock sends a single state change, with the control in lParam and already in
    // the closed state.
    ASSERT_EQ(m_parent.m_notices.size(), 1u);
    EXPECT_EQ(m_parent.m_notices[0].nCode, static_cast<WPARAM>(XTP_PCN_STATECHANGED));
    EXPECT_EQ(m_parent.m_notices[0].lParam, reinterpret_cast<LPARAM>(&popup));
    EXPECT_EQ(m_parent.m_notices[0].nState, xtpPopupStateClosed);

    // A delay of 0 keeps it.
    popup.SetShowDelay(0);
    ASSERT_TRUE(popup.Show(&m_parent));
    AdvanceTime(600000);
    EXPECT_EQ(popup.GetPopupState(), xtpPopupStateShow);
}

TEST_F(XTPPopupControlTest, ParentMayDeleteTheToastWhenToldItClosed)
{
    // Closed by its delay: the timer's own handler is where the control ends.
    m_parent.m_pOwned = Toast(new CXTPPopupControl);
    m_parent.m_pOwned->SetShowDelay(500);
    m_parent.m_pOwned->SetPopupPos(CPoint(600, 400));
    ASSERT_TRUE(m_parent.m_pOwned->Show(&m_parent));
    // The delay of 500 has run out by then. The parent's pointer is null only because its handler
    // saw the closed state and deleted the popup.
    AdvanceTime(1000);
    EXPECT_EQ(m_parent.m_pOwned, nullptr);

    // Closed from the click's notification: deleted inside it, under the click.
    m_parent.m_pOwned = Toast(new CXTPPopupControl);
    m_parent.m_pOwned->SetPopupPos(CPoint(600, 400));
    ASSERT_TRUE(m_parent.m_pOwned->Show(&m_parent));
    // Saved before the click, because the control that holds the handle is deleted during it.
    HWND hwnd = m_parent.m_pOwned->m_hWnd;
    m_parent.m_bCloseOnClick = TRUE;
    // The point lies on the frame, the caption and the close button (261..277, 4..20). The button
    // was added last and so gets the click, with id 6702.
    Click(hwnd, 269, 12);
    PumpUntilIdle();
    EXPECT_EQ(m_parent.m_nClickedID, 6702);
    EXPECT_EQ(m_parent.m_pOwned, nullptr);
    EXPECT_FALSE(::IsWindow(hwnd));
}

} // namespace
