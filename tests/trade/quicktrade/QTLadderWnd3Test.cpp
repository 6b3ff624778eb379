// The variant-3 ladder over the simulated market's near-month key with the
// quote fields the cases set, its owner a recorder: its rows, its levels,
// its clicks in every mode, its keyboard markers, its colours and its grid's
// columns and rows.
#include "base/KeyPoolName.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/muTrade/TradeColor.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muUtil/UIntArray2.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimTypes.h"
#include "platform/test/desktop/PlainWindow.h"
#include "tests/brokersim/BrokerSimTradeSession.h"
#include "tests/trade/quicktrade/LadderDesktop.h"
#include "tests/trade/quicktrade/RecordingQuickTradeOwner.h"
#include "trade/quicktrade/QTLadderWnd3.h"
#include "trade/quicktrade/QTCellButtonArray.h"
#include "trade/quicktrade/TradeBarSetting.h"
#include "trade/viewbase/MutRepImgMgr.h"
#include "trade/viewbase/QTReportItemText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// The fixture's key, the ladder's symbol and the simulator's lookup have to name the same
// contract, so all of them take it from here.
const char kSymbol[] = "FITX202406.TF";

// Most cases follow one order: Quote puts prices into the key, Show applies the settings and
// rebuilds the rows, then SetOrders, Notify or a key message drives the ladder. What the ladder
// asks of its owner comes back as strings in m_owner.m_calls, which a case clears just before the
// step it measures. The last-price colour case trades on the simulator instead of calling Quote.
class QTLadderWnd3Test : public CLadderDesktop<CQTLadderWnd3> {
protected:
    QTLadderWnd3Test() : CLadderDesktop(kSymbol, 353) { }

    void SetUp() override
    {
        CLadderDesktop::SetUp();
        CBrokerSimTradeSession::RecordBoxes();
        // The box list is reached through a static call and not through the fixture, so entries of
        // an earlier test could still be in it; the typed-price case counts on exactly one.
        CBrokerSimTradeSession::Boxes().clear();
        m_pLadder->SetPool(&m_pool);
        m_pLadder->SetOwner(&m_owner);
    }
    void TearDown() override
    {
        // The window-call hooks belong to no fixture object; left in place they would still be in
        // force when the next test starts.
        muSetWindowCalls(NULL);
        CLadderDesktop::TearDown();
    }

