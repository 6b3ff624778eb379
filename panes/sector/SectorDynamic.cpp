/*
 * Plots symbols as bubbles, with the change in percent on the y axis and the share of market
 * volume on the x axis. Tabs 0 and 1 take the members of the active sector, the others the symbols
 * of a group list; tabs 1 and 3 show how far the share lies from a reference share. Symbol keys
 * live in this window's pool, while the main index key is borrowed from the sector pane. InitData
 * turns the keys into bubbles and axis ranges, CalcTrail draws on minute data for one symbol, and
 * data notices update keys and ask for a repaint.
 */
#include "panes/sector/SectorDynamic.h"

#include "base/KeyPoolName.h"
#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "outside/MULog/MULog.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockKeyMoneyFlow.h"
#include "outside/muStock/muStockConstants.h"
#include "panes/PaneFrame.h"
#include "panes/PaneWnd.h"
#include "panes/sector/SectorModeData.h"
#include "panes/sector/SectorPaneWnd.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>

namespace {

const int kLogLevel = 64;
const char kLogModule[] = "SectorDynamic";
const int kMemberItem = 37;
const int kGroupListKind = 2;
const int kMinuteFrequency = 2;
const int kTrailDivisor = 30000;

CMULog Log()
{
    return CMULog()(kLogLevel);
}

CMULog LogSector()
{
    return CMULog()(kLogLevel, kLogModule);
}

BOOL IsReady(const CStockKey* pKey)
{
    // A key counts only when it exists and its quote is valid. Most calculations below test this
    // before they read a field.
    return pKey != NULL && pKey->IsQuoteValid();
}

void UpdateQuoteAndTicks(CStockKey* pKey)
{
    // The key is not tested for null here, so callers do that first.
    pKey->UpdateQuote();
    pKey->UpdateTick(1, 0, 0);
}

CString SymbolOf(const CStockKey* pKey)
{
    CString strID;
    pKey->GetID(strID, 0);
    return strID;
}

CString TimeText(const CStockKey* pKey)
{
    CString strTime;
    pKey->GetFieldString(MU_FIELD_TIME, strTime, 0);
    return strTime;
}

// The reference share in percent; FALSE when the key has none.
BOOL ReferenceShare(const CStockKey* pKey, double* pdShare)
{
    CString strText;
    // The field's text is a fraction, so "0.125" gives 12.5. When there is no value *pdShare is
    // left untouched.
    if (pKey->GetFieldString(MU_FIELD_PREVVOLUMESHARE, strText, 0) == MU_NOVALUE)
        return FALSE;
    *pdShare = atof(strText) * 100;
    return TRUE;
}

// The members of a sector key, comma-separated; empty while the quote
// server has not delivered them.
CString GetRelatedSymbolText(CStockKey* pKey)
{
    // The data item is asked for first and then read. Its first string holds the whole member
    // list, which ParseMemberList splits.
    pKey->UpdateDBData(kMemberItem, "");
    const CStringArray* pItem = pKey->GetDBItemStringArrayAt(kMemberItem, 0, "");
    if (pItem == NULL || pItem->GetSize() == 0)
        return CString();
    CStringArray arr;
    CSectorIdxInfo::ParseMemberList(pItem->GetAt(0), &arr);
    CString strText;
    for (int i = 0; i < arr.GetSize(); ++i)
        strText += arr[i] + ",";
    // The loop leaves a comma at the end, "A,B,". It must go, because LoadRelatedSymbols splits
    // with empty parts kept and would gain an empty symbol.
    strText.TrimRight(',');
    return strText;
}

// A minute series read as the caller's array.
struct MinuteSeries {
    MUMinTick* pItems = NULL;
    int nCount = 0;
    MinuteSeries() = default;
    // The object owns the array and frees it when it ends, so copying is barred: two owners would
    // free the same memory twice.
    MinuteSeries(const MinuteSeries&) = delete;
    MinuteSeries& operator=(const MinuteSeries&) = delete;
    ~MinuteSeries() { ::operator delete(pItems); }
    void Read(CStockKey* pKey)
    {
        pKey->UpdateTick(1, 0, 0);
        nCount = pKey->GetNewMinTickData(1, kMinuteFrequency, pItems, TRUE);
        // Without an array the count is forced to 0, so loops over the series do not touch a null
        // pointer.
        if (pItems == NULL)
            nCount = 0;
    }
};

} // namespace

