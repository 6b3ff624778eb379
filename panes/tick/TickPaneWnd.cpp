#include "panes/tick/TickPaneWnd.h"

#include "base/KeyPoolName.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/SysParam.h"
#include "charts/settings/ShortcutCodeMap.h"
#include "charts/tools/ToolMgr.h"
#include "charts/tools/ToolPaneBase.h"
#include "frame/MainFrame.h"
#include "outside/MULog/MULog.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "outside/muStock/StockKey.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/PaneFrame.h"
#include "panes/tick/TickChildWnd.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <new>

IMPLEMENT_DYNCREATE(CTickPaneWnd, CPaneWnd)

BEGIN_MESSAGE_MAP(CTickPaneWnd, CPaneWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_TIMER()
    ON_WM_CHAR()
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnZNDataNotify)
    ON_MESSAGE(WM_ZUL_LOGINNOTIFY, OnLoginCommand)
    ON_MESSAGE(WM_COLORSET_CHANGED, OnColorSetChanged)
    ON_MESSAGE(WM_MU_REFRESH, OnMuRefresh)
    ON_MESSAGE(WM_DRAWTOOL_MODE, OnDrawToolMode)
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_CONTEXTMENU()
    ON_WM_MOUSEWHEEL()
    ON_WM_VSCROLL()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipText)
    ON_MESSAGE(WM_PANE_SYMBOL, OnActiveSymbolChange)
    ON_MESSAGE(WM_PAGE_FORCE_SYMBOL, OnSyncSymbol)
    ON_MESSAGE(WM_PANE_LIST, OnMUActiveSymbolListChange)
    ON_COMMAND_RANGE(TICK_SHOW_KIND_FIRST, TICK_SHOW_KIND_LAST, OnShowKind)
    ON_UPDATE_COMMAND_UI_RANGE(TICK_SHOW_KIND_FIRST, TICK_SHOW_KIND_LAST, OnUpdateShowKind)
    ON_CONTROL(MUUI_TCN_SELCHANGE, TICK_TAB_CTRL_ID, OnTabSelChange)
    ON_CONTROL(MUUI_TCN_ROTATE, TICK_TAB_CTRL_ID, OnTabRotate)
    ON_COMMAND(TICK_SETTINGS_ID, OnPaneSettings)
    ON_COMMAND(TICK_ADD_TO_LIST_ID, OnAddToSymbolList)
    ON_COMMAND(TICK_ADD_TO_DEFAULT_LIST_ID, OnAddToSymbolList)
    ON_UPDATE_COMMAND_UI(TICK_ADD_TO_LIST_ID, OnUpdateAddToSymbolList)
    ON_COMMAND(TICK_BENCHMARK_SETTINGS_ID, OnBenchmarkSettings)
    ON_UPDATE_COMMAND_UI(TICK_BENCHMARK_SETTINGS_ID, OnUpdateBenchmarkSettings)
    ON_COMMAND(TICK_TOGGLE_TITLE_ID, OnToggleTitle)
    ON_UPDATE_COMMAND_UI(TICK_TOGGLE_TITLE_ID, OnUpdateToggleTitle)
    ON_COMMAND(TICK_INDICATOR_SETTINGS_ID, OnIndicatorSettings)
    ON_UPDATE_COMMAND_UI(TICK_INDICATOR_SETTINGS_ID, OnUpdateIndicatorSettings)
    ON_COMMAND(TICK_SYMBOL_INPUT_ID, OnSymbolInput)
    ON_UPDATE_COMMAND_UI(TICK_SYMBOL_INPUT_ID, OnUpdateSymbolInput)
    ON_COMMAND_RANGE(TICK_PREV_SYMBOL_ID, TICK_NEXT_SYMBOL_ID, OnStepSymbol)
    ON_UPDATE_COMMAND_UI_RANGE(TICK_PREV_SYMBOL_ID, TICK_NEXT_SYMBOL_ID, OnUpdateStepSymbol)
    ON_COMMAND_RANGE(TICK_FONT_LARGER_ID, TICK_FONT_DEFAULT_ID, OnFontSize)
    ON_COMMAND_RANGE(TICK_YSCALE_FIRST, TICK_YSCALE_LAST, OnYScale)
    ON_UPDATE_COMMAND_UI_RANGE(TICK_YSCALE_FIRST, TICK_YSCALE_LAST, OnUpdateYScale)
    ON_COMMAND_RANGE(1, TICK_GROUP_ITEM_LAST, OnGroupItemCommand)
    ON_COMMAND(TICK_GROUP_ICON_ID, OnGroupIconMenu)
    ON_COMMAND(TICK_OPEN_TRADE_ID, OnOpenTradeCommand)
