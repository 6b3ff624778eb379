// The account rows of the mini holdings dialogs, the futures account's
// money queries and the open-interest leg rows: each row's cells from its
// record, as tables of record fields and the texts, kinds and links they
// show; who owns each row's record.
#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/FutOptOIImport.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/TradeColor.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/core/Time.h"
#include "platform/kit/XTPReportRecordItemDateTime.h"
#include "platform/test/desktop/Artifacts.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "trade/records/FutOptFXHisRightRec.h"
#include "trade/records/FutOptFXPanApplyWithdrawRec.h"
#include "trade/records/FutOptTFXQueryOIRec.h"
#include "trade/records/FutOptTFXQueryWithdrawRec.h"
#include "trade/records/ModeViewFutOptOIRec.h"
#include "trade/records/ModeViewHKStockHoldingRec.h"
#include "trade/records/ModeViewStockHoldingTT1Rec.h"
#include "trade/records/ModeViewStockHoldingTT3Rec.h"
#include "trade/records/ModeViewStockHoldingTT9Rec.h"
#include "trade/records/ReportRecordItemLinkNumber.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/viewbase/MutRepImgMgr.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/MutReportCtrl.h"
#include "trade/viewbase/ReportRecordItemProdID.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Rows are built from hand-filled order records, and their cells are compared with expected
// captions, cell types and link counts. Most checks need no grid, since a row has its cells once
// it is constructed; where drawing or child rows matter, ShowRows puts the rows in a real grid and
// paints it. Source data is an order filled field by field or a raw byte record passed through an
// import function. Ownership differs by row: the holding rows copy the order they are given, while
// the money and open-interest rows point at a record that the test has to keep alive and free.
CString Caption(CXTPReportRecord* pRow, int nItem)
{
    // No column is passed, which lets captions be read from rows that are in no grid.
    return pRow->GetItem(nItem)->GetCaption(nullptr);
}

// The captions of a row's cells and, for each, how many links it carries.
std::vector<std::pair<CString, int>> Cells(CXTPReportRecord* pRow)
{
    std::vector<std::pair<CString, int>> cells;
    for (int i = 0; i < pRow->GetItemCount(); ++i)
        cells.emplace_back(Caption(pRow, i), pRow->GetItem(i)->GetHyperlinksCount());
    return cells;
}

// Expected words come from the same string resources as the cells, so they follow the loaded
// language pack.
CString Text(UINT nID)
{
    return CStrUtil::LoadResourceString(nID);
}

// The parameter is a reference to an array of exactly 20, so a shorter array does not compile. An
// array declared with fewer initialisers has its remaining elements set to 0.
std::shared_ptr<COrder> Holding(const int (&anExt)[20])
{
    auto spOrder = std::make_shared<COrder>();
    spOrder->SetSymbol("2330.TW");
    spOrder->SetVolUnit(1000);
    for (int i = 0; i < 20; ++i)
        spOrder->m_anExt[i] = anExt[i];
    return spOrder;
}

// Windows are destroyed child first, then the shared report managers are released, then the base
// desktop goes down. Not every test shows a grid, hence the handle checks.
class AccountRowsTest : public CLanguagePackDesktop {
protected:
    void TearDown() override
    {
        if (m_grid.GetSafeHwnd() != NULL)
            m_grid.DestroyWindow();
        if (m_owner.GetSafeHwnd() != NULL)
            m_owner.DestroyWindow();
        ReleaseSharedReportManagers();
        CLanguagePackDesktop::TearDown();
    }
    // A grid of nColumns columns showing the rows, drawn; the grid does not
    // free the rows' records.
    void ShowRows(int nColumns, std::initializer_list<CXTPReportRecord*> rows)
    {
        ASSERT_TRUE(m_owner.CreateEx(0, nullptr, "rows", WS_POPUP | WS_VISIBLE, 0, 0, 760, 120, nullptr, nullptr));
        // The grid is a child of m_owner, so the owner window has to exist first.
        ASSERT_TRUE(m_grid.CreateReport(&m_owner, 1, CRect(0, 0, 760, 120), 74, 0x50810115));
        std::vector<COLUMNDESC> columns;
        // Columns are numbered from 0 and column i shows item i of a row, so nColumns must match
        // the row's item count for all its cells to appear.
        for (int i = 0; i < nColumns; ++i)
            columns.push_back({RUNTIME_CLASS(CMutReportCol), i, 0, 60, -1, false, DT_RIGHT, false, true, true});
        ASSERT_TRUE(InitReportColumns(&m_grid, columns.data(), nColumns));
        for (CXTPReportRecord* pRow : rows)
            m_grid.AddRecord(pRow);
        m_grid.Populate();
        // Child records get visible rows only once their parent is expanded, and Populate must
        // have built the parent rows before that. The leg row test counts on it.
        m_grid.ExpandAll();
        m_grid.AdjustColumnWidths(FALSE, std::make_pair(-1, 10));
        // Drawing fills in the click area of each link, which a test reads afterwards, so the
        // painting must be over when this returns.
        m_grid.RedrawWindow();
        PumpUntilIdle();
    }

