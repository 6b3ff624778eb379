/*
 * Fetches an account's order or fill list through the gateway and feeds the parsed rows to the
 * shared order book. A refresh picks the market, starts a request whose job does the gateway call,
 * and blocks on a condition variable until the job posts its result or the time runs out. The book
 * is touched only after a successful answer. A request that outlives its wait is cancelled and
 * parked in one process-wide list, which stays filled until the release function empties it.
 */
#include "outside/ZKProxy2/ZKOrderQueries.h"

#include "outside/MULog/MULog.h"
#include "outside/ZKProxy2/ZKGatewayRequest.h"
#include "outside/ZKProxy2/ZKOrderBook.h"
#include "outside/ZKProxy2/ZKPOrderRecordRead.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/ZKProxy2/ZKPTypedKinds.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

const CMULog s_log;

// The list's reference keeps a timed-out request alive after Query has returned; m_lock guards
// m_requests.
struct CLingering {
    std::mutex m_lock;
    std::vector<CTSPtr<CZKTSRequest>> m_requests;
};

CLingering& Lingering()
{
    static CLingering s_lingering;
    return s_lingering;
}

// What the request's job tells its waiter.
struct CDone {
    // Guards both m_bDone and m_result.
    std::mutex m_lock;
    std::condition_variable m_cv;
    // Kept apart from m_result because a job can finish with a null result, which must still end
    // the wait.
    bool m_bDone = false;
    CTSPtr<ITSResult> m_result;
};

// The list query's row: the trade type (4 every securities type, 8 every
// futures one), no date, no texts, rows newest first.
void FillQueryRow(BOOL bFutures, CStringArray& row)
{
    row.Add(bFutures ? "8" : "4");
    row.Add("0");
    row.Add("");
    row.Add("");
    row.Add("0");
}

// The request kind and sub-command of a market's order list (bFills
// FALSE) or fill list.
void ListKind(int nMarket, bool bFills, int* pKind, int* pSub)
{
    if (nMarket == ZKP_MARKET_HK) {
        *pKind = bFills ? ZKP_REQ_HKQUERYMATCH : ZKP_REQ_HKQUERYMERGEORDER;
        *pSub = bFills ? ZKP_SUB_HKQUERYMATCH : ZKP_SUB_HKQUERYALL;
        return;
    }
    // Any market other than Hong Kong and futures is treated as securities. These two share
    // sub-commands and differ by request kind: futures fills give ZKP_REQ_TFXQUERYMATCH with
    // sub-command 4, securities fills ZKP_REQ_QUERYMATCH with the same 4.
    const bool bFutures = nMarket == ZKP_MARKET_FUTURE;
    *pKind = bFills ? (bFutures ? ZKP_REQ_TFXQUERYMATCH : ZKP_REQ_QUERYMATCH)
                    : (bFutures ? ZKP_REQ_TFXQUERYALL : ZKP_REQ_QUERYALL);
    *pSub = bFills ? ZKP_SUB_QUERYMATCH : ZKP_SUB_QUERYALL;
}

// Returns null alike for a request that could not start, a timeout, a missing result and a
// non-zero result code, so callers cannot tell these apart.
CTSPtr<ITSResult> Query(CZKTSObject* pObject, const ZKP_ACCOUNT_INFO& account, int nMarket, bool bFills,
    int nTimeoutMs)
{
    // Shared with the job, which captures its own copy: a job finishing after the timeout still
    // writes to live memory.
    auto done = std::make_shared<CDone>();
    const BOOL bFutures = nMarket == ZKP_MARKET_FUTURE;
    int nKind = 0;
    int nSub = 0;
    ListKind(nMarket, bFills, &nKind, &nSub);
    CTSPtr<CZKTSRequest> request = CTSPtr<CZKTSRequest>::Adopt(
        new CZKTSRequest(nKind, pObject, [done, nKind, nMarket, nSub, bFutures](CZKTSRequest& call) {
            TSCertificate certificate;
            TSParamRows rows;
            FillQueryRow(bFutures, rows.AddRow());
            CZKTSResult* pResult = ZKPGatewayRequest(call, nKind, nMarket, nSub, NULL, certificate, rows);
            std::lock_guard<std::mutex> guard(done->m_lock);
            done->m_result = pResult;
            done->m_bDone = true;
            done->m_cv.notify_all();
            return pResult;
        }));
    // The caller's account is const, so the request kind is set in a copy.
    ZKP_ACCOUNT_INFO query = account;
    ZKPPutText(query.data, ZKP_ACC_REQKIND_OFFSET, 2, "5");
    if (request->AddAccount(&query) < 0 || request->CallNoWait() < 0)
        return CTSPtr<ITSResult>();
    // If the job has already finished, the predicate is true at once and the earlier notification
    // is not missed.
    std::unique_lock<std::mutex> lock(done->m_lock);
    // Real time: a fetch must end even while the process clock stands still.
    if (!done->m_cv.wait_for(lock, std::chrono::milliseconds(nTimeoutMs), [&] { return done->m_bDone; })) {
        // The job needs this lock to post its result, so it must not be held while cancelling.
        lock.unlock();
        s_log(MULOG_LEVEL_ERROR).Write("ZKProxy2 %s: query %d,%d gave no answer in %d ms", pObject->GetTSID(),
            nMarket, nSub, nTimeoutMs);
        request->Cancel();
        CLingering& lingering = Lingering();
        std::lock_guard<std::mutex> guard(lingering.m_lock);
        lingering.m_requests.push_back(request);
        return CTSPtr<ITSResult>();
    }
    CTSPtr<ITSResult> result = done->m_result;
    lock.unlock();
    if (!result || result->GetResultCode() != 0)
        return CTSPtr<ITSResult>();
    return result;
}