CSectorDynamic::CSectorDynamic() : m_pool(0) {}

CSectorDynamic::~CSectorDynamic()
{
    // The group list is counted by reference and is given back here.
    ClearRegions();
    m_pool.ClearPoolStockKey();
    if (m_pGroupList != NULL)
        m_pGroupList->Release();
}

CSectorPaneWnd* CSectorDynamic::GetSectorPane() const
{
    // Walks up from the parent until a window of the pane's class is found. The result is NULL
    // when none is above, so every caller tests it.
    for (CWnd* pWnd = GetParent(); pWnd != NULL; pWnd = pWnd->GetParent()) {
        if (auto* pPane = dynamic_cast<CSectorPaneWnd*>(pWnd))
            return pPane;
    }
    return NULL;
}

CSectorModeData* CSectorDynamic::GetSectorModeData() const
{
    CSectorPaneWnd* pPane = GetSectorPane();
    return pPane != NULL ? pPane->GetSectorModeData() : NULL;
}

CStockKey* CSectorDynamic::GetIndexKey() const
{
    // The index key is looked up on each call and not stored, so a change of index in the pane
    // takes effect at once.
    CSectorPaneWnd* pPane = GetSectorPane();
    return pPane != NULL ? pPane->GetBaseIndexKey(0) : NULL;
}

CStockKey* CSectorDynamic::AddAndUpdate(const CString& strSymbol)
{
    // Adds the symbol to the pool and then fetches its key, since the key to work with is the
    // pool's own. NULL comes back when the pool has none for the symbol.
    m_pool.AddPoolStockKey(strSymbol, FALSE, TRUE, TRUE);
    CStockKey* pKey = m_pool.GetPoolStockKey(strSymbol);
    if (pKey != NULL)
        UpdateQuoteAndTicks(pKey);
    return pKey;
}

BOOL CSectorDynamic::Init()
{
    if (m_bInitialized)
        return TRUE;
    // The pool is set up before anything adds keys, and the group IDs are set before the stock
    // list is made from them.
    m_pool.Init(ZUL_KEYPOOL_NAME);
    InitGroupList();
    InitStockList();
    InitIndexKeys();
    CColorSet* pColors = GetColorSetOf(this);
    // Leaves m_bInitialized unset, so a later call goes through the whole setup again.
    if (pColors == NULL)
        return FALSE;
    m_tabs.SetBKColor(pColors->GetStyle(), pColors->GetColor(20));
    if (CSectorModeData* pData = GetSectorModeData()) {
        m_tabs.SetTabFont(pData->GetFont(0), FALSE);
        m_nTab = pData->GetDynamic();
    }
    m_tabs.FillTabs();
    CRect rcClient;
    GetClientRect(rcClient);
    Layout(rcClient.Width(), rcClient.Height());
    m_bInitialized = TRUE;
    return TRUE;
}

void CSectorDynamic::ClearChartData()
{
    ClearRegions();
    m_bubbles.clear();
    m_trail.clear();
    m_tipMap.clear();
    m_rectMap.clear();
}

// With FALSE the chart is just emptied. With TRUE the symbol sources are renewed first and
// InitData comes last, because it reads the lists, the pool and both index keys.
BOOL CSectorDynamic::Refresh(BOOL bReload)
{
    ClearChartData();
    if (!bReload)
        return TRUE;
    InitGroupList();
    ReloadStockList();
    ReloadRelatedSymbols();
    InitIndexKeys();
    InitData();
    if (GetSafeHwnd() != NULL)
        Invalidate();
    return TRUE;
}

void CSectorDynamic::ReloadRelatedSymbols()
{
    // The old members leave the pool before the new sector's are added. The selection is emptied
    // because the selected symbol may not belong to the new sector.
    ClearRelatedSymbols();
    LoadRelatedSymbols();
    m_strSelected.Empty();
    if (GetSafeHwnd() != NULL)
        Invalidate();
}

void CSectorDynamic::OnPaneShow(BOOL bShow)
{
    if (bShow) {
        InitIndexKeys();
        m_bReloadOnShow = 0;
    } else {
        m_pool.ClearPoolStockKey();
        // The second index key belongs to the pool just emptied, so the pointer must not be kept.
        // InitIndexKeys fetches it again when the pane shows.
        m_pSecondIndexKey = NULL;
    }
}

