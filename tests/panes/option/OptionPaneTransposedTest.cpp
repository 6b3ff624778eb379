// The chain by strike with the series run across: "Type" 2 with "FieldType" 2.
#include "panes/option/OptionPaneWnd.h"

#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "panes/option/OptionModeData.h"
#include "tests/panes/option/OptionPaneFixture.h"
#include "tests/panes/quote/TradeRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

using zultest::CTestOptionPane;
using zultest::kShippedOptionTitles;

// The number of quote fields: columns of a table by month, lines of the pane when transposed.
const int kShippedFieldCount = static_cast<int>(std::size(kShippedOptionTitles));

// Opens panes in the transposed layout and sends them the messages that a table header or the
// scroll bar would send. In this layout a column is a series and a line is a field, so the tests
// translate between screen cells and series and field positions.
class OptionPaneTransposedTest : public zultest::COptionPaneFixture {
protected:
    // By strike, the series across; prepare changes more before the load.
    CTestOptionPane* OpenTransposed(int nShowType = 1, int cy = 800, const std::function<void(CTestOptionPane*)>& more = {})
    {
        // The field type is set inside the callback, together with what the caller adds, so that
        // the first load already builds the transposed layout and no switch takes place.
        return Open(2, nShowType, cy, [&](CTestOptionPane* p) {
            p->m_data.SetFieldType(2);
            if (more)
                more(p);
        });
    }

    static int SeriesCount(const CHAINGROUP* pGroup)
    {
        // The longer side counts, since one may lack a series the other has: 3 puts and 2 calls
        // make 3.
        return static_cast<int>(std::max(pGroup->calls.size(), pGroup->puts.size()));
    }

    static void ClickHeader(CTestOptionPane* pPane, int nTableID, int nCol)
    {
        // The header click is built by hand as the table's notification. Window and id must name
        // the same table, so both come from nTableID.
        NMTABLECELL info {};
        info.hdr.hwndFrom = pPane->GetTable(nTableID == COptionQuoteTableWnd::kCallTableID)->GetSafeHwnd();
        info.hdr.idFrom = static_cast<UINT_PTR>(nTableID);
        info.hdr.code = TABLE_NOTIFY_HEADERCLICK;
        info.nCol = nCol;
        pPane->SendMessage(WM_NOTIFY, static_cast<WPARAM>(nTableID), reinterpret_cast<LPARAM>(&info));
    }

    static void Scroll(CTestOptionPane* pPane, UINT nCode)
    {
        // The bar's handle goes along in lParam, as Windows does for a scroll bar control, where a
        // window's own bar would pass null.
        pPane->SendMessage(WM_VSCROLL, nCode, reinterpret_cast<LPARAM>(pPane->GetScrollBar()->GetSafeHwnd()));
    }
};

} // namespace

TEST_F(OptionPaneTransposedTest, OnlyByStrikeWithFieldType2Transposes)
{
    // Neither value is enough alone: field type 2 by month and type 2 with field type 1 both keep
    // the fields as columns.
    const struct {
        int nType;
        int nFieldType;
        BOOL bTransposed;
    } cases[] = {{1, 1, FALSE}, {1, 2, FALSE}, {2, 1, FALSE}, {2, 2, TRUE}};
    for (const auto& c : cases) {
        CTestOptionPane* pPane = Open(c.nType, 1, 800, [&](CTestOptionPane* p) { p->m_data.SetFieldType(c.nFieldType); });
        ASSERT_NE(pPane, nullptr);
        CString strCase;
        strCase.Format("type %d, field type %d", c.nType, c.nFieldType);
        EXPECT_EQ(pPane->IsTransposed(), c.bTransposed) << strCase;
        for (BOOL bCall : {TRUE, FALSE})
            EXPECT_EQ(pPane->GetTable(bCall)->IsTransposed(), c.bTransposed) << strCase;
        pPane->DestroyWindow();
    }
}

