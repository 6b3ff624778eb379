#include "charts/KChartPaneWnd.h"

#include "base/KeyPoolName.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/FontRef.h"
#include "base/SysParam.h"
#include "base/MemDCCache.h"
#include "charts/TABaseWnd.h"
#include "charts/TAChartWnd.h"
#include "charts/TLBChartWnd.h"
#include "charts/compare/DuelChartWnd.h"
#include "charts/compare/OXChartWnd.h"
#include "charts/indicators/IndicatorInfoMap.h"
#include "charts/settings/KChartModeData.h"
#include "charts/settings/NullCommand.h"
#include "charts/tools/ToolMgr.h"
#include "frame/MainFrame.h"
#include "frame/PrintPreview.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/ExchAuthUtil.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "outside/muUtil/StrUtil.h"
#include "pages/layout/PageLayout.h"
#include "pages/views/muView.h"
#include "panes/PaneFrame.h"
#include "panes/PaneItem.h"
#include "panes/PrintedChild.h"
#include "pages/windows/PageViewWnd.h"
#include "quotedata/DrawPrimitives.h"
#include "quotedata/StockInfoNames.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <array>

IMPLEMENT_DYNCREATE(CKChartPaneWnd, CPaneWnd)

BEGIN_MESSAGE_MAP(CKChartPaneWnd, CPaneWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_COMMAND_RANGE(KCHART_ID_NARROW, KCHART_ID_ZOOM_RESET, OnZoomButton)
    ON_COMMAND_RANGE(8989, 8994, OnChartCommand)
    ON_COMMAND_RANGE(6204, 6205, OnChartCommand)
    ON_COMMAND(KCHART_ID_FREQ, OnFreqButton)
    ON_COMMAND_RANGE(6105, 6107, OnFontSizeCommand)
    ON_COMMAND(7502, OnShowTitleCommand)
    ON_COMMAND(8995, OnSymbolInputCommand)
    ON_UPDATE_COMMAND_UI(8995, OnUpdateSymbolInput)
    ON_UPDATE_COMMAND_UI_RANGE(6204, 6205, OnUpdateSymbolStep)
    ON_UPDATE_COMMAND_UI(8989, OnUpdateHighLow)
    ON_UPDATE_COMMAND_UI(8990, OnUpdateInspectTool)
    ON_COMMAND_RANGE(ID_FREQUENCY_FIRST, ID_FREQUENCY_LAST, OnFreqCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_FREQUENCY_FIRST, ID_FREQUENCY_LAST, OnUpdateFreqCommand)
    ON_COMMAND_RANGE(KCHART_ID_FIRST_TYPE, KCHART_ID_LAST_TYPE, OnChartTypeCommand)
    ON_UPDATE_COMMAND_UI_RANGE(KCHART_ID_FIRST_TYPE, KCHART_ID_LAST_TYPE, OnUpdateChartTypeCommand)
    ON_COMMAND_RANGE(KCHART_ID_FIRST_OVERLAY, KCHART_ID_LAST_OVERLAY, OnOverlayCommand)
    ON_UPDATE_COMMAND_UI_RANGE(KCHART_ID_FIRST_OVERLAY, KCHART_ID_LAST_OVERLAY, OnUpdateOverlayCommand)
    ON_COMMAND_RANGE(KCHART_ID_FIRST_INDICATOR, KCHART_ID_LAST_INDICATOR, OnIndicatorCommand)
    ON_COMMAND(6115, OnSettingsSheet)
    ON_COMMAND(KCHART_ID_SETTINGS, OnSettingsButton)
    ON_COMMAND(KCHART_ID_ADD_TO_LIST, OnAddToListCommand)
    ON_COMMAND(KCHART_ID_ADD_TO_LIST_TOO, OnAddToListCommand)
    ON_COMMAND(KCHART_ID_FORWARD, OnForwardToMainFrame)
    ON_COMMAND(KCHART_ID_COMPARE, OnCompareSymbolCommand)
    ON_WM_CONTEXTMENU()
    ON_WM_KEYDOWN()
    ON_WM_SYSKEYDOWN()
    ON_WM_KEYUP()
    ON_WM_CHAR()
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnZNDataNotify)
    ON_MESSAGE(WM_KCHART_RELAYOUT, OnRelayout)
    ON_MESSAGE(WM_COLORSET_CHANGED, OnColorSetChange)
    ON_MESSAGE(WM_KCHART_DRAWTOOL, OnDrawToolChange)
    ON_MESSAGE(WM_MU_REFRESH, OnRefresh)
    ON_MESSAGE(WM_ZUL_LOGINNOTIFY, OnLoginNotify)
    ON_MESSAGE(WM_PANE_SYMBOL, OnSymbolMessage)
    ON_MESSAGE(WM_KCHART_FORCE_SYMBOL, OnForcedSymbolMessage)
    ON_MESSAGE(WM_PANE_LIST, OnListMessage)
    ON_WM_TIMER()