BOOL CSectorDynamic::InitGroupList()
{
    CStockKey* pIndex = GetIndexKey();
    if (pIndex == NULL)
        return FALSE;
    CString strList;
    // The exchange of the index chooses two group IDs. Other exchanges set an empty list, and the
    // result is still TRUE.
    switch (pIndex->GetExchID()) {
    case 1:
    case 2: strList = "G00010,G10010050"; break;
    case 7: strList = "G02040,G12M20050"; break;
    case 8:
    case 9: strList = "G02040,G12M10050"; break;
    default: break;
    }
    m_listID.SetData(kGroupListKind, strList, 1);
    return TRUE;
}

BOOL CSectorDynamic::InitStockList()
{
    // The old list is released before a new one is asked for. On failure the pointer stays NULL,
    // which GetItemCount reads as no items.
    if (m_pGroupList != NULL)
        m_pGroupList->Release();
    m_pGroupList = NULL;
    if (g_pStockMgr == NULL || !g_pStockMgr->CreateStockList(&m_listID, &m_pGroupList, TRUE) || m_pGroupList == NULL) {
        m_pGroupList = NULL;
        return FALSE;
    }
    for (int i = 0; i < m_pGroupList->GetCount(); ++i) {
        CString strSymbol;
        m_pGroupList->GetSymbolStr(i, strSymbol, FALSE);
        AddAndUpdate(strSymbol);
    }
    return TRUE;
}

void CSectorDynamic::ReloadStockList()
{
    // Only a list that exists is made anew; Init makes the first one.
    if (m_pGroupList != NULL)
        InitStockList();
}

void CSectorDynamic::InitIndexKeys()
{
    CSectorPaneWnd* pPane = GetSectorPane();
    if (pPane == NULL)
        return;
    // Cleared first, so an early return or an exchange without a partner leaves no key from the
    // former index.
    m_pSecondIndexKey = NULL;
    CStockKey* pIndex = GetIndexKey();
    if (pIndex == NULL)
        return;
    CString strSecond;
    const int nExch = pIndex->GetExchID();
    if (nExch == 8) {
        strSecond = "399001.SZ";
    } else if (nExch >= 1 && nExch <= 3) {
        // For exchanges 1 to 3 the pane's sub-exchange picks the partner: "T" gives OTC.TW and "O"
        // gives TSE.TW. CalcTotalVolume then adds both volumes.
        if (pPane->GetFirstSubExchange() == "T")
            strSecond = "OTC.TW";
        else if (pPane->GetFirstSubExchange() == "O")
            strSecond = "TSE.TW";
    }
    if (!strSecond.IsEmpty()) {
        m_pool.AddPoolStockKey(strSecond, FALSE, TRUE, TRUE);
        m_pSecondIndexKey = m_pool.GetPoolStockKey(strSecond);
    }
    if (m_pSecondIndexKey != NULL)
        UpdateQuoteAndTicks(m_pSecondIndexKey);
    UpdateQuoteAndTicks(pIndex);
}

int CSectorDynamic::FindActiveSector() const
{
    CSectorPaneWnd* pPane = GetSectorPane();
    CSectorModeData* pData = GetSectorModeData();
    if (pPane == NULL || pData == NULL)
        return -1;
    const CString strActive = pData->GetActiveSymbolID(0);
    int nFound = -1;
    // The loop runs through all rows, so with duplicates the last match wins. -1 means no pane, no
    // settings or no matching row.
    for (int nRow = 0; nRow < pPane->GetSectorCount(); ++nRow) {
        CStockKey* pKey = pPane->GetRowStockKey(nRow);
        if (pKey != NULL && SymbolOf(pKey) == strActive)
            nFound = nRow;
    }
    return nFound;
}

BOOL CSectorDynamic::LoadRelatedSymbols()
{
    const int nRow = FindActiveSector();
    // A row of 0 or more proves that the pane was found, so it can be used without another test.
    CStockKey* pSector = nRow >= 0 ? GetSectorPane()->GetRowStockKey(nRow) : NULL;
    if (pSector == NULL)
        return FALSE;
    SplitStringKeepEmpty(GetRelatedSymbolText(pSector), m_arrRelated, ',');
    for (int i = 0; i < m_arrRelated.GetSize(); ++i)
        AddAndUpdate(m_arrRelated[i]);
    return TRUE;
}

