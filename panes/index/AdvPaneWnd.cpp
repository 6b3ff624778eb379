/*
 * Runs a chart pane that shows an index and a set of statistics and keeps both up to date from
 * data notifications. The chart ID in the mode data selects the symbols and tick kinds;
 * ResolveKeys fetches the keys, RequestData asks them for ticks, and ranges are set before the
 * index series is built. The statistics come from stored snapshots, or from RebuildFromIndex in
 * quick mode and when the key has no ticks. Both key pointers belong to m_keyPool and are null
 * while the pane is inactive. Tool tips pass through a number that OnToolHitTest composes and
 * GetToolTipTextOf takes apart.
 */
#include "panes/index/AdvPaneWnd.h"

#include "base/KeyPoolName.h"
#include "base/TextUtil.h"
#include "base/ThreadToolTip.h"
#include "base/MemDCCache.h"
#include "frame/MainFrame.h"
#include "outside/muStock/StockKey.h"
#include "pages/views/muView.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/AdvModeData.h"
#include "panes/PaneFrame.h"
#include "panes/index/IndexPaneRecord.h"
#include "platform/kit.h"
#include "quotedata/DrawPrimitives.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNCREATE(CAdvPaneWnd, CIndexPaneWnd)

BEGIN_MESSAGE_MAP(CAdvPaneWnd, CIndexPaneWnd)
    ON_WM_CREATE()
    ON_WM_CONTEXTMENU()
    ON_WM_PAINT()
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnDataNotify)
    ON_MESSAGE(WM_MU_REFRESH, OnRefresh)
    ON_COMMAND(6115, OnSettings)
    ON_COMMAND(7502, OnToggleTitle)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipText)
    ON_UPDATE_COMMAND_UI(7502, OnUpdateToggleTitle)
END_MESSAGE_MAP()

namespace {

const LPCTSTR kStatSymbol = "TSEADV.TW";
const UINT kIDNameBase = 44004;
const int kQuickModeField = 5;
// Size of the text buffer inside the tool tip notification, terminator included.
const int kTipTextSize = 80;

// Tick kinds to request from the index key and the statistics key, and how many series the chart
// has. The two kinds of a pair may be equal.
struct CChartKinds {
    int nIndex0, nIndex1, nStat0, nStat1, nSeries;
};

// By chart ID 1 to 12.
const CChartKinds kChartKinds[12] = {
    {1, 1, 11, 11, 2},
    {4, 5, 12, 13, 2},
    {8, 8, 14, 14, 2},
    {19, 19, 15, 15, 2},
    {20, 20, 16, 16, 2},
    {6, 7, 17, 18, 2},
    {8, 8, 14, 14, 1},
    {8, 8, 14, 14, 1},
    {26, 26, 23, 23, 1},
    {26, 26, 23, 23, 1},
    {1, 11, 1, 11, 2},
    {1, 11, 1, 11, 2},
};

// These two IDs have an index key of their own and no statistics key.
BOOL IsMainland(int nID)
{
    return nID == 11 || nID == 12;
}





} // namespace

CAdvPaneWnd::CAdvPaneWnd()
    : m_keyPool(0), m_arTime(SERIES_SIZE, 0), m_arIndex0(SERIES_SIZE, 0), m_arIndex1(SERIES_SIZE, 0),
      m_arStat0(SERIES_SIZE, 0), m_arStat1(SERIES_SIZE, 0)
{
    CAdvSnapshotCache::Reserve(SERIES_SIZE);
}

CAdvPaneWnd::~CAdvPaneWnd()
{
    // The pool hands out the keys, so both pointers are dropped as soon as it is cleared.
    m_keyPool.ClearPoolStockKey();
    m_pStockKeyIndex = nullptr;
    m_pStockKeyStat = nullptr;
}

LPCTSTR CAdvPaneWnd::GetIndexSymbol(int nAdvID)
{
    if (nAdvID >= 1 && nAdvID <= 10)
        return "TSE.TW";
    if (nAdvID == 11)
        return "000001.SH";
    return nAdvID == 12 ? "399001.SZ" : "";
}

