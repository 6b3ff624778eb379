/*
 * Hosts the three panes of the variant-3 window and keeps them on one symbol, one settings copy
 * and one side-bar status. OnCreate builds the panes without size, InitSettings and InitSideBar
 * then fill them, and OnSize gives them their places. Requests from the panes arrive through the
 * owner methods, change m_setting or m_pSideBar, and are pushed back out to the ladder and the
 * quick bar. The base classes do the querying and sending and reach the panes through the small
 * overrides near the end.
 */
#include "trade/quicktrade/QuickTradeWnd3.h"

#include "base/KeyPoolName.h"
#include "base/TextUtil.h"
#include "outside/muTrade/AccInfo.h"
#include "outside/muTrade/Order.h"
#include "trade/quicktrade/CustomTradeWnd3.h"
#include "trade/quicktrade/QTLadderWnd3.h"
#include "trade/quicktrade/QTSettingDlg.h"
#include "trade/quicktrade/QuickBarWnd3.h"

namespace {

// InitSettings puts this in nDealType before GetLastStock; if it is still there afterwards, there
// is no last symbol to try.
const int kNoLastDeal = 99;
// OnSize and ToggleSidePanel share this fraction, so the width the dialog gains or loses matches
// the panel's width: 300 of 1000 pixels.
const double kSideShare = 0.3;

} // namespace

BEGIN_MESSAGE_MAP(CQuickTradeWnd3, CQuickTradeFutOptWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_COMMAND(QT_IDC_SETTINGSCMD, OnSettingsCommand)
END_MESSAGE_MAP()

CQuickTradeWnd3::CQuickTradeWnd3() = default;

// Destroys the window while this class's message map still applies, so that OnDestroy runs. By the
// time CWnd's own destructor acts, messages would no longer reach the handlers of this class.
CQuickTradeWnd3::~CQuickTradeWnd3()
{
    if (GetSafeHwnd() != NULL)
        DestroyWindow();
}

int CQuickTradeWnd3::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Registers the window handle, so it has to wait until the window exists; OnDestroy takes it
    // back while the handle is still valid.
    JoinTradeSide();
    m_keyPool.Init(ZUL_KEYPOOL_NAME);
    m_pLadder = std::make_unique<CQTLadderWnd3>();
    // Made before the pane windows, so GetSideBarStatus has an object to hand out while they are
    // created. Without it ApplySideBarStatus returns FALSE and IsSidePanelShown answers TRUE.
    m_pSideBar = std::make_unique<CSideBarStatus>();
    m_pSidePanel = std::make_unique<CCustomTradeWnd3>();
    m_pQuickBar = std::make_unique<CQuickBarWnd3>();
    const CRect rect(0, 0, 0, 0);
    if (!m_pLadder->Create(this, rect) || !m_pSidePanel->Create(this, QT_IDC_SIDEPANEL) || !m_pQuickBar->Create(this, rect))
        return -1;
    return 0;
}

// Takes things down in order: first the notices and queries, so that no new result is asked for,
// then the panes, and last the key pool and the side-bar status, whose addresses the panes were
// given.
void CQuickTradeWnd3::OnDestroy()
{
    LeaveTradeSide();
    StopQueries();
    // The pane windows are destroyed before their objects are reset, so each pane handles its own
    // WM_DESTROY while it is still whole.
    for (CWnd* pPane : {static_cast<CWnd*>(m_pLadder.get()), static_cast<CWnd*>(m_pSidePanel.get()),
             static_cast<CWnd*>(m_pQuickBar.get())})
        if (pPane != NULL && pPane->GetSafeHwnd() != NULL)
            pPane->DestroyWindow();
    m_pLadder.reset();
    m_pSidePanel.reset();
    m_pQuickBar.reset();
    m_keyPool.ClearPoolStockKey();
    m_pSideBar.reset();
    CWnd::OnDestroy();
}

// A larger size number means a lower bar: 0 gives 80, 1 gives 75 and every other value 70. OnSize
// starts the ladder and the side panel at this height.
int CQuickTradeWnd3::GetBarHeight() const
{
    switch (m_setting.GetBarSize()) {
    case 0:
        return 80;
    case 1:
        return 75;
    default:
        return 70;
    }
}

