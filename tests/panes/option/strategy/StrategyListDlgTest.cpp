// The strategy list dialog over the simulated market's index options: one row
// a candidate of the card's rule with its statistics, the rule's own marked
// and selected, sorting by header clicks, the standard deviation checked,
// and OK handing back exactly the selected candidates while every quote the
// dialog held is let go.
#include "tests/app/TestApp.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muTrade/NumSpinCtrl.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/StrategyPack.h"
#include "outside/muTrade/SymbolInfoFutOpt.h"
#include "outside/simmarket/SimCalendar.h"
#include "panes/option/strategy/RuleBase.h"
#include "panes/option/strategy/StrategyListDlg.h"
#include "panes/option/strategy/StrategyPane.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/test/desktop/DialogRun.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Runs the dialog against a live simulated market. SetUp builds desktop, connection and parent
// window in that order, and TearDown takes them down in reverse.
class StrategyListDlgTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        zultest::InstallAppWindowCalls();
        ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(20240614, 10 * 3600000LL)));
        m_hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 1000, 800);
        ASSERT_NE(m_hParent, nullptr);
    }
    void TearDown() override
    {
        // The card goes while the connection and its parent window still exist. The option and
        // futures tables are emptied before ZNFini, and the desktop ends last.
        m_pCard.reset();
        ::DestroyWindow(m_hParent);
        PumpUntilIdle();
        CStockMgr2::arrOption.Clean();
        CStockMgr2::arrFutures.Clean();
        ZNFini();
        CLanguagePackDesktop::TearDown();
    }

    // Makes a card whose rule is created from its class name through the MFC run-time class. The
    // fixture owns the card, so the pointer lasts until the next call or TearDown.
    CStrategyPane* Card(LPCSTR pszRule)
    {
        m_pCard = std::make_unique<CStrategyPane>();
        m_pCard->m_strName = "買權多頭價差";
        m_pCard->SetRule(CRuntimeClass::FromName(pszRule), "TXO00.TF");
        return m_pCard.get();
    }

    // The dialog run modally, STEP done inside once it shows; its result.
    INT_PTR Run(CStrategyListDlg* pDlg, const std::function<void()>& step)
    {
        // Queued before DoModal, which does not return until the dialog closes. A step that leaves
        // the dialog open gets a cancel, posted so that it is handled after the step has unwound.
        DuringModalLoops({[this, pDlg, step] {
            step();
            if (pDlg->GetSafeHwnd() != NULL && pDlg->IsWindowVisible())
                pDlg->PostMessage(WM_COMMAND, IDCANCEL);
            AdvanceClock(USER_TIMER_MINIMUM);
        }});
        return pDlg->DoModal();
    }

    static std::vector<CString> Column(CListCtrl* pList, int nCol)
    {
        std::vector<CString> texts;
        for (int i = 0; i < pList->GetItemCount(); ++i)
            texts.push_back(pList->GetItemText(i, nCol));
        return texts;
    }

    // The symbols of the rule's candidates in month 0 at the gap of 100.
    std::set<CString> CandidateSymbols(CRuleBase* pRule) const
    {
        // Neighbouring candidates share strikes, so a set holds each symbol once. A rule without a
        // strike gap is asked with gap 0.
        std::set<CString> symbols;
        CStrategyPackVector packs;
        pRule->BuildStrategyPack(pRule->UsesStrikeGap() ? 100 : 0, &packs, 0);
        for (INT_PTR i = 0; i < packs.GetSize(); ++i)
            for (int nLeg = 0; nLeg < packs[i]->GetLegCount(); ++nLeg)
                symbols.insert(packs[i]->GetLeg(nLeg)->GetSymbolID());
        return symbols;
    }

    HWND m_hParent = nullptr;
    std::unique_ptr<CStrategyPane> m_pCard;
};

