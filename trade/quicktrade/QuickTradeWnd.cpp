/*
 * Arranges a quick bar, a ladder and a side panel in one window and keeps them on the same symbol
 * and settings. The panes reach the window through agents made in OnCreate, which are listed both
 * with their pane and in m_agents so that they can be detached when the window goes. ChangeSymbol
 * and ApplySettings are the central points: each updates the window's own copy first and then
 * passes it to the panes. The remaining overrides give the base class access to the bar, panel and
 * ladder, which exist only between OnCreate and OnDestroy.
 */
#include "trade/quicktrade/QuickTradeWnd.h"

#include "base/KeyPoolName.h"
#include "base/FrameServices.h"
#include "outside/muTrade/AccInfo.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/StockMgr2.h"
#include "quotedata/StockMgr.h"
#include "trade/quicktrade/CustomTradeWnd.h"
#include "trade/quicktrade/OrderAgent.h"
#include "trade/quicktrade/QTLadderWnd.h"
#include "trade/quicktrade/QuickBarWnd.h"
#include "trade/quicktrade/SymbolAgent.h"
#include "trade/quicktrade/TradeAgent.h"

namespace {

const int kQuickBarHeight = 70;

} // namespace

BEGIN_MESSAGE_MAP(CQuickTradeWnd, CQuickTradeFutOptWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CQuickTradeWnd::CQuickTradeWnd() = default;

CQuickTradeWnd::~CQuickTradeWnd()
{
    if (GetSafeHwnd() != NULL)
        DestroyWindow();
    // OnDestroy makes the same call, so it has to bear being made twice for one window.
    m_agents.NotifyHostDestroyed(this);
}

int CQuickTradeWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    JoinTradeSide();
    m_keyPool.Init(ZUL_KEYPOOL_NAME);
    m_setting.Load();
    CRect rect(0, 0, 0, 0);
    m_pLadder = std::make_unique<CQTLadderWnd>();
    m_pSidePanel = std::make_unique<CCustomTradeWnd>();
    m_pQuickBar = std::make_unique<CQuickBarWnd>();
    // Agents are attached only once all three panes exist; a failure here leaves m_agents without
    // any from this method.
    if (!m_pLadder->Create(this, rect) || !m_pSidePanel->Create(this, QT_IDC_SIDEPANEL) || !m_pQuickBar->Create(this, rect))
        return -1;
    // Each pane gets agents of its own, seven in all: two for the ladder, two for the bar and
    // three for the panel. Each goes into m_agents as well, and an agent left out there would not
    // be told when this window is destroyed. The casts give the braced list a single element type.
    for (CMuAgent* pAgent : {static_cast<CMuAgent*>(new CTradeAgent(this)), static_cast<CMuAgent*>(new CSymbolAgent(this))}) {
        m_pLadder->AddAgent(pAgent);
        m_agents.Add(pAgent);
    }
    for (CMuAgent* pAgent : {static_cast<CMuAgent*>(new CTradeAgent(this)), static_cast<CMuAgent*>(new CSymbolAgent(this))}) {
        m_pQuickBar->GetAgents().Add(pAgent);
        m_agents.Add(pAgent);
    }
    for (CMuAgent* pAgent : {static_cast<CMuAgent*>(new COrderAgent(this)), static_cast<CMuAgent*>(new CSymbolAgent(this)),
             static_cast<CMuAgent*>(new CTradeAgent(this))}) {
        m_pSidePanel->AddAgent(pAgent);
        m_agents.Add(pAgent);
    }
    m_pLadder->SetKeyPool(&m_keyPool);
    // Passing the window's own record skips the copy and just hands the loaded settings to the new
    // panes, without a notice.
    ApplySettings(&m_setting, FALSE);
    return 0;
}

void CQuickTradeWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (cx == 0 || cy == 0)
        return;
    if (m_pQuickBar != NULL && m_pQuickBar->GetSafeHwnd() != NULL)
        m_pQuickBar->MoveWindow(0, 0, cx, kQuickBarHeight);
    // The ladder and the panel share the area below the bar: with a client height of 500, both are
    // 430 high. The panel takes its fixed width at the right and the ladder gets the rest.
    if (m_pLadder != NULL && m_pLadder->GetSafeHwnd() != NULL)
        m_pLadder->MoveWindow(0, kQuickBarHeight, cx - QT_SIDEPANEL_WIDTH, cy - kQuickBarHeight);
    if (m_pSidePanel != NULL && m_pSidePanel->GetSafeHwnd() != NULL)
        m_pSidePanel->MoveWindow(cx - QT_SIDEPANEL_WIDTH, kQuickBarHeight, QT_SIDEPANEL_WIDTH, cy - kQuickBarHeight);
}

void CQuickTradeWnd::OnDestroy()
{
    // Trade notices and queries end first, so that no late result reaches a pane being destroyed.
    LeaveTradeSide();
    StopQueries();
    // The ladder goes first, while its agents can still leave the list; the
    // others are detached before their panes go.
    if (m_pLadder != NULL && m_pLadder->GetSafeHwnd() != NULL)
        m_pLadder->DestroyWindow();
    m_pLadder.reset();
    m_agents.NotifyHostDestroyed(this);
    // The ladder was given a pointer to this pool, so the pool is cleared only after the ladder
    // has gone.
    m_keyPool.ClearPoolStockKey();
    if (m_pSidePanel != NULL && m_pSidePanel->GetSafeHwnd() != NULL)
        m_pSidePanel->DestroyWindow();
    m_pSidePanel.reset();
    if (m_pQuickBar != NULL && m_pQuickBar->GetSafeHwnd() != NULL)
        m_pQuickBar->DestroyWindow();
    m_pQuickBar.reset();
    CWnd::OnDestroy();
}

