#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

namespace {

class GdiObjectTest : public CHeadlessDesktop {
protected:
    void TearDown() override
    {
        CGdiObject::DeleteTempMap();
        CDC::DeleteTempMap();
        CHeadlessDesktop::TearDown();
    }
};

TEST_F(GdiObjectTest, SelectingGivesBackThePreviousObjectAndOwnersDeleteTheirHandles)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    HGDIOBJ original = ::GetCurrentObject(dc, OBJ_PEN);
    HGDIOBJ handle;
    {
        CPen pen(PS_SOLID, 1, RGB(255, 0, 0));
        handle = pen.m_hObject;
        CPen* pOld = dc.SelectObject(&pen);
        ASSERT_NE(pOld, nullptr);
        EXPECT_EQ(pOld->m_hObject, original);
        // The attached object comes back as itself, not as a temporary.
        EXPECT_EQ(dc.SelectObject(pOld), &pen);
        LOGPEN lp = {};
        ASSERT_EQ(pen.GetLogPen(&lp), static_cast<int>(sizeof(lp)));
        EXPECT_EQ(lp.lopnColor, RGB(255, 0, 0));
    }
    EXPECT_EQ(::GetObjectType(handle), 0u);

    // A temporary object goes at idle but leaves its handle alone.
    HBRUSH stock = static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH));
    CBrush* temp = CBrush::FromHandle(stock);
    EXPECT_EQ(CBrush::FromHandle(stock), temp);
    CGdiObject::DeleteTempMap();
    EXPECT_EQ(::GetObjectType(stock), static_cast<DWORD>(OBJ_BRUSH));
}

TEST_F(GdiObjectTest, PointFontsRegionsAndAControlsFont)
{
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(90, "Arial"));
    LOGFONT lf = {};
    font.GetLogFont(&lf);
    EXPECT_EQ(lf.lfHeight, -12);
    EXPECT_STREQ(lf.lfFaceName, "Arial");

    CRgn a, b, both;
    ASSERT_TRUE(a.CreateRectRgn(0, 0, 10, 10));
    ASSERT_TRUE(b.CreateRectRgn(20, 0, 30, 10));
    ASSERT_TRUE(both.CreateRectRgn(0, 0, 0, 0));
    EXPECT_EQ(both.CombineRgn(&a, &b, RGN_OR), COMPLEXREGION);
    EXPECT_TRUE(both.PtInRegion(25, 5));
    EXPECT_FALSE(both.PtInRegion(15, 5));

    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr));
    CWnd button;
    ASSERT_TRUE(button.Create("Button", "OK", WS_VISIBLE, CRect(0, 0, 50, 20), &parent, 1));
    button.SetFont(&font);
    EXPECT_EQ(button.GetFont(), &font);
    parent.DestroyWindow();
}

} // namespace
