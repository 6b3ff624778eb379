// The quick report pane's settings as a page stores them: the pane ratio
// pair, the layout number and the font attributes written only once set up.
#include "panes/reports/QuickReportModeData.h"

#include "tests/panes/ModeXml.h"

#include <gtest/gtest.h>

#include <string>

TEST(QuickReportModeData, PaneRatioReadsAsAPairOfNumbers)
{
    struct Case {
        const char* pszText;
        double dFirst;
        double dSecond;
    };
    // A missing or non-numeric part reads as 0, and a third number is ignored.
    for (const Case& c : {Case {"0.3,0.7", 0.3, 0.7}, Case {"0.5", 0.5, 0.0}, Case {"", 0.0, 0.0}, Case {"1,2,3", 1.0, 2.0},
             Case {"x,y", 0.0, 0.0}}) {
        // Starting from -1 shows that both results are written even for an empty text; an
        // untouched one would still be -1.
        double dFirst = -1;
        double dSecond = -1;
        CQuickReportModeData::ParsePaneRatio(c.pszText, dFirst, dSecond);
        EXPECT_DOUBLE_EQ(dFirst, c.dFirst) << c.pszText;
        EXPECT_DOUBLE_EQ(dSecond, c.dSecond) << c.pszText;
    }
}

TEST(QuickReportModeData, LayoutOutsideZeroToEightIsIgnoredButALoadedOneKept)
{
    CQuickReportModeData data;
    EXPECT_EQ(data.GetMode(), 15);
    data.SetLayout(2);
    // The setter drops a value outside its range without resetting the layout, so the earlier 2
    // stays. The same holds for 9, while 8 is the highest one taken.
    data.SetLayout(-1);
    EXPECT_EQ(data.GetLayout(), 2);
    data.SetLayout(9);
    EXPECT_EQ(data.GetLayout(), 2);
    data.SetLayout(8);
    EXPECT_EQ(data.GetLayout(), 8);

    CQuickReportModeData loaded;
    ASSERT_TRUE(LoadModeXml(loaded, "<Mode Layout=\"7\" PaneRatio=\"0.3,0.7\"/>"));
    EXPECT_EQ(loaded.GetLayout(), 7);
    EXPECT_DOUBLE_EQ(loaded.GetPaneRatio1(), 0.3);
    EXPECT_DOUBLE_EQ(loaded.GetPaneRatio2(), 0.7);
    CQuickReportModeData missing;
    // Attributes that are absent are no error: loading succeeds and the layout and both ratios
    // read as 0.
    ASSERT_TRUE(LoadModeXml(missing, "<Mode/>"));
    EXPECT_EQ(missing.GetLayout(), 0);
    EXPECT_DOUBLE_EQ(missing.GetPaneRatio1(), 0.0);
    EXPECT_DOUBLE_EQ(missing.GetPaneRatio2(), 0.0);
}

TEST(QuickReportModeData, SavedSettingsHoldTheRatioAndLayoutAndTheFontsOnlyOnceSetUp)
{
    CQuickReportModeData data;
    data.SetLayout(1);
    data.SetFontSize(12);
    data.SetTextFontFace("Arial");
    // With the flag at 0 the font settings made above are held back from the XML, although the
    // layout and the ratio are written.
    data.SetInitFlag(0);
    const std::string fresh = SaveModeXml(data);
    // Ratios are written with six decimals, so one that was not set appears as 0.000000.
    EXPECT_NE(fresh.find("PaneRatio=\"0.000000,0.000000\""), std::string::npos) << fresh;
    EXPECT_NE(fresh.find("Layout=\"1\""), std::string::npos) << fresh;
    EXPECT_EQ(fresh.find("FontSize"), std::string::npos) << fresh;

    // The same object now writes its fonts, so the size and face were kept while the flag was 0.
    data.SetInitFlag(1);
    data.SetPaneRatio1(0.25);
    data.SetPaneRatio2(0.75);
    const std::string set = SaveModeXml(data);
    EXPECT_NE(set.find("FontSize"), std::string::npos) << set;
    EXPECT_NE(set.find("TextFontFace"), std::string::npos) << set;
    EXPECT_NE(set.find("PaneRatio=\"0.250000,0.750000\""), std::string::npos) << set;

    CQuickReportModeData copy;
    copy.CopyFrom(&data);
    EXPECT_EQ(copy.GetLayout(), 1);
    EXPECT_DOUBLE_EQ(copy.GetPaneRatio2(), 0.75);
    // Without an XML element both calls report failure instead of using the null pointer.
    EXPECT_FALSE(data.Save(nullptr, 109));
    EXPECT_FALSE(data.Load(nullptr, 109));
}