END_MESSAGE_MAP()

namespace {

constexpr int kStrip = 16;
constexpr int kButtonCount = 5;
constexpr int kInspectTool = 13;
constexpr int kSymbolLinkKind = 51;
constexpr int kRefreshedData = 13;
constexpr UINT kInspectWidthText = 47355;

struct ButtonEntry {
    UINT nID;
    int nImage;
    UINT nTip;
};
constexpr std::array<ButtonEntry, kButtonCount> kButtons = {{{KCHART_ID_FREQ, 10, 43655},
    {KCHART_ID_NARROW, 1, 43650}, {KCHART_ID_WIDEN, 2, 43651}, {KCHART_ID_ZOOM_RESET, 3, 43652},
    {KCHART_ID_SETTINGS, 7, 43680}}};

void MoveChild(CWnd& wnd, const CRect& rc)
{
    if (::IsWindow(wnd.GetSafeHwnd()))
        wnd.MoveWindow(&rc, TRUE);
}

} // namespace

CKChartPaneWnd::CKChartPaneWnd() : m_spCommand(std::make_shared<CNullCommand>()) {}

CKChartPaneWnd::~CKChartPaneWnd()
{
    FreeRecentHistory();
    if (m_pSymbolList != NULL)
        m_pSymbolList->Release();
}

CRuntimeClass* CKChartPaneWnd::GetChartClass(int nType)
{
    static const std::array<CRuntimeClass*, 7> classes = {RUNTIME_CLASS(CTAChartWnd), RUNTIME_CLASS(CTAChartWnd),
        RUNTIME_CLASS(CTAChartWnd), RUNTIME_CLASS(COXChartWnd), RUNTIME_CLASS(CDuelChartWnd), NULL,
        RUNTIME_CLASS(CTLBChartWnd)};
    return nType >= 0 && nType < 7 ? classes[static_cast<size_t>(nType)] : NULL;
}

BOOL CKChartPaneWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CLIPCHILDREN;
    return CPaneWnd::PreCreateWindow(cs);
}

int CKChartPaneWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CPaneWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The settings' default texts of the information indicators name the
    // first code of the hub's lists.
    CIndicatorInfoMap::SetFirstInfoCodeSource(&GetFirstStockInfoCode);
    CColorSet* pColors = GetChartColorSet();
    const int nStyle = pColors != NULL ? pColors->GetStyle() : 0;
    if (!m_wndInspect.Create(this))
        return -1;
    if (!m_wndHScroll.Create(NULL, NULL, WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(), this, KCHART_ID_SCROLL, 1, nStyle)
        || !m_wndVScroll.Create(NULL, NULL, WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(), this, KCHART_ID_SCROLL, 0,
               nStyle))
        return -1;
    CMUIconButton* buttons[kButtonCount] = {&m_btnFreq, &m_btnNarrow, &m_btnWiden, &m_btnZoomReset, &m_btnSettings};
    for (size_t i = 0; i < kButtons.size(); ++i) {
        if (!buttons[i]->Create("", WS_CHILD | WS_VISIBLE | BS_CENTER, CRect(), this, kButtons[i].nID))
            return -1;
        buttons[i]->SetBitmap(KCHART_BUTTON_BITMAP, 16, 16, kButtons[i].nImage, RGB(192, 192, 192));
    }
    if (m_wndToolTip.Create(this)) {
        for (size_t i = 0; i < kButtons.size(); ++i)
            m_wndToolTip.AddTool(buttons[i], CStrUtil::LoadResourceString(kButtons[i].nTip));
    }
    LoadShortcutCodeMap();
    return 0;
}

