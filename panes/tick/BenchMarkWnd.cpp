/*
 * Turns a benchmark symbol into a key held by a pool, loads it and builds the chart scales from
 * it. Showing the window or changing the symbol runs that path from the start; size, font and
 * setting changes rework only the scales. Feed records go through the pool first, then to
 * HandleNotify, which updates the scales and returns the area to repaint. Hiding the window drops
 * the key, so handlers must allow for a NULL m_pKey.
 */
#include "panes/tick/BenchMarkWnd.h"

#include "base/ThreadToolTip.h"
#include "base/ColorSet.h"
#include "charts/tools/ToolMgr.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "pages/controls/CheckSymbolList.h"
#include "pages/windows/ToolTipText.h"
#include "panes/PaneFrame.h"
#include "panes/PaneWnd.h"
#include "panes/tick/TickModeData.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CBenchMarkWnd, CTickChildWnd)

BEGIN_MESSAGE_MAP(CBenchMarkWnd, CTickChildWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_ERASEBKGND()
    ON_WM_SHOWWINDOW()
    ON_WM_LBUTTONDBLCLK()
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipNeedText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipNeedText)
    ON_MESSAGE(WM_PANE_SYMBOL, OnSymbolMessage)
END_MESSAGE_MAP()

namespace {

const char kDefaultBenchmark[] = "TSE.TW";

} // namespace

CBenchMarkWnd::CBenchMarkWnd() = default;

CBenchMarkWnd::~CBenchMarkWnd()
{
    DropKey();
}

void CBenchMarkWnd::DropKey()
{
    // m_pKey is borrowed from the pool, so both are cleared together; the pool object stays for
    // the next symbol.
    if (m_pPool != NULL)
        m_pPool->ClearPoolStockKey();
    m_pKey = NULL;
}

BOOL CBenchMarkWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CLIPCHILDREN;
    return CTickChildWnd::PreCreateWindow(cs);
}

int CBenchMarkWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTickChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    EnableToolTips(TRUE);
    return 0;
}

void CBenchMarkWnd::OnDestroy()
{
    CWnd::OnDestroy();
}

// Falls back to the default symbol without mode data, without a list or with an empty one. A
// pointer to the former key must not be used after this call, and a refused symbol leaves m_pKey
// NULL.
CStockKey* CBenchMarkWnd::CreateBenchmarkKey()
{
    CTickModeData* pData = GetModeData();
    CString strSymbol = kDefaultBenchmark;
    if (pData != NULL) {
        CBenchmarkList* pList = pData->GetBenchmarkList(pData->GetBenchmarkSel());
        if (pList != NULL && pList->GetCount() > 0)
            strSymbol = pList->GetSymbolAt(0);
    }
    DropKey();
    // A key of its own would be subscribed to nothing: the pool's key is,
    // and starts from the feed's snapshot.
    if (m_pPool == NULL) {
        m_pPool = std::make_unique<CStockkeyPoolMgr>();
        m_pPool->Init("");
    }
    if (m_pPool->AddPoolStockKey(strSymbol, TRUE, TRUE, TRUE))
        m_pKey = m_pPool->GetPoolStockKey(strSymbol);
    return m_pKey;
}

// Clears the first tick, tick times and range only; levels, label width and session hours keep
// their old values until they are recalculated.
void CBenchMarkWnd::ResetScale()
{
    m_nFirstTick = -1;
    m_arTickTime.RemoveAll();
    m_nHigh = 0;
    m_nLow = 0;
}

void CBenchMarkWnd::RedrawNow(const CRect* pRect)
{
    if (GetSafeHwnd() == NULL)
        return;
    InvalidateRect(pRect, TRUE);
    UpdateWindow();
}

void CBenchMarkWnd::OnWindowStatus(BOOL bShown)
{
    if (!bShown) {
        DropKey();
        return;
    }
    OnSymbolChange();
}

void CBenchMarkWnd::SetWindowStatus(BOOL bShown)
{
    OnWindowStatus(bShown);
}

void CBenchMarkWnd::OnSymbolChange()
{
    ResetScale();
    if (CreateBenchmarkKey() == NULL)
        return;
    m_pKey->UpdateQuote();
    m_pKey->UpdateTick(1, 0, 0);
    InitTimeAxis();
    ReloadScale(m_pKey);
    if (GetSafeHwnd() != NULL)
        Invalidate(TRUE);
}

void CBenchMarkWnd::OnRefresh()
{
    CToolMgr* pMgr = GetToolMgr();
    if (pMgr == NULL)
        return;
    if (pMgr->IsToolWnd(this)) {
        ReleaseTool();
        AttachTool();
        SetToolAnchor(TRUE);
    }
    ResetScale();
    InitTimeAxis();
    if (m_pKey != NULL) {
        m_pKey->ClearBuffer(1);
        m_pKey->UpdateQuote();
        m_pKey->UpdateData(1);
        ReloadScale(m_pKey);
    }
    RedrawNow(NULL);
}

