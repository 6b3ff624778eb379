/*
 * Checks the title line above a chart: where each entry lies, what it says and which rise, fall or
 * equal mark it carries. A probe indicator holds values a test writes, CalcTitleRect lays out the
 * entries and stores them in the indicator, and DrawTitle then paints from that layout, so Layout
 * has to come before Draw for the same bar. Painting goes to a bitmap in memory, where marks are
 * found by counting pixels of their colours. GetDataItems gives the same facts as text and needs
 * no drawing.
 */
#include "charts/indicators/TAIndicator.h"

#include "base/FontRef.h"
#include "charts/TAObj.h"
#include "outside/muStock/StockAttr.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "tests/charts/ChartFixtures.h"

#include "BarFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const double E = TA_EMPTY_VALUE;
// The paper and the three marks have different colours, and the fixture gives none of them to a
// line, so a pixel count finds one kind of mark only.
constexpr COLORREF PAPER = RGB(255, 255, 255);
constexpr COLORREF RISE = RGB(255, 0, 0);
constexpr COLORREF FALL = RGB(0, 255, 0);
constexpr COLORREF EQUAL = RGB(255, 0, 255);

class CTestAttr : public CStockAttr {
public:
    explicit CTestAttr(int nType) { m_nType = nType; }
};

// An indicator of a given id and plot style whose values a test sets.
class CTitleProbe : public CTAIndicator {
public:
    CTitleProbe(UINT nID, int nStyle, CTAObj* pOwner)
        : CTAIndicator(CTAIndicatorInfo(nID, 1, CString(), NoParams()), pOwner), m_nStyle(nStyle)
    {
    }
    int GetPlotStyle() override { return m_nStyle; }
    CString GetLineName(int nLine, int, int, BOOL) override { return nLine == 0 ? "AB" : "Line"; }
    // Line j of bar i is lines[j][i].
    void Fill(CTABarSeries& bars, const std::vector<std::vector<double>>& lines)
    {
        // Old records are cleared first, so a probe can be filled again within a test and lines
        // not given this time read as missing. Each given line needs a value for every bar of the
        // series.
        const int n = bars.GetSize();
        ClearValues();
        PrepareValues(&bars, 0, n);
        SetBarCount(n);
        for (size_t j = 0; j < lines.size(); ++j)
            for (int i = 0; i < n; ++i)
                GetRecord(i)->SetValue(lines[j][static_cast<size_t>(i)], static_cast<UINT>(j));
    }

private:
    static const CArray<int, int>& NoParams()
    {
        static const CArray<int, int> arNone;
        return arNone;
    }
    int m_nStyle;
};

class TAIndicatorTitleTest : public CHeadlessDesktop {
protected:
    static constexpr int WIDTH = 600;
    static constexpr int HEIGHT = 24;

    void SetUp() override
    {
        // The headless desktop has to be up before the device context and the bitmap are made.
        CHeadlessDesktop::SetUp();
        CString::SetStringLoader([](UINT nID, CString& out) -> BOOL {
            out.Format("#%u", nID);
            return TRUE;
        });
        m_mode.SetFontSize(20);
        // Slots 21, 28 and 29 colour the equal, rise and fall marks; 222 to 229 get one blue,
        // which the data items are later expected to carry.
        m_colors.Set(21, EQUAL);
        m_colors.Set(28, RISE);
        m_colors.Set(29, FALL);
        m_colors.Set(41, RGB(128, 128, 128));
        for (int n = 222; n < 230; ++n)
            m_colors.Set(n, RGB(0, 0, 200));
        m_chart.SetColorSet(&m_colors);
        ASSERT_TRUE(m_dc.CreateCompatibleDC(nullptr));
        ASSERT_TRUE(m_bitmap.CreateBitmap(WIDTH, HEIGHT, 1, 32, nullptr));
        m_pOld = m_dc.SelectObject(&m_bitmap);
        m_dc.FillSolidRect(0, 0, WIDTH, HEIGHT, PAPER);
        FillCloses(m_bars, {100, 101, 102, 103, 104});
    }
    void TearDown() override
    {
        // The first bitmap goes back before the context is deleted, since GDI does not delete a
        // bitmap that is still selected. The temporary maps are emptied last because m_pOld may
        // point to a wrapper they own.
        m_dc.SelectObject(m_pOld);
        m_dc.DeleteDC();
        CGdiObject::DeleteTempMap();
        CDC::DeleteTempMap();
        CString::SetStringLoader(nullptr);
        CHeadlessDesktop::TearDown();
    }

