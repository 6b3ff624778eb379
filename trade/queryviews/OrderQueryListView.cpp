#include "trade/queryviews/OrderQueryListView.h"

#include "base/AppContext.h"
#include "outside/muTrade/OrderModifyStock.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/editions/HoldingQuery.h"
#include "trade/editions/ViewNotices.h"
#include "trade/queryviews/OrderStateFilter.h"
#include "trade/queryviews/edition/RAVStockQueryOrderRec.h"
#include "trade/viewbase/MutRecItemTextButtons.h"
#include "trade/viewbase/MutReportCtrl.h"
#include "trade/viewbase/RecordItemVirtualButtons.h"
#include "trade/viewbase/RecordItemVirtualCheck.h"
#include "trade/viewbase/RecordItemVirtualText.h"
#include "trade/views/ViewErrMsgBox.h"
#include "trade/views/ViewRAVDetailDlg.h"

#include <iterator>

IMPLEMENT_DYNAMIC(COrderQueryListView, CQueryListView)

BEGIN_MESSAGE_MAP(COrderQueryListView, CQueryListView)
    ON_WM_CREATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {
const int kOrderDataKind = 1;
const UINT kTitle = 37299;
const UINT kNothingChecked = 37462;
const int kSent = 1;
const int kNothingSent = 3;
const int kNoOrders = 2;
const int kAccountItem = 3;
const int kAccepted = 1;
const DWORD kCancellable = 0x1;
// The detail link's flag: an accepted order.
const int kDetailFlag = 0x100;
const UINT kCheckAll = 58232;
const UINT kUncheckAll = 58233;
const UINT kMenuFlags = TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON;
const std::pair<UINT, int> kStates[] = { { 37285, ORDERSTATE_ALL }, { 37286, ORDERSTATE_OPEN },
    { 61115, ORDERSTATE_REFUSED }, { 41416, ORDERSTATE_UNFILLED } };
}

COrderQueryListView::COrderQueryListView(UINT nIDTemplate, const COLUMNDESC* pColumns, int nColumns, int nStates,
    BOOL bQuantityChange, int nDetailKind)
    : CQueryListView(nIDTemplate), m_pColumns(pColumns), m_nColumns(nColumns), m_nStates(nStates),
      m_bQuantityChange(bQuantityChange), m_nDetailKind(nDetailKind)
{
    m_bPooledKeys = TRUE;
}

int COrderQueryListView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CQueryListView::OnCreate(lpCreateStruct) == -1)
        return -1;
    StockMgr()->AddNotifyWnd(m_hWnd);
    ClearContent();
    InitReportColumns(m_pReport, m_pColumns, m_nColumns);
    InitAllColumns(m_pReport);
    m_pReport->Populate();
    return 0;
}

void COrderQueryListView::OnDestroy()
{
    StockMgr()->RemoveNotifyWnd(m_hWnd);
    DropAnswer();
    CQueryListView::OnDestroy();
}

void COrderQueryListView::SetTradeType(int nTradeType)
{
    CViewTitleReport::SetTradeType(nTradeType);
    m_strTitle = CStrUtil::LoadResourceString(kTitle);
}

void COrderQueryListView::OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected)
{
    CQueryListView::OnTradeConnChanged(pszTSID, bConnected);
    if (!bConnected)
        DropAnswer();
    ApplyDefaultColumnStates();
}

BOOL COrderQueryListView::HasAllAccountsEntry()
{
    return TRUE;
}

BOOL COrderQueryListView::RefitView()
{
    FitColumnsToReport(kAccountItem);
    return TRUE;
}

void COrderQueryListView::InitFilterControls()
{
    if (m_cbState.m_hWnd == NULL && ::GetDlgItem(m_hWnd, ORDERSTATE_FILTER_COMBO_ID) != NULL)
        m_cbState.SubclassDlgItem(ORDERSTATE_FILTER_COMBO_ID, this);
    if (m_cbState.m_hWnd != NULL) {
        const int nKept = std::max(m_cbState.GetCurSel(), 0);
        FillComboEntries(m_cbState, kStates, static_cast<size_t>(m_nStates));
        m_cbState.SetCurSel(nKept < m_cbState.GetCount() ? nKept : 0);
    }
    if (m_btnSelect.m_hWnd == NULL && ::GetDlgItem(m_hWnd, QUERYVIEW_SELECTMENU_ID) != NULL)
        m_btnSelect.SubclassDlgItem(QUERYVIEW_SELECTMENU_ID, this);
}

