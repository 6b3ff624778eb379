/*
 * Turns the tick lists of the subscribed symbol into the bid/ask statistics series and keeps that
 * series up to date. SubscribeSymbol fetches the key and requests the lists; RebuildStatSeries
 * reads them whole, while AppendLatestStat takes just the newest entry. OnZNDataNotify picks
 * between the two when data arrives. Tick list 2 stands in while the data types' own lists have no
 * entries, and m_bUseTickList2 records that. The key comes from m_keyPool, so m_pStockKey is reset
 * wherever the pool is cleared.
 */
#include "charts/tools/ToolMgr.h"
#include "outside/muStock/StockKey.h"
#include "panes/level2/BidAskChart.h"
#include "panes/level2/BidAskModeData.h"
#include "panes/quote/BidAskPaneWnd.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

const int kNoValue = INT_MIN;
const int kTimeField = 47;
const int kTickList2 = 2;
const int kFreqFiveMinutes = 105;
const int kFreqTicks = 115;
const int kSymbolBytes = 20;
// The lists a kind-4 or kind-5 record has room to name.
const int kMaxNamedLists = 16;

BOOL HasValue(int nValue)
{
    return nValue != kNoValue;
}

// Hundredths of a percent: a × 100 / b × 100, rounded; 0 without a b.
int StatRatio(int a, int b)
{
    if (b == 0 || !HasValue(b) || !HasValue(a))
        return 0;
    return static_cast<int>(static_cast<double>(a) * 100.0 / b * 100.0 + 0.5);
}

} // namespace

// Each nonzero decimal digit of nDataType switches on one type, and its place says which: the k-th
// digit from the right is type 7 - k. So 110000 gives types 2 and 1, in that order, and 1000000
// gives type 0. Plain 0 also means type 0.
void CBidAskPaneWnd::ParseDataTypes(int nDataType, CUIntArray& types)
{
    types.RemoveAll();
    if (nDataType == 0) {
        types.Add(0);
        return;
    }
    CString strDigits;
    strDigits.Format("%d", nDataType);
    const int n = strDigits.GetLength();
    for (int k = 1; k <= n; ++k) {
        const char c = strDigits[n - k];
        // The minus sign of a negative number is part of the text and is not a digit.
        if (c != '0' && c != '-')
            types.Add(static_cast<UINT>(7 - k));
    }
}

void CBidAskPaneWnd::SetDataTypes(int nDataType)
{
    ParseDataTypes(nDataType, m_arrDataTypes);
}

int CBidAskPaneWnd::GetTickListOfType(UINT nType)
{
    static const int s_lists[] = {33, 35, 36, 37, 34, 63, 63};
    // The bound matches the seven entries of the table; other types fall back to list 33.
    return nType < 7 ? s_lists[nType] : 33;
}

BOOL CBidAskPaneWnd::HasDataType(UINT nType) const
{
    for (INT_PTR i = 0; i < m_arrDataTypes.GetSize(); ++i) {
        if (m_arrDataTypes[i] == nType)
            return TRUE;
    }
    return FALSE;
}

int CBidAskPaneWnd::GetTickListInForce(UINT nType) const
{
    // List 2 replaces the types' own lists only while it stands in and type 0 is among the
    // selected types.
    return m_bUseTickList2 && HasDataType(0) ? kTickList2 : GetTickListOfType(nType);
}

int CBidAskPaneWnd::GetFirstTickList() const
{
    return GetTickListInForce(m_arrDataTypes.GetSize() > 0 ? m_arrDataTypes[0] : 0);
}

// The smallest count among the selected types' lists, since a sum needs an entry from each of
// them. Counts of 12 and 10 give 10; no types at all give -1. The caller must have checked
// m_pStockKey.
int CBidAskPaneWnd::GetCurrentIndex() const
{
    int nCur = -1;
    for (INT_PTR i = 0; i < m_arrDataTypes.GetSize(); ++i) {
        const int n = m_pStockKey->GetTickCurrentIndex(GetTickListInForce(m_arrDataTypes[i]));
        nCur = nCur < 0 ? n : std::min(nCur, n);
    }
    return nCur;
}