void CKChartPaneWnd::OnDestroy()
{
    if (m_pChartWnd != NULL && ::IsWindow(m_pChartWnd->GetSafeHwnd()))
        m_pChartWnd->DestroyWindow();
    m_pChartWnd = NULL;
    CPaneWnd::OnDestroy();
}

CKChartModeData* CKChartPaneWnd::GetKChartModeData()
{
    return dynamic_cast<CKChartModeData*>(GetModeData(CKChartModeData::MODE));
}

CColorSet* CKChartPaneWnd::GetChartColorSet()
{
    return GetColorSetOf(this);
}

CStockKey* CKChartPaneWnd::GetStockKey()
{
    CKChartModeData* pData = GetKChartModeData();
    return pData != NULL ? m_keyPool.GetPoolStockKey(pData->GetSymbol()) : NULL;
}

int CKChartPaneWnd::GetCurrentFrequency(CStockKey* pKey, CKChartModeData* pData)
{
    if (m_pChartWnd == NULL && pData == NULL)
        return FREQ_DAY;
    return CTABaseWnd::GetEffectiveFrequency(pKey, pData);
}

BOOL CKChartPaneWnd::IsIntradayRestricted()
{
    CStockKey* pKey = GetStockKey();
    CKChartModeData* pData = GetKChartModeData();
    if (pKey == NULL || pData == NULL || !CExchAuthUtil::IsEOD(pKey->GetExchID(), pKey->GetField(714)))
        return FALSE;
    const int nFreq = GetCurrentFrequency(pKey, pData);
    return CFrequencyUtility::IsTick(nFreq) || CFrequencyUtility::IsMin(nFreq);
}

BOOL CKChartPaneWnd::IsInspectPanelOn()
{
    CKChartModeData* pData = GetKChartModeData();
    if (pData == NULL)
        return FALSE;
    const int nType = pData->GetChartTypeOf(pData->GetFreq());
    if (nType == 3 || nType == 4 || nType == 6)
        return FALSE;
    if (pData->GetFixedShowInspectWnd())
        return TRUE;
    CSysParam* pParam = GetSysParam();
    CPageViewWnd* pView = GetPageViewOf(this);
    CPageLayout* pLayout = pView != NULL ? pView->GetActivePageLayout() : NULL;
    if (pParam == NULL || !pParam->GetSingleFrameDockingInspect() || pLayout == NULL)
        return FALSE;
    if (pLayout->GetPaneNo() == 1)
        return TRUE;
    return pView->GetActivePaneWnd() == this && (pView->GetPaneFrameCount() == 1 || pLayout->GetZoom() != 0);
}

BOOL CKChartPaneWnd::CreateChartWnd(int nType)
{
    CKChartModeData* pData = GetKChartModeData();
    auto dropChart = [this]() {
        if (m_pChartWnd != NULL && ::IsWindow(m_pChartWnd->GetSafeHwnd()))
            m_pChartWnd->DestroyWindow();
        m_pChartWnd = NULL;
    };
    if (pData == NULL) {
        dropChart();
        return FALSE;
    }
    const int nCurrent = pData->GetChartTypeOf(pData->GetFreq());
    if (IsKLineFamily(nType) && IsKLineFamily(nCurrent) && m_pChartWnd != NULL)
        return TRUE;
    if (nType == 5 && (nCurrent == 3 || nCurrent == 4 || nCurrent == 5 || nCurrent == 6))
        nType = 1;
    CRuntimeClass* pClass = GetChartClass(nType);
    CObject* pObject = pClass != NULL ? pClass->CreateObject() : NULL;
    auto* pChart = dynamic_cast<CTABaseWnd*>(pObject);
    if (pChart == NULL) {
        delete pObject;
        dropChart();
        return FALSE;
    }
    if (!pChart->Create(NULL, NULL, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), this,
            static_cast<UINT>(KCHART_CHART_ID_BASE + nType))) {
        // A window that failed to be made never reached PostNcDestroy.
        if (pChart->GetSafeHwnd() == NULL)
            delete pChart;
        dropChart();
        return FALSE;
    }
    dropChart();
    m_pChartWnd = pChart;
    m_nChartType = nType;
    return TRUE;
}

