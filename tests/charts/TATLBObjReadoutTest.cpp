// The three-line-break chart's read-outs of 2330.TW on the simulated market:
// the title line, the data window's rows of a line and the line's tip.
#include "charts/TATLBObj.h"

#include "base/SymbolInput.h"
#include "charts/ToolPoint.h"
#include "outside/muUtil/StrUtil.h"
#include "tests/charts/ChartDrawFixture.h"

using namespace chartdraw;

namespace {

class TATLBObjReadoutTest : public CChartDrawTest {
protected:
    void SetUp() override
    {
        CChartDrawTest::SetUp();
        m_tlb.SetModeData(&m_settings);
        m_tlb.SetColorSet(&m_colors);
        m_colors.Set(28, UP);
        m_colors.Set(29, DOWN);
        m_colors.Set(25, PLAIN);
    }

    void TearDown() override
    {
        m_tlb.SetModeData(nullptr);
        CChartDrawTest::TearDown();
    }

    // The lines of the key's bars at nFreq, the newest nScreen slots shown.
    void LoadLines(int nFreq, int nScreen)
    {
        ConnectKey();
        m_settings.SetFreq(nFreq);
        m_settings.SetTLBLineCountAll(3);
        ASSERT_TRUE(m_tlb.InitBarData(&m_colors, &m_key, 1, FALSE));
        ASSERT_TRUE(m_tlb.LoadBarData(&m_key, 400, 400, 0, 0, TRUE));
        ASSERT_GT(m_tlb.BuildLines(), 5);
        m_nFirst = std::max(0, m_tlb.GetLineCount() - nScreen);
        ASSERT_TRUE(m_tlb.ShowBlocks(&m_key, m_nFirst, nScreen));
    }

    // The cursor record of line nLine, as the cursor read-out fills it.
    CToolPoint CursorOn(int nLine) const
    {
        const TLBLine& line = m_tlb.GetLines()[static_cast<size_t>(nLine)];
        CToolPoint cursor;
        cursor.nPos = nLine - m_nFirst;
        cursor.nDate = line.nEndDate;
        cursor.nTime = CFrequencyUtility::IsMin(m_tlb.GetFrequency(const_cast<CStockKey*>(&m_key))) ? line.nEndTime : 0;
        cursor.nOpen = line.lOpen;
        cursor.nHigh = static_cast<int>(line.GetValue(0));
        cursor.nLow = static_cast<int>(line.GetValue(1));
        cursor.nClose = line.lClose;
        cursor.dValue = line.lClose;
        return cursor;
    }

    // The first painted column at or right of x in rows y0 to y1.
    int FirstPainted(int x, int cx, int y0, int y1)
    {
        for (; x < cx; ++x)
            for (int y = y0; y < y1; ++y)
                if (m_dc.GetPixel(x, y) != PAPER)
                    return x;
        return -1;
    }

    int PaintedRight(int cx, int y0, int y1)
    {
        int nRight = -1;
        for (int x = 0; x < cx; ++x)
            for (int y = y0; y < y1 && nRight < x; ++y)
                nRight = m_dc.GetPixel(x, y) != PAPER ? x : nRight;
        return nRight;
    }

    int TextWidth(CFont* pFont, const CString& str)
    {
        CFont* pOld = m_dc.SelectObject(pFont);
        const int cx = m_dc.GetTextExtent(str).cx;
        m_dc.SelectObject(pOld);
        return cx;
    }

    CTATLBObj m_tlb;
    int m_nFirst = 0;
};

CString Text(UINT nID)
{
    return CStrUtil::LoadResourceString(nID);
}

} // namespace

// The name box is a square of the row's height less 8, 2 pixels right of the
// name; the frequency follows the box and one digit's gap.
TEST_F(TATLBObjReadoutTest, TheNameBoxIsASquareInTheRowAndTheFrequencyFollowsIt)
{
    ConnectKey();
    m_settings.SetFreq(FREQ_DAY);
    MakeDC(1200, 24);
    MUHistData bars[3] = {};
    m_tlb.DrawTitleLine(&m_dc, &m_key, bars, CRect(0, 0, 1200, 24), FALSE, PLAIN, FALSE);
    const CRect rcBox = m_tlb.GetNameBox();
    EXPECT_EQ(m_tlb.GetTitleSymbol(), "2330.TW");
    const int nName = TextWidth(m_settings.GetLargerFont(0), GetSymbolDisplayName("2330.TW", "", FALSE));
    const int d = TextWidth(m_settings.GetLargerFont(1), "9");
    EXPECT_EQ(rcBox, CRect(nName + 2, 4, nName + 18, 20));
    // Nothing of the title is painted in the box; the frequency's text starts after it.
    const int nNext = FirstPainted(nName + 1, 1200, 0, 24);
    EXPECT_GE(nNext, nName + 16 + d);
    EXPECT_LE(nNext, nName + 16 + d + 3);
}

