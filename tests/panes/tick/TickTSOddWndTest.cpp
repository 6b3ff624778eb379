#include "panes/tick/TickTSOddWnd.h"

#include "outside/muUtil/ExchAuthUtil.h"
#include "platform/test/desktop/Artifacts.h"
#include "platform/user/WindowTable.h"

#include <QImage>
#include <QString>
#include <map>
#include "tests/panes/tick/TickChartWindowDesktop.h"

class CTestOddList : public CTickTSOddWnd {
    DECLARE_DYNCREATE(CTestOddList)
public:
    void UseOwnColors()
    {
        m_colors.SelectStyle(0);
        m_pColorSet = &m_colors;
    }
    // The last match marked for the footer while m_bMarkLast holds.
    int GetTickField(int nSeries, int nIndex, int nField) override
    {
        CStockKey* pKey = GetStockKey();
        if (m_bMarkLast && nField == 734 && pKey != nullptr && nIndex == pKey->GetTickCurrentIndex(nSeries) - 1)
            return 1 << 6;
        return CTickTSOddWnd::GetTickField(nSeries, nIndex, nField);
    }
    int GetQuoteField(int nField) override
    {
        const auto it = m_quote.find(nField);
        return it != m_quote.end() ? it->second : CTickTSOddWnd::GetQuoteField(nField);
    }
    CChartColorSet m_colors;
    std::map<int, int> m_quote;
    BOOL m_bMarkLast = FALSE;
};

IMPLEMENT_DYNCREATE(CTestOddList, CTickTSOddWnd)

