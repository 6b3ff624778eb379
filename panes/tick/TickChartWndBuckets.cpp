/*
 * Condenses the ticks of the trading sessions into buckets of a few seconds, each holding open,
 * high, low, close and volume. InitChartDrawSecs picks the bucket length and sizes two equal
 * arrays: one the window folds into, and one that belongs to a worker thread while it runs.
 * CalcDrawSecs folds new ticks directly but hands a long backlog to the worker, which posts
 * WM_TICKCHART_MERGEDONE when it ends. OnMergeDone then joins the thread, takes over its buckets
 * and folds the ticks that came in meanwhile. Both paths go through FoldPoint, and m_pThreadData
 * is non-null from the start of a run until it has been joined.
 */
#include "panes/tick/TickChartWnd.h"

#include "frame/MonitorList.h"
#include "outside/MULog/MULog.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <new>

namespace {

const int kMainThreadFoldLimit = 3000;

BOOL IsValidTime(int nTime)
{
    // Zero has to be refused here, because FoldPoint reads nTime 0 as an empty bucket.
    return nTime != MU_NOVALUE && nTime > 0 && nTime <= 86400;
}

int NonNegative(int v)
{
    return v == MU_NOVALUE || v < 0 ? 0 : v;
}

} // namespace

CDrawSecsThreadData::CDrawSecsThreadData()
    : m_nThreadID(0)
    , m_nMergeSecs(0)
    , m_nTickCount(0)
    , m_nPoints(0)
    , m_nSymbolType(0)
    , m_nSubType(0)
    , m_pKey(new CStockKey)
    , m_pWnd(NULL)
    , m_pThread(NULL)
{
}

// Only the key belongs to this block. The thread object is deleted by whoever joins it, before the
// block goes.
CDrawSecsThreadData::~CDrawSecsThreadData()
{
    delete m_pKey;
}

// Picks the bucket length from the session seconds that fall on one pixel of the widest screen.
// 16200 seconds on 1920 pixels give ratio 8 and therefore 5-second buckets. A result of 60 means
// no second buckets at all.
int CTickChartWnd::ChooseMergeSecs(int nTotal, int nMaxRes)
{
    if (nMaxRes <= 0)
        return 60;
    const int ratio = nTotal / nMaxRes;
    if (ratio <= 5)
        return 5;
    if (ratio == 30)
        return 30;
    if (ratio > 30)
        return 60;
    static const int pairs[][2] = {{5, 10}, {10, 15}, {15, 20}, {20, 30}};
    for (const auto& pair : pairs) {
        const int a = pair[0];
        const int b = pair[1];
        // The longer step is taken only from 80 percent of the way towards it, in tenths to stay
        // with integers. Between 5 and 10 the limit is 90, so ratio 8 gives 5 and ratio 9 gives
        // 10; between 20 and 30, ratio 27 gives 20 and 28 gives 30.
        if (a <= ratio && ratio <= b)
            return ratio * 10 >= a * 10 + 8 * (b - a) ? b : a;
    }
    return 60;
}

BOOL CTickChartWnd::IsValidPointPrice(int nSymbolType, int nSubType, int nPrice)
{
    // For this one type and subtype zero and negative prices are real values, so only the no-value
    // mark is refused.
    if (nSymbolType == 6 && nSubType == 1)
        return nPrice != MU_NOVALUE;
    return nPrice != MU_NOVALUE && nPrice > 0;
}

int CTickChartWnd::GetMaxMonitorWidth()
{
    CMonitorList* pList = GetMonitorList();
    if (pList->GetCount() == 0)
        pList->Enumerate();
    if (pList->GetCount() == 0)
        return 0;
    // The primary screen's width is the floor; a monitor with an empty rectangle cannot lower it.
    int nMaxRes = ::GetSystemMetrics(SM_CXSCREEN);
    for (int i = 0; i < pList->GetCount(); ++i) {
        RECT rc;
        if (pList->GetMonitorRect(i, &rc) && rc.right > rc.left && rc.bottom > rc.top)
            nMaxRes = std::max(nMaxRes, static_cast<int>(rc.right - rc.left));
    }
    return nMaxRes;
}

