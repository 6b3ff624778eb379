/*
 * Keeps an intraday chart's scales, benchmark keys and repaint areas in step with the pane.
 * LoadForPane attaches the helper objects to the pane's key and settings, then computes everything
 * afresh. Later, feed notices enter through OnZNDataNotify, which lets the benchmark and main key
 * handlers each report a rectangle and repaints their union. A trade that leaves the scales alone
 * costs only a narrow strip, while a changed scale redraws the whole client area. The benchmark
 * keys belong to this window and are freed when it is hidden or destroyed.
 */
#include "panes/tick/module/TickChartHKModuleWnd.h"

#include "charts/tools/ToolMgr.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"

IMPLEMENT_DYNCREATE(CTickChartHKModuleWnd, CTickChildWnd)

BEGIN_MESSAGE_MAP(CTickChartHKModuleWnd, CTickChildWnd)
    ON_WM_CREATE()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_SHOWWINDOW()
    ON_WM_SETCURSOR()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipText)
END_MESSAGE_MAP()

namespace {

const int kTradeList = 1;

} // namespace

CTickChartHKModuleWnd::CTickChartHKModuleWnd() = default;

// The benchmark keys go with the window (OnDestroy) or when it is hidden.
CTickChartHKModuleWnd::~CTickChartHKModuleWnd() = default;

void CTickChartHKModuleWnd::FindContext(CStockKey** ppKey, CTickModeData** ppSettings)
{
    *ppKey = GetPaneKey();
    *ppSettings = GetPaneSettings();
}

CStockKey* CTickChartHKModuleWnd::GetPaneKey()
{
    CTickPaneWnd* pPane = GetTickPaneOf(NULL);
    return pPane != NULL ? pPane->GetStockKey() : NULL;
}

CTickModeData* CTickChartHKModuleWnd::GetPaneSettings()
{
    CTickPaneWnd* pPane = GetTickPaneOf(NULL);
    return pPane != NULL ? pPane->GetModeData(TRUE) : NULL;
}

CRect CTickChartHKModuleWnd::ClientRect()
{
    CRect rc;
    GetClientRect(&rc);
    return rc;
}

void CTickChartHKModuleWnd::ReloadSessionTimes()
{
    m_sessionTime.GetSessions(m_nSessionOpen, m_nSessionClose);
    // The time map is filled from the arrays just read, so the two must be renewed together.
    m_timeMap.Set(m_nSessionOpen[0], m_nSessionOpen[1], m_nSessionClose[0], m_nSessionClose[1]);
}

void CTickChartHKModuleWnd::RelabelPrices()
{
    m_priceScale.CalcLabels(NULL, this);
    m_priceScale.CalcLabelWidth(NULL);
}

void CTickChartHKModuleWnd::RelabelVolumes()
{
    BOOL bChanged = FALSE;
    m_volumeScale.CalcMaxVolume(&bChanged);
    m_volumeScale.CalcLabels(NULL, this);
    m_volumeScale.CalcLabelWidth(NULL);
}

void CTickChartHKModuleWnd::RecalcAll()
{
    // Minute volumes are built before RelabelVolumes, which calculates the maximum. The benchmark
    // array joins the price range, so it has to be loaded by now.
    BOOL bChanged = FALSE;
    m_priceScale.UpdateRange(&bChanged, &m_arrBenchmarkKeys);
    RelabelPrices();
    m_volumeScale.BuildMinuteVolumes();
    RelabelVolumes();
}

void CTickChartHKModuleWnd::LoadForPane()
{
    ResetDrawState();
    CStockKey* pKey = NULL;
    CTickModeData* pSettings = NULL;
    FindContext(&pKey, &pSettings);
    m_priceScale.Attach(pKey, pSettings);
    // No key is given yet, as each notice sets the one it concerns through SetCurrentKey. The
    // settings are needed already: LoadKeys reads the benchmark list from them.
    m_benchmarkKeys.Attach(NULL, pSettings);
    m_sessionTime.Attach(pKey, pSettings);
    ReloadSessionTimes();
    m_benchmarkKeys.LoadKeys(&m_arrBenchmarkKeys);
    if (pKey == NULL)
        return;
    m_layout.Attach(pKey, pSettings);
    m_volumeScale.Attach(pKey, pSettings);
    RecalcAll();
}

void CTickChartHKModuleWnd::OnWindowStatus(BOOL bShow)
{
    if (!bShow) {
        // A hidden window holds no benchmark keys; showing it again makes them anew through
        // LoadForPane.
        CTickBenchmarkKeys::ClearKeys(&m_arrBenchmarkKeys);
        return;
    }
    LoadForPane();
    Invalidate(TRUE);
}

