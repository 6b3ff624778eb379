// Creation, the pane's protocol and the data notifications of the compare chart.
#include "charts/compare/DuelChartWnd.h"

#include "base/ColorSet.h"
#include "charts/ChartBadge.h"
#include "charts/KChartPaneWnd.h"
#include "charts/settings/KChartModeData.h"
#include "charts/tools/ToolMgr.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "outside/muStock/StockKey.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CDuelChartWnd, CTABaseWnd)

BEGIN_MESSAGE_MAP(CDuelChartWnd, CTABaseWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_DESTROY()
    ON_WM_TIMER()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_COMMAND(COMPARE_BUTTON_ID, OnCompareButton)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnGetToolTipText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnGetToolTipText)
END_MESSAGE_MAP()

namespace {

constexpr COLORREF ICON_MASK = RGB(192, 192, 192);
constexpr UINT COMPARE_TIP = 43681;

} // namespace

CBarDateTime CBarDateTime::Of(const MUHistData& bar)
{
    // Without the fallback, a bar that has no trade date would take a slot dated 0 on the axis.
    return CBarDateTime(bar.lTradeDate > 0 ? bar.lTradeDate : bar.lDate, bar.lTime);
}

CDuelChartWnd::CDuelChartWnd() = default;

CDuelChartWnd::~CDuelChartWnd()
{
    delete m_pCompareKey;
}

int CDuelChartWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Returning -1 makes the window's creation fail. The order below matters: the image list and
    // the button must exist before SetButtonIcon runs, and the button needs its window before the
    // tip can be attached to it.
    if (CTABaseWnd::OnCreate(lpCreateStruct) == -1 || !m_wndValue.Create(this, CURSOR_LABEL_ID)
        || !m_wndDate.Create(this, CURSOR_LABEL_ID))
        return -1;
    if (!m_images.Create(BUTTON_SIZE, BUTTON_SIZE, ILC_COLOR24 | ILC_MASK, 1, 1))
        return -1;
    CBitmap bitmap;
    // A bitmap that fails to load does not stop creation: the image list stays empty,
    // SetButtonIcon returns early and the button shows no picture.
    if (bitmap.LoadBitmap(CDuelChartWnd::COMPARE_BITMAP))
        m_images.Add(&bitmap, ICON_MASK);
    if (!m_btnCompare.Create("", WS_CHILD | WS_VISIBLE | BS_CENTER, CRect(), this, COMPARE_BUTTON_ID))
        return -1;
    m_btnCompare.SetStyle(1, TRUE);
    SetButtonIcon();
    m_pToolTip = std::make_unique<CToolTipCtrl>();
    if (!m_pToolTip->Create(this))
        return -1;
    CString strTip;
    strTip.LoadString(COMPARE_TIP);
    // Only the text before the first dot becomes the tip; a string without a dot is used whole.
    const int nDot = strTip.Find('.');
    m_pToolTip->AddTool(&m_btnCompare, nDot >= 0 ? strTip.Left(nDot) : strTip);
    EnableToolTips(TRUE);
    m_mainObj.SetModeData(GetModeData());
    m_compareObj.SetModeData(GetModeData());
    return 0;
}

void CDuelChartWnd::SetButtonIcon()
{
    // The colour styles 0 to 5 by icon; any other style shows the first.
    static constexpr int ICONS[] = {0, 2, 1, 5, 3, 4};
    CColorSet* pColors = GetChartColorSet();
    const int nStyle = pColors != NULL ? pColors->GetStyle() : 0;
    // Style 1 shows icon 2 and style 3 shows icon 5; the range test also keeps a negative style
    // from indexing the table.
    const int nIcon = nStyle >= 0 && nStyle <= 5 ? ICONS[nStyle] : 0;
    if (m_images.GetSafeHandle() == NULL || nIcon >= m_images.GetImageCount())
        return;
    m_btnCompare.SetIcon2(CSize(BUTTON_SIZE, BUTTON_SIZE), m_images.ExtractIcon(nIcon));
}