namespace {

class COddListPane : public CTestTickPane {
public:
    CRuntimeClass* GetChildClass(int nIndex) override
    {
        return nIndex == TICK_KIND_TICKCHARTWND ? RUNTIME_CLASS(CTestOddList) : CTestTickPane::GetChildClass(nIndex);
    }
};

class TickTSOddWndTest : public CTickChartWindowDesktop {
protected:
    CTickTSOddWnd* OpenList(const char* pszSymbol = "2330.TW", BOOL bSimulate = FALSE)
    {
        COddListPane* pPane = Create<COddListPane>(pszSymbol, 4, CRect(0, 0, 600, 400));
        if (pPane == nullptr)
            return nullptr;
        m_pListPane = pPane;
        pPane->m_data.SetOddTSSimulate(bSimulate);
        pPane->InitialUpdate();
        PumpUntilIdle();
        auto* pList = dynamic_cast<CTestOddList*>(pPane->GetChild(0));
        if (pList != nullptr)
            pList->UseOwnColors();
        return pList;
    }
    COddListPane* m_pListPane = nullptr;
};

TEST_F(TickTSOddWndTest, TheRadiosSwitchBetweenTheMatchesAndTheSimulatedMatchesAndKeepTheChoice)
{
    CTickTSOddWnd* pList = OpenList();
    ASSERT_NE(pList, nullptr);
    CStockKey* pKey = pList->GetStockKey();
    ASSERT_GT(pKey->GetTickCurrentIndex(MU_TICKLIST_ODDMATCH), 0);
    EXPECT_EQ(pList->GetSeriesButton(0)->GetCheck(), BST_CHECKED);
    EXPECT_EQ(pList->GetColumnCount(), 7);
    EXPECT_EQ(pList->GetTickCount(), pKey->GetTickCurrentIndex(MU_TICKLIST_ODDMATCH));
    pList->OnSeriesButton(TSODD_BUTTON_SIMULATE);
    EXPECT_TRUE(m_pListPane->m_data.GetOddTSSimulate());
    EXPECT_EQ(pList->GetTickSeries(), MU_TICKLIST_ODDSIMULATE);
    EXPECT_EQ(pList->GetColumnCount(), 6);
    EXPECT_EQ(pList->GetTickCount(), pKey->GetTickCurrentIndex(MU_TICKLIST_ODDSIMULATE));
    EXPECT_EQ(pList->GetSeriesButton(1)->GetCheck(), BST_CHECKED);
    pList->OnSeriesButton(TSODD_BUTTON_DEALS);
    EXPECT_FALSE(m_pListPane->m_data.GetOddTSSimulate());
    EXPECT_EQ(pList->GetColumnCount(), 7);
}

TEST_F(TickTSOddWndTest, TheStoredChoiceChecksTheSecondRadioAtCreation)
{
    CTickTSOddWnd* pList = OpenList("2330.TW", TRUE);
    ASSERT_NE(pList, nullptr);
    EXPECT_TRUE(pList->IsSimulate());
    EXPECT_EQ(pList->GetSeriesButton(1)->GetCheck(), BST_CHECKED);
    EXPECT_EQ(pList->GetSeriesButton(0)->GetCheck(), BST_UNCHECKED);
}

TEST_F(TickTSOddWndTest, TheListShowsTheNewestMatches)
{
    CTickTSOddWnd* pList = OpenList();
    ASSERT_NE(pList, nullptr);
    int nFirst = -1;
    int nLast = -1;
    pList->GetVisibleRange(&nFirst, &nLast);
    EXPECT_EQ(nLast, pList->GetTickCount() - 1);
    EXPECT_GE(nFirst, 0);
    CRect rc;
    pList->GetClientRect(&rc);
    CCanvas canvas(rc.Width(), rc.Height(), RGB(1, 2, 3));
    pList->Print(canvas.DC(), 1);
    EXPECT_GT(canvas.Count(Color(pList, 92)), 10) << "the title and the column titles";
    pList->Invalidate(FALSE);
    pList->UpdateWindow();
    ZulWindowImage(pList->GetSafeHwnd()).save(QString::fromStdString(zultest::ArtifactFile("panes/tick-odd-list.png")), "PNG");
}

TEST_F(TickTSOddWndTest, ASymbolWithoutOddLotsShowsTheNotice)
{
    CTickTSOddWnd* pIndex = OpenList("TSE.TW");
    ASSERT_NE(pIndex, nullptr);
    CRect rc;
    pIndex->GetClientRect(&rc);
    CCanvas notice(rc.Width(), rc.Height(), RGB(1, 2, 3));
    pIndex->Print(notice.DC(), 1);
    EXPECT_EQ(notice.Count(Color(pIndex, 92)), 0);
    EXPECT_GT(notice.Count(Color(pIndex, 21)), 10);
}

TEST_F(TickTSOddWndTest, AMarkedLastMatchLeavesTheListForTheFooterOfTheMatchesOnly)
{
    auto* pList = static_cast<CTestOddList*>(OpenList());
    ASSERT_NE(pList, nullptr);
    CStockKey* pKey = pList->GetStockKey();
    const int n = pKey->GetTickCurrentIndex(MU_TICKLIST_ODDMATCH);
    ASSERT_GT(n, 1);
    EXPECT_TRUE(pList->GetFooterRect().IsRectEmpty());
    pList->m_bMarkLast = TRUE;
    ZNSymbolNotify record = SymbolRecord("2330.TW", {MU_TICKLIST_ODDMATCH});
    pList->OnZNDataNotify(4, &record, TRUE);
    EXPECT_TRUE(pList->HasFooterDeal());
    EXPECT_EQ(pList->GetTickCount(), n - 1);
    const CRect rcFooter = pList->GetFooterRect();
    ASSERT_FALSE(rcFooter.IsRectEmpty());
    EXPECT_EQ(pList->GetListRect().bottom, rcFooter.top);
    int nFirst = -1;
    int nLast = -1;
    pList->GetVisibleRange(&nFirst, &nLast);
    EXPECT_EQ(nLast, n - 2) << "the marked match is no row of the list";
    CRect rc;
    pList->GetClientRect(&rc);
    CCanvas canvas(rc.Width(), rc.Height(), RGB(1, 2, 3));
    pList->Print(canvas.DC(), 1);
    EXPECT_GE(canvas.Count(Color(pList, 130)), 2 * (rcFooter.Width() - 2)) << "two separators";
    EXPECT_GT(canvas.Count(Color(pList, 22), 0, rc.Width()), 10) << "the footer's texts";
    // The simulated matches have no footer; a client too low for it neither.
    pList->OnSeriesButton(TSODD_BUTTON_SIMULATE);
    EXPECT_TRUE(pList->GetFooterRect().IsRectEmpty());
    EXPECT_EQ(pList->GetTickCount(), pKey->GetTickCurrentIndex(MU_TICKLIST_ODDSIMULATE));
    pList->OnSeriesButton(TSODD_BUTTON_DEALS);
    EXPECT_FALSE(pList->GetFooterRect().IsRectEmpty());
    pList->MoveWindow(0, 0, 400, 70);
    EXPECT_TRUE(pList->GetFooterRect().IsRectEmpty());
}

TEST_F(TickTSOddWndTest, TheBarScrollsBackAndStaysThereAsMatchesArriveOrFollowsFromTheEnd)
{
    auto* pList = static_cast<CTestOddList*>(OpenList());
    ASSERT_NE(pList, nullptr);
    const int n = pList->GetTickCount();
    pList->MoveWindow(0, 0, 400, 120);
    ASSERT_GT(pList->GetRowsPerPage(), 0);
    ASSERT_LT(pList->GetRowsPerPage(), n);
    EXPECT_TRUE(pList->NeedScrollBar());
    EXPECT_TRUE(pList->GetScrollBar()->IsWindowVisible());
    EXPECT_LE(pList->GetCellRect(0, 0).right, pList->GetListRect().right);
    int nFirst = -1;
    int nLast = -1;
    pList->GetVisibleRange(&nFirst, &nLast);
    EXPECT_EQ(nLast, n - 1);
    EXPECT_EQ(nLast - nFirst + 1, pList->GetRowsPerPage());
    pList->SendMessage(WM_KEYDOWN, VK_UP, 0);
    int nBackFirst = -1;
    int nBackLast = -1;
    pList->GetVisibleRange(&nBackFirst, &nBackLast);
    EXPECT_EQ(nBackFirst, nFirst - 1);
    ZNSymbolNotify record = SymbolRecord("2330.TW", {MU_TICKLIST_ODDMATCH});
    pList->OnZNDataNotify(5, &record, TRUE);
    int nStill = -1;
    pList->GetVisibleRange(&nStill, &nLast);
    EXPECT_EQ(nStill, nBackFirst) << "scrolled back, the rows stay";
    pList->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    pList->GetVisibleRange(&nFirst, &nLast);
    EXPECT_EQ(nLast, n - 1);
    // Tall enough for every match: no bar, every row.
    pList->MoveWindow(0, 0, 400, 60 + 40 * n);
    EXPECT_FALSE(pList->GetScrollBar()->IsWindowVisible());
    pList->GetVisibleRange(&nFirst, &nLast);
    EXPECT_EQ(nFirst, 0);
    EXPECT_EQ(nLast, n - 1);
}

TEST_F(TickTSOddWndTest, AClosedMarketInItsTradingHoursShowsItsNoticeInsteadOfTheList)
{
    auto* pList = static_cast<CTestOddList*>(OpenList());
    ASSERT_NE(pList, nullptr);
    CRect rc;
    pList->GetClientRect(&rc);
    pList->m_quote[MU_FIELD_QUOTERIGHT] = EXCHAUTH_TWCLOSE;
    pList->m_quote[MU_FIELD_STATE] = '1';
    CCanvas closed(rc.Width(), rc.Height(), RGB(1, 2, 3));
    pList->Print(closed.DC(), 1);
    EXPECT_EQ(closed.Count(Color(pList, 92)), 0) << "no title, no column titles";
    EXPECT_GT(closed.Count(Color(pList, 21)), 10);
    EXPECT_FALSE(pList->GetSeriesButton(0)->IsWindowVisible());
    pList->m_quote[MU_FIELD_STATE] = TRADESTATE_CLOSED;
    CCanvas after(rc.Width(), rc.Height(), RGB(1, 2, 3));
    pList->Print(after.DC(), 1);
    EXPECT_GT(after.Count(Color(pList, 92)), 10) << "after the hours the list is back";
}

TEST(TickTSOddWndGroupsTest, VolumesGetASeparatorEveryThreeDigits)
{
    const struct {
        const char* pszIn;
        const char* pszOut;
    } cases[] = {{"999", "999"}, {"1000", "1,000"}, {"123456", "123,456"}, {"1234567", "1,234,567"},
        {"1234.5", "1,234.5"}, {"--", "--"}};
    for (const auto& c : cases)
        EXPECT_STREQ(CTickTSOddWnd::InsertDigitGroups(c.pszIn), c.pszOut) << c.pszIn;
}

} // namespace