// One field list for every frequency, the tick frequency not read as a
// minute: a tick title is a minute title with another frequency name and
// the seconds in its date.
TEST_F(TATLBObjReadoutTest, ATickTitleHasTheMinuteTitlesFields)
{
    ConnectKey();
    MakeDC(1600, 30);
    const int nClose = m_key.GetField(48);
    MUHistData bars[3] = {};
    bars[1] = Bar(20240617, 3000.0, nClose - 10, nClose - 20, nClose, nClose - 30, 93000);
    bars[1].lTradeDate = 20240617;
    bars[2] = Bar(20240617, 3000.0, nClose, nClose - 10, nClose + 10, nClose - 20, 93005);
    bars[2].lTradeDate = 20240617;
    int nRight[2] = {};
    int nWidths[2] = {};
    const int freqs[] = {FREQ_MIN1, 1};
    for (int i = 0; i < 2; ++i) {
        m_settings.SetFreq(freqs[i]);
        m_dc.FillSolidRect(0, 0, 1600, 30, PAPER);
        m_tlb.DrawTitleLine(&m_dc, &m_key, bars, CRect(0, 0, 1600, 30), FALSE, PLAIN, FALSE);
        nRight[i] = PaintedRight(1600, 0, 30);
        nWidths[i] = TextWidth(m_settings.GetLargerFont(1), CTAObj::BarDateText(&bars[2], freqs[i]))
            + TextWidth(m_settings.GetLargerFont(0), CFrequencyUtility::GetKChartString(freqs[i]));
    }
    EXPECT_NEAR(nRight[1] - nRight[0], nWidths[1] - nWidths[0], 1);
    // The K-line chart's minute title is as long but for its wider gap after the name.
    m_dc.FillSolidRect(0, 0, 1600, 30, PAPER);
    m_chart.DrawTitleLine(&m_dc, &m_key, bars, CRect(0, 0, 1600, 30), FALSE, PLAIN, FALSE);
    EXPECT_GT(PaintedRight(1600, 0, 30), nRight[0] - 40);
}

TEST_F(TATLBObjReadoutTest, TheTitleChangeNeedsOnlyThePredecessorsDates)
{
    ConnectKey();
    const struct {
        const char* pszCase;
        int nPrevDate;
        int nPrevClose;
        int nClose;
        BOOL bChange;
        const char* pszPercent;
    } cases[] = {
        {"a rise", 20240614, 10000, 10100, TRUE, "+1.00"},
        {"a fall", 20240614, 10000, 9900, TRUE, "-1.00"},
        {"no predecessor close", 20240614, 0, 10100, TRUE, "--"},
        {"no predecessor date", 0, 10000, 10100, FALSE, "0.00"},
    };
    for (const auto& c : cases) {
        MUHistData prev = Bar(c.nPrevDate, 1.0, c.nPrevClose, 1, 1, 1);
        prev.lTradeDate = c.nPrevDate;
        MUHistData shown = Bar(20240617, 1.0, c.nClose, 1, 1, 1);
        shown.lTradeDate = 20240617;
        CString strChange;
        CString strPercent;
        m_tlb.GetTitleChange(&m_key, &shown, &prev, &strChange, &strPercent);
        CString strExpected;
        m_key.GetPriceChangeString(c.bChange ? c.nClose - c.nPrevClose : 0, strExpected);
        if (c.bChange && c.nClose > c.nPrevClose)
            strExpected = "+" + strExpected;
        EXPECT_EQ(strChange, strExpected) << c.pszCase;
        EXPECT_EQ(strPercent, c.pszPercent) << c.pszCase;
    }
}

