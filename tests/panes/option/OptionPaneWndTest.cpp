/*
 * Runs the option pane as a window and checks loading, layout, sorting, scrolling, column widths,
 * trade marks and computed fields. A trade goes through m_hub as WM_ZUL_QUOTEDATA, reaches the
 * stock key in the pane's pool and then the field service of its side, where texts and marks are
 * read back. Chain rows are found at nTopRow plus the screen row, whereas the services go by row
 * keys, so a test has to translate before it asks for a cell. What the pane keeps for the page is
 * read from m_data.
 */
#include "panes/option/OptionPaneWnd.h"

#include "base/AppPaths.h"
#include "base/KeyPoolName.h"
#include "base/ColorSet.h"
#include "base/SysParam.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/muTrade/Order.h"
#include "outside/simmarket/SimOption.h"
#include "panes/option/OptionModeData.h"
#include "panes/option/calc/CalcFieldService.h"
#include "panes/option/calc/QuoteCellFormat.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "quotedata/StockMgr.h"
#include "tests/outside/simmarket/BlackClosedForms.h"
#include "tests/panes/option/OptionPaneDesktop.h"
#include "tests/panes/option/OptionPaneFixture.h"
#include "tests/panes/option/TestOptionPane.h"
#include "tests/panes/quote/TradeRecord.h"
#include "tests/quotedata/SimulatedMarket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using zultest::CTestOptionPane;
using zultest::kShippedOptionTitles;
using OptionPaneWndTest = zultest::COptionPaneFixture;

} // namespace

// Strikes are compared as numbers although they are kept as text; as plain text \"9.5\" would come
// after \"10\".
TEST(OptionChainRecordsTest, StrikeTextsCompareOnTheScaleOfTheLongerDecimals)
{
    struct Case {
        const char* a;
        const char* b;
        // The result is 0 when a is larger, 1 when both are equal and 2 when a is smaller.
        int nResult;
    };
    // With one decimal in the longer text, \"100\" against \"95.5\" is 1000 against 955, and
    // \"9.5\" against \"10\" is 95 against 100. Spaces in front and letters behind do not count,
    // and an empty text equals 0. The ten-digit pairs check that values around a thousand million
    // still compare in the right order.
    const Case cases[] = {{"12.5", "12.50", 1}, {"100", "95.5", 0}, {"9.5", "10", 2}, {"23000", "23100", 2},
        {"23100", "23000", 0}, {"0", "0", 1}, {" 100", "100", 1}, {"100x", "100", 1}, {"999999999", "1000000000", 2},
        {"1000000001", "1000000000", 0}, {"", "0", 1}};
    for (const Case& c : cases)
        EXPECT_EQ(CompareStrikeTexts(c.a, c.b), c.nResult) << c.a << " " << c.b;
}

// One terms record is filled again and again here, so a value missing from a text must be reset by
// the parse and not left over from the call before.
TEST(OptionChainRecordsTest, SeriesAttributesNeedTheFourValuesAndANumericStrike)
{
    SERIESTERMS terms;
    ASSERT_TRUE(ParseSeriesAttributes("V1=202406;V2=F4;V3=23000;V4=C", &terms));
    EXPECT_EQ(terms.nContract, 202406);
    EXPECT_STREQ(terms.szCode, "F4");
    EXPECT_STREQ(terms.szStrike, "23000");
    // Neither V5 nor V6 is given, so the kind falls back to W and 6.
    EXPECT_STREQ(terms.szKind, "W6");
    EXPECT_EQ(terms.nCall, 1);
    EXPECT_EQ(FormatMonthLabel(FormatSeriesLabel(terms), terms.szKind), "202406/F4");
    // The letter for the side is read in either case, and V5 and V6 join to form the kind.
    ASSERT_TRUE(ParseSeriesAttributes("V1=202406;V2=R4;V3=9.5;V4=p;V5=W;V6=2", &terms));
    EXPECT_EQ(terms.nCall, 0);
    EXPECT_STREQ(terms.szKind, "W2");
    EXPECT_EQ(FormatMonthLabel("202406/R4", "w6"), "202406/R4");
    // Entries are trimmed, the strike's value too; the first of a name stands.
    ASSERT_TRUE(ParseSeriesAttributes(" V1=202406 ; V2=F4 ;v3= 18000 ;V4=c;V4=P;V5=W;V6=", &terms));
    EXPECT_EQ(terms.nContract, 202406);
    EXPECT_STREQ(terms.szCode, "F4");
    EXPECT_STREQ(terms.szStrike, "18000");
    EXPECT_EQ(terms.nCall, 1);
    EXPECT_STREQ(terms.szKind, "W6");
    EXPECT_EQ(FormatSeriesLabel(terms), "202406/F4");
    // Texts past their room are cut.
    ASSERT_TRUE(ParseSeriesAttributes("V1=-7;V2=ABC;V3=123456789.5;V4=CALL;V5=WW;V6=345", &terms));
    EXPECT_EQ(FormatSeriesLabel(terms), "-7/AB");
    EXPECT_STREQ(terms.szStrike, "12345678");
    EXPECT_EQ(terms.nCall, 0);
    EXPECT_STREQ(terms.szKind, "WW34");
    // In turn: no V4, a strike that is no number, an empty text, and a strike of blanks.
    for (const char* pszBad : {"V1=202406;V2=F4;V3=23000", "V1=202406;V2=F4;V3=abc;V4=C", "", "V1=1;V2=A;V3= ;V4=C"})
        EXPECT_FALSE(ParseSeriesAttributes(pszBad, &terms)) << pszBad;
}

TEST_F(OptionPaneWndTest, TheShippedPageShowsTheNearMonthsStrikesAroundTheMoney)
{
    CTestOptionPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    EXPECT_EQ(ComboText(pPane->GetUnderlyingCombo(), pPane->GetUnderlyingCombo()->GetCurSel()), "台指選擇權");
    EXPECT_EQ(pPane->GetSpotID(), "TSE.TW");
    // The nearest month's future.
    EXPECT_EQ(pPane->GetFuturesID().Left(4), "FITX");
    ASSERT_EQ(pPane->GetMonthCombo()->GetCount(), 3);
    EXPECT_EQ(pPane->GetMonthCombo()->GetCurSel(), 0);
    const CHAINGROUP* pGroup = pPane->GetCurGroup();
    ASSERT_NE(pGroup, nullptr);
    // The list sizes are checked first, because the loop below reads both lists with the same
    // index.
    ASSERT_EQ(pGroup->calls.size(), 17u);
    ASSERT_EQ(pGroup->puts.size(), 17u);
    // Index i must mean the same strike on both sides, since a row is drawn from the two lists at
    // one index. The strikes also rise strictly: a result of 2 says the one before is smaller,
    // where 1 would reveal a duplicate.
    for (size_t i = 0; i < pGroup->calls.size(); ++i) {
        EXPECT_EQ(pGroup->calls[i]->terms.nCall, 1);
        EXPECT_EQ(pGroup->puts[i]->terms.nCall, 0);
        EXPECT_STREQ(pGroup->calls[i]->terms.szStrike, pGroup->puts[i]->terms.szStrike);
        if (i > 0) {
            EXPECT_EQ(CompareStrikeTexts(pGroup->calls[i - 1]->terms.szStrike, pGroup->calls[i]->terms.szStrike), 2);
        }
    }
    // This is a row of the chain and not of the screen. It is in view when it lies from nTopRow up
    // to, but not including, nTopRow plus the visible rows.
    const int nAtm = pPane->FindAtTheMoneyRow();
    ASSERT_GE(nAtm, 0);
    EXPECT_GE(nAtm, pGroup->nTopRow);
    EXPECT_LT(nAtm, pGroup->nTopRow + pPane->GetVisibleRows());
    EXPECT_EQ(pPane->GetColumnCount(), 9);
    SaveWindowPng(pPane->GetSafeHwnd(), "panes/option/chain");
}

TEST_F(OptionPaneWndTest, AnotherMonthReloadsItsSeries)
{
    CTestOptionPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    // The title is copied, because after the selection below the current group is another one.
    const CString strFirst = pPane->GetCurGroup()->strTitle;
    // Setting the selection from code sends no CBN_SELCHANGE, so the command has to be sent by
    // hand for the pane to notice.
    pPane->GetMonthCombo()->SetCurSel(2);
    pPane->SendMessage(WM_COMMAND, MAKEWPARAM(OPTION_MONTH_COMBO_ID, CBN_SELCHANGE),
        reinterpret_cast<LPARAM>(pPane->GetMonthCombo()->GetSafeHwnd()));
    ASSERT_NE(pPane->GetCurGroup(), nullptr);
    EXPECT_NE(pPane->GetCurGroup()->strTitle, strFirst);
    EXPECT_EQ(pPane->GetCurGroup()->strTitle, ComboText(pPane->GetMonthCombo(), 2));
    // The active item is saved as the layout type, a comma and the combo's label, so a later load
    // can tell a month from a strike.
    EXPECT_EQ(pPane->m_data.GetActiveItem(), "1," + ComboText(pPane->GetMonthCombo(), 2));
}