void CTickChartWnd::InitChartDrawSecs()
{
    const int nMaxRes = GetMaxMonitorWidth();
    if (nMaxRes <= 0)
        return;
    int nTotal = 0;
    for (INT_PTR i = 0; i < m_arrTradeStart.GetSize() && i < m_arrTradeEnd.GetSize(); ++i)
        if (m_arrTradeEnd[i] > m_arrTradeStart[i])
            nTotal += static_cast<int>(m_arrTradeEnd[i] - m_arrTradeStart[i]);
    if (nTotal == 0)
        return;
    m_nMergeSecs = ChooseMergeSecs(nTotal, nMaxRes);
    if (CStockKey* pKey = GetStockKey()) {
        CString strID;
        pKey->GetID(strID, 0);
        CMULog()(64).Write("[%s]TickChart InitChartDrawSecs MaxRes:%d MergeSecs:%d", (LPCSTR)strID, nMaxRes,
            m_nMergeSecs);
    }
    // The worker must be gone before the arrays it writes are resized.
    StopDrawSecsThread();
    m_bThreadStop = FALSE;
    // At 60 seconds both arrays become empty, so each fold finds its bucket out of range and skips
    // the tick. 16200 seconds in 5-second steps give 3240 buckets.
    const size_t nBuckets = m_nMergeSecs < 60 ? static_cast<size_t>(nTotal / m_nMergeSecs) : 0;
    m_nThreadPending = 0;
    m_nDrawSecsCount = 0;
    m_arrDrawSecs.assign(nBuckets, DRAWSECS_POINT {});
    m_arrThreadSecs.assign(nBuckets, DRAWSECS_POINT {});
    m_nThreadSecsCount = 0;
    m_nThreadFirstSecs = -1;
}

BOOL CTickChartWnd::IsDrawSecs()
{
    CTickModeData* pData = GetModeData();
    return pData != NULL && pData->GetChart() == 5 && m_nMergeSecs < 60;
}

BOOL CTickChartWnd::IsTradeSessionChanged(const CUIntArray& starts, const CUIntArray& ends)
{
    if (starts.GetSize() != m_arrTradeStart.GetSize() || ends.GetSize() != m_arrTradeEnd.GetSize())
        return TRUE;
    for (INT_PTR i = 0; i < starts.GetSize(); ++i)
        if (starts[i] != m_arrTradeStart[i])
            return TRUE;
    for (INT_PTR i = 0; i < ends.GetSize(); ++i)
        if (ends[i] != m_arrTradeEnd[i])
            return TRUE;
    return FALSE;
}

// Converts a time of day to seconds of trading, leaving out the breaks. With sessions 1000-2000
// and 3000-4000, time 3100 gives 1000 + 100 = 1100. A time outside the sessions gives the sum of
// them all, here 2000, which lands behind the last bucket and is dropped by the callers.
int CTickChartWnd::TradeOffset(const CUIntArray& starts, const CUIntArray& ends, int nTime)
{
    int nOffset = 0;
    const UINT t = static_cast<UINT>(nTime);
    for (INT_PTR i = 0; i < starts.GetSize() && i < ends.GetSize(); ++i) {
        if (starts[i] <= t && t <= ends[i])
            return nOffset + static_cast<int>(t - starts[i]);
        nOffset += static_cast<int>(ends[i] - starts[i]);
    }
    return nOffset;
}

