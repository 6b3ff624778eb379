/*
 * Opens a pane on a symbol, scripts a broker queue into the simulated feed and reads back what the
 * window built from it: the rows of each side, the firm names beside them and the marker rows
 * between levels. The load is called directly or reached through a data notification or a change
 * of window status, so both the layout of the rows and the triggers of a reload are covered. The
 * lookup of a firm by number range is a static function and is tested alone, on a table built by
 * hand.
 */
#include "panes/tick/TickBATableHKDataWnd.h"

#include "outside/muStock/StockKeyBrokers.h"
#include "tests/panes/tick/HKQueueDesktop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class TickBATableHKDataWndTest : public CHKQueueDesktop {};

TEST_F(TickBATableHKDataWndTest, RowsHoldTheBrokersOfEachLevelWithMarkersBetweenAndTheirFirmsBeside)
{
    CTickBATableHKDataWnd* pWnd = Open<CTickBATableHKDataWnd>("0700.HK");
    ASSERT_NE(pWnd, nullptr);
    const struct {
        const char* pszCase;
        std::vector<std::vector<int>> bids;
        std::vector<std::vector<int>> asks;
        std::vector<std::string> bidRows;
        std::vector<std::string> bidNames;
        std::vector<std::string> askRows;
        // Indices of the marker rows on the bid side. In the first case three brokers fill rows 0
        // to 2, a marker stands at 3, the level without brokers still takes the empty row 4, and
        // the next marker stands at 5.
        std::vector<INT_PTR> bidMarkers;
    } cases[] = {
        // 12 is padded, 12345 kept as it is; 2950 and 12345 lie in no range.
        {"levels of 3, 0 and 2 brokers", {{12, 1205, 4600}, {}, {2950, 12345}}, {{}},
            {"0012", "1205", "4600", "-1s", "", "-2s", "2950", "12345"},
            {"", "中環證券", "西貢證券", "-1s", "", "-2s", "", ""}, {""}, {3, 5}},
        {"a side without levels", {}, {{9000}, {7800, 7799}}, {}, {}, {"9000", "+1s", "7800", "7799"}, {}},
    };
    // All cases run on one window, so each load must drop the rows that the case before it left.
    for (const auto& c : cases) {
        ScriptQueue(c.bids, c.asks);
        ASSERT_TRUE(pWnd->LoadBrokerData()) << c.pszCase;
        EXPECT_EQ(Texts(pWnd->GetRows(0)), c.bidRows) << c.pszCase;
        EXPECT_EQ(Texts(pWnd->GetNames(0)), c.bidNames) << c.pszCase;
        EXPECT_EQ(Texts(pWnd->GetRows(1)), c.askRows) << c.pszCase;
        EXPECT_EQ(pWnd->GetNames(1).GetSize(), pWnd->GetRows(1).GetSize()) << c.pszCase;
        EXPECT_EQ(pWnd->GetBrokerRowCount(0), static_cast<int>(c.bidRows.size())) << c.pszCase;
        std::vector<INT_PTR> markers;
        for (INT_PTR i = 0; i < pWnd->GetRows(0).GetSize(); ++i)
            if (pWnd->IsMarkerRow(0, i))
                markers.push_back(i);
        EXPECT_EQ(markers, c.bidMarkers) << c.pszCase;
        // One line count per level of the deeper side: 3 against 1 gives 3, none against 2 gives
        // 2.
        EXPECT_EQ(pWnd->GetLineCounts().GetSize(), static_cast<INT_PTR>(std::max(c.bids.size(), c.asks.size())));
    }
    // Still the rows of the last case: index 3 on the ask side is broker 7799, after 9000, the
    // marker and 7800.
    EXPECT_EQ(std::string(pWnd->GetNames(1)[3]), "沙田證券");
    EXPECT_EQ(pWnd->GetLevelCount(0, 1), 11);
    // Arguments out of range count as 0.
    EXPECT_EQ(pWnd->GetLevelCount(5, 1), 0);
    EXPECT_EQ(pWnd->GetBrokerRowCount(2), 0);
}

