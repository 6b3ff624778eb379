/*
 * Drives a text grid window on a headless desktop and checks its stored rows, colour runs, rule
 * lines and painted pixels. The fixture gives each test its own parent window and grid with a
 * measured font; the test sizes the grid first and then writes through the grid's setters. Results
 * are read back as row bytes and runs from the line objects, or as pixels that DrawLines leaves in
 * a memory bitmap. Text is Big5, so a full-width character takes two bytes and two columns, and
 * byte offsets in a row agree with column numbers.
 */
#include "pages/views/TextGridWnd.h"

#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Big5 for 中 and 文.
const char kZhong[] = "\xA4\xA4";
const char kWen[] = "\xA4\xE5";

class TextGridWndTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 900, 500);
        ASSERT_NE(m_hParent, nullptr);
        // The empty rectangle and the border and tab-stop styles are input for the first test,
        // which expects SetGridSize to give the window its size and both styles to be gone.
        ASSERT_TRUE(m_grid.Create("", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, CRect(0, 0, 0, 0),
            CWnd::FromHandle(m_hParent), 6504));
        ASSERT_TRUE(m_grid.SetGridFont("Courier New"));
        // The tests multiply columns and rows by these two measures; with a zero the pixel loops
        // would run over nothing and count no ink.
        ASSERT_GT(m_grid.GetCharWidth(), 0);
        ASSERT_GT(m_grid.GetLineHeight(), 0);
    }
    void TearDown() override
    {
        // The child window goes before its parent, and both go before the base class's own
        // teardown.
        m_grid.DestroyWindow();
        DestroyWindow(m_hParent);
        CHeadlessDesktop::TearDown();
    }
    // Copies by the stored length, so a zero byte left inside a row shows up in the comparison
    // instead of ending the string early. A null line gives an empty string, which matches none of
    // the expected rows.
    std::string Row(int nRow) const
    {
        const CTextGridLine* pLine = m_grid.GetLine(nRow);
        return pLine != nullptr ? std::string(pLine->m_strText.GetString(), pLine->m_strText.GetLength()) : "";
    }

    HWND m_hParent = nullptr;
    CTextGridWnd m_grid;
};

TEST_F(TextGridWndTest, TheWindowTakesTheGridsSizeAndEveryRowIsBlanked)
{
    ASSERT_TRUE(m_grid.SetGridSize(23, 80));
    CRect rc;
    m_grid.GetClientRect(&rc);
    EXPECT_EQ(rc.Width(), 80 * m_grid.GetCharWidth());
    EXPECT_EQ(rc.Height(), 23 * m_grid.GetLineHeight());
    EXPECT_EQ(m_grid.GetStyle() & (WS_BORDER | WS_TABSTOP), 0u);
    for (int i = 0; i < 23; ++i)
        ASSERT_EQ(Row(i), std::string(80, ' ')) << i;

    // Three rows are changed in three ways, by text, by a coloured run and by a rule, so that
    // sizing the grid again has something to blank in each.
    ASSERT_TRUE(m_grid.SetText(3, 0, "abc", FALSE));
    ASSERT_TRUE(m_grid.SetTextColored(4, 2, "x", 30, 31));
    ASSERT_TRUE(m_grid.SetLineRule(5, 71, 2));
    // Held across the second SetGridSize: the run check below reads through this pointer and so
    // depends on the line object surviving.
    const CTextGridLine* pKept = m_grid.GetLine(4);
    ASSERT_TRUE(m_grid.SetGridSize(23, 80));
    EXPECT_EQ(m_grid.GetLine(4), pKept) << "the same row count keeps the line objects";
    EXPECT_EQ(Row(3), std::string(80, ' '));
    EXPECT_TRUE(pKept->GetRuns().empty());
    EXPECT_EQ(m_grid.GetLine(5)->m_nRuleHeight, 0);
    // A reset rule goes back to colour 70, not to 0.
    EXPECT_EQ(m_grid.GetLine(5)->m_nRuleColor, 70);

    EXPECT_FALSE(m_grid.SetGridSize(0, 80));
    EXPECT_EQ(m_grid.GetLine(4), pKept) << "no rows leaves the lines as they were";
}