void CSectorDynamic::ClearRelatedSymbols()
{
    // The array is what tells which keys to remove, so it is emptied only after the pool.
    for (int i = 0; i < m_arrRelated.GetSize(); ++i)
        m_pool.DelPoolStockKey(m_arrRelated[i]);
    m_arrRelated.RemoveAll();
}

int CSectorDynamic::GetItemCount() const
{
    // GetItemSymbol makes the same choice by tab. The two tests must stay alike, or an index valid
    // for one list would be used on the other.
    if (m_nTab == 0 || m_nTab == 1)
        return static_cast<int>(m_arrRelated.GetSize());
    return m_pGroupList != NULL ? m_pGroupList->GetCount() : 0;
}

CString CSectorDynamic::GetItemSymbol(int i) const
{
    // The index is not checked here; callers stay below GetItemCount.
    if (m_nTab == 0 || m_nTab == 1)
        return m_arrRelated[i];
    CString strSymbol;
    if (m_pGroupList != NULL)
        m_pGroupList->GetSymbolStr(i, strSymbol, FALSE);
    return strSymbol;
}

CStockKey* CSectorDynamic::GetItemKey(int i) const
{
    return m_pool.GetPoolStockKey(GetItemSymbol(i));
}

BOOL CSectorDynamic::InitData()
{
    // Starting ranges keep the axes from shrinking to zero width when no symbol has data. The
    // change tabs also start at -1 on the x axis.
    m_dYMax = 1;
    m_dYMin = -1;
    m_dXMax = 1;
    m_dXMin = 0;
    // Runs first because it sizes m_bubbles, which both volume methods loop over.
    GetChangeRatio();
    if (m_nTab == 1 || m_nTab == 3) {
        m_dXMin = -1;
        GetVolumePCChange();
        m_dXMin *= 1.5;
    } else {
        GetVolumePC();
    }
    // Sorting comes last: until here bubble i belongs to item i, and the volume methods rely on
    // that. The largest volume goes first, and equal volumes keep their list order.
    std::stable_sort(m_bubbles.begin(), m_bubbles.end(),
        [](const SectorBubble& a, const SectorBubble& b) { return a.nVolume > b.nVolume; });
    // Leaves room on the right: a largest share of 4 gives an axis up to 6. In the change tabs the
    // left end is widened likewise.
    m_dXMax *= 1.5;
    return TRUE;
}

void CSectorDynamic::GetChangeRatio()
{
    Log().Write("GetChangeRatio()\n");
    const int nCount = GetItemCount();
    m_bubbles.resize(static_cast<size_t>(nCount));
    if (!IsReady(GetIndexKey()))
        return;
    for (int i = 0; i < nCount; ++i) {
        SectorBubble& bubble = m_bubbles[static_cast<size_t>(i)];
        bubble.dChange = 0;
        CStockKey* pKey = GetItemKey(i);
        // A skipped item still keeps its place, so the bubbles stay in step with the item indexes.
        if (!IsReady(pKey))
            continue;
        bubble.strSymbol = SymbolOf(pKey);
        bubble.strName = pKey->GetName();
        const int nRatio = pKey->GetField(MU_FIELD_CHANGEPCT);
        if (nRatio == MU_NOVALUE)
            continue;
        // The field holds hundredths of a percent: 523 is 5.23. If that is the highest value, the
        // axis ends at 6.23 after the margin of 1 below.
        bubble.dChange = nRatio / 100.0;
        m_dYMin = std::min(m_dYMin, bubble.dChange);
        m_dYMax = std::max(m_dYMax, bubble.dChange);
    }
    m_dYMax += 1;
    m_dYMin -= 1;
}

