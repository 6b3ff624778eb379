/*
 * Polls a trading service's accounts on a background thread and turns what changed between rounds
 * into report texts, dynamic reports and notices. StartFor keeps a watcher per object in a shared
 * locked map; its Run loop calls RunRound, which passes the accounts through WatchAccount to
 * WatchMarket. There the order book is refreshed first, then changed orders and new fills become
 * CReport values for AppendReport, and notices follow. An account's first answered round only sets
 * the baseline. StopFor merely asks a thread to end, while JoinAll also waits for it.
 */
#include "outside/ZKProxy2/ZKReportWatcher.h"

#include "outside/MULog/MULog.h"
#include "outside/ZKProxy2/ZKMsgChannel.h"
#include "outside/ZKProxy2/ZKObj.h"
#include "outside/ZKProxy2/ZKOrderBook.h"
#include "outside/ZKProxy2/ZKOrderQueries.h"
#include "outside/ZKProxy2/ZKPOrderRecordRead.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/ZKProxy2/ZKReportText.h"
#include "outside/ZKProxy2/ZKTSResultTDate.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/core/Clock.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {

const CMULog s_log;

// The pair of a futures and options account's fill texts; securities fills
// join the reports' own pair.
const char s_szFutOptFillMsgID[] = "RPTF";

// A round's queries wait no longer than a fetch does.
const int s_nRoundTimeoutMs = ZKP_FETCH_TIMEOUT_MS;
// How often the thread looks at the clock, so that a clock tests move
// forward is followed within this.
const std::chrono::milliseconds s_look(20);

// Owns the watchers, keyed by the object they watch. StartFor, StopFor, JoinAll, IsWatching and
// RoundsOf take m_lock before touching an entry, so none meets one that another is replacing.
struct CWatchers {
    std::mutex m_lock;
    std::map<CZKTSObject*, std::unique_ptr<CZKReportWatcher>> m_watchers;
};

CWatchers& Watchers()
{
    // A local static is built on first use, and C++ makes that safe when several threads arrive at
    // once.
    static CWatchers s_watchers;
    return s_watchers;
}

CString TradeID(const ZKP_ACCOUNT_INFO& account)
{
    return ZKPGetText(account.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE);
}

// Writes the part both notices share. The callers hand in a zeroed record, so fields they do not
// set read as zero.
void FillHead(BYTE* pRecord, CZKTSObject* pObject, const ZKP_ACCOUNT_INFO& account)
{
    ZKPPutText(pRecord, ZK_NOTIFY_TSID_OFFSET, ZK_NOTIFY_TSID_SIZE, pObject->GetTSID());
    ZKPPutText(pRecord, ZK_NOTIFY_ACCOUNT_OFFSET, ZK_NOTIFY_ACCOUNT_SIZE, TradeID(account));
    ZKPPutInt(pRecord, ZK_NOTIFY_ACCKIND_OFFSET, ZKPGetInt(account.data, ZKP_ACC_KIND_OFFSET));
}

// Kind 4: the changed orders' ids, six to a notice.
void PostChanged(CZKTSObject* pObject, const ZKP_ACCOUNT_INFO& account, int nMarket, const std::vector<CString>& ids)
{
    // With six ids to a notice, 14 ids go out as 6, 6 and 2; an empty list posts nothing.
    for (size_t nFirst = 0; nFirst < ids.size(); nFirst += ZK_NOTIFY_ORDER_MAX) {
        BYTE record[ZK_NOTIFY_RECORD_SIZE] = {};
        FillHead(record, pObject, account);
        const size_t nCount = std::min<size_t>(ZK_NOTIFY_ORDER_MAX, ids.size() - nFirst);
        ZKPPutInt(record, ZK_NOTIFY_ORDER_COUNT_OFFSET, static_cast<int>(nCount));
        for (size_t i = 0; i < nCount; ++i) {
            const int nAt = static_cast<int>(i);
            // Markets and ids are parallel arrays: slot 2 has its market 8 bytes into the first
            // and its id two id sizes into the second.
            ZKPPutInt(record, ZK_NOTIFY_ORDER_MARKETS_OFFSET + 4 * nAt, nMarket);
            ZKPPutText(record, ZK_NOTIFY_ORDER_IDS_OFFSET + ZK_NOTIFY_ORDER_ID_SIZE * nAt, ZK_NOTIFY_ORDER_ID_SIZE,
                ids[nFirst + i]);
        }
        ZKPPostNotify(ZK_NOTIFY_ORDERS, record);
    }
}