BOOL CAdvPaneWnd::GetTickKinds(int nAdvID, int* pIndex0, int* pIndex1, int* pStat0, int* pStat1, int* pSeries)
{
    if (nAdvID < 1 || nAdvID > 12)
        return FALSE;
    // The range check above keeps the index within the table: ID 1 is row 0 and ID 12 row 11.
    const CChartKinds& kinds = kChartKinds[nAdvID - 1];
    *pIndex0 = kinds.nIndex0;
    *pIndex1 = kinds.nIndex1;
    *pStat0 = kinds.nStat0;
    *pStat1 = kinds.nStat1;
    *pSeries = kinds.nSeries;
    return TRUE;
}

// Also stores the series count in m_nSeriesCount. Without mode data, or with an ID outside 1 to
// 12, the outputs stay as they were, so callers must set them to 0 first to get FALSE.
BOOL CAdvPaneWnd::GetTickKinds(int* pIndex0, int* pIndex1, int* pStat0, int* pStat1)
{
    if (GetAdvModeData() != NULL)
        GetTickKinds(GetAdvID(), pIndex0, pIndex1, pStat0, pStat1, &m_nSeriesCount);
    return *pIndex0 > 0 && *pIndex1 > 0 && *pStat0 > 0 && *pStat1 > 0;
}

CAdvModeData* CAdvPaneWnd::GetAdvModeData()
{
    return dynamic_cast<CAdvModeData*>(GetModeData(CAdvModeData::MODE));
}

CModeData* CAdvPaneWnd::GetIndexModeData()
{
    return GetAdvModeData();
}

int CAdvPaneWnd::GetAdvID()
{
    CAdvModeData* pData = GetAdvModeData();
    return pData != NULL ? pData->GetAdvID() : 0;
}

int CAdvPaneWnd::GetMinuteRecords(int nList, std::vector<MUMinTick>& records)
{
    records.clear();
    if (m_pStockKeyIndex == nullptr)
        return 0;
    // The key's own array for the list: copied before the next call replaces it.
    MUMinTick* pItems = nullptr;
    const int nCount = m_pStockKeyIndex->GetNewMinTickData(nList, 2, pItems, FALSE);
    if (pItems != nullptr)
        records.assign(pItems, pItems + nCount);
    return static_cast<int>(records.size());
}

BOOL CAdvPaneWnd::IsKeyQuoteValid(CStockKey* pKey) const
{
    return pKey != NULL && pKey->IsQuoteValid();
}

int CAdvPaneWnd::GetKeyTradeTime(int nSession) const
{
    return m_pStockKeyIndex != nullptr ? m_pStockKeyIndex->GetTradeTime(nSession) : 0;
}

int CAdvPaneWnd::GetPriceScale() const
{
    return m_pStockKeyIndex != nullptr ? m_pStockKeyIndex->GetScale() : 100;
}

int CAdvPaneWnd::GetKeyQuoteDate(CStockKey* pKey) const
{
    // A missing key, an invalid quote and an empty field all give 0, which can't win the maximum
    // taken in SetupKeys.
    if (!IsKeyQuoteValid(pKey))
        return 0;
    const int nDate = pKey->GetField(3);
    return nDate == MU_NOVALUE ? 0 : nDate;
}

int CAdvPaneWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The call names CPaneWnd, so a handler in CIndexPaneWnd would not run.
    return CPaneWnd::OnCreate(lpCreateStruct) == -1 ? -1 : 0;
}

BOOL CAdvPaneWnd::PreTranslateMessage(MSG* pMsg)
{
    return CPaneWnd::PreTranslateMessage(pMsg);
}

BOOL CAdvPaneWnd::IsIndexQuickMode()
{
    // The field holds a character, so it is compared with '1' and not with the number 1. Without
    // an index key the answer is FALSE.
    return m_pStockKeyIndex != nullptr && m_pStockKeyIndex->GetField(kQuickModeField) == '1';
}

void CAdvPaneWnd::InitialUpdate()
{
    // The pool must be ready before SetupKeys, which adds keys to it.
    m_keyPool.Init(ZUL_KEYPOOL_NAME);
    SetupKeys();
    if (m_pStockKeyIndex == nullptr && m_pStockKeyStat == nullptr)
        SetDefaultRanges();
    EnableToolTips(TRUE);
    Invalidate();
}