BOOL CSectorDynamic::CalcTotalVolume(BOOL bLog, double* pdLast)
{
    // The market total is the volume of the main index plus that of the second one when it is
    // ready. *pdLast receives the volume read last: 3000 and 1000 give a total of 4000 and *pdLast
    // 1000, while a lone 3000 gives 3000 for both. FALSE means a ready index had no positive
    // volume, or the main one was not ready.
    CStockKey* pIndex = GetIndexKey();
    if (!IsReady(pIndex))
        return FALSE;
    const int nFirst = pIndex->GetField(MU_FIELD_TOTALVOL);
    if (nFirst == MU_NOVALUE || nFirst <= 0)
        return FALSE;
    m_dTotalVolume = nFirst;
    *pdLast = nFirst;
    if (bLog)
        Log().Write("dFisrtTotalVolume: %.2f\n", m_dTotalVolume);
    if (IsReady(m_pSecondIndexKey)) {
        const int nSecond = m_pSecondIndexKey->GetField(MU_FIELD_TOTALVOL);
        if (nSecond == MU_NOVALUE || nSecond < 1)
            return FALSE;
        m_dTotalVolume += nSecond;
        *pdLast = nSecond;
        if (bLog)
            Log().Write("dSecTotalVolume: %.2f\n", static_cast<double>(nSecond));
    }
    if (bLog)
        Log().Write("m_dTotalVolume: %.2f, strTiem: %s\n", m_dTotalVolume, static_cast<LPCTSTR>(TimeText(pIndex)));
    return TRUE;
}

BOOL CSectorDynamic::CalcVolumeShare(int nType, double dVolume, double dTotal, int nFactor, double* pdShare)
{
    // The units of volume and total depend on the symbol type. For the first group 50 of 2000 is
    // 2.5 percent. By default the total is scaled by 10000, so 5000000 against 2000 is 25 percent.
    // For the Hong Kong type the multiplier scales it, 0 counting as 1, and a missing one fails.
    // dTotal must not be 0.
    switch (nType) {
    case MU_TYPE_INDEX:
    case 3:
    case 4:
        *pdShare = dVolume * 100 / dTotal;
        return TRUE;
    case MU_TYPE_HKSTOCK:
        if (nFactor == MU_NOVALUE)
            return FALSE;
        *pdShare = dVolume * 100 / (dTotal * (nFactor == 0 ? 1 : nFactor));
        return TRUE;
    default:
        *pdShare = dVolume * 100 / (dTotal * 10000);
        return TRUE;
    }
}

BOOL CSectorDynamic::CalcShare(CStockKey* pKey, double dVolume, double* pdShare) const
{
    // The index key is used without a test, so callers must first have had TRUE from
    // CalcTotalVolume, which checks it.
    return CalcVolumeShare(pKey->GetSymbolType(), dVolume, m_dTotalVolume, GetIndexKey()->GetField(MU_FIELD_MULTIPLIER),
        pdShare);
}

void CSectorDynamic::GetVolumePC()
{
    Log().Write("GetVolumePC()\n");
    double dLast = 0;
    if (!CalcTotalVolume(TRUE, &dLast))
        return;
    m_dTotalVolume2 = 0;
    for (size_t i = 0; i < m_bubbles.size(); ++i) {
        SectorBubble& bubble = m_bubbles[i];
        // Volume and share are reset first, so an item skipped below stays at 0.
        bubble.nVolume = 0;
        bubble.dX = 0;
        CStockKey* pKey = GetItemKey(static_cast<int>(i));
        if (pKey == NULL)
            continue;
        const int v = pKey->GetField(MU_FIELD_TOTALVOL);
        Log().Write("First:%d, %s: %d, %s, Proportio: %.2f\n", static_cast<int>(i),
            static_cast<LPCTSTR>(bubble.strName), v, static_cast<LPCTSTR>(TimeText(pKey)), bubble.dX);
        // A symbol without a volume, or with one that reaches the market total, is left out, and
        // so is everything while the total is 0.
        if (v == MU_NOVALUE || m_dTotalVolume == 0 || v >= m_dTotalVolume)
            continue;
        double dShare = 0;
        if (!CalcShare(pKey, v, &dShare))
            break;
        bubble.nVolume = v;
        // Sums the volumes of the symbols that were given a share, unlike m_dTotalVolume, which is
        // the market's.
        m_dTotalVolume2 += v;
        bubble.dX = dShare;
        Log().Write("Second:%d, %s: %d, %s, Proportio: %.2f, m_dTotalVolume2: %2f\n", static_cast<int>(i),
            static_cast<LPCTSTR>(bubble.strName), v, static_cast<LPCTSTR>(TimeText(pKey)), dShare, m_dTotalVolume2);
        m_dXMax = std::max(m_dXMax, dShare);
    }
    Log().Write("m_dTotalVolume2: %.2f\n", m_dTotalVolume2);
}