    // Prices in points; 0 for a field the quote lacks.
    void Quote(int nUp, int nDown, int nLast)
    {
        int values[ZNF_COUNT];
        // Fields that are not set below must read as absent, and neither 0 nor stack garbage would
        // say that.
        for (int& value : values)
            value = ZN_NOVALUE;
        // The key holds scaled integers, so points are multiplied by m_nBase here, and
        // expectations on GetPriceList multiply by it too. Orders and the owner's recorded calls
        // use plain points.
        values[ZNF_LIMITUP] = nUp * m_nBase;
        values[ZNF_LIMITDOWN] = nDown * m_nBase;
        values[ZNF_REF] = nLast * m_nBase;
        values[ZNF_PRICE] = nLast * m_nBase;
        values[ZNF_BID1] = (nLast - 1) * m_nBase;
        values[ZNF_ASK1] = nLast * m_nBase;
        values[ZNF_BIDVOL1] = 12;
        values[ZNF_ASKVOL1] = 7;
        BYTE* pData = new BYTE[ZN_QUOTEDATA_SIZE];
        // Copies only the fields, so ZN_QUOTEDATA_SIZE must be at least the size of the values
        // array.
        memcpy(pData, values, sizeof(values));
        ASSERT_TRUE(m_pKey->SetQuoteData(pData, nullptr, ZN_QUOTEDATA_SIZE, FALSE));
    }
    // Click mode 0 acts on single clicks and 1, the default here, on double clicks. The multi
    // count of 3 and step of 2 are set every time, so nMulti alone decides whether they count. A
    // test may call this again on the same ladder to change modes.
    void Show(int nClickMode = 1, int nRightCancel = 0, int nMulti = 0, int nKeyboard = 0)
    {
        CTradeBarSetting3& setting = m_owner.m_setting;
        setting.SetClickMode(nClickMode);
        setting.SetRightClickCancel(nRightCancel);
        setting.SetMultiOrder(nMulti);
        setting.SetMultiCount(3);
        setting.SetMultiStep(2);
        setting.SetKeyboardMode(nKeyboard);
        CUIntArray keys;
        // Slot i gets action i, the plain assignment that the keyboard case's expected calls rest
        // on.
        for (UINT i = 0; i < QT_LADDER3_KEYS; ++i)
            keys.Add(i);
        setting.SetKeyActions(keys);
        // A fatal assertion inside a helper returns from the helper only; the calling test runs on
        // with whatever state the ladder has.
        ASSERT_TRUE(m_pLadder->ApplySettings(&setting, NULL));
        ASSERT_TRUE(m_pLadder->SetSymbol(kSymbol));
        m_pLadder->Refresh();
    }
    CQTMutReportCtrl3* Grid() { return m_pLadder->GetGrid(); }
    // What the grid's border adds to its client width.
    int GridFrameWidth()
    {
        CRect rcWindow;
        CRect rcClient;
        Grid()->GetWindowRect(&rcWindow);
        Grid()->GetClientRect(&rcClient);
        // Tests add this to the client width they want, so MoveWindow with 345 plus the frame
        // leaves 345 pixels for the columns. A scroll bar showing at the time would be counted in
        // as well.
        return rcWindow.Width() - rcClient.Width();
    }
    CQTReportItemText* Cell(int nRow, int nColumn)
    {
        // The cast gives null for an item of another class, and Text does not check for it, so
        // pass only text columns; columns 0 and 6 hold the cancel buttons.
        return dynamic_cast<CQTReportItemText*>(Grid()->GetRecords()->GetAt(nRow)->GetItem(nColumn));
    }
    CString Text(int nRow, int nColumn) { return Cell(nRow, nColumn)->GetCaption(NULL); }
    BOOL IconShown(int nRow, int nColumn)
    {
        // The item's data is a pointer to its button strip, stored as an integer. A missing or
        // empty strip counts as no icon, and only the first button is looked at.
        auto* pButtons =
            reinterpret_cast<CQTCellButtonArray*>(Grid()->GetRecords()->GetAt(nRow)->GetItem(nColumn)->GetItemData());
        return pButtons != NULL && pButtons->GetSize() > 0 && pButtons->GetAt(0)->m_bShow;
    }
    // The grid's notice of a row and column, as the kit sends it.
    void Notify(UINT nCode, int nRow, int nColumn)
    {
        // Rows are indexed here but records in Cell; the two agree as long as the grid shows its
        // records unsorted and unfiltered.
        CXTPReportRow* pRow = Grid()->GetRows()->GetAt(nRow);
        // The point is a dummy, so what the ladder does can rest only on the row, the item and the
        // column.
        CPoint pt(0, 0);
        Grid()->SendMessageToParent(pRow, pRow->GetRecord()->GetItem(nColumn), Grid()->GetColumns()->GetAt(nColumn),
            nCode, &pt);
    }
    // The price is in points. The caller keeps ownership: the CPtrArray given to SetOrders holds
    // raw pointers, so the vector of unique_ptr has to live as long as the list is used.
    std::unique_ptr<COrder> WorkingOrder(char cSide, int nPrice, int nQty, int nMatch)
    {
        auto pOrder = std::make_unique<COrder>();
        pOrder->SetSide(cSide);
        pOrder->SetPrice(nPrice);
        pOrder->m_nQty = nQty;
        pOrder->m_nMatchQty = nMatch;
        // Marks the order as one that may be cancelled, which the cancel icon and the cancelling
        // clicks need something to act on.
        pOrder->m_dwFlags2 = MUT_OA_CANCEL;
        return pOrder;
    }

    CRecordingQuickTradeOwner m_owner;
};