// Replaces both keys to suit the current chart ID. The result is that of the last key added: for
// IDs other than 11 and 12 that is the statistics key, so TRUE doesn't prove that the index key
// exists. Callers therefore still test the pointers.
BOOL CAdvPaneWnd::ResolveKeys()
{
    m_keyPool.ClearPoolStockKey();
    m_pStockKeyIndex = nullptr;
    const int nID = GetAdvID();
    const CString strIndex = IsMainland(nID) ? GetIndexSymbol(nID) : "TSE.TW";
    BOOL bAdded = m_keyPool.AddPoolStockKey(strIndex, FALSE, TRUE, TRUE);
    if (bAdded)
        m_pStockKeyIndex = m_keyPool.GetPoolStockKey(strIndex);
    m_pStockKeyStat = nullptr;
    if (!IsMainland(nID)) {
        bAdded = m_keyPool.AddPoolStockKey(kStatSymbol, FALSE, TRUE, TRUE);
        if (bAdded)
            m_pStockKeyStat = m_keyPool.GetPoolStockKey(kStatSymbol);
    }
    return bAdded;
}

// Asks the keys for both tick kinds and sets the number of slots on the statistics axis. The slots
// are set even if neither key was asked, but not when the mode data or tick kinds are missing. IDs
// 11 and 12 leave m_nSlots unchanged.
void CAdvPaneWnd::RequestData(BOOL bIndex, BOOL bStat)
{
    int i0 = 0, i1 = 0, s0 = 0, s1 = 0;
    if (GetAdvModeData() == NULL || !GetTickKinds(&i0, &i1, &s0, &s1))
        return;
    if (bIndex && m_pStockKeyIndex != nullptr) {
        m_pStockKeyIndex->UpdateQuote();
        m_pStockKeyIndex->UpdateTick(i0, 0, 0);
        m_pStockKeyIndex->UpdateTick(i1, 0, 0);
    }
    if (bStat && m_pStockKeyStat != nullptr) {
        m_pStockKeyStat->UpdateTick(s0, 0, 0);
        m_pStockKeyStat->UpdateTick(s1, 0, 0);
    }
    const int nID = GetAdvID();
    if (nID == 1)
        m_nSlots = 80;
    else if (nID >= 2 && nID <= 10)
        m_nSlots = 30;
}

void CAdvPaneWnd::RecreateMemDC()
{
    m_pMemDC.reset();
    CClientDC dc(this);
    auto pDC = std::make_unique<CDC>();
    // If this fails, m_pMemDC stays null and OnPaint draws straight to the window.
    if (pDC->CreateCompatibleDC(&dc)) {
        pDC->SetMapMode(dc.GetMapMode());
        m_pMemDC = std::move(pDC);
    }
}

// Brings the pane from nothing to a full set of data, at first display and at each activation. The
// keys must be resolved before data is requested, and the index part is finished before the
// statistics part, which IDs 11 and 12 skip.
void CAdvPaneWnd::SetupKeys()
{
    RecreateMemDC();
    ResolveKeys();
    const int nID = GetAdvID();
    RequestData(TRUE, TRUE);
    CPaneWnd::InitialUpdate();
    if (m_pStockKeyIndex != nullptr) {
        InitRanges(nID, TRUE, TRUE);
        BuildIndexSeries(TRUE, FALSE);
    }
    if (IsMainland(nID) || m_pStockKeyStat == nullptr)
        return;
    // The date moves forward only, so a key without a valid quote leaves it alone.
    CAdvSnapshotCache::LatestDate() = std::max(CAdvSnapshotCache::LatestDate(), GetKeyQuoteDate(m_pStockKeyStat));
    int i0 = 0, i1 = 0, s0 = 0, s1 = 0;
    GetTickKinds(&i0, &i1, &s0, &s1);
    // With statistics ticks present, old snapshots are validated and trimmed before the series is
    // built and a new one is appended. Otherwise, and in quick mode, the statistics are derived
    // from the index data.
    if (m_pStockKeyStat->GetTickCurrentIndex(s0) > 0 && !IsIndexQuickMode()) {
        ValidateSnapshots(nID);
        TrimSnapshots(nID);
        BuildStatSeries();
        AppendSnapshot(nID);
        BuildIndexSeries(FALSE, TRUE);
    } else {
        RebuildFromIndex(nID);
    }
}

void CAdvPaneWnd::Redraw()
{
    CPageViewWnd* pView = GetPageViewOf(this);
    // While the page splitter is being dragged the pane is just marked dirty, and RedrawIfDirty
    // paints it later.
    if (pView != NULL && IsPageSplitterTracking()) {
        SetDirty(TRUE);
        return;
    }
    Invalidate();
    UpdateWindow();
}

