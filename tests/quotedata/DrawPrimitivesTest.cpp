#include "quotedata/DrawPrimitives.h"

#include "app/util/FontRef.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class DrawPrimitivesTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ASSERT_TRUE(m_font.CreatePointFont(120, "Arial"));
        m_pRef = CFontRef::FromFont(&m_font);
        ASSERT_NE(m_pRef, nullptr);
        ASSERT_TRUE(m_dc.CreateCompatibleDC(nullptr));
    }
    void TearDown() override
    {
        m_dc.DeleteDC();
        m_font.DeleteObject();
        CHeadlessDesktop::TearDown();
    }
    int Width(const CString& str) { return m_pRef->CalcTextSizeCached(&m_dc, str).cx; }

    CFont m_font;
    CFontRef* m_pRef = nullptr;
    CDC m_dc;
};

} // namespace

TEST_F(DrawPrimitivesTest, TextsWiderThanTheirCellKeepTheirTailBehindDots)
{
    const CString strLong = "2330 Taiwan Semiconductor";
    const int nCell = Width("Semiconductor") + 2;
    CString str = strLong;
    ShortenTextFromLeft(&m_dc, m_pRef, str, CRect(0, 0, nCell, 20));
    const std::string text = str.GetString();
    ASSERT_EQ(text.substr(0, 3), "...");
    EXPECT_NE(std::string(strLong.GetString()).find(text.substr(3)), std::string::npos);
    EXPECT_TRUE(std::string(strLong.GetString()).ends_with(text.substr(3)));
    EXPECT_LT(Width(str.Mid(3)), nCell);

    for (const CRect& rc : {CRect(0, 0, 1000, 20), CRect(0, 0, 0, 20)}) {
        str = strLong;
        ShortenTextFromLeft(&m_dc, m_pRef, str, rc);
        EXPECT_EQ(std::string(str.GetString()), std::string(strLong.GetString())) << rc.Width();
    }
}

TEST_F(DrawPrimitivesTest, FontRecordsAreSharedByDescription)
{
    CFont same;
    ASSERT_TRUE(same.CreatePointFont(120, "Arial"));
    EXPECT_EQ(CFontRef::FromFont(&same), m_pRef);
    EXPECT_EQ(CFontRef::FromFont(nullptr), nullptr);
    EXPECT_EQ(m_pRef->CalcTextSizeCached(nullptr, "99"), m_pRef->DoCalcTextSize(&m_dc, "99"));
    EXPECT_GT(m_pRef->GetHeight(), 0);
}