TEST_F(OptionPaneTransposedTest, EachColumnIsASeriesUnderItsLabelAndEachLineAField)
{
    // With both sides the arbitrage fields are lines too; one side shows the quote fields only.
    const struct {
        int nShowType;
        int nLines;
    } cases[] = {{1, kShippedFieldCount + 4}, {2, kShippedFieldCount}, {3, kShippedFieldCount}};
    for (const auto& c : cases) {
        CTestOptionPane* pPane = OpenTransposed(c.nShowType, 800, [](CTestOptionPane* p) { p->m_data.SetShowArbitrage(1); });
        ASSERT_NE(pPane, nullptr);
        const CHAINGROUP* pGroup = pPane->GetCurGroup();
        ASSERT_NE(pGroup, nullptr);
        // The cell checks below use series 1, so a single month would not do.
        ASSERT_GE(SeriesCount(pGroup), 2) << "a strike across at least two months";
        EXPECT_EQ(pPane->GetLineCount(), c.nLines) << c.nShowType;
        // The labels are read from the side that is shown; with both shown the calls give them.
        const std::vector<SERIESREC*>& list = c.nShowType == 3 ? pGroup->puts : pGroup->calls;
        for (BOOL bCall : {TRUE, FALSE}) {
            COptionQuoteTableWnd* pTable = pPane->GetTable(bCall);
            // Both tables carry the series columns, even the one that is hidden when a side is
            // shown alone.
            ASSERT_EQ(pTable->GetColumnCount(), SeriesCount(pGroup)) << c.nShowType;
            for (int i = 0; i < pTable->GetColumnCount(); ++i)
                EXPECT_EQ(pTable->GetColumn(i)->strTitle, FormatSeriesLabel(list[static_cast<size_t>(i)]->terms)) << i;
        }
        // A cell shows the series of its column and the field of its line.
        const int nFirst = pPane->GetFirstLine();
        int nSeries = -1;
        int nPos = -1;
        // GetCellAddress goes from screen line and column to series and field position,
        // GetSeriesCell goes back. The first visible line is added on the way in and taken off on
        // the way out.
        ASSERT_TRUE(pPane->GetCellAddress(1, 1, &nSeries, &nPos));
        EXPECT_EQ(nSeries, 1);
        EXPECT_EQ(nPos, nFirst + 1);
        EXPECT_FALSE(pPane->GetCellAddress(c.nLines - nFirst, 0, &nSeries, &nPos)) << "no line past the fields";
        int nLine = -1;
        int nCol = -1;
        ASSERT_TRUE(pPane->GetSeriesCell(1, nFirst + 2, &nLine, &nCol));
        EXPECT_EQ(nLine, 2);
        EXPECT_EQ(nCol, 1);
        pPane->DestroyWindow();
    }
}

TEST_F(OptionPaneTransposedTest, TheMiddleColumnHoldsTheFieldTitlesAndTheSeriesColumnsSevenDigits)
{
    CTestOptionPane* pPane = OpenTransposed();
    ASSERT_NE(pPane, nullptr);
    const CStringArray& titles = pPane->GetFieldTitles();
    ASSERT_EQ(titles.GetSize(), kShippedFieldCount);
    // Field titles keep the order of the field list, so the first title belongs to its first id.
    EXPECT_EQ(titles[0], COptionPaneWnd::GetFieldTitle(static_cast<int>(kShippedOptionTitles[0])));
    CClientDC dc(pPane);
    CFont* pDigit = pPane->GetPaneFont(2);
    for (INT_PTR i = 0; i < titles.GetSize(); ++i) {
        // The middle column must hold the widest title with a cell margin on both sides.
        EXPECT_GE(pPane->GetStrikeColumnRect().Width(),
            COptionPaneWnd::MeasureTextWidth(&dc, pDigit, titles[i]) + 2 * CTableWndBase::kCellMargin)
            << titles[i];
    }
    // A series column is as wide as seven digits whatever its label.
    const int nSeven = pPane->GetMiddleTitleWidth(&dc, "");
    // An empty label and a long one give the same width, so the label has no part in it.
    EXPECT_EQ(pPane->GetMiddleTitleWidth(&dc, "202406/F4 and more"), nSeven);
    COptionQuoteTableWnd* pCalls = pPane->GetTable(TRUE);
    for (int i = 0; i < pCalls->GetColumnCount(); ++i)
        EXPECT_GE(pCalls->GetColumn(i)->nWidth, nSeven) << i;
}

