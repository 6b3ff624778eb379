/*
 * Checks which sectors, base indices and title a sector pane takes from its group settings, and
 * how header clicks order its rows. Group and subgroup indices, or an older group ID, are resolved
 * while the pane is set up; the tests then read the result back from the pane and its m_data. The
 * sorting tests compare neighbouring rows through their stock keys instead of expecting fixed
 * values. The sort direction is static, so it is shared by the open panes and carries over from
 * one to the next.
 */
#include "tests/panes/sector/SectorPaneFixture.h"

#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "panes/PaneWnd.h"
#include "quotedata/TableWndBase.h"

class SectorPaneWndTest : public CSectorPaneFixture {};

TEST_F(SectorPaneWndTest, TheShippedGroupListsTheSevenListedSectorsOverTheirMarket)
{
    // Ties pane number 9 to the sector pane's runtime class, which is how a pane is found by its
    // number.
    EXPECT_EQ(CPaneWnd::GetPaneWndClass(9), RUNTIME_CLASS(CSectorPaneWnd));
    CTestSectorPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    EXPECT_EQ(Symbols(pPane), "TSE01.TW,TSE03.TW,TSE15.TW,TSE23.TW,TSE24.TW,TSE27.TW,TSE28.TW");
    EXPECT_EQ(pPane->GetTitleText(), "台股上市類股");
    EXPECT_EQ(pPane->GetFirstSubExchange(), "T");
    ASSERT_NE(pPane->GetBaseIndexKey(0), nullptr);
    CString strBase;
    pPane->GetBaseIndexKey(0)->GetID(strBase, 0);
    EXPECT_EQ(strBase, "TSE.TW");
    // This group has one base index, and the unused second place is null rather than a repeat of
    // the first.
    EXPECT_EQ(pPane->GetBaseIndexKey(1), nullptr);
    CString strName;
    pPane->GetRowDisplayName(4, strName);
    // The display name leaves off the ending 類指數 that the grid's row record keeps, as the check of
    // strName below shows.
    EXPECT_EQ(strName, "半導體");
    EXPECT_EQ(pPane->GetGrid().GetRowCount(), 7);
    const CSectorGridRow* pRow = pPane->GetGrid().GetRowRecord(4);
    ASSERT_NE(pRow, nullptr);
    EXPECT_EQ(pRow->strName, "半導體類指數");
    // A text of "--" is the grid's mark for a missing value, so this proves that the row was
    // filled.
    EXPECT_NE(pRow->strText48, "--");
    // Shares of the listed market's volume, today's and the day before's.
    EXPECT_GT(pPane->GetGrid().GetComputedValue(0, 4), 0.0);
    EXPECT_LT(pPane->GetGrid().GetComputedValue(0, 4), 100.0);
    EXPECT_GT(pPane->GetGrid().GetComputedValue(1, 4), 0.0);
    SaveWindowPng(pPane->GetSafeHwnd(), "panes/sector/sector-pane");
}

TEST_F(SectorPaneWndTest, TheOtherGroupsTakeTheirOwnBaseIndices)
{
    // An empty base string means that the pane must have no key in that place. Only group 2 fills
    // both places, and the national group 4, whose subgroup has nothing after its comma, fills
    // neither.
    struct Case {
        const char* pszGroup;
        const char* pszSubgroup;
        const char* pszBase0;
        const char* pszBase1;
        BOOL bNational;
        const char* pszTitle;
    } cases[] = {
        {"1", "1,2", "OTC.TW", "", FALSE, "台股上櫃類股"},
        {"2", "2,1", "000001.SH", "399106.SZ", FALSE, "陸股滬深指數"},
        {"3", "3,1", "HSI.HK", "", FALSE, "港股恒生分類指數"},
        {"4", "4,", "", "", TRUE, "國際指數"},
    };
    for (const Case& c : cases) {
        CTestSectorPane* pPane = Open(c.pszGroup, c.pszSubgroup);
        ASSERT_NE(pPane, nullptr);
        for (int i = 0; i < 2; ++i) {
            CString strID;
            // A null key leaves strID empty, so a missing base index is compared with the empty
            // string of the case instead of needing a branch of its own.
            if (CStockKey* pKey = pPane->GetBaseIndexKey(i))
                pKey->GetID(strID, 0);
            EXPECT_EQ(strID, i == 0 ? c.pszBase0 : c.pszBase1) << c.pszSubgroup;
        }
        EXPECT_EQ(pPane->IsNationalGroup(), c.bNational) << c.pszSubgroup;
        EXPECT_EQ(pPane->GetTitleText(), c.pszTitle);
        EXPECT_GT(pPane->GetSectorCount(), 0) << c.pszSubgroup;
    }
}

