/*
 * Runs the notice bar inside a real main frame and checks when a notice appears, what closing it
 * stores, and where its frame, page and check box land. The fixture resets the three stored
 * settings and then takes the bar from the frame. Show wraps ShowNotice and pumps the message
 * queue, so the checks after it see a settled window. Tests that show a second notice hide the bar
 * through the frame first, which keeps the first showing out of the second result.
 */
#include "html/NoticeBar.h"

#include "base/AppRegConfig.h"
#include "base/TextUtil.h"
#include "html/MuDockFrame.h"
#include "outside/muUI/MUHtmlCtrl.h"
#include "platform/mfc.h"
#include "tests/frame/MainFrameFixture.h"

#include <gtest/gtest.h>

namespace {

const char kUrl[] = "http://127.0.0.1:47380/html/notice.htm";

class NoticeBarTest : public CMainFrameFixture {
protected:
    // The base fixture comes first because m_pFrame is used below. The bar belongs to the frame,
    // so the test holds only a plain pointer and never deletes it.
    void SetUp() override
    {
        CMainFrameFixture::SetUp();
        ASSERT_TRUE(GetUserRegConfig()->Init(-1, 0));
        StoreSettings(0, "", "");
        m_pBar = m_pFrame->GetNoticeBar();
        ASSERT_NE(m_pBar, nullptr);
    }

    static void StoreSettings(int nNotAgain, LPCTSTR pszUrl, LPCTSTR pszCookie)
    {
        GetUserRegConfig()->SaveInt("Settings", "NotNotice", nNotAgain);
        GetUserRegConfig()->SaveString("Settings", "NoticeUrl", pszUrl);
        GetUserRegConfig()->SaveString("Settings", "NoticeCookie", pszCookie);
    }

    // The notice is a local object that stays alive until the pumping is done. A width of 0 leaves
    // the size to the bar.
    BOOL Show(LPCTSTR pszUrl, LPCTSTR pszCookie, int nWidth = 0)
    {
        CNoticeInfo info;
        info.m_strUrl = pszUrl;
        info.m_strCookie = pszCookie;
        info.m_nWidth = nWidth;
        const BOOL bShown = m_pBar->ShowNotice(&info);
        PumpUntilIdle();
        return bShown;
    }

    // The main window's client area's top on the screen.
    int ClientTop() const
    {
        CPoint pt(0, 0);
        m_pFrame->ClientToScreen(&pt);
        return pt.y;
    }

    CNoticeBar* m_pBar = nullptr;
};

TEST_F(NoticeBarTest, ACheckedNoticeStaysAwayUntilItsAddressOrCookieChanges)
{
    // Each row is a second notice after a first one of kUrl with cookie N20270101. Only the row
    // that is checked and repeats both values is held back. In row two the cookie ends in 2
    // instead of 1, so the notice shows and its check box is cleared again.
    struct {
        BOOL bChecked;
        const char* pszUrl;
        const char* pszCookie;
        BOOL bShown;
        BOOL bCheckedAfter;
    } const cases[] = {
        {TRUE, kUrl, "N20270101", FALSE, TRUE},
        {TRUE, kUrl, "N20270102", TRUE, FALSE},
        {TRUE, "http://127.0.0.1:47380/html/other.htm", "N20270101", TRUE, FALSE},
        // The cookie is compared case-sensitively.
        {TRUE, kUrl, "n20270101", TRUE, FALSE},
        {FALSE, kUrl, "N20270101", TRUE, FALSE},
        {FALSE, kUrl, "N20270102", TRUE, FALSE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pszUrl) + " " + c.pszCookie + (c.bChecked ? " checked" : ""));
        m_pFrame->ShowBar(m_pBar, FALSE);
        // The first row leaves the box checked for this same notice. Without clearing it, the
        // baseline Show of the next row would be refused and the assertion would stop the test.
        m_pBar->SetNotAgainChecked(FALSE);
        ASSERT_TRUE(Show(kUrl, "N20270101"));
        m_pFrame->ShowBar(m_pBar, FALSE);
        m_pBar->SetNotAgainChecked(c.bChecked);
        EXPECT_EQ(Show(c.pszUrl, c.pszCookie), c.bShown);
        EXPECT_EQ(m_pBar->IsNotAgainChecked(), c.bCheckedAfter);
        // The bar was hidden just before the second Show, so its visibility comes from that call
        // alone.
        EXPECT_EQ(m_pBar->IsWindowVisible(), c.bShown);
        if (c.bShown) {
            EXPECT_EQ(m_pBar->GetNoticeUrl(), c.pszUrl);
            EXPECT_EQ(m_pBar->GetNoticeCookie(), c.pszCookie);
            EXPECT_EQ(m_pBar->GetHtmlCtrl()->GetLocationURL(), c.pszUrl);
        }
    }
}

TEST_F(NoticeBarTest, ANoticeWithoutAddressOrCookieIsNotShown)
{
    // A null notice, an empty address and an empty cookie each give FALSE. Nothing was shown
    // earlier in this test, so a visible bar at the end could only come from one of these calls.
    EXPECT_FALSE(m_pBar->ShowNotice(NULL));
    EXPECT_FALSE(Show("", "N20270101"));
    EXPECT_FALSE(Show(kUrl, ""));
    EXPECT_FALSE(m_pBar->IsWindowVisible());
}