TEST_F(OptionPaneTransposedTest, AScrollMovesTheFieldLinesInTheBarAndKeepsNoPosition)
{
    // The low pane and the 4 arbitrage lines together make more lines than fit, without which
    // nothing could scroll.
    CTestOptionPane* pPane = OpenTransposed(1, 260, [](CTestOptionPane* p) { p->m_data.SetShowArbitrage(1); });
    ASSERT_NE(pPane, nullptr);
    const int nVisible = pPane->GetVisibleRows();
    const int nLines = pPane->GetLineCount();
    ASSERT_GT(nVisible, 0);
    // At least two lines must be out of view, or the step down would already reach the end and the
    // page after it would show nothing.
    ASSERT_LT(nVisible + 1, nLines) << "the pane shows only some of the fields";
    const int nTop = pPane->GetCurGroup()->nTopRow;
    // A marker text: a scroll by month writes the item and row here, so finding it unchanged shows
    // that a transposed scroll saves nothing.
    pPane->m_data.SetScrollPosInfo("kept");
    Scroll(pPane, SB_LINEDOWN);
    EXPECT_EQ(pPane->GetFirstLine(), 1);
    EXPECT_EQ(pPane->GetScrollBar()->GetScrollPos(), 1);
    EXPECT_EQ(pPane->GetCurGroup()->nTopRow, nTop) << "the series stay";
    int nSeries = -1;
    int nPos = -1;
    ASSERT_TRUE(pPane->GetCellAddress(0, 0, &nSeries, &nPos));
    EXPECT_EQ(nPos, 1);
    Scroll(pPane, SB_PAGEDOWN);
    // With 5 visible of 13 lines the first page goes from 1 to 6. The next would be 11 but stops
    // at 13 - 5 = 8, and a further line down stays there.
    EXPECT_EQ(pPane->GetFirstLine(), std::min(1 + nVisible, nLines - nVisible));
    Scroll(pPane, SB_PAGEDOWN);
    EXPECT_EQ(pPane->GetFirstLine(), nLines - nVisible) << "the last full page";
    Scroll(pPane, SB_LINEDOWN);
    EXPECT_EQ(pPane->GetFirstLine(), nLines - nVisible);
    EXPECT_EQ(pPane->m_data.GetScrollPosInfo(), "kept");
    // The top row belongs to the series, which now run across, so no field scroll may touch it.
    EXPECT_EQ(pPane->GetCurGroup()->nTopRow, nTop);
}

TEST_F(OptionPaneTransposedTest, AHeaderClickIsTheSeriesCommandAndSortsNothing)
{
    CTestOptionPane* pPane = OpenTransposed();
    ASSERT_NE(pPane, nullptr);
    const CHAINGROUP* pGroup = pPane->GetCurGroup();
    ASSERT_GE(SeriesCount(pGroup), 2);
    // One click comes from each table. The column picks the series on both sides whichever table
    // was clicked, so column 0 of the put table sets the call product too.
    const struct {
        int nTableID;
        int nCol;
    } cases[] = {{COptionQuoteTableWnd::kCallTableID, 1}, {COptionQuoteTableWnd::kPutTableID, 0}};
    for (const auto& c : cases) {
        ClickHeader(pPane, c.nTableID, c.nCol);
        // Both sides shown: the column's call and put go to the quote band.
        EXPECT_EQ(pPane->m_data.GetCallProdID(), pGroup->calls[static_cast<size_t>(c.nCol)]->szSymbol) << c.nTableID;
        EXPECT_EQ(pPane->m_data.GetPutProdID(), pGroup->puts[static_cast<size_t>(c.nCol)]->szSymbol) << c.nTableID;
        // The same click by month would set an order of 2, so 0 and -1 show that the header took
        // the other path.
        EXPECT_EQ(pPane->GetSortOrder(), 0);
        EXPECT_EQ(pPane->GetSortColumn(), -1);
    }
}