// Merges tick i into a bucket that covers the index range from nFirst up to, but not including,
// nEnd. Ticks may arrive in any order or repeatedly. The result tells whether the drawing may have
// changed: a later tick that repeats the closing price adds volume only and returns FALSE.
template <class TRead>
BOOL CTickChartWnd::FoldPoint(DRAWSECS_POINT& p, int i, int nTime, int nPrice, int nTotal, TRead readVolume)
{
    if (p.nTime == 0) {
        p.nTime = nTime;
        p.nOpen = p.nHigh = p.nLow = p.nClose = nPrice;
        p.nVolume = readVolume(i);
        p.nTotal = nTotal;
        p.nFirst = i;
        p.nEnd = i + 1;
        return TRUE;
    }
    // The tick is already covered, so its volume may have been counted. The sum is rebuilt over
    // the whole range instead of being added to.
    if (p.nFirst <= i && i < p.nEnd) {
        p.nHigh = std::max(p.nHigh, nPrice);
        p.nLow = std::min(p.nLow, nPrice);
        if (i == p.nFirst)
            p.nOpen = nPrice;
        else if (i == p.nEnd - 1)
            p.nClose = nPrice;
        p.nTotal = std::max(p.nTotal, nTotal);
        p.nVolume = 0;
        for (int j = p.nFirst; j < p.nEnd; ++j)
            p.nVolume += readVolume(j);
        return TRUE;
    }
    const BOOL bVisible = nPrice < p.nLow || nPrice > p.nHigh || nPrice != p.nClose;
    p.nHigh = std::max(p.nHigh, nPrice);
    p.nLow = std::min(p.nLow, nPrice);
    p.nTotal = std::max(p.nTotal, nTotal);
    if (i < p.nFirst) {
        p.nTime = std::min(p.nTime, nTime);
        p.nOpen = nPrice;
        for (int j = i; j < p.nFirst; ++j)
            p.nVolume += readVolume(j);
        p.nFirst = i;
    } else {
        p.nClose = nPrice;
        // Indices the caller skipped are counted as well, since the range has to stay unbroken:
        // with ticks 10 to 11 held, i = 14 adds the volumes of 12, 13 and 14 and moves nEnd to 15.
        for (int j = p.nEnd; j <= i; ++j)
            p.nVolume += readVolume(j);
        p.nEnd = i + 1;
    }
    return bVisible;
}

int CTickChartWnd::PointVolume(CStockKey* pKey, int i)
{
    return NonNegative(GetTickField(pKey, m_nPointSeries, i, MU_FIELD_TICKVOL));
}

// Folds ticks nStart to nCount - 1. Returns 0 if the range or the key does not allow it, 1 if some
// bucket changed visibly, and 2 if none did.
int CTickChartWnd::CalcDrawSecs(int nStart, int nCount)
{
    if (nStart == 0 && nCount - nStart > kMainThreadFoldLimit) {
        StartDrawSecsThread();
        // The worker takes the whole backlog, and only the newest tick is folded here. Exactly
        // 3000 ticks are still folded in full on this thread.
        nStart = nCount - 1;
    }
    CStockKey* pKey = GetStockKey();
    if (nStart < 0 || nCount < 0 || nStart >= nCount || pKey == NULL)
        return 0;
    const int nTicks = GetTickCurrentIndex(pKey, m_nPointSeries);
    if (nTicks == 0 || nTicks <= nStart || nTicks < nCount)
        return 0;
    const int nType = pKey->GetSymbolType();
    const int nSubType = pKey->GetSubType();
    auto readVolume = [this, pKey](int j) { return PointVolume(pKey, j); };
    BOOL bVisible = FALSE;
    for (int i = nStart; i < nCount; ++i) {
        if (IsTrialTick(i))
            continue;
        const int nTime = GetTickField(pKey, m_nPointSeries, i, MU_FIELD_TIME);
        if (!IsValidTime(nTime))
            continue;
        const int nPrice = GetTickField(pKey, m_nPointSeries, i, MU_FIELD_LAST);
        if (!IsValidPointPrice(nType, nSubType, nPrice))
            continue;
        const int nTotal = NonNegative(GetTickField(pKey, m_nPointSeries, i, MU_FIELD_TOTALVOL));
        const int nBucket = TradeOffset(m_arrTradeStart, m_arrTradeEnd, nTime) / m_nMergeSecs;
        // The index can reach the array size, for instance 3240 with 3240 buckets, when the offset
        // equals the whole trading time.
        if (nBucket >= static_cast<int>(m_arrDrawSecs.size()))
            continue;
        m_nDrawSecsCount = std::max(m_nDrawSecsCount, nBucket + 1);
        if (FoldPoint(m_arrDrawSecs[static_cast<size_t>(nBucket)], i, nTime, nPrice, nTotal, readVolume))
            bVisible = TRUE;
    }
    return bVisible ? 1 : 2;
}