TEST_F(SectorPaneWndTest, LegacyAndEmptyGroupsResolveToTheTable)
{
    // A known group ID wins over the stored indices, in either letter case: "g10010025" turns "3"
    // and "3,1" into "1" and "1,2". An unknown ID leaves the indices as they are. Empty indices
    // fall back to the first group, or to the first subgroup of the group given.
    struct Case {
        const char* pszGroupID;
        const char* pszGroupIdx;
        const char* pszGroupSubIdx;
        const char* pszWantIdx;
        const char* pszWantSubIdx;
    } cases[] = {
        {"G10010020", "3", "3,1", "1", "1,1"},
        {"g10010025", "3", "3,1", "1", "1,2"},
        {"G10010099", "3", "3,1", "3", "3,1"},
        {"", "", "", "1", "1,1"},
        {"", "2", "", "2", "2,1"},
    };
    for (const Case& c : cases) {
        // Built by hand instead of through Open, because the group ID has to be in the settings
        // before the pane is created and updated.
        auto* pPane = new CTestSectorPane;
        Ship(pPane->m_data, c.pszGroupIdx, c.pszGroupSubIdx);
        pPane->m_data.SetGroupID(c.pszGroupID);
        ASSERT_TRUE(pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), CWnd::FromHandle(m_hParent), 1));
        m_panes.push_back(pPane);
        pPane->InitialUpdate();
        EXPECT_EQ(pPane->m_data.GetGroupIdx(), c.pszWantIdx) << c.pszGroupID;
        EXPECT_EQ(pPane->m_data.GetGroupSubIdx(), c.pszWantSubIdx) << c.pszGroupID;
        // The ID is emptied once it is resolved, even when unknown, so it cannot override the
        // indices again later.
        EXPECT_EQ(pPane->m_data.GetGroupID(), "") << c.pszGroupID;
    }
}

TEST_F(SectorPaneWndTest, HeaderClicksCycleDescendingAscendingUnsorted)
{
    CTestSectorPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    // Kept before the first click, because the third click has to bring back exactly this order.
    const CString strListOrder = Symbols(pPane);
    const auto lastOf = [pPane](int nRow) { return pPane->GetRowStockKey(nRow)->GetField(MU_FIELD_LAST); };
    pPane->OnHeaderClick(2);
    EXPECT_EQ(CSectorPaneWnd::GetSortDirection(), 1);
    for (int nRow = 1; nRow < pPane->GetSectorCount(); ++nRow)
        EXPECT_GE(lastOf(nRow - 1), lastOf(nRow));
    pPane->OnHeaderClick(2);
    // Sort type 2 is ascending, so the comparison turns round from GE to LE.
    EXPECT_EQ(pPane->m_data.GetSortType(), 2);
    for (int nRow = 1; nRow < pPane->GetSectorCount(); ++nRow)
        EXPECT_LE(lastOf(nRow - 1), lastOf(nRow));
    pPane->OnHeaderClick(2);
    EXPECT_EQ(pPane->m_data.GetSortColumn(), -1);
    EXPECT_EQ(Symbols(pPane), strListOrder);
    // A new column starts descending again; names sort backwards.
    pPane->OnHeaderClick(2);
    pPane->OnHeaderClick(0);
    EXPECT_EQ(CSectorPaneWnd::GetSortDirection(), 1);
    for (int nRow = 1; nRow < pPane->GetSectorCount(); ++nRow)
        EXPECT_GE(strcmp(pPane->GetRowStockKey(nRow - 1)->GetName(), pPane->GetRowStockKey(nRow)->GetName()), 0);
}

TEST_F(SectorPaneWndTest, VolumeShareKeysAddUpToAHundredAndTheDirectionIsShared)
{
    CTestSectorPane* pFirst = Open();
    CTestSectorPane* pSecond = Open("3", "3,1");
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pSecond, nullptr);
    pFirst->OnHeaderClick(6);
    double dTotal = 0;
    double dVolumeTotal = 0;
    for (int nRow = 0; nRow < pFirst->GetSectorCount(); ++nRow)
        dVolumeTotal += pFirst->GetRowStockKey(nRow)->GetField(MU_FIELD_TOTALVOL);
    // A second loop, since each share needs the finished total. All shares have the same divisor,
    // so sorting by share and sorting by raw volume give the same order, and the rows can be
    // compared by volume.
    for (int nRow = 0; nRow < pFirst->GetSectorCount(); ++nRow) {
        const double dShare = pFirst->GetRowStockKey(nRow)->GetField(MU_FIELD_TOTALVOL) / dVolumeTotal * 100;
        dTotal += dShare;
        if (nRow > 0) {
            EXPECT_GE(pFirst->GetRowStockKey(nRow - 1)->GetField(MU_FIELD_TOTALVOL),
                pFirst->GetRowStockKey(nRow)->GetField(MU_FIELD_TOTALVOL));
        }
    }
    EXPECT_NEAR(dTotal, 100.0, 1e-9);
    // The second pane sorts with the direction the first one left.
    pSecond->m_data.SetSortType(2);
    pSecond->SortRows(2);
    EXPECT_EQ(CSectorPaneWnd::GetSortDirection(), 1);
    for (int nRow = 1; nRow < pSecond->GetSectorCount(); ++nRow)
        EXPECT_GE(pSecond->GetRowStockKey(nRow - 1)->GetField(MU_FIELD_LAST),
            pSecond->GetRowStockKey(nRow)->GetField(MU_FIELD_LAST));
}