    // The union is emptied first so that it covers this layout alone. The position, size and bar
    // arguments match those in Draw, which keeps the stored rectangles over the painted pixels.
    void Layout(CTAIndicator& indicator, int nBar, BOOL bShow = TRUE)
    {
        m_union.SetRectEmpty();
        indicator.CalcTitleRect(&m_attr, &m_dc, &m_mode, 0, 10, 0, WIDTH, HEIGHT, nBar, 2, 1, &m_union, bShow);
    }
    void Draw(CTAIndicator& indicator, int nBar)
    {
        indicator.DrawTitle(&m_dc, &m_attr, &m_mode, 0, 10, 0, WIDTH, HEIGHT, nBar, 2, 1);
    }
    // Measures with the font the title itself uses, so expected widths follow the font instead of
    // being fixed numbers.
    int Width(int nFont, const CString& str)
    {
        return CFontRef::FromFont(m_mode.GetSmallerFont(nFont))->DoCalcTextSize(&m_dc, str).cx;
    }
    // The wider of the two title fonts.
    int Wider(const CString& str) { return std::max(Width(0, str), Width(1, str)); }
    // Columns are clipped to the bitmap, but every row is counted whatever the top and bottom of
    // the rectangle are. Only an exact colour counts, so blended edge pixels are left out.
    int Count(const CRect& rc, COLORREF cr)
    {
        int n = 0;
        for (int x = std::max(rc.left, 0); x < std::min<int>(rc.right, WIDTH); ++x)
            for (int y = 0; y < HEIGHT; ++y)
                n += m_dc.GetPixel(x, y) == cr ? 1 : 0;
        return n;
    }
    int Count(COLORREF cr) { return Count(CRect(0, 0, WIDTH, HEIGHT), cr); }

    // Declared before the chart, which holds a pointer to it: members are destroyed in reverse
    // order, so the colours outlast the chart.
    CTestColorSet m_colors;
    CTAObj m_chart;
    CFreqModeData m_mode{8};
    CTestAttr m_attr{1};
    CTABarSeries m_bars;
    CRect m_union;
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_pOld = nullptr;
};

} // namespace

TEST_F(TAIndicatorTitleTest, EntriesLieLeftToRightAndAMissingValueHasNoUnit)
{
    CTitleProbe probe(1001, 3, &m_chart);
    probe.Fill(m_bars, {{1, 2, 3, 4, 10}, {1, 2, 3, 4, E}, {1, 2, 3, 4, 30}});
    Layout(probe, 4);
    // The width of a "9" in the smaller title font is the unit of all the gaps.
    const int G = Width(1, "9");
    const CRect& rc0 = probe.GetTitleEntryRect(0);
    const CRect& rc1 = probe.GetTitleEntryRect(1);
    const CRect& rc2 = probe.GetTitleEntryRect(2);
    EXPECT_EQ(rc0.left, 10);
    EXPECT_EQ(rc1.left, rc0.right + 2 * G);
    EXPECT_EQ(rc2.left, rc1.right + 2 * G);
    // A missing value leaves only the name, the text for no value and two half gaps.
    EXPECT_EQ(rc1.Width(), Wider("Line") + Wider("#41169") + 2 * (G / 2));
    // An entry with a value adds room for the mark and the unit. Each division drops its
    // remainder, so the terms must not be merged: for G = 7 they give 7 + 3 + 2 * 1 = 12, not 2 *
    // 7 = 14.
    EXPECT_EQ(rc0.Width(), Wider("AB") + Wider("10.00") + G + G / 2 + 2 * (G / 4) + Width(1, "#41063"));
    EXPECT_EQ(m_union, CRect(rc0.left, 0, rc2.right, HEIGHT));

    // Not shown: every text and rectangle empty, and nothing drawn.
    Layout(probe, 4, FALSE);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(probe.GetTitleEntryRect(i).IsRectEmpty()) << i;
        EXPECT_TRUE(probe.GetTitleName(i).IsEmpty()) << i;
    }
    Draw(probe, 4);
    // Drawing relies on the stored layout, so after a hidden one every pixel is still paper.
    EXPECT_EQ(Count(PAPER), WIDTH * HEIGHT);
}

TEST_F(TAIndicatorTitleTest, AVolumeLineOfPeriodZeroHasNoEntry)
{
    const std::shared_ptr<CTAIndicator> pVolume = m_chart.CreateIndicator(2001, 1, 0, 10, 0, "");
    ASSERT_TRUE(pVolume);
    ASSERT_TRUE(pVolume->PrepareValues(&m_bars, 0, 5));
    Layout(*pVolume, 4);
    const int G = Width(1, "9");
    EXPECT_TRUE(pVolume->GetTitleEntryRect(1).IsRectEmpty());
    EXPECT_EQ(pVolume->GetTitleEntryRect(2).left, pVolume->GetTitleEntryRect(0).right + 2 * G);
}