void CBidAskPaneWnd::SubscribeSymbol()
{
    CBidAskModeData* pData = GetBidAskModeData();
    const CString strSymbol = pData != NULL ? pData->GetID() : CString();
    // Clearing the pool ends the old subscription, so the pointer is reset along with it before a
    // new key is asked for. On failure it stays NULL, which the other methods check for.
    m_keyPool.ClearPoolStockKey();
    m_pStockKey = NULL;
    m_bSubscribed = FALSE;
    if (!strSymbol.IsEmpty() && m_keyPool.AddPoolStockKey(strSymbol, 0, 1, 1)) {
        m_pStockKey = m_keyPool.GetPoolStockKey(strSymbol);
        m_bSubscribed = m_pStockKey != NULL;
    }
    if (m_pStockKey == NULL)
        return;
    m_pStockKey->UpdateQuote();
    // The types' own lists even while list 2 stands in: their first entries
    // end the standing in.
    for (INT_PTR i = 0; i < m_arrDataTypes.GetSize(); ++i)
        m_pStockKey->UpdateTick(GetTickListOfType(m_arrDataTypes[i]), 0, 0);
    m_pStockKey->UpdateTick(kTickList2, 0, 0);
}

// Sums one field over the selected types for one list entry. Without bIncludeLimit the limit part
// is taken off each value first; a caller that passes the same field twice has no such part.
// kNoValue marks a result that cannot be given.
int CBidAskPaneWnd::CalcStatValue(int nIndex, int nField, int nLimitField, BOOL bIncludeLimit)
{
    if (GetBidAskModeData() == NULL || m_pStockKey == NULL)
        return kNoValue;
    // A time of 0 means the entry is not filled yet.
    if (m_pStockKey->GetTickField(GetFirstTickList(), nIndex, kTimeField) == 0)
        return kNoValue;
    int nResult = 0;
    for (INT_PTR i = 0; i < m_arrDataTypes.GetSize(); ++i) {
        const int nList = GetTickListInForce(m_arrDataTypes[i]);
        int v = m_pStockKey->GetTickField(nList, nIndex, nField);
        if (!bIncludeLimit && nLimitField != nField && HasValue(v)) {
            const int w = m_pStockKey->GetTickField(nList, nIndex, nLimitField);
            if (HasValue(w))
                v -= w;
        }
        // A sum with a kind missing would count short: it is missing too.
        if (!HasValue(v))
            return kNoValue;
        // While list 2 stands in, the loop would read the same list once per type, so the value is
        // taken over instead of added up.
        nResult = m_bUseTickList2 ? v : nResult + v;
    }
    return nResult;
}

void CBidAskPaneWnd::AddStatRecord(int nIndex)
{
    CBidAskModeData* pData = GetBidAskModeData();
    if (m_pStockKey == NULL || pData == NULL)
        return;
    const int nTime = m_pStockKey->GetTickField(GetFirstTickList(), nIndex, kTimeField);
    if (nTime == 0 || !HasValue(nTime))
        return;
    const BOOL bLimit = pData->GetUpDownLimit() != 0;
    CBidAskStatRecord record;
    // Columns not set below, such as 4 and 8, keep the missing mark.
    std::fill(std::begin(record.m_nValues), std::end(record.m_nValues), kNoValue);
    int* v = record.m_nValues;
    v[0] = nTime;
    v[1] = CalcStatValue(nIndex, 40, 351, bLimit);
    v[2] = CalcStatValue(nIndex, 42, 353, bLimit);
    v[3] = CalcStatValue(nIndex, 97, 97, bLimit);
    v[5] = CalcStatValue(nIndex, 41, 352, bLimit);
    v[6] = CalcStatValue(nIndex, 43, 354, bLimit);
    v[7] = CalcStatValue(nIndex, 98, 98, bLimit);
    // The ratios use the columns just filled, so they must come after them.
    v[9] = StatRatio(v[1], v[5]);
    v[10] = StatRatio(v[2], v[6]);
    v[11] = StatRatio(v[3], v[7]);
    const BOOL bEmpty = m_vecStatSeries.empty();
    const int nLast = bEmpty ? kNoValue : m_vecStatSeries.back().m_nValues[0];
    const int nFreq = pData->GetChartFreq();
    BOOL bAppend = FALSE;
    // The first entry and the tick frequency get a record of their own for each new time; a
    // repeated time replaces the last record.
    if (nIndex == 0 || nFreq == kFreqTicks) {
        bAppend = nLast != nTime;
    } else {
        const int nStep = nFreq == kFreqFiveMinutes ? 5 : 1;
        // Times are in seconds. At five minutes, a last record of 32700 (09:05:00) is on a
        // boundary, so a later entry starts a new record. A last record of 32760 (09:06:00) is
        // not, so the later entry replaces it and the record moves on towards 09:10.
        const int nLastMinute = nLast / 60 % 60;
        if (bEmpty)
            bAppend = TRUE;
        else if (nLast == nTime)
            bAppend = FALSE;
        else if (nLast > nTime)
            bAppend = TRUE;
        else
            bAppend = nLastMinute % nStep == 0 && nLast % 60 == 0;
    }
    if (bAppend || bEmpty)
        m_vecStatSeries.push_back(record);
    else
        m_vecStatSeries.back() = record;
}