void CDuelChartWnd::OnDestroy()
{
    // The marks are registered under this window's handle, so they are removed while the handle is
    // still valid, before the base class handles the message.
    if (IKWSymbolAlertMgr* pMgr = GetIKWSymbolAlertMgr())
        for (CSymbolAlertMark* pMark : {&m_mainMark, &m_compareMark})
            if (!pMark->m_strID.IsEmpty())
                pMgr->RemoveMarks(GetSafeHwnd(), pMark->m_strID);
    if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != NULL)
        m_pToolTip->DestroyWindow();
    CTABaseWnd::OnDestroy();
}

void CDuelChartWnd::OnSize(UINT nType, int cx, int cy)
{
    CTABaseWnd::OnSize(nType, cx, cy);
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0)
        return;
    if (IsInitialized()) {
        CalcLayout(CRect(0, 0, cx, cy));
        // Bars already loaded only need recalculating for the new size. If that fails, neither the
        // last size is stored nor the pane repainted.
        if (m_mainObj.GetBarCount() == 0)
            ReloadData();
        else if (!Recalc())
            return;
    }
    SetLastSize(CSize(cx, cy));
    Invalidate(FALSE);
    UpdateWindow();
}

void CDuelChartWnd::OnPaint()
{
    CPaintDC dc(this);
    // A reload that came while the pane was hidden is done at the first show.
    if (m_bInitPending) {
        // The flag is cleared before the load and whatever its result, so a failing load is not
        // repeated at each paint.
        m_bInitPending = FALSE;
        ReloadData();
    }
    PaintBuffered(dc, [this](CDC* pDC, const CRect&) { DrawAll(pDC); });
}

void CDuelChartWnd::InitChart()
{
    CTABaseWnd::InitChart();
    // The compare symbol is synced before the reload, so that the load works with the current one.
    if (CKChartModeData* pData = GetModeData())
        pData->SyncCompareSymbol();
    ReloadData();
    Invalidate(FALSE);
}

void CDuelChartWnd::ReloadChart()
{
    ReloadData();
    Invalidate(FALSE);
}

void CDuelChartWnd::OnRefresh()
{
    ReloadData();
    MoveToolToNewest(TRUE);
    Invalidate(FALSE);
}

void CDuelChartWnd::OnFrequencyChange()
{
    ReloadData();
    CToolMgr* pMgr = GetToolMgr();
    // The bars now belong to another frequency, so a tool served here is released and attached
    // again before it moves to the newest bar.
    if (pMgr != NULL && pMgr->IsToolWnd(this)) {
        ReleaseTool();
        AttachTool();
        MoveToolToNewest(FALSE);
    }
    Invalidate(FALSE);
}

void CDuelChartWnd::OnFontSizeChange()
{
    // The page size comes first because the slots are fitted to it, and Recalc works on the fitted
    // slots.
    CalcPageSize();
    FitVisibleRange();
    if (Recalc())
        Invalidate(FALSE);
}

void CDuelChartWnd::OnColorSetChange()
{
    SetButtonIcon();
    m_mainObj.SetColorSet(GetChartColorSet());
    m_compareObj.SetColorSet(GetChartColorSet());
    Invalidate(FALSE);
}

void CDuelChartWnd::ApplyModeData(CKChartModeData* pOld, CKChartModeData* pNew, BOOL)
{
    CKChartModeData* pData = GetModeData();
    if (pData == NULL || pNew == NULL)
        return;
    CString strOldSymbol;
    CString strNewSymbol;
    CString strOldCompare;
    CString strNewCompare;
    // Without pOld the pane's own settings stand for the old state. The old values must be read
    // before *pData is overwritten below, or no change would ever be found.
    CKChartModeData* pBefore = pOld != NULL ? pOld : pData;
    pBefore->GetSymbolID(&strOldSymbol);
    pBefore->GetCurrentCompareSymbol(strOldCompare);
    const int nOldFreq = pBefore->GetFreq();
    pNew->GetSymbolID(&strNewSymbol);
    pNew->GetCurrentCompareSymbol(strNewCompare);
    const BOOL bChanged = strOldSymbol != strNewSymbol || strOldCompare != strNewCompare || nOldFreq != pNew->GetFreq();
    if (pData != pNew)
        *pData = *pNew;
    if (bChanged)
        m_strCompareKeyID.Empty();
    ReloadData();
    MoveToolToNewest(TRUE);
    Invalidate(FALSE);
}