int CKChartPaneWnd::CountShownCharts()
{
    CKChartModeData* pData = GetKChartModeData();
    if (pData == NULL)
        return m_nShownCharts;
    const int nFreq = pData->GetFreq();
    int nCount = pData->GetChartTypeOf(nFreq) != 5 ? 1 : 0;
    for (int nSlot = 0; nSlot < CKChartModeData::SUB_CHART_COUNT; ++nSlot)
        nCount += pData->IsSubChartShown(nFreq, nSlot) ? 1 : 0;
    m_nShownCharts = nCount;
    return nCount;
}

int CKChartPaneWnd::FindShownSubChart(int n)
{
    CKChartModeData* pData = GetKChartModeData();
    if (n <= 0 || pData == NULL)
        return -1;
    for (int nSlot = 0; nSlot < CKChartModeData::SUB_CHART_COUNT; ++nSlot) {
        if (pData->IsSubChartShown(pData->GetFreq(), nSlot) && --n == 0)
            return nSlot;
    }
    return -1;
}

void CKChartPaneWnd::ScrollChart(int nBars)
{
    if (m_pChartWnd != NULL)
        m_pChartWnd->ScrollChart(nBars);
}

void CKChartPaneWnd::ToggleMaximizeArea()
{
    if (m_pChartWnd != NULL)
        m_pChartWnd->ToggleMaximizeArea();
}

void CKChartPaneWnd::SelectNextArea(BOOL bForward)
{
    if (m_pChartWnd != NULL)
        m_pChartWnd->SelectNextArea(bForward);
}

BOOL CKChartPaneWnd::IsPageSplitBusy()
{
    return IsPageSplitterTracking();
}

void CKChartPaneWnd::SetHScrollInfo(SCROLLINFO info)
{
    m_wndHScroll.SetScrollInfo(&info, TRUE);
}

void CKChartPaneWnd::SetHScrollPos(int nPos)
{
    m_wndHScroll.SetScrollPos(nPos, TRUE);
}

void CKChartPaneWnd::GetHScrollRange(int* pMin, int* pMax)
{
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    m_wndHScroll.GetScrollInfo(&info, SIF_RANGE);
    if (pMin != NULL)
        *pMin = info.nMin;
    if (pMax != NULL)
        *pMax = info.nMax;
}

void CKChartPaneWnd::GetHScrollInfo(SCROLLINFO* pInfo)
{
    if (pInfo != NULL)
        m_wndHScroll.GetScrollInfo(pInfo, SIF_ALL);
}

void CKChartPaneWnd::SetVScrollInfo(SCROLLINFO info)
{
    m_wndVScroll.SetScrollInfo(&info, TRUE);
}

void CKChartPaneWnd::SetVScrollPos(int nPos)
{
    m_wndVScroll.SetScrollPos(nPos, TRUE);
}

void CKChartPaneWnd::GetVScrollInfo(SCROLLINFO* pInfo)
{
    if (pInfo != NULL)
        m_wndVScroll.GetScrollInfo(pInfo, SIF_ALL);
}

void CKChartPaneWnd::LayoutInspectPanel(CRect& rc)
{
    if (IsInspectPanelOn() && !IsIntradayRestricted()) {
        int nWidth = 0;
        {
            // Measured in the font the strip draws in.
            CClientDC dc(&m_wndInspect);
            CFontRef* pFont = CInspectWnd::GetTextFont();
            CFont* pOld = pFont != NULL ? dc.SelectObject(pFont->GetFont()) : NULL;
            nWidth = 11 * dc.GetTextExtent(CStrUtil::LoadResourceString(kInspectWidthText)).cx;
            if (pOld != NULL)
                dc.SelectObject(pOld);
        }
        const CRect rcPanel(rc.left, rc.top, rc.left + nWidth, rc.bottom);
        m_rcSplitter = CRect(rcPanel.right, rc.top, rcPanel.right + 2, rc.bottom);
        rc.left = m_rcSplitter.right;
        m_wndInspect.MoveWindow(&rcPanel, TRUE);
        m_wndInspect.ShowWindow(SW_SHOW);
    } else {
        m_rcSplitter.SetRectEmpty();
        m_wndInspect.MoveWindow(CRect(), TRUE);
        m_wndInspect.ShowWindow(SW_HIDE);
    }
    InvalidateRect(&m_rcSplitter, TRUE);
}