    // Records the shown rows show, which outlive the grid.
    std::vector<std::unique_ptr<COrder>> m_records;
    CWnd m_owner;
    CMutReportCtrl m_grid;
};

TEST_F(AccountRowsTest, MiniHoldingRowsShowTheirKindsQuantitiesTheFirstOfEachPairALink)
{
    // Cash 2500 and 999 shares, margin 0 and 4000, short -2000 and 1000,
    // odd 40 and 0.
    const int anExt[20] = {2500, 999, 0, 0, 0, 0, 0, 4000, 0, 0, 0, 0, -2000, 1000, 0, 0, 0, 0, 40, 0};
    std::shared_ptr<COrder> spHolding = Holding(anExt);
    const CString strSymbol = spHolding->FormatSymbolString(1);
    struct Case {
        const char* pszKind;
        std::unique_ptr<CStockTradeRec> pRow;
        std::vector<std::pair<CString, int>> cells;
    };
    // Three sheets of one holding. TT3 counts in units of 1000 and drops the remainder, so 2500
    // shows as 2 and 999 as a blank. TT1 shows the odd 40 in shares. TT9 adds cash and odd shares:
    // 2500 + 40 is 2,540 and 999 + 0 is 999. A quantity of 0 is blank, but the first of a pair
    // keeps its link.
    Case cases[] = {
        {"TT3", std::make_unique<CModeViewStockHoldingTT3Rec>(spHolding),
            {{strSymbol, 0}, {"2", 1}, {"", 0}, {"", 1}, {"4", 0}, {"-2", 1}, {"1", 0}}},
        {"TT1", std::make_unique<CModeViewStockHoldingTT1Rec>(spHolding), {{strSymbol, 0}, {"40", 1}, {"", 0}}},
        {"TT9", std::make_unique<CModeViewStockHoldingTT9Rec>(spHolding),
            {{strSymbol, 0}, {"2,540", 1}, {"999", 0}}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.pszKind);
        EXPECT_EQ(Cells(c.pRow.get()), c.cells);
        EXPECT_NE(dynamic_cast<CReportRecordItemProdID*>(c.pRow->GetItem(0)), nullptr);
        EXPECT_NE(dynamic_cast<CReportRecordItemLinkNumber*>(c.pRow->GetItem(1)), nullptr);
        // The link covers the caption as it was formatted before it went blank.
        CXTPReportHyperlink* pLink = c.pRow->GetItem(1)->GetHyperlinkAt(0);
        EXPECT_EQ(pLink->m_nHyperTextBegin, 0);
        // The length counts the formatted text, commas included: 1 for 2, 2 for 40 and 5 for
        // 2,540.
        EXPECT_EQ(pLink->m_nHyperTextLen, c.cells[1].first.GetLength());
        ASSERT_NE(c.pRow->GetOrder(), nullptr);
        EXPECT_NE(c.pRow->GetOrder(), spHolding.get()) << "the row keeps a copy of its own";
    }
    // Cell 3 is the margin quantity of 0. Its caption is now blank, yet its link still has the
    // length of one digit.
    CXTPReportHyperlink* pZeroLink = cases[0].pRow->GetItem(3)->GetHyperlinkAt(0);
    EXPECT_EQ(pZeroLink->m_nHyperTextLen, 1) << "laid over the caption of 0";

    // The holding is shared with the test, so a row that kept the pointer instead of a copy would
    // show 9000 here.
    spHolding->m_anExt[0] = 9000;
    EXPECT_EQ(cases[0].pRow->GetOrder()->m_anExt[0], 2500) << "a later change of the holding reaches no row";
    EXPECT_EQ(Caption(cases[0].pRow.get(), 1), "2");
}