// A minute chart's rows: date, time, name, four prices, value, state, begin
// date and time, end date and time, high end and low end.
TEST_F(TATLBObjReadoutTest, AMinuteLineHasItsRowsInOrder)
{
    LoadLines(FREQ_MIN1, 40);
    const int nLine = m_tlb.GetLineCount() - 2;
    const TLBLine& line = m_tlb.GetLines()[static_cast<size_t>(nLine)];
    std::vector<TA_TITLE_ITEM> rows;
    ASSERT_EQ(m_tlb.GetDataRows(&m_key, 0, CursorOn(nLine), rows, FALSE, 6), 15);
    EXPECT_EQ(m_tlb.GetSelectedBar(), nLine);
    const UINT labels[] = {39003, 0, 39016, 41051, 41052, 41053, 41054, 39018, 47375, 41230, 0, 41231, 0, 44094,
        44095};
    for (size_t i = 0; i < rows.size(); ++i) {
        CString strLabel = labels[i] != 0 ? Text(labels[i]) : CString();
        if (labels[i] == 47375)
            strLabel += "3";
        EXPECT_EQ(rows[i].strText, strLabel) << "row " << i;
    }
    CString strClose;
    m_key.GetPriceString(line.lClose, strClose, TRUE);
    EXPECT_EQ(rows[6].strValue, strClose);
    EXPECT_EQ(rows[8].strValue, m_tlb.GetLineStateText(nLine));
    EXPECT_EQ(rows[8].crColor, m_tlb.GetLineColor(nLine));
    CString strEnd;
    strEnd.Format("%02d:%02d:%02d", line.nEndTime / 10000, line.nEndTime / 100 % 100, line.nEndTime % 100);
    EXPECT_EQ(rows[12].strValue, strEnd);
    CString strHighEnd;
    m_key.GetPriceString(static_cast<int>(line.GetValue(0)), strHighEnd, TRUE);
    EXPECT_EQ(rows[13].strValue, strHighEnd);
    // A sub-chart has no value row.
    rows.clear();
    EXPECT_EQ(m_tlb.GetLineRows(&m_key, 1, CursorOn(nLine), rows, FALSE, 6), 14);
}

TEST_F(TATLBObjReadoutTest, ARecordOfNoLineShowsNoPricesAndNoState)
{
    LoadLines(FREQ_DAY, 40);
    CToolPoint cursor = CursorOn(m_tlb.GetLineCount() - 1);
    cursor.nDate = 19990104;
    std::vector<TA_TITLE_ITEM> rows;
    ASSERT_EQ(m_tlb.GetLineRows(&m_key, 0, cursor, rows, FALSE, 6), 12);
    for (size_t i = 2; i < 6; ++i)
        EXPECT_EQ(rows[i].strValue, Text(41169)) << "row " << i;
    EXPECT_EQ(rows[7].strValue, "");
    EXPECT_EQ(rows[7].crColor, PLAIN);
    EXPECT_EQ(rows[8].strValue, "1999/01/04");
    EXPECT_EQ(rows[10].strValue, "");
    EXPECT_EQ(rows[11].strValue, "");
    // No lines, no rows.
    CTATLBObj empty;
    EXPECT_EQ(empty.GetLineRows(&m_key, 0, cursor, rows, FALSE, 6), 0);
}

// The tip tells of the line at the cursor, the last shown one past the lines,
// with the line's volume in shares.
TEST_F(TATLBObjReadoutTest, TheTipTellsTheLineAtTheCursor)
{
    LoadLines(FREQ_DAY, 40);
    const int nLast = m_tlb.GetLineCount() - 1;
    CString strTip;
    CToolPoint cursor = CursorOn(nLast - 3);
    m_tlb.GetBarTooltip(&m_key, cursor, &strTip);
    const TLBLine& line = m_tlb.GetLines()[static_cast<size_t>(nLast - 3)];
    CString strVolume;
    strVolume.Format("%.0f", line.dVolume * m_tlb.GetLotSize());
    EXPECT_NE(strTip.Find(m_key.GetName()), -1) << strTip.GetString();
    EXPECT_EQ(strTip.Right(strVolume.GetLength()), strVolume) << strTip.GetString();
    CString strDate;
    strDate.Format("%d/%02d/%02d", line.nEndDate / 10000, line.nEndDate / 100 % 100, line.nEndDate % 100);
    EXPECT_NE(strTip.Find(strDate), -1) << strTip.GetString();

    cursor.nPos = 500;
    strTip.Empty();
    m_tlb.GetLineTooltip(&m_key, cursor, &strTip);
    const TLBLine& last = m_tlb.GetLines()[static_cast<size_t>(nLast)];
    strDate.Format("%d/%02d/%02d", last.nEndDate / 10000, last.nEndDate / 100 % 100, last.nEndDate % 100);
    EXPECT_NE(strTip.Find(strDate), -1) << strTip.GetString();

    // Before the first line nothing is written.
    cursor.nPos = -m_nFirst - 1;
    strTip = "kept";
    m_tlb.GetLineTooltip(&m_key, cursor, &strTip);
    EXPECT_EQ(strTip, "kept");
}