// Kind 5: one order's new fills, by its numbers and which fills are new.
void PostFilled(CZKTSObject* pObject, const ZKP_ACCOUNT_INFO& account, int nMarket, const CString& oid,
    const CString& orderNo, int nFirstFill, int nFills)
{
    BYTE record[ZK_NOTIFY_RECORD_SIZE] = {};
    FillHead(record, pObject, account);
    ZKPPutInt(record, ZK_NOTIFY_MATCH_MARKET_OFFSET, nMarket);
    ZKPPutText(record, ZK_NOTIFY_MATCH_ID1_OFFSET, ZK_NOTIFY_MATCH_ID_SIZE, oid);
    ZKPPutText(record, ZK_NOTIFY_MATCH_ORDERNO_OFFSET, ZK_NOTIFY_MATCH_ORDERNO_SIZE, orderNo);
    ZKPPutInt(record, ZK_NOTIFY_MATCH_FILLS_OFFSET, 1);
    // The first new fill is counted from 1 among the order's held fills, then comes how many are
    // new: 4 and 2 mean fills 4 and 5.
    ZKPPutInt(record, ZK_NOTIFY_MATCH_SELECTOR1_OFFSET, nFirstFill);
    ZKPPutInt(record, ZK_NOTIFY_MATCH_SELECTOR2_OFFSET, nFills);
    ZKPPostNotify(ZK_NOTIFY_MATCH, record);
}

// What a report of an order or fill tells.
struct CReport {
    // Points at a string literal, so nothing is freed. The code compares it by strcmp, not by
    // address.
    LPCTSTR pszStatus = ZKM_RPT_ACCEPTED;
    CString orderNo;
    CString symbol;
    // 1 is a buy and 2 a sale; other values give an empty side item in the reports and a blank in
    // the fill text.
    int nSide = 0;
    double dPrice = 0;
    // For securities already turned into shares by ZKPReportShares; for futures and options the
    // number as the row holds it.
    int nQty = 0;
    // A working order's cancelled quantity, as its row holds it.
    int nCancelled = 0;
    // A change of the order's price or quantity, not only a fill.
    bool bPlainChange = false;
    // Securities: the desk's order type (cash, financing, short sale).
    CString orderType;
    // Securities: the order's trade type, which says what the quantities count.
    int nTradeType = 0;
    // A securities fill's fee and tax.
    double dFee = 0;
    double dTax = 0;
    // Futures and options: whether an option, as the report's product letter tells.
    bool bFutures = false;
    bool bOption = false;
    // Futures and options: opens (0), closes (1) or either (2), as the order was sent.
    int nOffsetKind = 0;
};

// What the watcher saw of a working order last: a row whose price or
// cancelled quantity moved since was changed by the user, while a row that
// changed with neither was only filled.
struct COrderSeen {
    double dPrice = 0;
    int nCancelled = 0;
};

// Shared by all watcher threads, hence the lock. The key is service id, trade ID and order number
// joined by "|".
struct CSeenOrders {
    std::mutex m_lock;
    std::map<std::string, COrderSeen> m_orders;
};

CSeenOrders& SeenOrders()
{
    static CSeenOrders s_seen;
    return s_seen;
}

// TRUE for a change of the price or a reduction of a still working order.
// An order seen the first time has no earlier price: only a reduction tells.
bool NotePlainChange(const CString& key, double dPrice, int nCancelled, int nWorking)
{
    CSeenOrders& seen = SeenOrders();
    std::lock_guard<std::mutex> guard(seen.m_lock);
    // Looked up before operator[] below inserts an entry; otherwise a new order would look like a
    // known one with price 0.
    auto found = seen.m_orders.find(key.GetString());
    // An order last seen at price 100 with 0 cancelled, now at 100 with 2 cancelled, counts as
    // changed because 0 < 2. A fill that moves neither value does not.
    const bool bChanged = found != seen.m_orders.end()
        ? found->second.dPrice != dPrice || found->second.nCancelled < nCancelled
        : nCancelled > 0;
    COrderSeen& entry = seen.m_orders[key.GetString()];
    entry.dPrice = dPrice;
    entry.nCancelled = nCancelled;
    // The entry is updated even when the answer is false, so the next round compares with the
    // latest row. A fully cancelled order comes with nWorking 0 and yields false; its own status
    // reports it.
    return bChanged && nWorking > 0;
}

