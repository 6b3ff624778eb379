// The fetches of the order a trade notification names. The book answers;
// an order it does not hold is asked of the service once, within
// ZKP_FETCH_TIMEOUT_MS, so a fetch never waits on the service unbounded.
#include "outside/MULog/MULog.h"
#include "outside/MULog/MULogText.h"
#include "outside/ZKProxy2/ZKOrderBook.h"
#include "outside/ZKProxy2/ZKOrderQueries.h"
#include "outside/ZKProxy2/ZKPOrderRecordRead.h"
#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/ZKProxy2/ZKRecordText.h"

#include <vector>

namespace {

const CMULog s_log;

// Holds one fetch's answer: the order, its time and its fills. Fetch fills the members directly
// before the object is handed out, and callers then read it through the interface.
template <class Order, class Match>
class CZKOrderMatchResult : public CTSRefCounted<ITSResultOrderMatch<Order, Match>> {
public:
    CString GetTime() override { return m_strTime; }
    // NULL until an order was found, so a caller cannot take the zeroed record for a real one.
    const Order* GetOrderRecord() override { return m_bOrder ? &m_order : NULL; }
    int GetMatchCount() override { return static_cast<int>(m_matches.size()); }
    const Match* GetMatchRecord(int nIndex) override
    {
        // The pointer leads into the object's own vector, so it is good only as long as the caller
        // holds the result. An index out of range gives NULL.
        return nIndex >= 0 && nIndex < GetMatchCount() ? &m_matches[nIndex] : NULL;
    }

    CString m_strTime;
    bool m_bOrder = false;
    Order m_order {};
    std::vector<Match> m_matches;
};

// The key of one fetch: which order, and what of it.
struct CFetchKey {
    // At least one of the two texts must be set, or Fetch refuses the key.
    CString oid;
    CString orderNo;
    int nMode = ZKP_FETCH_ORDER;
    // Handed on to the book's fill lookup; ById leaves both at 0.
    int nFirst = 0;
    int nCount = 0;
};

// Overloads on the record type tell the two markets apart at compile time; the pointer is never
// read, so Fetch can pass a null one.
BOOL IsFutures(const ZKP_QUERYORDER_RECORD*)
{
    return FALSE;
}

BOOL IsFutures(const ZKP_TFX_QUERYORDER_RECORD*)
{
    return TRUE;
}

// Looks in the book, asks the service if that is not enough, and looks once more. It returns 1
// with a result the caller must release, or 0 with none.
template <class Order, class Match>
int Fetch(ITSObject* pObject, const ZKP_ACCOUNT_INFO* pAccount, const CFetchKey& key,
    ITSResultOrderMatch<Order, Match>** ppResult)
{
    // A null object also ends as a null pImpl, so the check below covers both a missing object and
    // one of another class.
    CZKTSObject* pImpl = dynamic_cast<CZKTSObject*>(pObject);
    // These refusals come before ppResult is written, so the caller's pointer keeps its old value;
    // later failures leave it NULL.
    if (pImpl == NULL || pAccount == NULL || ppResult == NULL || (key.oid.IsEmpty() && key.orderNo.IsEmpty()))
        return 0;
    *ppResult = NULL;
    const CString tsid = pImpl->GetTSID();
    const CString account = ZKPGetText(pAccount->data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE);
    CZKOrderBook& book = CZKOrderBook::Get();
    auto* pFound = new CZKOrderMatchResult<Order, Match>;
    // The smart pointer frees the result on each early exit; pFound stays as a shorthand to the
    // same object and is good while found lives.
    CTSPtr<CZKOrderMatchResult<Order, Match>> found = CTSPtr<CZKOrderMatchResult<Order, Match>>::Adopt(pFound);
    const BOOL bFutures = IsFutures(static_cast<const Order*>(nullptr));
    BOOL bAsked = FALSE;
    // Runs at most twice: bAsked is set before the refresh, and a second pass leaves the loop at
    // one of the breaks whatever the book holds.
    while (true) {
        if (book.FindOrder(tsid, account, key.oid, key.orderNo, &pFound->m_order, &pFound->m_strTime)) {
            pFound->m_bOrder = true;
            if (key.nMode != ZKP_FETCH_MATCHES)
                break;
            // The key may name the order by id alone, so the number for the fill lookup is taken
            // from the record just found.
            const CString orderNo = ZKPRecordOrderNo(pFound->m_order);
            pFound->m_matches
                = book.FindFills<Match>(tsid, account, CString(), orderNo, key.nFirst, key.nCount);
            // An order without fills in the book is worth one question to the service, as its
            // fills may not have arrived yet.
            if (!pFound->m_matches.empty() || bAsked)
                break;
        }
        if (bAsked)
            break;
        // Asked once: the orders, and for fills the fills as well.
        bAsked = TRUE;
        if (!ZKPRefreshOrders(pImpl, *pAccount, bFutures, ZKP_FETCH_TIMEOUT_MS, NULL))
            break;
        // The reports take the new fills themselves.
        if (key.nMode == ZKP_FETCH_MATCHES
            && !ZKPRefreshFills(pImpl, *pAccount, ZKP_FETCH_TIMEOUT_MS, static_cast<std::vector<Match>*>(NULL)))
            break;
    }
    // When fills were asked for, an order without any counts as not answered, even though the
    // order itself was found.
    const BOOL bAnswered = key.nMode == ZKP_FETCH_MATCHES ? !pFound->m_matches.empty() : pFound->m_bOrder;
    if (!bAnswered) {
        s_log(MULOG_LEVEL_TRACE).Write("ZKPGet %s: no order %s %s of %s", tsid, key.oid, key.orderNo, MULogTyped(account));
        return 0;
    }
    *ppResult = found.Get();
    (*ppResult)->AddRef();
    return 1;
}

// A template because the securities and futures notices are separate types with the same member
// names.
template <class Info>
CFetchKey ByOrderNo(const Info& info, const CString& id1)
{
    CFetchKey key;
    key.orderNo = ZKPGetText(info.szOrderNo, sizeof info.szOrderNo);
    // A notice without the number names the order by its id.
    if (key.orderNo.IsEmpty())
        key.oid = id1;
    key.nMode = info.nMode;
    key.nFirst = info.nSelector1;
    key.nCount = info.nSelector2;
    return key;
}

CFetchKey ById(const ZKP_QUERYOID_INFO& info)
{
    CFetchKey key;
    key.oid = ZKPGetText(info.szOID, sizeof info.szOID);
    key.nMode = info.nMode;
    return key;
}

}