TEST_F(OptionPaneTransposedTest, TheTypeCommandAndTheSheetSwitchTheLayout)
{
    // Field type 2 is set from the start but has no effect by month; the type command alone then
    // brings the transposed layout.
    CTestOptionPane* pPane = Open(1, 1, 800, [](CTestOptionPane* p) { p->m_data.SetFieldType(2); });
    ASSERT_NE(pPane, nullptr);
    ASSERT_FALSE(pPane->IsTransposed());
    COptionQuoteTableWnd* pCalls = pPane->GetTable(TRUE);
    // Leaves a sort in force, so that the switch below has one to drop.
    ClickHeader(pPane, COptionQuoteTableWnd::kCallTableID, 2);
    ASSERT_EQ(pPane->GetSortOrder(), 2) << "by month a header sorts";
    // The same table window is kept and gets new columns, which is why pCalls may be used on both
    // sides of the switch.
    pPane->SendMessage(WM_COMMAND, OPTION_TYPE_BY_STRIKE_ID, 0);
    ASSERT_TRUE(pPane->IsTransposed());
    EXPECT_EQ(pPane->GetSortOrder(), 0) << "a column is no field to sort on";
    EXPECT_EQ(pPane->GetSortColumn(), -1);
    EXPECT_TRUE(pCalls->IsTransposed());
    EXPECT_EQ(pCalls->GetColumnCount(), SeriesCount(pPane->GetCurGroup()));
    EXPECT_EQ(pPane->m_nPageModified, 2);
    pPane->SendMessage(WM_COMMAND, OPTION_TYPE_BY_MONTH_ID, 0);
    EXPECT_FALSE(pPane->IsTransposed());
    EXPECT_FALSE(pCalls->IsTransposed());
    EXPECT_EQ(pCalls->GetColumnCount(), kShippedFieldCount) << "the fields are the columns again";

    // The sheet's type and field type, applied as the sheet hands them back.
    const struct {
        int nType;
        int nFieldType;
        BOOL bTransposed;
    } sheets[] = {{2, 2, TRUE}, {2, 1, FALSE}, {2, 2, TRUE}, {1, 2, FALSE}};
    // The entries run in sequence on one pane, each starting from the layout the one before left.
    // The last goes back by the type alone, with the field type still 2.
    for (const auto& s : sheets) {
        COptionModeData sheet;
        // The sheet starts as a copy, so the type and field type are the only values the case sets
        // itself.
        sheet.CopyFrom(&pPane->m_data);
        sheet.SetType(s.nType);
        sheet.SetFieldType(s.nFieldType);
        ASSERT_TRUE(pPane->ApplySettings(&pPane->m_data, &sheet));
        EXPECT_EQ(pPane->IsTransposed(), s.bTransposed) << s.nType << "/" << s.nFieldType;
        EXPECT_EQ(pCalls->IsTransposed(), s.bTransposed) << s.nType << "/" << s.nFieldType;
        EXPECT_EQ(pCalls->GetColumnCount(), s.bTransposed ? SeriesCount(pPane->GetCurGroup()) : kShippedFieldCount)
            << s.nType << "/" << s.nFieldType;
    }
}

TEST_F(OptionPaneTransposedTest, AQuoteMarksTheCellOfItsSeriesColumnOnItsFieldLine)
{
    CTestOptionPane* pPane = OpenTransposed();
    ASSERT_NE(pPane, nullptr);
    const CHAINGROUP* pGroup = pPane->GetCurGroup();
    ASSERT_GE(SeriesCount(pGroup), 2);
    // The position of the last price in the field list, which is its line when nothing is
    // scrolled. If the field is absent, find returns the end and the position equals the count,
    // which the next check catches.
    const int nPos = static_cast<int>(std::find(std::begin(kShippedOptionTitles), std::end(kShippedOptionTitles),
                                          static_cast<UINT>(MU_FIELD_LAST))
        - std::begin(kShippedOptionTitles));
    ASSERT_LT(nPos, kShippedFieldCount);
    const SERIESREC* pSeries = pGroup->calls[1];
    CStockKey* pKey = pPane->GetSeriesPool()->GetPoolStockKey(pSeries->szSymbol);
    ASSERT_NE(pKey, nullptr) << "a series in view is subscribed";
    // The trade must move the price, so that the cell has a change to mark.
    ZNSymbolNotify record = zultest::TradeRecord(pSeries->szSymbol, pKey->GetField(MU_FIELD_LAST) + 10);
    m_hub.SendMessage(WM_ZUL_QUOTEDATA, ZNS_SymbolTick, reinterpret_cast<LPARAM>(&record));
    // Marks are asked for by screen line, so the first visible line is taken off the field
    // position.
    const int nLine = nPos - pPane->GetFirstLine();
    EXPECT_TRUE(pPane->IsCellMarked(TRUE, nLine, 1));
    EXPECT_FALSE(pPane->IsCellMarked(TRUE, nLine, 0)) << "another series";
    // Call and put share the column but not the symbol, so the trade must leave the put cell
    // alone.
    EXPECT_FALSE(pPane->IsCellMarked(FALSE, nLine, 1)) << "the put of the same month";
}