// A service's orders are numbered anew after its logout.
void ForgetSeenOrders(const CString& tsid)
{
    CSeenOrders& seen = SeenOrders();
    std::lock_guard<std::mutex> guard(seen.m_lock);
    // The closing "|" keeps service "A1" from also clearing the orders of "A12". Keys are sorted,
    // so those with the prefix lie together from lower_bound on, and the loop ends at the first
    // other key.
    const std::string prefix = std::string(tsid.GetString()) + "|";
    for (auto it = seen.m_orders.lower_bound(prefix); it != seen.m_orders.end() && it->first.rfind(prefix, 0) == 0;)
        it = seen.m_orders.erase(it);
}

// The service's futures and options records number options 1 and 2.
bool IsOptionProduct(int nProduct)
{
    return nProduct == 1 || nProduct == 2;
}

CString ReportDate(LONGLONG nNow)
{
    CString value;
    value.Format("%08ld", static_cast<long>(SimLocalDate(nNow)));
    return value;
}

CString ReportTime(LONGLONG nNow)
{
    // 48,930,500 ms give second 48930, which is 13 hours, 35 minutes and 30 seconds: "133530".
    const LONGLONG nSecond = SimLocalMillisOfDay(nNow) / 1000;
    CString value;
    value.Format("%02d%02d%02d", static_cast<int>(nSecond / 3600), static_cast<int>(nSecond / 60 % 60),
        static_cast<int>(nSecond % 60));
    return value;
}

// The dynamic report the message channel hands the terminal: kind 3 for
// securities, kind 4 for futures and options, on the account's own channel.
void PostDynamicReport(const ZKP_ACCOUNT_INFO& account, const CString& msgKey, const CReport& report)
{
    const CString msgID = ZKPGetText(account.data, ZKP_ACC_MSGID_OFFSET, ZKP_ACC_MSGID_SIZE);
    // Without both parts of the channel there is nowhere to address the report, so none is posted;
    // the record AppendReport stored before this call remains.
    if (msgID.IsEmpty() || msgKey.IsEmpty())
        return;
    CString text = ZKPReportHeader(msgID, msgKey, report.bFutures ? ZKM_REPORT_KIND_FUTOPT : ZKM_REPORT_KIND_STOCK);
    const LONGLONG nNow = ZKPMarketNowMillis();
    CString value;
    ZKPAppendReportItem(text, ZKM_RPT_STATUS, report.pszStatus);
    ZKPAppendReportItem(text, ZKM_RPT_ORDERNO, report.orderNo);
    ZKPAppendReportItem(text, ZKM_RPT_SIDE, report.nSide == 1 ? "B" : report.nSide == 2 ? "S" : "");
    value.Format("%g", report.dPrice);
    if (report.bFutures) {
        ZKPAppendReportItem(text, ZKM_RPT_FO_SYMBOL, report.symbol);
        ZKPAppendReportItem(text, ZKM_RPT_FO_PRODUCT, report.bOption ? "O" : "F");
        // The cards read "2" as a day trade: an order either way says no 倉別.
        if (report.nOffsetKind == 0 || report.nOffsetKind == 1)
            ZKPAppendReportItem(text, ZKM_RPT_FO_OFFSET, report.nOffsetKind == 0 ? "0" : "1");
        ZKPAppendReportItem(text, ZKM_RPT_FO_PRICE, value);
    } else {
        ZKPAppendReportItem(text, ZKM_RPT_TRADETYPE, ZKPReportTradeType(report.nTradeType));
        ZKPAppendReportItem(text, ZKM_RPT_SYMBOL, report.symbol);
        ZKPAppendReportItem(text, ZKM_RPT_PRICE, value);
    }
    value.Format("%d", report.nQty);
    ZKPAppendReportItem(text, ZKM_RPT_QUANTITY, value);
    ZKPAppendReportItem(text, ZKM_RPT_QUANTITY2, value);
    ZKPAppendReportItem(text, ZKM_RPT_DATE, ReportDate(nNow));
    ZKPAppendReportItem(text, ZKM_RPT_TIME, ReportTime(nNow));
    if (!report.bFutures)
        ZKPAppendReportItem(text, ZKM_RPT_INSHARES, "1");
    ZKPAppendReportItem(text, ZKM_RPT_SOURCE, "0");
    CZKMsgChannel::Get().PostReport(text);
}

