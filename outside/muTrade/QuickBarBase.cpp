/*
 * Runs the order strip from window creation to a filled order. The state that matters is the
 * symbol last accepted by SetSymbol and the account list, whose entries stand in the same order as
 * the combo's rows. User input comes in through OnCommand, goes to CommitSymbol or OnButton, and
 * leaves through messages sent to the parent. FillOrder then combines the account, symbol and
 * quantity. Much of the code tests m_hWnd first, because presets, symbol and service can be set
 * before the window exists.
 */
#include "outside/muTrade/QuickBarBase.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/OrderUtil.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// The product kinds of a bar's orders by its market kind.
int ProductKind(int nDeal)
{
    // FillOrder uses the result twice: as the product kind, and through COrderUtil::Transform as
    // the market. A market kind other than 1 or 2 gives 0.
    return nDeal == 1 ? 5 : nDeal == 2 ? 6 : 0;
}

} // namespace

// The base has no default constructor, so it gets run-time type information only; the two concrete
// bars can also be created from their runtime class.
IMPLEMENT_DYNAMIC(CQuickBarBase, CTradeBarCtxBase)
IMPLEMENT_DYNCREATE(CQTBarFut, CQuickBarBase)
IMPLEMENT_DYNCREATE(CQTBarOpt, CQuickBarBase)

CQuickBarBase::CQuickBarBase(int nAccKind, int nDeal)
    : CTradeBarCtxBase(QUICKBAR_TEMPLATE)
    , m_nAccKind(nAccKind)
    , m_nDeal(nDeal)
{
}

BOOL CQuickBarBase::CtxCreate(UINT nID, CWnd* pParent)
{
    // CreatePage takes only the parent, so the child id is set once the window exists.
    if (!CreatePage(pParent))
        return FALSE;
    SetDlgCtrlID(static_cast<int>(nID));
    return TRUE;
}

BOOL CQuickBarBase::OnInitDialog()
{
    CTradeBarCtxBase::OnInitDialog();
    // CQuickBarBase2 shows this button again after calling this method, so the hiding has to stay
    // in the base's part.
    if (CWnd* pButton = GetDlgItem(QUICKBAR_ACCOUNTDLG))
        pButton->ShowWindow(SW_HIDE);
    SetDlgItemText(QUICKBAR_QUANTITY, "1");
    // Presets given to SetVolArray before the window existed reach the buttons here.
    ShowVolumes();
    return TRUE;
}

void CQuickBarBase::InitAfterCreate()
{
    EnsureAccounts();
}

void CQuickBarBase::EnsureAccounts()
{
    // A list with entries is kept, because refilling would put the combo back on row 0 and lose
    // the user's choice.
    if (!m_accounts.empty())
        return;
    // A service id set earlier wins; the active service is only taken when there is none.
    if (GetTSID().IsEmpty())
        SetTSID(DealMgr()->GetActServiceTSID());
    FillAccounts();
}

void CQuickBarBase::FillAccounts()
{
    // Both the list and the combo are emptied before the service is looked up, so a bar without a
    // service shows no stale accounts.
    m_accounts.clear();
    CWnd* pCombo = m_hWnd != NULL ? GetDlgItem(QUICKBAR_ACCOUNT) : NULL;
    if (pCombo != NULL)
        pCombo->SendMessage(CB_RESETCONTENT);
    CTradeServiceMut* pService = GetTSID().IsEmpty() ? NULL : DealMgr()->GetTradeService(GetTSID());
    if (pService == NULL)
        return;
    for (const TSAccountRecord& account : pService->GetAccounts()) {
        AccInfo info;
        // Records are filtered before both additions, so combo row n is m_accounts[n]. If the
        // second of three records is of another kind, rows 0 and 1 are the first and third record.
        // The combo must not sort its rows, or GetAccount would return the wrong account.
        if (!info.Fill(account) || info.nKind != m_nAccKind)
            continue;
        m_accounts.push_back(info);
        if (pCombo != NULL)
            pCombo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(account.GetDisplayName())));
    }
    if (pCombo != NULL)
        pCombo->SendMessage(CB_SETCURSEL, 0);
}