// With a client area of 1000 by 600 and bar size 0, the bar takes 1000 by 80, the panel 300 by 520
// at x 700, and the ladder the 700 by 520 on the left. With the panel hidden the ladder gets the
// full 1000.
void CQuickTradeWnd3::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A window with no width or height, as when minimised, keeps the last layout of its panes.
    if (cx == 0 || cy == 0)
        return;
    const int H = GetBarHeight();
    const int W = static_cast<int>(cx * kSideShare);
    if (m_pQuickBar != NULL && m_pQuickBar->GetSafeHwnd() != NULL) {
        m_pQuickBar->MoveWindow(0, 0, cx, H);
        m_pQuickBar->UpdateLook();
    }
    const BOOL bPanel = m_pSidePanel != NULL && m_pSidePanel->GetSafeHwnd() != NULL;
    // Stays empty when the window is no taller than the bar; ladder and side panel then shrink to
    // nothing.
    CRect rcLadder(0, 0, 0, 0);
    if (cy > H) {
        rcLadder.SetRect(0, H, cx, cy);
        if (bPanel && IsSidePanelShown()) {
            rcLadder.right = cx - W;
            m_pSidePanel->MoveWindow(cx - W, H, W, cy - H);
        }
    } else if (bPanel) {
        m_pSidePanel->MoveWindow(0, 0, 0, 0);
    }
    if (m_pLadder != NULL && m_pLadder->GetSafeHwnd() != NULL)
        m_pLadder->MoveWindow(&rcLadder);
}

// The CPaintDC is needed although nothing is drawn: it validates the update region, and without
// that Windows would keep sending WM_PAINT.
void CQuickTradeWnd3::OnPaint()
{
    // The panes cover the window.
    CPaintDC dc(this);
}

BOOL CQuickTradeWnd3::OnEraseBkgnd(CDC*)
{
    // Reports the background as erased, so no fill flickers behind the panes.
    return TRUE;
}

// Start-up -----------------------------------------------------------------------

void CQuickTradeWnd3::InitSettings(CTradeBarSetting3* pSetting)
{
    if (pSetting == NULL)
        return;
    // Comes first because the quick bar is handed m_setting below. FALSE keeps the start-up from
    // being announced as a change of settings.
    ApplySettings(pSetting, FALSE);
    if (m_pSidePanel != NULL) {
        m_pSidePanel->SetOwner(this);
        m_pSidePanel->ReloadDefaults();
    }
    if (m_pQuickBar != NULL) {
        m_pQuickBar->SetOwner(this);
        m_pQuickBar->SetSettings(&m_setting);
        m_pQuickBar->UpdateLook();
    }
    CString strSymbol;
    int nDealType = kNoLastDeal;
    pSetting->GetLastStock(strSymbol, nDealType);
    // A last symbol the market no longer lists gives way to the first contract.
    if (nDealType == kNoLastDeal || !ChangeSymbol(strSymbol, nDealType))
        TakeFirstContract();
    FocusByMode();
}

// Needs the window to be created already, since the status is copied into the object OnCreate
// makes. Visibility is set here; the places of ladder and panel come from OnSize.
void CQuickTradeWnd3::InitSideBar(CSideBarStatus* pStatus)
{
    if (pStatus == NULL)
        return;
    ApplySideBarStatus(pStatus);
    if (m_pSidePanel != NULL && m_pSidePanel->GetSafeHwnd() != NULL)
        m_pSidePanel->ShowWindow(IsSidePanelShown() ? SW_SHOW : SW_HIDE);
    if (m_pQuickBar != NULL) {
        m_pQuickBar->SetOwner(this);
        m_pQuickBar->SetSideBarStatus(m_pSideBar.get());
        m_pQuickBar->UpdateLook();
    }
    FocusByMode();
}

// Answers from the side-bar status, not from the panel window, so OnSize can lay out for a state
// that has just been set.
BOOL CQuickTradeWnd3::IsSidePanelShown() const
{
    return m_pSideBar == NULL || m_pSideBar->GetSideBar() != 0;
}

int CQuickTradeWnd3::GetShowReportWidth() const
{
    return m_pQuickBar != NULL ? m_pQuickBar->GetShowReportWidth() : 0;
}

// Owner --------------------------------------------------------------------------