TEST_F(AccountRowsTest, HongKongHoldingRowShowsTheDialogsDerivedQuantitiesAllAsLinks)
{
    struct Case {
        int anExt[6];
        int nCancel;
        std::vector<std::pair<CString, int>> quantities;
    };
    // Previous, current, bought ordered, bought filled, sold ordered, sold filled.
    const Case cases[] = {
        {{4000, 0, 0, 2000, 1000, 0}, 0, {{"4,000", 1}, {"2,000", 1}, {"5,000", 1}}},
        {{0, 0, 0, 0, 0, 0}, 0, {{"", 1}, {"", 1}, {"", 1}}},
        {{1000, 0, 0, 0, 1500, 0}, 300, {{"1,000", 1}, {"", 1}, {"-800", 1}}},
    };
    // In the first case the last figure is 4000 + 2000 bought filled - 1000 sold ordered = 5,000.
    // In the third the cancelled quantity counts further against the holding: 1000 - 1500 - 300 =
    // -800. Negative results are shown as they are and zeros as blanks, in both cases with a link.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anExt[0]);
        auto spOrder = std::make_shared<COrder>();
        spOrder->m_nDeal = 4;
        spOrder->SetSymbol("00700.HK");
        // Copies six ints, the size of the case's array, and leaves the other elements as the
        // order was constructed.
        std::memcpy(spOrder->m_anExt, c.anExt, sizeof c.anExt);
        spOrder->m_nCancelQty = c.nCancel;
        // Works on the order in place and must come before the row is built, because the row takes
        // its own copy.
        CModeViewHKStockHoldingRec::DeriveQuantities(*spOrder);
        CModeViewHKStockHoldingRec row(spOrder);
        std::vector<std::pair<CString, int>> cells = Cells(&row);
        ASSERT_EQ(cells.size(), 4u);
        EXPECT_EQ(cells[0].first, spOrder->FormatSymbolString(1));
        const std::vector<std::pair<CString, int>> quantities(cells.begin() + 1, cells.end());
        EXPECT_EQ(quantities, c.quantities);
        EXPECT_NE(row.GetOrder(), spOrder.get());
    }
}

TEST_F(AccountRowsTest, LinksOfAMiniHoldingRowTakeItsTextColourAndAreDrawnOverTheirText)
{
    // Only 14 values are given and the rest are 0. Element 12, the first short quantity, is 0,
    // which makes cell 5 the blank link checked below.
    const int anExt[20] = {3000, 1000, 0, 0, 0, 0, 2000, 0, 0, 0, 0, 0, 0, 5000};
    ShowRows(MODEHOLD3_COL_COUNT, {new CModeViewStockHoldingTT3Rec(Holding(anExt))});
    XTP_REPORTRECORDITEM_DRAWARGS args;
    args.pControl = &m_grid;
    args.pRow = m_grid.GetRows()->GetAt(0);
    args.pItem = args.pRow->GetRecord()->GetItem(1);
    XTP_REPORTRECORDITEM_METRICS metrics;
    metrics.clrForeground = RGB(10, 20, 30);
    // Called directly with hand-made drawing arguments. The link colour belongs to the paint
    // manager and not to a cell, so it has to be set from the row's text colour for a link to
    // match its row.
    CReportRecordItemLinkNumber::TakeTextColor(&args, &metrics);
    EXPECT_EQ(static_cast<COLORREF>(m_grid.GetPaintManager()->m_clrHyper), RGB(10, 20, 30));
    // ShowRows has painted the grid, so the link over the 3 in cell 1 has an area. Cell 5 also has
    // a link, but with no text drawn its area stays empty.
    EXPECT_FALSE(args.pItem->GetHyperlinkAt(0)->m_rcHyperSpot.IsRectEmpty()) << "the link was drawn over its text";
    EXPECT_TRUE(args.pRow->GetRecord()->GetItem(5)->GetHyperlinkAt(0)->m_rcHyperSpot.IsRectEmpty())
        << "nothing to click in a blank cell";
    SaveWindowPng(m_grid.GetSafeHwnd(), "trade/mini-holdings-tt3");
}