TEST_F(OptionPaneWndTest, TheSavedActiveItemPicksItsMonthOrStrikeElseTheDefaultIsSaved)
{
    // These two panes are opened just to learn the labels that the saved items below are made of.
    CTestOptionPane* pMonths = Open();
    CTestOptionPane* pStrikes = Open(2);
    ASSERT_NE(pMonths, nullptr);
    ASSERT_NE(pStrikes, nullptr);
    ASSERT_GE(pMonths->GetMonthCombo()->GetCount(), 2);
    ASSERT_GE(pStrikes->GetMonthCombo()->GetCount(), 4);
    CString strSecondMonth = ComboText(pMonths->GetMonthCombo(), 1);
    // Lower case shows that the label is matched without regard to case; the saved text then stays
    // as it was and is not rewritten in the combo's spelling.
    strSecondMonth.MakeLower();
    const CString strFourthStrike = ComboText(pStrikes->GetMonthCombo(), 3);
    // An item saved by strike does not count by month, even if its label is a good one. The last
    // case adds a 0 to a valid strike, so 18000 would become 180000: a label that merely starts
    // the same is no match. When nothing matches, entry 0 is selected and saved.
    struct {
        int nType;
        CString strSaved;
        int nSel;
        CString strKept;
    } cases[] = {
        {1, "1," + strSecondMonth, 1, "1," + strSecondMonth},
        {1, "1,nosuch", 0, "1," + ComboText(pMonths->GetMonthCombo(), 0)},
        {1, "2," + strFourthStrike, 0, "1," + ComboText(pMonths->GetMonthCombo(), 0)},
        {1, ",x", 0, "1," + ComboText(pMonths->GetMonthCombo(), 0)},
        {2, "2," + strFourthStrike, 3, "2," + strFourthStrike},
        {2, "2," + strFourthStrike + "0", 0, "2," + ComboText(pStrikes->GetMonthCombo(), 0)},
    };
    for (const auto& c : cases) {
        CTestOptionPane* pPane = Open(c.nType, 1, 800, [&](CTestOptionPane* p) { p->m_data.SetActiveItem(c.strSaved); });
        ASSERT_NE(pPane, nullptr) << c.strSaved;
        EXPECT_EQ(pPane->GetMonthCombo()->GetCurSel(), c.nSel) << c.strSaved;
        EXPECT_EQ(pPane->m_data.GetActiveItem(), c.strKept) << c.strSaved;
        // The pane's own text is in the combo's spelling, so it may differ in case from the saved
        // one.
        EXPECT_EQ(pPane->GetActiveItemText().CompareNoCase(c.strKept), 0) << c.strSaved;
    }
}

TEST_F(OptionPaneWndTest, TypeTwoShowsAStrikesMonths)
{
    CTestOptionPane* pPane = Open(2, 1);
    ASSERT_NE(pPane, nullptr);
    // By strike the second combo lists the strikes, and the rows become the months of the one
    // selected.
    EXPECT_EQ(pPane->GetMonthCombo()->GetCount(), pPane->GetStrikeCount());
    const CHAINGROUP* pGroup = pPane->GetCurGroup();
    ASSERT_NE(pGroup, nullptr);
    ASSERT_EQ(pGroup->calls.size(), 3u);
    // The contract is a number such as 202406, so a smaller one in the same list is the earlier
    // month.
    for (size_t i = 1; i < pGroup->calls.size(); ++i)
        EXPECT_LT(pGroup->calls[i - 1]->terms.nContract, pGroup->calls[i]->terms.nContract);
    SaveWindowPng(pPane->GetSafeHwnd(), "panes/option/chain-by-strike");
}

// The two tables lie on either side of the strikes and align their columns towards them: the calls
// to the right, the puts to the left.
TEST_F(OptionPaneWndTest, BothSidesColumnsMeetTheMiddleColumn)
{
    CTestOptionPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    COptionQuoteTableWnd* pCall = pPane->GetTable(TRUE);
    COptionQuoteTableWnd* pPut = pPane->GetTable(FALSE);
    CRect rcCall;
    pCall->GetClientRect(&rcCall);
    const int nLast = pCall->GetColumnCount() - 1;
    ASSERT_GT(nLast, 0);
    // Every column fits, so the call side's last one ends at the table's edge
    // beside the strikes, and the put side's first starts at its own.
    EXPECT_TRUE(pCall->IsColumnVisible(0));
    EXPECT_EQ(pCall->GetColumnRect(nLast).right, rcCall.right);
    // The width left over in the call table gathers in front of its first column, away from the
    // strikes.
    EXPECT_GT(pCall->GetColumnRect(0).left, 0);
    EXPECT_EQ(pPut->GetColumnRect(0).left, 0);
    CRect rcTable;
    pCall->GetWindowRect(&rcTable);
    // GetWindowRect answers in screen coordinates, while the strike column is given in the pane's,
    // so the rectangle is converted before the edges are compared.
    pPane->ScreenToClient(&rcTable);
    EXPECT_EQ(rcTable.right, pPane->GetStrikeColumnRect().left);
    // A click lands on the column drawn there.
    int nRow = -1;
    int nCol = -1;
    const CRect rcFirst = pCall->GetColumnRect(0);
    // Two pixels in from the column's edge and two below the header, to be clear of both borders.
    // The call columns do not start at 0, so a hit test that forgot the offset would miss.
    ASSERT_TRUE(pCall->HitTestCell(rcFirst.left + 2, pCall->GetHeaderHeight() + 2, &nRow, &nCol, NULL));
    EXPECT_EQ(nCol, 0);
}

TEST_F(OptionPaneWndTest, PutsOnlyHidesTheCallTable)
{
    CTestOptionPane* pPane = Open(1, 3);
    ASSERT_NE(pPane, nullptr);
    EXPECT_FALSE(pPane->GetTable(TRUE)->IsWindowVisible());
    EXPECT_TRUE(pPane->GetTable(FALSE)->IsWindowVisible());
    // A side that is not shown has no field service, so a caller has to be ready for null.
    EXPECT_EQ(pPane->GetFieldService(TRUE), nullptr);
    ASSERT_NE(pPane->GetFieldService(FALSE), nullptr);
    SaveWindowPng(pPane->GetSafeHwnd(), "panes/option/chain-puts-only");

    // A side shown alone stands right of the middle column, at the pane's left.
    for (int nShowType : {2, 3}) {
        CTestOptionPane* pOne = Open(1, nShowType);
        ASSERT_NE(pOne, nullptr);
        // Type 2 shows the calls alone and type 3 the puts, so the comparison yields the flag that
        // GetTable expects.
        COptionQuoteTableWnd* pShown = pOne->GetTable(nShowType == 2);
        EXPECT_FALSE(pOne->GetTable(nShowType != 2)->IsWindowVisible()) << nShowType;
        ASSERT_TRUE(pShown->IsWindowVisible()) << nShowType;
        CRect rcTable;
        pShown->GetWindowRect(&rcTable);
        pOne->ScreenToClient(&rcTable);
        EXPECT_EQ(pOne->GetStrikeColumnRect().left, 0) << nShowType;
        EXPECT_EQ(rcTable.left, pOne->GetStrikeColumnRect().right) << nShowType;
        EXPECT_GT(pOne->GetVisibleRows(), 0) << nShowType;
        // Its columns start at the middle column, stepped from the first.
        EXPECT_TRUE(pShown->IsLeftAligned()) << nShowType;
        // The calls would otherwise end at the middle column; shown alone they change over to the
        // alignment of the puts, which starts at the column's right edge.
        EXPECT_EQ(pShown->GetLayoutMode(), 1) << nShowType;
        EXPECT_EQ(pShown->GetColumnRect(0).left, 0) << nShowType;
    }
    // An unknown show type shows both sides.
    CTestOptionPane* pBoth = Open(1, 7);
    ASSERT_NE(pBoth, nullptr);
    EXPECT_TRUE(pBoth->GetTable(TRUE)->IsWindowVisible());
    EXPECT_TRUE(pBoth->GetTable(FALSE)->IsWindowVisible());
}

