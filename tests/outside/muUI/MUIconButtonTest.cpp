/*
 * Tests the icon button on a headless desktop, judging its look by reading window pixels and its
 * focus behaviour by simulated clicks. Both cases put several buttons with different settings on
 * one real parent window and compare them with each other. Drawing and input go through the
 * message queue, so each case pumps until idle before it reads a pixel or the focus.
 */
#include "outside/muUI/MUIconButton.h"

#include "platform/mfc.h"
#include "platform/mfc/Edit.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/WindowTable.h"

#include <gtest/gtest.h>

namespace {

class MUIconButtonTest : public CHeadlessDesktop {};

} // namespace

TEST_F(MUIconButtonTest, TakesTheFocusOnlyWhenAskedAndDrawsFlatWithoutAnEdge)
{
    // A window of the class library, which hands the buttons their drawing.
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP | WS_VISIBLE, CRect(0, 0, 120, 60),
        nullptr, 0));
    CWnd* pParent = &parent;
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 30, 100, 50), pParent, 1));
    CMUIconButton flat;
    CMUIconButton framed;
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_CENTER;
    ASSERT_TRUE(flat.Create("", style, CRect(0, 0, 20, 20), pParent, 1101));
    ASSERT_TRUE(framed.Create("", style, CRect(30, 0, 50, 20), pParent, 1102));
    flat.SetStyle(MUUI_ICONBUTTON_FLAT, TRUE);
    EXPECT_FALSE(flat.SetBitmap(57, 16, 16, 9, RGB(192, 192, 192))) << "no such bitmap in the test's module";
    PumpUntilIdle();
    // Pixel 19,19 is the bottom right corner of a 20 by 20 button, where the framed one shows its
    // edge. On the flat one it must match the middle, which is bare face because no picture was
    // loaded.
    EXPECT_NE(ZulWindowPixel(flat.m_hWnd, 19, 19), ZulWindowPixel(framed.m_hWnd, 19, 19));
    EXPECT_EQ(ZulWindowPixel(flat.m_hWnd, 19, 19), ZulWindowPixel(flat.m_hWnd, 10, 10));

    edit.SetFocus();
    AdvanceTime(1000);
    Click(flat.m_hWnd, 10, 10);
    PumpUntilIdle();
    EXPECT_EQ(::GetFocus(), edit.m_hWnd);
    flat.SetNoFocus(FALSE);
    // The second click lands on the same spot as the first, so the clock moves on by a second,
    // past the default double-click time of 500 ms.
    AdvanceTime(1000);
    Click(flat.m_hWnd, 10, 10);
    PumpUntilIdle();
    EXPECT_EQ(::GetFocus(), flat.m_hWnd);
    flat.DestroyWindow();
    framed.DestroyWindow();
    edit.DestroyWindow();
    parent.DestroyWindow();
}

// With the text style the button writes its text beside its picture, an
// "&" marking the mnemonic rather than showing; the plain face keeps to the
// picture.
TEST_F(MUIconButtonTest, TheTextStyleWritesTheLabel)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 60),
        nullptr, 0));
    const DWORD style = WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON;
    CMUIconButton plain;
    CMUIconButton labelled;
    CMUIconButton marked;
    ASSERT_TRUE(plain.Create("WWW", style, CRect(0, 0, 90, 24), &parent, 1101));
    ASSERT_TRUE(labelled.Create("WWW", style, CRect(100, 0, 190, 24), &parent, 1102));
    ASSERT_TRUE(marked.Create("W&WW", style, CRect(200, 0, 290, 24), &parent, 1103));
    labelled.SetStyle(MUUI_ICONBUTTON_TEXT, TRUE);
    marked.SetStyle(MUUI_ICONBUTTON_TEXT, TRUE);
    PumpUntilIdle();
    int nFirstColumn = -1;
    auto countText = [&nFirstColumn](HWND hWnd) {
        int n = 0;
        nFirstColumn = -1;
        // Columns are scanned from left to right, so the first hit is the leftmost text column; -1
        // means no pixel had the text colour.
        for (int x = 0; x < 90; ++x)
            for (int y = 0; y < 24; ++y)
                if (ZulWindowPixel(hWnd, x, y) == ::GetSysColor(COLOR_BTNTEXT)) {
                    ++n;
                    nFirstColumn = nFirstColumn < 0 ? x : nFirstColumn;
                }
        return n;
    };
    const int nPlain = countText(plain.m_hWnd);
    EXPECT_GT(countText(labelled.m_hWnd), nPlain + 10);
    // Taken before the next countText call, which overwrites nFirstColumn. The marked button's
    // pixel count is not compared, since a mnemonic underline may add to it.
    const int nLabelColumn = nFirstColumn;
    countText(marked.m_hWnd);
    EXPECT_EQ(nFirstColumn, nLabelColumn) << "W&WW is laid out as wide as WWW";
    plain.DestroyWindow();
    labelled.DestroyWindow();
    marked.DestroyWindow();
    parent.DestroyWindow();
}
