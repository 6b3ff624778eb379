#include "tests/charts/ChartDrawFixture.h"

#include "charts/TitleStrip.h"
#include "outside/muUtil/StrUtil.h"

using namespace chartdraw;

namespace {

// A chart that notes each title field: whether it moved the left edge and
// whether the line went on after it.
class CNotingChart : public CTAObj {
public:
    struct Field {
        int nField;
        bool bDrawn;
        bool bContinue;
        int nLeft;
    };
    void DrawTitleField(CTitleStrip& strip, int nField, BOOL* pContinue) override
    {
        const int nLeft = strip.rc.left;
        CTAObj::DrawTitleField(strip, nField, pContinue);
        fields.push_back({nField, strip.rc.left != nLeft, *pContinue != FALSE, strip.rc.left});
    }
    using CTAObj::TitleFieldList;

    std::vector<Field> fields;
};

class TAObjTitleTest : public CChartDrawTest {
protected:
    void SetUp() override
    {
        CChartDrawTest::SetUp();
        m_noting.SetModeData(&m_settings);
        m_noting.SetColorSet(&m_colors);
    }
    void TearDown() override
    {
        m_noting.SetModeData(nullptr);
        CChartDrawTest::TearDown();
    }
    // Yesterday's and today's day bars of the key's quote, oldest first.
    void MakeBars()
    {
        const int nClose = m_key.GetField(48);
        m_bars[1] = Bar(20240614, 5000.0, nClose - 50, nClose - 40, nClose, nClose - 60);
        m_bars[1].lTradeDate = 20240614;
        m_bars[2] = Bar(20240617, 3000.0, nClose, nClose - 50, nClose + 10, nClose - 70);
        m_bars[2].lTradeDate = 20240617;
    }
    // The fields a title of width cx draws: drawn ones by number, in order.
    std::vector<int> Drawn(int cx, CDC* pDC = nullptr)
    {
        m_noting.fields.clear();
        m_noting.DrawTitleLine(pDC != nullptr ? pDC : &m_dc, &m_key, m_bars, CRect(0, 0, cx, 30), FALSE, PLAIN,
            FALSE);
        std::vector<int> drawn;
        for (const CNotingChart::Field& field : m_noting.fields)
            if (field.bDrawn)
                drawn.push_back(field.nField);
        return drawn;
    }
    // The left edge after field nField of the last title.
    int LeftAfter(int nField) const
    {
        for (const CNotingChart::Field& field : m_noting.fields)
            if (field.nField == nField)
                return field.nLeft;
        return -1;
    }
    // The right edge of what was painted in rows y0 to y1.
    int PaintedRight(int cx, int y0, int y1)
    {
        int nRight = -1;
        for (int x = 0; x < cx; ++x) {
            for (int y = y0; y < y1 && nRight < x; ++y)
                nRight = m_dc.GetPixel(x, y) != PAPER ? x : nRight;
        }
        return nRight;
    }

    CNotingChart m_noting;
    MUHistData m_bars[3] = {};
};

} // namespace

// Fields are drawn while they fit: the prices end the line at the first one
// that does not, a volume that does not fit is skipped and the change after
// it still tried.
TEST_F(TAObjTitleTest, FieldsAreDrawnWhileTheyFit)
{
    ConnectKey();
    MakeBars();
    // No predecessor date: the change is the short "--".
    m_bars[1].lTradeDate = 0;
    m_bars[2].dVolume = 987654321.0;
    MakeDC(1600, 30);
    const std::vector<int> all = {2, 47, 7, 8, 9, 48, 51, 78};
    ASSERT_EQ(Drawn(1600), all);
    const int nAfterLow = LeftAfter(9);
    const int nAfterClose = LeftAfter(48);
    const int nAfterVolume = LeftAfter(51);
    const int nChange = LeftAfter(78) - nAfterVolume;
    // The volume moves the edge by its need and one digit more.
    ASSERT_GT(nAfterVolume - nAfterClose, nChange + 40) << "the volume is wider than the change";
    const struct {
        const char* pszCase;
        int cx;
        std::vector<int> drawn;
    } cases[] = {
        {"the close does not fit", nAfterLow + 5, {2, 47, 7, 8, 9}},
        {"everything but the volume fits", nAfterClose + nChange + 1, {2, 47, 7, 8, 9, 48, 78}},
        {"all fit", LeftAfter(78), all},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Drawn(c.cx), c.drawn) << c.pszCase;
    // The line ends at the close: nothing after it is tried.
    Drawn(nAfterLow + 5);
    EXPECT_EQ(m_noting.fields.back().nField, 48);
    EXPECT_FALSE(m_noting.fields.back().bContinue);
}

// On a printer a digit face with a Chinese name is measured 1.1 times wider.
TEST_F(TAObjTitleTest, APrintedChineseDigitFaceNeedsMoreRoom)
{
    m_settings.GetFontSetting().SetDigitFace("細明體");
    ConnectKey();
    MakeBars();
    MakeDC(1600, 30);
    ASSERT_EQ(Drawn(1600).back(), 78);
    const int cx = LeftAfter(78);
    EXPECT_EQ(Drawn(cx).back(), 78);
    m_dc.m_bPrinting = TRUE;
    EXPECT_NE(Drawn(cx).back(), 78);
    m_dc.m_bPrinting = FALSE;
}