TEST_F(OptionPaneWndTest, EachTableReadsItsSidesRowsWithTheSeriesKeysOrTheirSpots)
{
    CTestOptionPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    const CHAINGROUP* pGroup = pPane->GetCurGroup();
    ASSERT_NE(pGroup, nullptr);
    // Compares the pointers themselves: the rows handed to a table must be the records of the
    // current group, in its order, and not copies.
    auto same = [](const CPtrArray& rows, const std::vector<SERIESREC*>& list) {
        return rows.GetSize() == static_cast<INT_PTR>(list.size())
            && std::equal(list.begin(), list.end(), rows.GetData());
    };
    for (BOOL bCall : {TRUE, FALSE}) {
        CPtrArray rows, others, spotRows, spotOthers;
        CStockkeyPoolMgr* pSeries = nullptr;
        CStockkeyPoolMgr* pSpots = nullptr;
        ASSERT_TRUE(pPane->GetTableRows(pPane->GetTable(bCall), rows, others, &pSeries));
        ASSERT_TRUE(pPane->GetTableRowsUnderlying(pPane->GetTable(bCall), spotRows, spotOthers, &pSpots));
        // The call table gets no second list. The put table gets the calls as well, and it is the
        // one that carries the arbitrage columns, which need both sides.
        const std::vector<SERIESREC*> none;
        EXPECT_TRUE(same(rows, bCall ? pGroup->calls : pGroup->puts)) << bCall;
        EXPECT_TRUE(same(others, bCall ? none : pGroup->calls)) << bCall;
        EXPECT_TRUE(same(spotRows, bCall ? pGroup->calls : pGroup->puts)) << bCall;
        EXPECT_TRUE(same(spotOthers, bCall ? none : pGroup->calls)) << bCall;
        EXPECT_EQ(pSeries, pPane->GetSeriesPool());
        // The spot pool holds what a shown series is priced on, the series pool does not.
        const SERIESREC* pShown = (bCall ? pGroup->calls : pGroup->puts)[static_cast<size_t>(pGroup->nTopRow)];
        ASSERT_FALSE(pShown->strSpotID.IsEmpty());
        ASSERT_NE(pSpots, nullptr);
        EXPECT_NE(pSpots->GetPoolStockKey(pShown->strSpotID), nullptr);
        EXPECT_EQ(pSeries->GetPoolStockKey(pShown->strSpotID), nullptr);
    }
    CPtrArray rows, others;
    CStockkeyPoolMgr* pPool = nullptr;
    // Without a table the call fails and leaves the pool pointer as it was, here null.
    EXPECT_FALSE(pPane->GetTableRowsUnderlying(NULL, rows, others, &pPool));
    EXPECT_EQ(pPool, nullptr);
}

// A button's tool id is 100 or 200 plus its row on the screen, so after a scroll the same id must
// name another series.
TEST_F(OptionPaneWndTest, EachRowButtonTellsItsSeriesAndFollowsTheTopRow)
{
    // The tip's series, without the name after it.
    const auto tipOf = [](CTestOptionPane* pPane, UINT nID) {
        CString strText;
        pPane->GetToolTips()->GetText(strText, pPane, nID);
        // A tip without a comma is returned whole, so an id without a tool gives an empty text.
        const int nComma = strText.Find(',');
        return nComma < 0 ? strText : strText.Left(nComma);
    };
    // Short enough to scroll.
    CTestOptionPane* pPane = Open(1, 1, 300);
    ASSERT_NE(pPane, nullptr);
    const CHAINGROUP* pGroup = pPane->GetCurGroup();
    ASSERT_NE(pGroup, nullptr);
    // Two visible rows are needed, as the put tip below is read from row 1.
    ASSERT_GT(pPane->GetVisibleRows(), 1);
    const int nTop = pGroup->nTopRow;
    EXPECT_EQ(tipOf(pPane, 100), pGroup->calls[static_cast<size_t>(nTop)]->szSymbol);
    EXPECT_EQ(tipOf(pPane, 201), pGroup->puts[static_cast<size_t>(nTop + 1)]->szSymbol);
    const int nShown = pPane->GetVisibleRows();
    EXPECT_TRUE(tipOf(pPane, 100 + nShown).IsEmpty()) << "no tool past the visible rows";
    // At the very top a step up would do nothing, so the direction is chosen to suit the position,
    // and the scroll must succeed.
    ASSERT_TRUE(pPane->ScrollRows(nTop > 0 ? -1 : 1));
    EXPECT_EQ(tipOf(pPane, 100), pGroup->calls[static_cast<size_t>(pGroup->nTopRow)]->szSymbol);

    CTestOptionPane* pPuts = Open(1, 3);
    ASSERT_NE(pPuts, nullptr);
    EXPECT_TRUE(tipOf(pPuts, 100).IsEmpty()) << "puts only: no call buttons";
    EXPECT_EQ(tipOf(pPuts, 200), pPuts->GetCurGroup()->puts[static_cast<size_t>(pPuts->GetCurGroup()->nTopRow)]->szSymbol);
}

// Three clicks on one header go through descending (2), ascending (1) and the natural order (0).
TEST_F(OptionPaneWndTest, HeaderClicksSortDescendingAscendingNatural)
{
    CTestOptionPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    // The symbols are copied as text, because sorting rearranges the very list they come from.
    std::vector<std::string> natural;
    for (const SERIESREC* p : pPane->GetCurGroup()->calls)
        natural.push_back(p->szSymbol);
    // Column 2 is the last price.
    auto value = [&](size_t i) {
        CString strText;
        CStockKey* pKey = pPane->GetSeriesPool()->GetPoolStockKey(pPane->GetCurGroup()->calls[i]->szSymbol);
        return pKey != NULL ? pKey->GetDoubleFieldString(MU_FIELD_LAST, strText) : -2147483648.0;
    };
    pPane->ToggleSortColumn(TRUE, 2);
    EXPECT_EQ(pPane->GetSortOrder(), 2);
    // The sort column is kept as a field id, 48 for the last price, while GetSortState below gives
    // the position of the column in the header, 2.
    EXPECT_EQ(pPane->GetSortColumn(), 48);
    int nOrder = 0;
    int nTable = 0;
    EXPECT_EQ(pPane->GetSortState(&nOrder, &nTable), 2) << "the header marks the sorted column";
    EXPECT_EQ(nOrder, 2);
    EXPECT_EQ(nTable, COptionQuoteTableWnd::kCallTableID);
    EXPECT_GE(value(0), value(1));
    pPane->ToggleSortColumn(TRUE, 2);
    EXPECT_EQ(pPane->GetSortOrder(), 1);
    EXPECT_LE(value(0), value(1));
    pPane->ToggleSortColumn(TRUE, 2);
    EXPECT_EQ(pPane->GetSortOrder(), 0);
    // In the natural order no header carries a mark, which -1 stands for.
    EXPECT_EQ(pPane->GetSortState(&nOrder, &nTable), -1);
    std::vector<std::string> after;
    for (const SERIESREC* p : pPane->GetCurGroup()->calls)
        after.push_back(p->szSymbol);
    EXPECT_EQ(after, natural);
    // Each row keeps its call and put together.
    pPane->ToggleSortColumn(FALSE, 2);
    for (size_t i = 0; i < pPane->GetCurGroup()->calls.size(); ++i)
        EXPECT_STREQ(pPane->GetCurGroup()->calls[i]->terms.szStrike, pPane->GetCurGroup()->puts[i]->terms.szStrike);
}

