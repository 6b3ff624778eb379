// The strategy trading view's commands on its legs: adding them through
// the symbol picker, deleting the checked ones, and sending the checked
// ones as one batch for the chosen account.
#include "panes/option/strategy/ViewStrategyDeal.h"

#include "base/AppContext.h"
#include "frame/FrameMgr.h"
#include "frame/MainFrame.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/StrategySymbolDlg.h"
#include "outside/muTrade/TradeServiceMut.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/core/PtrArray.h"
#include "trade/TradeMessages.h"
#include "trade/records/StockTradeRec.h"
#include "trade/viewbase/MutReportCtrl.h"
#include "trade/viewbase/ViewOrderUtil.h"
#include "trade/workspace/MutView.h"

namespace {

constexpr UINT kNothingChecked = 37462;
constexpr UINT kAskDelete = 37463;
constexpr UINT kNoSide = 37453;
constexpr UINT kSendID = 752;
constexpr UINT kLoadFileID = 758;
constexpr UINT kSaveFileID = 759;
constexpr int kFutOptAccount = 2;
constexpr int kGroupDocBase = 500;

} // namespace

// No account at all is refused; otherwise the type alone decides, and 0 and 2 pass.
BOOL CViewStrategyDeal::AcceptAccount(const TSAccountRecord* pAccount)
{
    return pAccount != nullptr && (pAccount->m_nType == 0 || pAccount->m_nType == kFutOptAccount);
}

void CViewStrategyDeal::OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected)
{
    for (UINT nID : {kLoadFileID, kSaveFileID})
        if (CWnd* pButton = GetDlgItem(nID))
            pButton->EnableWindow(bConnected);
    CViewTitleReport::OnTradeConnChanged(pszTSID, bConnected);
    CComboBox* pCombo = GetAccountCombo();
    // Sending needs both a connection and an account to choose, so an empty list keeps the button
    // disabled even when connected.
    if (CWnd* pSend = GetDlgItem(kSendID))
        pSend->EnableWindow(bConnected && pCombo != nullptr && pCombo->GetCount() > 0);
    // Goes back to the account of the last batch, which OnSendLegs stores in a static member and
    // which is therefore shared by all views of this kind.
    if (bConnected && !CDealMgr::strAccLastTradeIDFutOpt.IsEmpty())
        SelectAccountByID(CDealMgr::strAccLastTradeIDFutOpt, FALSE);
}

void CViewStrategyDeal::OnAddLeg(UINT nID)
{
    const BOOL bOption = nID == 740;
    CString strSymbol;
    CString strName;
    int nSide = 'B';
    // Any result but 1 ends the command with the grid untouched.
    if (StrategyGetSymbol(bOption ? MUT_STRATEGY_DEAL_OPTION : MUT_STRATEGY_DEAL_FUTURES, 1, this, strSymbol, strName,
            nSide)
        != 1)
        return;
    CWaitCursor wait;
    // The record's content is not used here; the lookup just keeps out a symbol that has no trade
    // record.
    BYTE record[96] = {};
    if (!ZNGetTradeSymbolInfo2(strSymbol, record, sizeof(record)))
        return;
    AddLeg(strSymbol, strName, nSide, bOption, -1);
    GetReport()->Populate();
}