TEST_F(TickBATableHKDataWndTest, ARangeHoldsItsBoundsAndTheFirstRangeWins)
{
    CPtrArray table;
    // CPtrArray keeps bare pointers, so this vector owns the entries and has to outlive the table.
    // Growing it moves the unique_ptrs but not the arrays they point to.
    std::vector<std::unique_ptr<CStringArray>> rows;
    // An entry is low number, high number, firm. A and B overlap from 1205 to 1209, one entry has
    // a single string and a null pointer follows the last, so a lookup without a match has to get
    // past both of these.
    for (const auto& range : std::vector<std::vector<const char*>>{
             {"1200", "1209", "A"}, {"1205", "1300", "B"}, {"1234"}, {"1234", "1240", "C"}}) {
        rows.push_back(std::make_unique<CStringArray>());
        for (const char* pszText : range)
            rows.back()->Add(pszText);
        table.Add(rows.back().get());
    }
    table.Add(nullptr);
    // 1205 lies in A and B and goes to A, 1210 is the first number that only B holds. 12345 would
    // sort between 1205 and 1300 as text, yet it must match nothing.
    const struct {
        const char* pszBroker;
        const char* pszFirm;
    } cases[] = {{"1200", "A"}, {"1205", "A"}, {"1209", "A"}, {"1210", "B"}, {"1237", "B"}, {"1301", nullptr},
        {"12", nullptr}, {"12345", nullptr}, {"1199", nullptr}};
    for (const auto& c : cases) {
        const CStringArray* pEntry = CTickBATableHKDataWnd::FindBrokerEntry(&table, c.pszBroker);
        // A std::string cannot be made from a null pointer, so "none" stands for no firm on both
        // sides of the comparison.
        EXPECT_EQ(pEntry != nullptr ? std::string(pEntry->GetAt(2)) : std::string("none"),
            std::string(c.pszFirm != nullptr ? c.pszFirm : "none"))
            << c.pszBroker;
    }
    EXPECT_EQ(CTickBATableHKDataWnd::FindBrokerEntry(nullptr, "1200"), nullptr);
    // The market's own table leaves numbers to no firm.
    EXPECT_EQ(CTickBATableHKDataWnd::FindBrokerEntry(CStockKey::GetInfoArray(MU_INFO_BROKERS), "2950"), nullptr);
}

TEST_F(TickBATableHKDataWndTest, NotificationsReloadOnlyForAHongKongStock)
{
    // bChanged is expected twice: as the window's own flag and as a pending repaint. The same kind
    // 5 counts only when it is sent for the key.
    const struct {
        const char* pszSymbol;
        int nKind;
        BOOL bForKey;
        BOOL bChanged;
    } cases[] = {
        {"0700.HK", 5, TRUE, TRUE},
        {"0700.HK", 3, TRUE, TRUE},
        {"0700.HK", 5, FALSE, FALSE},
        {"0700.HK", 8, TRUE, FALSE},
        {"2330.TW", 4, TRUE, FALSE},
        {"2330.TW", 1, TRUE, TRUE},
    };
    for (const auto& c : cases) {
        CTickBATableHKDataWnd* pWnd = Open<CTickBATableHKDataWnd>(c.pszSymbol);
        ASSERT_NE(pWnd, nullptr) << c.pszSymbol;
        if (CString(c.pszSymbol) == "0700.HK")
            ScriptQueue({{1001}}, {{2001}});
        // Clears the flag and paints what is pending, so that whatever is found afterwards comes
        // from the notification alone.
        pWnd->ClearDataChanged();
        pWnd->UpdateWindow();
        pWnd->OnZNDataNotify(c.nKind, nullptr, c.bForKey);
        EXPECT_EQ(pWnd->IsDataChanged(), c.bChanged) << c.pszSymbol << " " << c.nKind;
        EXPECT_EQ(::GetUpdateRect(pWnd->GetSafeHwnd(), NULL, FALSE), c.bChanged) << c.pszSymbol << " " << c.nKind;
        // The pane leaves the hub while it still has a handle; after DestroyWindow, GetSafeHwnd
        // would give NULL. The next case then opens a pane of its own.
        m_hub.RemoveNotifyWnd(m_pPane->GetSafeHwnd());
        m_pPane->DestroyWindow();
        m_pPane = NULL;
        m_pBoard.reset();
    }
}

TEST_F(TickBATableHKDataWndTest, ShowingTheWindowReloadsAndHidingItKeepsTheRows)
{
    CTickBATableHKDataWnd* pWnd = Open<CTickBATableHKDataWnd>("0700.HK");
    ASSERT_NE(pWnd, nullptr);
    ScriptQueue({{1001, 1002}}, {{2001}});
    ASSERT_TRUE(pWnd->LoadBrokerData());
    // The feed now holds one bid broker while the window still shows two, so the row count tells
    // whether a status change reloaded.
    ScriptQueue({{1001}}, {{2001}});
    pWnd->OnWindowStatus(FALSE);
    EXPECT_EQ(pWnd->GetRows(0).GetSize(), 2);
    pWnd->OnWindowStatus(TRUE);
    EXPECT_EQ(Texts(pWnd->GetRows(0)), std::vector<std::string>{"1001"});
    // A market that has not yet sent the queue leaves no rows behind.
    Script("0700.HK", kHKQueueList, {});
    EXPECT_FALSE(pWnd->LoadBrokerData());
    EXPECT_EQ(pWnd->GetRows(0).GetSize(), 0);
}

} // namespace
