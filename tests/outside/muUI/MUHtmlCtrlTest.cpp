#include "outside/muUI/MUHtmlCtrl.h"

#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/user/WindowTable.h"

#include <gtest/gtest.h>

namespace {

class MUHtmlCtrlTest : public CHeadlessDesktop {};

} // namespace

TEST_F(MUHtmlCtrlTest, KeepsItsAddressAndTextAndPrintsItsBackground)
{
    HWND hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 60, 40);
    CMUHtmlCtrl html;
    ASSERT_TRUE(html.Create(CRect(0, 0, 20, 10), CWnd::FromHandle(hParent), 1, 3, 1, WS_CHILD | WS_VISIBLE));
    EXPECT_EQ(html.GetMode(), 3);
    EXPECT_TRUE(html.Navigate("about:blank"));
    EXPECT_TRUE(html.SetHTML("<html><body></body></html>", TRUE));
    EXPECT_EQ(html.GetLocationURL(), "about:blank");
    EXPECT_EQ(html.GetHTML(), "<html><body></body></html>");
    // A new address keeps the text until the next one is given.
    EXPECT_TRUE(html.Navigate("https://example.test/quote?id=2330"));
    EXPECT_EQ(html.GetHTML(), "<html><body></body></html>");
    PumpUntilIdle();
    EXPECT_EQ(ZulWindowPixel(html.m_hWnd, 5, 5), RGB(0, 0, 0));

    CClientDC screen(&html);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 50, 30));
    CBitmap* pOld = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 50, 30, RGB(255, 0, 0));
    html.SetScheme(0);
    dc.SetViewportOrg(4, 2);
    html.Printing(&dc, 2);
    dc.SetViewportOrg(0, 0);
    EXPECT_EQ(dc.GetPixel(4, 2), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetPixel(43, 21), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetPixel(44, 21), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(3, 2), RGB(255, 0, 0));
    dc.SelectObject(pOld);
    html.DestroyWindow();
    DestroyWindow(hParent);
}