CWinThread* CTickChartWnd::BeginDrawSecsThread(CDrawSecsThreadData* pData)
{
    // Started suspended, because a short run could otherwise end and delete its thread object
    // before m_bAutoDelete is cleared.
    CWinThread* pThread = AfxBeginThread(DrawSecsThreadProc, pData, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    // The window joins the thread, so the thread object outlives it.
    if (pThread != NULL)
        pThread->m_bAutoDelete = FALSE;
    return pThread;
}

void CTickChartWnd::StartDrawSecsThread()
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || GetTickCurrentIndex(pKey, 1) == 0)
        return;
    // One run at a time, since a second would write the same array. The request is only counted,
    // and OnMergeDone starts a single new run however many were counted.
    if (m_pThreadData != NULL) {
        ++m_nThreadPending;
        return;
    }
    std::fill(m_arrThreadSecs.begin(), m_arrThreadSecs.end(), DRAWSECS_POINT {});
    m_nThreadSecsCount = 0;
    m_nThreadFirstSecs = -1;
    m_bThreadStop = FALSE;
    auto* pData = new (std::nothrow) CDrawSecsThreadData;
    if (pData == NULL)
        return;
    // The worker gets its own copies of settings, trial ticks and session times, so changes in the
    // window during the run do not reach it.
    pData->m_nMergeSecs = m_nMergeSecs;
    pData->m_nTickCount = GetTickCurrentIndex(pKey, 1);
    pData->m_nPoints = static_cast<int>(m_arrThreadSecs.size());
    pData->m_nSymbolType = pKey->GetSymbolType();
    pData->m_nSubType = pKey->GetSubType();
    pData->m_pKey->fnDupCopy(GetSeriesKey(pKey));
    pData->m_setSkip = m_setTrialTicks;
    pData->m_arrStart.Copy(m_arrTradeStart);
    pData->m_arrEnd.Copy(m_arrTradeEnd);
    pData->m_pWnd = this;
    CWinThread* pThread = BeginDrawSecsThread(pData);
    if (pThread == NULL) {
        // Nothing runs: the next request starts afresh instead of being counted.
        CMULog()(64).Write("CTickChartWnd::StartDrawSecsThread cannot start the worker");
        delete pData;
        return;
    }
    pData->m_pThread = pThread;
    pData->m_nThreadID = pThread->m_nThreadID;
    // Set before the thread resumes, so the completion message always finds the block of its run.
    m_pThreadData = pData;
    pThread->ResumeThread();
}

// Ends a run and discards its result. The wait cannot lock up on the completion message, because
// the worker posts it and does not wait for an answer.
void CTickChartWnd::StopDrawSecsThread()
{
    if (m_pThreadData == NULL)
        return;
    m_bThreadStop = TRUE;
    CWinThread* pThread = m_pThreadData->m_pThread;
    if (pThread != NULL) {
        ::WaitForSingleObject(pThread->m_hThread, INFINITE);
        delete pThread;
    }
    delete m_pThreadData;
    m_pThreadData = NULL;
}

UINT CTickChartWnd::DrawSecsThreadProc(LPVOID pParam)
{
    auto* pData = static_cast<CDrawSecsThreadData*>(pParam);
    if (pData == NULL || pData->m_pWnd == NULL)
        return 0;
    return static_cast<UINT>(pData->m_pWnd->DoThreadProc(pData));
}