// A mark is tied to one cell: it needs a changed value to appear and the pane's timer to go away.
TEST_F(OptionPaneWndTest, ATradeMarksOnlyItsChangedCellsUntilTheHeartbeatClearsThem)
{
    CTestOptionPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    const CHAINGROUP* pGroup = pPane->GetCurGroup();
    const int nRow = 1;
    // nRow is a row on the screen, so the top row is added to find its series in the chain.
    const SERIESREC* pSeries = pGroup->calls[static_cast<size_t>(pGroup->nTopRow + nRow)];
    CStockKey* pKey = pPane->GetSeriesPool()->GetPoolStockKey(pSeries->szSymbol);
    ASSERT_NE(pKey, nullptr);
    const int nLast = pKey->GetField(MU_FIELD_LAST);
    ASSERT_GT(nLast, 0);
    ZNSymbolNotify record = zultest::TradeRecord(pSeries->szSymbol, nLast + 50);
    // SendMessage returns after the trade has been handled, so the key, the texts and the marks
    // can be read straight away.
    m_hub.SendMessage(WM_ZUL_QUOTEDATA, ZNS_SymbolTick, reinterpret_cast<LPARAM>(&record));
    EXPECT_EQ(pKey->GetField(MU_FIELD_LAST), nLast + 50);
    EXPECT_TRUE(pPane->IsCellMarked(TRUE, nRow, 2));
    // Neither the other rows nor the puts changed.
    EXPECT_FALSE(pPane->IsCellMarked(TRUE, nRow + 1, 2));
    EXPECT_FALSE(pPane->IsCellMarked(FALSE, nRow, 2));
    CCalcFieldService* pService = pPane->GetFieldService(TRUE);
    // The service knows its rows by key, so the screen row is turned into one first.
    const int nRowKey = pPane->GetRowKey(nRow);
    CString strText;
    EXPECT_EQ(pService->GetFieldText(nRowKey, MU_FIELD_LAST, strText), nLast + 50);
    CString strExpected;
    // The text is expected just as the stock key forms it, so a cell and the key cannot drift
    // apart in their format.
    pKey->GetFieldString(MU_FIELD_LAST, strExpected, 0);
    EXPECT_EQ(strText, strExpected);
    // The mark lasts until the second heartbeat second after its stamp.
    pPane->OnTimerTick();
    EXPECT_TRUE(pPane->IsCellMarked(TRUE, nRow, 2));
    int nCell = -1;
    ASSERT_TRUE(pService->LookupColumn(MU_FIELD_LAST, nCell));
    CCalcFieldCell* pCell = pService->FindRow(nRowKey)->GetCellPtr(nCell);
    // The stamp is moved back by 3 seconds instead of waiting, so the next tick finds the mark
    // past its time.
    pCell->SetStamp(pCell->GetStamp() - CTimeSpan(3));
    pPane->OnTimerTick();
    EXPECT_FALSE(pPane->IsCellMarked(TRUE, nRow, 2));
}

TEST_F(OptionPaneWndTest, ATradeOfTheMonthsFutureMovesTheInnerValuesOfItsSeriesAndOneOfTheSpotDoesNot)
{
    CTestOptionPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    const CHAINGROUP* pGroup = pPane->GetCurGroup();
    const CString strFuture = pGroup->calls[static_cast<size_t>(pGroup->nTopRow)]->strFutureID;
    ASSERT_FALSE(strFuture.IsEmpty());
    // If the series were priced on the spot itself, the spot trade below would rightly move the
    // value and the test would prove nothing.
    ASSERT_NE(strFuture.CompareNoCase(pPane->GetSpotID()), 0);
    CStockkeyPoolMgr pool(0);
    pool.Init(ZUL_KEYPOOL_NAME);
    ASSERT_TRUE(pool.AddPoolStockKey(strFuture, FALSE, TRUE, TRUE));
    ASSERT_TRUE(pool.AddPoolStockKey(pPane->GetSpotID(), FALSE, TRUE, TRUE));
    CStockKey* pFuture = pool.GetPoolStockKey(strFuture);
    CStockKey* pSpot = pool.GetPoolStockKey(pPane->GetSpotID());
    ASSERT_NE(pFuture, nullptr);
    ASSERT_NE(pSpot, nullptr);
    // The first line's call is the lowest strike, in the money.
    auto inner = [pPane] {
        CString str;
        pPane->GetFieldService(TRUE)->GetFieldText(pPane->GetRowKey(0), OPTFIELD_INTRINSIC, str);
        return str;
    };
    // A trade 2% up, in the feed's units.
    auto higher = [](CStockKey* pKey) { return pKey->GetField(MU_FIELD_LAST) / pKey->GetPriceFactor() / 50 * 51; };
    const CString strBefore = inner();
    // The spot trade has to go first. After the future's trade the text would already differ from
    // strBefore, and the spot's lack of effect could not be seen.
    ZNSymbolNotify spot = zultest::TradeRecord(pPane->GetSpotID(), higher(pSpot));
    m_hub.SendMessage(WM_ZUL_QUOTEDATA, ZNS_SymbolTick, reinterpret_cast<LPARAM>(&spot));
    EXPECT_EQ(inner(), strBefore);
    ZNSymbolNotify future = zultest::TradeRecord(strFuture, higher(pFuture));
    m_hub.SendMessage(WM_ZUL_QUOTEDATA, ZNS_SymbolTick, reinterpret_cast<LPARAM>(&future));
    EXPECT_NE(inner(), strBefore);
}

// The intrinsic value must exist in each row of the call service, whereas an implied volatility
// may be missing for a series whose price has no solution.
TEST_F(OptionPaneWndTest, TheFormulaColumnsHaveValuesAgainstTheMonthsFuture)
{
    CTestOptionPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    CCalcFieldService* pService = pPane->GetFieldService(TRUE);
    ASSERT_NE(pService, nullptr);
    int nWithVolatility = 0;
    ASSERT_GT(pService->GetRowCount(), 0);
    for (int nRow = 0; nRow < pService->GetRowCount(); ++nRow) {
        const int nRowKey = pService->GetRowKeyAt(nRow);
        CString strIntrinsic;
        pService->GetFieldText(nRowKey, OPTFIELD_INTRINSIC, strIntrinsic);
        EXPECT_NE(strIntrinsic, "--") << nRow;
        EXPECT_FALSE(strIntrinsic.IsEmpty()) << nRow;
        CString strVolatility;
        pService->GetFieldText(nRowKey, OPTFIELD_IMPLIED_VOL, strVolatility);
        // \"--\" is the text for no value; such rows are passed over, and the count at the end
        // makes sure that not every row was.
        if (strVolatility != "--") {
            ++nWithVolatility;
            EXPECT_EQ(strVolatility.Right(1), "%");
            // atof stops at the percent sign, so \"18.25%\" is read as 18.25 and the bounds are in
            // percent.
            const double d = atof(strVolatility);
            EXPECT_GT(d, 5.0) << nRow;
            EXPECT_LT(d, 60.0) << nRow;
        }
    }
    EXPECT_GT(nWithVolatility, 0);
}

TEST_F(OptionPaneWndTest, AReloadFormsTheComputedCellsAtTheirFirstReadWithTheSameTextsAndValues)
{
    CTestOptionPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    // Collects text and value of the visible cells row by row. Reading a cell is what makes the
    // service form it, so the lists hold what a paint would show. Without a service the list is
    // empty.
    auto cells = [&](BOOL bCall) {
        std::vector<std::pair<CString, long>> out;
        CCalcFieldService* pService = pPane->GetFieldService(bCall);
        for (int nRow = 0; pService != NULL && nRow < pPane->GetVisibleRows(); ++nRow) {
            for (int nCol = 0; nCol < pPane->GetColumnCount(); ++nCol) {
                CString strText;
                const long nValue = pService->GetFieldText(pPane->GetRowKey(nRow), pPane->GetColumnField(nCol), strText);
                out.emplace_back(strText, nValue);
            }
        }
        return out;
    };
    const auto calls = cells(TRUE);
    const auto puts = cells(FALSE);
    // Guards against two empty lists, which would compare equal and hide a missing service.
    ASSERT_EQ(calls.size(), static_cast<size_t>(pPane->GetVisibleRows() * pPane->GetColumnCount()));
    // The flags ask for a full reload that keeps the selection, after which no trade has come in,
    // so text and value must be the same in each cell.
    ASSERT_TRUE(pPane->ReloadChain(TRUE, TRUE, TRUE, TRUE, TRUE));
    EXPECT_EQ(cells(TRUE), calls);
    EXPECT_EQ(cells(FALSE), puts);
}

TEST_F(OptionPaneWndTest, PagingStepsAPageAtATimeAndStartsOverAfterTheLast)
{
    CTestOptionPane* pPane = Open(1, 1, 240);
    ASSERT_NE(pPane, nullptr);
    const int v = pPane->GetVisibleRows();
    const int n = static_cast<int>(pPane->GetCurGroup()->calls.size());
    ASSERT_GT(v, 0);
    // More than two pages are needed, or the first step could not be a whole one.
    ASSERT_LT(2 * v, n);
    // The pane opens centred on the money, so it is moved to the top first; a step of the full
    // length stops at row 0.
    pPane->ScrollRows(-n);
    EXPECT_EQ(pPane->GetCurGroup()->nTopRow, 0);
    std::vector<int> tops;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(pPane->PageRows());
        tops.push_back(pPane->GetCurGroup()->nTopRow);
    }
    // A page on, the last page whole, then the first again.
    EXPECT_EQ(tops[0], v);
    const auto last = std::find(tops.begin(), tops.end(), n - v);
    ASSERT_NE(last, tops.end());
    // The last page must not be the final entry collected, since the one after it is read next.
    ASSERT_NE(last + 1, tops.end());
    EXPECT_EQ(*(last + 1), 0);
    for (int nTop : tops)
        EXPECT_LE(nTop, n - v);
}

