/*
 * Checks how the tick pane keeps its comparison lists: the benchmark given by the hub and the
 * related symbols, each entry with a mark the user can change. LoadBenchmark joins the hub's
 * symbols with the marks stored for the stock, and the settings dialog edits the result. The tests
 * change one side, the hub, the store or the dialog, load again, and compare the lists with what
 * is stored.
 */
#include "panes/tick/TickPaneWnd.h"

#include "outside/muStock/StockKey.h"
#include "pages/controls/CheckSymbolList.h"
#include "pages/controls/SymbolListSelectDlg.h"
#include "platform/user/ModalResponder.h"
#include "tests/panes/tick/TickPaneDesktop.h"

#include <gtest/gtest.h>

namespace {

class TickPaneBenchmarkTest : public CTickPaneDesktop {
protected:
    // Takes the benchmark's symbol from the stock manager, so the tests follow whatever the hub
    // names. The base class has to be set up before Open can create a pane, and a failed ASSERT
    // here keeps the test body from running.
    void SetUp() override
    {
        CTickPaneDesktop::SetUp();
        m_pTick = Open("2330.TW", 4);
        ASSERT_NE(m_pTick, nullptr);
        ASSERT_TRUE(m_pStockMgr->GetBenchmarkSymbol("2330.TW", m_strBench));
    }
    // Kind 0 is the benchmark list and kind 1 the related symbols. The list belongs to the pane's
    // data, so a pointer from here always shows its present state.
    CCheckSymbolList* List(int nKind) { return m_pTick->m_data.GetBenchmarkList(nKind); }

    CTestTickPane* m_pTick = nullptr;
    CString m_strBench;
};

} // namespace

TEST_F(TickPaneBenchmarkTest, ThePaneTakesTheHubsBenchmarkAndKeepsTheUsersMarks)
{
    ASSERT_EQ(List(0)->GetCount(), 1);
    EXPECT_STREQ(List(0)->GetSymbolAt(0), m_strBench);
    EXPECT_TRUE(List(0)->IsChecked(0));
    EXPECT_EQ(List(1)->GetCount(), 0);
    EXPECT_EQ(m_pTick->m_data.GetBenchmarkSel(), 0);

    // The dialog of command 7511 turns comparing on and unmarks the benchmark.
    CScopedModalResponder answer([&](const CModalRequest& request, INT_PTR*) {
        if (request.kind != ZUL_MODAL_DIALOG)
            return false;
        // BM_SETCHECK alters the box without notifying its parent, so the BN_CLICKED command is
        // sent by hand after it.
        HWND hEnable = ::GetDlgItem(request.hwnd, SYMBOLLISTSELECTDLG_ENABLE);
        EXPECT_EQ(::SendMessage(hEnable, BM_GETCHECK, 0, 0), BST_UNCHECKED);
        ::SendMessage(hEnable, BM_SETCHECK, BST_CHECKED, 0);
        ::SendMessage(request.hwnd, WM_COMMAND, MAKEWPARAM(SYMBOLLISTSELECTDLG_ENABLE, BN_CLICKED),
            reinterpret_cast<LPARAM>(hEnable));
        // FromHandlePermanent yields the dialog's own control object. A temporary wrapper would be
        // a plain CWnd and fail the cast.
        auto* pList = dynamic_cast<CCheckListBox*>(
            CWnd::FromHandlePermanent(::GetDlgItem(request.hwnd, SYMBOLLISTSELECTDLG_LIST)));
        EXPECT_NE(pList, nullptr);
        if (pList != nullptr) {
            // The list ends as it began: "extra" is added as item 1, marked and deleted again, and
            // item 0 is marked. OK must then leave one marked entry, without a trace of the
            // deleted row.
            pList->AddString("extra");
            pList->SetCheck(1, 1);
            pList->DeleteString(1);
            pList->SetCheck(0, 1);
        }
        ::SendMessage(request.hwnd, WM_COMMAND, IDOK, 0);
        return false;
    });
    // SendMessage returns after the dialog has closed, so the responder has run by the time the
    // checks below read the result.
    m_pTick->SendMessage(WM_COMMAND, TICK_BENCHMARK_SETTINGS_ID, 0);
    EXPECT_TRUE(m_pTick->m_data.GetShowBenchmark());
    ASSERT_EQ(List(0)->GetCount(), 1);
    EXPECT_TRUE(List(0)->IsChecked(0));

    // A mark the user took away survives the hub's list of the next load.
    List(0)->SetChecked(0, FALSE);
    // The mark has to be in the store, since loading with TRUE fills the list anew and takes the
    // marks from there.
    List(0)->SaveToStockKey(m_pTick->GetStockKey());
    m_pTick->LoadBenchmark(&m_pTick->m_data, m_pTick->GetStockKey(), TRUE);
    ASSERT_EQ(List(0)->GetCount(), 1);
    EXPECT_FALSE(List(0)->IsChecked(0));
    // Without a key the lists empty.
    m_pTick->LoadBenchmark(&m_pTick->m_data, NULL, TRUE);
    EXPECT_EQ(List(0)->GetCount(), 0);
}

