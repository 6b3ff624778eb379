// One scripted book change and trade of a stock before anything else trades
// that day, read back from every column of the quote table's default title
// and every value the quote board draws.
#include "panes/tick/TickQuoteWnd.h"

#include "base/KeyPoolName.h"
#include "outside/ZNProxy/ZNServer.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muTitle/MUTitle.h"
#include "outside/muTitle/MUTitleMgr.h"
#include "quotedata/QuoteCellDraw.h"
#include "tests/panes/tick/TickQuoteBoardDesktop.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace {

const char kCode[] = "2330.TW";
// Before the open: the day has no trade but the scripted one.
const LONGLONG kBefore = SimUtcMillis(20240614, (8 * 60 + 59) * 60000LL);
const LONGLONG kTradeAt = SimUtcMillis(20240614, ((9 * 60) * 60 + 40) * 1000LL);
const LONGLONG kVolume = 7;
// A price step of the stock below 1000.00.
const LONGLONG kStep = 100;

// Level i of the book from the reference: bids from it down, asks a step up.
LONGLONG Bid(LONGLONG nRef, int i) { return nRef - i * kStep; }
LONGLONG Ask(LONGLONG nRef, int i) { return nRef + (i + 1) * kStep; }
LONGLONG BidVolume(int i) { return 120 - 20 * i; }
LONGLONG AskVolume(int i) { return 90 - 20 * i; }

CString Price(LONGLONG nRaw)
{
    CString str;
    str.Format("%.2f", static_cast<double>(nRaw) / 100);
    return str;
}

CString Number(LONGLONG nValue)
{
    CString str;
    str.Format("%lld", nValue);
    return str;
}

CString String(UINT nID)
{
    CString str;
    str.LoadString(nID);
    return str;
}

class TickQuoteFiguresTest : public CTickQuoteBoardDesktop {
protected:
    TickQuoteFiguresTest()
    {
        m_nMarketStart = kBefore;
        m_nRunIn = 0;
    }

    // The book's five levels a side, then one trade at the best ask: the
    // trade is the ask side's.
    void ScriptTheTrade(LONGLONG nRef)
    {
        const int nSymbol = ZNSimFindSymbol(kCode);
        ASSERT_GE(nSymbol, 0);
        CSimEvent book;
        book.m_nKind = SIM_EVENT_BOOK;
        book.m_nSymbol = nSymbol;
        book.m_nTime = kTradeAt - 1000;
        for (int i = 0; i < SIM_BOOK_LEVELS; ++i) {
            book.m_bid[i] = {Bid(nRef, i), BidVolume(i)};
            book.m_ask[i] = {Ask(nRef, i), AskVolume(i)};
        }
        ZNSimInjectEvent(book);
        CSimEvent trade;
        trade.m_nKind = SIM_EVENT_TICK;
        trade.m_nSymbol = nSymbol;
        trade.m_nTime = kTradeAt;
        trade.m_nPrice = Ask(nRef, 0);
        trade.m_nVolume = kVolume;
        trade.m_nTotalVolume = kVolume;
        ZNSimInjectEvent(trade);
        Deliver();
    }

    // The day's reference price as the market keeps it.
    static LONGLONG MarketRef()
    {
        CZNServer& server = CZNServer::Get();
        auto lock = server.Lock();
        int values[ZNF_COUNT];
        int nDate = 0;
        const int nSymbol = server.Symbols().FindSymbol(kCode);
        EXPECT_TRUE(server.Book().GetQuoteValues(nSymbol, values, &nDate));
        return values[ZNF_REF];
    }
};