void CTickChartHKModuleWnd::OnSymbolChange()
{
    // The tool is released before the key and scales change, and attached again only after they
    // are loaded.
    ReleaseTool();
    CTickChildWnd::OnLButtonDown(0, CPoint(0, 0));
    Invalidate(TRUE);
    LoadForPane();
    CToolMgr* pToolMgr = GetToolMgr();
    if (pToolMgr != NULL) {
        AttachTool();
        Invalidate(TRUE);
        // The tool of this chart starts on the new symbol's newest trade.
        if (pToolMgr->IsToolWnd(this))
            AnchorToolToLastTick(FALSE);
    }
}

void CTickChartHKModuleWnd::OnRefresh()
{
    CToolMgr* pToolMgr = GetToolMgr();
    if (pToolMgr == NULL)
        return;
    if (pToolMgr->IsToolWnd(this)) {
        ReleaseTool();
        AttachTool();
        SetToolAnchor(TRUE);
    }
    ResetDrawState();
    ReloadSessionTimes();
    // Benchmarks that aren't shown are left as they are; shown ones have their buffer cleared
    // before the data is requested again.
    if (m_benchmarkKeys.IsShown()) {
        for (INT_PTR i = 0; i < m_arrBenchmarkKeys.GetSize(); ++i) {
            if (auto* pBench = static_cast<CStockKey*>(m_arrBenchmarkKeys[i])) {
                pBench->ClearBuffer(kTradeList);
                pBench->UpdateQuote();
                pBench->UpdateData(kTradeList);
            }
        }
    }
    if (GetPaneKey() != NULL)
        RecalcAll();
    Invalidate(TRUE);
    UpdateWindow();
}

void CTickChartHKModuleWnd::OnZNDataNotify(int nKind, void* pData, BOOL bPaneKeyAffected)
{
    // The benchmark keys are not in the pane's key pool: they hear of the
    // feed through this window alone.
    CRect rcInvalid;
    for (INT_PTR i = 0; i < m_arrBenchmarkKeys.GetSize(); ++i) {
        auto* pBench = static_cast<CStockKey*>(m_arrBenchmarkKeys[i]);
        if (pBench == NULL || pBench->OnZNSDataNotify(nKind, pData) == 0)
            continue;
        CRect rc;
        OnBenchmarkKeyNotify(pBench, nKind, pData, &rc);
        rcInvalid.UnionRect(&rcInvalid, &rc);
    }
    // The pane's key comes after the loop because kinds 1 and 2 end in ReloadAll, which deletes
    // the benchmark keys and refills the array walked above.
    if (bPaneKeyAffected) {
        CRect rc;
        OnMainKeyNotify(nKind, pData, &rc);
        rcInvalid.UnionRect(&rcInvalid, &rc);
    }
    m_volumeScale.GetMinuteArrays(&m_arrMinuteTimes, &m_arrMinuteVolumes);
    CToolMgr* pToolMgr = GetToolMgr();
    if (bPaneKeyAffected && HasToolAnchor() && pToolMgr != NULL && pToolMgr->IsToolWnd(this))
        AnchorToolToLastTick(FALSE);
    if (!rcInvalid.IsRectEmpty())
        InvalidateRect(&rcInvalid, TRUE);
    UpdateWindow();
}

BOOL CTickChartHKModuleWnd::OnMainKeyNotify(int nKind, void*, CRect* pInvalid)
{
    // Emptied first, so an early return or an unlisted kind asks for no repaint.
    pInvalid->SetRectEmpty();
    CStockKey* pKey = GetPaneKey();
    if (pKey == NULL)
        return FALSE;
    switch (nKind) {
    case 1:
    case 2: return ReloadAll(pKey, pInvalid);
    case 3: return ReloadSessions(pKey, pInvalid);
    case 4:
    case 5: return OnMainTick(pKey, pInvalid);
    case 6: return RecalcForKey(pKey, pInvalid);
    default: return TRUE;
    }
}

BOOL CTickChartHKModuleWnd::OnMainTick(CStockKey* pKey, CRect* pInvalid)
{
    // A quote without new trades changes nothing drawn here.
    if (!pKey->IsTickUpdated(kTradeList))
        return FALSE;
    BOOL bRangeChanged = FALSE;
    BOOL bVolumeChanged = FALSE;
    m_priceScale.UpdateRange(&bRangeChanged, &m_arrBenchmarkKeys);
    m_volumeScale.BuildMinuteVolumes();
    m_volumeScale.CalcMaxVolume(&bVolumeChanged);
    // A new range or maximum moves what is already drawn, so a strip would not be enough. If both
    // stand, the labels are kept too.
    if (bRangeChanged || bVolumeChanged) {
        RelabelPrices();
        RelabelVolumes();
        *pInvalid = ClientRect();
        return TRUE;
    }
    // Same scales: only the columns from the previous trade to the newest,
    // down through the volume bar of its minute.
    m_benchmarkKeys.SetCurrentKey(pKey);
    // GetLastTickRect reads the key, map and layout from this shared helper, and an earlier
    // benchmark notice may have left its own key there.
    m_benchmarkKeys.SetTimeMap(m_timeMap);
    m_benchmarkKeys.SetLayout(m_layout);
    CRect rcVolume;
    if (!m_benchmarkKeys.GetLastTickRect(this, pInvalid) || !m_layout.GetVolumeRect(NULL, this, &rcVolume))
        return FALSE;
    CTickModeData* pSettings = GetPaneSettings();
    const int nPen = pSettings != NULL ? pSettings->GetLineWidth() : 1;
    // The price strip is stretched down to the volume panel and widened by the pen: 197 to 201
    // becomes 195 to 203 with a pen of 2. Without this, the edges of a thick line would stay
    // unpainted.
    pInvalid->bottom = rcVolume.bottom;
    pInvalid->InflateRect(nPen, nPen);
    return TRUE;
}