// A series that is missing, or with one side shown a placeholder, gets no
// column: the columns after it stand for the series after it.
TEST_F(OptionPaneTransposedTest, ASeriesWithoutAQuoteGetsNoColumn)
{
    // The first two cases turn the first series into a placeholder with one side shown; the third
    // takes the last call away while its put stays.
    const struct {
        int nShowType;
        bool bPlaceholder;
    } cases[] = {{2, true}, {3, true}, {1, false}};
    for (const auto& c : cases) {
        CTestOptionPane* pPane = OpenTransposed(c.nShowType);
        ASSERT_NE(pPane, nullptr);
        // As the chain leaves a month without the strike, or without its call.
        auto* pGroup = const_cast<CHAINGROUP*>(pPane->GetCurGroup());
        ASSERT_NE(pGroup, nullptr);
        ASSERT_GE(SeriesCount(pGroup), 3) << c.nShowType;
        std::vector<SERIESREC*>& list = c.nShowType == 3 ? pGroup->puts : pGroup->calls;
        // Counted before the change, since the column count expected below is one less than this.
        const int nSeries = SeriesCount(pGroup);
        int nGone = 0;
        SERIESREC* pKept = nullptr;
        int nKeptRow = 0;
        if (c.bPlaceholder) {
            pKept = list[0];
            nKeptRow = pKept->nRow;
            // The record stays in the list as a placeholder, so the series after it keep their
            // index while their columns move one to the left.
            pKept->nRow = -1;
        } else {
            pKept = list.back();
            list.pop_back();
            nGone = static_cast<int>(list.size());
        }
        // The columns are built from the chain when asked, so the edited chain shows only after
        // this call.
        pPane->RebuildColumns();
        COptionQuoteTableWnd* pTable = pPane->GetTable(TRUE);
        // In the third case the put list is still full, yet the month without its call loses its
        // column, so it takes both sides to get one.
        EXPECT_EQ(pTable->GetColumnCount(), nSeries - 1) << c.nShowType;
        const int nFirstShown = c.bPlaceholder ? 1 : 0;
        EXPECT_EQ(pTable->GetColumn(0)->strTitle, FormatSeriesLabel(list[static_cast<size_t>(nFirstShown)]->terms))
            << c.nShowType;
        int nOf = -1;
        int nPos = -1;
        ASSERT_TRUE(pPane->GetCellAddress(0, 0, &nOf, &nPos));
        // With series 0 left out, column 0 answers with series 1: the address is the series' index
        // in the chain, not the column number.
        EXPECT_EQ(nOf, nFirstShown) << c.nShowType;
        int nLine = -1;
        int nCol = -1;
        // The series left out has no cell, neither as a placeholder at index 0 nor at the index
        // past the shortened list.
        EXPECT_FALSE(pPane->GetSeriesCell(c.bPlaceholder ? 0 : nGone, pPane->GetFirstLine(), &nLine, &nCol))
            << c.nShowType;
        ASSERT_TRUE(pPane->GetSeriesCell(1, pPane->GetFirstLine(), &nLine, &nCol));
        // Series 1 is in column 0 when the placeholder before it is skipped, and in column 1
        // otherwise.
        EXPECT_EQ(nCol, c.bPlaceholder ? 0 : 1) << c.nShowType;
        if (c.bPlaceholder)
            pKept->nRow = nKeptRow;
        else
            list.push_back(pKept);
        pPane->DestroyWindow();
    }
}
