/*
 * Compares the price-volume table with the list it is built from, by total volume and by number of
 * rows. The list comes from the simulated market or is scripted by the test, and a delivery brings
 * each change to the symbol's key and on to the table. The first test replaces the list and then
 * waits for real simulated trades; the second presses the zoom and frequency buttons and checks
 * that the table and the pane's stored settings agree.
 */
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockTickTables.h"
#include "panes/tick/TickHKModulePVHTableWnd1.h"
#include "tests/panes/tick/HKModuleDesktop.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const char* const kSymbol = "0700.HK";

class TickHKModulePVHTableWnd1Test : public CHKModuleDesktop {
protected:
    TickHKModulePVHTableWnd1Test() { m_bDeliverOnOpen = TRUE; }
    static long long Total(const CSessionArray& rows)
    {
        long long n = 0;
        for (int i = 0; i < rows.fnGetSize(); ++i)
            n += rows.fnGetSession(i, TRUE)->GetVolume();
        return n;
    }
    static long long ListTotal(CStockKey* pKey)
    {
        long long n = 0;
        for (int i = 0; i < pKey->GetTickCurrentIndex(MU_TICKLIST_PRICEVOLUME); ++i)
            n += pKey->GetTickField(MU_TICKLIST_PRICEVOLUME, i, MU_FIELD_TICKVOL);
        return n;
    }
};

// The rows follow the price-volume list as it is paged in and as trades
// add to it.
TEST_F(TickHKModulePVHTableWnd1Test, TheRowsFollowTheListAndTheSymbolsTrades)
{
    auto* pTable = OpenModule<CTickHKModulePVHTableWnd1>(kSymbol, 360, 300);
    ASSERT_NE(pTable, nullptr);
    CStockKey* pKey = pTable->GetStockKey();
    // More than one row at the start, so that the single row after the scripted list shows the old
    // rows were replaced and not added to.
    ASSERT_GT(pTable->GetShownCount(), 1);
    EXPECT_EQ(Total(pTable->GetShownRows()), ListTotal(pKey));
    ZNListRow row = {};
    row.m_nCount = 2;
    row.m_nFields[0] = MU_FIELD_LAST;
    row.m_nFields[1] = MU_FIELD_TICKVOL;
    row.m_nValues[0] = pKey->GetField(MU_FIELD_LAST);
    row.m_nValues[1] = 7;
    ASSERT_TRUE(ZNSimSetTickList(kSymbol, MU_TICKLIST_PRICEVOLUME, &row, 1, TRUE));
    Deliver();
    ASSERT_EQ(pTable->GetShownCount(), 1);
    EXPECT_EQ(Total(pTable->GetShownRows()), 7);
    const int nTrades = pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES);
    // At most 40 steps of five simulated seconds wait for a trade; the assertion after the loop
    // fails if none came.
    for (int n = 0; n < 40 && pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES) == nTrades; ++n) {
        ZNSimAdvance(5000);
        Deliver();
    }
    ASSERT_GT(pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES), nTrades);
    EXPECT_EQ(Total(pTable->GetShownRows()), ListTotal(pKey));
    const QImage image = Paint();
    image.save(QString::fromStdString(zultest::ArtifactFile("tick/hk-pvh.png")), "PNG");
}

// Fewer at the finest step and more at the coarsest only move the focus; a
// step that shows the same rows is taken back.
TEST_F(TickHKModulePVHTableWnd1Test, ZoomStepsThatChangeNothingAreUndone)
{
    auto* pTable = OpenModule<CTickHKModulePVHTableWnd1>(kSymbol, 360, 300);
    ASSERT_NE(pTable, nullptr);
    CStockKey* pKey = pTable->GetStockKey();
    std::vector<ZNListRow> rows(5);
    int nPrice = pKey->GetField(MU_FIELD_LAST);
    for (ZNListRow& row : rows) {
        row.m_nCount = 2;
        row.m_nFields[0] = MU_FIELD_LAST;
        row.m_nFields[1] = MU_FIELD_TICKVOL;
        row.m_nValues[0] = nPrice;
        row.m_nValues[1] = 100;
        // Searching from one above the current price gives the next price up, so the five rows get
        // five different prices; a search from nPrice itself could return the same one.
        nPrice = pKey->FindUpperPrice(nPrice + 1);
    }
    ASSERT_TRUE(ZNSimSetTickList(kSymbol, MU_TICKLIST_PRICEVOLUME, rows.data(), 5, TRUE));
    Deliver();
    pTable->OnWindowStatus(TRUE);
    const int nRows = pTable->GetShownCount();
    ASSERT_EQ(nRows, 5);
    auto command = [pTable](UINT nID) { pTable->SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0); };
    command(PVH_ID_FEWER);
    EXPECT_EQ(pTable->GetZoom(), 1);
    command(PVH_ID_FEWER);
    EXPECT_EQ(pTable->GetZoom(), 1);
    command(PVH_ID_MORE);
    EXPECT_EQ(pTable->GetZoom(), 1) << "twenty rows show the same";
    EXPECT_EQ(pTable->GetShownCount(), nRows);
    // A step taken back must not stay behind in the pane's data, which keeps the zoom and the
    // frequency beside the table.
    EXPECT_EQ(m_pPane->m_data.GetPVHZoom(), 1);
    command(PVH_ID_DAYS);
    EXPECT_EQ(pTable->GetFreq(), PVH_FREQ_DAYS);
    EXPECT_EQ(m_pPane->m_data.GetPVHFreq(), PVH_FREQ_DAYS);
}

} // namespace