BOOL CTickChartHKModuleWnd::ReloadAll(CStockKey*, CRect* pInvalid)
{
    ResetDrawState();
    ReloadSessionTimes();
    // New keys must be in place before RecalcAll, which includes them in the price range.
    m_benchmarkKeys.LoadKeys(&m_arrBenchmarkKeys);
    RecalcAll();
    *pInvalid = ClientRect();
    return TRUE;
}

BOOL CTickChartHKModuleWnd::ReloadSessions(CStockKey* pKey, CRect* pInvalid)
{
    ResetDrawState();
    ReloadSessionTimes();
    CTickModeData* pSettings = GetPaneSettings();
    m_priceScale.Attach(pKey, pSettings);
    m_volumeScale.Attach(pKey, pSettings);
    m_sessionTime.Attach(pKey, pSettings);
    m_sessionTime.GetSessions(m_nSessionOpen, m_nSessionClose);
    RecalcAll();
    *pInvalid = ClientRect();
    return TRUE;
}

BOOL CTickChartHKModuleWnd::RecalcForKey(CStockKey* pKey, CRect* pInvalid)
{
    ResetPriceRange();
    CTickModeData* pSettings = GetPaneSettings();
    m_priceScale.Attach(pKey, pSettings);
    m_volumeScale.Attach(pKey, pSettings);
    RecalcAll();
    *pInvalid = ClientRect();
    return TRUE;
}

BOOL CTickChartHKModuleWnd::OnBenchmarkKeyNotify(CStockKey* pKey, int nKind, void*, CRect* pInvalid)
{
    // Set before the test below, because IsTickUpdated asks the current key.
    m_benchmarkKeys.SetCurrentKey(pKey);
    CRect rc1;
    CRect rc2;
    BOOL bResult = FALSE;
    const BOOL bTicking = m_benchmarkKeys.IsShown() && m_benchmarkKeys.IsTickUpdated();
    // Kind 3 is handled even when benchmarks aren't shown; kinds 4 to 6 need them shown and a new
    // trade as well. Any other kind returns FALSE.
    if (nKind == 3)
        bResult = RecalcForBenchmarkQuote(pKey, &rc1, &rc2);
    else if ((nKind == 4 || nKind == 5) && bTicking)
        bResult = OnBenchmarkTick(pKey, &rc1, &rc2);
    else if (nKind == 6 && bTicking)
        bResult = RecalcScales(&rc1, &rc2);
    pInvalid->UnionRect(&rc1, &rc2);
    return bResult;
}

BOOL CTickChartHKModuleWnd::OnBenchmarkTick(CStockKey* pKey, CRect* pLine, CRect* pVolume)
{
    BOOL bChanged = FALSE;
    UpdatePriceRangeForKey(pKey, pLine, &bChanged);
    // The volume labels are rebuilt only after a range change; otherwise the newest segment is all
    // that is repainted.
    if (bChanged)
        RecalcVolumeScale(pVolume);
    return TRUE;
}

BOOL CTickChartHKModuleWnd::UpdatePriceRangeForKey(CStockKey* pKey, CRect* pInvalid, BOOL* pbChanged)
{
    *pbChanged = FALSE;
    pInvalid->SetRectEmpty();
    // The rectangle is already empty here, so a failed update repaints nothing.
    if (!m_priceScale.UpdateRange(pbChanged, &m_arrBenchmarkKeys))
        return FALSE;
    if (*pbChanged) {
        RelabelPrices();
        *pInvalid = ClientRect();
        return TRUE;
    }
    if (pKey == NULL)
        return FALSE;
    m_benchmarkKeys.SetTimeMap(m_timeMap);
    // The newest segment lies where the window draws: its own areas.
    m_benchmarkKeys.SetLayout(m_layout);
    return m_benchmarkKeys.GetLastTickRect(this, pInvalid);
}

BOOL CTickChartHKModuleWnd::RecalcVolumeScale(CRect* pInvalid)
{
    RelabelVolumes();
    *pInvalid = ClientRect();
    return TRUE;
}

void CTickChartHKModuleWnd::OnDestroy()
{
    CTickChildWnd::OnDestroy();
    // ClearKeys also empties the array, so a window hidden earlier has nothing left to delete
    // here.
    CTickBenchmarkKeys::ClearKeys(&m_arrBenchmarkKeys);
}