// Resolves the keys anew, reloads the index data and adds a snapshot. If the keys can't be
// resolved, the old picture stays as it is.
void CAdvPaneWnd::FullRefresh()
{
    if (!ResolveKeys())
        return;
    const int nID = GetAdvID();
    RequestData(TRUE, FALSE);
    ResetIndexData();
    AppendSnapshot(nID);
    InitRanges(nID, TRUE, FALSE);
    BuildIndexSeries(TRUE, TRUE);
    Redraw();
}

LRESULT CAdvPaneWnd::OnDataNotify(WPARAM wParam, LPARAM lParam)
{
    if (!IsReady())
        return 0;
    const int nKind = static_cast<int>(wParam);
    const void* pRecord = reinterpret_cast<const void*>(lParam);
    // Kind 1 refreshes everything. A hidden pane puts that off by setting the dirty flag.
    if (nKind == 1) {
        if (!IsWindowVisible())
            SetDirty(TRUE);
        else
            FullRefresh();
        return 0;
    }
    LRESULT nResult = HandleIndexNotify(nKind, pRecord);
    // The index key is offered the record first. The statistics key gets it when the index result
    // is below 1, and never for IDs 11 and 12.
    if (nResult < 1 && !IsMainland(GetAdvID()))
        nResult = HandleStatNotify(nKind, pRecord);
    return nResult;
}

BOOL CAdvPaneWnd::MatchesNotify(int nKind, const void* pRecord, int nList0, int nList1, CStockKey* pKey)
{
    return IndexRecordMatches(nKind, pRecord, pKey, nList0, nList1);
}

// Rebuilds the index half alone and leaves the statistics and their snapshots untouched. The old
// data is reset before the ranges and the series are made again.
void CAdvPaneWnd::ReloadIndex()
{
    RequestData(TRUE, FALSE);
    ResetIndexData();
    InitRanges(GetAdvID(), TRUE, FALSE);
    BuildIndexSeries(TRUE, FALSE);
    Redraw();
}

LRESULT CAdvPaneWnd::HandleIndexNotify(int nKind, const void* pRecord)
{
    int i0 = 0, i1 = 0, s0 = 0, s1 = 0;
    if (GetAdvModeData() == NULL || !GetTickKinds(&i0, &i1, &s0, &s1) || m_pStockKeyIndex == nullptr)
        return 0;
    // The key takes in the record before the switch reads tick counts from it. The result is kept
    // here because ResolveKeys may replace the key below.
    const LRESULT nResult = m_pStockKeyIndex->OnZNSDataNotify(nKind, pRecord);
    const int nID = GetAdvID();
    switch (nKind) {
    case 2:
        if (nResult == 0)
            break;
        if (!IsWindowVisible()) {
            SetDirty(TRUE);
        } else if (ResolveKeys()) {
            ReloadIndex();
        }
        break;
    case 3:
        if (MatchesNotify(3, pRecord, i0, i1, m_pStockKeyIndex))
            ReloadIndex();
        break;
    case 4:
    case 5:
        // Both index tick lists must have entries; otherwise the notification changes nothing on
        // screen.
        if (MatchesNotify(nKind, pRecord, i0, i1, m_pStockKeyIndex) && m_pStockKeyIndex->GetTickCurrentIndex(i0) > 0
            && m_pStockKeyIndex->GetTickCurrentIndex(i1) > 0) {
            RequestData(TRUE, TRUE);
            ResetStatRange();
            InitRanges(nID, TRUE, TRUE);
            BuildIndexSeries(TRUE, FALSE);
            if (IsIndexQuickMode()) {
                RebuildFromIndex(nID);
            } else {
                ValidateSnapshots(nID);
                TrimSnapshots(nID);
                // The snapshot is written, and counted if it is the first, before BuildStatSeries
                // runs. Scales are recalculated after both branches, once the series are complete.
                WriteIndexSnapshot(nID);
                if (GetSnapshotCount(nID) == 0)
                    CountFirstSnapshot(nID);
                BuildStatSeries();
            }
            RecalcScales();
            Redraw();
        }
        break;
    case 6:
        if (MatchesNotify(6, pRecord, i0, i1, m_pStockKeyIndex)) {
            ResetIndexData();
            InitRanges(nID, TRUE, TRUE);
            BuildIndexSeries(TRUE, FALSE);
            // The statistics are rebuilt from the index when both lists are empty or quick mode is
            // on; otherwise they are left to the snapshots.
            if ((m_pStockKeyIndex->GetTickCurrentIndex(i0) == 0 && m_pStockKeyIndex->GetTickCurrentIndex(i1) == 0)
                || IsIndexQuickMode())
                RebuildFromIndex(nID);
            Redraw();
        }
        break;
    default:
        break;
    }
    return nResult;
}