TEST_F(StrategyListDlgTest, EachCandidateIsARowWithItsStatisticsAndTheRulesOwnIsSelected)
{
    CStrategyPane* pCard = Card("CRule02");
    CStrategyListDlg dlg(pCard, CWnd::FromHandle(m_hParent));
    // The step copies what it sees into these locals, because the list window is gone once DoModal
    // returns. The checks follow afterwards, where a failed ASSERT leaves the test and not merely
    // the lambda.
    int nRows = 0;
    int nSelected = -1;
    int nMarked = -1;
    CString strCaption;
    std::vector<CString> premiums;
    std::vector<CString> legs;
    CString strBreakEven;
    BOOL bGapEnabled = FALSE;
    Run(&dlg, [&] {
        CLookListCtrl* pList = dlg.GetList();
        nRows = pList->GetItemCount();
        nSelected = pList->GetNextItem(-1, LVNI_SELECTED);
        // Looks for the rule's own candidate by its pack's mark, independently of the selection,
        // so the two can be compared.
        for (int i = 0; i < nRows; ++i)
            if (pList->GetPack(i)->m_nDefault != 0)
                nMarked = i;
        dlg.GetWindowText(strCaption);
        premiums = Column(pList, 1);
        legs = Column(pList, 0);
        strBreakEven = nSelected >= 0 ? pList->GetItemText(nSelected, 7) : CString();
        bGapEnabled = dlg.GetDlgItem(670)->IsWindowEnabled();
        SaveWindowPng(dlg.GetSafeHwnd(), "panes/option/strategy-list");
    });
    // Also guards legs[0] below, which an empty list would not have.
    ASSERT_GT(nRows, 5);
    EXPECT_EQ(nSelected, nMarked);
    EXPECT_GE(nMarked, 0);
    EXPECT_EQ(strCaption, "策略列表 買權多頭價差");
    EXPECT_TRUE(bGapEnabled);
    // "S 9100 7月CALL／B 9000 7月CALL": the upper call sold, the lower bought.
    EXPECT_EQ(legs[0].Left(2), "S ");
    EXPECT_NE(legs[0].Find("CALL／B "), -1) << (LPCTSTR)legs[0];
    int nPriced = 0;
    // Each non-empty premium adds 1. Strikes far from the index may have no price, so more than
    // half is asked: with 20 rows, at least 11.
    for (const CString& str : premiums)
        nPriced += !str.IsEmpty();
    EXPECT_GT(nPriced, nRows / 2) << "the near strikes have prices";
    EXPECT_FALSE(strBreakEven.IsEmpty());
    EXPECT_EQ(strBreakEven.Find(','), -1) << "one break-even";
}

