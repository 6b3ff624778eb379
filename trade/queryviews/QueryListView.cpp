#include "trade/queryviews/QueryListView.h"

#include "outside/muUtil/StrUtil.h"
#include "trade/viewbase/CustomReportHeader.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <vector>

IMPLEMENT_DYNAMIC(CQueryListView, CViewQuery)

BEGIN_MESSAGE_MAP(CQueryListView, CViewQuery)
    ON_CBN_SELCHANGE(VIEWTITLE_COMBO_ID, OnAccountSelected)
END_MESSAGE_MAP()

CQueryListView::CQueryListView(UINT nIDTemplate) : CViewQuery(nIDTemplate) { }

int CQueryListView::QueryStock()
{
    CViewTitleBase::Query();
    return 1;
}

int CQueryListView::QueryFutOpt()
{
    return QueryStock();
}

void CQueryListView::EnableControls(BOOL bEnable)
{
    if (CWnd* pQuery = GetDlgItem(VIEWTITLE_QUERY_ID))
        pQuery->EnableWindow(bEnable);
}

void CQueryListView::OnHeaderClicked(CXTPReportColumn*) {}

void CQueryListView::SortRows() {}

int CQueryListView::GetSortDirection() const
{
    auto* pHeader = m_pReport != nullptr ? dynamic_cast<CCustomReportHeader*>(m_pReport->GetReportHeader()) : nullptr;
    return pHeader != nullptr ? pHeader->GetSortDirection() : 0;
}

BOOL CQueryListView::SendForAccounts(ITSObject* pObject, const CTSPtr<ITSRequest>& request)
{
    std::vector<ZKP_ACCOUNT_INFO> accounts;
    if (!request || !CollectRequestAccounts(pObject, accounts))
        return FALSE;
    for (size_t i = 0; i < accounts.size(); ++i)
        if ((i == 0 ? request->SetAccountInfo(&accounts[i]) : request->AddAccount(&accounts[i])) < 0)
            return FALSE;
    AddPendingRequest(request);
    if (!SetRequestNotify(request)) {
        RemovePendingRequest(request);
        return FALSE;
    }
    return TRUE;
}

void CQueryListView::OnAccountSelected()
{
    OnAccountChange();
    PostMessage(VIEWTITLE_WM_ACCOUNT_CHANGED, 0, 0);
}

BOOL CQueryListView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (pHeader != nullptr && pHeader->idFrom == VIEWREPORT_GRID_ID
        && pHeader->code == static_cast<UINT>(XTP_NM_REPORT_SORTORDERCHANGED)) {
        SortRows();
        return TRUE;
    }
    return CViewQuery::OnNotify(wParam, lParam, pResult);
}

BOOL CQueryListView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == VIEWTITLE_QUERY_ID) {
        CViewTitleReport::OnCommand(wParam, lParam);
        SetUserQuery(TRUE);
        Query();
        return TRUE;
    }
    return CViewTitleReport::OnCommand(wParam, lParam);
}

LRESULT CQueryListView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == MUT_WM_HEADERCLICKED) {
        OnHeaderClicked(reinterpret_cast<CXTPReportColumn*>(wParam));
        return 1;
    }
    return CViewQuery::WindowProc(message, wParam, lParam);
}

void FillComboEntries(CComboBox& combo, const std::pair<UINT, int>* pEntries, size_t nCount)
{
    combo.ResetContent();
    for (size_t i = 0; i < nCount; ++i)
        combo.SetItemData(combo.AddString(CStrUtil::LoadResourceString(pEntries[i].first)),
            static_cast<DWORD_PTR>(pEntries[i].second));
}