LRESULT CAdvPaneWnd::HandleStatNotify(int nKind, const void* pRecord)
{
    int i0 = 0, i1 = 0, s0 = 0, s1 = 0;
    if (GetAdvModeData() == NULL || !GetTickKinds(&i0, &i1, &s0, &s1) || m_pStockKeyStat == nullptr)
        return 0;
    const LRESULT nResult = m_pStockKeyStat->OnZNSDataNotify(nKind, pRecord);
    const int nID = GetAdvID();
    // Kind 3 throws away the snapshots and starts the statistics again, while kind 4 adds one more
    // snapshot to them.
    if (nKind == 3 && MatchesNotify(3, pRecord, s0, s1, m_pStockKeyStat)) {
        ResetSnapshots(nID);
        ResetStatData();
        InitRanges(nID, TRUE, TRUE);
        CRect rc;
        GetClientRect(&rc);
        CalcStatScale(rc.Height(), 2);
        if (IsIndexQuickMode())
            RebuildFromIndex(nID);
        Redraw();
    } else if (nKind == 4 && MatchesNotify(4, pRecord, s0, s1, m_pStockKeyStat)) {
        TakeStatSnapshot();
        Redraw();
    }
    return nResult;
}

void CAdvPaneWnd::TakeStatSnapshot()
{
    const int nID = GetAdvID();
    RequestData(TRUE, TRUE);
    // A full window loses its oldest quarter.
    if (m_nSlots <= m_nStatCount) {
        ValidateSnapshots(nID);
        // 80 slots lose 20 snapshots; 30 slots lose 7, as the division rounds down. The series is
        // then rebuilt, so the append below finds free slots.
        DropSnapshots(nID, m_nSlots / 4);
        BuildStatSeries();
    }
    AppendSnapshot(nID);
    BuildIndexSeries(FALSE, TRUE);
    RecalcScales();
    if (IsIndexQuickMode())
        RebuildFromIndex(nID);
}

LRESULT CAdvPaneWnd::OnRefresh(WPARAM, LPARAM)
{
    if (!IsReady() || GetAdvModeData() == NULL)
        return 0;
    ResetIndexData();
    RecreateMemDC();
    // The buffer is emptied before the new request and the key is updated after it.
    if (m_pStockKeyIndex != nullptr)
        m_pStockKeyIndex->ClearBuffer(1);
    RequestData(TRUE, FALSE);
    if (m_pStockKeyIndex != nullptr)
        m_pStockKeyIndex->UpdateData(1);
    InitRanges(GetAdvID(), TRUE, FALSE);
    Invalidate();
    UpdateWindow();
    return 0;
}

void CAdvPaneWnd::ApplyModeData(CModeData* pData)
{
    auto* pAdv = dynamic_cast<CAdvModeData*>(pData);
    CAdvModeData* pMine = GetAdvModeData();
    if (pMine != NULL && pAdv != NULL && ApplySettings(pMine, pAdv))
        Invalidate();
}

void CAdvPaneWnd::RedrawIfDirty(BOOL bSkip)
{
    // With bSkip set the flag survives, so a later call can still repaint.
    if (!bSkip && IsDirty()) {
        Invalidate();
        SetDirty(FALSE);
    }
}

CString CAdvPaneWnd::GetPaneTitle(BOOL bFull)
{
    const CString strMode = CPaneWnd::GetPaneTitle(bFull);
    // Without mode data the ID is 0 and the base number itself is looked up. If no name is found,
    // the title is the mode's alone.
    const CString strName = LoadResString(kIDNameBase + static_cast<UINT>(std::max(GetAdvID(), 0)));
    return strName.IsEmpty() ? strMode : strName + " " + strMode;
}