TEST_F(StrategyListDlgTest, OkTakesTheSelectedRowsInOrderAndEveryHeldQuoteIsLetGo)
{
    CStrategyPane* pCard = Card("CRule02");
    // Gathered before the dialog opens, as the full set of quotes it may hold; the pool is
    // compared with it at the end.
    const std::set<CString> symbols = CandidateSymbols(pCard->GetRule());
    ASSERT_FALSE(symbols.empty());
    CStrategyPackVector* pResult = nullptr;
    CStrategyListDlg dlg(pCard, CWnd::FromHandle(m_hParent));
    // The dialog hands its result back through this pointer, which has to outlive DoModal. The
    // vector then belongs to the test.
    dlg.SetResultSlot(&pResult);
    std::vector<CString> chosen;
    BOOL bStayedOpen = FALSE;
    zultest::CDialogRun run;
    // This run also answers message boxes and keeps their texts in m_boxes, which the empty
    // selection below needs.
    const INT_PTR nResult = run.Run([&] { return dlg.DoModal(); }, [&](HWND) {
        CLookListCtrl* pList = dlg.GetList();
        // The rule's own row starts selected, so every row is cleared to reach the empty
        // selection.
        for (int i = 0; i < pList->GetItemCount(); ++i)
            pList->SetItemState(i, 0, LVIS_SELECTED);
        // Sent, not posted: the command and its message box are over when the call returns, so the
        // visibility read next is the outcome.
        dlg.SendMessage(WM_COMMAND, 741);
        bStayedOpen = dlg.IsWindowVisible();
        // Row 3 is selected before row 1, while each text goes in at the front, so chosen ends up
        // as row 1, row 3. A result in the order of selection would not match it.
        for (int i : {3, 1}) {
            pList->SetItemState(i, LVIS_SELECTED, LVIS_SELECTED);
            chosen.insert(chosen.begin(), pList->GetItemText(i, 0));
        }
        dlg.SendMessage(WM_COMMAND, IDOK);
    });
    ASSERT_EQ(nResult, IDOK);
    EXPECT_TRUE(bStayedOpen) << "OK with nothing selected keeps the dialog";
    EXPECT_EQ(run.m_boxes, (std::vector<CString> {"請至少選擇一個策略組合。"}));
    // Takes ownership ahead of the checks below, which may leave the test early.
    std::unique_ptr<CStrategyPackVector> pOwned(pResult);
    ASSERT_NE(pOwned, nullptr);
    ASSERT_EQ(pOwned->GetSize(), 2);
    ASSERT_EQ(chosen.size(), 2U);
    // Rows 1 and 3 in row order: each pack's legs as the row read them.
    for (int i = 0; i < 2; ++i) {
        const CStrategyPack* pPack = pOwned->GetAt(i);
        ASSERT_EQ(pPack->GetLegCount(), 2);
        EXPECT_NE(chosen[static_cast<size_t>(i)].Find(pPack->GetLeg(0)->m_strStrike), -1);
    }
    // The chosen legs stay held for their new owner; the dialog let go of
    // every other leg's quote, and the rule holds its product still.
    std::set<CString> kept;
    for (int i = 0; i < 2; ++i)
        for (int nLeg = 0; nLeg < pOwned->GetAt(i)->GetLegCount(); ++nLeg)
            kept.insert(pOwned->GetAt(i)->GetLeg(nLeg)->GetSymbolID());
    // Works both ways: a chosen leg's symbol must still be in the pool, and any other candidate's
    // symbol must not.
    for (const CString& strSymbol : symbols)
        EXPECT_EQ(StockMgr()->GetPoolStockKey(strSymbol) != nullptr, kept.count(strSymbol) != 0) << (LPCTSTR)strSymbol;
    EXPECT_NE(StockMgr()->GetPoolStockKey("TXO00.TF"), nullptr);
}

// The sort state goes through a cycle. A column other than 0 sorts, then reverses, then gives way
// to column 0 ascending, while column 0 has only its two directions.
TEST_F(StrategyListDlgTest, HeaderClicksSortReverseAndReturnToTheStrikeOrder)
{
    CStrategyPane* pCard = Card("CRule02");
    CStrategyListDlg dlg(pCard, CWnd::FromHandle(m_hParent));
    struct Seen {
        int nColumn;
        BOOL bAscending;
    };
    std::vector<Seen> seen;
    std::vector<CString> firstOrder;
    std::vector<CString> lastOrder;
    std::vector<CString> descending;
    Run(&dlg, [&] {
        firstOrder = Column(dlg.GetList(), 0);
        for (int nColumn : {4, 4, 4, 0, 0}) {
            dlg.OnHeaderClick(nColumn);
            seen.push_back({dlg.GetSortColumn(), dlg.IsSortAscending()});
            // The fourth click is the first on column 0 after the return to strikes, so the list
            // now stands in descending strike order.
            if (seen.size() == 4)
                descending = Column(dlg.GetList(), 0);
        }
        lastOrder = Column(dlg.GetList(), 0);
    });
    ASSERT_EQ(seen.size(), 5U);
    EXPECT_EQ(seen[0].nColumn, 4);
    EXPECT_EQ(seen[1].nColumn, 4);
    EXPECT_NE(seen[0].bAscending, seen[1].bAscending) << "the second click reverses";
    EXPECT_EQ(seen[2].nColumn, 0) << "the third goes back to the strikes";
    EXPECT_TRUE(seen[2].bAscending);
    EXPECT_EQ(seen[3].nColumn, 0);
    EXPECT_FALSE(seen[3].bAscending) << "column 0 only reverses";
    EXPECT_TRUE(seen[4].bAscending);
    EXPECT_EQ(lastOrder, firstOrder);
    ASSERT_FALSE(descending.empty());
    // A true reversal brings the last row of the opening order to the top.
    EXPECT_EQ(descending.front(), firstOrder.back());
}