// The instant line is the last block shown, the list's last when the view
// reaches past it; the inspector has the line's group only.
TEST_F(TATLBObjReadoutTest, TheInstantLineIsTheLastBlockShown)
{
    LoadLines(FREQ_DAY, 40);
    const int nLast = m_tlb.GetLineCount() - 1;
    int nClose = 0;
    int nDate = 0;
    int nTimeKey = -1;
    ASSERT_TRUE(m_tlb.GetInstantLineInfo(&m_key, &nClose, &nDate, &nTimeKey));
    EXPECT_EQ(nDate, m_tlb.GetLines()[static_cast<size_t>(nLast)].nEndDate);
    EXPECT_EQ(nClose, m_tlb.GetLines()[static_cast<size_t>(nLast)].lClose);
    EXPECT_EQ(nTimeKey, 0);
    BOOL bLast = -1;
    m_tlb.IsLastLineAt(&m_key, nDate, 0, &bLast);
    EXPECT_TRUE(bLast);
    m_tlb.IsLastLineAt(&m_key, m_tlb.GetLines()[static_cast<size_t>(nLast - 1)].nEndDate, 0, &bLast);
    EXPECT_FALSE(bLast);
    bLast = -1;
    m_tlb.IsLastLineAt(&m_key, 19990104, 0, &bLast);
    EXPECT_EQ(bLast, -1);

    // Scrolled back ten lines: the last block shown.
    m_nFirst -= 10;
    ASSERT_TRUE(m_tlb.ShowBlocks(&m_key, m_nFirst, 40));
    ASSERT_TRUE(m_tlb.GetInstantLineInfo(&m_key, &nClose, &nDate, &nTimeKey));
    EXPECT_EQ(nDate, m_tlb.GetLines()[static_cast<size_t>(nLast - 10)].nEndDate);
    m_tlb.SelectLastLine();
    EXPECT_EQ(m_tlb.GetSelectedBar(), nLast - 10);

    CInspectLines groups;
    EXPECT_EQ(m_tlb.GetDataRowGroups(&m_key, CursorOn(nLast - 12), groups, 0), 8);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups.front().back().strValue, m_tlb.GetLineStateText(nLast - 12));

    CTATLBObj empty;
    EXPECT_FALSE(empty.GetInstantLineInfo(&m_key, &nClose, &nDate, &nTimeKey));
}

// With the view reaching past the list only the blocks that show a line are
// usable: an anchor on the last one does not step right.
TEST_F(TATLBObjReadoutTest, AnAnchorStepsOnlyOverBlocksThatShowALine)
{
    LoadLines(FREQ_DAY, 40);
    const int nLines = m_tlb.GetLineCount();
    m_nFirst = nLines - 10;
    ASSERT_TRUE(m_tlb.ShowBlocks(&m_key, m_nFirst, 40));
    const CRect rcChart(0, 0, 400, 300);
    CToolPoint at = CursorOn(nLines - 1);
    ASSERT_EQ(at.nPos, 9);
    CToolPoint moved;
    CAnchorMoveFlags flags;
    EXPECT_TRUE(m_tlb.MoveAnchor(&m_key, 0, 1, rcChart, &at, &moved, 1, 0, &flags, FALSE));
    EXPECT_TRUE(flags.bAtLast);
    EXPECT_EQ(flags.nState, 1);
    EXPECT_EQ(moved.nPos, 9);

    const CToolPoint back = CursorOn(nLines - 4);
    ASSERT_TRUE(m_tlb.MoveAnchor(&m_key, 0, 1, rcChart, &back, &moved, 5, 0, &flags, FALSE));
    EXPECT_EQ(moved.nPos, 9);
    EXPECT_TRUE(flags.bAtLast);
    EXPECT_EQ(moved.nDate, m_tlb.GetLines()[static_cast<size_t>(nLines - 1)].nEndDate);
    EXPECT_EQ(moved.dValue, m_tlb.GetLines()[static_cast<size_t>(nLines - 1)].lClose);

    // Loaded from an absolute index: only inside the list.
    CToolPoint indexed;
    indexed.nPos = 3;
    EXPECT_TRUE(m_tlb.AnchorFromIndex(&m_key, 0, &indexed));
    EXPECT_EQ(indexed.nDate, m_tlb.GetLines()[static_cast<size_t>(nLines - 10 + 3)].nEndDate);
    indexed.nPos = 12;
    EXPECT_FALSE(m_tlb.AnchorFromIndex(&m_key, 0, &indexed));
    EXPECT_TRUE(m_tlb.HasLineAt(&m_key, &at));
    at.nDate = 19990104;
    EXPECT_FALSE(m_tlb.HasLineAt(&m_key, &at));
}