void CKChartPaneWnd::ApplyFullScreenStrip(CRect& rc)
{
    if (!IsBorderlessFullScreenOf(this))
        return;
    rc.bottom += kStrip;
    if (m_pChartWnd != NULL && m_pChartWnd->HasVertScrollBar())
        rc.right += kStrip;
}

void CKChartPaneWnd::LayoutControls(const CRect& rc)
{
    const int nButtonsLeft = rc.right - kStrip * kButtonCount;
    MoveChild(m_wndHScroll, CRect(rc.left, rc.bottom - kStrip, nButtonsLeft, rc.bottom));
    const BOOL bVert = m_pChartWnd != NULL && m_pChartWnd->HasVertScrollBar();
    MoveChild(m_wndVScroll, bVert ? CRect(rc.right - kStrip, rc.top, rc.right, rc.bottom - kStrip) : CRect());
    CMUIconButton* buttons[kButtonCount] = {&m_btnFreq, &m_btnNarrow, &m_btnWiden, &m_btnZoomReset, &m_btnSettings};
    for (int i = 0; i < kButtonCount; ++i) {
        const int x = nButtonsLeft + i * kStrip;
        MoveChild(*buttons[i], CRect(x, rc.bottom - kStrip, x + kStrip, rc.bottom));
    }
}

void CKChartPaneWnd::CalcChartRect(const CRect& rc, CRect* pOut)
{
    *pOut = rc;
    if (IsIntradayRestricted())
        return;
    pOut->bottom -= kStrip;
    if (m_pChartWnd != NULL && m_pChartWnd->HasVertScrollBar())
        pOut->right -= kStrip;
}

void CKChartPaneWnd::RecalcPaneLayout(CRect rc)
{
    if (GetKChartModeData() == NULL)
        return;
    LayoutInspectPanel(rc);
    ApplyFullScreenStrip(rc);
    LayoutControls(rc);
    if (m_pChartWnd != NULL) {
        CRect rcChart;
        CalcChartRect(rc, &rcChart);
        m_pChartWnd->MoveWindow(&rcChart, TRUE);
    }
}

void CKChartPaneWnd::OnSize(UINT nType, int cx, int cy)
{
    CPaneWnd::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED && cx != 0 && cy != 0 && IsReady())
        RecalcPaneLayout(CRect(0, 0, cx, cy));
}

LRESULT CKChartPaneWnd::OnRelayout(WPARAM, LPARAM)
{
    CRect rc;
    GetClientRect(&rc);
    RecalcPaneLayout(rc);
    return 0;
}

