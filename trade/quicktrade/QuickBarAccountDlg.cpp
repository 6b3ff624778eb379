/*
 * Shows one account's holdings or positions by hosting a smaller dialog that fills its client
 * area. SetAccount must run before the dialog opens, because OnInitDialog reads the account and
 * kind once to choose, create and fill the child. FitChild then stretches the child over the
 * client area whenever the dialog is sized. OnDestroy takes the child down before the base class
 * handles the message.
 */
#include "trade/quicktrade/QuickBarAccountDlg.h"

#include "outside/muTrade/DealMgr.h"
#include "trade/workspace/MiniFutOptPositionDlg.h"
#include "trade/workspace/MiniHoldingDlg.h"

BEGIN_MESSAGE_MAP(CQuickBarAccountDlg, CXTResizeDialog)
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CQuickBarAccountDlg::CQuickBarAccountDlg(CWnd* pParent)
    : CXTResizeDialog(QT_IDD_QUICKBAR_ACCOUNT, pParent)
{
}

// Defaulted here, where both child dialog types are complete: the header only forward-declares
// them, and unique_ptr needs the full type to delete.
CQuickBarAccountDlg::~CQuickBarAccountDlg() = default;

void CQuickBarAccountDlg::SetAccount(const AccInfo& account, int nKind)
{
    m_account = account;
    m_nKind = nKind;
}

BOOL CQuickBarAccountDlg::OnInitDialog()
{
    CXTResizeDialog::OnInitDialog();
    if (m_nKind == 0) {
        m_pHoldings = std::make_unique<CMiniHoldingDlg>();
        if (!m_pHoldings->Create(this, FALSE)) {
            m_pHoldings.reset();
            return TRUE;
        }
        FitChild();
        // With no matching record this hands on NULL, while the positions branch below skips its
        // call.
        m_pHoldings->SetSingleAccount(FindAccount());
        AskOnceShown(m_pHoldings.get());
        return TRUE;
    }
    if (m_nKind != 1 && m_nKind != 2)
        return TRUE;
    m_pPositions = std::make_unique<CMiniFutOptPositionDlg>();
    if (!m_pPositions->Create(this, FALSE)) {
        m_pPositions.reset();
        return TRUE;
    }
    FitChild();
    if (const TSAccountRecord* pRecord = FindAccount())
        m_pPositions->ShowAccount(pRecord);
    AskOnceShown(m_pPositions.get());
    return TRUE;
}

void CQuickBarAccountDlg::AskOnceShown(CWnd* pChild)
{
    // The dialog shows after its set-up, and a hidden one does not query.
    pChild->PostMessage(MINIACC_WM_ACCOUNT_CHANGED, 0, 0);
}

// Looks the account up by its ID in the active trade service. The result points at the list's own
// element, not at a copy, so the caller must not delete it.
const TSAccountRecord* CQuickBarAccountDlg::FindAccount() const
{
    CTradeServiceMut* pService = DealMgr()->GetTradeService(DealMgr()->GetActServiceTSID());
    if (pService == NULL)
        return NULL;
    for (const TSAccountRecord& record : pService->GetAccounts())
        if (record.m_strID == m_account.szAccount)
            return &record;
    return NULL;
}

void CQuickBarAccountDlg::FitChild()
{
    // WM_SIZE can arrive before OnInitDialog has made a child, so pointer and window handle are
    // both tested.
    CWnd* pChild = m_pHoldings != NULL && m_pHoldings->GetSafeHwnd() != NULL ? static_cast<CWnd*>(m_pHoldings.get())
        : m_pPositions != NULL && m_pPositions->GetSafeHwnd() != NULL        ? static_cast<CWnd*>(m_pPositions.get())
                                                                             : NULL;
    if (pChild == NULL)
        return;
    CRect rect;
    GetClientRect(&rect);
    pChild->ShowWindow(SW_SHOW);
    pChild->MoveWindow(0, 0, rect.right, rect.bottom);
}

void CQuickBarAccountDlg::OnSize(UINT nType, int cx, int cy)
{
    CXTResizeDialog::OnSize(nType, cx, cy);
    FitChild();
}

// Enter stays in the lists.
void CQuickBarAccountDlg::OnOK() {}

void CQuickBarAccountDlg::OnDestroy()
{
    // The child windows go before their C++ objects, while the parent's handle is still valid.
    if (m_pHoldings != NULL && m_pHoldings->GetSafeHwnd() != NULL)
        m_pHoldings->DestroyWindow();
    m_pHoldings.reset();
    if (m_pPositions != NULL && m_pPositions->GetSafeHwnd() != NULL)
        m_pPositions->DestroyWindow();
    m_pPositions.reset();
    CXTResizeDialog::OnDestroy();
}