END_MESSAGE_MAP()

namespace {

const CMULog s_log;
const int kBackColor = 20;
const int kShortcutCodeSet = 4;
const UINT kGroupIconOn = 84;
const UINT kGroupIconOff = 85;
const int kGroupIconSize = 13;
const UINT kRotateTimer = 1;
const UINT kSymbolStepTimer = 2;
const UINT kStepNextSymbol = 6205;
const int kQuoteBoardIndex = 1;
const LONGLONG kSlowBoardMs = 50;

int StyleOf(CColorSet* pColors)
{
    return pColors != NULL ? pColors->GetStyle() : 0;
}

} // namespace

void CTickPaneWnd::StartKindRotation()
{
    CTickModeData* pData = GetModeData(1);
    if (pData == NULL)
        return;
    m_bRotateKinds = pData->GetRotate() != 0;
    // A period under three seconds would leave no time to read a kind.
    SetTimer(kRotateTimer, static_cast<UINT>(std::max(3, pData->GetCycleTime())) * 1000, NULL);
}

void CTickPaneWnd::StartSymbolRotation()
{
    CTickModeData* pData = GetModeData(1);
    if (pData != NULL && pData->GetSymbolRotate())
        SetTimer(kSymbolStepTimer, static_cast<UINT>(std::max(3, pData->GetSymbolCycleTime())) * 1000, NULL);
    else
        KillTimer(kSymbolStepTimer);
}

CTickPaneWnd::CTickPaneWnd() : m_keyPool(0)
{
    for (int& nSlot : m_nLayoutChild)
        nSlot = -1;
    for (CTickChildWnd*& pChild : m_pChild)
        pChild = NULL;
}

CTickPaneWnd::~CTickPaneWnd()
{
    for (CTickChildWnd*& pChild : m_pChild) {
        delete pChild;
        pChild = NULL;
    }
    m_pShortcutMap.reset();
    ClearGroupTags();
    if (m_pToolTip != NULL && ::IsWindow(m_pToolTip->GetSafeHwnd()))
        m_pToolTip->DestroyWindow();
    m_pToolTip.reset();
}

BOOL CTickPaneWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CLIPCHILDREN;
    return CPaneWnd::PreCreateWindow(cs);
}

int CTickPaneWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CPaneWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_bReloadPending = FALSE;
    m_bActive = TRUE;
    const DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
    if (!m_wndTab.Create(dwStyle, CRect(), this, TICK_TAB_CTRL_ID))
        return -1;
    m_wndTab.ShowWindow(SW_HIDE);
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors != NULL)
        m_wndTab.SetBKColor(pColors->GetStyle(), pColors->GetColor(kBackColor));
    if (!m_wndHtmlSink.Create(NULL, "", dwStyle, CRect(), this, TICK_HTML_SINK_ID))
        return -1;
    if (!CreateAllChildWnd())
        return -1;
    try {
        m_pShortcutMap = std::make_unique<CShortcutCodeMap>();
        CSysParam* pParam = GetSysParam();
        m_pShortcutMap->Load(kShortcutCodeSet, pParam != NULL ? pParam->GetKeyBoardType() : 0);
    } catch (const std::bad_alloc&) {
        return -1;
    }
    for (CImageList& images : m_imgGroupIcon) {
        if (!images.Create(kGroupIconSize, kGroupIconSize, ILC_COLOR24 | ILC_MASK, 1, 1))
            return -1;
    }
    // Missing pictures leave the button blank; the strip still works.
    CBitmap bitmap;
    if (bitmap.LoadBitmap(kGroupIconOn))
        m_imgGroupIcon[0].Add(&bitmap, RGB(127, 127, 127));
    CBitmap bitmapOff;
    if (bitmapOff.LoadBitmap(kGroupIconOff))
        m_imgGroupIcon[1].Add(&bitmapOff, RGB(127, 127, 127));
    if (!m_btnGroupIcon.Create("", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_CENTER, CRect(), this,
            TICK_GROUP_ICON_ID))
        return -1;
    const int nStyle = StyleOf(pColors);
    const CSize iconSize(kGroupIconSize, kGroupIconSize);
    m_btnGroupIcon.SetActiveIcon(iconSize, m_imgGroupIcon[1].ExtractIcon(nStyle), iconSize,
        m_imgGroupIcon[0].ExtractIcon(nStyle));
    m_btnGroupIcon.ShowWindow(SW_HIDE);
    EnableToolTips(TRUE);
    try {
        m_pToolTip = std::make_unique<CToolTipCtrl>();
        m_pToolTip->Create(this);
    } catch (const std::bad_alloc&) {
        return -1;
    }
    return 0;
}