void CSectorDynamic::GetVolumePCChange()
{
    double dLast = 0;
    if (!CalcTotalVolume(FALSE, &dLast))
        return;
    for (size_t i = 0; i < m_bubbles.size(); ++i) {
        SectorBubble& bubble = m_bubbles[i];
        bubble.nVolume = 0;
        bubble.dX = 0;
        CStockKey* pKey = GetItemKey(static_cast<int>(i));
        if (!IsReady(pKey))
            continue;
        const int v = pKey->GetField(MU_FIELD_TOTALVOL);
        if (v < 0 || v == MU_NOVALUE || m_dTotalVolume <= 0 || v >= dLast)
            continue;
        double dShare = 0;
        if (!CalcShare(pKey, v, &dShare))
            break;
        bubble.nVolume = v;
        double dReference = 0;
        // The distance from the reference share: 3.5 against 2 gives 1.5, and 1 against 2 gives
        // -1. A symbol without a reference sits at 0. Both ends of the axis follow these values.
        bubble.dX = ReferenceShare(pKey, &dReference) ? dShare - dReference : 0;
        m_dXMax = std::max(m_dXMax, bubble.dX);
        m_dXMin = std::min(m_dXMin, bubble.dX);
    }
}

int CSectorDynamic::CalcChangeRatio(const CStockKey* pKey, int nPrice)
{
    const int nRef = pKey->GetField(MU_FIELD_REF);
    // Without a reference price or a price the change is 0, which also keeps a zero reference out
    // of the ratio.
    if (nRef == MU_NOVALUE || nRef == 0 || nPrice == MU_NOVALUE)
        return 0;
    CString strText;
    const int nRatio = pKey->GetPriceChangeRatioString(nPrice, nRef, strText);
    return nRatio == MU_NOVALUE ? 0 : nRatio;
}

void CSectorDynamic::CalcTrail(const CString& strSymbol)
{
    // The old trail is dropped first, so an empty symbol or a key that is not ready leaves no
    // trail at all.
    m_trail.clear();
    CStockKey* pIndex = GetIndexKey();
    CStockKey* pKey = strSymbol.IsEmpty() ? NULL : m_pool.GetPoolStockKey(strSymbol);
    if (!IsReady(pIndex) || !IsReady(pKey))
        return;
    CStockKey* pSecond = IsReady(m_pSecondIndexKey) ? m_pSecondIndexKey : NULL;
    MinuteSeries index;
    MinuteSeries second;
    MinuteSeries symbol;
    index.Read(pIndex);
    if (pSecond != NULL)
        second.Read(pSecond);
    symbol.Read(pKey);
    struct Entry {
        int nIndex = -1;
        int nSecond = -1;
        int nSymbol = -1;
    };
    // Maps each minute to its row in every series; -1 marks a series that has no row for that
    // minute. The series may have different minutes, which is why presence is looked up by time.
    std::map<int, Entry> times;
    for (int i = 0; i < index.nCount; ++i)
        times[index.pItems[i].lTime].nIndex = i;
    for (int i = 0; i < second.nCount; ++i)
        times[second.pItems[i].lTime].nSecond = i;
    for (int i = 0; i < symbol.nCount; ++i)
        times[symbol.pItems[i].lTime].nSymbol = i;
    // The shortest series sets the limit, so a position below n is valid in all of them.
    int n = std::min(index.nCount, symbol.nCount);
    if (pSecond != NULL)
        n = std::min(n, second.nCount);
    // The step stays 1 until the symbol has 60000 rows; the lower bound of 1 keeps the loop
    // moving.
    const int nStep = std::max(1, symbol.nCount / kTrailDivisor);
    std::vector<int> positions;
    for (int p = 0; p < n; p += nStep)
        positions.push_back(p);
    double dIndexVolume = 0;
    double dSecondVolume = 0;
    double dSymbolVolume = 0;
    for (size_t p = 1; p < positions.size(); ++p) {
        const MUMinTick& minute = symbol.pItems[p];
        const int t = minute.lTime;
        CString strTime;
        // The time is in seconds of the day: 34200 becomes 09:30.
        strTime.Format("%02d:%02d", t / 3600, t / 60 % 60);
        const Entry& entry = times[t];
        if (entry.nIndex < 0)
            continue;
        dIndexVolume += index.pItems[p].lVolume;
        if (pSecond != NULL) {
            if (entry.nSecond < 0)
                continue;
            dSecondVolume += second.pItems[p].lVolume;
        }
        // Volumes are running sums, so a point stands for the share up to its minute and not for
        // that minute alone.
        const double dMarket = dIndexVolume + dSecondVolume;
        dSymbolVolume += minute.lVolume;
        if (dSymbolVolume < 1 || dMarket < 1)
            continue;
        const double dChange = CalcChangeRatio(pKey, minute.lClose) / 100.0;
        // A change beyond 100 percent either way is logged and gets no point, though its volume is
        // already in the sums.
        if (dChange < -100 || dChange > 100) {
            LogSector().Write("%s: Dirty Data -- ChangeRatio \n", static_cast<LPCTSTR>(strTime));
            continue;
        }
        AddTrailPoint(t, pKey, dMarket, dSymbolVolume, dChange);
    }
    // The trail ends with a point from the current quotes, which can be newer than the last minute
    // row.
    AddCurrentTrailPoint(pKey, pIndex, pSecond);
}