void CKChartPaneWnd::InitialUpdate()
{
    if (!IsReady())
        m_keyPool.Init(ZUL_KEYPOOL_NAME);
    CColorSet* pColors = GetChartColorSet();
    const int nStyle = pColors != NULL ? pColors->GetStyle() : 0;
    m_wndHScroll.ColorSetChange(nStyle);
    m_wndVScroll.ColorSetChange(nStyle);
    RebuildSymbolList();
    CKChartModeData* pData = GetKChartModeData();
    // A page an earlier build saved without the pane's settings opens the
    // chart with the defaults rather than a black pane.
    if (pData == NULL && GetPaneItem() != NULL) {
        pData = dynamic_cast<CKChartModeData*>(GetPaneItem()->CreateModeData(CKChartModeData::MODE));
        if (pData != NULL) {
            pData->Validate();
            pData->SetInitFlag(1);
        }
    }
    if (pData == NULL)
        return;
    CString strSymbol = pData->GetSymbol();
    strSymbol.Trim();
    if (strSymbol.IsEmpty() && pData->CheckSymbol(GetFirstListSymbol(), TRUE, TRUE))
        pData->SyncCompareSymbol();
    ResubscribeStock();
    CPaneItem* pItem = GetPaneItem();
    if (pItem == NULL)
        return;
    pItem->SetToolDataCommand(MigrateToolDataCommand(pItem->GetToolDataCommand()));
    pItem->SetToolSymbol(pData->GetSymbol());
    const int nType = pData->GetChartTypeOf(pData->GetFreq());
    if (!CreateChartWnd(nType))
        return;
    CRect rc;
    GetClientRect(&rc);
    LayoutInspectPanel(rc);
    if (IsBorderlessFullScreenOf(this)) {
        rc.bottom += kStrip;
        if (nType == 3)
            rc.right += kStrip;
    }
    CRect rcChart;
    CalcChartRect(rc, &rcChart);
    LayoutControls(rc);
    pData->BindWatchListID();
    m_pChartWnd->InitChart();
    m_pChartWnd->MoveWindow(&rcChart, TRUE);
    LoadRecentHistory(GetStockKey(), pData->GetFreq(), -1);
    AddOwnQuoteData(GetStockKey());
    m_bRotate = pData->GetSymbolRotate() != 0;
    if (m_bRotate)
        RestartRotateTimer();
    m_nChartType = pData->GetChartTypeOf(pData->GetFreq());
    CPaneWnd::InitialUpdate();
}

void CKChartPaneWnd::SetPaneActive(BOOL bActive)
{
    CPaneWnd::SetPaneActive(bActive);
    if (!bActive) {
        m_keyPool.ClearPoolStockKey();
        m_strPoolSymbol.Empty();
    } else if (IsDirty()) {
        InitialUpdate();
        SetDirty(FALSE);
    } else {
        ResubscribeStock();
        if (m_pChartWnd != NULL)
            m_pChartWnd->ReloadChart();
        CKChartModeData* pData = GetKChartModeData();
        if (pData != NULL)
            LoadRecentHistory(GetStockKey(), pData->GetFreq(), -1);
        AddOwnQuoteData(GetStockKey());
        SendMessage(WM_KCHART_RELAYOUT);
    }
    if (m_pChartWnd != NULL)
        m_pChartWnd->OnWindowStatus(bActive);
    if (m_pSymbolList != NULL)
        m_pSymbolList->Activate(bActive);
}

CString CKChartPaneWnd::GetPaneTitle(BOOL bFull)
{
    CPaneItem* pItem = GetPaneItem();
    const CString strMode = CStrUtil::LoadResourceString(PANE_MODE_TEXT_BASE + (pItem != NULL ? GetMode() : 10));
    CKChartModeData* pData = GetKChartModeData();
    if (!bFull || pData == NULL)
        return strMode;
    CString strName;
    if (g_pStockMgr == NULL || !g_pStockMgr->LookUpSymbolString(2, pData->GetSymbol(), CString(), strName))
        strName = pData->GetSymbol();
    return strName.IsEmpty() ? strMode : strName + " " + strMode;
}

BOOL CKChartPaneWnd::HandleKey(UINT)
{
    CToolMgr* pMgr = GetToolMgrOf(this);
    if (pMgr == NULL || pMgr->GetCurrentToolID() == 0 || m_pChartWnd == NULL)
        return FALSE;
    m_pChartWnd->SendMessage(WM_CANCELMODE);
    m_pChartWnd->Invalidate(FALSE);
    if (CMainFrame* pMain = GetMainFrameOf(this))
        pMain->SendMessage(WM_COMMAND, 6231);
    return TRUE;
}

void CKChartPaneWnd::DrawPane(CDC* pDC)
{
    CColorSet* pColors = GetChartColorSet();
    if (pDC == NULL || pColors == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, pColors->GetColor(20));
}