// The settings go in before the symbol, so the panes already have them when the symbol arrives.
// The first contract is taken if there is no bar, if the bar cannot fill an order, or if its
// symbol is refused. A symbol that needs no switch counts as success and does not fall back.
void CQuickTradeWnd::InitSettings(CTradeBarSetting* pSetting)
{
    ApplySettings(pSetting, FALSE);
    if (m_pSidePanel != NULL)
        m_pSidePanel->ReloadSettings();
    COrder blank;
    if (m_pQuickBar == NULL || !m_pQuickBar->FillOrder(&blank) || !ChangeSymbol(blank.GetSymbol(), blank.GetLegKind()))
        TakeFirstContract();
}

BOOL CQuickTradeWnd::HasQuickBar() const
{
    return m_pQuickBar != NULL && m_pQuickBar->GetSafeHwnd() != NULL;
}

// Needs an existing quick bar, which HasQuickBar tells. On logout the bar is reset before it
// learns the new state.
void CQuickTradeWnd::QuickBarAccountState(void* pData, int nState)
{
    if (nState == 0)
        m_pQuickBar->ResetBar();
    m_pQuickBar->SetAccountState(pData, nState);
}

void CQuickTradeWnd::ReloadPanel()
{
    if (m_pSidePanel != NULL)
        m_pSidePanel->ReloadSettings();
}

// A negative switch result returns FALSE and zero returns TRUE, both without touching the panes.
// After a real switch the panes get m_strSymbol, not the argument, so SwitchSymbol has to come
// first.
BOOL CQuickTradeWnd::ChangeSymbol(const CString& strSymbol, int nKind)
{
    const int nSwitched = SwitchSymbol(strSymbol);
    if (nSwitched <= 0)
        return nSwitched == 0;
    m_nSymbolKind = nKind;
    if (m_pSidePanel != NULL)
        m_pSidePanel->SetSymbol(m_strSymbol, nKind);
    if (m_pQuickBar != NULL)
        m_pQuickBar->SetSymbol(nKind, m_strSymbol);
    Refresh();
    return TRUE;
}

BOOL CQuickTradeWnd::ApplySettings(CTradeBarSetting* pSetting, BOOL bNotify)
{
    if (pSetting == NULL)
        return FALSE;
    if (pSetting != &m_setting)
        m_setting = *pSetting;
    if (m_pLadder != NULL)
        m_pLadder->ApplySettings(&m_setting);
    if (m_pQuickBar != NULL) {
        CUIntArray volumes;
        m_setting.GetVolumes(volumes);
        m_pQuickBar->SetVolArray(volumes);
    }
    // The panel's lock box is set only when it differs from the setting. Any non-zero lock value
    // counts as checked.
    if (m_pSidePanel != NULL && m_pSidePanel->GetSafeHwnd() != NULL
        && m_pSidePanel->GetLockCheck() != (m_setting.GetLock() != 0))
        m_pSidePanel->SetLockCheck(m_setting.GetLock() != 0);
    if (bNotify)
        PostSettingsNotice();
    return TRUE;
}

BOOL CQuickTradeWnd::ToggleSidePanel()
{
    CWnd* pParent = GetSafeHwnd() != NULL ? GetParent() : NULL;
    if (m_pSidePanel == NULL || m_pSidePanel->GetSafeHwnd() == NULL || pParent == NULL)
        return FALSE;
    // Hiding saves the parent's full rectangle before narrowing it, and showing restores that
    // saved size. A parent 800 wide shrinks by the panel's width and comes back to 800. Its
    // position is kept both ways.
    if (m_pSidePanel->IsWindowVisible()) {
        pParent->GetWindowRect(&m_rcParent);
        pParent->SetWindowPos(NULL, 0, 0, m_rcParent.Width() - QT_SIDEPANEL_WIDTH, m_rcParent.Height(),
            SWP_NOMOVE | SWP_NOZORDER);
        m_pSidePanel->ShowWindow(SW_HIDE);
    } else {
        pParent->SetWindowPos(NULL, 0, 0, m_rcParent.Width(), m_rcParent.Height(), SWP_NOMOVE | SWP_NOZORDER);
        m_pSidePanel->ShowWindow(SW_SHOW);
    }
    return TRUE;
}

void CQuickTradeWnd::ShowPanelOrders(CPtrArray& orders)
{
    if (m_pSidePanel != NULL)
        m_pSidePanel->SetOrders(&orders);
}

void CQuickTradeWnd::ShowPanelPositions(CPtrArray& positions)
{
    if (m_pSidePanel != NULL)
        m_pSidePanel->SetPositions(&positions);
}

void CQuickTradeWnd::ShowPanelMatchAlert()
{
    if (m_pSidePanel != NULL)
        m_pSidePanel->ShowMatchAlert();
}

// The bar holds what the user has entered, so without it no order can be filled and the answer is
// FALSE.
BOOL CQuickTradeWnd::FillOrder(COrder* pOrder)
{
    return m_pQuickBar != NULL && m_pQuickBar->FillOrder(pOrder);
}

BOOL CQuickTradeWnd::GetAccount(AccInfo* pAccount)
{
    return m_pQuickBar != NULL && m_pQuickBar->GetAccount(pAccount);
}

// NULL before OnCreate has made the panel and again after OnDestroy, so callers must check it.
CWnd* CQuickTradeWnd::GetSidePanelWnd() const
{
    return m_pSidePanel.get();
}

CQTLadderHost* CQuickTradeWnd::GetLadderHost() const
{
    return m_pLadder.get();
}