void CBidAskPaneWnd::RebuildStatSeries()
{
    if (m_pStockKey == NULL)
        return;
    int nCur = GetCurrentIndex();
    // A count of 0 means that at least one type has no entries yet, so list 2 takes over and the
    // count is read from it instead.
    if (nCur == 0) {
        m_bUseTickList2 = TRUE;
        nCur = m_pStockKey->GetTickCurrentIndex(kTickList2);
    }
    m_vecStatSeries.clear();
    for (int i = 0; i < nCur; ++i)
        AddStatRecord(i);
    // Counts list entries, not records, because several entries can share one record.
    // AppendLatestStat compares against it.
    m_nSeenCount = std::max(nCur, 0);
}

void CBidAskPaneWnd::AppendLatestStat()
{
    if (m_pStockKey == NULL)
        return;
    const int nCur = GetCurrentIndex();
    if (nCur <= 0)
        return;
    // A list that came whole, or grew by more than one entry, is read whole:
    // only the newest entry would be taken otherwise.
    if (nCur > m_nSeenCount + 1) {
        RebuildStatSeries();
        return;
    }
    m_nSeenCount = nCur;
    const int nTime = m_pStockKey->GetTickField(GetFirstTickList(), nCur - 1, kTimeField);
    // An entry older than the last record is ignored. With an unchanged count the newest entry is
    // read again and overwrites its own record.
    if (m_vecStatSeries.empty() || nTime >= m_vecStatSeries.back().m_nValues[0])
        AddStatRecord(nCur - 1);
}

// Positions outside the series give kNoValue, so callers may ask for rows that do not exist.
int CBidAskPaneWnd::GetStatValue(int nRecord, int nColumn) const
{
    if (nRecord < 0 || nColumn < 0 || nRecord >= GetStatCount() || nColumn >= BIDASK_STAT_COLUMNS)
        return kNoValue;
    return m_vecStatSeries[static_cast<size_t>(nRecord)].m_nValues[nColumn];
}

BOOL CBidAskPaneWnd::IsStatRecordForMe(int nKind, const void* pRecord)
{
    if (m_pStockKey == NULL || pRecord == NULL)
        return FALSE;
    // One byte longer than the field and zeroed, so the text is terminated even when the symbol
    // fills all 20 bytes.
    char szSymbol[kSymbolBytes + 1] = {};
    std::memcpy(szSymbol, pRecord, kSymbolBytes);
    CString strID;
    CString strReadID;
    m_pStockKey->GetID(strID, 0);
    m_pStockKey->GetReadID(strReadID);
    if (strID.CompareNoCase(szSymbol) != 0 && strReadID.CompareNoCase(szSymbol) != 0)
        return FALSE;
    const auto* pBytes = static_cast<const BYTE*>(pRecord);
    // While list 2 stands in, the type's own list is watched too: its first
    // entries must reach the pane even when list 2 stays still.
    const auto isWatched = [this](UINT nType, int nNamed) {
        return nNamed == GetTickListInForce(nType) || (m_bUseTickList2 && nNamed == GetTickListOfType(nType));
    };
    for (INT_PTR i = 0; i < m_arrDataTypes.GetSize(); ++i) {
        if (nKind == 3)
            return TRUE;
        if (nKind == 4 || nKind == 5) {
            int nCount = 0;
            // The record is raw bytes: the symbol takes the first 20, then kinds 4 and 5 have a
            // count at 20 and two-byte list numbers from 24, while kind 6 has a single list number
            // at 20. Copying with memcpy avoids reads at unaligned addresses.
            std::memcpy(&nCount, pBytes + 20, sizeof(nCount));
            // A count of 0 names no list and is taken to concern all of them.
            if (nCount == 0)
                return TRUE;
            for (int k = 0; k < nCount && k < kMaxNamedLists; ++k) {
                short nNamed = 0;
                std::memcpy(&nNamed, pBytes + 24 + 2 * k, sizeof(nNamed));
                if (isWatched(m_arrDataTypes[i], nNamed))
                    return TRUE;
            }
        } else if (nKind == 6) {
            short nNamed = 0;
            std::memcpy(&nNamed, pBytes + 20, sizeof(nNamed));
            if (isWatched(m_arrDataTypes[i], nNamed))
                return TRUE;
        }
    }
    return FALSE;
}

