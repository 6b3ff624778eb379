#include "outside/muUI/MUTwoStateBtn.h"

#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/WindowTable.h"
#include "tests/outside/muUI/PrintedPixels.h"

#include <gtest/gtest.h>

namespace {

// Keeps one of its two buttons pressed, as the market-mode board does.
class CPairParent : public CWnd {
public:
    CMUTwoStateBtn m_first;
    CMUTwoStateBtn m_second;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (LOWORD(wParam) != 1101 && LOWORD(wParam) != 1102)
            return CWnd::OnCommand(wParam, lParam);
        m_first.SetCheck(LOWORD(wParam) == 1101 ? 1 : 0);
        m_second.SetCheck(LOWORD(wParam) == 1102 ? 1 : 0);
        return TRUE;
    }
};

class MUTwoStateBtnTest : public CHeadlessDesktop {};

} // namespace

TEST_F(MUTwoStateBtnTest, APairKeepsOnePressedAndPrintsAsItShows)
{
    CPairParent parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP | WS_VISIBLE, CRect(0, 0, 120, 40),
        nullptr, 0));
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_CENTER;
    ASSERT_TRUE(parent.m_first.Create("", style | WS_GROUP, CRect(4, 4, 36, 20), &parent, 1101));
    ASSERT_TRUE(parent.m_second.Create("", style, CRect(40, 4, 104, 20), &parent, 1102));
    // No such bitmap in the test's module: the plain face shows the state.
    EXPECT_FALSE(parent.m_first.InitBitmap(7620, CSize(32, 16), 0));
    EXPECT_FALSE(parent.m_second.InitBitmap(7686, CSize(64, 16), 0));
    parent.m_first.SetXButtonStyle(2, TRUE);
    parent.m_second.SetXButtonStyle(2, TRUE);
    parent.m_first.SetCheck(1);
    PumpUntilIdle();
    COLORREF pressed = ZulWindowPixel(parent.m_first.m_hWnd, 10, 8);
    COLORREF released = ZulWindowPixel(parent.m_second.m_hWnd, 10, 8);
    EXPECT_NE(pressed, released);

    for (CMUTwoStateBtn* pClicked : {&parent.m_second, &parent.m_first, &parent.m_first}) {
        AdvanceTime(1000);
        Click(pClicked->m_hWnd, 10, 8);
        PumpUntilIdle();
        CMUTwoStateBtn* pOther = pClicked == &parent.m_first ? &parent.m_second : &parent.m_first;
        EXPECT_EQ(pClicked->GetCheck(), 1);
        EXPECT_EQ(pOther->GetCheck(), 0);
        EXPECT_EQ(ZulWindowPixel(pClicked->m_hWnd, 10, 8), pressed);
        EXPECT_EQ(ZulWindowPixel(pOther->m_hWnd, 10, 8), released);
    }

    for (CMUTwoStateBtn* pButton : {&parent.m_first, &parent.m_second}) {
        COLORREF outside = 0;
        auto print = [pButton](CDC* pDC) { pButton->Printing(pDC); };
        EXPECT_EQ(muuitest::PrintedDifferences(*pButton, print, CPoint(5, 5), outside), 0) << pButton->GetDlgCtrlID();
        EXPECT_EQ(outside, RGB(255, 0, 255));
    }
    parent.DestroyWindow();
}
