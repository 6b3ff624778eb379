// The bar's rows of the data window and the inspector, and the bar's tip,
// for three bars of 2330.TW.
#include "charts/TAObj.h"

#include "outside/muUtil/StrUtil.h"
#include "tests/charts/ChartDrawFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class TAObjBarRowsTest : public chartdraw::CChartDrawTest {
protected:
    void SetUp() override
    {
        CChartDrawTest::SetUp();
        ConnectKey();
        SetBars({Bar(20240617, 1200, 10000, 9500, 10500, 9000), Bar(20240618, 800, 11000, 10000, 11500, 9800),
                    Bar(20240619, 0, 12100, 11000, 12500, 10800)},
            10);
    }

    CToolPoint At(int nPos)
    {
        CToolPoint cursor;
        cursor.nPos = nPos;
        const MUHistData& bar = m_chart.GetMainDataSet()->GetBars()[nPos];
        cursor.nDate = bar.lDate;
        cursor.nOpen = bar.lOpen;
        cursor.nHigh = bar.lHigh;
        cursor.nLow = bar.lLow;
        cursor.nClose = bar.lClose;
        // 105.60 at the value axis's whole-number labels.
        cursor.dValue = 10560.0;
        return cursor;
    }
    std::string Price(int n, BOOL bForm)
    {
        CString str;
        m_key.GetPriceString(n, str, bForm);
        return str.GetString();
    }
    static std::string Text(UINT nID) { return CStrUtil::LoadResourceString(nID).GetString(); }
    static std::string Percent(double d)
    {
        CString str;
        str.Format(CStrUtil::LoadResourceString(41066), d);
        return str.GetString();
    }
};

} // namespace

// Label and value of every flat row for each bar: the first bar has no
// change; a bar not held keeps the record's date and shows no prices; the
// value row is the main chart's only.
TEST_F(TAObjBarRowsTest, FlatRowsDescribeTheBarUnderTheCursor)
{
    const std::string no = Text(41169);
    const std::string name = m_key.GetName().GetString();
    CToolPoint missing;
    missing.nPos = 1;
    missing.nDate = 20240614;
    missing.dValue = 10560.0;
    struct Case {
        CToolPoint cursor;
        int nChart;
        std::vector<std::pair<UINT, std::string>> rows;
    } const cases[] = {
        {At(0), 0,
            {{39003, "2024/06/17"}, {39016, name}, {41051, Price(9500, TRUE)}, {41052, Price(10500, TRUE)},
                {41053, Price(9000, TRUE)}, {41054, Price(10000, TRUE)}, {41064, no}, {41065, no},
                {39018, "106"}}},
        {At(1), 0,
            {{39003, "2024/06/18"}, {39016, name}, {41051, Price(10000, TRUE)}, {41052, Price(11500, TRUE)},
                {41053, Price(9800, TRUE)}, {41054, Price(11000, TRUE)}, {41064, Price(1000, TRUE)},
                {41065, Percent(10.0)}, {39018, "106"}}},
        {At(2), 1,
            {{39003, "2024/06/19"}, {39016, name}, {41051, Price(11000, TRUE)}, {41052, Price(12500, TRUE)},
                {41053, Price(10800, TRUE)}, {41054, Price(12100, TRUE)}, {41064, Price(1100, TRUE)},
                {41065, Percent(10.0)}}},
        {missing, 0,
            {{39003, "2024/06/14"}, {39016, name}, {41051, no}, {41052, no}, {41053, no}, {41054, no},
                {41064, no}, {41065, no}, {39018, "106"}}},
    };
    for (const Case& c : cases) {
        std::vector<TA_TITLE_ITEM> rows;
        EXPECT_EQ(m_chart.GetDataRows(&m_key, c.nChart, c.cursor, rows, FALSE, 0), static_cast<int>(c.rows.size()))
            << c.cursor.nDate;
        ASSERT_EQ(rows.size(), c.rows.size()) << c.cursor.nDate;
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(std::string(rows[i].strText.GetString()), Text(c.rows[i].first)) << c.cursor.nDate << " " << i;
            EXPECT_EQ(std::string(rows[i].strValue.GetString()), c.rows[i].second) << c.cursor.nDate << " " << i;
            EXPECT_EQ(rows[i].crColor, chartdraw::PLAIN);
        }
        EXPECT_EQ(m_chart.GetSelectedBar(), c.cursor.nPos);
    }

    // A negative position reads nothing; the duel chart colours the rows
    // from the name on by the caller's side.
    std::vector<TA_TITLE_ITEM> rows;
    CToolPoint before = At(0);
    before.nPos = -1;
    EXPECT_EQ(m_chart.GetDataRows(&m_key, 0, before, rows, FALSE, 0), 0);
    m_colors.Set(222, RGB(1, 2, 3));
    m_colors.Set(223, RGB(4, 5, 6));
    for (const BOOL bFlag : {FALSE, TRUE}) {
        rows.clear();
        ASSERT_EQ(m_chart.GetPriceRows(&m_key, 0, At(1), rows, bFlag, 4), 9);
        EXPECT_EQ(rows[0].crColor, chartdraw::PLAIN);
        EXPECT_EQ(rows[1].crColor, bFlag ? RGB(4, 5, 6) : RGB(1, 2, 3));
    }
}

