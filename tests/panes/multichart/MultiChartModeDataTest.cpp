// The multi-chart pane's settings: defaults, option text, validation and
// what a page keeps of them.
#include "panes/multichart/MultiChartModeData.h"
#include "tests/panes/ModeXml.h"

#include <gtest/gtest.h>

TEST(MultiChartModeDataTest, AnEmptyPageLoadsTheDefaults)
{
    CMultiChartModeData data;
    // Values other than the defaults go in first, so the test shows that loading an empty page
    // resets them and does not just leave them alone.
    data.SetCol(5);
    data.SetCycleTime(9);
    ASSERT_TRUE(LoadModeXml(data, "<Mode/>"));
    EXPECT_EQ(data.GetCol(), 3);
    EXPECT_EQ(data.GetRow(), 3);
    EXPECT_EQ(data.GetCycleTime(), 3);
    EXPECT_EQ(data.GetLineWidth(), 2);
    EXPECT_EQ(data.GetMark(), 0);
    EXPECT_EQ(data.GetVolChart(), 0);
    EXPECT_EQ(data.GetScreenStart(), 0);
    EXPECT_TRUE(data.GetMarkID().IsEmpty());
    EXPECT_EQ(data.GetMode(), 12);
}

TEST(MultiChartModeDataTest, OptionTextSetsTheGrid)
{
    struct {
        const char* pszOption;
        int nCol;
        int nRow;
    } const cases[] = {{"MC,5", 5, 3}, {"MC,4,2", 4, 2}, {"MC", 3, 3}, {"XC,4,2", 3, 3}, {"MC,", 0, 3}};
    for (const auto& c : cases) {
        CMultiChartModeData data;
        data.SetParamOption(c.pszOption);
        EXPECT_EQ(data.GetCol(), c.nCol) << c.pszOption;
        EXPECT_EQ(data.GetRow(), c.nRow) << c.pszOption;
    }
}

TEST(MultiChartModeDataTest, ValidateReplacesCountsOutOfRange)
{
    struct {
        int nCol;
        int nCycle;
        int nLine;
        int nColAfter;
        // Valid counts are 1 to 5 for the grid and 3 to 180 for the cycle time. A value outside
        // goes back to the default and not to the nearest limit: 181 becomes 3, not 180. The line
        // width passes through unchecked, so 9 stays 9.
        int nCycleAfter;
    } const cases[] = {{0, 2, 9, 3, 3}, {6, 181, 0, 3, 3}, {5, 180, 1, 5, 180}, {1, 3, 5, 1, 3}};
    for (const auto& c : cases) {
        CMultiChartModeData data;
        data.SetCol(c.nCol);
        data.SetRow(c.nCol);
        data.SetCycleTime(c.nCycle);
        data.SetLineWidth(c.nLine);
        data.Validate();
        EXPECT_EQ(data.GetCol(), c.nColAfter) << c.nCol;
        EXPECT_EQ(data.GetRow(), c.nColAfter) << c.nCol;
        EXPECT_EQ(data.GetCycleTime(), c.nCycleAfter) << c.nCycle;
        EXPECT_EQ(data.GetLineWidth(), c.nLine);
    }
}

TEST(MultiChartModeDataTest, SaveAndLoadKeepTheSettings)
{
    CMultiChartModeData data;
    data.SetInitFlag(1);
    data.SetCol(4);
    data.SetRow(2);
    data.SetMark(1);
    data.SetMarkID("TSE.TW");
    data.SetVolChart(1);
    data.SetCycleMode(1);
    data.SetCycleTime(30);
    data.SetScreenStart(8);
    data.SetLineWidth(3);
    data.SetShowSymbolID(1);
    CMultiChartModeData back;
    ASSERT_TRUE(LoadModeXml(back, SaveModeXml(data).c_str()));
    EXPECT_EQ(back.GetCol(), 4);
    EXPECT_EQ(back.GetRow(), 2);
    EXPECT_EQ(back.GetMark(), 1);
    EXPECT_EQ(back.GetMarkID(), "TSE.TW");
    EXPECT_EQ(back.GetVolChart(), 1);
    EXPECT_EQ(back.GetCycleMode(), 1);
    EXPECT_EQ(back.GetCycleTime(), 30);
    EXPECT_EQ(back.GetScreenStart(), 8);
    EXPECT_EQ(back.GetLineWidth(), 3);
    EXPECT_EQ(back.GetShowSymbolID(), 1);

    // Here a mark symbol is set but neither the Init flag nor marking is, and after saving and
    // loading the symbol is gone.
    CMultiChartModeData plain;
    plain.SetMarkID("TSE.TW");
    CMultiChartModeData none;
    ASSERT_TRUE(LoadModeXml(none, SaveModeXml(plain).c_str()));
    EXPECT_TRUE(none.GetMarkID().IsEmpty());
}