BOOL CQuickBarBase::GetAccount(AccInfo* pInfo)
{
    EnsureAccounts();
    CWnd* pCombo = m_hWnd != NULL ? GetDlgItem(QUICKBAR_ACCOUNT) : NULL;
    // CB_ERR is -1, so a missing window, a missing combo and an empty selection all fail the sign
    // test, which must come before the cast to size_t.
    const LRESULT nSel = pCombo != NULL ? pCombo->SendMessage(CB_GETCURSEL) : CB_ERR;
    if (nSel < 0 || static_cast<size_t>(nSel) >= m_accounts.size())
        return FALSE;
    if (pInfo != NULL)
        *pInfo = m_accounts[static_cast<size_t>(nSel)];
    return TRUE;
}

void CQuickBarBase::SetVolArray(const CUIntArray& arr)
{
    m_volumes.clear();
    // Zeros take no slot: presets 1, 0, 5 fill the first two buttons with 1 and 5. The limit keeps
    // the list within the eight button ids.
    for (INT_PTR i = 0; i < arr.GetSize() && m_volumes.size() < QUICKBAR_VOLUME_COUNT; ++i) {
        if (arr[i] != 0)
            m_volumes.push_back(arr[i]);
    }
    ShowVolumes();
}

void CQuickBarBase::ShowVolumes()
{
    if (m_hWnd == NULL)
        return;
    for (int i = 0; i < QUICKBAR_VOLUME_COUNT; ++i) {
        CWnd* pButton = GetDlgItem(QUICKBAR_FIRST_VOLUME + i);
        if (pButton == NULL)
            continue;
        const bool bShown = static_cast<size_t>(i) < m_volumes.size();
        if (bShown) {
            CString strText;
            strText.Format("%u", m_volumes[static_cast<size_t>(i)]);
            pButton->SetWindowText(strText);
        }
        pButton->ShowWindow(bShown ? SW_SHOW : SW_HIDE);
    }
}

int CQuickBarBase::GetQuantity() const
{
    if (m_hWnd == NULL)
        return 1;
    CString strText;
    GetDlgItemText(QUICKBAR_QUANTITY, strText);
    // atoi gives 0 for empty or non-numeric text, which becomes 1 below; "12x" counts as 12.
    const int nQuantity = atoi(strText);
    return nQuantity > 0 ? nQuantity : 1;
}

BOOL CQuickBarBase::FillOrder(COrder* pOrder)
{
    AccInfo account;
    if (pOrder == NULL || m_strSymbol.IsEmpty() || !GetAccount(&account))
        return FALSE;
    const int nKind = ProductKind(m_nDeal);
    // The id is read after GetAccount, which may just have set it through EnsureAccounts.
    pOrder->SetTSID(GetTSID());
    pOrder->SetAccount(account.szAccount);
    pOrder->m_strAccountName = account.strName;
    pOrder->m_nDeal = m_nDeal;
    pOrder->SetProductKind(nKind);
    pOrder->SetMarket(COrderUtil::Transform(nKind));
    pOrder->SetSymbol(m_strSymbol);
    // The bar counts board lots where the order counts shares.
    const int nUnit = pOrder->GetVolUnitType() == 1 ? std::max(pOrder->GetVolUnit(), 1) : 1;
    // Dividing first avoids an overflow in the product below: with a unit of 1000 the largest
    // quantity accepted is 2147483.
    if (GetQuantity() > INT_MAX / nUnit)
        return FALSE;
    pOrder->SetQuantity(GetQuantity() * nUnit);
    return TRUE;
}

BOOL CQuickBarBase::SetSymbol(const CString& strSymbol)
{
    ZNSymbolInfo info {};
    // The check comes before any member changes, so a refused symbol leaves the previous symbol
    // and name in place.
    if (strSymbol.IsEmpty() || !ZNGetTradeSymbolInfo2(strSymbol, &info, sizeof(info)))
        return FALSE;
    m_strSymbol = strSymbol;
    // strnlen stops at the size of the field, so a name that fills it without a terminator is not
    // read past its end.
    m_strName = CString(info.m_szName, static_cast<int>(strnlen(info.m_szName, sizeof(info.m_szName))));
    if (m_hWnd != NULL)
        SetDlgItemText(QUICKBAR_SYMBOL, m_strSymbol);
    return TRUE;
}

BOOL CQuickBarBase::GetSymbol(CString& strID, CString& strName) const
{
    if (m_strSymbol.IsEmpty())
        return FALSE;
    strID = m_strSymbol;
    strName = m_strName;
    return TRUE;
}