TEST_F(AccountRowsTest, EquityHistoryRowShowsTheDateWhenSetAndWholeAmounts)
{
    // The date is a number written as year, month and day, so 20270105 is 2027/01/05. Zero and
    // negative values both mean no date and show a blank.
    for (int nDate : {20270105, 0, -3}) {
        SCOPED_TRACE(nDate);
        auto pOrder = std::make_unique<COrder>();
        pOrder->m_nQty = nDate;
        pOrder->m_nMatchQty = 93000;
        pOrder->m_strCurrencyName = "NTD";
        for (int i = 0; i < 10; ++i)
            pOrder->m_adExt[i] = 1234567.0 * (i + 1) + 0.4;
        pOrder->m_dPrice = -2500.6;
        // The unique_ptr is empty after the move, so the address is kept here to check which
        // record the row points at.
        COrder* pRecord = pOrder.get();
        CFutOptFXHisRightRec row(std::move(pOrder));
        ASSERT_EQ(row.GetItemCount(), FXHIS_COL_COUNT);
        ASSERT_EQ(row.GetOrder(), pRecord) << "the row took the record";
        EXPECT_EQ(pRecord->m_nMatchQty, 0) << "the time is dropped";
        if (nDate > 0) {
            ASSERT_NE(dynamic_cast<CXTPReportRecordItemDateTime*>(row.GetItem(FXHIS_COL_DATE)), nullptr);
            EXPECT_EQ(Caption(&row, FXHIS_COL_DATE), "2027/01/05");
        } else {
            EXPECT_EQ(Caption(&row, FXHIS_COL_DATE), "");
        }
        EXPECT_EQ(Caption(&row, FXHIS_COL_CURRENCY), "NTD");
        EXPECT_EQ(Caption(&row, FXHIS_COL_FIRST_AMOUNT), "1,234,567");
        EXPECT_EQ(Caption(&row, FXHIS_COL_FIRST_AMOUNT + 9), "12,345,670");
        // Amounts are rounded and not cut off: -2500.6 becomes -2,501, while the .4 on the other
        // amounts disappears.
        EXPECT_EQ(Caption(&row, FXHIS_COL_COUNT - 1), "-2,501");
        // The test frees the record itself, then clears the row's pointer so that the row is not
        // left holding the address of freed memory.
        delete row.GetOrder();
        row.SetOrder(nullptr);
    }
}