void CBenchMarkWnd::OnChangeChartSetting()
{
    ResetScale();
    InitTimeAxis();
    if (m_pKey != NULL)
        ReloadScale(m_pKey);
    if (GetSafeHwnd() != NULL)
        Invalidate(TRUE);
}

// The order matters: levels follow from the range, and the label width from the levels. If the
// first tick moved, the range is redone first; otherwise it stands, and on a tick axis the first
// tick is clamped and the times are rebuilt once the label width is known.
void CBenchMarkWnd::AfterFirstTickMove(BOOL bFirstChanged)
{
    if (bFirstChanged) {
        CalcRange(NULL);
        CalcLevels(NULL);
        CalcLabelWidth(NULL);
        return;
    }
    CalcLevels(NULL);
    CalcLabelWidth(NULL);
    if (m_bTickAxis) {
        ClampFirstTick(NULL);
        BuildTickTimes(NULL);
    }
}

void CBenchMarkWnd::OnChangeFontSize()
{
    if (m_pKey != NULL) {
        BOOL bChanged = FALSE;
        if (m_bTickAxis) {
            UpdateFirstTick(NULL, &bChanged);
            BuildTickTimes(NULL);
        }
        AfterFirstTickMove(bChanged);
    }
    if (GetSafeHwnd() != NULL)
        Invalidate(TRUE);
}

void CBenchMarkWnd::OnSize(UINT nType, int cx, int cy)
{
    CTickChildWnd::OnSize(nType, cx, cy);
    // Without a visible area the step falls back to 1 and the scales wait for the next real size.
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0) {
        m_nTickStep = 1;
        return;
    }
    SetTickStepForWidth(cx, &m_nTickStep);
    if (m_pKey == NULL)
        return;
    BOOL bChanged = FALSE;
    if (m_bTickAxis) {
        UpdateFirstTick(NULL, &bChanged);
        BuildTickTimes(NULL);
    }
    AfterFirstTickMove(bChanged);
}

BOOL CBenchMarkWnd::IsPaneSymbolNotify(const void* pData)
{
    if (pData == NULL)
        return FALSE;
    // The record's symbol fills at most its first 20 bytes.
    char szCode[21] = {};
    // The 21st byte stays zero, so the copy is terminated even when the symbol fills all 20. The
    // record must have at least 20 readable bytes.
    memcpy(szCode, pData, 20);
    return IsRecordOfKey(szCode);
}

// Kinds 1 to 3 rebuild everything, 4 and 5 update what changed, and 6 restarts the range. An empty
// result means that nothing beyond the header strip needs repainting.
CRect CBenchMarkWnd::HandleNotify(int nKind, const void* pData, BOOL bAccepted)
{
    CRect rcRepaint;
    CRect rcHeader;
    GetClientRect(&rcHeader);
    // With a title of 20, a grid of 60 and a futures table of 40, the strip ends at 82, or at 122
    // for a futures key.
    rcHeader.bottom = rcHeader.top + m_nTitleHeight + m_nGridHeight + 2
        + (m_pKey != NULL && m_pKey->GetSymbolType() == MU_TYPE_FUTURE ? m_nFuturesHeight : 0);
    CRect rcClient;
    GetClientRect(&rcClient);
    auto fullRebuild = [this]() {
        ResetScale();
        InitTimeAxis();
        if (m_bTickAxis) {
            UpdateFirstTick(NULL, NULL);
            BuildTickTimes(NULL);
        } else {
            LoadSessions(m_pKey, GetModeData());
        }
        CalcRange(NULL);
        CalcLevels(NULL);
        CalcLabelWidth(NULL);
    };
    const char* pRecord = static_cast<const char*>(pData);
    switch (nKind) {
    case 1:
    case 2:
        if (!bAccepted)
            break;
        fullRebuild();
        InvalidateRect(&rcHeader, TRUE);
        rcRepaint = rcClient;
        break;
    case 3:
        if (!IsPaneSymbolNotify(pData))
            break;
        fullRebuild();
        InvalidateRect(&rcHeader, TRUE);
        rcRepaint = rcClient;
        break;
    case 4:
    case 5: {
        if (!IsPaneSymbolNotify(pData) || !RecordNamesList(nKind, pRecord, 1))
            break;
        InvalidateRect(&rcHeader, TRUE);
        BOOL bFirstChanged = FALSE;
        if (m_bTickAxis) {
            UpdateFirstTick(NULL, &bFirstChanged);
            BuildTickTimes(NULL);
        }
        BOOL bRangeChanged = FALSE;
        const BOOL bRange = CalcRange(&bRangeChanged);
        if (bRangeChanged) {
            CalcLevels(NULL);
            CalcLabelWidth(NULL);
        }
        // A moved scale shifts the whole chart. With the scale unchanged only the new tick's area
        // is returned, and if CalcRange fails the result stays empty.
        if (bFirstChanged || bRangeChanged)
            rcRepaint = rcClient;
        else if (bRange)
            GetNewTickRect(&rcRepaint);
        break;
    }
    case 6:
        if (!IsPaneSymbolNotify(pData) || !RecordNamesList(nKind, pRecord, 1))
            break;
        // Zeroing both ends makes the range start over, while the time axis is kept, unlike in a
        // full rebuild.
        m_nHigh = m_nLow = 0;
        if (m_bTickAxis) {
            UpdateFirstTick(NULL, NULL);
            BuildTickTimes(NULL);
        }
        CalcRange(NULL);
        CalcLevels(NULL);
        CalcLabelWidth(NULL);
        InvalidateRect(&rcHeader, TRUE);
        rcRepaint = rcClient;
        break;
    default:
        break;
    }
    return rcRepaint;
}