// A text field of a fill text: cut or blank-padded on the right.
CString Fixed(const CString& text, int nWidth)
{
    // At width 5, "ABCDEFG" becomes "ABCDE" and "AB" gets three blanks. An empty text yields a run
    // of blanks, which FillText uses for its filler columns.
    CString value = text.Left(nWidth);
    while (value.GetLength() < nWidth)
        value += ' ';
    return value;
}

// The fixed text of a fill as the match report windows read it: "10" for
// securities (77 characters, prices with 2 implied decimals), "11" for
// futures and options (94 characters, 3 implied decimals, one leg).
CString FillText(const ZKP_ACCOUNT_INFO& account, const CReport& report, int nSerial)
{
    static const int s_nAccountModulus = 10000000;
    // The modulus keeps the last seven digits to fit the %07d column: 12345678 becomes 2345678.
    const int nAccount = std::atoi(TradeID(account)) % s_nAccountModulus;
    const char cSide = report.nSide == 1 ? 'B' : report.nSide == 2 ? 'S' : ' ';
    CString symbol = report.symbol;
    const int nDot = symbol.Find('.');
    // Drops a suffix after the dot, so "1234.TW" is written as "1234". A dot in first place is
    // left alone, as cutting there would empty the symbol.
    if (nDot > 0)
        symbol = symbol.Left(nDot);
    const LONGLONG nNow = ZKPMarketNowMillis();
    const CString when = ReportDate(nNow) + ReportTime(nNow);
    CString text;
    if (!report.bFutures) {
        // The order and width of the columns are the format, so a change here shifts whatever
        // follows. Rounding guards against a product just below the whole number: 23.45 is written
        // as 00002345. GetString is needed because a variadic %s takes a plain pointer; the
        // temporaries live until the call ends.
        text.Format("10%02d%07d%s0%c%c%s%08lld%08d%s%s%08d", 1, nAccount, Fixed(report.orderNo, 5).GetString(),
            '0', cSide, Fixed(symbol, 6).GetString(), std::llround(report.dPrice * 100), report.nQty,
            Fixed("", 14).GetString(), when.GetString(), nSerial);
        return text;
    }
    // Here the price has ten digits and three implied decimals, so 0.5 is written as 0000000500,
    // and the quantity comes after 21 blanks instead of right behind the price.
    text.Format("11%c%02d%07d%s%c R%d%s%c%010lld%s%04d%s%s%08d", report.bOption ? 'O' : 'F', 1, nAccount,
        Fixed(report.orderNo, 5).GetString(), cSide, report.nOffsetKind, Fixed(symbol, 10).GetString(), cSide,
        std::llround(report.dPrice * 1000), Fixed("", 21).GetString(), report.nQty, Fixed("", 5).GetString(),
        when.GetString(), nSerial);
    return text;
}

// Stores a report's text, posts the dynamic report if the change calls for one, and for a fill
// also stores the fixed fill text, in that order.
void AppendReport(const ZKP_ACCOUNT_INFO& account, const CReport& report)
{
    CString msgKey = ZKPGetText(account.data, ZKP_ACC_MSGKEY_OFFSET, ZKP_ACC_MSGKEY_SIZE);
    // An account without a message key is filed under its trade ID, and the same key serves all
    // three outputs below.
    if (msgKey.IsEmpty())
        msgKey = TradeID(account);
    CString text = ZKPReportHeader(ZKP_SIM_MSGID, msgKey);
    const LONGLONG nNow = ZKPMarketNowMillis();
    CString value;
    ZKPAppendReportItem(text, ZKM_RPT_STATUS, report.pszStatus);
    ZKPAppendReportItem(text, ZKM_RPT_ORDERNO, report.orderNo);
    ZKPAppendReportItem(text, ZKM_RPT_SIDE, report.nSide == 1 ? "B" : report.nSide == 2 ? "S" : "");
    if (!report.bFutures)
        ZKPAppendReportItem(text, ZKM_RPT_TRADETYPE, ZKPReportTradeType(report.nTradeType));
    // The futures and options overloads of ReportOf leave the order type empty, which drops this
    // item for them.
    if (!report.orderType.IsEmpty())
        ZKPAppendReportItem(text, ZKM_RPT_ORDERTYPE, report.orderType);
    ZKPAppendReportItem(text, ZKM_RPT_SYMBOL, report.symbol);
    value.Format("%g", report.dPrice);
    ZKPAppendReportItem(text, ZKM_RPT_PRICE, value);
    value.Format("%d", report.nQty);
    ZKPAppendReportItem(text, ZKM_RPT_QUANTITY, value);
    ZKPAppendReportItem(text, ZKM_RPT_DATE, ReportDate(nNow));
    ZKPAppendReportItem(text, ZKM_RPT_TIME, ReportTime(nNow));
    if (strcmp(report.pszStatus, ZKM_RPT_FILLED) == 0 && !report.bFutures) {
        value.Format("%.0f", report.dFee);
        ZKPAppendReportItem(text, ZKM_RPT_FEE, value);
        value.Format("%.0f", report.dTax);
        ZKPAppendReportItem(text, ZKM_RPT_TAX, value);
    }
    ZKSimAppendMsgRecord(ZKP_SIM_MSGID, msgKey, text);
    // The taken report went out with the order's answer; a change that is
    // only a fill is told by the fill's own report.
    if (strcmp(report.pszStatus, ZKM_RPT_CHANGED) != 0 || report.bPlainChange)
        PostDynamicReport(account, msgKey, report);
    if (strcmp(report.pszStatus, ZKM_RPT_FILLED) == 0) {
        // One counter for all accounts and watcher threads, atomic so that two fills reported at
        // once get different serials. It starts at 1 in each run of the process.
        static std::atomic<int> s_nSerial { 0 };
        ZKSimAppendMsgRecord(report.bFutures ? s_szFutOptFillMsgID : ZKP_SIM_MSGID, msgKey,
            FillText(account, report, ++s_nSerial));
    }
}