int COrderQueryListView::GetStateFilter() const
{
    const int nIndex = m_cbState.m_hWnd != NULL ? m_cbState.GetCurSel() : CB_ERR;
    return nIndex == CB_ERR ? ORDERSTATE_ALL : static_cast<int>(m_cbState.GetItemData(nIndex));
}

BOOL COrderQueryListView::OnCheckHeader(CXTPReportColumn* pColumn)
{
    if (pColumn == nullptr || pColumn->GetItemIndex() != RAVQO_CHECK)
        return FALSE;
    const BOOL bWasChecked = m_bHeaderChecked;
    m_bHeaderChecked = !bWasChecked;
    RunSelection(bWasChecked ? kUncheckAll : kCheckAll);
    return TRUE;
}

void COrderQueryListView::OnSelectionMenu()
{
    if (m_btnSelect.m_hWnd == NULL)
        return;
    m_btnSelect.Reset();
    for (UINT nID = 58230; nID <= kUncheckAll; ++nID)
        m_btnSelect.AppendItem(MF_STRING, nID, CStrUtil::LoadResourceString(nID));
    CRect rc;
    m_btnSelect.GetWindowRect(&rc);
    if (const UINT nCmd = m_btnSelect.TrackMenu(this, kMenuFlags, rc.left, rc.bottom))
        RunSelection(nCmd);
}

CViewActionKey COrderQueryListView::GetCommandActionKey()
{
    return { RAVQO_CMD_CANCEL, TRUE };
}

int COrderQueryListView::ConfirmAction(int nActionID, CViewOrderSet& set)
{
    if (nActionID < RAVQO_CMD_CANCEL || nActionID > RAVQO_CMD_MODIFYQTY)
        return 0;
    if (!set.orders.empty())
        return VIEWACTION_CONFIRMED;
    ShowMessageStr(this, CStrUtil::LoadResourceString(kNothingChecked), MB_OK);
    return VIEWACTION_NOTHING_SELECTED;
}

CViewBuildResult COrderQueryListView::BuildOrders(int nActionID, CViewOrderSet& set)
{
    CViewBuildResult built;
    built.orders = set.orders;
    built.nCode = VIEWACTION_BUILT;
    if (nActionID == RAVQO_CMD_CANCEL)
        return built;
    // A change is of one order.
    const BOOL bChange = nActionID == RAVQO_CMD_MODIFYPRICE || (m_bQuantityChange && nActionID == RAVQO_CMD_MODIFYQTY);
    if (!bChange || built.orders.size() != 1) {
        built.nCode = VIEWACTION_NOT_BUILT;
        return built;
    }
    if (RunChangeDialog(built.orders.front(), nActionID) != IDOK)
        built.nCode = kNothingSent;
    return built;
}

INT_PTR COrderQueryListView::RunChangeDialog(COrder& order, int nActionID)
{
    return COrderModifyStock::RunOn(order, nActionID == RAVQO_CMD_MODIFYPRICE ? 1 : 0, this);
}

int COrderQueryListView::AfterSend(int, const CViewBuildResult& built, std::pair<int, int> sent)
{
    if (built.orders.empty())
        return kNoOrders;
    if (!sent.first)
        return kNothingSent;
    PostSilentQuery();
    return kSent;
}

void COrderQueryListView::PrepareItem(XTP_NM_REPORTRECORDITEM* pItem)
{
    if (pItem->pItem == nullptr || pItem->pColumn == nullptr)
        return;
    const int nRow = pItem->pRow->GetIndex();
    COrder order;
    const BOOL bOrder = GetActingOrder(nRow, order);
    switch (pItem->pColumn->GetItemIndex()) {
    case RAVQO_CHECK:
        if (auto* pCheck = dynamic_cast<CRecordItemVirtualCheck*>(pItem->pItem)) {
            const BOOL bCancellable = bOrder && (order.m_dwFlags2 & kCancellable) != 0;
            pCheck->SetEditable(bCancellable);
            pCheck->SetChecked(bCancellable && IsRowChecked(nRow));
        }
        break;
    case RAVQO_BUTTONS:
        if (auto* pButtons = dynamic_cast<CMutRecItemTextButtons*>(pItem->pItem))
            HitRowButton(pItem, pButtons->GetLinks(), bOrder ? static_cast<int>(order.m_dwFlags2) : 0);
        break;
    case RAVQO_DETAIL:
        if (auto* pLink = dynamic_cast<CRecordItemVirtualButtons*>(pItem->pItem))
            HitRowButton(pItem, pLink->GetLinks(), bOrder && order.m_nResult == kAccepted ? kDetailFlag : 0);
        break;
    case RAVQO_REPLY:
        if (auto* pReply = dynamic_cast<CRecordItemVirtualText*>(pItem->pItem))
            pReply->SetUnderline(bOrder && order.m_nResult != kAccepted);
        break;
    default:
        break;
    }
}