TEST_F(AccountRowsTest, WithdrawalApplicationRowHasItsCancelButtonOnlyWhileItMayAct)
{
    const time_t tMade = CTime(2027, 1, 5, 9, 30, 15).GetTime();
    const time_t tChanged = CTime(2027, 1, 6, 14, 5, 0).GetTime();
    struct Case {
        DWORD dwActions;
        time_t tMade;
        time_t tChanged;
        int nButtons;
        std::vector<CString> times;
    };
    // Each time fills two cells, one for the date and one for the time of day, and a time of 0
    // leaves both blank.
    const Case cases[] = {
        {1, tMade, tChanged, 1, {"2027/01/05", "09:30:15", "2027/01/06", "14:05:00"}},
        {0, 0, 0, 0, {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dwActions);
        auto pOrder = std::make_unique<COrder>();
        pOrder->m_dwFlags2 = c.dwActions;
        pOrder->m_strAccountText3 = "F0001";
        pOrder->m_strSymbolDisp2 = "700-12345";
        pOrder->m_tOrderTime = c.tMade;
        pOrder->m_tTime2 = c.tChanged;
        pOrder->m_dPrice2 = 150000;
        pOrder->m_strMarket = "TW";
        pOrder->m_strCurrencyName = "NTD";
        // Must run while pOrder still holds the record, since the next use moves it into the row.
        // The button array exists even when no action is allowed; it then has a size of 0.
        CRowCmdLinkArray* pButtons = CFutOptFXPanApplyWithdrawRec::MakeButtons(*pOrder);
        ASSERT_EQ(pButtons->GetSize(), c.nButtons);
        if (c.nButtons > 0) {
            EXPECT_EQ(pButtons->GetLink(0)->m_nCmdID, 6906u);
            EXPECT_EQ(pButtons->GetLink(0)->m_nImage, 6);
        }
        CFutOptFXPanApplyWithdrawRec row(pButtons, std::move(pOrder));
        ASSERT_EQ(row.GetItemCount(), FXAPPLY_COL_COUNT);
        // The command cell is checked by its type, with or without a button in it; the nine texts
        // that follow start at cell 1.
        EXPECT_NE(dynamic_cast<CMutRecItemButtons*>(row.GetItem(FXAPPLY_COL_COMMAND)), nullptr);
        const std::vector<CString> texts = {Caption(&row, 1), Caption(&row, 2), Caption(&row, 3), Caption(&row, 4),
            Caption(&row, 5), Caption(&row, 6), Caption(&row, 7), Caption(&row, 8), Caption(&row, 9)};
        EXPECT_EQ(texts, (std::vector<CString>{"F0001", "700-12345", c.times[0], c.times[1], c.times[2], c.times[3],
                             "150,000.00", "TW", "NTD"}));
        delete row.GetOrder();
        row.SetOrder(nullptr);
    }
}

TEST_F(AccountRowsTest, WithdrawalHistoryRowsReadTheirRecordsNineCellsAndNoSideColour)
{
    struct Case {
        int nKind;
        int nTime;
        const char* pszAccount;
        CString strKind;
        const char* pszBank;
        const char* pszTime;
    };
    // The time is a number of hours, minutes and seconds that loses its leading zero, so 93015 is
    // 09:30:15 and 0 is midnight, not a missing time. A bank account follows the bank code after a
    // hyphen, and without one the code stands alone. Kind 3 has no text and shows a blank.
    const Case cases[] = {
        {1, 93015, "12345", Text(37270), "700-12345", "2027/01/05 09:30:15"},
        {2, 0, "", Text(37271), "700", "2027/01/05 00:00:00"},
        {3, 120000, "", "", "700", "2027/01/05 12:00:00"},
    };
    // If the strings were missing or alike, the kind column could match without telling the kinds
    // apart, so the test stops here.
    ASSERT_FALSE(cases[0].strKind.IsEmpty());
    ASSERT_NE(cases[0].strKind, cases[1].strKind);
    // The test keeps the records, as the view does; the grid takes the rows.
    std::vector<CXTPReportRecord*> rows;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nKind);
        // Zeroed first, so that the fields not written below are 0 or empty text when the import
        // reads them.
        ZKP_TFX_QUERYHISWITHDRAW_REC record {};
        ZKPPutInt(record.data, ZKP_TFWD_DATE_OFFSET, 20270105);
        ZKPPutInt(record.data, ZKP_TFWD_TIME_OFFSET, c.nTime);
        ZKPPutInt(record.data, ZKP_TFWD_KIND_OFFSET, c.nKind);
        const double dAmount = 1234567.891;
        // The record is a plain run of bytes, so the double is copied in; that works at any
        // offset, whatever its alignment.
        std::memcpy(record.data + ZKP_TFWD_AMOUNT_OFFSET, &dAmount, sizeof dAmount);
        ZKPPutText(record.data, ZKP_TFWD_CURRENCY_OFFSET, ZKP_TFWD_CURRENCY_SIZE, "NTD");
        ZKPPutText(record.data, ZKP_TFWD_BANK_OFFSET, ZKP_TFWD_BANK_SIZE, "700");
        ZKPPutText(record.data, ZKP_TFWD_BANKACCOUNT_OFFSET, ZKP_TFWD_BANKACCOUNT_SIZE, c.pszAccount);
        ZKPPutText(record.data, ZKP_TFWD_BANKNAME_OFFSET, ZKP_TFWD_BANKNAME_SIZE, "POST");
        ZKPPutText(record.data, ZKP_TFWD_STATUS_OFFSET, ZKP_TFWD_STATUS_SIZE, "OK");
        ZKPPutText(record.data, ZKP_TFWD_SOURCE_OFFSET, ZKP_TFWD_SOURCE_SIZE, "WEB");
        auto pOrder = std::make_unique<COrder>();
        // Set so that the colour check below means something: a row coloured by side would show
        // the buying colour here.
        pOrder->m_nBS = 'B';
        ASSERT_TRUE(pOrder->ImportFutOptQueryWithdrawData(&record));
        auto* pRow = new CFutOptTFXQueryWithdrawRec(std::move(pOrder));
        // m_records becomes the owner of the order while the row goes on pointing at it. The row
        // itself is handed to the grid in ShowRows.
        m_records.emplace_back(pRow->GetOrder());
        rows.push_back(pRow);
        ASSERT_EQ(pRow->GetItemCount(), FXWD_COL_COUNT);
        const std::vector<CString> texts = {Caption(pRow, FXWD_COL_DATE), Caption(pRow, FXWD_COL_TIME),
            Caption(pRow, FXWD_COL_KIND), Caption(pRow, FXWD_COL_AMOUNT), Caption(pRow, FXWD_COL_CURRENCY),
            Caption(pRow, FXWD_COL_BANK), Caption(pRow, FXWD_COL_BANKNAME), Caption(pRow, FXWD_COL_MESSAGE),
            Caption(pRow, FXWD_COL_SOURCE)};
        EXPECT_EQ(texts, (std::vector<CString>{"2027/01/05", c.pszTime, c.strKind, "1,234,567.89", "NTD", c.pszBank,
                             "POST", "OK", "WEB"}));
        EXPECT_EQ(pRow->GetSideColor(), GetColor(14)) << "a buy record keeps the default colour";
    }
    ShowRows(FXWD_COL_COUNT, {rows[0], rows[1], rows[2]});
    SaveWindowPng(m_grid.GetSafeHwnd(), "trade/withdraw-rows");

    // A record without a date is refused in the same way as a null pointer, and the order keeps
    // its date of 0.
    ZKP_TFX_QUERYHISWITHDRAW_REC undated {};
    COrder unchanged;
    EXPECT_FALSE(unchanged.ImportFutOptQueryWithdrawData(&undated));
    EXPECT_FALSE(unchanged.ImportFutOptQueryWithdrawData(nullptr));
    EXPECT_EQ(unchanged.m_tOrderDate, 0);
    CFutOptTFXQueryWithdrawRec blank{std::make_unique<COrder>()};
    // The row does not free its record, so this pointer has to.
    std::unique_ptr<COrder> pBlankRecord(blank.GetOrder());
    EXPECT_EQ(Caption(&blank, FXWD_COL_DATE), "") << "no date, no time";
    EXPECT_EQ(Caption(&blank, FXWD_COL_TIME), "");
}

