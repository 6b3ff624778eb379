/*
 * Hosts a futures and an options bar and connects them to an owner, a side bar and settings, each
 * of which may be absent. A selected bar receives the stored volumes and then its look, taken from
 * side bar and settings. Notices from the bar become owner calls, most of them followed by a
 * decision about the keyboard focus. The bar's own content is reached through GetActiveBar, which
 * gives NULL when no suitable bar is shown.
 */
#include "trade/quicktrade/QuickBarWnd3.h"

#include "trade/quicktrade/QuickBarWnd.h"
#include "trade/quicktrade/QuickTradeOwner.h"
#include "trade/quicktrade/TradeBarSetting.h"

IMPLEMENT_DYNAMIC(CQuickBarWnd3, CWnd)

BEGIN_MESSAGE_MAP(CQuickBarWnd3, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_COMMAND_RANGE(QT_BAR_FUTURES3, QT_BAR_EMPTY3, OnBarCommand)
    ON_UPDATE_COMMAND_UI_RANGE(QT_BAR_FUTURES3, QT_BAR_EMPTY3, OnUpdateBarCommand)
    ON_MESSAGE(WM_QUICKBAR_NOTIFY, OnBarNotify)
    ON_MESSAGE(WM_QUICKBAR_SIDEPANEL, OnSidePanel)
    ON_MESSAGE(WM_QUICKBAR_FOCUS, OnFocus)
END_MESSAGE_MAP()

CQuickBarWnd3::CQuickBarWnd3()
    : m_slots(QT_BAR_FUTURES3, 3)
{
}

BOOL CQuickBarWnd3::Create(CWnd* pParent, const RECT& rect)
{
    return CWnd::Create(NULL, "", WS_CHILD | WS_VISIBLE, rect, pParent, QT_IDC_QUICKBAR);
}

// Slot 2 is left without a class. The first bar is made here, so side bar and settings may still
// be unset; UpdateLook then falls back to 1 for both values.
int CQuickBarWnd3::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_slots.SetSlot(0, 1015, RUNTIME_CLASS(CQTBarFut3));
    m_slots.SetSlot(1, 1016, RUNTIME_CLASS(CQTBarOpt3));
    SelectBar(QT_BAR_FUTURES3);
    return 0;
}

void CQuickBarWnd3::OnDestroy()
{
    m_slots.DestroyAll();
    CWnd::OnDestroy();
}

void CQuickBarWnd3::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    m_slots.SizeBars(cx, cy);
}

// The bar covers the host.
void CQuickBarWnd3::OnPaint()
{
    // Constructing the paint DC validates the update region; without it Windows would keep sending
    // WM_PAINT.
    CPaintDC dc(this);
}

BOOL CQuickBarWnd3::OnEraseBkgnd(CDC*)
{
    // Reports the background as erased, which avoids flicker behind the bar.
    return TRUE;
}

CQuickBarBase3* CQuickBarWnd3::GetActiveBar() const
{
    return dynamic_cast<CQuickBarBase3*>(m_slots.GetActive());
}

void CQuickBarWnd3::SelectBar(UINT nCommand)
{
    if (m_slots.Select(nCommand, this)) {
        if (CQuickBarBase* pBar = m_slots.GetActive())
            pBar->SetVolArray(m_volumes);
        UpdateLook();
    }
    if (GetSafeHwnd() != NULL)
        Invalidate();
}

void CQuickBarWnd3::OnBarCommand(UINT nID)
{
    if (m_slots.NeedsSelect(nID))
        SelectBar(nID);
}

void CQuickBarWnd3::OnUpdateBarCommand(CCmdUI* pCmdUI)
{
    m_slots.UpdateCommand(pCmdUI);
}

// Must run again after a change of side bar or bar size, since the bar gets both as plain values.
void CQuickBarWnd3::UpdateLook()
{
    if (CQuickBarBase3* pBar = GetActiveBar())
        pBar->ChangeFontAndShowHide(m_pSideBar != NULL ? m_pSideBar->GetSideBar() : 1,
            m_pSettings != NULL ? m_pSettings->GetBarSize() : 1);
}