// The Hong Kong desk's lists give their records in their own fields.
BOOL ReadRecord(int nMarket, const CStringArray& fields, ZKP_QUERYORDER_RECORD& record)
{
    return nMarket == ZKP_MARKET_HK ? ZKPReadHKOrderRecord(fields, record) : ZKPReadOrderRecord(fields, record);
}
BOOL ReadRecord(int nMarket, const CStringArray& fields, ZKP_QUERYMATCH_RECORD& record)
{
    return nMarket == ZKP_MARKET_HK ? ZKPReadHKMatchRecord(fields, record) : ZKPReadOrderRecord(fields, record);
}
// Catches the record types without an overload above, such as the futures ones, where the market
// makes no difference.
template <class Record>
BOOL ReadRecord(int, const CStringArray& fields, Record& record)
{
    return ZKPReadOrderRecord(fields, record);
}

template <class Record>
std::vector<Record> ReadRecords(int nMarket, ITSResult& result)
{
    std::vector<Record> records;
    CStringArray fields;
    // Rows that cannot be fetched or parsed are skipped, so the vector may be shorter than the
    // record count.
    for (int i = 0; i < result.GetRecordCount(); ++i) {
        Record record;
        if (result.GetRecord(i, fields) && ReadRecord(nMarket, fields, record))
            records.push_back(record);
    }
    return records;
}

CString TradeID(const ZKP_ACCOUNT_INFO& account)
{
    return ZKPGetText(account.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE);
}

// Match selects both the parser and the book's record type. On failure pAdded keeps its old
// contents; on success they are replaced, even by an empty list.
template <class Match>
BOOL RefreshFills(CZKTSObject* pObject, const ZKP_ACCOUNT_INFO& account, int nMarket, int nTimeoutMs,
    std::vector<Match>* pAdded)
{
    CTSPtr<ITSResult> result = Query(pObject, account, nMarket, true, nTimeoutMs);
    if (!result)
        return FALSE;
    std::vector<Match> added = CZKOrderBook::Get().AddFills(
        pObject->GetTSID(), TradeID(account), ReadRecords<Match>(nMarket, *result.Get()), pAdded != NULL);
    if (pAdded != NULL)
        pAdded->swap(added);
    return TRUE;
}

}

int ZKPSecuritiesMarket(const ZKP_ACCOUNT_INFO& account)
{
    return ZKPGetInt(account.data, ZKP_ACC_KIND_OFFSET) == ZKP_ACCKIND_HKSTOCK ? ZKP_MARKET_HK : ZKP_MARKET_STOCK;
}

BOOL ZKPRefreshOrders(CZKTSObject* pObject, const ZKP_ACCOUNT_INFO& account, BOOL bFutures, int nTimeoutMs,
    std::vector<CString>* pChanged)
{
    const int nMarket = bFutures ? ZKP_MARKET_FUTURE : ZKPSecuritiesMarket(account);
    CTSPtr<ITSResult> result = Query(pObject, account, nMarket, false, nTimeoutMs);
    if (!result)
        return FALSE;
    CZKOrderBook& book = CZKOrderBook::Get();
    // An answer with no rows still reaches the book as an empty list, unlike a failed query, which
    // has returned by now.
    std::vector<CString> changed = bFutures
        ? book.SetOrders(pObject->GetTSID(), TradeID(account), ReadRecords<ZKP_TFX_QUERYORDER_RECORD>(nMarket, *result.Get()),
              result->GetTime(), pChanged != NULL)
        : book.SetOrders(pObject->GetTSID(), TradeID(account), ReadRecords<ZKP_QUERYORDER_RECORD>(nMarket, *result.Get()),
              result->GetTime(), pChanged != NULL);
    if (pChanged != NULL)
        pChanged->swap(changed);
    return TRUE;
}

// The type of pAdded alone chooses between securities and futures, so a caller wanting no list
// must pass a typed null pointer.
BOOL ZKPRefreshFills(CZKTSObject* pObject, const ZKP_ACCOUNT_INFO& account, int nTimeoutMs,
    std::vector<ZKP_QUERYMATCH_RECORD>* pAdded)
{
    return RefreshFills(pObject, account, ZKPSecuritiesMarket(account), nTimeoutMs, pAdded);
}

BOOL ZKPRefreshFills(CZKTSObject* pObject, const ZKP_ACCOUNT_INFO& account, int nTimeoutMs,
    std::vector<ZKP_TFX_QUERYMATCH_RECORD>* pAdded)
{
    return RefreshFills(pObject, account, ZKP_MARKET_FUTURE, nTimeoutMs, pAdded);
}

void ZKPReleaseLingeringQueries()
{
    std::vector<CTSPtr<CZKTSRequest>> requests;
    {
        CLingering& lingering = Lingering();
        std::lock_guard<std::mutex> guard(lingering.m_lock);
        // The swap keeps the lock brief: the requests are let go after it is released, so a query
        // timing out meanwhile can still park its own.
        requests.swap(lingering.m_requests);
    }
    requests.clear();
}