// A spread position of two FITX months as the open-interest import reads it.
std::unique_ptr<COrder> SpreadPosition(int nSide2)
{
    ZKP_FUTOI record {};
    ZKPPutInt(record.data, ZKP_FUTOI_TYPE_OFFSET, 0);
    ZKPPutText(record.data, ZKP_FUTOI_SYMBOL_OFFSET, ZKP_FUTOI_SYMBOL_SIZE, "FITX202701.TF");
    ZKPPutText(record.data, ZKP_FUTOI_SYMBOL2_OFFSET, ZKP_FUTOI_SYMBOL_SIZE, "FITX202702.TF");
    ZKPPutInt(record.data, ZKP_FUTOI_SIDE_OFFSET, 1);
    ZKPPutInt(record.data, ZKP_FUTOI_SIDE2_OFFSET, nSide2);
    ZKPPutInt(record.data, ZKP_FUTOI_QTY_OFFSET, 2);
    ZKPPutInt(record.data, ZKP_FUTOI_QTY2_OFFSET, 2);
    // Four doubles written in one block. The second and fourth are the second leg's: 18050.5
    // arrives as its match price and 18060 as its reference price.
    const double adFigures[] = {18000.5, 18050.5, 18010, 18060};
    std::memcpy(record.data + ZKP_FUTOI_DOUBLE_OFFSET, adFigures, sizeof adFigures);
    auto pOrder = std::make_unique<COrder>();
    // EXPECT_ is used because ASSERT_ cannot stand in a function that returns a value.
    EXPECT_TRUE(ImportFutOptQueryOIData(pOrder.get(), &record));
    return pOrder;
}

