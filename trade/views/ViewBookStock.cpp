#include "trade/views/ViewBookStock.h"

#include "base/ListColumnFit.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muUtil/StrUtil.h"

#include <cstring>
#include <functional>
#include <iterator>
#include <utility>

IMPLEMENT_DYNCREATE(CViewBookStock, CViewTitleListView)

namespace {

const UINT kTitle = 37318;
const char kAccountKind = '5';
const UINT kLabels[] = { 37434, 37435, 37436 };
const LISTCOLDESC kColumns[] = { { 37710, 0, 76 }, { 37711, 0, 63 }, { 37712, 0, 180 }, { 37713, 1, 110 },
    { 37714, 1, 63 }, { 37715, 1, 63 }, { 37716, 1, 63 }, { 37717, 1, 63 }, { 37718, 1, 90 }, { 37719, 1, 90 },
    { 37720, 1, 64 }, { 37721, 1, 64 }, { 37722, 1, 64 }, { 37723, 1, 64 }, { 37724, 1, 100 } };
// Columns 7 to 14: these figures.
const int kFigureColumns[] = { 2, 7, 8, 10, 11, 9, 12, 6 };

CString Number(LPCTSTR lpszFormat, long long nValue)
{
    CString strText;
    strText.Format(lpszFormat, nValue);
    return COrderUtil::ConvertNumber(strText, -1);
}

}

CViewBookStock::CViewBookStock() : CViewBookStock(VIEWBOOKSTOCK_TEMPLATE_ID) {}

CViewBookStock::CViewBookStock(UINT nIDTemplate) : CViewTitleListView(nIDTemplate) {}

CViewBookStock::~CViewBookStock() = default;

void CViewBookStock::DoDataExchange(CDataExchange* pDX)
{
    CViewTitleListView::DoDataExchange(pDX);
    if (m_lstSummary.m_hWnd == NULL && GetDlgItem(VIEWBOOK_SUMMARY_ID) != NULL)
        m_lstSummary.SubclassDlgItem(VIEWBOOK_SUMMARY_ID, this);
    for (auto [pPicker, nID] : { std::pair(&m_dtFrom, VIEWTITLE_START_DATE_ID), std::pair(&m_dtTo, VIEWTITLE_END_DATE_ID) })
        if (pPicker->m_hWnd == NULL && GetDlgItem(nID) != NULL)
            pPicker->SubclassDlgItem(nID, this);
}

void CViewBookStock::SetTradeType(int nTradeType)
{
    CViewTitleListView::SetTradeType(nTradeType);
    m_strTitle = CStrUtil::LoadResourceString(kTitle);
}

void CViewBookStock::OnInitialUpdate()
{
    if (IsInitialUpdateDone())
        return;
    CViewTitleBase::OnInitialUpdate();
    if (!HasListColumns())
        InitListColumns(kColumns, static_cast<int>(std::size(kColumns)));
    SetUpSummary();
    CRect rc;
    GetClientRect(&rc);
    LayoutList(rc.Width(), rc.Height());
}

BOOL CViewBookStock::SetUpSummary()
{
    if (m_lstSummary.m_hWnd == NULL)
        return FALSE;
    while (m_lstSummary.DeleteColumn(0)) {
    }
    for (int i = 0; i < 6; ++i)
        m_lstSummary.InsertColumn(i, "", i % 2 == 0 ? LVCFMT_CENTER : LVCFMT_LEFT, i % 2 == 0 ? 96 : 120);
    m_lstSummary.SetExtendedStyle(0x421);
    MakeOwnerDrawn(m_lstSummary);
    m_lstSummary.DeleteAllItems();
    m_lstSummary.InsertItem(0, CStrUtil::LoadResourceString(kLabels[0]));
    for (int i = 1; i < 3; ++i)
        m_lstSummary.SetItemText(0, 2 * i, CStrUtil::LoadResourceString(kLabels[i]));
    SetSummaryValues(0, 0, 0);
    return TRUE;
}

void CViewBookStock::SetSummaryValues(long long nOut, long long nIn, long long nNet)
{
    if (m_lstSummary.m_hWnd == NULL || m_lstSummary.GetItemCount() == 0)
        return;
    const long long values[] = { nOut, nIn, nNet };
    for (int i = 0; i < 3; ++i)
        m_lstSummary.SetItemText(0, 2 * i + 1, Number("%lld", values[i]));
    AutoSizeListColumns(&m_lstSummary, 1);
}

void CViewBookStock::ClearContent()
{
    CViewTitleListView::ClearContent();
    SetSummaryValues(0, 0, 0);
}

void CViewBookStock::LayoutList(int cx, int cy)
{
    if (m_lstSummary.m_hWnd == NULL)
        return;
    CRect rc;
    m_lstSummary.GetWindowRect(&rc);
    ScreenToClient(&rc);
    m_lstSummary.MoveWindow(rc.left, cy - rc.Height(), 65535, rc.Height());
    CViewTitleListView::LayoutList(cx, cy - rc.Height());
}

BOOL CViewBookStock::HasListColumns()
{
    return m_wndList.m_hWnd != NULL && m_wndList.GetHeaderCtrl() != NULL
        && m_wndList.GetHeaderCtrl()->GetItemCount() > 0;
}