void CAdvPaneWnd::SetPaneActive(BOOL bActive)
{
    CPaneWnd::SetPaneActive(bActive);
    if (bActive) {
        SetDirty(FALSE);
        SetupKeys();
        Invalidate();
        return;
    }
    // An inactive pane gives up its keys. The notification handlers then return 0 on the null
    // pointers until activation runs SetupKeys again.
    m_keyPool.ClearPoolStockKey();
    m_pStockKeyIndex = nullptr;
    m_pStockKeyStat = nullptr;
}

void CAdvPaneWnd::RecalcAndRedraw()
{
    if (!IsReady())
        return;
    RecalcScales();
    Invalidate();
    SetPageModified(2);
}

// Copies the new settings into the pane's own mode data and redoes what the differences call for.
// A new chart ID reloads all data, a new font recalculates the scales, and title, type or overlap
// need just a repaint.
BOOL CAdvPaneWnd::ApplySettings(CAdvModeData* pMine, CAdvModeData* pNew)
{
    SetPageModified(2);
    // The old values are saved before CopyFrom overwrites them, since the comparisons below need
    // both.
    const CAdvModeData old(*pMine);
    pMine->CopyFrom(pNew);
    const int nID = pMine->GetAdvID();
    if (nID != old.GetAdvID()) {
        // This works for the new ID because CopyFrom has already changed the mode data that
        // GetAdvID reads.
        ResolveKeys();
        ResetAll();
        RequestData(TRUE, TRUE);
        InitRanges(nID, TRUE, TRUE);
        BuildIndexSeries(TRUE, FALSE);
        int i0 = 0, i1 = 0, s0 = 0, s1 = 0;
        GetTickKinds(&i0, &i1, &s0, &s1);
        const BOOL bNoStat = m_pStockKeyStat != nullptr && m_pStockKeyStat->GetTickCurrentIndex(s0) == 0
            && m_pStockKeyStat->GetTickCurrentIndex(s1) == 0;
        if (bNoStat || IsIndexQuickMode()) {
            RebuildFromIndex(nID);
        } else {
            ValidateSnapshots(nID);
            BuildStatSeries();
            AppendSnapshot(nID);
            BuildIndexSeries(FALSE, TRUE);
        }
        RecalcScales();
        if (CPaneFrame* pFrame = GetPaneFrameOf(this))
            pFrame->RefreshModeTabs(this);
        Invalidate();
    }
    if (pMine->GetShowTitle() != old.GetShowTitle() || pMine->GetType() != old.GetType()
        || pMine->GetOverlap() != old.GetOverlap())
        Invalidate();
    if (pMine->GetFontSize() != old.GetFontSize() || pMine->GetTextFontFace() != old.GetTextFontFace()
        || pMine->GetDigitFontFace() != old.GetDigitFontFace()) {
        RecalcScales();
        Invalidate();
    }
    Redraw();
    return TRUE;
}

void CAdvPaneWnd::OnSettings()
{
    CAdvModeData* pData = GetAdvModeData();
    // The callback sends the sheet's settings through ApplySettings, the same path as
    // ApplyModeData.
    ShowModeSheet(pData, [this, pData](CAdvModeData* pNew) { ApplySettings(pData, pNew); });
}

void CAdvPaneWnd::OnToggleTitle()
{
    ToggleShowTitle(GetAdvModeData());
}

void CAdvPaneWnd::OnUpdateToggleTitle(CCmdUI* pCmdUI)
{
    UpdateShowTitle(GetAdvModeData(), pCmdUI);
}

void CAdvPaneWnd::OnFontSizeChanged()
{
    RecalcScales();
}

void CAdvPaneWnd::OnContextMenu(CWnd*, CPoint point)
{
    if (GetAdvModeData() != NULL)
        ShowPaneMenu(ADV_PANE_MENU, TPM_RIGHTBUTTON, point, nullptr);
}

BOOL CAdvPaneWnd::EnsureBitmap()
{
    CRect rc;
    GetClientRect(&rc);
    // A bitmap that is larger than the client area is kept. If either side is too small, a new one
    // is made in the current size: 800 by 600 becomes 900 by 400 when the client area does.
    if (m_pBitmap == nullptr || rc.Width() > m_sizeBitmap.cx || rc.Height() > m_sizeBitmap.cy) {
        m_pBitmap.reset();
        CClientDC dc(this);
        auto pBitmap = std::make_unique<CBitmap>();
        m_sizeBitmap = CSize(rc.Width(), rc.Height());
        // A zero width or height would make Windows return a 1 by 1 monochrome bitmap, so both
        // sides are at least 1.
        if (pBitmap->CreateCompatibleBitmap(&dc, std::max(rc.Width(), 1), std::max(rc.Height(), 1)))
            m_pBitmap = std::move(pBitmap);
    }
    return m_pBitmap != nullptr;
}

