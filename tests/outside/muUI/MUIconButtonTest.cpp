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
    EXPECT_NE(ZulWindowPixel(flat.m_hWnd, 19, 19), ZulWindowPixel(framed.m_hWnd, 19, 19));
    EXPECT_EQ(ZulWindowPixel(flat.m_hWnd, 19, 19), ZulWindowPixel(flat.m_hWnd, 10, 10));

    edit.SetFocus();
    AdvanceTime(1000);
    Click(flat.m_hWnd, 10, 10);
    PumpUntilIdle();
    EXPECT_EQ(::GetFocus(), edit.m_hWnd);
    flat.SetNoFocus(FALSE);
    AdvanceTime(1000);
    Click(flat.m_hWnd, 10, 10);
    PumpUntilIdle();
    EXPECT_EQ(::GetFocus(), flat.m_hWnd);
    flat.DestroyWindow();
    framed.DestroyWindow();
    edit.DestroyWindow();
    parent.DestroyWindow();
}