// Each case writes into a 10-column row that starts as "ab中cdef  ".
TEST_F(TextGridWndTest, WritesAreCutAtTheRowsEndAndKeepWholeCharacters)
{
    struct Case {
        const char* pszName;
        int nColumn;
        std::string data;
        BOOL bResult;
        std::string expected;
    };
    // Ten bytes: letters in columns 0 and 1, the character's two bytes in 2 and 3, letters in 4 to
    // 7, blanks in 8 and 9.
    const std::string start = std::string("ab") + kZhong + "cdef  ";
    // X at column 3 replaces the character's second byte, so the first byte left alone in column 2
    // becomes a blank. A full-width character at column 3 covers 3 and 4: column 2 is blanked and
    // the c is overwritten. At column 9 there is room for one byte, so the character is dropped
    // whole and the call still returns TRUE; a start at -1 or 10 returns FALSE.
    const Case cases[] = {
        {"plain", 6, "XY", TRUE, std::string("ab") + kZhong + "cdXY  "},
        {"cut at the end", 8, "XYZ", TRUE, std::string("ab") + kZhong + "cdefXY"},
        {"a full-width character across the end", 9, kWen, TRUE, std::string("ab") + kZhong + "cdef  "},
        {"a full-width character at the end", 8, kWen, TRUE, std::string("ab") + kZhong + "cdef" + kWen},
        {"a zero byte is a blank", 5, std::string("X\0Y", 3), TRUE, std::string("ab") + kZhong + "cX Y  "},
        {"over the second half", 3, "X", TRUE, "ab Xcdef  "},
        {"over the first half", 2, "X", TRUE, "abX cdef  "},
        {"a character over a character's halves", 3, kWen, TRUE, std::string("ab ") + kWen + "def  "},
        {"a column past the row", 10, "X", FALSE, start},
        {"a negative column", -1, "X", FALSE, start},
    };
    ASSERT_TRUE(m_grid.SetGridSize(2, 10));
    for (const Case& c : cases) {
        ASSERT_TRUE(m_grid.SetText(1, 0, start.c_str(), FALSE));
        // The size is passed explicitly because "X\0Y" is three bytes, and a read up to the zero
        // would stop after the X.
        EXPECT_EQ(m_grid.SetText(1, c.nColumn, c.data.data(), static_cast<int>(c.data.size()), FALSE), c.bResult)
            << c.pszName;
        EXPECT_EQ(Row(1), c.expected) << c.pszName;
    }
    EXPECT_FALSE(m_grid.SetText(2, 0, "X", FALSE)) << "a row past the grid";
    EXPECT_FALSE(m_grid.SetText(-1, 0, "X", FALSE));
    EXPECT_EQ(Row(0), std::string(10, ' '));
}

TEST_F(TextGridWndTest, RunsAreKeptByTheirExactStartAndLength)
{
    ASSERT_TRUE(m_grid.SetGridSize(1, 10));
    ASSERT_TRUE(m_grid.SetTextColored(0, 1, "ab", 30, 31));
    ASSERT_TRUE(m_grid.SetTextColored(0, 5, "cde", 32, 33));
    ASSERT_TRUE(m_grid.SetTextColored(0, 1, "AB", 34, 35));
    const CTextGridLine* pLine = m_grid.GetLine(0);
    ASSERT_EQ(pLine->GetRuns().size(), 2u) << "the same span takes the new colours";
    EXPECT_EQ(pLine->GetRuns()[0]->m_nTextColor, 34);
    EXPECT_EQ(pLine->GetRuns()[0]->m_nBackColor, 35);
    EXPECT_EQ(Row(0), " AB  cde  ");

    // Starts where the three-column run starts but is one column shorter: columns 5 and 6 are
    // blanked, while the run stays because its length does not match.
    ASSERT_TRUE(m_grid.ClearRange(0, 5, 2));
    EXPECT_EQ(pLine->GetRuns().size(), 2u) << "a shorter range removes no run";
    EXPECT_EQ(Row(0), " AB    e  ");
    ASSERT_TRUE(m_grid.ClearRange(0, 1, 2));
    ASSERT_EQ(pLine->GetRuns().size(), 1u);
    EXPECT_EQ(pLine->GetRuns()[0]->m_nStart, 5);

    ASSERT_TRUE(m_grid.SetLineRule(0, 71, 3));
    EXPECT_TRUE(pLine->GetRuns().empty());
    ASSERT_TRUE(m_grid.ClearLine(0));
    EXPECT_EQ(pLine->m_nRuleHeight, 3) << "clearing keeps the rule";
    EXPECT_FALSE(m_grid.ClearLine(1));
    EXPECT_FALSE(m_grid.SetLineRule(1, 71, 3));
    // Column 10 is the first past a ten-column row, so the start is refused.
    EXPECT_FALSE(m_grid.ClearRange(0, 10, 1));
}