void CQuickBarBase::ResetBar()
{
    m_strSymbol.Empty();
    m_strName.Empty();
    if (m_hWnd == NULL)
        return;
    SetDlgItemText(QUICKBAR_SYMBOL, "");
    SetDlgItemText(QUICKBAR_QUANTITY, "1");
}

void CQuickBarBase::SetAccountState(void* pData, int nState, BOOL bRedraw)
{
    const CString strTSID = pData != NULL ? CString(static_cast<LPCTSTR>(pData)) : DealMgr()->GetActServiceTSID();
    if (nState != 0 && !strTSID.IsEmpty())
        SetTSID(strTSID);
    OnServiceState(GetTSID(), nState, 0);
    if (nState != 0) {
        // FillAccounts is called directly, since EnsureAccounts would keep a list that is not
        // empty, such as one from the service used before.
        FillAccounts();
    } else {
        m_accounts.clear();
        if (CWnd* pCombo = m_hWnd != NULL ? GetDlgItem(QUICKBAR_ACCOUNT) : NULL)
            pCombo->SendMessage(CB_RESETCONTENT);
    }
    if (bRedraw && m_hWnd != NULL)
        Invalidate();
}

void CQuickBarBase::CommitSymbol()
{
    CString strTyped;
    GetDlgItemText(QUICKBAR_SYMBOL, strTyped);
    strTyped.Trim();
    strTyped.MakeUpper();
    // Leaving the field without a change sends nothing to the host. It also makes a commit by
    // Enter followed by a loss of focus notify once.
    if (strTyped == m_strSymbol)
        return;
    if (!SetSymbol(strTyped)) {
        // A refused entry, an empty one included, is replaced by the last accepted symbol.
        SetDlgItemText(QUICKBAR_SYMBOL, m_strSymbol);
        return;
    }
    Notify(QUICKBAR_CODE_SYMBOL);
}

LRESULT CQuickBarBase::Notify(WPARAM nCode, LPARAM lParam)
{
    // The message is sent, not posted: the host has handled it on return, so lParam may point to a
    // caller's local variable.
    CWnd* pHost = m_hWnd != NULL ? GetParent() : NULL;
    return pHost != NULL ? pHost->SendMessage(WM_QUICKBAR_NOTIFY, nCode, lParam) : 0;
}

void CQuickBarBase::OnOK()
{
    // The base's OnOK is not called, because a dialog's default handling of Enter would end the
    // strip.
    CWnd* pFocus = GetFocus();
    if (pFocus != NULL && pFocus->GetDlgCtrlID() == QUICKBAR_SYMBOL)
        CommitSymbol();
}

// Escape stays in the strip: it is a child of its host, not a dialog to end.
void CQuickBarBase::OnCancel() {}

BOOL CQuickBarBase::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    if (nID == QUICKBAR_SYMBOL && nCode == EN_KILLFOCUS) {
        CommitSymbol();
        return TRUE;
    }
    // The range also spans ids that belong to no button, 1029 and 1030; OnButton lets them pass
    // without effect.
    if (nCode == BN_CLICKED && nID >= QUICKBAR_FIRST_VOLUME && nID <= QUICKBAR_SIDEPANEL) {
        OnButton(nID);
        return TRUE;
    }
    return CTradeBarCtxBase::OnCommand(wParam, lParam);
}

void CQuickBarBase::OnButton(UINT nID)
{
    // The subtraction is unsigned and wraps for an id below the first button, hence the range test
    // beside the index test. Id 1023 gives index 2; 1031 gives 10, beyond the at most eight
    // presets, and so reaches the later branches.
    const size_t nIndex = nID - QUICKBAR_FIRST_VOLUME;
    if (nID >= QUICKBAR_FIRST_VOLUME && nIndex < m_volumes.size()) {
        CString strText;
        strText.Format("%u", m_volumes[nIndex]);
        SetDlgItemText(QUICKBAR_QUANTITY, strText);
    } else if (nID == QUICKBAR_REFRESH) {
        Notify(QUICKBAR_CODE_REFRESH);
    } else if (nID == QUICKBAR_SIDEPANEL) {
        if (CWnd* pHost = GetParent())
            pHost->SendMessage(WM_QUICKBAR_SIDEPANEL);
    } else if (nID == QUICKBAR_ACCOUNTDLG) {
        Notify(QUICKBAR_CODE_ACCOUNTDLG, m_nDeal);
    }
}
