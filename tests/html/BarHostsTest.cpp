/*
 * Checks the docked size of the news bar and of the match report bar: the height follows the rows
 * in the applied settings, the width follows the page view. Settings reach a bar through its
 * host's ApplyModeData, which passes them on and resizes the host where needed. A bar that has not
 * been shown yet takes part only in a limited way, so the order of applying, showing and laying
 * out matters in these tests.
 */
#include "html/MatchReportBarHost.h"
#include "html/NewsBarHost.h"

#include "pages/views/muView.h"
#include "panes/news/NewsBarModeData.h"
#include "panes/reports/MatchReportBarData.h"
#include "panes/reports/MatchReportBarWnd.h"
#include "platform/mfc.h"
#include "tests/frame/MainFrameFixture.h"

#include <gtest/gtest.h>

namespace {

// A host whose docked height a test can mark, to see whether it was resized.
class CMarkedNewsHost : public CNewsBarHost {
public:
    // Changes the stored size alone, with no layout, so the mark stays until the host computes a
    // height again.
    void MarkHeight(int cy) { m_sizeDocked.cy = cy; }
};

class BarHostsTest : public CMainFrameFixture {
protected:
    // The copy comes first because it would overwrite the three values; whatever else the settings
    // hold stays equal to the base, so cases differ only in rows, filter and font size.
    static void Set(CNewsBarModeData& data, const CNewsBarModeData& base, int nRows, int nFilterCat, int nFontSize)
    {
        data.CopyFrom(&base);
        data.SetRows(nRows);
        data.SetFilterCat(nFilterCat);
        data.SetFontSize(nFontSize);
    }
    // Gives -1 without an active page view, which the caller treats like a zero width and skips
    // the test.
    int ViewWidth()
    {
        CmuView* pView = m_pFrame->GetActivePageView();
        if (pView == NULL)
            return -1;
        CRect rc;
        pView->GetWindowRect(&rc);
        return rc.Width();
    }
};

TEST_F(BarHostsTest, TheNewsBarsHeightFollowsItsRowsOnceShownOrWithForce)
{
    CMarkedNewsHost host;
    ASSERT_TRUE(host.Create(m_pFrame, 44302, 0xE832, NULL));
    CMarkedNewsHost* pHost = &host;
    CNewsBarWnd* pNews = pHost->GetNewsBarWnd();
    CNewsBarModeData base;
    Set(base, *pNews->GetSettings(), 3, 0, 15);
    const int nRowHeight = pNews->GetHeightForRows(1);
    ASSERT_GT(nRowHeight, 0);
    const int nBefore = pHost->GetDockedSize().cy;
    // Before the bar was first shown only force applies settings.
    CNewsBarModeData four;
    // One row more than the base, so a resize would show. Without force the height stays as it
    // was; with force the settings arrive and the height becomes that of four rows plus 6.
    Set(four, base, 4, 0, 15);
    pHost->ApplyModeData(&four, FALSE);
    EXPECT_EQ(pHost->GetDockedSize().cy, nBefore);
    pHost->ApplyModeData(&four, TRUE);
    EXPECT_EQ(pNews->GetSettings()->GetRows(), 4);
    EXPECT_EQ(pHost->GetDockedSize().cy, pNews->GetHeightForRows(4) + 6);
    pHost->ShowNewsBar();
    struct {
        int nRows;
        int nFilterCat;
        int nFontSize;
        BOOL bForce;
        BOOL bResized;
    } const cases[] = {
        {3, 0, 15, FALSE, TRUE},
        {3, 1, 15, FALSE, FALSE},
        {3, 1, 15, TRUE, TRUE},
        {5, 1, 15, FALSE, TRUE},
        {5, 1, 18, FALSE, TRUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nRows << " rows, filter " << c.nFilterCat << ", font " << c.nFontSize);
        CNewsBarModeData data;
        Set(data, base, c.nRows, c.nFilterCat, c.nFontSize);
        // A height the settings cannot give shows whether the host resized.
        const int nMarked = 1;
        pHost->MarkHeight(nMarked);
        pHost->ApplyModeData(&data, c.bForce);
        EXPECT_EQ(pNews->GetSettings()->GetRows(), c.nRows);
        EXPECT_EQ(pNews->GetSettings()->GetFilterCat(), c.nFilterCat);
        EXPECT_EQ(pHost->GetDockedSize().cy, c.bResized ? pNews->GetHeightForRows(c.nRows) + 6 : nMarked);
    }
    if (nRowHeight == 16) {
        // Worked out for rows 16 high: 3 * 16 = 48, plus 6 makes 54.
        EXPECT_EQ(pNews->GetHeightForRows(3) + 6, 54);
    }
    host.DestroyWindow();
}

TEST_F(BarHostsTest, TheDockedWidthFollowsThePageViewOnlyOnceTheBarIsShownOrActive)
{
    const int nView = ViewWidth();
    if (nView <= 0)
        GTEST_SKIP() << "no page view";
    CNewsBarHost* pNews = m_pFrame->GetNewsBar();
    CMatchReportBarHost* pReport = m_pFrame->GetMatchReportBar();
    ASSERT_NE(pNews, nullptr);
    ASSERT_NE(pReport, nullptr);
    const int nNewsBefore = pNews->GetDockedSize().cx;
    const int nReportBefore = pReport->GetDockedSize().cx;
    // The width must start out different from the view's, or the layout calls below could not show
    // whether they changed it.
    ASSERT_NE(nNewsBefore, nView);
    pNews->CalcDynamicLayout(-1, LM_HORZDOCK | LM_HORZ);
    EXPECT_EQ(pNews->GetDockedSize().cx, nNewsBefore);
    pNews->ShowNewsBar();
    pNews->CalcDynamicLayout(-1, LM_HORZDOCK | LM_HORZ);
    EXPECT_EQ(pNews->GetDockedSize().cx, nView);
    // The frame may already have initialized the report bar; only a bar that is not initialized
    // must keep its width through a layout.
    if (!pReport->GetReportBarWnd()->IsInitialized()) {
        pReport->CalcDynamicLayout(-1, LM_HORZDOCK | LM_HORZ);
        EXPECT_EQ(pReport->GetDockedSize().cx, nReportBefore);
    }
    pReport->ShowReportBar();
    pReport->CalcDynamicLayout(-1, LM_HORZDOCK | LM_HORZ);
    EXPECT_EQ(pReport->GetDockedSize().cx, nView);
}

// The height is the header, the rows and 6 more, so going from 2 to 5 rows adds exactly three row
// heights.
TEST_F(BarHostsTest, TheReportBarIsItsHeaderAndRowsHigh)
{
    CMatchReportBarHost* pReport = m_pFrame->GetMatchReportBar();
    ASSERT_NE(pReport, nullptr);
    CMatchReportBarWnd* pBar = pReport->GetReportBarWnd();
    for (int nRows : {2, 5}) {
        CMatchReportBarData data;
        data.CopyFrom(m_pFrame->GetMatchReportBarData());
        data.SetRows(nRows);
        pReport->ApplyModeData(&data, TRUE);
        EXPECT_EQ(pReport->GetDockedSize().cy, pBar->GetHeaderHeight() + pBar->GetRowHeight() * nRows + 6) << nRows;
    }
}

// Applied settings leave each bar as the main window's choice says, whatever
// was shown before.
TEST_F(BarHostsTest, AppliedSettingsShowOrHideTheBarAsTheMainWindowChose)
{
    CNewsBarHost* pNews = m_pFrame->GetNewsBar();
    CMatchReportBarHost* pReport = m_pFrame->GetMatchReportBar();
    ASSERT_NE(pNews, nullptr);
    ASSERT_NE(pReport, nullptr);
    CNewsBarModeData settings;
    settings.CopyFrom(pNews->GetNewsBarWnd()->GetSettings());
    for (const BOOL bChosen : {TRUE, FALSE}) {
        // The command switches the choice over, so it is sent only when the choice is not yet the
        // wanted one.
        if (m_pFrame->IsBottomNewsBarOn() != bChosen)
            m_pFrame->OnCmdMsg(6253, CN_COMMAND, nullptr, nullptr);
        ASSERT_EQ(m_pFrame->IsBottomNewsBarOn(), bChosen);
        // Puts the bar in the opposite state first, so that only ApplyModeData can bring it to the
        // chosen one.
        m_pFrame->ShowBar(pNews, !bChosen);
        pNews->ApplyModeData(&settings, TRUE);
        EXPECT_EQ(pNews->IsWindowVisible(), bChosen) << bChosen;
    }
    ASSERT_FALSE(m_pFrame->IsMatchReportBarOn());
    m_pFrame->ShowBar(pReport, TRUE);
    pReport->ShowReportBar();
    // The bar was visible a moment ago, yet ShowReportBar hides it, because the main window's
    // choice is off.
    EXPECT_FALSE(pReport->IsWindowVisible());
}

} // namespace