double Double(const BYTE* pRecord, int nOffset)
{
    double dValue = 0;
    // Copied bytewise, since a record's field need not be aligned for a double.
    memcpy(&dValue, pRecord + nOffset, sizeof dValue);
    return dValue;
}

// Turns an order row into a report that is either changed or cancelled. bPlainChange stays false
// here, as it depends on the earlier round; WatchMarket sets it.
CReport ReportOf(const ZKP_QUERYORDER_RECORD& order)
{
    CReport report;
    report.pszStatus = ZKM_RPT_CHANGED;
    report.orderNo = ZKPRecordOrderNo(order);
    report.symbol = ZKPRecordSymbol(order);
    report.nSide = ZKPGetInt(order.data, ZKP_QO_SIDE_OFFSET);
    report.dPrice = Double(order.data, ZKP_QO_PRICE_OFFSET);
    report.orderType.Format("%d", ZKPGetInt(order.data, ZKP_QO_ORDERTYPE_OFFSET));
    const int nTradeType = ZKPGetInt(order.data, ZKP_QO_TRADETYPE_OFFSET);
    report.nTradeType = nTradeType;
    report.nQty = ZKPReportShares(nTradeType, ZKPGetInt(order.data, ZKP_QO_QTYCURRENT_OFFSET));
    const int nCancelled = ZKPGetInt(order.data, ZKP_QO_QTYCANCEL_OFFSET);
    // Kept in the row's own unit, not in shares, because NotePlainChange compares it only with
    // earlier values of the same order.
    report.nCancelled = nCancelled;
    // Cancelled means that something was cancelled and nothing is left. For trade type 0, current
    // 3 and cancelled 2 stay a change of 3000 shares; current 0 and cancelled 5 become a
    // cancellation of 5000, so the report does not show 0.
    if (nCancelled > 0 && report.nQty == 0) {
        report.pszStatus = ZKM_RPT_CANCELLED;
        report.nQty = ZKPReportShares(nTradeType, nCancelled);
    }
    return report;
}

// Follows the securities overload, but takes quantities unconverted and marks the report as
// futures, which selects the other tags and the other fill text.
CReport ReportOf(const ZKP_TFX_QUERYORDER_RECORD& order)
{
    CReport report;
    report.pszStatus = ZKM_RPT_CHANGED;
    report.orderNo = ZKPRecordOrderNo(order);
    report.symbol = ZKPRecordSymbol(order);
    report.nSide = ZKPGetInt(order.data, ZKP_TFO_SIDE1_OFFSET);
    report.dPrice = Double(order.data, ZKP_TFO_PRICE_OFFSET);
    report.nQty = ZKPGetInt(order.data, ZKP_TFO_QTYCURRENT_OFFSET);
    const int nCancelled = ZKPGetInt(order.data, ZKP_TFO_QTYCANCEL_OFFSET);
    report.nCancelled = nCancelled;
    if (nCancelled > 0 && report.nQty == 0) {
        report.pszStatus = ZKM_RPT_CANCELLED;
        report.nQty = nCancelled;
    }
    report.bFutures = true;
    report.bOption = IsOptionProduct(ZKPGetInt(order.data, ZKP_TFO_PRODUCT_OFFSET));
    report.nOffsetKind = ZKPGetInt(order.data, ZKP_TFO_OFFSETKIND_OFFSET);
    return report;
}