void CTickPaneWnd::LinkSymbol(const CString& strSymbol, BOOL bDouble, BOOL bFlag)
{
    CPageViewWnd* pView = GetPageViewOf(this);
    if (strSymbol.IsEmpty() || pView == NULL)
        return;
    pView->BroadcastSymbol({&strSymbol, this, bDouble, !bDouble && bFlag, CString(), bDouble ? 1 : 0, 0});
}

CTickChildWnd* CTickPaneWnd::GetChild(int nIndex) const
{
    return nIndex >= 0 && nIndex <= TICK_CHILD_HOSTED ? m_pChild[nIndex] : NULL;
}

int CTickPaneWnd::GetLayoutChild(int nSlot) const
{
    return nSlot >= 0 && nSlot < TICK_LAYOUT_SLOTS ? m_nLayoutChild[nSlot] : -1;
}

BOOL CTickPaneWnd::CreateAllChildWnd()
{
    std::vector<CTickChildWnd*> made;
    BOOL bDone = TRUE;
    for (int nIndex = 1; nIndex <= TICK_KIND_COUNT && bDone; ++nIndex) {
        // A pane without a kind keeps no sub-window of it.
        CRuntimeClass* pClass = GetChildClass(nIndex);
        if (pClass == NULL) {
            made.push_back(NULL);
            continue;
        }
        s_log(MULOG_LEVEL_SUMMARY).Write("CreateAllChildWnd() - %d Begin", nIndex);
        auto* pChild = dynamic_cast<CTickChildWnd*>(pClass->CreateObject());
        s_log(MULOG_LEVEL_SUMMARY).Write("CreateAllChildWnd() - %d End", nIndex);
        if (pChild == NULL) {
            bDone = FALSE;
            break;
        }
        pChild->SetOwnerPane(this);
        pChild->SetHtmlSink(&m_wndHtmlSink);
        made.push_back(pChild);
    }
    if (bDone) {
        for (size_t i = 0; i < made.size(); ++i)
            std::swap(made[i], m_pChild[i]);
        // The tools' window goes with the set it belonged to.
        m_pActiveToolChild = NULL;
        for (int i = 0; i < TICK_KIND_COUNT; ++i) {
            if (m_pChild[i] != NULL && ::IsWindow(m_pChild[i]->GetSafeHwnd())) {
                m_pChild[i]->ShowWindow(SW_HIDE);
                m_pChild[i]->OnWindowStatus(FALSE);
            }
        }
    }
    for (CTickChildWnd* pOld : made) {
        if (pOld == NULL)
            continue;
        if (::IsWindow(pOld->GetSafeHwnd()))
            pOld->DestroyWindow();
        delete pOld;
    }
    return bDone;
}

void CTickPaneWnd::InitialUpdate()
{
    if (!IsReady())
        m_keyPool.Init(ZUL_KEYPOOL_NAME);
    if (m_pSymbolList == NULL)
        LoadSymbolList();
    if (m_pStockKey == NULL)
        InitTickPaneStockKey(FALSE);
    RefreshTabs();
    CTickModeData* pData = GetModeData(1);
    if (pData != NULL) {
        LoadGroupInfo();
        LoadBenchmark(pData, m_pStockKey, FALSE);
        if (m_pStockKey != NULL)
            ValidateIndicator(pData, m_pStockKey);
        SetTabStripPicture(pData);
        ApplyLayout(static_cast<UINT>(pData->GetCurrentLayout()));
        CClientDC dc(this);
        DrawLayout(&dc, pData->GetCurrentLayout());
        if (pData->GetRotate())
            StartKindRotation();
        m_bSymbolRotate = pData->GetSymbolRotate();
        if (m_bSymbolRotate)
            StartSymbolRotation();
        m_wndTab.SetTabRotate(pData->GetRotate());
        pData->BindWatchListID();
    }
    if (pData != NULL)
        CheckRealtimeRights();
    InvalidateFreeSlot();
    CPaneWnd::InitialUpdate();
}