BOOL CQuickTradeWnd3::CancelOrders(int nSide)
{
    if (nSide != 'N')
        return CQuickTradeWndBase::CancelOrders(nSide);
    // Two statements on purpose: calling both inside the || would skip the sells as soon as the
    // buys succeed.
    const BOOL bBuys = CQuickTradeWndBase::CancelOrders('B');
    const BOOL bSells = CQuickTradeWndBase::CancelOrders('S');
    return bBuys || bSells;
}

BOOL CQuickTradeWnd3::ApplySettings(CTradeBarSetting3* pSetting, BOOL bNotify)
{
    if (pSetting == NULL)
        return FALSE;
    // A pane can change the object GetSetting returns and pass the same pointer back. Then there
    // is nothing to copy, but the panes below still have to be told.
    if (pSetting != &m_setting)
        m_setting = *pSetting;
    if (m_pLadder != NULL)
        m_pLadder->ApplySettings(&m_setting, m_pSideBar.get());
    if (m_pQuickBar != NULL) {
        CUIntArray volumes;
        m_setting.GetVolumes(volumes);
        m_pQuickBar->SetVolArray(volumes);
    }
    if (bNotify)
        PostSettingsNotice();
    return TRUE;
}

// Copies the two values into the window's own status, so the caller's object is not kept. The
// ladder takes settings and status in one call, hence m_setting goes along.
BOOL CQuickTradeWnd3::ApplySideBarStatus(CSideBarStatus* pStatus)
{
    if (pStatus == NULL || m_pSideBar == NULL)
        return FALSE;
    m_pSideBar->SetLock(pStatus->GetLock());
    m_pSideBar->SetSideBar(pStatus->GetSideBar());
    if (m_pLadder != NULL)
        m_pLadder->ApplySettings(&m_setting, m_pSideBar.get());
    return TRUE;
}

BOOL CQuickTradeWnd3::ChangeSymbol(const CString& strSymbol, int nKind)
{
    if (strSymbol.IsEmpty())
        return FALSE;
    if (strSymbol == m_strSymbol)
        return TRUE;
    // Has to precede SwitchSymbol, which sets the symbol on the ladder: by then the ladder knows
    // its pool and its owner.
    if (m_pLadder != NULL) {
        m_pLadder->SetPool(&m_keyPool);
        m_pLadder->SetOwner(this);
    }
    // On a refusal the kind, the panel, the quick bar and the remembered last symbol all stay with
    // the old symbol.
    if (SwitchSymbol(strSymbol) < 0)
        return FALSE;
    m_nSymbolKind = nKind;
    if (m_pSidePanel != NULL)
        m_pSidePanel->SetSymbol(m_strSymbol, nKind);
    if (m_pQuickBar != NULL)
        m_pQuickBar->SetSymbol(nKind, m_strSymbol);
    m_setting.SetLastStock(m_strSymbol, nKind);
    Refresh();
    return TRUE;
}

// Ignores its argument and flips whatever the panel window shows now. The dialog changes width
// with it, so the ladder keeps its own.
BOOL CQuickTradeWnd3::ToggleSidePanel(int)
{
    CWnd* pParent = GetSafeHwnd() != NULL ? GetParent() : NULL;
    if (m_pSidePanel == NULL || m_pSidePanel->GetSafeHwnd() == NULL || pParent == NULL)
        return FALSE;
    CRect rc;
    pParent->GetWindowRect(&rc);
    const int w = rc.Width();
    if (m_pSidePanel->IsWindowVisible()) {
        // Set before the parent is resized, because an OnSize that follows reads this status to
        // divide the width.
        if (m_pSideBar != NULL)
            m_pSideBar->SetSideBar(0);
        m_pSidePanel->ShowWindow(SW_HIDE);
        pParent->SetWindowPos(NULL, 0, 0, w - static_cast<int>(w * kSideShare), rc.Height(), SWP_NOMOVE | SWP_NOZORDER);
    } else {
        if (m_pSideBar != NULL)
            m_pSideBar->SetSideBar(1);
        m_pSidePanel->ShowWindow(SW_SHOW);
        // Undoes the narrowing: 1000 pixels shrink by 300 to 700, and 700 / 0.7 * 0.3 is again
        // 300, which brings back 1000.
        pParent->SetWindowPos(NULL, 0, 0, w + static_cast<int>(w / (1 - kSideShare) * kSideShare), rc.Height(),
            SWP_NOMOVE | SWP_NOZORDER);
        if (m_pQuickBar != NULL)
            m_pQuickBar->UpdateLook();
    }
    return TRUE;
}