// A fill is always reported as filled; its fee and tax are read here for the two items
// AppendReport adds to securities fills.
CReport ReportOf(const ZKP_QUERYMATCH_RECORD& fill)
{
    CReport report;
    report.pszStatus = ZKM_RPT_FILLED;
    report.orderNo = ZKPRecordOrderNo(fill);
    report.symbol = ZKPRecordSymbol(fill);
    report.nSide = ZKPGetInt(fill.data, ZKP_QM_SIDE_OFFSET);
    report.dPrice = Double(fill.data, ZKP_QM_PRICE_OFFSET);
    report.orderType.Format("%d", ZKPGetInt(fill.data, ZKP_QM_ORDERTYPE_OFFSET));
    report.nTradeType = ZKPGetInt(fill.data, ZKP_QM_TRADETYPE_OFFSET);
    report.nQty = ZKPReportShares(report.nTradeType, ZKPGetInt(fill.data, ZKP_QM_QTY_OFFSET));
    report.dFee = Double(fill.data, ZKP_QM_FEE_OFFSET);
    report.dTax = Double(fill.data, ZKP_QM_TAX_OFFSET);
    return report;
}

CReport ReportOf(const ZKP_TFX_QUERYMATCH_RECORD& fill)
{
    CReport report;
    report.pszStatus = ZKM_RPT_FILLED;
    report.orderNo = ZKPRecordOrderNo(fill);
    report.symbol = ZKPRecordSymbol(fill);
    report.nSide = ZKPGetInt(fill.data, ZKP_TFM_SIDE_OFFSET);
    report.dPrice = Double(fill.data, ZKP_TFM_PRICE_OFFSET);
    report.nQty = ZKPGetInt(fill.data, ZKP_TFM_QTY_OFFSET);
    report.bFutures = true;
    report.bOption = IsOptionProduct(ZKPGetInt(fill.data, ZKP_TFM_PRODUCT_OFFSET));
    report.nOffsetKind = ZKPGetInt(fill.data, ZKP_TFM_OFFSETKIND_OFFSET);
    return report;
}

// One market's round of an account: its orders, then its fills. FALSE when
// the service gave no answer.
template <class Order, class Match>
BOOL WatchMarket(CZKTSObject* pObject, const ZKP_ACCOUNT_INFO& account, int nMarket, bool bReport)
{
    const BOOL bFutures = nMarket == ZKP_MARKET_FUTURE;
    std::vector<CString> changed;
    std::vector<Match> added;
    // Orders come before fills, and if the orders get no answer the fills are not asked for.
    // Either failure ends the round without reports.
    if (!ZKPRefreshOrders(pObject, account, bFutures, s_nRoundTimeoutMs, &changed)
        || !ZKPRefreshFills(pObject, account, s_nRoundTimeoutMs, &added))
        return FALSE;
    // The refresh above has already brought the book up to date, so orders and fills that existed
    // before watching began are not told as news.
    if (!bReport)
        return TRUE;
    CZKOrderBook& book = CZKOrderBook::Get();
    const CString tsid = pObject->GetTSID();
    const CString tradeID = TradeID(account);
    for (const CString& oid : changed) {
        Order order;
        // An id the book no longer finds gets no report, though it still appears in the notice of
        // changed orders below.
        if (!book.FindOrder(tsid, tradeID, oid, CString(), &order, NULL))
            continue;
        CReport report = ReportOf(order);
        const bool bWorking = strcmp(report.pszStatus, ZKM_RPT_CHANGED) == 0;
        // For a cancelled order nQty holds the cancelled amount, so 0 is passed as the working
        // quantity instead.
        report.bPlainChange = NotePlainChange(tsid + "|" + tradeID + "|" + report.orderNo, report.dPrice,
                                  report.nCancelled, bWorking ? report.nQty : 0);
        AppendReport(account, report);
    }
    PostChanged(pObject, account, nMarket, changed);
    // The new fills by their order, in the order they came.
    std::vector<CString> orders;
    // Holds per order number the id from its first new fill and the count of new fills. The map
    // sorts by number, so the separate orders list keeps the order of arrival.
    std::map<std::string, std::pair<CString, int>> fillsOf;
    for (const Match& fill : added) {
        AppendReport(account, ReportOf(fill));
        const CString orderNo = ZKPRecordOrderNo(fill);
        auto& entry = fillsOf[orderNo.GetString()];
        // A new map entry starts with count 0, so this branch runs once per order, at its first
        // fill.
        if (entry.second++ == 0) {
            orders.push_back(orderNo);
            entry.first = ZKPRecordOID(fill);
        }
    }
    // Counted after the refresh, so the totals include the new fills.
    const std::map<std::string, int> held = book.CountFills<Match>(tsid, tradeID);
    for (const CString& orderNo : orders) {
        const auto& entry = fillsOf[orderNo.GetString()];
        const auto found = held.find(orderNo.GetString());
        const int nHeld = found != held.end() ? found->second : entry.second;
        // With 5 fills held and 2 of them new, the first new one is 5 - 2 + 1 = 4. If the book has
        // no count for the order, the new fills are taken as all there are and the first is 1.
        PostFilled(pObject, account, nMarket, entry.first, orderNo, nHeld - entry.second + 1, entry.second);
    }
    return TRUE;
}

}