int CKChartPaneWnd::Print(CDC* pDC, int nScale)
{
    if (m_pChartWnd == NULL || pDC == NULL)
        return 0;
    CRect rcClient;
    GetClientRect(&rcClient);
    const BOOL bPreview = IsPrintPreviewOf(this);
    static CMemDCCache s_cache;
    CDC* pMemDC = s_cache.GetMemDC(rcClient.Width(), rcClient.Height(), !bPreview);
    CDC* pDraw = pMemDC != NULL ? pMemDC : pDC;
    const int nDrawScale = pMemDC != NULL ? 1 : nScale;
    CColorSet* pColors = GetChartColorSet();
    pDraw->FillSolidRect(&rcClient, pColors != NULL ? pColors->GetColor(20) : RGB(0, 0, 0));
    auto printChild = [&](CWnd& wnd, auto&& print) {
        if (!::IsWindow(wnd.GetSafeHwnd()) || !IsPrintedChild(wnd))
            return;
        CRect rc;
        wnd.GetWindowRect(&rc);
        ScreenToClient(&rc);
        const CPoint ptOld = pDraw->SetViewportOrg(0, 0);
        pDraw->SetViewportOrg(ptOld.x + nDrawScale * rc.left, ptOld.y + nDrawScale * rc.top);
        print();
        pDraw->SetViewportOrg(ptOld.x, ptOld.y);
    };
    printChild(m_wndInspect, [&] { m_wndInspect.Print(pDraw, nDrawScale); });
    printChild(*m_pChartWnd, [&] { m_pChartWnd->Print(pDraw, nDrawScale); });
    printChild(m_wndHScroll, [&] { m_wndHScroll.Printing(pDraw); });
    printChild(m_wndVScroll, [&] { m_wndVScroll.Printing(pDraw); });
    CMUIconButton* buttons[kButtonCount] = {&m_btnFreq, &m_btnNarrow, &m_btnWiden, &m_btnZoomReset, &m_btnSettings};
    for (size_t i = 0; i < kButtons.size(); ++i) {
        printChild(*buttons[i],
            [&] { buttons[i]->Printing(pDraw, KCHART_BUTTON_BITMAP, 16, 16, kButtons[i].nImage); });
    }
    if (pMemDC != NULL)
        PaintFromMemDC(pDC, pMemDC, rcClient, bPreview);
    return 1;
}

void CKChartPaneWnd::EnableDrawTool(BOOL bEnable)
{
    CPaneWnd::EnableDrawTool(bEnable);
    if (m_pChartWnd == NULL)
        return;
    if (!bEnable)
        m_pChartWnd->OnDrawToolDisabled();
    CToolMgr* pMgr = GetToolMgrOf(this);
    if (pMgr != NULL && pMgr->GetCurrentToolID() == kInspectTool)
        m_pChartWnd->Invalidate(FALSE);
}

BOOL CKChartPaneWnd::GetActiveSymbolID(CString* pID)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || pID == NULL)
        return FALSE;
    pKey->GetID(*pID, 0);
    return !pID->IsEmpty();
}

CObject* CKChartPaneWnd::GetActiveSymbolList()
{
    return m_pSymbolList;
}

void CKChartPaneWnd::PostSymbolLink(CStockKey* pKey, CObject* pList)
{
    CMainFrame* pMain = GetMainFrameOf(this);
    if (pMain != NULL && pKey != NULL)
        pMain->PostLinkCommand(kSymbolLinkKind, GetSymbolLinkText(pKey, pList, TRUE));
}

BOOL CKChartPaneWnd::WantKeyMessage(MSG* pMsg)
{
    return pMsg != NULL && pMsg->message == WM_CHAR && m_pChartWnd != NULL && m_pChartWnd->WantKeyMessage(pMsg);
}

BOOL CKChartPaneWnd::AcceptSymbol(CString* pSymbol)
{
    CKChartModeData* pData = GetKChartModeData();
    return pData == NULL || pSymbol == NULL || pData->GetLockSymbol() == 0 || *pSymbol == pData->GetSymbol();
}

CWnd* CKChartPaneWnd::GetDrawToolWnd()
{
    return m_pChartWnd;
}

void CKChartPaneWnd::ApplyModeData(CModeData* pNew)
{
    CKChartModeData* pOwn = GetKChartModeData();
    if (pOwn != NULL && ApplyKChartSettings(pOwn, dynamic_cast<CKChartModeData*>(pNew)))
        Invalidate(FALSE);
}

void CKChartPaneWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (m_pChartWnd != NULL)
        m_pChartWnd->OnHScroll(nSBCode, nPos, pScrollBar);
}

void CKChartPaneWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (m_pChartWnd != NULL)
        m_pChartWnd->OnVScroll(nSBCode, nPos, pScrollBar);
}

void CKChartPaneWnd::OnZoomButton(UINT nID)
{
    if (m_pChartWnd != NULL)
        m_pChartWnd->OnZoomCommand(nID);
}

LRESULT CKChartPaneWnd::OnColorSetChange(WPARAM, LPARAM)
{
    CColorSet* pColors = GetChartColorSet();
    if (!IsReady() || pColors == NULL)
        return 0;
    CClientDC dc(this);
    DrawPane(&dc);
    if (m_pChartWnd != NULL)
        m_pChartWnd->OnColorSetChange();
    m_wndHScroll.ColorSetChange(pColors->GetStyle());
    m_wndVScroll.ColorSetChange(pColors->GetStyle());
    return 0;
}

LRESULT CKChartPaneWnd::OnDrawToolChange(WPARAM, LPARAM lParam)
{
    if (m_pChartWnd != NULL)
        m_pChartWnd->EnableDrawTool(lParam == 1);
    return 0;
}

// The symbol's quote and bars are asked for again before the chart redraws.
LRESULT CKChartPaneWnd::OnRefresh(WPARAM, LPARAM)
{
    CStockKey* pKey = GetStockKey();
    if (!IsReady() || pKey == NULL)
        return 0;
    pKey->ClearBuffer(kRefreshedData);
    pKey->UpdateQuote();
    pKey->UpdateData(kRefreshedData);
    if (CKChartModeData* pData = GetKChartModeData())
        LoadRecentHistory(pKey, pData->GetFreq(), -1);
    AddOwnQuoteData(pKey);
    if (m_pChartWnd != NULL)
        m_pChartWnd->OnRefresh();
    return 0;
}

void CKChartPaneWnd::DrawSplitTracker()
{
    // Inverted twice, the pixels come back.
    CDC* pDC = GetDC();
    if (pDC == NULL)
        return;
    ::PatBlt(pDC->m_hDC, m_rcSplitter.left, m_rcSplitter.top, m_rcSplitter.Width(), m_rcSplitter.Height(), DSTINVERT);
    ReleaseDC(pDC);
}

void CKChartPaneWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!m_rcSplitter.IsRectEmpty() && m_rcSplitter.PtInRect(point)) {
        SetCapture();
        m_bSplitDragging = TRUE;
        ::SetCursor(::LoadCursor(NULL, IDC_SIZEWE));
        DrawSplitTracker();
    }
    CPaneWnd::OnLButtonDown(nFlags, point);
}

void CKChartPaneWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!m_rcSplitter.IsRectEmpty() && m_rcSplitter.PtInRect(point))
        ::SetCursor(::LoadCursor(NULL, IDC_SIZEWE));
    if (m_bSplitDragging && GetCapture() == this) {
        DrawSplitTracker();
        CRect rcClient;
        GetClientRect(&rcClient);
        const int nMax = rcClient.left + rcClient.Width() / 3;
        int nLeft = std::max(rcClient.left + 20, point.x - 1);
        if (nLeft + 2 > nMax)
            nLeft = nMax - 2;
        m_rcSplitter.left = nLeft;
        m_rcSplitter.right = nLeft + 2;
        DrawSplitTracker();
    }
    CPaneWnd::OnMouseMove(nFlags, point);
}

void CKChartPaneWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bSplitDragging && GetCapture() == this) {
        ReleaseCapture();
        m_bSplitDragging = FALSE;
        DrawSplitTracker();
        CRect rc;
        GetClientRect(&rc);
        m_wndInspect.MoveWindow(CRect(rc.left, rc.top, m_rcSplitter.left, rc.bottom), TRUE);
        rc.left = m_rcSplitter.right;
        ApplyFullScreenStrip(rc);
        LayoutControls(rc);
        if (m_pChartWnd != NULL) {
            CRect rcChart;
            CalcChartRect(rc, &rcChart);
            m_pChartWnd->MoveWindow(&rcChart, TRUE);
        }
    }
    CPaneWnd::OnLButtonUp(nFlags, point);
}