BOOL CQuickTradeWnd3::OnNumberKey(int n)
{
    if (m_pQuickBar != NULL && m_pQuickBar->GetSafeHwnd() != NULL)
        m_pQuickBar->OnNumberKey(n);
    return TRUE;
}

// Keyboard mode 0 leaves the focus where it is and returns FALSE; any other mode moves it to the
// ladder.
BOOL CQuickTradeWnd3::FocusByMode()
{
    if (m_setting.GetKeyboardMode() == 0)
        return FALSE;
    FocusLadder(1);
    return TRUE;
}

// Acts on the value 1 alone. TRUE comes back in every case, so it does not tell whether the focus
// moved.
BOOL CQuickTradeWnd3::FocusLadder(int nFocus)
{
    if (nFocus == 1 && m_pLadder != NULL && m_pLadder->GetSafeHwnd() != NULL)
        m_pLadder->FocusLadder();
    return TRUE;
}

void CQuickTradeWnd3::OnSettingsCommand()
{
    CQTSettingDlg sheet(LoadResString(QTSETTING_CAPTION), this);
    // The sheet edits a copy, so leaving it without OK changes nothing in m_setting.
    CQTSettingNew edited = m_setting;
    sheet.SetSetting(&edited);
    if (sheet.DoModal() == IDOK) {
        // Compared before ApplySettings, which overwrites m_setting and would make the two sizes
        // equal.
        const BOOL bResized = edited.GetBarSize() != m_setting.GetBarSize();
        ApplySettings(&edited, TRUE);
        if (bResized && GetParent() != NULL)
            GetParent()->SendMessage(WM_QT_RELAYOUT);
    }
    FocusByMode();
}

// Account ------------------------------------------------------------------------

BOOL CQuickTradeWnd3::HasQuickBar() const
{
    return m_pQuickBar != NULL && m_pQuickBar->GetSafeHwnd() != NULL;
}

// Callers must check HasQuickBar first, as the bar is used here without a test. State 0 clears the
// bar before the new state is set.
void CQuickTradeWnd3::QuickBarAccountState(void* pData, int nState)
{
    if (nState == 0)
        m_pQuickBar->ResetBar();
    m_pQuickBar->SetAccountState(pData, nState);
}

void CQuickTradeWnd3::ReloadPanel()
{
    if (m_pSidePanel != NULL)
        m_pSidePanel->ReloadDefaults();
}

// FALSE without a quick bar, which makes PlaceOrders stop before anything is sent.
BOOL CQuickTradeWnd3::FillOrder(COrder* pOrder)
{
    return m_pQuickBar != NULL && m_pQuickBar->FillOrder(pOrder);
}

BOOL CQuickTradeWnd3::GetAccount(AccInfo* pAccount)
{
    return m_pQuickBar != NULL && m_pQuickBar->GetAccount(pAccount);
}

// Defined here, not in the header, because the conversion to CWnd needs the panel's full class,
// which the header merely declares.
CWnd* CQuickTradeWnd3::GetSidePanelWnd() const
{
    return m_pSidePanel.get();
}

CQTLadderHost* CQuickTradeWnd3::GetLadderHost() const
{
    return m_pLadder.get();
}

void CQuickTradeWnd3::ShowPanelOrders(CPtrArray& orders)
{
    if (m_pSidePanel != NULL)
        m_pSidePanel->SetOrders(&orders);
}

void CQuickTradeWnd3::ShowPanelPositions(CPtrArray& positions)
{
    if (m_pSidePanel != NULL)
        m_pSidePanel->SetPositions(&positions);
}

void CQuickTradeWnd3::ShowPanelMatchAlert()
{
    if (m_pSidePanel != NULL)
        m_pSidePanel->ShowMatchAlert();
}

BOOL CALLBACK CQuickTradeWnd3::SetFontProc(HWND hWnd, LPARAM lParam)
{
    // Gives NULL for a window without a permanent MFC object; such a child still takes the font.
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd != NULL && dynamic_cast<CQuickBarWnd3*>(pWnd) != NULL)
        return FALSE;
    // WM_SETFONT passes just the handle, so the CFont must outlive the windows using it.
    auto* pFont = reinterpret_cast<CFont*>(lParam);
    ::SendMessage(hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(pFont->GetSafeHandle()), TRUE);
    return TRUE;
}