LRESULT CBidAskPaneWnd::OnZNDataNotify(WPARAM wParam, LPARAM lParam)
{
    if (!IsReady())
        return 0;
    const int nKind = static_cast<int>(wParam);
    const void* pRecord = reinterpret_cast<const void*>(lParam);
    CBidAskModeData* pData = GetBidAskModeData();
    // The types are parsed again from the mode data, so the checks below match its present
    // setting.
    if (pData != NULL)
        SetDataTypes(pData->GetDataType());
    if (nKind == 1) {
        // A hidden pane only notes that a reload is due; SetPaneActive clears the note and
        // subscribes again.
        if (IsWindowVisible()) {
            m_pStockKey = NULL;
            SubscribeSymbol();
            m_wndSplit.OnDataNotify(1);
        } else {
            m_bReloadPending = TRUE;
        }
    }
    // The key sees the record before the pane does, so its lists are current when the series is
    // read. An answer of 0 ends the handling.
    const LRESULT nAnswer = m_pStockKey != NULL ? m_pStockKey->OnZNSDataNotify(nKind, pRecord) : 0;
    if (nAnswer == 0)
        return 0;
    if (nKind == 3 && IsStatRecordForMe(3, pRecord)) {
        SubscribeSymbol();
        // SubscribeSymbol replaces the key and can leave it NULL, hence the second check.
        if (m_pStockKey != NULL) {
            m_pStockKey->UpdateQuote();
            RebuildStatSeries();
            m_wndSplit.OnDataNotify(3);
        }
    } else if (nKind >= 4 && nKind <= 6 && IsStatRecordForMe(nKind, pRecord)) {
        for (INT_PTR i = 0; m_bUseTickList2 && i < m_arrDataTypes.GetSize(); ++i) {
            if (m_pStockKey->GetTickCurrentIndex(GetTickListOfType(m_arrDataTypes[i])) > 0) {
                m_bUseTickList2 = FALSE;
                RebuildStatSeries();
            }
        }
        if (nKind == 6)
            RebuildStatSeries();
        else
            AppendLatestStat();
        m_wndSplit.OnDataNotify(nKind);
    }
    return nAnswer;
}

void CBidAskPaneWnd::SetPaneActive(BOOL bActive)
{
    // An inactive pane keeps no subscription; the series stays until the next rebuild.
    if (!bActive) {
        m_keyPool.ClearPoolStockKey();
        m_pStockKey = NULL;
        return;
    }
    m_bReloadPending = FALSE;
    SubscribeSymbol();
    if (m_pStockKey != NULL) {
        m_pStockKey->UpdateQuote();
        for (INT_PTR i = 0; i < m_arrDataTypes.GetSize(); ++i) {
            const int nList = GetTickListInForce(m_arrDataTypes[i]);
            if (m_pStockKey->IsTickUpdated(nList))
                m_pStockKey->UpdateTick(nList, 0, 0);
        }
    }
    RebuildStatSeries();
    InitialUpdate();
}

LRESULT CBidAskPaneWnd::OnMuRefresh(WPARAM, LPARAM)
{
    if (IsReady())
        Refresh();
    return 0;
}

void CBidAskPaneWnd::Refresh()
{
    if (CBidAskChart* pChart = m_wndSplit.GetChart()) {
        CToolMgr* pMgr = pChart->GetToolMgr();
        // Only a chart that holds the tool has it attached again and anchored.
        if (pMgr != NULL && pMgr->IsToolWnd(pChart)) {
            pChart->ReleaseTool();
            pChart->AttachTool();
            pChart->SetToolAnchor(TRUE);
        }
    }
    if (m_pStockKey != NULL) {
        // The buffer is emptied before the quote and the data are requested anew.
        m_pStockKey->ClearBuffer(1);
        m_pStockKey->UpdateQuote();
        m_pStockKey->UpdateData(1);
    }
    m_wndSplit.OnRefresh();
}