TEST_F(TickQuoteFiguresTest, TheTableAndTheBoardShowWhatTheMarketSent)
{
    CStockkeyPoolMgr pool;
    pool.Init(ZUL_KEYPOOL_NAME);
    ASSERT_TRUE(pool.AddPoolStockKey(kCode, TRUE, FALSE, TRUE));
    CTickQuoteWnd* pBoard = Open(kCode, 360, 460);
    ASSERT_NE(pBoard, nullptr);
    const LONGLONG nRef = MarketRef();
    ASSERT_GT(nRef, 0);
    ScriptTheTrade(nRef);
    const LONGLONG nPrice = Ask(nRef, 0);
    const LONGLONG nChange = nPrice - nRef;
    CString strChangePct;
    strChangePct.Format("%.2f", static_cast<double>(nChange * 10000 / nRef) / 100);

    // The quote table: each column of the default title, each line of it.
    CStockKey* pRowKey = pool.GetPoolStockKey(kCode);
    ASSERT_NE(pRowKey, nullptr);
    const std::map<int, CString> table = {
        {2, "台積電"}, {48, Price(nPrice)}, {78, Price(nChange)}, {79, strChangePct + "%"},
        {49, Price(Bid(nRef, 0))}, {22, Number(BidVolume(0))}, {50, Price(Ask(nRef, 0))},
        {32, Number(AskVolume(0))}, {52, Number(kVolume)}, {7, Price(nPrice)}, {8, Price(nPrice)},
        {9, Price(nPrice)}, {6, Price(nRef)}, {47, "09:00:40"}, {1, "2330.TW"},
    };
    std::unique_ptr<CMUTitle> pTitle(m_hub.GetTitleMgr()->GetTitle("SYS_QUOTE"));
    ASSERT_NE(pTitle, nullptr);
    const CString aNames[] = {"名稱", "成交", "漲跌", "漲跌幅", "買進", "賣出", "總量", "開盤", "最高", "最低",
                              "參考價", "時間"};
    ASSERT_EQ(pTitle->GetCount(), static_cast<int>(std::size(aNames)));
    for (int nCol = 0; nCol < pTitle->GetCount(); ++nCol) {
        MUTitleField column;
        ASSERT_TRUE(pTitle->GetTitleField(nCol, &column));
        EXPECT_EQ(m_hub.GetTitleMgr()->GetFieldName(column.m_nField[0]), aNames[nCol]) << nCol;
        for (int nField : column.m_nField) {
            if (nField <= 0)
                continue;
            CQuoteCellArgs args;
            args.nField = nField;
            args.pKey = pRowKey;
            CString strText;
            COLORREF crText = 0;
            ASSERT_TRUE(GetQuoteCellText(args, &strText, &crText));
            ASSERT_EQ(table.count(nField), 1u) << nField;
            EXPECT_EQ(strText, table.at(nField)) << "column " << nCol << ", field " << nField;
        }
    }

    // The board: every value of the last paint, and the ratio bar's shares.
    CString strValue;
    // The day's traded value: its lots of a thousand shares at the day's average price.
    strValue.Format("%.0f", static_cast<double>(nPrice) / 100 * kVolume * 1000 / 1e4);
    std::map<int, CString> board = {
        {48, Price(nPrice)}, {78, Price(nChange)}, {79, strChangePct}, {8, Price(nPrice)}, {9, Price(nPrice)},
        {77, Price(nPrice)}, {225, "--"}, {14, "0"}, {96, "--"}, {47, "09:00:40"}, {51, Number(kVolume)},
        {52, Number(kVolume)}, {13, "1000"}, {6, Price(nRef)}, {7, Price(nPrice)}, {158, strValue + String(41461)},
        {15, Number(kVolume)}, {206, "--"},
    };
    // The two sides' totals of the book: its five levels while the depth is not asked for.
    int nBidSum = 0;
    int nAskSum = 0;
    for (int i = 0; i < 5; ++i) {
        board[17 + i] = Price(Bid(nRef, i));
        board[22 + i] = Number(BidVolume(i));
        board[27 + i] = Price(Ask(nRef, i));
        board[32 + i] = Number(AskVolume(i));
        nBidSum += BidVolume(i);
        nAskSum += AskVolume(i);
    }
    board[106] = Number(nBidSum);
    board[107] = Number(nAskSum);
    pBoard->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    std::set<int> drawn;
    for (const auto& [rect, nField] : pBoard->GetFieldAreas()) {
        drawn.insert(nField);
        CString strText;
        pBoard->FormatFieldValue(nField, strText);
        ASSERT_EQ(board.count(nField), 1u) << nField;
        EXPECT_EQ(strText, board.at(nField)) << "field " << nField;
    }
    for (const auto& [nField, strText] : board)
        EXPECT_EQ(drawn.count(nField), 1u) << "field " << nField << " is not drawn";
    CString strLeft;
    CString strRight;
    pBoard->GetBarTexts(&strLeft, &strRight);
    EXPECT_EQ(strLeft, "0.00%");
    EXPECT_EQ(strRight, "100.00%");
    SaveWindowPng(pBoard->GetSafeHwnd(), "panes/quote-board-scripted-trade");
}

} // namespace
