#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "frame/MainFrame.h"
#include "servers/MsgWnd.h"
#include "tests/frame/FrameMgrDesktop.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

const COLORREF kUnpainted = RGB(1, 2, 3);

class MsgWndTest : public CFrameMgrDesktop {
protected:
    void TearDown() override
    {
        for (int i = m_pMgr->GetMainFrameCount(); i-- > 0;)
            m_pMgr->GetMainFrameAt(i)->DestroyWindow();
        CFrameMgrDesktop::TearDown();
    }
    // The window's content drawn over an unpainted bitmap: a corner's colour,
    // and whether the middle row holds another (the text).
    static std::pair<COLORREF, bool> Drawn(CMsgWnd& wnd)
    {
        CClientDC screen(&wnd);
        CDC dc;
        EXPECT_TRUE(dc.CreateCompatibleDC(&screen));
        CBitmap bitmap;
        EXPECT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 200, 40));
        CBitmap* pOld = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, 200, 40, kUnpainted);
        wnd.DrawContent(&dc);
        wnd.DrawContent(NULL);
        std::pair<COLORREF, bool> pixels {dc.GetPixel(1, 1), false};
        for (int x = 0; x < 200; ++x)
            pixels.second = pixels.second || dc.GetPixel(x, 20) != pixels.first;
        dc.SelectObject(pOld);
        return pixels;
    }
};

} // namespace

// Over a main window the message fills its place with the colour set's
// colour 20 and writes its line over it; without a main window it
// draws nothing at all, not even its background.
TEST_F(MsgWndTest, TheMessagePaintsInTheMainWindowsColoursOrNotAtAll)
{
    ASSERT_TRUE(m_pMgr->CreateMainWindows(1, NULL));
    CMainFrame* pFrame = m_pMgr->GetMainFrameAt(0);
    CColorSet* pColors = GetColorSetOf(pFrame);
    ASSERT_NE(pColors, nullptr);
    CMsgWnd inFrame;
    ASSERT_TRUE(inFrame.Create(pFrame, 100));
    inFrame.MoveWindow(0, 0, 200, 40);
    inFrame.SetText("WWWWWWWW");
    const auto painted = Drawn(inFrame);
    EXPECT_EQ(painted.first, pColors->GetColor(20));
    EXPECT_TRUE(painted.second);

    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 300, 100, nullptr, nullptr));
    CMsgWnd alone;
    ASSERT_TRUE(alone.Create(&parent, 100));
    alone.MoveWindow(0, 0, 200, 40);
    alone.SetText("WWWWWWWW");
    const auto unpainted = Drawn(alone);
    EXPECT_EQ(unpainted.first, kUnpainted);
    EXPECT_FALSE(unpainted.second);
    inFrame.DestroyWindow();
    alone.DestroyWindow();
    parent.DestroyWindow();
}

// Show remembers what it was told, a hidden window told to hide included.
TEST_F(MsgWndTest, ShowRemembersWhatItWasTold)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 100, nullptr, nullptr));
    CMsgWnd wnd;
    ASSERT_TRUE(wnd.Create(&parent, 100));
    wnd.Show(TRUE);
    EXPECT_TRUE(wnd.IsShown());
    EXPECT_TRUE(wnd.IsWindowVisible());
    wnd.Show(FALSE);
    wnd.Show(FALSE);
    EXPECT_FALSE(wnd.IsShown());
    EXPECT_FALSE(wnd.IsWindowVisible());
    wnd.DestroyWindow();
    parent.DestroyWindow();
}