TEST_F(OptionPaneWndTest, TheScrollPositionFollowsTheCentredRowsAndStandsThroughAReload)
{
    CTestOptionPane* pPane = Open(1, 1, 240);
    ASSERT_NE(pPane, nullptr);
    ASSERT_LT(pPane->GetVisibleRows(), pPane->GetLineCount());
    const int nCentred = pPane->GetFirstLine();
    // There must be a row above the centred one, as the test scrolls one line up.
    ASSERT_GT(nCentred, 0);
    SCROLLINFO info {};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(pPane->GetScrollBar()->GetScrollInfo(&info, SIF_ALL));
    EXPECT_EQ(info.nPos, nCentred);
    // The shipped page names no active item until a month is picked.
    const CString strItem = pPane->m_data.GetActiveItem();
    CString strExpected;
    // The position is saved behind the active item. An item has a comma of its own, as in
    // \"1,202406/F4,3\", so the row is the part after the last comma.
    strExpected.Format("%s,%d", static_cast<LPCSTR>(strItem), nCentred);
    EXPECT_EQ(pPane->m_data.GetScrollPosInfo(), strExpected);

    // A reload that keeps the selection, as a changed symbol list asks,
    // shows the rows the user scrolled to.
    const int nScrolled = nCentred - 1;
    // The thumb position travels in the high word of wParam, next to the scroll code.
    pPane->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, nScrolled),
        reinterpret_cast<LPARAM>(pPane->GetScrollBar()->GetSafeHwnd()));
    ASSERT_EQ(pPane->GetFirstLine(), nScrolled);
    ASSERT_TRUE(pPane->ReloadChain(TRUE, TRUE, TRUE, TRUE, TRUE));
    EXPECT_EQ(pPane->GetFirstLine(), nScrolled);
    strExpected.Format("%s,%d", static_cast<LPCSTR>(strItem), nScrolled);
    EXPECT_EQ(pPane->m_data.GetScrollPosInfo(), strExpected);
}

// With the cycle mode on, a pane does not centre on the money but opens at its saved row, or at
// row 0.
TEST_F(OptionPaneWndTest, APagePagingByTheTimerOpensAtItsSavedRows)
{
    CTestOptionPane* pProbe = Open(1, 1, 240);
    ASSERT_NE(pProbe, nullptr);
    // The second month is used, so that opening on it also shows that the saved item was taken and
    // not the default.
    const CString strItem = "1," + ComboText(pProbe->GetMonthCombo(), 1);
    struct Case {
        CString strInfo;
        int nExpected;
    };
    // Another item's position, or none, leaves the first rows.
    const Case cases[] = {{strItem + ",4", 4}, {"1,209901/Z9,4", 0}, {"", 0}, {strItem + ",-3", 0}};
    for (const Case& c : cases) {
        CTestOptionPane* pPane = Open(1, 1, 240, [&](CTestOptionPane* p) {
            p->m_data.SetCycleMode(1);
            p->m_data.SetActiveItem(strItem);
            p->m_data.SetScrollPosInfo(c.strInfo);
        });
        ASSERT_NE(pPane, nullptr);
        // Checked before the row, since a row means something only within its own month.
        EXPECT_EQ(pPane->GetCurGroup()->strTitle, ComboText(pPane->GetMonthCombo(), 1));
        EXPECT_EQ(pPane->GetFirstLine(), c.nExpected) << c.strInfo;
    }
}

TEST_F(OptionPaneWndTest, TheScrollBarStepsLinesAndPagesWithinTheChain)
{
    CTestOptionPane* pPane = Open(1, 1, 240);
    ASSERT_NE(pPane, nullptr);
    const int v = pPane->GetVisibleRows();
    const int n = pPane->GetLineCount();
    ASSERT_GT(v, 0);
    ASSERT_LT(2 * v, n);
    const HWND hBar = pPane->GetScrollBar()->GetSafeHwnd();
    // Moves to the case's starting line before the message is sent, so a case does not depend on
    // where the one before ended.
    auto scroll = [&](int nFrom, UINT nCode, UINT nPos = 0) {
        pPane->ScrollRows(nFrom - pPane->GetFirstLine());
        pPane->SendMessage(WM_VSCROLL, MAKEWPARAM(nCode, nPos), reinterpret_cast<LPARAM>(hBar));
        return pPane->GetFirstLine();
    };
    const int nEnd = n - v;
    // With 17 lines and 5 visible nEnd is 12. A page up from 6 reaches 1, and from 1 it stops at 0
    // and not at -4. A page down from 11 stops at 12, and a thumb position of 22 is held at 12
    // too.
    struct {
        int nFrom;
        UINT nCode;
        UINT nPos;
        int nExpected;
    } const cases[] = {
        {0, SB_LINEUP, 0, 0},
        {0, SB_LINEDOWN, 0, 1},
        {nEnd, SB_LINEDOWN, 0, nEnd},
        {v + 1, SB_PAGEUP, 0, 1},
        {1, SB_PAGEUP, 0, 0},
        {0, SB_PAGEDOWN, 0, v},
        {nEnd - 1, SB_PAGEDOWN, 0, nEnd},
        {0, SB_THUMBTRACK, 3, 3},
        {0, SB_THUMBPOSITION, static_cast<UINT>(n + 5), nEnd},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scroll(c.nFrom, c.nCode, c.nPos), c.nExpected) << c.nFrom << " code " << c.nCode;
    SCROLLINFO info {};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(pPane->GetScrollBar()->GetScrollInfo(&info, SIF_ALL));
    // nMax is the last line and not the count. With a page of v the bar itself can go to nMax - v
    // + 1 = n - v, which is the same end the pane keeps to.
    EXPECT_EQ(info.nMax, n - 1);
    EXPECT_EQ(static_cast<int>(info.nPage), v);
    EXPECT_EQ(info.nPos, nEnd);
    CString strExpected;
    strExpected.Format("%s,%d", static_cast<LPCSTR>(pPane->m_data.GetActiveItem()), nEnd);
    // This is the position after the last case, so a position cut back to the end is saved as cut
    // and not as asked for.
    EXPECT_EQ(pPane->m_data.GetScrollPosInfo(), strExpected);

    // A wheel notch is a page; the page button switches the timer's paging.
    scroll(0, SB_THUMBPOSITION, 0);
    // The notch is a signed number in the high word; a negative one turns the wheel down. The cast
    // to WORD keeps its bits, so -120 arrives as -120.
    pPane->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
    EXPECT_EQ(pPane->GetFirstLine(), v);
    pPane->SendMessage(WM_KEYDOWN, VK_UP, 0);
    EXPECT_EQ(pPane->GetFirstLine(), v - 1);
    pPane->SendMessage(WM_KEYDOWN, VK_PRIOR, 0);
    // A page up from v - 1 would lead to -1 and is held at 0.
    EXPECT_EQ(pPane->GetFirstLine(), 0);
    CMUTwoStateBtn* pPage = pPane->GetPageButton();
    EXPECT_TRUE(pPage->IsWindowEnabled());
    EXPECT_EQ(pPage->GetCheck(), 0);
    // The click must both check the button and set the cycle mode in the settings, or a page
    // opened again would not go on paging.
    pPane->SendMessage(WM_COMMAND, MAKEWPARAM(OPTION_PAGE_BUTTON_ID, BN_CLICKED),
        reinterpret_cast<LPARAM>(pPage->GetSafeHwnd()));
    EXPECT_EQ(pPage->GetCheck(), 1);
    EXPECT_EQ(pPane->m_data.GetCycleMode(), 1);
}

TEST_F(OptionPaneWndTest, ThePageButtonIsOffWhenEveryLineFits)
{
    CTestOptionPane* pPane = Open(1, 1, 800);
    ASSERT_NE(pPane, nullptr);
    // This is what the button depends on: with the whole chain in view there is nothing to page
    // to.
    ASSERT_GE(pPane->GetVisibleRows(), pPane->GetLineCount());
    EXPECT_FALSE(pPane->GetPageButton()->IsWindowEnabled());
    EXPECT_EQ(pPane->GetPageButton()->GetCheck(), 0);
}