// The type of ppResult decides which order and fill records Fetch works with. A null pInfo gives 0
// and leaves ppResult as it was.
int ZKPGet_QueryOrderMatch(ITSObject* pObject, const ZKP_ACCOUNT_INFO* pAccount, const ZKP_QUERYOID_INFO* pInfo,
    ITSResultQueryOrderMatch** ppResult)
{
    return pInfo != NULL ? Fetch(pObject, pAccount, ById(*pInfo), ppResult) : 0;
}

int ZKPGet_QueryOrderMatch2(ITSObject* pObject, const ZKP_ACCOUNT_INFO* pAccount, const ZKP_QUERYORDERNO_INFO* pInfo,
    ITSResultQueryOrderMatch** ppResult)
{
    // Checked first because the id is read from pInfo while the arguments for Fetch are built.
    if (pInfo == NULL)
        return 0;
    return Fetch(pObject, pAccount, ByOrderNo(*pInfo, ZKPGetText(pInfo->szID1, sizeof pInfo->szID1)), ppResult);
}

int ZKPGet_TFXQueryOrderMatch(ITSObject* pObject, const ZKP_ACCOUNT_INFO* pAccount,
    const ZKP_TFX_QUERYOID_INFO* pInfo, ITSResultTFXQueryOrderMatch** ppResult)
{
    return pInfo != NULL ? Fetch(pObject, pAccount, ById(*pInfo), ppResult) : 0;
}

int ZKPGet_TFXQueryOrderMatch2(ITSObject* pObject, const ZKP_ACCOUNT_INFO* pAccount,
    const ZKP_TFX_QUERYORDERNO_INFO* pInfo, ITSResultTFXQueryOrderMatch** ppResult)
{
    if (pInfo == NULL)
        return 0;
    return Fetch(pObject, pAccount, ByOrderNo(*pInfo, ZKPGetText(pInfo->szID1, sizeof pInfo->szID1)), ppResult);
}