void COrderQueryListView::OnItemClick(XTP_NM_REPORTRECORDITEM* pItem)
{
    const int nRow = pItem->pRow->GetIndex();
    COrder order;
    if (pItem->pColumn == nullptr || !GetActingOrder(nRow, order))
        return;
    switch (pItem->pColumn->GetItemIndex()) {
    case RAVQO_CHECK:
        ToggleRowCheck(nRow);
        m_pReport->RedrawControl();
        break;
    case RAVQO_BUTTONS:
        if (auto* pButtons = dynamic_cast<CMutRecItemTextButtons*>(pItem->pItem))
            if (HitRowButton(pItem, pButtons->GetLinks(), static_cast<int>(order.m_dwFlags2)) != nullptr)
                RunNotifyAction(pItem);
        break;
    case RAVQO_DETAIL:
        if (auto* pLink = dynamic_cast<CRecordItemVirtualButtons*>(pItem->pItem))
            if (HitRowButton(pItem, pLink->GetLinks(), order.m_nResult == kAccepted ? kDetailFlag : 0) != nullptr)
                CViewRAVDetailDlg::ShowForOrder(m_nDetailKind, order, this);
        break;
    default:
        break;
    }
}

void COrderQueryListView::OnReplyLink(XTP_NM_REPORTRECORDITEM* pItem)
{
    COrder order;
    if (pItem->pColumn == nullptr || pItem->pColumn->GetItemIndex() != RAVQO_REPLY
        || !IsLinkCell(RAVQO_REPLY, pItem->pRow->GetIndex()) || !GetActingOrder(pItem->pRow->GetIndex(), order))
        return;
    CViewErrMsgBox::ShowForOrder(DealMgr()->GetActServiceTSID(), order, this);
}

BOOL COrderQueryListView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* pHeader = reinterpret_cast<NMHDR*>(lParam);
    auto* pItem = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(lParam);
    if (pHeader == nullptr || pHeader->idFrom != VIEWREPORT_GRID_ID || !m_pReport->IsVirtualMode())
        return CQueryListView::OnNotify(wParam, lParam, pResult);
    const int nCode = static_cast<int>(pHeader->code);
    if (nCode != NM_ITEMPREDRAW && nCode != NM_ITEMBUTTONCLICK && nCode != XTP_NM_REPORT_HYPERLINK)
        return CQueryListView::OnNotify(wParam, lParam, pResult);
    if (pItem->pRow == nullptr)
        return TRUE;
    if (nCode == NM_ITEMPREDRAW) {
        PrepareItem(pItem);
    } else if (nCode == NM_ITEMBUTTONCLICK) {
        OnItemClick(pItem);
        *pResult = 1;
    } else {
        OnReplyLink(pItem);
    }
    return TRUE;
}

BOOL COrderQueryListView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    if (HIWORD(wParam) == CBN_SELCHANGE && nID == ORDERSTATE_FILTER_COMBO_ID) {
        RefillRows();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && nID == QUERYVIEW_SELECTMENU_ID) {
        OnSelectionMenu();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && nID == QUERYVIEW_ACTION_ID) {
        RunCommandAction(RAVQO_CHECK);
        return TRUE;
    }
    return CQueryListView::OnCommand(wParam, lParam);
}

LRESULT COrderQueryListView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const AccountViewNotices notices { kOrderDataKind, [this] { Query(); }, [](LPCTSTR) {} };
    LRESULT lResult = 0;
    if (HandleAccountViewNotice(this, notices, message, wParam, lParam, lResult))
        return lResult;
    return CQueryListView::WindowProc(message, wParam, lParam);
}