int CViewBookStock::AddListItem(COrder* pOrder)
{
    CXTListCtrl& list = m_wndList;
    const int nRow = list.m_hWnd != NULL ? list.GetItemCount() : -1;
    if (nRow < 0
        || list.InsertItem(nRow, pOrder->m_tOrderDate > 0 ? CTime(pOrder->m_tOrderDate).Format("%Y/%m/%d") : CString()) < 0)
        return -1;
    list.SetItemText(nRow, 1, pOrder->FormatOTString(DealMgr()->GetCreditType(), 1, 0));
    list.SetItemText(nRow, 2, pOrder->FormatSymbolString(1));
    list.SetItemText(nRow, 3, Number("%lld", static_cast<long long>(pOrder->m_nQty)));
    CString strPrice;
    strPrice.Format("%g", pOrder->m_dPrice);
    list.SetItemText(nRow, 4, strPrice);
    long long nValue = 0;
    memcpy(&nValue, &pOrder->m_anExt[4], sizeof nValue);
    list.SetItemText(nRow, 5, Number("%lld", nValue));
    CString strMoney;
    strMoney.Format("%.02f", pOrder->m_adExt[0]);
    list.SetItemText(nRow, 6, COrderUtil::ConvertNumber(strMoney, -1));
    for (int i = 0; i < static_cast<int>(std::size(kFigureColumns)); ++i)
        list.SetItemText(nRow, 7 + i, Number("%lld", static_cast<long long>(pOrder->m_anExt[kFigureColumns[i]])));
    list.SetItemData(nRow, reinterpret_cast<DWORD_PTR>(pOrder));
    return nRow;
}

int CViewBookStock::Query()
{
    const int nFrom = GetQueryDate(TRUE);
    const int nTo = GetQueryDate(FALSE);
    if (nFrom == 0 || nTo == 0 || nFrom > nTo)
        return 0;
    return RunQuery(&CViewBookStock::QueryTransfers);
}

int CViewBookStock::RunQuery(int (CViewBookStock::*pQuery)())
{
    CWnd* pButton = GetDlgItem(VIEWTITLE_QUERY_ID);
    if (pButton != NULL)
        pButton->EnableWindow(FALSE);
    int nDone = 0;
    CComboBox* pAccounts = GetAccountCombo();
    if (SetAccountIndex(pAccounts != NULL ? pAccounts->GetCurSel() : -1, TRUE))
        nDone = (this->*pQuery)();
    if (pButton != NULL)
        pButton->EnableWindow(TRUE);
    return nDone;
}

CTSPtr<ITSResult> CViewBookStock::AskForAccount(const std::function<int(ITSObject*, ITSRequest**)>& make)
{
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
    const TSAccountRecord* pAccount = GetCurAccountData();
    CTSPtr<ITSRequest> request;
    ZKP_ACCOUNT_INFO account {};
    if (!object || pAccount == nullptr || make(object.Get(), &request) == 0 || !request
        || !DealMgr()->BuildRequestAccInfo(object.Get(), &account, pAccount->m_strID, pAccount->m_strKey, kAccountKind)
        || request->SetAccountInfo(&account) < 0)
        return CTSPtr<ITSResult>();
    CTSPtr<ITSResult> result;
    if (!DealMgr()->HandleRequest(request.Get(), &result, 1, 1))
        return CTSPtr<ITSResult>();
    return result;
}

int CViewBookStock::QueryTransfers()
{
    ZKP_QUERYTRANS info;
    info.nFrom = GetQueryDate(TRUE);
    info.nTo = GetQueryDate(FALSE);
    CTSPtr<ITSResult> result
        = AskForAccount([&info](ITSObject* pObject, ITSRequest** ppRequest) { return ZKPRequest_QueryTrans(pObject, ppRequest, &info); });
    CTSPtr<ITSResultQueryTrans> typed;
    if (!result || ZKPResult_QueryTrans(result.Get(), &typed) == 0 || !typed)
        return 0;
    SetTitleWithTime(result->GetTime());
    FillTransfers(*typed.Get());
    return 1;
}

void CViewBookStock::FillTransfers(ITSResultQueryTrans& typed)
{
    ClearContent();
    long long nOut = 0;
    long long nIn = 0;
    for (int i = 0; i < typed.GetCount(); ++i) {
        const ZKP_QUERYTRANS_RECORD* pRecord = typed.GetRecord(i);
        if (pRecord == NULL)
            continue;
        auto* pOrder = new COrder;
        pOrder->m_nDeal = 0;
        pOrder->ImportBookStockResData(pRecord);
        pOrder->m_nSequence = AddListItem(pOrder);
        if (pOrder->m_nSequence < 0) {
            delete pOrder;
            continue;
        }
        (pOrder->m_anExt[6] <= 0 ? nOut : nIn) += pOrder->m_anExt[6];
    }
    WidenListColumnsToText(&m_wndList);
    SetSummaryValues(-nOut, nIn, nIn + nOut);
}

LRESULT CViewBookStock::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (HandleOwnerDrawnList(message, wParam, lParam, VIEWBOOK_SUMMARY_ID, &m_lstSummary))
        return TRUE;
    return CViewTitleListView::WindowProc(message, wParam, lParam);
}

BOOL CViewBookStock::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == VIEWTITLE_QUERY_ID) {
        Query();
        return TRUE;
    }
    return CViewTitleListView::OnCommand(wParam, lParam);
}

BOOL CViewBookStock::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* pHeader = reinterpret_cast<NMHDR*>(lParam);
    // The summary line is never selected.
    if (pHeader != nullptr && pHeader->idFrom == VIEWBOOK_SUMMARY_ID && pHeader->code == LVN_ITEMCHANGING) {
        *pResult = 1;
        return TRUE;
    }
    return CViewTitleListView::OnNotify(wParam, lParam, pResult);
}