BOOL CTickPaneWnd::InitTickPaneStockKey(BOOL bReattachTool)
{
    CTickModeData* pData = GetModeData(1);
    if (pData == NULL)
        return FALSE;
    CString strSymbol;
    pData->GetSymbolID(&strSymbol);
    if (strSymbol.IsEmpty()) {
        CListID* pList = pData->GetListID(1);
        if (pList == NULL || pList->GetType() != 5) {
            if (m_pSymbolList != NULL && m_pSymbolList->GetCount() > 0)
                m_pSymbolList->GetSymbolStr(0, strSymbol, FALSE);
            if (strSymbol.IsEmpty())
                return FALSE;
        }
        pData->CheckSymbol(strSymbol, TRUE, FALSE);
    }
    CToolMgr* pMgr = GetToolMgrOf(this);
    auto* pToolWnd = dynamic_cast<CToolPaneBase*>(GetDrawToolWnd());
    if (pMgr != NULL && pMgr->GetCurrentToolID() != 0 && pToolWnd != NULL) {
        pToolWnd->ReleaseTool();
        pToolWnd->AttachTool();
        if (bReattachTool)
            pToolWnd->SetToolAnchor(TRUE);
    }
    if (!m_strPoolSymbol.IsEmpty())
        m_keyPool.DelPoolStockKey(m_strPoolSymbol);
    m_strPoolSymbol = strSymbol;
    m_pStockKey = NULL;
    if (!strSymbol.IsEmpty() && m_keyPool.AddPoolStockKey(strSymbol, 0, 1, 1))
        m_pStockKey = m_keyPool.GetPoolStockKey(strSymbol);
    if (m_pStockKey == NULL)
        return FALSE;
    m_pStockKey->UpdateQuote();
    m_pStockKey->UpdateTick(MU_TICKLIST_TRADES, 0, 0);
    m_pStockKey->UpdateTick(MU_TICKLIST_MINUTES, 0, 0);
    return TRUE;
}

void CTickPaneWnd::ReleaseSymbolList()
{
    if (m_pSymbolList != NULL)
        m_pSymbolList->Release();
    m_pSymbolList = NULL;
}

BOOL CTickPaneWnd::LoadSymbolList()
{
    CTickModeData* pData = GetModeData(1);
    if (pData == NULL)
        return FALSE;
    ReleaseSymbolList();
    CListID* pID = pData->GetListID(1);
    CStockList* pList = NULL;
    if (g_pStockMgr == NULL || pID == NULL || !g_pStockMgr->CreateStockList(pID, &pList, TRUE))
        return FALSE;
    m_pSymbolList = pList;
    return TRUE;
}

void CTickPaneWnd::OnSize(UINT nType, int cx, int cy)
{
    CPaneWnd::OnSize(nType, cx, cy);
    CTickModeData* pData = GetModeData(1);
    if (cx <= 0 || cy <= 0 || !IsReady() || pData == NULL)
        return;
    CClientDC dc(this);
    DrawLayout(&dc, pData->GetCurrentLayout());
    Invalidate();
}

void CTickPaneWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rcClient;
    GetClientRect(&rcClient);
    CDC* pBuffer = GetBufferDC(rcClient.Width(), rcClient.Height(), FALSE);
    if (pBuffer != NULL) {
        CRect rcClip;
        ::GetClipBox(dc.GetSafeHdc(), &rcClip);
        CRgn rgn;
        const BOOL bRegion = rgn.CreateRectRgnIndirect(&rcClip);
        if (bRegion)
            pBuffer->SelectClipRgn(&rgn);
        DrawPane(pBuffer);
        dc.BitBlt(rcClip.left, rcClip.top, rcClip.Width(), rcClip.Height(), pBuffer, rcClip.left, rcClip.top,
            SRCCOPY);
        if (bRegion) {
            pBuffer->SelectClipRgn(NULL);
            rgn.DeleteObject();
        }
    } else {
        DrawPane(&dc);
    }
    for (int nSlot = 0; nSlot < TICK_LAYOUT_SLOTS; ++nSlot) {
        if (m_nLayoutChild[nSlot] != kQuoteBoardIndex)
            continue;
        CTickChildWnd* pBoard = GetChild(kQuoteBoardIndex);
        if (pBoard == NULL || !::IsWindow(pBoard->GetSafeHwnd()))
            break;
        IAppContext* pApp = GetAppContext();
        const BOOL bTimed = pApp != NULL && pApp->IsLogPerformance() && pApp->GetPerfCountsPerMs() > 0;
        LARGE_INTEGER start {};
        if (bTimed)
            ::QueryPerformanceCounter(&start);
        pBoard->UpdateWindow();
        if (bTimed) {
            LARGE_INTEGER end {};
            ::QueryPerformanceCounter(&end);
            const LONGLONG nMs = (end.QuadPart - start.QuadPart) / pApp->GetPerfCountsPerMs();
            if (nMs > kSlowBoardMs)
                s_log(MULOG_LEVEL_TRACE).Write("TickPaneWnd Child(%d) UpdateWindow over elapse(%d millisecs)!", nSlot,
                    static_cast<int>(nMs));
        }
        break;
    }
}