TEST_F(NoticeBarTest, ClosingTheFrameStoresTheChoiceAndANewBarReadsItBack)
{
    ASSERT_TRUE(Show(kUrl, "N20270101"));
    m_pBar->SetNotAgainChecked(TRUE);
    // The close message goes to the dock frame, not to the bar, and the settings are read after
    // it. The default of -1 below tells a value that was never stored from a stored 0 or 1.
    m_pBar->GetDockFrame()->SendMessage(WM_CLOSE);
    PumpUntilIdle();
    EXPECT_FALSE(m_pBar->IsWindowVisible());
    EXPECT_EQ(GetUserRegConfig()->LoadInt("Settings", "NotNotice", -1), 1);
    EXPECT_EQ(GetUserRegConfig()->LoadString("Settings", "NoticeUrl", ""), kUrl);
    EXPECT_EQ(GetUserRegConfig()->LoadString("Settings", "NoticeCookie", ""), "N20270101");

    // A second bar on the same frame has seen no notice yet, so its checked state can only come
    // from the stored settings. The same address and cookie are then refused without any earlier
    // showing in this object.
    CNoticeBar bar;
    ASSERT_TRUE(bar.Create(m_pFrame, 44302, 0xE830, CFontSetting()));
    EXPECT_TRUE(bar.IsNotAgainChecked());
    CNoticeInfo info;
    info.m_strUrl = kUrl;
    info.m_strCookie = "N20270101";
    EXPECT_FALSE(bar.ShowNotice(&info));
    bar.DestroyWindow();
}

TEST_F(NoticeBarTest, ANoticeOpensAtTheRightThirdAndOneWiderThanTheWindowAtTheLeftEdge)
{
    m_pFrame->MoveWindow(100, 50, 900, 600);
    PumpUntilIdle();
    ASSERT_TRUE(Show(kUrl, "N20270101"));
    CRect rcDock;
    m_pBar->GetDockFrame()->GetWindowRect(&rcDock);
    // The product is taken from left to right: 900 * 2 = 1800, / 3 = 600, plus 100 gives 700.
    // Writing 2 / 3 first would give 0 in integer arithmetic.
    EXPECT_EQ(rcDock.TopLeft(), CPoint(100 + 900 * 2 / 3, ClientTop()));
    m_pBar->GetHtmlCtrl()->WaitForDocComplete(2000);
    PumpUntilIdle();
    SaveWindowPng(m_pBar->GetDockFrame()->GetSafeHwnd(), "html/notice-bar");
    // The check box is painted, not covered by the frame's painting.
    int nDark = 0;
    {
        // Counts pixels whose red part is below 100 in the box's top left 40 by 20 pixels. An area
        // painted over in a light colour would leave the count near zero.
        CClientDC dc(&m_pBar->GetCheckBox());
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x)
                nDark += GetRValue(dc.GetPixel(x, y)) < 100 ? 1 : 0;
    }
    EXPECT_GT(nDark, 10);

    m_pFrame->ShowBar(m_pBar, FALSE);
    PumpUntilIdle();
    // The new cookie makes this a different notice. At 2000 it is wider than the 900 pixel window,
    // so it opens at screen x 0, not at the window's left of 100, and keeps its full width.
    ASSERT_TRUE(Show(kUrl, "N20270102", 2000));
    m_pBar->GetDockFrame()->GetWindowRect(&rcDock);
    EXPECT_EQ(rcDock.TopLeft(), CPoint(0, ClientTop()));
    EXPECT_EQ(m_pBar->GetFloatSize().cx, 2000);
}

// On a main window that fills the screen the notice at its right third
// stays inside the work area and below the caption's buttons.
TEST_F(NoticeBarTest, ANoticeOnAFullWindowOpensInsideTheWorkAreaBelowTheCaption)
{
    CRect rcWork;
    ASSERT_TRUE(::SystemParametersInfo(SPI_GETWORKAREA, 0, &rcWork, 0));
    m_pFrame->MoveWindow(rcWork.left, rcWork.top, rcWork.Width(), rcWork.Height());
    PumpUntilIdle();
    ASSERT_TRUE(Show(kUrl, "N20270103"));
    CRect rcDock;
    m_pBar->GetDockFrame()->GetWindowRect(&rcDock);
    // This is a precondition: a frame wider than a third of the work area would run past the right
    // edge if it were placed at two thirds. Without it the checks below could pass with no
    // adjustment at all.
    ASSERT_GT(rcDock.Width(), rcWork.Width() / 3) << "the right third alone would not hold it";
    EXPECT_LE(rcDock.right, rcWork.right);
    EXPECT_GE(rcDock.left, rcWork.left);
    EXPECT_GE(rcDock.top, ClientTop());
}

TEST_F(NoticeBarTest, ThePageFillsTheBarAboveTheCheckBox)
{
    ASSERT_TRUE(Show(kUrl, "N20270101"));
    // The size message is sent by hand, so the layout works from 400 by 300 whatever the window's
    // real size is.
    m_pBar->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(400, 300));
    CRect rcHtml;
    m_pBar->GetHtmlCtrl()->GetWindowRect(&rcHtml);
    m_pBar->ScreenToClient(&rcHtml);
    // The page keeps 2 pixels free on the left and right (2 to 398) and ends 24 above the bottom
    // (300 - 24 = 276). The check box starts 2 below that at 278 and, being 20 high, ends at 298.
    EXPECT_EQ(rcHtml, CRect(2, 0, 398, 276));
    CRect rcCheck;
    m_pBar->GetCheckBox().GetWindowRect(&rcCheck);
    m_pBar->ScreenToClient(&rcCheck);
    EXPECT_EQ(rcCheck.TopLeft(), CPoint(7, 278));
    EXPECT_EQ(rcCheck.Height(), 20);
    EXPECT_GT(rcCheck.Width(), 20);
    CString strText;
    m_pBar->GetCheckBox().GetWindowText(strText);
    EXPECT_EQ(strText, LoadResString(47356));
    EXPECT_TRUE(m_pBar->GetCheckBox().IsWindowVisible());
}

} // namespace
