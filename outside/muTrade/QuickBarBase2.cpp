/*
 * Carries the strip's state to and from a symbol tab and reports it to the host. GetState reads
 * the controls for both SaveTab and SendState, while LoadTab writes them back. Only the quantity
 * and account slots are filled; the slots between them stay 0.
 */
#include "outside/muTrade/QuickBarBase2.h"

IMPLEMENT_DYNAMIC(CQuickBarBase2, CQuickBarBase)
IMPLEMENT_DYNCREATE(CQTBarStock2, CQuickBarBase2)
IMPLEMENT_DYNCREATE(CQTBarFuture2, CQuickBarBase2)
IMPLEMENT_DYNCREATE(CQTBarOption2, CQuickBarBase2)

BOOL CQuickBarBase2::OnInitDialog()
{
    // The base hides the account dialog button, so it has to run before the button is shown here.
    CQuickBarBase::OnInitDialog();
    if (CWnd* pButton = GetDlgItem(QUICKBAR_ACCOUNTDLG))
        pButton->ShowWindow(SW_SHOW);
    if (CWnd* pButton = GetDlgItem(QUICKBAR_SIDEPANEL))
        pButton->ShowWindow(SW_HIDE);
    return TRUE;
}

void CQuickBarBase2::GetState(QuickBarState& state) const
{
    state = QuickBarState();
    state.nKind = m_nDeal;
    state.anState[QUICKBAR_STATE_QUANTITY] = GetQuantity();
    CWnd* pCombo = m_hWnd != NULL ? GetDlgItem(QUICKBAR_ACCOUNT) : NULL;
    state.anState[QUICKBAR_STATE_ACCOUNT] = pCombo != NULL ? static_cast<int>(pCombo->SendMessage(CB_GETCURSEL)) : -1;
}

void CQuickBarBase2::SaveTab(TabData* pTab) const
{
    if (pTab == NULL)
        return;
    QuickBarState state;
    GetState(state);
    pTab->nKind = m_nDeal;
    pTab->strSymbol = m_strSymbol;
    pTab->strCaption = m_strName;
    for (int i = 0; i < QUICKBAR_STATE_COUNT; ++i)
        pTab->anState[i] = state.anState[i];
}

void CQuickBarBase2::LoadTab(const TabData& tab)
{
    // The symbol comes first: ResetBar sets the quantity to 1 and would overwrite a quantity
    // loaded before it.
    if (!SetSymbol(tab.strSymbol))
        ResetBar();
    if (m_hWnd == NULL)
        return;
    if (tab.anState[QUICKBAR_STATE_QUANTITY] > 0)
        SetDlgItemInt(QUICKBAR_QUANTITY, static_cast<UINT>(tab.anState[QUICKBAR_STATE_QUANTITY]), FALSE);
    CWnd* pCombo = GetDlgItem(QUICKBAR_ACCOUNT);
    const int nAccount = tab.anState[QUICKBAR_STATE_ACCOUNT];
    // A row outside the current list leaves the choice as it is. CB_SETCURSEL raises no
    // CBN_SELCHANGE, so loading a tab does not report a state.
    if (pCombo != NULL && nAccount >= 0 && static_cast<size_t>(nAccount) < m_accounts.size())
        pCombo->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(nAccount));
}

void CQuickBarBase2::SendState()
{
    QuickBarState state;
    GetState(state);
    // The state lives on this stack frame; a host that wants to keep it must copy it while
    // handling the message.
    Notify(QUICKBAR_CODE_STATE, reinterpret_cast<LPARAM>(&state));
}

BOOL CQuickBarBase2::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == QUICKBAR_ACCOUNT && HIWORD(wParam) == CBN_SELCHANGE) {
        SendState();
        return TRUE;
    }
    return CQuickBarBase::OnCommand(wParam, lParam);
}

void CQuickBarBase2::OnButton(UINT nID)
{
    // The base writes the new quantity first, so the state sent below contains it.
    CQuickBarBase::OnButton(nID);
    if (nID >= QUICKBAR_FIRST_VOLUME && nID < QUICKBAR_FIRST_VOLUME + QUICKBAR_VOLUME_COUNT)
        SendState();
}