TEST_F(TickPaneBenchmarkTest, TheCommandNeedsAListWithEntries)
{
    // Stands in for a menu item and records what the pane's update handler sets. A value still at
    // -1 means the handler did not touch it, which keeps "not called" apart from "disabled".
    struct CState : CCmdUI {
        void Enable(BOOL bOn) override { nEnabled = bOn ? 1 : 0; }
        void SetCheck(int nCheck) override { nChecked = nCheck; }
        int nEnabled = -1;
        int nChecked = -1;
    };
    CState state;
    state.m_nID = TICK_BENCHMARK_SETTINGS_ID;
    state.DoUpdate(m_pTick, FALSE);
    EXPECT_EQ(state.nEnabled, 1);
    EXPECT_EQ(state.nChecked, 0) << "comparing is off";
    List(0)->RemoveAll();
    state.DoUpdate(m_pTick, FALSE);
    EXPECT_EQ(state.nEnabled, 0);
}

// A load before the hub has the symbol's quote keeps the user's stored
// marks, and the list comes with the next exchange data; once the hub has
// the quote, an empty list drops the stored one.
TEST_F(TickPaneBenchmarkTest, AnEmptyListKeepsTheStoredMarksOnlyUntilTheHubHasTheQuote)
{
    CStockKey* pKey = m_pTick->GetStockKey();
    ASSERT_TRUE(pKey->IsQuoteValid());
    // A second key for the same symbol, set up without the hub's quote. Loading through it plays
    // the moment before the quote has come.
    CStockKey before;
    ASSERT_TRUE(before.Setup("2330.TW", 0, nullptr, nullptr, 0, FALSE));
    ASSERT_FALSE(before.IsQuoteValid());
    const CString strStore = CCheckSymbolList::StoreName(CHECKSYMBOLLIST_RELATED);
    CCheckSymbolList saved(CHECKSYMBOLLIST_RELATED);
    saved.Add("2317.TW", FALSE);
    saved.Add("2454.TW", TRUE);
    saved.SaveToStockKey(pKey);
    m_pTick->LoadBenchmark(&m_pTick->m_data, &before, TRUE);
    EXPECT_EQ(List(1)->GetCount(), 0);
    // The list shown is empty, but both stored entries must remain; writing the empty list back
    // would lose the user's marks.
    EXPECT_EQ(pKey->fnStockDataGetSizeOfStringArray(strStore), 2);

    m_pStockMgr->SetRelatedSymbols("2330.TW", 7, {"2317.TW", "2454.TW", "2303.TW"});
    short nExch = 1;
    // The handler gets the address of a local variable, which works because SendMessage returns
    // after the handler is done.
    m_pTick->SendMessage(WM_ZUL_QUOTEDATA, ZNS_ExchSymbolChage, reinterpret_cast<LPARAM>(&nExch));
    // Stored marks win over the default: 2317.TW stays off and 2454.TW on. 2303.TW has no stored
    // mark and starts on, and the store grows from 2 entries to 3.
    ASSERT_EQ(List(1)->GetCount(), 3);
    EXPECT_FALSE(List(1)->IsChecked(0)) << "the user's mark";
    EXPECT_TRUE(List(1)->IsChecked(1));
    EXPECT_TRUE(List(1)->IsChecked(2)) << "a new related symbol starts marked";
    EXPECT_EQ(pKey->fnStockDataGetSizeOfStringArray(strStore), 3);

    // The hub's list is empty now: reloaded or not, nothing is left stored.
    for (BOOL bReload : {FALSE, TRUE}) {
        SCOPED_TRACE(bReload);
        saved.SaveToStockKey(pKey);
        m_pStockMgr->SetRelatedSymbols("2330.TW", 7, {});
        EXPECT_TRUE(m_pTick->LoadBenchmarkList(List(1), pKey, bReload));
        EXPECT_EQ(List(1)->GetCount(), 0);
        EXPECT_EQ(pKey->fnStockDataGetSizeOfStringArray(strStore), 0);
        m_pStockMgr->SetRelatedSymbols("2330.TW", 7, {"2317.TW"});
        m_pTick->LoadBenchmark(&m_pTick->m_data, pKey, TRUE);
    }
}