void CAdvPaneWnd::OnPaint()
{
    CPaintDC dc(this);
    if (!EnsureBitmap() || m_pMemDC == nullptr) {
        DrawPane(&dc);
        return;
    }
    CBitmap* pOld = m_pMemDC->SelectObject(m_pBitmap.get());
    CRect rcClip = dc.m_ps.rcPaint;
    // The memory DC outlives this call, so its clip region is reset before it is narrowed to the
    // area being painted.
    m_pMemDC->SelectClipRgn(NULL);
    m_pMemDC->IntersectClipRect(&rcClip);
    DrawPane(m_pMemDC.get());
    dc.BitBlt(rcClip.left, rcClip.top, rcClip.Width(), rcClip.Height(), m_pMemDC.get(), rcClip.left, rcClip.top, SRCCOPY);
    m_pMemDC->SelectClipRgn(NULL);
    // The bitmap must be deselected here, since EnsureBitmap may delete it before the next paint.
    m_pMemDC->SelectObject(pOld);
}

CDC* CAdvPaneWnd::GetPrintMemDC(int cx, int cy, BOOL bRecreate)
{
    // Being static, the cache is shared by all panes of this class.
    static CMemDCCache s_cache;
    // A print copies the pane's own bitmap: without it the pane draws on the printer.
    EnsureBitmap();
    CDC* pMem = s_cache.GetMemDC(cx, cy, bRecreate);
    return m_pMemDC != nullptr && m_pBitmap != nullptr ? pMem : NULL;
}

// Finds the point under the mouse and packs what was hit and the point number into one tool ID.
// Index hits use steps of 10000 and statistics hits steps of 100, so 10042 is index series 0 at
// point 42 and 242 is statistics series 1 at point 42. The result is -1 when nothing is hit.
INT_PTR CAdvPaneWnd::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    auto* pThis = const_cast<CAdvPaneWnd*>(this);
    int i0 = 0, i1 = 0, s0 = 0, s1 = 0;
    CAdvModeData* pData = pThis->GetAdvModeData();
    // The series count goes into s1 because it isn't needed here; s1 is not read afterwards.
    if (pData == NULL || !GetTickKinds(pData->GetAdvID(), &i0, &i1, &s0, &s1, &s1) || i0 <= 0)
        return -1;
    const int nID = pData->GetAdvID();
    int nCode = -1;
    CRect rcHit;
    if (IsMainland(nID)) {
        CRect rcLines = m_rcIndex;
        // The lines use the upper two thirds of the area, while HitBars takes the full area and
        // works out the lower third itself.
        rcLines.bottom = m_rcIndex.bottom - m_rcIndex.Height() / 3;
        CRect rc0, rc1, rcBar;
        const int p0 = HitLines(point, rcLines, 0, TRUE, 2, &rc0);
        const int p1 = HitLines(point, rcLines, 1, TRUE, 2, &rc1);
        const int pBar = HitBars(point, m_rcIndex, TRUE, &rcBar);
        int nLines = -1;
        if (p0 >= 0 && p0 == p1) {
            // Both lines meet at the same point, so one code asks for a tip with two rows.
            nLines = 40000 + p0;
            rcHit = rc0;
        } else if (p0 >= 0) {
            nLines = 10000 + p0;
            rcHit = rc0;
        } else if (p1 >= 0) {
            nLines = 50000 + p1;
            rcHit = rc1;
        }
        if (pBar >= 0) {
            nCode = (nLines >= 0 ? nLines - nLines % 10000 : 0) + 20000 + pBar;
            rcHit = rcBar;
        } else {
            nCode = nLines;
        }
    } else {
        const BOOL bIndex = m_rcIndex.PtInRect(point);
        const int nBase = bIndex ? 10000 : 100;
        CRect rcArea = bIndex ? m_rcIndex : m_rcStat;
        CRect rcLines = rcArea;
        if (nID == 1 && pData->GetOverlap() == 0)
            rcLines.bottom -= rcArea.Height() / 3;
        CRect rc0, rc1;
        int p0 = -1;
        int p1 = -1;
        if (bIndex || nID < 1 || nID > 10 || (nID >= 2 && nID <= 6)) {
            p0 = HitLines(point, rcLines, 0, bIndex, 1, &rc0);
            p1 = pThis->m_nSeriesCount > 1 && nID != 1 ? HitLines(point, rcLines, 1, bIndex, 1, &rc1) : -1;
        } else {
            // IDs 1 and 7 to 10 use wide columns for the statistics instead of the narrow box
            // around a line.
            p0 = HitStatColumns(point, 0, &rc0);
        }
        if (nID == 1)
            p1 = HitBars(point, rcArea, bIndex, &rc1);
        if (p0 >= 0 && p1 >= 0) {
            nCode = 3 * nBase + p1;
            rcHit = rc1;
        } else if (p0 >= 0) {
            nCode = nBase + p0;
            rcHit = rc0;
        } else if (p1 >= 0) {
            nCode = 2 * nBase + p1;
            rcHit = rc1;
        }
    }
    if (nCode >= 0 && pTI != NULL) {
        pTI->hwnd = m_hWnd;
        pTI->rect = rcHit;
        pTI->uId = static_cast<UINT_PTR>(nCode);
        // The tip asks for its text later, and OnToolTipText gets the code back as idFrom.
        pTI->lpszText = LPSTR_TEXTCALLBACK;
    }
    return nCode;
}

