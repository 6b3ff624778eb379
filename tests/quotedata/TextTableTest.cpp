#include "quotedata/TextTable.h"

#include "platform/test/desktop/HeadlessDesktop.h"
#include "tests/quotedata/CellPixels.h"

#include <gtest/gtest.h>

using zultest::CCellCanvas;

namespace {

// The table with its measures and layout open to the test.
class CProbeTable : public CTextTable {
public:
    using CTextTable::CTextTable;
    using CTextTable::FitText;
    void SetColumnSizes(std::vector<CRect> sizes) { m_columnSizes = std::move(sizes); }
    void SetColumns(int nCols) { m_nCols = nCols; }
    CRect WideChar() const { return m_rcWideChar; }
    CRect Digit() const { return m_rcDigit; }
};

class TextTableTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        zultest::CreateCellFont(&m_font);
        m_pCanvas = std::make_unique<CCellCanvas>(kWidth, kHeight);
    }
    void TearDown() override
    {
        m_pCanvas.reset();
        CHeadlessDesktop::TearDown();
    }
    static void Fill(CStringArray* pArr, std::initializer_list<const char*> texts)
    {
        for (const char* psz : texts)
            pArr->Add(psz);
    }

    static constexpr int kWidth = 300;
    static constexpr int kHeight = 200;
    CFont m_font;
    std::unique_ptr<CCellCanvas> m_pCanvas;
};

} // namespace

TEST_F(TextTableTest, TheSpareWidthIsSharedByTheColumnsThatHaveText)
{
    CProbeTable table;
    table.SetColumns(3);
    table.SetColumnSizes({CRect(0, 0, 30, 18), CRect(0, 0, 0, 0), CRect(0, 0, 50, 18)});
    ASSERT_TRUE(table.LayoutColumns(CRect(0, 10, 100, 50)));
    const std::vector<CRect>& cells = table.GetCells();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0], CRect(0, 10, 40, 28));
    EXPECT_EQ(cells[1].Width(), 0);
    EXPECT_EQ(cells[2], CRect(40, 10, 100, 28));
    // No column sizes, or none with a width: no layout.
    table.SetColumnSizes({CRect(0, 0, 0, 0)});
    EXPECT_FALSE(table.LayoutColumns(CRect(0, 0, 100, 20)));
    table.SetColumnSizes({CRect(0, 0, 30, 18), CRect(0, 0, 50, 18)});
    table.SetColumns(2);
    ASSERT_TRUE(table.LayoutEqualColumns(CRect(0, 0, 100, 20)));
    EXPECT_EQ(table.GetCells()[1], CRect(50, 0, 100, 18));
    EXPECT_EQ(table.GetWidestColumnSize().Width(), 50);
    EXPECT_FALSE(table.FitsEqualColumns(CRect(0, 0, 100, 20)));
    EXPECT_TRUE(table.FitsEqualColumns(CRect(0, 0, 102, 20)));
}

TEST_F(TextTableTest, NarrowCellsShowDotsOrNothing)
{
    CProbeTable table(1, 1);
    table.SetDefaultFonts(&m_font, &m_font);
    table.SetCellFonts(nullptr, FALSE);
    CStringArray texts;
    Fill(&texts, {"12345"});
    table.SetCellTexts(&texts);
    ASSERT_TRUE(table.Draw(m_pCanvas->DC(), CRect(0, 0, kWidth, kHeight)));
    const int j = table.WideChar().Width();
    const int g = table.Digit().Width();
    ASSERT_GT(j, g);
    CDC* pDC = m_pCanvas->DC();
    CFont* pOld = pDC->SelectObject(&m_font);
    struct Case {
        const char* pszText;
        int nWidth;
        const char* pszShown;
    } cases[] = {
        {"12345", j + 1, ".."},
        {"12345", j, "."},
        {"12345", g - 1, ""},
        {"12345", 3 * j, "12345"},
        {"1", g, "."},
        {"1", g / 2 - 1, ""},
        {"1", g + 1, "1"},
        {"", 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(table.FitText(pDC, c.pszText, CRect(0, 0, c.nWidth, 10)), c.pszShown) << c.pszText << " " << c.nWidth;
    pDC->SelectObject(pOld);
}

TEST_F(TextTableTest, MissingTextsDrawEmptyAndNoTextsDrawNothing)
{
    CProbeTable table;
    table.SetDefaultFonts(&m_font, &m_font);
    table.SetSize(2, 2);
    table.SetCellFonts(nullptr, FALSE);
    table.SetCellColors(nullptr, FALSE);
    table.SetCellAligns(nullptr, FALSE);
    CStringArray none;
    table.SetCellTexts(&none);
    EXPECT_FALSE(table.Draw(m_pCanvas->DC(), CRect(0, 0, kWidth, kHeight)));
    CStringArray texts;
    Fill(&texts, {"Bid", "Ask", "1000"});
    table.SetCellTexts(&texts);
    ASSERT_TRUE(table.Draw(m_pCanvas->DC(), CRect(0, 0, kWidth, kHeight)));
    const std::vector<CRect>& cells = table.GetCells();
    ASSERT_EQ(cells.size(), 2u);
    // Column 1 holds "1000" in its first row and nothing below it.
    CRect rcFirst = cells[1];
    CRect rcSecond = rcFirst;
    rcSecond.OffsetRect(0, rcFirst.Height());
    EXPECT_GT(m_pCanvas->Count(RGB(0, 0, 255), rcFirst), 0);
    EXPECT_EQ(m_pCanvas->Count(CCellCanvas::kBlank, rcSecond, TRUE), 0);
    // A copy draws the same with its own default fonts.
    CProbeTable copy(table);
    m_pCanvas->Clear();
    EXPECT_TRUE(copy.Draw(m_pCanvas->DC(), CRect(0, 0, kWidth, kHeight)));
}

TEST_F(TextTableTest, AContractStripOfTenRowsAndThreeColumnsIsSavedAsAPicture)
{
    CTextTable table(10, 3);
    table.SetDefaultFonts(&m_font, &m_font);
    table.SetSize(10, 3);
    table.SetCellFonts(nullptr, FALSE);
    std::vector<COLORREF> colors = {RGB(0, 0, 0), RGB(200, 0, 0), RGB(0, 128, 0)};
    table.SetCellColors(&colors, TRUE);
    std::vector<int> aligns = {DT_LEFT, DT_RIGHT, DT_RIGHT};
    table.SetCellAligns(&aligns, TRUE);
    CStringArray texts;
    const char* titles[] = {"Strike", "Last", "Change", "Bid", "Ask", "Volume", "Open int", "Delta", "Gamma", "Theta"};
    for (const char* psz : titles)
        texts.Add(psz);
    for (int i = 0; i < 10; ++i) {
        CString str;
        str.Format("%d.%02d", 100 + i * 5, i * 7);
        texts.Add(str);
    }
    for (int i = 0; i < 10; ++i) {
        CString str;
        str.Format("%+d.%d", i - 5, i);
        texts.Add(str);
    }
    table.SetCellTexts(&texts);
    CCellCanvas canvas(240, 200);
    ASSERT_TRUE(table.Draw(canvas.DC(), CRect(0, 0, 240, 200)));
    EXPECT_GT(canvas.Count(RGB(200, 0, 0)), 0);
    EXPECT_GT(canvas.Count(RGB(0, 128, 0)), 0);
    zultest::CCellSheet sheet(240, 1, 200);
    sheet.Add(&canvas);
    EXPECT_TRUE(sheet.Save("quotedata/text-table.png"));
}