void CDuelChartWnd::OnZoomCommand(UINT nID)
{
    CKChartModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    BOOL bDone = FALSE;
    // The && runs Recalc only after the width really changed; when the width call returns FALSE
    // nothing is redrawn.
    if (nID == KCHART_ID_WIDEN)
        bDone = pData->IncreaseBarWidth() && Recalc();
    else if (nID == KCHART_ID_NARROW)
        bDone = pData->DecreaseBarWidth() && Recalc();
    else if (nID == KCHART_ID_ZOOM_RESET)
        bDone = pData->ResetBarWidth() && ReloadData();
    if (bDone && nID == KCHART_ID_ZOOM_RESET)
        MoveToolToNewest(TRUE);
    if (bDone) {
        Invalidate(FALSE);
        UpdateWindow();
    }
}

void CDuelChartWnd::OnZNSDataNotify(WPARAM nKind, LPARAM lParam, LRESULT nKeyResult)
{
    if (m_pCompareKey == NULL)
        return;
    const auto* pNotify = reinterpret_cast<const ZNSymbolNotify*>(lParam);
    // The compare key gets the notice whether or not the pane's key has taken it. Only when both
    // results are 0 is the notice dropped.
    const LRESULT nCompareResult = m_pCompareKey->OnZNSDataNotify(static_cast<int>(nKind), pNotify);
    if (nCompareResult == 0 && nKeyResult == 0)
        return;
    if (GetStockKey() == NULL || GetModeData() == NULL)
        return;
    // TRUE for a code that IsKeyOf accepts as well as for the compare key's ID, case ignored. A
    // NULL notice gives FALSE without being read.
    const BOOL bCompare = pNotify != NULL && (IsKeyOf(pNotify->m_szCode) || [&] {
        CString strID;
        m_pCompareKey->GetID(strID, 0);
        return strID.CompareNoCase(pNotify->m_szCode) == 0;
    }());
    switch (nKind) {
    case ZNS_SymbolDayStart:
        // A day start goes on to the full reload only when IsKeyOf accepts its code; one for
        // another symbol ends here.
        if (pNotify == NULL || !IsKeyOf(pNotify->m_szCode))
            return;
        break;
    case ZNS_SymbolTick:
    case ZNS_SymbolTickListChange:
        // Ticks end in this branch: they refresh the compare bars and perhaps the live values, but
        // never reach the reload below.
        RefreshCompareLastBars();
        if (bCompare)
            OnRealtimeUpdate();
        return;
    case ZNS_HistDataChange:
        break;
    default:
        return;
    }
    // A hidden pane only notes that a load is due; OnPaint carries it out at the next show.
    if (!IsWindowVisible()) {
        m_bInitPending = TRUE;
        return;
    }
    if (CKChartModeData* pData = GetModeData())
        pData->ResetBarWidth();
    if (!ReloadData())
        return;
    // Changed history can shift bar indexes, so the stored tools are matched to the bars again,
    // after the reload has brought them in.
    if (nKind == ZNS_HistDataChange)
        SyncToolData(TRUE);
    Invalidate(FALSE);
}

// The one chart area answers for any index, and a NULL pRect still gets TRUE.
BOOL CDuelChartWnd::GetChartRect(CRect* pRect, int)
{
    if (pRect != NULL)
        *pRect = m_rcChart;
    return TRUE;
}