// The selection is kept per symbol and read at the next load, unless the
// related list it would name is empty.
TEST_F(TickPaneBenchmarkTest, TheSelectionIsKeptForTheSymbolAndNeedsARelatedList)
{
    CStockKey* pKey = m_pTick->GetStockKey();
    ASSERT_NE(pKey, nullptr);
    int nSel = -1;
    EXPECT_FALSE(CTickPaneWnd::SaveBenchmarkSel(NULL, 1));
    EXPECT_FALSE(CTickPaneWnd::LoadBenchmarkSel(NULL, &nSel));
    EXPECT_TRUE(CTickPaneWnd::SaveBenchmarkSel(pKey, 1));
    // Saving the value already stored also reports success.
    EXPECT_TRUE(CTickPaneWnd::SaveBenchmarkSel(pKey, 1));
    ASSERT_TRUE(CTickPaneWnd::LoadBenchmarkSel(pKey, &nSel));
    EXPECT_EQ(nSel, 1);
    // Store and pane both say 1, the related list, yet it has no entries, so the load falls back
    // to 0.
    m_pTick->m_data.SetBenchmarkSel(1);
    ASSERT_EQ(List(1)->GetCount(), 0);
    m_pTick->LoadBenchmark(&m_pTick->m_data, pKey, TRUE);
    EXPECT_EQ(m_pTick->m_data.GetBenchmarkSel(), 0);
}

// OK on a dialog the user changed nothing in leaves the symbol's store alone.
TEST_F(TickPaneBenchmarkTest, AnUnchangedDialogWritesNothing)
{
    CStockKey* pKey = m_pTick->GetStockKey();
    // The pane's own selection is not 5, so if OK wrote anything, the 5 would be overwritten and
    // show it.
    ASSERT_TRUE(CTickPaneWnd::SaveBenchmarkSel(pKey, 5));
    int nDialogs = 0;
    CScopedModalResponder answer([&](const CModalRequest& request, INT_PTR*) {
        if (request.kind != ZUL_MODAL_DIALOG)
            return false;
        ++nDialogs;
        ::SendMessage(request.hwnd, WM_COMMAND, IDOK, 0);
        return false;
    });
    m_pTick->m_nPageModified = 0;
    m_pTick->SendMessage(WM_COMMAND, TICK_BENCHMARK_SETTINGS_ID, 0);
    // Proves the dialog did open; otherwise the checks below would pass without testing anything.
    EXPECT_EQ(nDialogs, 1);
    int nSel = -1;
    ASSERT_TRUE(CTickPaneWnd::LoadBenchmarkSel(pKey, &nSel));
    EXPECT_EQ(nSel, 5);
    EXPECT_EQ(m_pTick->m_nPageModified, 0);
}