TEST_F(OptionPaneWndTest, HeaderArrowsShowWhileColumnsAreOutOfViewAndTheKeysStepBothTables)
{
    CTestOptionPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    for (UINT nID = OPTION_ARROW_FIRST_ID; nID <= OPTION_ARROW_LAST_ID; ++nID)
        EXPECT_FALSE(pPane->GetArrow(nID)->IsWindowVisible()) << nID;
    // The narrower pane pushes columns out of view. Both tables still stand at their first column,
    // so the forward arrows appear and those that lead back stay hidden.
    pPane->MoveWindow(0, 0, 640, 800);
    PumpUntilIdle();
    EXPECT_TRUE(pPane->GetArrow(1102)->IsWindowVisible());
    EXPECT_TRUE(pPane->GetArrow(1103)->IsWindowVisible());
    EXPECT_FALSE(pPane->GetArrow(1104)->IsWindowVisible());
    // 1102 and 1104 step the calls forward and back, so the puts must stay at column 0.
    pPane->SendMessage(WM_COMMAND, MAKEWPARAM(1102, BN_CLICKED), reinterpret_cast<LPARAM>(pPane->GetArrow(1102)->GetSafeHwnd()));
    EXPECT_EQ(pPane->GetTable(TRUE)->GetFirstScrolledColumn(), 1);
    EXPECT_EQ(pPane->GetTable(FALSE)->GetFirstScrolledColumn(), 0);
    EXPECT_TRUE(pPane->GetArrow(1104)->IsWindowVisible());
    PumpUntilIdle();
    SaveWindowPng(pPane->GetSafeHwnd(), "panes/option/chain-narrow-stepped");
    pPane->SendMessage(WM_COMMAND, MAKEWPARAM(1104, BN_CLICKED), reinterpret_cast<LPARAM>(pPane->GetArrow(1104)->GetSafeHwnd()));
    EXPECT_EQ(pPane->GetTable(TRUE)->GetFirstScrolledColumn(), 0);
    EXPECT_FALSE(pPane->GetArrow(1104)->IsWindowVisible());
    // Back at the first column another step back does nothing.
    pPane->SendMessage(WM_COMMAND, MAKEWPARAM(1104, BN_CLICKED), 0);
    EXPECT_EQ(pPane->GetTable(TRUE)->GetFirstScrolledColumn(), 0);
    // The arrow keys step the same way.
    pPane->SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
    EXPECT_EQ(pPane->GetTable(TRUE)->GetFirstScrolledColumn(), 1);
    pPane->SendMessage(WM_KEYDOWN, VK_LEFT, 0);
    EXPECT_EQ(pPane->GetTable(TRUE)->GetFirstScrolledColumn(), 0);
}

TEST_F(OptionPaneWndTest, OptionRowsRefillInPlaceAndRefreshWithTheCallersValues)
{
    CTestOptionPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    std::vector<CString> series;
    for (const SERIESREC* p : pPane->GetCurGroup()->calls) {
        // Placeholders are left out, because the rows built below need series that stand for a
        // real quote.
        if (!p->IsPlaceholder())
            series.push_back(p->szSymbol);
    }
    ASSERT_GE(series.size(), 3u);
    CStockkeyPoolMgr* pPool = pPane->GetSeriesPool();
    CUIntArray fields;
    // 48 is the last price; the sum of the service's behaviour below is checked on these four
    // fields.
    for (UINT n : {48u, 114u, 151u, 213u})
        fields.Add(n);
    CStringArray symbols;
    symbols.Add(series[0]);
    symbols.Add(series[1]);
    // The row keys are chosen freely by the caller and run alongside the symbols: series 0 is row
    // 10, series 1 is row 11.
    CUIntArray keys;
    keys.Add(10);
    keys.Add(11);
    // The second symbol has no entry: no value, not the first one's.
    const std::vector<CInnerTimeValues> values {{250, 30, "2.50", "0.30"}};
    CCalcFieldService service;
    service.BuildOptionRows(pPool, NULL, &symbols, &fields, &keys, &values, TRUE, kNoValueDouble);
    ASSERT_EQ(service.GetRowCount(), 2);
    CString strText;
    EXPECT_EQ(service.GetFieldText(10, OPTFIELD_INTRINSIC, strText), 250);
    EXPECT_EQ(strText, "2.50");
    // No value is the lowest 32-bit integer. The cast goes through int so that it is compared as a
    // negative number. The text is empty here, unlike the \"--\" of a reset cell.
    EXPECT_EQ(service.GetFieldText(11, OPTFIELD_INTRINSIC, strText), static_cast<long>(static_cast<int>(0x80000000)));
    EXPECT_TRUE(strText.IsEmpty());

    // Without a reset a series held is refilled in place, a new one appended.
    CStringArray more;
    more.Add(series[1]);
    more.Add(series[2]);
    CUIntArray moreKeys;
    moreKeys.Add(20);
    moreKeys.Add(12);
    // Series 1 is held already under key 11, so it is refilled there and the new key 20 is
    // dropped. Series 2 is new and goes to the end, at position 2, with its key 12.
    service.BuildOptionRows(pPool, NULL, &more, &fields, &moreKeys, NULL, FALSE, kNoValueDouble);
    ASSERT_EQ(service.GetRowCount(), 3);
    EXPECT_NE(service.FindRow(11), nullptr);
    EXPECT_EQ(service.FindRow(20), nullptr);
    EXPECT_EQ(service.GetRowKeyAt(2), 12);

    CStockKey* pKey = pPool->GetPoolStockKey(series[0]);
    ASSERT_NE(pKey, nullptr);
    CFieldTextCache cache;
    // The values are those the row was built with, so no field may report a change.
    service.UpdateOptionRow(pKey, NULL, 10, &cache, 250, 30, "2.50", "0.30", FALSE, 0, kNoValueDouble);
    for (int nField : {48, 114, 151, 213})
        EXPECT_EQ(service.GetFieldChanged(10, nField), 0) << nField;
    // Only the field asked for is formed again.
    service.UpdateOptionRow(pKey, NULL, 10, &cache, 260, 30, "2.60", "0.30", FALSE, 151, kNoValueDouble);
    EXPECT_EQ(service.GetFieldText(10, OPTFIELD_INTRINSIC, strText), 250);
    // A trade marks the last price even with its text unchanged; the
    // caller's values stand, and the strike distance keeps its text.
    service.UpdateOptionRow(pKey, NULL, 10, &cache, 260, 30, "2.60", "0.30", TRUE, 0, kNoValueDouble);
    EXPECT_EQ(service.GetFieldChanged(10, 48), 1);
    EXPECT_EQ(service.GetFieldHighlight(10, 48), 1);
    EXPECT_EQ(service.GetFieldText(10, OPTFIELD_INTRINSIC, strText), 260);
    EXPECT_EQ(strText, "2.60");
    EXPECT_EQ(service.GetFieldChanged(10, OPTFIELD_INTRINSIC), 1);
    EXPECT_EQ(service.GetFieldChanged(10, OPTFIELD_TIME_VALUE), 0);
    service.GetFieldText(10, OPTFIELD_STRIKE_DISTANCE, strText);
    EXPECT_EQ(strText, "--");
    EXPECT_TRUE(cache.IsTextGrown());
    // The same values again: the flag in the cache speaks for the latest update and not for the
    // ones before.
    service.UpdateOptionRow(pKey, NULL, 10, &cache, 260, 30, "2.60", "0.30", FALSE, 0, kNoValueDouble);
    EXPECT_FALSE(cache.IsTextGrown());

    // Clears the marks of the whole row, including the one the trade set on the last price.
    service.SetRowChanged(10, FALSE);
    EXPECT_EQ(service.GetFieldChanged(10, 48), 0);
    // After a reset the row is still there, but its quote cells have no value and show \"--\".
    service.ResetQuoteCells();
    EXPECT_EQ(service.GetFieldText(10, 48, strText), static_cast<long>(static_cast<int>(0x80000000)));
    EXPECT_EQ(strText, "--");
}