TEST_F(StrategyListDlgTest, AStandardDeviationOutsideTheRangeIsRefusedAndTheLastValidOneComesBack)
{
    CStrategyPane* pCard = Card("CRule02");
    CStrategyListDlg dlg(pCard, CWnd::FromHandle(m_hParent));
    std::vector<CString> shown;
    CString strAfterTyping;
    CString strBefore;
    CString strAfter;
    Run(&dlg, [&] {
        CWnd* pEdit = dlg.GetDlgItem(1121);
        shown.push_back(CNumSpinCtrl::FormatValue(dlg.GetSpin()->GetPos()));
        strBefore = dlg.GetList()->GetItemText(dlg.GetList()->GetNextItem(-1, LVNI_SELECTED), 2);
        // One value above the range and one at its excluded lower end. After each the spin must
        // still give the 2 it opened with.
        for (const char* pszValue : {"25", "0"}) {
            pEdit->SetWindowText(pszValue);
            dlg.RecalcAll(TRUE);
            shown.push_back(CNumSpinCtrl::FormatValue(dlg.GetSpin()->GetPos()));
        }
        pEdit->SetWindowText("3.5");
        dlg.RecalcAll(TRUE);
        strAfter = dlg.GetList()->GetItemText(dlg.GetList()->GetNextItem(-1, LVNI_SELECTED), 2);
        shown.push_back(CNumSpinCtrl::FormatValue(dlg.GetSpin()->GetPos()));
        // A second decimal digit typed puts the last text back.
        pEdit->SetWindowText("1.25");
        pEdit->GetWindowText(strAfterTyping);
    });
    EXPECT_EQ(shown, (std::vector<CString> {"2", "2", "2", "3.5"}));
    // The value belongs to the class and not to the dialog, so it can be read after the dialog has
    // closed, and it stays 3.5 for what runs next.
    EXPECT_EQ(CStrategyListDlg::GetLastStdDev(), 3.5);
    EXPECT_FALSE(strAfter.IsEmpty()) << "the rows are computed again with the new value";
    EXPECT_EQ(strAfterTyping, "3.5");
}

TEST_F(StrategyListDlgTest, ARuleWithoutAGapDisablesTheGapAndOneWithoutARuleCloses)
{
    CStrategyPane* pCard = Card("CRule00");
    // The test means something only for a rule without a gap, so this is settled first.
    ASSERT_FALSE(pCard->GetRule()->UsesStrikeGap());
    CStrategyListDlg dlg(pCard, CWnd::FromHandle(m_hParent));
    // Both start as TRUE, so a step that never ran would fail the checks.
    BOOL bGap = TRUE;
    BOOL bLabel = TRUE;
    Run(&dlg, [&] {
        bGap = dlg.GetDlgItem(670)->IsWindowEnabled();
        bLabel = dlg.GetDlgItem(650)->IsWindowEnabled();
    });
    EXPECT_FALSE(bGap);
    EXPECT_FALSE(bLabel);

    // This card never had SetRule called. DoModal is called with no step queued to close the
    // dialog, so it has to come back by itself.
    CStrategyPane bare;
    CStrategyListDlg none(&bare, CWnd::FromHandle(m_hParent));
    EXPECT_EQ(none.DoModal(), IDCANCEL);
}

} // namespace
