#include "panes/tick/TickTSOddWnd.h"

#include "platform/test/desktop/Artifacts.h"
#include "platform/user/WindowTable.h"

#include <QImage>
#include <QString>
#include "tests/panes/tick/TickChartWindowDesktop.h"

class CTestOddList : public CTickTSOddWnd {
    DECLARE_DYNCREATE(CTestOddList)
public:
    void UseOwnColors()
    {
        m_colors.SelectStyle(0);
        m_pColorSet = &m_colors;
    }
    CChartColorSet m_colors;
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