// Each line decides its mark: a missing value on line 0 leaves line 1's
// arrow, and bar 0 has none.
TEST_F(TAIndicatorTitleTest, MarksLineByLine)
{
    CTitleProbe probe(1001, 3, &m_chart);
    probe.Fill(m_bars, {{1, 2, 3, 4, E}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 3}});
    Layout(probe, 4);
    Draw(probe, 4);
    EXPECT_EQ(Count(probe.GetTitleEntryRect(0), RISE) + Count(probe.GetTitleEntryRect(0), FALL), 0);
    EXPECT_GT(Count(probe.GetTitleEntryRect(1), RISE), 0);
    EXPECT_GT(Count(probe.GetTitleEntryRect(2), FALL), 0);

    // Without fresh paper the marks of the previous drawing would still be counted.
    m_dc.FillSolidRect(0, 0, WIDTH, HEIGHT, PAPER);
    Layout(probe, 0);
    Draw(probe, 0);
    EXPECT_EQ(Count(RISE) + Count(FALL) + Count(EQUAL), 0);

    // 10.004 and 10.001 both read 10.00: equal.
    probe.Fill(m_bars, {{1, 2, 3, 10.001, 10.004}});
    m_dc.FillSolidRect(0, 0, WIDTH, HEIGHT, PAPER);
    Layout(probe, 4);
    Draw(probe, 4);
    EXPECT_EQ(Count(RISE) + Count(FALL), 0);
    EXPECT_GT(Count(probe.GetTitleEntryRect(0), EQUAL), 0);
}

// Amounts shown with K, M and the large units compare by what they stand for.
TEST_F(TAIndicatorTitleTest, DataItemsAndTheirMarks)
{
    // Each case gives the values of bars 3 and 4, the bar asked for and the text and mark
    // expected: U for up, D for down, N for no change, empty when either value is missing or there
    // is no earlier bar. Comparing the shown digits alone would fail: 9800 to 12.3K is a rise
    // although 12.3 is the smaller number. In the last two cases the unit is worth 1e10, so 1.5e10
    // rounds to 2 and 9.9e11 is 99.
    struct Case {
        UINT nID;
        double dThen, dNow;
        int nBar;
        const char* value;
        const char* mark;
    } cases[] = {
        {1001, 10.001, 10.004, 4, "10.00#41063", "N"},
        {1001, 10.0, 12.0, 4, "12.00#41063", "U"},
        {1001, 10.0, 12.0, 0, "1.00#41063", ""},
        {1001, E, 12.0, 4, "12.00#41063", ""},
        {1001, 12.0, E, 4, "#41169", ""},
        {2004, 9800, 12300, 4, "12.3K", "U"},
        {2004, 12300, 9800, 4, "9800", "D"},
        {2004, 990000, 1500000, 4, "1.50M", "U"},
        {2009, 9.9e9, 1.5e10, 4, "2#41062", "U"},
        {2009, 1.5e12, 9.9e11, 4, "99#41062", "D"},
    };
    for (const Case& c : cases) {
        CTitleProbe probe(c.nID, 1, &m_chart);
        probe.Fill(m_bars, {{1, 2, 3, c.dThen, c.dNow}});
        TA_TITLE_ITEM items[2];
        TA_TITLE_ITEM* pCursor = items;
        // The call writes through the cursor and moves it on by the number of items it returns, so
        // several indicators can fill one array in turn.
        ASSERT_EQ(probe.GetDataItems(&m_attr, c.nBar, 0, 0, &pCursor, FALSE), 1);
        EXPECT_EQ(pCursor, items + 1);
        EXPECT_EQ(items[0].strText, "AB");
        EXPECT_EQ(items[0].strValue, c.value) << c.nID << " " << c.dThen << " to " << c.dNow;
        EXPECT_EQ(items[0].strMark, c.mark) << c.nID << " " << c.dThen << " to " << c.dNow;
        EXPECT_EQ(items[0].crColor, RGB(0, 0, 200));
    }
}

TEST_F(TAIndicatorTitleTest, DataItemsWithoutABarAttributesOrCursor)
{
    CTitleProbe probe(1001, 3, &m_chart);
    probe.Fill(m_bars, {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}});
    TA_TITLE_ITEM items[3];
    // Every mark is set beforehand to show that the call clears it and does not merely leave it
    // alone.
    for (TA_TITLE_ITEM& item : items)
        item.strMark = "U";
    TA_TITLE_ITEM* pCursor = items;
    // Bar -1 still gives one item for each line, with its name and colour but the text for no
    // value.
    ASSERT_EQ(probe.GetDataItems(&m_attr, -1, 0, 0, &pCursor, TRUE), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(items[i].strText, i == 0 ? "AB" : "Line");
        EXPECT_EQ(items[i].strValue, "#41169");
        EXPECT_EQ(items[i].crColor, probe.GetLineColor(i));
        EXPECT_TRUE(items[i].strMark.IsEmpty());
    }
    pCursor = items;
    // Without symbol attributes, or with a cursor that is null or points to null, nothing is
    // counted and the result is 0.
    EXPECT_EQ(probe.GetDataItems(nullptr, 4, 0, 0, &pCursor, FALSE), 0);
    TA_TITLE_ITEM* pNone = nullptr;
    EXPECT_EQ(probe.GetDataItems(&m_attr, 4, 0, 0, &pNone, FALSE), 0);
    EXPECT_EQ(probe.GetDataItems(&m_attr, 4, 0, 0, nullptr, FALSE), 0);
}