void CSectorDynamic::AddTrailPoint(int, CStockKey* pKey, double dMarketVolume, double dVolume, double dChange)
{
    if (dMarketVolume <= 0)
        return;
    const double dShare = dVolume * 100 / dMarketVolume;
    double dX = dShare;
    // The same tabs that plot the distance from the reference share for bubbles do so here, so
    // trail and bubbles share one x axis.
    if (m_nTab == 1 || m_nTab == 3) {
        double dReference = 0;
        dX = ReferenceShare(pKey, &dReference) ? dShare - dReference : 0;
    }
    // Points are stored in chart coordinates, so they fit only the axis ranges and chart area in
    // force now. Those outside the chart are dropped.
    const POINT pt = {ValueToX(dX), ValueToY(dChange)};
    if (m_rcChart.PtInRect(pt))
        m_trail.push_back(pt);
}

void CSectorDynamic::AddCurrentTrailPoint(CStockKey* pKey, CStockKey* pIndexKey, CStockKey* pSecondKey)
{
    const int nVolume = pKey->GetField(MU_FIELD_TOTALVOL);
    const int nRatio = pKey->GetField(MU_FIELD_CHANGEPCT);
    const int nMarket = pIndexKey->GetField(MU_FIELD_TOTALVOL);
    const int nSecond = pSecondKey != NULL ? pSecondKey->GetField(MU_FIELD_TOTALVOL) : 0;
    // One missing value is enough to leave the point out. A market without a second index adds 0.
    if (nVolume == MU_NOVALUE || nRatio == MU_NOVALUE || nMarket == MU_NOVALUE || nSecond == MU_NOVALUE)
        return;
    // The cast comes before the addition, so two large volumes cannot overflow an int.
    AddTrailPoint(pKey->GetField(MU_FIELD_TIME), pKey, static_cast<double>(nMarket) + nSecond, nVolume, nRatio / 100.0);
}

