// The styled label's own font: made from its parent's font with the style
// bits added and taken away and the height replaced, at creation.
#include "trade/FontStyleStatic.h"

#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"

#include <gtest/gtest.h>

namespace {

class FontStyleStaticTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_hHost = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 200, 40);
        ASSERT_NE(m_hHost, nullptr);
        ASSERT_TRUE(m_host.CreateEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 40),
            CWnd::FromHandle(m_hHost), 1));
        LOGFONT lf {};
        lf.lfHeight = -12;
        lf.lfWeight = 700;
        lf.lfItalic = TRUE;
        ASSERT_TRUE(m_parentFont.CreateFontIndirect(&lf));
        m_host.SetFont(&m_parentFont, FALSE);
    }
    void TearDown() override
    {
        m_host.DestroyWindow();
        ::DestroyWindow(m_hHost);
        CHeadlessDesktop::TearDown();
    }

    HWND m_hHost = nullptr;
    CWnd m_host;
    CFont m_parentFont;
};

TEST_F(FontStyleStaticTest, TheOwnFontIsTheParentsWithTheStylesAndHeightGiven)
{
    struct Case {
        DWORD dwSet;
        DWORD dwClear;
        int nHeight;
        LONG lWeight;
        BYTE bItalic;
        BYTE bUnderline;
        LONG lHeight;
    };
    const Case cases[] = {
        {FONTSTYLE_UNDERLINE, 0, 15, 700, TRUE, TRUE, 15},
        {0, FONTSTYLE_BOLD | FONTSTYLE_ITALIC, 0, 400, FALSE, FALSE, -12},
        {FONTSTYLE_BOLD, FONTSTYLE_BOLD, 0, 400, TRUE, FALSE, -12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "set " << c.dwSet << ", clear " << c.dwClear);
        CFontStyleStatic label(c.dwSet, c.dwClear, c.nHeight);
        ASSERT_TRUE(label.Create("label", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), &m_host, 2));
        ASSERT_NE(label.GetOwnFont(), nullptr);
        EXPECT_EQ(label.GetFont()->GetSafeHandle(), label.GetOwnFont()->GetSafeHandle()) << "the label shows it";
        LOGFONT lf {};
        label.GetOwnFont()->GetLogFont(&lf);
        EXPECT_EQ(lf.lfWeight, c.lWeight);
        EXPECT_EQ(lf.lfItalic, c.bItalic);
        EXPECT_EQ(lf.lfUnderline, c.bUnderline);
        EXPECT_EQ(lf.lfHeight, c.lHeight);
        label.DestroyWindow();
    }
}

TEST_F(FontStyleStaticTest, NoStyleNorHeightMakesNoFontOfItsOwn)
{
    CFontStyleStatic label(0, 0, 0);
    ASSERT_TRUE(label.Create("label", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), &m_host, 2));
    EXPECT_EQ(label.GetOwnFont(), nullptr);
    label.DestroyWindow();
}

}