int CTickChartWnd::DoThreadProc(CDrawSecsThreadData* pData)
{
    try {
        CStockKey* pKey = pData->m_pKey;
        auto readVolume = [pKey](int j) { return NonNegative(pKey->GetTickField(1, j, MU_FIELD_TICKVOL)); };
        BOOL bLogged = FALSE;
        for (int i = 0; i < pData->m_nTickCount; ++i) {
            // A stopped run posts nothing: StopDrawSecsThread is already waiting and frees the
            // block itself.
            if (m_bThreadStop) {
                CMULog()(64).Write("CTickChartWnd::DoThreadProc UI terminal!\n");
                return 0;
            }
            if (pData->m_setSkip.count(i) != 0)
                continue;
            const int nTime = pKey->GetTickField(1, i, MU_FIELD_TIME);
            if (!IsValidTime(nTime)) {
                if (!bLogged)
                    CMULog()(64).Write("CTickChartWnd::DoThreadProc invalid time!");
                bLogged = TRUE;
                continue;
            }
            const int nPrice = pKey->GetTickField(1, i, MU_FIELD_LAST);
            if (!IsValidPointPrice(pData->m_nSymbolType, pData->m_nSubType, nPrice)) {
                if (!bLogged)
                    CMULog()(64).Write("CTickChartWnd::DoThreadProc invalid price");
                bLogged = TRUE;
                continue;
            }
            const int nTotal = NonNegative(pKey->GetTickField(1, i, MU_FIELD_TOTALVOL));
            const int nBucket = TradeOffset(pData->m_arrStart, pData->m_arrEnd, nTime) / pData->m_nMergeSecs;
            if (nBucket >= pData->m_nPoints)
                continue;
            if (m_nThreadFirstSecs < 0)
                m_nThreadFirstSecs = nBucket;
            if (m_nThreadSecsCount < nBucket + 1)
                m_nThreadSecsCount = nBucket + 1;
            FoldPoint(m_arrThreadSecs[static_cast<size_t>(nBucket)], i, nTime, nPrice, nTotal, readVolume);
        }
    } catch (const std::exception&) {
        // A failed run still reports, so the window frees the block and may start again.
        CMULog()(64).Write("CTickChartWnd::DoThreadProc catch exception and break!\n");
        // A count of 0 makes OnMergeDone skip the merge, so half-filled buckets never reach the
        // chart.
        m_nThreadSecsCount = 0;
    }
    if (pData->m_pWnd != NULL && ::IsWindow(pData->m_pWnd->GetSafeHwnd()))
        pData->m_pWnd->PostMessage(WM_TICKCHART_MERGEDONE, 0, 0);
    else
        CMULog()(64).Write("CTickChartWnd::DoThreadProc PostMessage fails!");
    return 0;
}

LRESULT CTickChartWnd::OnMergeDone(WPARAM, LPARAM)
{
    // A reset or a destroy already joined the run this message reports.
    if (m_pThreadData == NULL)
        return 0;
    // The message is posted from inside the thread procedure, so the thread may still be running.
    // Its array may be read only after this wait.
    CWinThread* pThread = m_pThreadData->m_pThread;
    if (pThread != NULL) {
        ::WaitForSingleObject(pThread->m_hThread, INFINITE);
        delete pThread;
        m_pThreadData->m_pThread = NULL;
    }
    const int nCount = m_nThreadSecsCount;
    const int nFirst = m_nThreadFirstSecs;
    const int nSize = static_cast<int>(std::min(m_arrThreadSecs.size(), m_arrDrawSecs.size()));
    if (nCount > 0 && nFirst >= 0 && nCount - 1 < nSize && nFirst < nSize) {
        const DRAWSECS_POINT w = m_arrThreadSecs[static_cast<size_t>(nCount - 1)];
        const DRAWSECS_POINT l = m_arrDrawSecs[static_cast<size_t>(nCount - 1)];
        // The worker's last bucket may be incomplete, as its tick count was fixed at the start. It
        // is cleared and folded again from its first tick: if it began at tick 4990 and 5060 ticks
        // exist now, ticks 4990 to 5059 are folded, which also refills the buckets after it.
        const int nFrom = l.nTime == 0 ? w.nFirst : std::min(w.nFirst, l.nFirst);
        m_arrDrawSecs = m_arrThreadSecs;
        m_arrDrawSecs[static_cast<size_t>(nCount - 1)] = DRAWSECS_POINT {};
        m_nDrawSecsCount = std::max(m_nDrawSecsCount, nCount);
        CStockKey* pKey = GetStockKey();
        int nTicks = pKey != NULL ? GetTickCurrentIndex(pKey, 1) : 0;
        if (nTicks == 0 && m_nDrawSecsCount > 0)
            nTicks = m_arrDrawSecs[static_cast<size_t>(m_nDrawSecsCount - 1)].nEnd;
        CalcDrawSecs(nFrom, nTicks);
    }
    // The block must be gone before the next start, which would otherwise only count the request
    // again.
    delete m_pThreadData;
    m_pThreadData = NULL;
    if (m_nThreadPending > 0) {
        m_nThreadPending = 0;
        StartDrawSecsThread();
    }
    if (GetSafeHwnd() != NULL)
        Invalidate(FALSE);
    return 0;
}