// Splits the code by division and remainder: 30042 is kind 3 at point 42, and 342 is the same kind
// for the statistics. Codes that match no kind give an empty string.
CString CAdvPaneWnd::GetToolTipTextOf(int nID)
{
    CString strText;
    CString strSecond;
    if (nID >= 10000) {
        const int nCode = nID / 10000;
        const int p = nID % 10000;
        switch (nCode) {
        case 1: GetIndexTipText(p, 0, &strText); break;
        case 2: GetIndexTipText(p, 1, &strText); break;
        case 3:
            GetIndexTipText(p, 0, &strText);
            // For a double hit the text of series 1 replaces that of series 0, which remains if
            // series 1 has no value.
            if (GetIndexTipText(p, 1, &strSecond))
                strText = strSecond;
            break;
        case 4:
            GetIndexTipText(p, 0, &strText);
            if (GetIndexTipText(p, 2, &strSecond))
                strText.Format("%s \r\n%s", strText.GetString(), strSecond.GetString());
            break;
        case 5: GetIndexTipText(p, 2, &strText); break;
        default: break;
        }
        return strText;
    }
    const int nCode = nID / 100;
    const int p = nID % 100;
    if (nCode == 1 || nCode == 3)
        GetStatTipText(p, 0, &strText);
    if ((nCode == 2 || nCode == 3) && GetStatTipText(p, 1, &strSecond))
        strText = strSecond;
    return strText;
}

BOOL CAdvPaneWnd::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    CWnd* pTip = GetThreadToolTip();
    if (pTip == NULL)
        return FALSE;
    pTip->SendMessage(TTM_SETMAXTIPWIDTH, 0, 500);
    ::SendMessage(pNMHDR->hwndFrom, TTM_SETMAXTIPWIDTH, 0, 32767);
    const CString strText = GetToolTipTextOf(static_cast<int>(pNMHDR->idFrom));
    *pResult = 0;
    if (strText.IsEmpty())
        return FALSE;
    // The notification's own buffer.
    const int nLength = CutTextLength(strText, kTipTextSize - 1);
    if (pNMHDR->code == TTN_NEEDTEXTA) {
        auto* pInfo = reinterpret_cast<TOOLTIPTEXTA*>(pNMHDR);
        memcpy(pInfo->szText, strText.GetString(), static_cast<size_t>(nLength));
        pInfo->szText[nLength] = '\0';
    } else {
        auto* pInfo = reinterpret_cast<TOOLTIPTEXTW*>(pNMHDR);
        // A UTF-8 byte yields at most one UTF-16 unit, so 79 bytes fit in the buffer. With an
        // explicit length no terminator is written, so the next line adds it; a failed conversion
        // returns 0 and leaves an empty text.
        const int nChars = ::MultiByteToWideChar(CP_UTF8, 0, strText, nLength, pInfo->szText, kTipTextSize - 1);
        pInfo->szText[std::max(nChars, 0)] = 0;
    }
    return TRUE;
}