// Returns 1 when a notice led to a repaint and 0 otherwise. Notices that carry a record are
// ignored when the pointer is null.
LRESULT CSectorDynamic::OnZNDataNotify(WPARAM wParam, LPARAM lParam)
{
    const int nKind = static_cast<int>(wParam);
    const void* pRecord = reinterpret_cast<const void*>(lParam);
    CStockKey* pIndex = GetIndexKey();
    switch (nKind) {
    case ZNS_ExchChange:
    case ZNS_ExchSymbolChage:
        // A visible window renews its index keys at once; a hidden one only notes it, and
        // OnPaneShow renews them and clears the note.
        if (IsWindowVisible())
            InitIndexKeys();
        else
            m_bReloadOnShow = 1;
        return 0;
    case ZNS_SymbolDayStart: {
        ClearChartData();
        for (int i = 0; i < GetItemCount(); ++i) {
            CStockKey* pKey = GetItemKey(i);
            if (!IsReady(pKey))
                break;
            pKey->UpdateQuote();
        }
        if (!IsReady(pIndex))
            return 0;
        pIndex->UpdateQuote();
        if (!IsReady(m_pSecondIndexKey))
            return 0;
        m_pSecondIndexKey->UpdateQuote();
        Invalidate();
        return 1;
    }
    case ZNS_SymbolChange:
    case ZNS_SymbolTick: {
        if (pRecord == NULL)
            return 0;
        const auto* pNotice = static_cast<const ZNSymbolNotify*>(pRecord);
        // The code sits in a fixed array that may be full without a closing zero, so the length is
        // bounded by the array's size.
        const CString strCode(pNotice->m_szCode, static_cast<int>(strnlen(pNotice->m_szCode, sizeof(pNotice->m_szCode))));
        BOOL bChanged = FALSE;
        // Both index keys are updated along with the symbol's own, whatever code the notice names,
        // because each share depends on the index volumes.
        for (CStockKey* pKey : {m_pool.GetPoolStockKey(strCode), pIndex, m_pSecondIndexKey}) {
            if (IsReady(pKey)) {
                // The update stands left of the "or" so that it still runs once bChanged is TRUE;
                // the other way round it would be skipped.
                bChanged = pKey->UpdateQuote() || bChanged;
                bChanged = pKey->UpdateTick(1, 0, 0) || bChanged;
            }
        }
        if (!bChanged)
            return 0;
        Invalidate();
        return 1;
    }
    case ZNS_SymbolTickListChange: {
        if (pRecord == NULL)
            return 0;
        const auto* pNotice = static_cast<const ZNSymbolNotify*>(pRecord);
        const CString strCode(pNotice->m_szCode, static_cast<int>(strnlen(pNotice->m_szCode, sizeof(pNotice->m_szCode))));
        BOOL bChanged = FALSE;
        const auto pass = [&](CStockKey* pKey) {
            // The notice goes only to keys whose ID equals its code, ignoring case, and each of
            // those takes it in itself.
            if (pKey != NULL && SymbolOf(pKey).CompareNoCase(strCode) == 0)
                bChanged = pKey->OnZNSDataNotify(nKind, pRecord) != 0 || bChanged;
        };
        for (int i = 0; i < GetItemCount(); ++i)
            pass(GetItemKey(i));
        pass(pIndex);
        pass(m_pSecondIndexKey);
        if (!bChanged)
            return 0;
        Invalidate();
        return 1;
    }
    case ZNS_DBDataChange: {
        if (pRecord == NULL)
            return 0;
        const char* pBytes = static_cast<const char*>(pRecord);
        short nItem = 0;
        // The record starts with 20 bytes of code, followed by the item number as a short at
        // offset 20. Copying the bytes avoids a read through a pointer that may not be aligned.
        memcpy(&nItem, pBytes + 10 * sizeof(short), sizeof(nItem));
        // Only a change of the member list matters here; it is the item GetRelatedSymbolText
        // reads.
        if (nItem != kMemberItem)
            return 0;
        const CString strCode(pBytes, static_cast<int>(strnlen(pBytes, 10 * sizeof(short))));
        BOOL bMine = FALSE;
        for (int i = 0; i < GetItemCount() && !bMine; ++i)
            bMine = GetItemSymbol(i).CompareNoCase(strCode) == 0;
        // Once an item has matched, the index keys are no longer compared.
        for (CStockKey* pKey : {pIndex, m_pSecondIndexKey})
            bMine = bMine || (pKey != NULL && SymbolOf(pKey).CompareNoCase(strCode) == 0);
        if (!bMine)
            return 0;
        Invalidate();
        return 1;
    }
    default:
        return 0;
    }
}

LRESULT CSectorDynamic::OnRefreshData(WPARAM, LPARAM)
{
    const auto renew = [](CStockKey* pKey) {
        // The buffer is cleared before the updates, so they fill it anew instead of building on
        // old data.
        pKey->ClearBuffer(1);
        pKey->UpdateQuote();
        pKey->UpdateTick(1, 0, 0);
        pKey->UpdateData(1);
    };
    for (int i = 0; i < GetItemCount(); ++i) {
        CStockKey* pKey = GetItemKey(i);
        if (pKey == NULL)
            break;
        renew(pKey);
    }
    if (CStockKey* pIndex = GetIndexKey())
        renew(pIndex);
    if (m_pSecondIndexKey != NULL)
        renew(m_pSecondIndexKey);
    // Comes after the keys are renewed, as it rebuilds the lists and bubbles from them.
    Refresh(TRUE);
    return 0;
}