void CViewStrategyDeal::OnDeleteChecked()
{
    CMutReportCtrl* pGrid = GetReport();
    if (pGrid->GetRecords()->GetCount() == 0)
        return;
    if (pGrid->FindFirstChecked(COL_CHECK) == nullptr) {
        ShowTopMessageStr(CStrUtil::LoadResourceString(kNothingChecked), this, MB_OK);
        return;
    }
    if (ShowMessageStr(this, CStrUtil::LoadResourceString(kAskDelete), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    CWaitCursor wait;
    // Each deletion changes the records, so the search starts afresh every time. The loop ends
    // because DeleteLeg takes the found row out of the grid.
    while (CXTPReportRecord* pRow = pGrid->FindFirstChecked(COL_CHECK))
        DeleteLeg(pRow);
    pGrid->Populate();
}

void CViewStrategyDeal::PostOrderSent(const COrder& order)
{
    auto* pTradeView = dynamic_cast<CMutView*>(GetOwner());
    CMainFrame* pFrame = GetMainFrameOf(this);
    if (pTradeView == nullptr || pFrame == nullptr)
        return;
    // A pre-order is shown in a different view from a normal order, so the flag of the order picks
    // the target.
    const std::pair<int, int> target =
        pTradeView->GetViewTarget((order.m_dwFlags & MUT_ORDER_PREORDER) != 0 ? "PreOrderView" : "QueryView");
    if (target.first < kGroupDocBase || target.second < 0)
        return;
    // The main window deletes the copy; one that cannot be posted is ours.
    auto* pCopy = new COrder(order);
    // The group goes in the low word, counted from 500, and the view in the high word: a target of
    // 503 and 2 is sent as 3 and 2.
    if (!pFrame->PostMessage(WM_ZUL_TRADEORDER, MAKELONG(target.first - kGroupDocBase, target.second),
            reinterpret_cast<LPARAM>(pCopy)))
        delete pCopy;
}

void CViewStrategyDeal::OnSendLegs()
{
    CMutReportCtrl* pGrid = GetReport();
    if (pGrid->GetRecords()->GetCount() == 0)
        return;
    // The set holds copies of the orders, each pointing back to its grid row through
    // m_pGridRecord. The rows' own orders stay as they are until the results are written back.
    CViewOrderSet set;
    CollectCheckedOrders(pGrid, set, COL_CHECK);
    if (set.orders.empty()) {
        ShowTopMessageStr(CStrUtil::LoadResourceString(kNothingChecked), this, MB_OK);
        return;
    }
    // The service of the view's frame comes first, with the deal manager's active one as the
    // fallback.
    CString strTSID = GetFrameActServiceTSID(this);
    if (strTSID.IsEmpty())
        strTSID = DealMgr()->GetActServiceTSID();
    CComboBox* pCombo = GetAccountCombo();
    const int nSel = pCombo != nullptr ? pCombo->GetCurSel() : -1;
    const auto* pAccount = nSel >= 0 ? static_cast<const TSAccountRecord*>(pCombo->GetItemDataPtr(nSel)) : nullptr;
    if (pAccount == nullptr)
        return;
    // The whole batch is checked before anything is sent, so one refused leg or one without a side
    // stops all of them.
    for (COrder& order : set.orders) {
        if (const UINT nRefusal = OrderSessionRefusal(order)) {
            ShowTopMessageStr(CStrUtil::LoadResourceString(nRefusal), this, MB_OK);
            return;
        }
        if (order.GetSide() == 'N') {
            ShowTopMessageStr(CStrUtil::LoadResourceString(kNoSide), this, MB_OK);
            pGrid->SetFocus();
            // Takes the user to the row that still needs a side.
            pGrid->FocusRecordRow(order.m_pGridRecord);
            return;
        }
        order.SetTSID(strTSID);
        order.SetAccount(pAccount->m_strID);
        order.m_strAccountName = pAccount->GetDisplayName();
        order.m_strAccountText3 = pAccount->m_strKey;
    }
    // The batch borrows pointers into set.orders, so that container must not grow or shrink until
    // the results have been read.
    CPtrArray batch;
    for (COrder& order : set.orders)
        batch.Add(&order);
    int nCount = 0;
    const BOOL bSent = DealMgr()->SendOrder(batch, MUT_AUTH_NEW, &nCount, GetMainFrameOf(this));
    // Remembered whatever the outcome of the sending.
    CDealMgr::strAccLastTradeIDFutOpt = pAccount->m_strID;
    if (bSent && nCount != 0)
        PostOrderSent(set.orders.front());
    const BOOL bKeep = IsDlgButtonChecked(KEEP_ORDER_ID) != 0;
    // With three legs sent and two accepted, one row remains when KeepOrder is off and all three
    // when it is on.
    for (const COrder& sent : set.orders) {
        CStockTradeRec* pRow = LegRow(sent.m_pGridRecord);
        COrder* pLeg = pRow != nullptr ? pRow->GetOrder() : nullptr;
        if (pLeg == nullptr)
            continue;
        *pLeg = sent;
        // The assignment overwrote the whole order, so the link to its row is set again.
        pLeg->m_pGridRecord = pRow;
        if (!bKeep && (pLeg->m_dwFlags & MUT_ORDER_ACCEPTED) != 0) {
            DeleteLeg(pRow);
            continue;
        }
        // A leg that stays drops the result of this sending so that it can go out again. The
        // strategy flag is set after the reset, so it holds whatever the reset does to the flags.
        pLeg->ResetNewOrderResData();
        pLeg->m_dwFlags |= MUT_OF_STRATEGY;
    }
    pGrid->Populate();
}