void CTickPaneWnd::DrawPane(CDC* pDC)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    if (!IsReady() || rcClient.Width() == 0 || rcClient.Height() == 0)
        return;
    CRect rcArea;
    if (auto* pPaint = dynamic_cast<CPaintDC*>(pDC))
        rcArea = pPaint->m_ps.rcPaint;
    else
        ::GetClipBox(pDC->GetSafeHdc(), &rcArea);
    if (rcArea.IsRectEmpty())
        rcArea = rcClient;
    CColorSet* pColors = GetColorSetOf(this);
    pDC->FillSolidRect(&rcArea, pColors != NULL ? pColors->GetColor(kBackColor) : RGB(0, 0, 0));
    CTickModeData* pData = GetModeData(1);
    if (pData == NULL)
        return;
    CRect rcMeet;
    if (pData->GetShowTitle() && rcMeet.IntersectRect(&rcArea, &m_rcTitle))
        DrawTitle(pDC, GetTitleRect(pData->GetCurrentLayout(), FALSE));
    if (!m_rcGroupStrip.IsRectEmpty() && rcMeet.IntersectRect(&rcArea, &m_rcGroupStrip)) {
        DrawGroupTags(pDC);
        DrawGroupFrame(pDC);
    }
}

BOOL CTickPaneWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CTickPaneWnd::OnSysColorChange()
{
    Invalidate();
}

void CTickPaneWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kFrameTimer) {
        OnFrameTimer();
        return;
    }
    CMainFrame* pMain = GetMainFrameOf(this);
    if (m_bTimerPaused || pMain == NULL || !pMain->IsInActiveChildFrame(this))
        return;
    if (nIDEvent == kRotateTimer && m_bRotateKinds && !m_bUiBusy) {
        RotateToNextKind();
    } else if (nIDEvent == kSymbolStepTimer) {
        StepSymbol(kStepNextSymbol, FALSE);
    }
    CPaneWnd::OnTimer(nIDEvent);
}

void CTickPaneWnd::OnDestroy()
{
    // The alert manager forgets the window before its handle can be reused.
    if (IKWSymbolAlertMgr* pAlerts = GetIKWSymbolAlertMgr())
        pAlerts->RemoveMarks(GetSafeHwnd(), "");
    m_alertMark = CSymbolAlertMark();
    CPaneWnd::OnDestroy();
    ReleaseSymbolList();
    if (::IsWindow(m_wndHtmlSink.GetSafeHwnd()))
        m_wndHtmlSink.DestroyWindow();
    for (CTickChildWnd* pChild : m_pChild) {
        if (pChild != NULL && ::IsWindow(pChild->GetSafeHwnd()))
            pChild->DestroyWindow();
    }
    KillTimer(kRotateTimer);
    KillTimer(kFrameTimer);
    m_bFrameRunning = FALSE;
    if (::IsWindow(m_wndTab.GetSafeHwnd()))
        m_wndTab.DestroyWindow();
    m_keyPool.ClearPoolStockKey();
    m_pStockKey = NULL;
}

CTickModeData* CTickPaneWnd::GetModeData(int nMode)
{
    return dynamic_cast<CTickModeData*>(CPaneWnd::GetModeData(nMode));
}

CObject* CTickPaneWnd::GetActiveSymbolList()
{
    return m_pSymbolList;
}
