/*
 * Tests the settings of the news pane and the geometry that uses its split ratio. Settings are
 * read from the attributes of a Mode element and must be written back the same. The pane area
 * turns the two ratio numbers into the rectangles of the list and the article.
 */
#include "panes/news/NewsModeData.h"

#include "panes/ModeDataClassTable.h"
#include "panes/news/NewsPaneArea.h"
#include "tests/panes/ModeXml.h"

#include <gtest/gtest.h>

TEST(NewsModeData, TheFrameworkCreatesItForModeEleven)
{
    EXPECT_EQ(GetModeDataClass(11), RUNTIME_CLASS(CNewsModeData));
    CNewsModeData data;
    EXPECT_EQ(data.GetMode(), 11);
    // A new object has the article off, whereas loading an element without the attribute turns it
    // on, as a later test shows.
    EXPECT_EQ(data.m_nShowDetailWnd, 0);
}

TEST(NewsModeData, AttributesComeBackAsTheyWereWritten)
{
    // The second element has no font or watch list attributes, so writing it back must not add
    // them.
    ExpectWrittenBackAsStored<CNewsModeData>({
        "<Mode Init=\"1\" FontSize=\"20\" TextFontFace=\"T\" DigitFontFace=\"D\" WatchListID=\"1:\" Type=\"2\" "
        "Speed=\"3\" TopSize=\"2\" DownSize=\"5\" FilterSymbol=\"1\" FilterProvider=\"1\" FilterCat=\"1\" "
        "arProvider=\"SIM,CNA,\" arCat=\"IND01,\" ShowTitle=\"0\" ShowDetailWnd=\"1\" UseUserFont=\"1\" "
        "UseUserList=\"1\"/>",
        "<Mode Init=\"0\" Type=\"1\" Speed=\"2\" TopSize=\"1\" DownSize=\"1\" FilterSymbol=\"0\" FilterProvider=\"0\" "
        "FilterCat=\"0\" arProvider=\"\" arCat=\"\" ShowTitle=\"1\" ShowDetailWnd=\"0\"/>",
    });
}

TEST(NewsModeData, AMissingArticleSwitchShowsTheArticle)
{
    CNewsModeData data;
    ASSERT_TRUE(LoadModeXml(data, "<Mode Init=\"1\" Type=\"2\"/>"));
    EXPECT_EQ(data.m_nShowDetailWnd, 1);
    EXPECT_EQ(data.m_nShowTitle, 1);
    EXPECT_EQ(data.GetType(), 2);
    // Text where a number belongs makes the load fail, and the type read before stays at 2.
    EXPECT_FALSE(LoadModeXml(data, "<Mode Init=\"1\" Type=\"two\"/>"));
    EXPECT_EQ(data.GetType(), 2);
}

TEST(NewsModeData, ARatioAddingUpToZeroBecomesOneToOne)
{
    CNewsModeData data;
    // 2 + (-2) is 0, a sum that no height can be shared out by, so the pair is replaced by 1 and
    // 1.
    data.SetSplitRatio(2, -2);
    int nTop = 0;
    int nDown = 0;
    data.GetSplitRatio(nTop, nDown);
    EXPECT_EQ(nTop, 1);
    EXPECT_EQ(nDown, 1);
    data.SetSplitRatio(1, 3);
    data.GetSplitRatio(nTop, nDown);
    EXPECT_EQ(nTop, 1);
    EXPECT_EQ(nDown, 3);
}

TEST(NewsPaneArea, TheRatioSplitsTheHeight)
{
    CNewsPaneArea area;
    area.SetSize(CSize(300, 400));
    const int nTop = 1;
    const int nDown = 3;
    area.Build(TRUE, TRUE, &nTop, &nDown);
    ASSERT_EQ(area.GetPaneCount(), 2);
    // At 1 to 3 the height of 400 splits at 100. Each pane is then one pixel smaller on every
    // side, so the upper one ends at 99 and the lower one starts at 101.
    EXPECT_EQ(area.GetPaneRect(0), CRect(1, 1, 299, 99));
    EXPECT_EQ(area.GetPaneRect(1), CRect(1, 101, 299, 399));
    // With one pane the ratio has no effect and the pane takes the full area.
    area.Build(TRUE, FALSE, &nTop, &nDown);
    ASSERT_EQ(area.GetPaneCount(), 1);
    EXPECT_EQ(area.GetPaneRect(0), CRect(1, 1, 299, 399));
}