TEST_F(QTLadderWnd3Test, RowsRunFromLimitUpToLimitDownOnceTheLimitsAreKnown)
{
    // From 100 down to 90 is 11 prices, and a closing row makes 12; the last price 95 lands in row
    // 100 - 95 = 5. Without limits the last price is put in the middle, row 50 of 101.
    const struct {
        const char* pszCase;
        int nUp, nDown, nLast;
        int nRows;
        int nLastRow;
    } cases[] = {
        {"limits unknown: the window around the last price", 0, 0, 95, 101, 50},
        {"no quote at all: 101 empty rows", 0, 0, 0, 101, 0},
        {"limit-up 100, limit-down 90, ticks of 1", 100, 90, 95, 12, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        Quote(c.nUp, c.nDown, c.nLast);
        Show();
        EXPECT_EQ(m_pLadder->GetPriceList().GetRowCount(), c.nRows);
        EXPECT_EQ(Grid()->GetRecords()->GetCount(), c.nRows);
        EXPECT_EQ(m_pLadder->GetPriceList().GetCurPriceRow(), c.nLastRow);
        // The closing row carries price 0 even where counting down would give another: with 95 in
        // row 50, row 100 would come to 45.
        EXPECT_EQ(m_pLadder->GetPriceList().GetAt(c.nRows - 1), 0);
    }
    // Reads what the last case left behind, so the one with both limits has to stay at the end of
    // the table.
    EXPECT_EQ(m_pLadder->GetPriceList().GetAt(0), 100 * m_nBase);
    EXPECT_EQ(m_pLadder->GetPriceList().GetAt(10), 90 * m_nBase);
}

TEST_F(QTLadderWnd3Test, OrdersAtAPriceAddUpAndTheTotalsShowOnlyWhileSomethingWorks)
{
    Quote(100, 90, 95);
    Show();
    // Two buys at 95 with 5 + 3 = 8 ordered and 2 + 0 = 2 matched, which the cell writes as 8(2).
    // Row 5 is 95 because row 0 is 100.
    std::vector<std::unique_ptr<COrder>> orders;
    orders.push_back(WorkingOrder('B', 95, 5, 2));
    orders.push_back(WorkingOrder('B', 95, 3, 0));
    CPtrArray list;
    for (const auto& pOrder : orders)
        list.Add(pOrder.get());
    ASSERT_TRUE(m_pLadder->SetOrders(&list));
    EXPECT_EQ(Text(5, 1), "8(2)");
    EXPECT_TRUE(IconShown(5, 0));
    const int nTotals = m_pLadder->GetSummaryRow();
    // The totals must have a row of their own, or the check below would just read the price row
    // again.
    ASSERT_GT(nTotals, 5);
    EXPECT_EQ(Text(nTotals, 1), "8(2)");
    Grid()->RedrawControl();
    EXPECT_FALSE(SaveWindowPng(m_pLadder->GetSafeHwnd(), "quicktrade/ladder3").empty());

    // The orders are changed in place and the same list is sent again. All 8 are now matched, so
    // the price row keeps its sum while the icon and the totals go, as nothing is left to cancel.
    orders[0]->m_nMatchQty = 5;
    orders[1]->m_nMatchQty = 3;
    ASSERT_TRUE(m_pLadder->SetOrders(&list));
    EXPECT_EQ(Text(5, 1), "8(8)");
    EXPECT_FALSE(IconShown(5, 0));
    // A blank cell holds one space and not an empty string.
    EXPECT_EQ(Text(nTotals, 1), " ");
    EXPECT_FALSE(m_pLadder->SetOrders(NULL));
}

TEST_F(QTLadderWnd3Test, ClicksOrderOrCancelAsTheSettingsSayAndNeverOnTheTotalsRow)
{
    // The limits reach from row 0 at 100 to row 20 at 80, with the closing row at 21. That leaves
    // room for the three buy levels below row 10, which is 90.
    Quote(100, 80, 95);
    std::vector<std::unique_ptr<COrder>> orders;
    // One order on each side at 90 gives both the buy and the sell cancels something to find.
    orders.push_back(WorkingOrder('B', 90, 1, 0));
    orders.push_back(WorkingOrder('S', 90, 1, 0));
    CPtrArray list;
    for (const auto& pOrder : orders)
        list.Add(pOrder.get());
    const UINT kRightClick = static_cast<UINT>(NM_RCLICK);
    const UINT kRightDouble = static_cast<UINT>(NM_RDBLCLK);
    const UINT kClick = static_cast<UINT>(NM_CLICK);
    const UINT kDouble = static_cast<UINT>(NM_DBLCLK);
    // Columns 1 and 2 act for the buys, 4 and 5 for the sells, 3 is the price and 6 the sell
    // side's icon. In the multi case at row 19, priced 81, the next level is row 21, the closing
    // row, and the one after that, 23, lies past the end, so a single price is left.
    const struct {
        const char* pszCase;
        int nClickMode, nRightCancel, nMulti;
        UINT nCode;
        int nRow, nColumn;
        std::vector<std::string> calls;
    } cases[] = {
        {"single click mode: a click on the bids buys", 0, 0, 0, kClick, 10, 2, {"SendOrder B 0 90"}},
        {"single click mode: a double click does nothing", 0, 0, 0, kDouble, 10, 1, {}},
        {"double click mode: a double click on own sells sells", 1, 0, 0, kDouble, 10, 5, {"SendOrder S 0 90"}},
        {"double click mode: a click does nothing", 1, 0, 0, kClick, 10, 4, {}},
        {"right click without right-click cancel", 0, 0, 0, kRightClick, 10, 1, {}},
        {"right click cancels in single click mode", 0, 1, 0, kRightClick, 10, 1, {"CancelOrdersAt 90 B"}},
        {"right double click cancels in double click mode", 1, 1, 0, kRightDouble, 10, 4, {"CancelOrdersAt 90 S"}},
        {"right click in double click mode does nothing", 1, 1, 0, kRightClick, 10, 4, {}},
        {"multi: buys go down rows 10, 12, 14", 0, 0, 1, kClick, 10, 1, {"SendOrders B 0 90 88 86"}},
        {"multi: sells go up rows 10, 8, 6", 0, 0, 1, kClick, 10, 5, {"SendOrders S 0 90 92 94"}},
        {"multi: the price-0 row is skipped", 0, 0, 1, kClick, 19, 1, {"SendOrders B 0 81"}},
        {"the price column orders nothing", 0, 0, 0, kClick, 10, 3, {}},
        {"the cancel icon cancels its side", 0, 0, 0, static_cast<UINT>(NM_ITEMBUTTONCLICK), 10, 6,
            {"CancelOrdersAt 90 S"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        Show(c.nClickMode, c.nRightCancel, c.nMulti);
        ASSERT_TRUE(m_pLadder->SetOrders(&list));
        // Ties the row numbers in the table to their prices before the click; otherwise a shifted
        // ladder would show up as a wrong order.
        ASSERT_EQ(m_pLadder->GetPriceList().GetAt(10), 90 * m_nBase);
        // Cleared after the settings and orders are in, so that only calls caused by the notice
        // are compared.
        m_owner.m_calls.clear();
        Notify(c.nCode, c.nRow, c.nColumn);
        EXPECT_EQ(m_owner.m_calls, c.calls);
    }
    // The totals row takes nothing, in any mode.
    Show(0, 1, 0);
    m_owner.m_calls.clear();
    const int nTotals = m_pLadder->GetSummaryRow();
    ASSERT_GE(nTotals, 0);
    // Single-click mode with right-click cancel on is the setting in which both codes act on an
    // ordinary row, so silence here comes from the row itself.
    for (UINT nCode : {kClick, kRightClick})
        for (int nColumn : {1, 2, 4, 5})
            Notify(nCode, nTotals, nColumn);
    EXPECT_TRUE(m_owner.m_calls.empty());
}

TEST_F(QTLadderWnd3Test, KeyboardMarkersMoveApartFromTheLastPriceAndTheArrowsOrderAtThem)
{
    Quote(0, 0, 95);
    // Multi-price orders and keyboard mode are asked for together, and the arrows below must still
    // send one price each, SendOrder and not SendOrders.
    Show(1, 0, 1, 1);
    const int c = m_pLadder->GetPriceList().GetCurPriceRow();
    ASSERT_EQ(c, 50);
    // The marker starts on the last price; one press of Up then moves the buys a row up and the
    // sells a row down.
    EXPECT_EQ(m_pLadder->GetBuyMarker(), 50);
    m_pLadder->SendMessage(WM_KEYDOWN, VK_UP, 0);
    EXPECT_EQ(m_pLadder->GetBuyMarker(), 49);
    EXPECT_EQ(m_pLadder->GetSellMarker(), 51);
    m_owner.m_calls.clear();
    m_pLadder->SendMessage(WM_KEYDOWN, VK_LEFT, 0);
    m_pLadder->SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
    m_pLadder->SendMessage(WM_KEYDOWN, VK_SPACE, 0);
    m_pLadder->SendMessage(WM_KEYDOWN, VK_NUMPAD0 + 3, 0);
    // With 95 in row 50, the buy marker in row 49 stands at 96 and the sell marker in row 51 at
    // 94.
    const std::vector<std::string> calls = {"SendOrder B 0 96", "SendOrder S 0 94", "CancelOrders N", "OnNumberKey 3"};
    EXPECT_EQ(m_owner.m_calls, calls);
    Grid()->SetFocus();
    Grid()->RedrawControl();
    EXPECT_FALSE(SaveWindowPng(m_pLadder->GetSafeHwnd(), "quicktrade/ladder3-keyboard").empty());
    // Keyboard mode turns multi-price orders off; leaving it puts the markers back.
    Show(1, 0, 1, 0);
    // -1 stands for no marker, and without one the left arrow orders nothing.
    EXPECT_EQ(m_pLadder->GetBuyMarker(), -1);
    m_owner.m_calls.clear();
    m_pLadder->SendMessage(WM_KEYDOWN, VK_LEFT, 0);
    EXPECT_TRUE(m_owner.m_calls.empty());
}

// The last price's cell by the side its trade took, then the keyboard
// markers' cells, in the settings' default colours: each a background of
// its own that its black text reads on.
TEST_F(QTLadderWnd3Test, TheLastPriceAndTheMarkersTakeTheirOwnReadableColours)
{
    // Weighted brightness from 0 to 255 in whole numbers: pure green gives 587 * 255 / 1000 = 149,
    // pure red 76. Against black text a background has to come out above 100, so pure red would
    // fail.
    auto luminance = [](COLORREF clr) {
        return (299 * GetRValue(clr) + 587 * GetGValue(clr) + 114 * GetBValue(clr)) / 1000;
    };
    auto expectReadable = [&](int nRow, COLORREF clrBack) {
        CQTReportItemText* pCell = Cell(nRow, 3);
        EXPECT_EQ(pCell->GetBackColor(), clrBack) << nRow;
        EXPECT_GT(std::abs(luminance(pCell->GetBackColor()) - luminance(pCell->GetTextColor())), 100) << nRow;
    };
    // A trade at the book's bid took the bid, one at its ask the ask.
    const struct {
        int nField;
        int nSide;
        int nKey;
    } cases[] = {{MU_FIELD_BID1, '1', 63}, {MU_FIELD_ASK1, '2', 64}};
    // Raised by one for each trade, so the second is later than the first.
    LONGLONG nTime = SimUtcMillis(20240614, 10 * 3600000LL);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nKey);
        // The book comes from the simulator here, so it is loaded first to learn the bid or ask
        // that the trade is to hit.
        ASSERT_TRUE(m_pKey->LoadSnapshot());
        CSimEvent trade;
        trade.m_nKind = SIM_EVENT_TICK;
        trade.m_nSymbol = ZNSimFindSymbol(kSymbol);
        trade.m_nTime = ++nTime;
        ASSERT_GT(m_pKey->GetField(c.nField), 0);
        // The field is scaled and the event wants points, hence the division.
        trade.m_nPrice = m_pKey->GetField(c.nField) / m_pKey->GetPriceFactor();
        trade.m_nVolume = 1;
        // The running total grows by the trade's own volume of 1, keeping the two figures
        // consistent.
        trade.m_nTotalVolume = m_pKey->GetField(MU_FIELD_TOTALVOL) + 1;
        ZNSimInjectEvent(trade);
        // The sync has to come between injecting the trade and loading the snapshot, whose side
        // and last price the checks below read.
        ZNSimSync();
        ASSERT_TRUE(m_pKey->LoadSnapshot());
        ASSERT_EQ(m_pKey->GetField(MU_FIELD_SIDE), c.nSide);
        Show();
        const int nLastRow = m_pLadder->GetPriceList().GetCurPriceRow();
        // The row above the last price serves as the ordinary price cell, and it must not be row
        // 0, the limit-up row with a colour of its own.
        ASSERT_GT(nLastRow, 1);
        expectReadable(nLastRow, GetColor(c.nKey));
        expectReadable(nLastRow - 1, GetColor(57));
    }
    // If the two were equal, the loop could not tell a trade at the bid from one at the ask.
    EXPECT_NE(GetColor(63), GetColor(64));
    Show(1, 0, 0, 1);
    // Moves the markers off their shared starting row, so each has a cell whose colour can be
    // read.
    m_pLadder->SendMessage(WM_KEYDOWN, VK_UP, 0);
    expectReadable(m_pLadder->GetBuyMarker(), GetColor(65));
    expectReadable(m_pLadder->GetSellMarker(), GetColor(66));
}

TEST_F(QTLadderWnd3Test, OnlyAFullColourListReplacesTheColours)
{
    Quote(100, 90, 95);
    Show();
    COLORREF clrBack = 0;
    COLORREF clrText = 0;
    ASSERT_TRUE(m_pLadder->GetSlotColours(55, clrBack, clrText));
    const COLORREF clrDefault = clrBack;
    // 28 is the full length, and 27 and 30 must leave the defaults alone. It comes last because
    // the checks after the loop read the colours it sets.
    for (int nNumbers : {27, 30, 28}) {
        SCOPED_TRACE(nNumbers);
        CUIntArray2 colours;
        // As a COLORREF, 255 is pure red and 65280 pure green; the first two numbers become the
        // background and text of slot 55.
        for (int i = 0; i < nNumbers; ++i)
            colours.Add(i == 0 ? 255 : i == 1 ? 65280 : 0);
        m_owner.m_setting.SetColours(colours.ToString());
        ASSERT_TRUE(m_pLadder->ApplySettings(&m_owner.m_setting, NULL));
        m_pLadder->GetSlotColours(55, clrBack, clrText);
        EXPECT_EQ(clrBack, nNumbers == 28 ? static_cast<COLORREF>(255) : clrDefault);
    }
    EXPECT_EQ(clrText, static_cast<COLORREF>(65280));
    // The slots changed in ApplySettings; the cells are read only after a refresh has handed them
    // the new colours.
    m_pLadder->Refresh();
    EXPECT_EQ(Cell(6, 1)->GetBackColor(), static_cast<COLORREF>(255));
    // The limit rows: red on top, green above the closing row.
    EXPECT_EQ(Cell(0, 3)->GetBackColor(), RGB(255, 0, 0));
    EXPECT_EQ(Cell(10, 3)->GetBackColor(), RGB(0, 255, 0));
}

TEST_F(QTLadderWnd3Test, ATypedPriceOnLimitUpGoesAndOneTickAboveAsksFirst)
{
    Quote(100, 90, 95);
    Show();
    m_owner.m_calls.clear();
    // Side 0 is a buy, and 100 is exactly the limit, which still counts as inside: no box.
    m_pLadder->SendMessage(WM_QT_PRICE_ORDER, reinterpret_cast<WPARAM>(new QTPRICEORDER{0, 100.0}), 0);
    EXPECT_TRUE(CBrokerSimTradeSession::Boxes().empty());
    // The recorded box answers OK, which is no Yes.
    m_pLadder->SendMessage(WM_QT_PRICE_ORDER, reinterpret_cast<WPARAM>(new QTPRICEORDER{1, 101.0}), 0);
    EXPECT_EQ(CBrokerSimTradeSession::Boxes().size(), 1u);
    // Only the first message led to an order; the sell at 101 ended at its box.
    EXPECT_EQ(m_owner.m_calls, std::vector<std::string>({"SendOrder B 0 100"}));
}

TEST_F(QTLadderWnd3Test, TheGridSharesItsWidthAmongAllColumnsAndItsHeightAmongItsRows)
{
    Quote(100, 90, 95);
    Show();
    const int nFrame = GridFrameWidth();
    // Each set of widths adds up to the client width, and the price column takes the rounding.
    // From 345 to 340 the six outer columns lose one pixel each, 6 in all for a drop of 5, so the
    // middle one grows from 61 to 62.
    const struct {
        int nClient;
        int widths[7];
    } cases[] = {
        {345, {38, 52, 52, 61, 52, 52, 38}},
        {352, {39, 53, 53, 62, 53, 53, 39}},
        {340, {37, 51, 51, 62, 51, 51, 37}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nClient);
        Grid()->MoveWindow(0, 0, c.nClient + nFrame, 400);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(Grid()->GetColumns()->GetAt(i)->GetWidth(), c.widths[i]) << i;
    }
    // Three whole rows share what is left below them.
    const int h = Grid()->GetRows()->GetAt(0)->GetHeight(NULL, 345);
    CRect rcWindow;
    Grid()->GetWindowRect(&rcWindow);
    // Everything that is not rows: borders, header and footer. Adding it back makes the report
    // area exactly as high as wanted.
    const int nChrome = rcWindow.Height() - Grid()->GetReportRectangle().Height();
    Grid()->MoveWindow(0, 0, 345 + nFrame, nChrome + 3 * h + 10);
    Grid()->RedrawControl();
    Grid()->UpdateWindow();
    ASSERT_EQ(Grid()->GetReportRectangle().Height(), 3 * h + 10);
    for (int nPlace = 0; nPlace < 3; ++nPlace) {
        CXTPReportRow* pRow = Grid()->GetRows()->GetAt(Grid()->GetTopRowIndex() + nPlace);
        // The 10 spare pixels over three rows give 10 / 3 = 3 each, and the one left over does not
        // go to these rows.
        EXPECT_EQ(pRow->GetRect().Height(), h + 3) << nPlace;
    }
    EXPECT_EQ(Grid()->CountFittingRows(Grid()->GetTopRowIndex(), TRUE), 3);
}

// The typed-price row in thirds, the edit box taking what is left over; a
// font sets the height of both footer rows to the header it gives.
TEST_F(QTLadderWnd3Test, TheTypedPriceRowGivesItsRestToTheEditAndAFontSetsTheStrips)
{
    Quote(100, 90, 95);
    Show();
    const int nFrame = GridFrameWidth();
    auto placed = [this](CWnd& wnd) {
        CRect rc;
        wnd.GetWindowRect(&rc);
        Grid()->ScreenToClient(&rc);
        return rc;
    };
    // Three widths in a row cover each remainder of a division by three. A strip of 346 has thirds
    // of 115, and the edit gets 346 - 230 = 116.
    for (int nClient : {345, 346, 347}) {
        SCOPED_TRACE(nClient);
        Grid()->MoveWindow(0, 0, nClient + nFrame, 400);
        // The controls are measured only after a redraw, so that their places match the new width.
        Grid()->RedrawControl();
        Grid()->UpdateWindow();
        const CRect rcStrip = Grid()->GetFooterRow2();
        const int nThird = rcStrip.Width() / 3;
        const CRect rcEdit = placed(Grid()->GetPriceEdit());
        EXPECT_EQ(rcEdit.left, rcStrip.left + nThird);
        EXPECT_EQ(rcEdit.Width(), rcStrip.Width() - 2 * nThird);
        EXPECT_EQ(placed(*Grid()->GetDlgItem(QT_IDC_SELLATPRICE)).right, rcStrip.right);
    }

    CFont font;
    // A negative height asks for a character height of 20 pixels, not a cell height.
    ASSERT_TRUE(font.CreateFont(-20, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, "Sans"));
    Grid()->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font.GetSafeHandle()), TRUE);
    Grid()->UpdateWindow();
    const int nStrip = Grid()->GetPaintManager()->GetHeaderHeight();
    EXPECT_EQ(nStrip, 28);
    EXPECT_EQ(Grid()->GetFooterRow2().Height(), nStrip);
    EXPECT_EQ(Grid()->GetFooterCell(0).Height(), nStrip);
    EXPECT_EQ(Grid()->GetPaintManager()->GetFooterHeight(), 2 * nStrip);
}

} // namespace
