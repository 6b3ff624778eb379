/*
 * Runs the query cycle that the holding views share. The query button, a change of account and
 * broadcasts from other views all end in Query; MakeRequest sends the request, and HandleResult
 * unpacks the reply and passes it to the derived view's FillRows. WindowProc is where posted and
 * broadcast notices come in. The window is registered with StockMgr from OnCreate to OnDestroy.
 */
#include "trade/editions/ViewRAVHoldingBase.h"

#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/muTradeConstants.h"
#include "trade/editions/HoldingQuery.h"
#include "trade/editions/ViewNotices.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CViewRAVHoldingBase, CViewTitleReport)

BEGIN_MESSAGE_MAP(CViewRAVHoldingBase, CViewTitleReport)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_CBN_SELCHANGE(VIEWTITLE_COMBO_ID, OnAccountSelected)
END_MESSAGE_MAP()

namespace {
// Stock accounts and the two credit kinds.
const int kAcceptedTypes[] = { 0, 1, 4 };
// Used both for the broadcast test and for the notice table, so the two agree on which data
// concerns this view.
const int kHoldingDataKind = 1;
}

CViewRAVHoldingBase::CViewRAVHoldingBase(UINT nIDTemplate) : CViewTitleReport(nIDTemplate)
{
    m_bPooledKeys = TRUE;
    m_bAutoQuery = true;
}

CViewRAVHoldingBase::~CViewRAVHoldingBase() = default;

int CViewRAVHoldingBase::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CViewTitleReport::OnCreate(lpCreateStruct) == -1)
        return -1;
    StockMgr()->AddNotifyWnd(m_hWnd);
    return 0;
}

void CViewRAVHoldingBase::OnDestroy()
{
    // Deregisters before the rows go, and the base comes last, so ClearContent still works on a
    // living window.
    StockMgr()->RemoveNotifyWnd(m_hWnd);
    ClearContent();
    CViewTitleReport::OnDestroy();
}

void CViewRAVHoldingBase::OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected)
{
    CViewTitleReport::OnTradeConnChanged(pszTSID, bConnected);
    ClearContent();
}

void CViewRAVHoldingBase::EnableControls(BOOL bEnable)
{
    if (CWnd* pQuery = GetDlgItem(VIEWTITLE_QUERY_ID))
        pQuery->EnableWindow(bEnable);
}

BOOL CViewRAVHoldingBase::AcceptAccount(const TSAccountRecord* pAccount)
{
    return pAccount != nullptr
        && std::find(std::begin(kAcceptedTypes), std::end(kAcceptedTypes), pAccount->m_nType) != std::end(kAcceptedTypes);
}

BOOL CViewRAVHoldingBase::MakeRequest()
{
    return RequestHoldings(*this);
}

BOOL CViewRAVHoldingBase::HandleResult(ITSResult* pResult)
{
    CTSPtr<ITSResultHolding> holdings;
    // A refused reply returns before the title or rows are touched, so the old list stays.
    if (ZKPResult_QueryHolding(pResult, &holdings) == 0 || !holdings)
        return FALSE;
    SetTitleWithTime(pResult->GetTime());
    return FillRows(holdings.Get());
}

void CViewRAVHoldingBase::OnAccountSelected()
{
    OnAccountChange();
    RememberStockAccount();
    // Posted, not sent: the query starts after the combo box handler has returned, by way of
    // WindowProc and OnAccountDataChanged.
    PostMessage(VIEWTITLE_WM_ACCOUNT_CHANGED, 0, 0);
}

BOOL CViewRAVHoldingBase::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == VIEWTITLE_QUERY_ID) {
        CViewTitleReport::OnCommand(wParam, lParam);
        // Marks the query as the user's own before it starts; OnAccountDataChanged sets FALSE for
        // the automatic ones.
        SetUserQuery(TRUE);
        Query();
        return TRUE;
    }
    return CViewTitleReport::OnCommand(wParam, lParam);
}

void CViewRAVHoldingBase::OnAccountDataChanged(WPARAM wParam, LPARAM lParam)
{
    if (!IsRequeryBroadcast(this, wParam, lParam, kHoldingDataKind))
        return;
    SetUserQuery(FALSE);
    Query();
}

LRESULT CViewRAVHoldingBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == VIEWTITLE_WM_ACCOUNT_CHANGED) {
        OnAccountDataChanged(wParam, lParam);
        return 1;
    }
    // The table and its lambdas live for this one message only, so they may capture this.
    const AccountViewNotices notices {
        kHoldingDataKind, [this] { Query(); }, [this](LPCTSTR pszSymbol) { OnQuoteNotify(pszSymbol); }};
    LRESULT lResult = 0;
    if (HandleAccountViewNotice(this, notices, message, wParam, lParam, lResult))
        return lResult;
    return CViewTitleReport::WindowProc(message, wParam, lParam);
}