TEST_F(OptionPaneWndTest, ADroppedColumnWidthIsKeptPerTableAndADragHoldsTheMarks)
{
    CTestOptionPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    // Sends the pane what a table sends when a header border is moved. Row -1 stands for the
    // header, and nID tells which table it is. In a drag notification nWidth is a flag: 1 at the
    // start, 0 at the end.
    auto notify = [pPane](UINT nID, UINT nCode, int nCol, int nWidth) {
        NMTABLECELL info {};
        info.hdr.idFrom = nID;
        info.hdr.code = nCode;
        info.nRow = -1;
        info.nCol = nCol;
        info.nWidth = nWidth;
        pPane->SendMessage(WM_NOTIFY, nID, reinterpret_cast<LPARAM>(&info));
    };
    notify(COptionQuoteTableWnd::kCallTableID, TABLE_NOTIFY_COLUMNWIDTH, 2, 4);
    const CUIntArray* pCall = pPane->m_data.GetCallGridColWidths();
    // One dropped border saves the widths of the whole table, so the list has an entry per column
    // at once.
    ASSERT_EQ(pCall->GetSize(), static_cast<INT_PTR>(std::size(kShippedOptionTitles)));
    EXPECT_EQ((*pCall)[2], 10u) << "no narrower than the table's least width";
    const UINT nFirst = static_cast<UINT>(pPane->GetTable(TRUE)->GetColumn(0)->nWidth);
    EXPECT_EQ((*pCall)[0], nFirst) << "the other columns keep the widths they had";
    // The table gets the corrected width as well, so what is shown and what is saved agree.
    EXPECT_EQ(pPane->GetTable(TRUE)->GetColumn(2)->nWidth, 10);
    ASSERT_EQ(pPane->m_data.GetPutGridColWidths()->GetSize(), pCall->GetSize());
    EXPECT_EQ((*pPane->m_data.GetPutGridColWidths())[2], static_cast<UINT>(pPane->GetTable(FALSE)->GetColumn(2)->nWidth))
        << "the put table keeps its own";
    notify(COptionQuoteTableWnd::kPutTableID, TABLE_NOTIFY_COLUMNWIDTH, 0, 90);
    EXPECT_EQ((*pPane->m_data.GetPutGridColWidths())[0], 90u);
    EXPECT_EQ(pPane->GetTable(FALSE)->GetColumn(0)->nWidth, 90);
    // pCall points at the list in the settings and is read anew here: a drop in the put table must
    // leave the call widths alone.
    EXPECT_EQ((*pCall)[0], nFirst);

    // A trade's mark outlives its time while a border is dragged.
    const CHAINGROUP* pGroup = pPane->GetCurGroup();
    const SERIESREC* pSeries = pGroup->calls[static_cast<size_t>(pGroup->nTopRow)];
    CStockKey* pKey = pPane->GetSeriesPool()->GetPoolStockKey(pSeries->szSymbol);
    ASSERT_NE(pKey, nullptr);
    ZNSymbolNotify record = zultest::TradeRecord(pSeries->szSymbol, pKey->GetField(MU_FIELD_LAST) + 50);
    m_hub.SendMessage(WM_ZUL_QUOTEDATA, ZNS_SymbolTick, reinterpret_cast<LPARAM>(&record));
    ASSERT_TRUE(pPane->IsCellMarked(TRUE, 0, 2));
    CCalcFieldService* pService = pPane->GetFieldService(TRUE);
    int nCell = -1;
    ASSERT_TRUE(pService->LookupColumn(MU_FIELD_LAST, nCell));
    CCalcFieldCell* pCell = pService->FindRow(pPane->GetRowKey(0))->GetCellPtr(nCell);
    // Five seconds back is well past the mark's time, so only the drag can keep it through the
    // next tick.
    pCell->SetStamp(pCell->GetStamp() - CTimeSpan(5));
    notify(COptionQuoteTableWnd::kCallTableID, TABLE_NOTIFY_COLUMNDRAG, 2, 1);
    pPane->OnTimerTick();
    EXPECT_TRUE(pPane->IsCellMarked(TRUE, 0, 2));
    // The end of the drag clears nothing itself; the tick after it does.
    notify(COptionQuoteTableWnd::kCallTableID, TABLE_NOTIFY_COLUMNDRAG, 2, 0);
    pPane->OnTimerTick();
    EXPECT_FALSE(pPane->IsCellMarked(TRUE, 0, 2));
}

TEST_F(OptionPaneWndTest, TheTablesTakeTheMeasuredOrTheKeptWidthsAndOnlyThePutsTheArbitrageColumns)
{
    const INT_PTR nTitles = static_cast<INT_PTR>(std::size(kShippedOptionTitles));
    CTestOptionPane* pArb = Open(1, 1, 800, [](CTestOptionPane* p) { p->m_data.SetShowArbitrage(1); });
    ASSERT_NE(pArb, nullptr);
    EXPECT_EQ(pArb->GetTable(TRUE)->GetColumnCount(), nTitles);
    // The call table keeps to the quote fields; the 4 arbitrage columns come after them in the put
    // table.
    ASSERT_EQ(pArb->GetTable(FALSE)->GetColumnCount(), nTitles + 4);
    for (int i = 0; i < 4; ++i) {
        CString strTitle;
        // The four titles have consecutive string ids, so the first id plus i gives the title of
        // column i.
        strTitle.LoadString(OPTION_ARB_TITLE_FIRST + i);
        EXPECT_EQ(pArb->GetTable(FALSE)->GetColumn(static_cast<int>(nTitles) + i)->strTitle, strTitle);
    }
    // The measured widths go to the settings, one per column of each table.
    EXPECT_EQ(pArb->m_data.GetCallGridColWidths()->GetSize(), nTitles);
    EXPECT_EQ(pArb->m_data.GetPutGridColWidths()->GetSize(), nTitles + 4);

    // Saved widths are used only when both lists fit their tables. If either has the wrong length,
    // both tables go back to measured widths, even the one whose own list would fit.
    struct {
        const char* pszCase;
        INT_PTR nCall;
        INT_PTR nPut;
        BOOL bKept;
    } cases[] = {
        {"one width per column", nTitles, nTitles, TRUE},
        {"widths of another column set", 3, nTitles, FALSE},
        {"no put widths", nTitles, 0, FALSE},
    };
    for (const auto& c : cases) {
        CTestOptionPane* pPane = Open(1, 1, 800, [&](CTestOptionPane* p) {
            CUIntArray call;
            CUIntArray put;
            // Column 1 gets a width of 4, below the least width, to see it raised to 10 while its
            // neighbour keeps its 70.
            for (INT_PTR i = 0; i < c.nCall; ++i)
                call.Add(i == 1 ? 4u : 70u);
            for (INT_PTR i = 0; i < c.nPut; ++i)
                put.Add(80u);
            p->m_data.SetCallGridColWidths(call);
            p->m_data.SetPutGridColWidths(put);
        });
        ASSERT_NE(pPane, nullptr) << c.pszCase;
        EXPECT_EQ(pPane->IsUseDefaultWidths(), !c.bKept) << c.pszCase;
        ASSERT_EQ(pPane->GetTable(TRUE)->GetColumnCount(), nTitles) << c.pszCase;
        ASSERT_EQ(pPane->GetTable(FALSE)->GetColumnCount(), nTitles) << c.pszCase;
        if (c.bKept) {
            EXPECT_EQ(pPane->GetTable(TRUE)->GetColumn(0)->nWidth, 70) << c.pszCase;
            EXPECT_EQ(pPane->GetTable(TRUE)->GetColumn(1)->nWidth, 10) << c.pszCase << ": no narrower than 10";
            EXPECT_EQ(pPane->GetTable(FALSE)->GetColumn(0)->nWidth, 80) << c.pszCase;
        } else {
            // The first pane was opened without saved widths, so its call table shows what a
            // measured column looks like.
            EXPECT_EQ(pPane->GetTable(TRUE)->GetColumn(0)->nWidth, pArb->GetTable(TRUE)->GetColumn(0)->nWidth)
                << c.pszCase;
        }
        // Measured widths are written back too, so the unfitting lists are replaced and the next
        // load finds one width per column.
        EXPECT_EQ(pPane->m_data.GetPutGridColWidths()->GetSize(), nTitles) << c.pszCase;
    }

    // Lists of different lengths leave a table without columns.
    CStringArray titles;
    titles.Add("A");
    titles.Add("B");
    CUIntArray two;
    two.Add(50);
    two.Add(60);
    CUIntArray one;
    one.Add(50);
    COptionQuoteTableWnd* pCall = pArb->GetTable(TRUE);
    // Two titles but a width list of one: the table drops its columns altogether, so it cannot
    // read past the shorter list.
    pCall->SetColumns(titles, two, one);
    EXPECT_EQ(pCall->GetColumnCount(), 0);
    // With default widths off, the widths handed in are the ones that GetColumnWidths gives back.
    pCall->SetUseDefaultWidths(FALSE);
    pCall->SetColumns(titles, two, two);
    EXPECT_EQ(pCall->GetColumnCount(), 2);
    CUIntArray widths;
    pCall->GetColumnWidths(widths);
    ASSERT_EQ(widths.GetSize(), 2);
    EXPECT_EQ(widths[1], 60u);
}