void CBenchMarkWnd::OnZNDataNotify(int nKind, void* pData, BOOL)
{
    if (m_pKey == NULL || GetSafeHwnd() == NULL)
        return;
    // The pool takes the record first, so that the scales are computed from updated data. The key
    // comes from the pool, so a non-NULL key means the pool exists.
    const BOOL bAccepted = m_pPool->DoZNSDataNotify(nKind, pData) != 0;
    const CRect rc = HandleNotify(nKind, pData, bAccepted);
    if (rc.IsRectEmpty())
        return;
    // Only the returned area waits when redraws are deferred; HandleNotify has already invalidated
    // the header strip.
    if (IsRedrawDeferred())
        SetOwnerPaneDirty(TRUE);
    else
        InvalidateRect(&rc, TRUE);
}

BOOL CBenchMarkWnd::IsCursorInWindow()
{
    CPoint pt;
    if (!::GetCursorPos(&pt) || GetSafeHwnd() == NULL)
        return FALSE;
    CRect rc;
    GetWindowRect(&rc);
    // Only the rectangle is tested, so a spot covered by another window counts as inside.
    return rc.PtInRect(pt);
}

void CBenchMarkWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    // A leave request is used up by one WM_MOUSELEAVE, so each move renews it; otherwise the title
    // could stay highlighted after the pointer has gone.
    TRACKMOUSEEVENT tme = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 1};
    ::TrackMouseEvent(&tme);
    const BOOL bHover = m_pKey != NULL && m_rcTitle.PtInRect(point);
    if (bHover != m_bTitleHover) {
        m_bTitleHover = bHover;
        RedrawNow(&m_rcTitle);
    }
    CTickChildWnd::OnMouseMove(nFlags, point);
}

LRESULT CBenchMarkWnd::OnMouseLeave(WPARAM, LPARAM)
{
    if (m_bTitleHover) {
        m_bTitleHover = FALSE;
        RedrawNow(&m_rcTitle);
    }
    return 1;
}

void CBenchMarkWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    CString strID;
    if (m_pKey != NULL && m_rcTitle.PtInRect(point) && GetModeData() != NULL && m_pKey->GetID(strID, 0) > 0) {
        if (auto* pPane = dynamic_cast<CPaneWnd*>(GetOwnerPane()))
            pPane->BroadcastSymbol(&strID, 0, TRUE, "", TRUE, 0);
    }
    CTickChildWnd::OnLButtonDown(nFlags, point);
}

void CBenchMarkWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CString strID;
    if (m_pKey != NULL && m_rcTitle.PtInRect(point) && GetModeData() != NULL && m_pKey->GetID(strID, 0) > 0) {
        // Windows delivers the first press as WM_LBUTTONDOWN, so a double click on the title
        // broadcasts with 0 and then with 1 as second argument.
        if (auto* pPane = dynamic_cast<CPaneWnd*>(GetOwnerPane()))
            pPane->BroadcastSymbol(&strID, 1, TRUE, "", TRUE, 0);
        return;
    }
    CTickChildWnd::OnLButtonDblClk(nFlags, point);
}

BOOL CBenchMarkWnd::OnEraseBkgnd(CDC*)
{
    // TRUE tells Windows the background is done, which avoids flicker but leaves the drawing to
    // cover the whole invalid area.
    return TRUE;
}

void CBenchMarkWnd::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CTickChildWnd::OnShowWindow(bShow, nStatus);
}

BOOL CBenchMarkWnd::OnToolTipNeedText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    CWnd* pTip = GetThreadToolTip();
    if (pTip == NULL)
        return FALSE;
    // The window has no tip of its own: the request gets an empty text.
    FillToolTipText(pNMHDR, CString());
    *pResult = 0;
    ::SetWindowPos(pTip->GetSafeHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    return TRUE;
}

LRESULT CBenchMarkWnd::OnSymbolMessage(WPARAM wParam, LPARAM)
{
    const char* pszText = reinterpret_cast<const char*>(wParam);
    if (pszText == NULL || *pszText == '\0')
        return 0;
    CTickModeData* pData = GetModeData();
    if (pData == NULL || pData->IsSymbolLocked())
        return 0;
    CString strCurrent;
    pData->GetSymbolID(&strCurrent);
    // The comparison ignores case, so "tse.tw" against a current "TSE.TW" changes nothing and
    // causes no repaint.
    if (strCurrent.CompareNoCase(pszText) != 0) {
        pData->CheckSymbol(pszText, TRUE, TRUE);
        RedrawNow(NULL);
    }
    return 0;
}