TEST_F(AccountRowsTest, ASpreadPositionsLegRowsShowTheSecondLegsSideAndPrices)
{
    struct Case {
        int nSide2;
        UINT nSideText;
        int nColour;
    };
    // Side 2 is a sale, 1 a purchase and 0 neither; each has its own text and colour. The first
    // leg is side 1 throughout, so a row that read the wrong leg would fail in the first and last
    // cases.
    const Case cases[] = {{2, 37144, 40}, {1, 37143, 39}, {0, 37142, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nSide2);
        std::unique_ptr<COrder> pPosition = SpreadPosition(c.nSide2);
        EXPECT_EQ(pPosition->m_nLegBS, c.nSide2 == 1 ? 'B' : c.nSide2 == 2 ? 'S' : 'N');
        EXPECT_EQ(pPosition->m_dLegMatchPrice, 18050.5);
        EXPECT_EQ(pPosition->m_dLegRefPrice, 18060);
        // The compact row gets a separate order, so it cannot be affected by what the full row
        // does with pPosition.
        auto spShared = std::make_shared<COrder>(*pPosition);

        CFutOptTFXQueryOIRec full(FALSE, nullptr, pPosition.get());
        // Stops here if there is no leg, since the next line takes the child at index 0.
        ASSERT_EQ(full.GetChilds()->GetCount(), 1);
        CXTPReportRecord* pLeg = full.GetChilds()->GetAt(0);
        ASSERT_EQ(pLeg->GetItemCount(), FUTOI_COL_COUNT) << "the leg row has the main row's columns";
        EXPECT_EQ(Caption(pLeg, FUTOI_COL_SIDE), Text(c.nSideText));
        EXPECT_EQ(Caption(pLeg, FUTOI_COL_SYMBOL), "FITX202702") << "as the position's own text names it";
        EXPECT_EQ(Caption(&full, FUTOI_COL_SYMBOL), "FITX202701/FITX202702");
        EXPECT_EQ(Caption(pLeg, FUTOI_COL_COST), "18050.5") << "in the position's average price's decimals";
        EXPECT_EQ(Caption(pLeg, FUTOI_COL_REFPRICE), "18060") << "in its delivered price's";
        EXPECT_EQ(Caption(pLeg, FUTOI_COL_PRICE), "0") << "the view writes the leg's live price";
        EXPECT_EQ(full.GetSideColor(), GetColor(c.nColour)) << "a spread takes its second leg's colour";

        CModeViewFutOptOIRec compact(spShared);
        ASSERT_EQ(compact.GetChilds()->GetCount(), 1);
        CXTPReportRecord* pCompactLeg = compact.GetChilds()->GetAt(0);
        EXPECT_EQ(Caption(pCompactLeg, MODEOI_COL_SIDE), Text(c.nSideText));
        EXPECT_EQ(Caption(pCompactLeg, MODEOI_COL_QTY), "2");
        // The side is held both in the leg field and in the extra array, and the two must agree
        // for text and colour to match.
        EXPECT_EQ(compact.GetOrder()->m_anExt[MUT_OI_LEG_SIDE], compact.GetOrder()->m_nLegBS)
            << "the leg's side is where its colour is read";
        EXPECT_EQ(compact.GetSideColor(), GetColor(c.nColour));
        // pPosition frees the record, so the main row and its leg row both let go of their
        // pointers before they are destroyed.
        full.SetOrder(nullptr);
        static_cast<CStockTradeRec*>(pLeg)->SetOrder(nullptr);
    }
    // The record is stored before the row is made, because the row takes its bare address. If the
    // vector grows, its pointers move but the orders stay where they are, and the fixture keeps
    // them until after the windows are gone.
    m_records.push_back(SpreadPosition(2));
    ShowRows(FUTOI_COL_COUNT, {new CFutOptTFXQueryOIRec(FALSE, nullptr, m_records.back().get())});
    EXPECT_EQ(m_grid.GetRows()->GetCount(), 2) << "the position and its leg";
    SaveWindowPng(m_grid.GetSafeHwnd(), "trade/oi-leg-rows");
}

}