CZKReportWatcher::CZKReportWatcher(CZKTSObject* pObject, int nPollSeconds)
    : m_object(pObject), m_nPollSeconds(nPollSeconds)
{
}

CZKReportWatcher::~CZKReportWatcher()
{
    // The stop must come before the join, or the join would wait for a loop that has no reason to
    // end. Destroying a std::thread that is still joinable would terminate the process.
    RequestStop();
    Join();
}

void CZKReportWatcher::Start()
{
    // A thread that has ended stays joinable until it is joined, so Start does not revive a
    // stopped watcher; StartFor creates a new one instead.
    if (m_thread.joinable())
        return;
    m_bStop = false;
    m_thread = std::thread([this] { Run(); });
}

void CZKReportWatcher::RequestStop()
{
    {
        // Setting the flag under the lock keeps it from slipping between the waiting thread's test
        // and its sleep, where the wake-up would be lost.
        std::lock_guard<std::mutex> guard(m_lock);
        m_bStop = true;
    }
    m_wake.notify_all();
}

void CZKReportWatcher::Join()
{
    // A thread cannot wait for its own end, so a call from the watcher's own thread returns
    // without joining.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

int CZKReportWatcher::PollSeconds(const CZKTradeService& service)
{
    const CString value = service.GetValue("ReportPoll");
    // No setting means every 2 seconds. "5" gives 5, while "0", a negative number or a text
    // without a leading number gives 0, which StartFor takes as do not watch.
    if (value.IsEmpty())
        return 2;
    const int nSeconds = std::atoi(value);
    return nSeconds > 0 ? nSeconds : 0;
}

void CZKReportWatcher::Run()
{
    // Microseconds, widened before multiplying: as an int the product would overflow from 2148
    // seconds on.
    const LONGLONG nPeriod = static_cast<LONGLONG>(m_nPollSeconds) * 1000000;
    // Due at once, so the first round, which sets the baseline, does not wait a full period.
    LONGLONG nNext = CProcessClock::MonotonicMicros();
    std::unique_lock<std::mutex> lock(m_lock);
    while (!m_bStop) {
        if (CProcessClock::MonotonicMicros() >= nNext) {
            // The queries of a round can take long, so RequestStop must be able to take the lock
            // meanwhile. It is held again before m_bStop is tested and before the wait.
            lock.unlock();
            RunRound();
            // The period counts from the end of the round, so a slow round is not followed by a
            // burst of overdue ones.
            nNext = CProcessClock::MonotonicMicros() + nPeriod;
            lock.lock();
            continue;
        }
        // Sleeps in short slices instead of the whole period, as the process clock may jump ahead;
        // a stop request wakes it sooner.
        m_wake.wait_for(lock, s_look, [this] { return m_bStop.load(); });
    }
}

void CZKReportWatcher::RunRound()
{
    const int nCount = m_object->GetAccountCount();
    // A stop takes effect between accounts; a query already under way is finished or times out
    // first.
    for (int i = 0; i < nCount && !m_bStop; ++i) {
        ZKP_ACCOUNT_INFO account;
        if (m_object->GetAccount(i, &account))
            WatchAccount(account);
    }
    // Counts every pass, including one cut short by a stop or left without answers.
    ++m_nRounds;
}

void CZKReportWatcher::WatchAccount(const ZKP_ACCOUNT_INFO& account)
{
    const int nKind = ZKPGetInt(account.data, ZKP_ACC_KIND_OFFSET);
    if (nKind != ZKP_ACCKIND_STOCK && nKind != ZKP_ACCKIND_FUTOPT && nKind != ZKP_ACCKIND_HKSTOCK)
        return;
    const std::string key = TradeID(account).GetString();
    // An account is reported on only after an earlier round of this watcher was answered. A new
    // watcher starts with nothing seen and so takes a new baseline.
    const bool bReport = m_seen.count(key) != 0;
    // A Hong Kong account's orders and fills are securities records of its own market.
    const BOOL bAnswered = nKind == ZKP_ACCKIND_FUTOPT
        ? WatchMarket<ZKP_TFX_QUERYORDER_RECORD, ZKP_TFX_QUERYMATCH_RECORD>(
              m_object.Get(), account, ZKP_MARKET_FUTURE, bReport)
        : WatchMarket<ZKP_QUERYORDER_RECORD, ZKP_QUERYMATCH_RECORD>(
              m_object.Get(), account, ZKPSecuritiesMarket(account), bReport);
    // An unanswered first round leaves the account unseen, so the next answered one is still the
    // silent baseline.
    if (bAnswered)
        m_seen.insert(key);
}

void CZKReportWatcher::StartFor(CZKTSObject* pObject)
{
    if (pObject == NULL)
        return;
    const int nSeconds = PollSeconds(pObject->GetService());
    if (nSeconds <= 0)
        return;
    // Declared outside the locked block so that the replaced watcher is destroyed, and its thread
    // joined, after the map's lock is released. Joining inside would block the other callers for
    // the rest of its round.
    std::unique_ptr<CZKReportWatcher> stopped;
    {
        CWatchers& watchers = Watchers();
        std::lock_guard<std::mutex> guard(watchers.m_lock);
        auto& held = watchers.m_watchers[pObject];
        // A second start for an object whose watcher still runs changes nothing, not even the poll
        // interval.
        if (held && held->IsRunning())
            return;
        stopped = std::move(held);
        held = std::make_unique<CZKReportWatcher>(pObject, nSeconds);
        held->Start();
    }
    s_log(MULOG_LEVEL_TRACE).Write("CZKReportWatcher %s: every %d s", pObject->GetTSID(), nSeconds);
}

void CZKReportWatcher::StopFor(CZKTSObject* pObject)
{
    CWatchers& watchers = Watchers();
    std::lock_guard<std::mutex> guard(watchers.m_lock);
    auto held = watchers.m_watchers.find(pObject);
    // Only requests the stop and does not wait. The stopped watcher stays in the map until
    // StartFor replaces it or JoinAll takes it out.
    if (held != watchers.m_watchers.end() && held->second)
        held->second->RequestStop();
    if (pObject != NULL)
        ForgetSeenOrders(pObject->GetTSID());
}

void CZKReportWatcher::JoinAll()
{
    std::map<CZKTSObject*, std::unique_ptr<CZKReportWatcher>> watchers;
    {
        CWatchers& all = Watchers();
        std::lock_guard<std::mutex> guard(all.m_lock);
        // The map is emptied under the lock and the joins happen outside it, so other callers are
        // not held up and find no watchers.
        watchers.swap(all.m_watchers);
    }
    // All stops are requested before the first join, so the threads wind down side by side and the
    // wait is about that of the slowest, not the sum. clear then destroys the watchers, which
    // joins them.
    for (auto& entry : watchers)
        if (entry.second)
            entry.second->RequestStop();
    watchers.clear();
}

BOOL CZKReportWatcher::IsWatching(CZKTSObject* pObject)
{
    CWatchers& watchers = Watchers();
    std::lock_guard<std::mutex> guard(watchers.m_lock);
    auto held = watchers.m_watchers.find(pObject);
    return held != watchers.m_watchers.end() && held->second && held->second->IsRunning();
}

int CZKReportWatcher::RoundsOf(CZKTSObject* pObject)
{
    CWatchers& watchers = Watchers();
    std::lock_guard<std::mutex> guard(watchers.m_lock);
    auto held = watchers.m_watchers.find(pObject);
    // An object without a watcher has 0 rounds, and the count starts over when StartFor replaces a
    // watcher.
    return held != watchers.m_watchers.end() && held->second ? held->second->m_nRounds.load() : 0;
}