// Gives 0 when bar or settings are missing.
int CQuickBarWnd3::GetShowReportWidth() const
{
    CQuickBarBase3* pBar = GetActiveBar();
    return pBar != NULL && m_pSettings != NULL ? pBar->GetShowReportWidth(m_pSettings->GetBarSize()) : 0;
}

BOOL CQuickBarWnd3::OnNumberKey(int n)
{
    CQuickBarBase3* pBar = GetActiveBar();
    if (pBar == NULL)
        return FALSE;
    pBar->OnNumberKey(n);
    // TRUE says that a bar received the key, not that it made use of it.
    return TRUE;
}

BOOL CQuickBarWnd3::GetAccount(AccInfo* pInfo)
{
    CQuickBarBase3* pBar = GetActiveBar();
    return pBar != NULL && pBar->GetAccount(pInfo);
}

BOOL CQuickBarWnd3::FillOrder(COrder* pOrder)
{
    CQuickBarBase3* pBar = GetActiveBar();
    return pBar != NULL && pBar->FillOrder(pOrder);
}

// Selecting comes first, so that the symbol reaches the bar of its own kind; kind 2 goes to the
// options bar.
void CQuickBarWnd3::SetSymbol(int nKind, CString strSymbol)
{
    if (nKind != 1 && nKind != 2)
        return;
    SelectBar(nKind == 1 ? QT_BAR_FUTURES3 : QT_BAR_OPTIONS3);
    if (CQuickBarBase3* pBar = GetActiveBar())
        pBar->SetSymbol(strSymbol);
}

void CQuickBarWnd3::ResetBar()
{
    if (CQuickBarBase3* pBar = GetActiveBar())
        pBar->ResetBar();
}

int CQuickBarWnd3::SetVolArray(const CUIntArray& arr)
{
    m_volumes.RemoveAll();
    m_volumes.Append(arr);
    // Only bars already made are reached; later ones get the stored copy in SelectBar.
    m_slots.ForEachBar([&](CQuickBarBase& bar) {
        bar.SetVolArray(m_volumes);
        UpdateLook();
    });
    return 0;
}

int CQuickBarWnd3::SetAccountState(void* pData, int nState)
{
    m_slots.ForEachBar([&](CQuickBarBase& bar) {
        bar.SetAccountState(pData, nState, FALSE);
        UpdateLook();
    });
    // The number of slots, whether or not their bars exist.
    return m_slots.GetCount();
}

LRESULT CQuickBarWnd3::OnBarNotify(WPARAM wParam, LPARAM)
{
    if (m_pOwner == NULL)
        return 1;
    if (wParam == QUICKBAR_CODE_SYMBOL) {
        CString strSymbol;
        int nKind = 0;
        CQuickBarBase3* pBar = GetActiveBar();
        // The bar reports symbol and kind together, so the kind need not be worked out from the
        // active command.
        if (pBar != NULL && pBar->GetSymbolKind(strSymbol, nKind)) {
            m_pOwner->ChangeSymbol(strSymbol, nKind);
            // The ladder takes the focus only in a non-zero keyboard mode; without settings the
            // focus stays where it is.
            if (m_pSettings != NULL && m_pSettings->GetKeyboardMode() != 0)
                m_pOwner->FocusLadder(1);
        }
    } else if (wParam == QUICKBAR_CODE_REFRESH) {
        // A refresh notice moves only the focus here; the requery notice below also refreshes, and
        // does so before the focus moves.
        m_pOwner->FocusByMode();
    } else if (wParam == QUICKBAR_CODE_REQUERY) {
        m_pOwner->Refresh(1);
        m_pOwner->FocusByMode();
    }
    return 1;
}

// Answers 1 even without an owner, when nothing is toggled.
LRESULT CQuickBarWnd3::OnSidePanel(WPARAM, LPARAM)
{
    if (m_pOwner != NULL) {
        m_pOwner->ToggleSidePanel(0);
        m_pOwner->FocusByMode();
    }
    return 1;
}

LRESULT CQuickBarWnd3::OnFocus(WPARAM, LPARAM)
{
    if (m_pOwner != NULL)
        m_pOwner->FocusByMode();
    return 1;
}