TEST_F(OptionPaneWndTest, TheHeaderColumnUnderTheMouseIsHotUntilItLeaves)
{
    CTestOptionPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    COptionQuoteTableWnd* pPut = pPane->GetTable(FALSE);
    const CRect rcColumn = pPut->GetColumnRect(1);
    // Half the header's height is surely inside it, and the middle of the column is clear of the
    // borders.
    const CPoint pt(rcColumn.CenterPoint().x, pPut->GetHeaderHeight() / 2);
    pPut->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(pPut->GetHotHeaderColumn(), 1);
    CPoint ptScreen = pt;
    // HitTestHeaderColumn takes a screen point, while the mouse message carries one in the table's
    // own coordinates.
    pPut->ClientToScreen(&ptScreen);
    int nCol = -1;
    int nID = -1;
    ASSERT_TRUE(pPut->HitTestHeaderColumn(ptScreen, &nCol, &nID));
    EXPECT_EQ(nCol, 1);
    EXPECT_EQ(nID, COptionQuoteTableWnd::kPutTableID);
    // Below the header nothing is hot, and no header column is hit.
    const CPoint ptRow(pt.x, pPut->GetHeaderHeight() + 4);
    pPut->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptRow.x, ptRow.y));
    EXPECT_EQ(pPut->GetHotHeaderColumn(), -1);
    ptScreen = ptRow;
    pPut->ClientToScreen(&ptScreen);
    EXPECT_FALSE(pPut->HitTestHeaderColumn(ptScreen, &nCol, &nID));
    // The mouse returns to the header first, so that the leave message has a hot column to clear.
    pPut->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
    pPut->SendMessage(WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(pPut->GetHotHeaderColumn(), -1);
    // The transposed layout has no hot header.
    pPut->SetShowSortMark(FALSE);
    pPut->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(pPut->GetHotHeaderColumn(), -1);
}

TEST_F(OptionPaneWndTest, TheFormulaFieldsOfASeriesAgainstItsFuture)
{
    CTestOptionPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    const CHAINGROUP* pGroup = pPane->GetCurGroup();
    const int nAtm = pPane->FindAtTheMoneyRow();
    ASSERT_GE(nAtm, 0);
    CStockKey* pCall = pPane->GetSeriesPool()->GetPoolStockKey(pGroup->calls[static_cast<size_t>(nAtm)]->szSymbol);
    CStockKey* pPut = pPane->GetSeriesPool()->GetPoolStockKey(pGroup->puts[static_cast<size_t>(nAtm)]->szSymbol);
    ASSERT_NE(pCall, nullptr);
    ASSERT_NE(pPut, nullptr);
    // The strike itself serves as the future's price, which puts both series exactly at the money
    // and leaves their price as pure time value.
    const double dForward = pCall->GetStrike();
    auto value = [dForward](CStockKey* pKey, int nField) {
        CString strText;
        // The function returns the unrounded number and fills in the rounded text. A null first
        // pointer is passed here, so the price to stand on comes from dForward.
        const double d = pKey->GetOptFieldString(nField, NULL, dForward, strText);
        EXPECT_NE(strText, "--") << nField;
        // The cell's number is the text in ten-thousandths or hundredths.
        const long nCell = GetOptWarrantValue(pKey, NULL, nField, strText, dForward);
        // Fields 137 to 140 and 144 have four places in the cell's number, the others two:
        // \"0.512\" becomes 5120 and \"18.25\" becomes 1825. The number is made from the text, so
        // it holds no more digits than the cell shows.
        const double dScale = (nField >= 137 && nField <= 140) || nField == 144 ? 10000 : 100;
        EXPECT_EQ(nCell, static_cast<long>(atof(strText) * dScale)) << nField;
        return d;
    };
    // At the money a call's delta lies near 0.5 and a put's near -0.5, so the bounds leave room on
    // both sides.
    EXPECT_GT(value(pCall, OPTFIELD_DELTA), 0.3);
    EXPECT_LT(value(pPut, OPTFIELD_DELTA), -0.3);
    EXPECT_GT(value(pCall, OPTFIELD_GAMMA), 0.0);
    EXPECT_LT(value(pCall, OPTFIELD_THETA), 0.0);
    EXPECT_GT(value(pCall, OPTFIELD_VEGA), 0.0);
    EXPECT_GT(value(pCall, OPTFIELD_DAYS_LEFT), 0.0);
    EXPECT_GT(value(pCall, OPTFIELD_PREMIUM), 0.0);
    EXPECT_GT(value(pCall, OPTFIELD_LEVERAGE), 1.0);
    // Each greek cell is Black's closed form on the future at the volatility
    // the series' last price implies, at the pane's rate of 0.
    for (CStockKey* pKey : {pCall, pPut}) {
        const double dYears = value(pKey, OPTFIELD_DAYS_LEFT) / 365.0;
        // The key keeps its price as a scaled integer; dividing by the scale gives the price that
        // the formula needs.
        const double dLast = static_cast<double>(pKey->GetField(MU_FIELD_LAST)) / pKey->GetScale();
        double dVolatility = 0;
        // The first two prices are the future and the strike, equal here. The volatility is solved
        // from the last price first, because the greeks are then worked out with it.
        ASSERT_TRUE(SimImpliedVolatility(SimBlackInput(dForward, dForward, dYears, 0, pKey == pCall), dLast, &dVolatility));
        const CClosedForm want = ForwardClosedForm(dForward, dForward, dYears, 0, dVolatility, pKey == pCall);
        // The closed forms are per year and per whole unit. Theta is divided by 365 for a day,
        // vega and rho by 100 for one percentage point. dTextUnit is the last place of the cell's
        // text, such as 0.001 for delta.
        const struct {
            int nField;
            double dWant;
            double dTextUnit;
        } greeks[] = {{OPTFIELD_DELTA, want.dDelta, 1e-3}, {OPTFIELD_GAMMA, want.dGamma, 1e-5},
            {OPTFIELD_THETA, want.dTheta / 365, 1e-3}, {OPTFIELD_VEGA, want.dVega / 100, 1e-3},
            {OPTFIELD_RHO, want.dRho / 100, 1e-3}};
        for (const auto& g : greeks) {
            CString strText;
            // The tolerance grows with the size of the value but does not fall below 1e-9, so tiny
            // values are not held to an impossible precision.
            EXPECT_NEAR(pKey->GetOptFieldString(g.nField, NULL, dForward, strText), g.dWant, 1e-9 * std::max(1.0, std::fabs(g.dWant)))
                << g.nField;
            // A rounded text may be off by half its last place, so a delta may differ by 0.0005;
            // the small addition covers the error of the conversion.
            EXPECT_NEAR(atof(strText), g.dWant, g.dTextUnit / 2 + 1e-12) << g.nField << " " << strText;
        }
    }
    // A warrant field, and a series without a price to stand on, has none.
    CString strText;
    EXPECT_EQ(GetOptWarrantValue(pCall, NULL, OPTFIELD_WARRANT, strText, dForward),
        static_cast<long>(static_cast<int>(0x80000000)));
    // Without a price for the future the result is the no-value number itself, so a caller can
    // tell it from a delta of 0.
    EXPECT_EQ(pCall->GetOptFieldString(OPTFIELD_DELTA, NULL, kNoValueDouble, strText), kNoValueDouble);
    EXPECT_EQ(strText, "--");
    // The implied volatility is solved once for the same inputs; a kept
    // answer never stands for other ones.
    CString strDays;
    const double dDays = pCall->GetOptFieldString(OPTFIELD_DAYS_LEFT, NULL, dForward, strDays);
    ASSERT_GT(dDays, 0.0);
    // Four inputs are each asked for twice in a different order, switching between call and put
    // and between prices. An answer kept from the call, or from the other price, would show up as
    // a wrong text.
    const struct {
        CStockKey* pKey;
        double dForward;
    } cases[] = {{pCall, dForward}, {pPut, dForward}, {pCall, dForward + 150}, {pPut, dForward - 150}, {pCall, dForward},
        {pCall, dForward + 150}, {pPut, dForward}, {pPut, dForward - 150}};
    for (const auto& c : cases) {
        CString strImplied;
        c.pKey->GetOptFieldString(OPTFIELD_IMPLIED_VOL, NULL, c.dForward, strImplied);
        double dVolatility = 0;
        CString strSolved = "--";
        // The future's price varies with the case but the strike stays at dForward, so the shifted
        // cases are in or out of the money by 150.
        const CSimOptionInput input = SimBlackInput(c.dForward, dForward, dDays / 365.0, 0, c.pKey == pCall);
        const double dLast = static_cast<double>(c.pKey->GetField(MU_FIELD_LAST)) / c.pKey->GetScale();
        // When the price has no solution, as when it lies below the intrinsic value, the expected
        // text stays \"--\" and the pane must show the same.
        if (SimImpliedVolatility(input, dLast, &dVolatility))
            strSolved.Format("%.2f%%", dVolatility * 100);
        EXPECT_EQ(strImplied, strSolved) << (c.pKey == pCall ? "call at " : "put at ") << c.dForward;
    }
}