// The K-line chart reads a tick chart as a minute chart; its own tick list
// would show the close alone.
TEST_F(TAObjTitleTest, TheFieldListFollowsTheFrequency)
{
    EXPECT_EQ(m_noting.TitleFieldList(1), (std::vector<int>{2, 47, 48, 51, 78, 79}));
    EXPECT_EQ(m_noting.TitleFieldList(FREQ_DAY), (std::vector<int>{2, 47, 7, 8, 9, 48, 51, 78, 79}));
    ConnectKey();
    MakeBars();
    MakeDC(1600, 30);
    m_settings.SetFreq(1);
    Drawn(1600);
    ASSERT_EQ(m_noting.fields.size(), 9u);
    EXPECT_EQ(m_noting.fields[2].nField, 7);
}

TEST_F(TAObjTitleTest, TheDateIsWrittenByFrequency)
{
    MUHistData bar = Bar(20240617, 0.0, 1, 1, 1, 1, 93015);
    bar.lTradeDate = 20240617;
    auto format = [](UINT nID, auto... args) {
        CString str;
        str.Format(CStrUtil::LoadResourceString(nID), args...);
        return str;
    };
    const struct {
        int nFreq;
        CString strText;
    } cases[] = {
        {FREQ_YEAR, format(41205, 2024)},
        {FREQ_QUARTER, format(41204, 2024, 6)},
        {FREQ_WEEK, format(43760, 2024, 6, 17)},
        {FREQ_ADJ_DAY, format(43760, 2024, 6, 17)},
        {FREQ_MIN5, format(41200, 17, 9, 30)},
        {FREQ_TICK, format(41201, 17, 9, 30, 15)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTAObj::BarDateText(&bar, c.nFreq), c.strText) << c.nFreq;
    EXPECT_EQ(CTAObj::BarDateText(nullptr, FREQ_DAY), CStrUtil::LoadResourceString(41203));
    bar.lDate = 0;
    EXPECT_EQ(CTAObj::BarDateText(&bar, FREQ_DAY), CStrUtil::LoadResourceString(41203));
}

// A close of 0x80000000 is "--" alone; a close of 0 is "--" with the quote
// status and the unit after it.
TEST_F(TAObjTitleTest, AMissingCloseHasNoMarks)
{
    ConnectKey();
    MakeBars();
    MakeDC(1600, 30);
    int nWidths[2] = {};
    const int closes[2] = {static_cast<int>(0x80000000), 0};
    for (int i = 0; i < 2; ++i) {
        m_bars[2].lClose = closes[i];
        Drawn(1600);
        nWidths[i] = LeftAfter(48) - LeftAfter(9);
    }
    EXPECT_GT(nWidths[1], nWidths[0]);
}

// The settings' symbol names the line without a key; without either nothing
// is drawn.
TEST_F(TAObjTitleTest, TheSymbolComesFromTheKeyElseTheSettings)
{
    MakeDC(600, 30);
    m_chart.DrawTitleLine(&m_dc, nullptr, nullptr, CRect(0, 0, 600, 30), FALSE, PLAIN, FALSE);
    EXPECT_TRUE(m_chart.GetNameBox().IsRectEmpty());
    EXPECT_EQ(PaintedRight(600, 0, 30), -1);
    ASSERT_TRUE(m_settings.CheckSymbol("2317.TW", TRUE, FALSE));
    m_chart.DrawTitleLine(&m_dc, nullptr, nullptr, CRect(0, 0, 600, 30), TRUE, PLAIN, FALSE);
    EXPECT_EQ(m_chart.GetTitleSymbol(), "2317.TW");
    EXPECT_GT(PaintedRight(600, 0, 30), 0);
}

// The wide gap after the name is 16 + 2 pixels wider.
TEST_F(TAObjTitleTest, TheWideGapMovesTheFieldsRight)
{
    ConnectKey();
    MakeBars();
    MakeDC(1600, 30);
    Drawn(1600);
    const int nNarrowGap = LeftAfter(2);
    m_noting.fields.clear();
    m_noting.DrawTitleLine(&m_dc, &m_key, m_bars, CRect(0, 0, 1600, 30), FALSE, PLAIN, TRUE);
    EXPECT_EQ(LeftAfter(2), nNarrowGap + 18);
}

TEST_F(TAObjTitleTest, PicturesOfAWideAndANarrowTitle)
{
    ConnectKey();
    MakeBars();
    for (const auto& [pszName, cx] : {std::pair{"charts/title-line-wide", 1200}, std::pair{"charts/title-line-narrow", 420}})
        PaintOnScreen(pszName, cx, 30, [&](CDC* pDC, CRect rc) {
            m_chart.DrawTitleLine(pDC, &m_key, m_bars, rc, TRUE, PLAIN, FALSE);
        });
}