// Without a main window's colours the text is black: drawn on white, the
// cells outside the run stay white.
TEST_F(TextGridWndTest, ARowWithRunsShowsOnlyTheRunsText)
{
    ASSERT_TRUE(m_grid.SetGridSize(1, 10));
    ASSERT_TRUE(m_grid.SetText(0, 0, "MMMMMMMMMM", FALSE));
    // Writes the letters already there, so the text stays the same; what changes is that the row
    // now has a run, and drawing shows the run alone.
    ASSERT_TRUE(m_grid.SetTextColored(0, 3, "MMM", 21, 20));
    const int cw = m_grid.GetCharWidth();
    const int lh = m_grid.GetLineHeight();
    CClientDC screen(&m_grid);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 10 * cw, lh));
    CBitmap* pOld = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 10 * cw, lh, RGB(255, 255, 255));
    CFont* pOldFont = dc.SelectObject(m_grid.GetGridFont());
    m_grid.DrawLines(&dc);
    auto inkIn = [&](int nFirst, int nLast) {
        int nInk = 0;
        for (int x = nFirst * cw; x < (nLast + 1) * cw; ++x)
            for (int y = 0; y < lh; ++y)
                nInk += dc.GetPixel(x, y) != RGB(255, 255, 255);
        return nInk;
    };
    EXPECT_EQ(inkIn(0, 2), 0);
    EXPECT_GT(inkIn(3, 5), 0);
    EXPECT_EQ(inkIn(6, 9), 0);
    // GDI does not delete a bitmap that is still selected into a device context, so the old
    // objects go back before the locals are destroyed.
    dc.SelectObject(pOldFont);
    dc.SelectObject(pOld);
}

// A full-width character takes two cells: the letter after it starts at the
// third, and a rule row draws no text.
TEST_F(TextGridWndTest, FullWidthCharactersAndRulesKeepTheCells)
{
    ASSERT_TRUE(m_grid.SetGridFont("Noto Sans Mono CJK TC"));
    ASSERT_TRUE(m_grid.SetGridSize(2, 6));
    ASSERT_TRUE(m_grid.SetText(0, 0, (std::string(kZhong) + "M").c_str(), FALSE));
    ASSERT_TRUE(m_grid.SetText(1, 0, "MMMMMM", FALSE));
    ASSERT_TRUE(m_grid.SetLineRule(1, 71, 2));
    const int cw = m_grid.GetCharWidth();
    const int lh = m_grid.GetLineHeight();
    CClientDC screen(&m_grid);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 6 * cw, 2 * lh));
    CBitmap* pOld = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 6 * cw, 2 * lh, RGB(255, 255, 255));
    dc.SetBkMode(TRANSPARENT);
    CFont* pOldFont = dc.SelectObject(m_grid.GetGridFont());
    m_grid.DrawLines(&dc);
    auto inkIn = [&](int nRow, int nFirst, int nLast) {
        int nInk = 0;
        for (int x = nFirst * cw; x < (nLast + 1) * cw; ++x)
            for (int y = nRow * lh; y < (nRow + 1) * lh; ++y)
                nInk += dc.GetPixel(x, y) != RGB(255, 255, 255);
        return nInk;
    };
    EXPECT_GT(inkIn(0, 0, 1), 0);
    EXPECT_GT(inkIn(0, 2, 2), 0);
    EXPECT_EQ(inkIn(0, 3, 5), 0) << "the letter is not pushed on by the wide glyph";
    // Height 2 over six cells: with a cell 8 pixels wide that is 96 pixels, and a drawn M would
    // add to them.
    EXPECT_EQ(inkIn(1, 0, 5), 2 * 6 * cw) << "only the rule's two lines";
    dc.SelectObject(pOldFont);
    dc.SelectObject(pOld);
    // The window's own paint goes through the same cells.
    m_grid.Invalidate();
    // UpdateWindow sends the paint message at once, so the paint handler runs inside the test.
    m_grid.UpdateWindow();
}

} // namespace