// The inspector's bar group carries the volume with its unit; without
// overlays or sub-charts the overlays' group is empty.
TEST_F(TAObjBarRowsTest, TheBarGroupEndsWithTheVolume)
{
    CInspectLines groups;
    EXPECT_EQ(m_chart.GetDataRowGroups(&m_key, At(1), groups, 0), 7);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_TRUE(groups[1].empty());
    const std::vector<CInspectItem>& bar = groups[0];
    ASSERT_EQ(bar.size(), 7u);
    EXPECT_EQ(std::string(bar[0].strValue.GetString()), "2024/06/18");
    EXPECT_EQ(std::string(bar[4].strValue.GetString()), Price(11000, TRUE));
    EXPECT_EQ(std::string(bar[5].strValue.GetString()), Price(1000, TRUE));
    EXPECT_EQ(std::string(bar[6].strLabel.GetString()), Text(41058));
    EXPECT_EQ(std::string(bar[6].strValue.GetString()).rfind("800", 0), 0u) << bar[6].strValue.GetString();

    groups.clear();
    CToolPoint before = At(0);
    before.nPos = -1;
    EXPECT_EQ(m_chart.GetDataRowGroups(&m_key, before, groups, 0), 0);
    EXPECT_TRUE(groups.empty());
}

// The tip names the symbol, the bar's date, the record's prices and the
// bar's volume in shares; a position past the bars shown tips the newest.
TEST_F(TAObjBarRowsTest, TheTipShowsTheBarsPricesAndVolume)
{
    for (const int nPos : {0, 1, 5}) {
        const int nBar = std::min(nPos, 2);
        CToolPoint cursor = At(nBar);
        cursor.nPos = nPos;
        CString strTip;
        m_chart.GetBarTooltip(&m_key, cursor, &strTip);
        const MUHistData& bar = m_chart.GetMainDataSet()->GetBars()[nBar];
        CString strDate;
        strDate.Format(CStrUtil::LoadResourceString(43760), bar.lDate / 10000, bar.lDate / 100 % 100,
            bar.lDate % 100);
        CString strVolume;
        strVolume.Format("%.0f", bar.dVolume * m_chart.GetLotSize());
        CString strWant;
        strWant.Format(CStrUtil::LoadResourceString(43754), m_key.GetName().GetString(), strDate.GetString(),
            Price(bar.lOpen, FALSE).c_str(), Price(bar.lHigh, FALSE).c_str(), Price(bar.lLow, FALSE).c_str(),
            Price(bar.lClose, FALSE).c_str(), strVolume.GetString());
        EXPECT_EQ(std::string(strTip.GetString()), std::string(strWant.GetString())) << nPos;
    }
    CTAObj empty;
    CString strTip = "kept";
    empty.GetBarTooltip(&m_key, At(0), &strTip);
    EXPECT_EQ(std::string(strTip.GetString()), "kept");
}
