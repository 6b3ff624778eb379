// The query lists driven as a person does: a header clicked to sort, and,
// in the past-days lists, the account chosen and the span from yyyymmdd
// nFrom to nTo picked and asked for; a page of the shipped 帳務 tabs
// opened; an ordinary row's cell read.
#pragma once

#include "trade/TradeMessages.h"
#include "trade/viewbase/MutReportCtrl.h"
#include "trade/viewbase/ViewTitleReport.h"
#include "trade/workspace/MutView.h"
#include "trade/workspace/ViewTabContainer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

inline void QueryHistorySpan(CViewTitleBase* pView, int nFrom, int nTo)
{
    for (auto [bStart, nDate] : { std::pair(TRUE, nFrom), std::pair(FALSE, nTo) }) {
        SYSTEMTIME day {};
        day.wYear = static_cast<WORD>(nDate / 10000);
        day.wMonth = static_cast<WORD>(nDate / 100 % 100);
        day.wDay = static_cast<WORD>(nDate % 100);
        ASSERT_TRUE(pView->SetQueryDate(bStart, &day));
    }
    pView->SendMessage(WM_COMMAND, MAKEWPARAM(VIEWTITLE_QUERY_ID, BN_CLICKED), 0);
}

// The account entry nIndex chosen (-1 none) as a click does.
inline void SelectHistoryAccount(CViewTitleBase* pView, int nIndex)
{
    CComboBox* pAccounts = pView->GetAccountCombo();
    pAccounts->SetCurSel(nIndex);
    pView->SendMessage(WM_COMMAND, MAKEWPARAM(VIEWTITLE_COMBO_ID, CBN_SELCHANGE),
        reinterpret_cast<LPARAM>(pAccounts->m_hWnd));
}

// The column of item nItem sorted up or down, as a header click does.
inline void SortQueryList(CViewTitleReport* pView, int nItem, BOOL bIncreasing)
{
    CMutReportCtrl* pReport = pView->GetReport();
    CXTPReportColumn* pColumn = pReport->GetColumns()->Find(nItem);
    pReport->GetColumns()->SetSortColumn(pColumn, bIncreasing);
    pView->SendMessage(MUT_WM_HEADERCLICKED, reinterpret_cast<WPARAM>(pColumn), 0);
    NMHDR header {};
    header.hwndFrom = pReport->GetSafeHwnd();
    header.idFrom = VIEWREPORT_GRID_ID;
    header.code = static_cast<UINT>(XTP_NM_REPORT_SORTORDERCHANGED);
    pView->SendMessage(WM_NOTIFY, VIEWREPORT_GRID_ID, reinterpret_cast<LPARAM>(&header));
}

// The page of layout section "View-nPlace" of the group's accounts tabs
// (the securities group's 帳務 at tab 8 unless told), as its menu item
// opens it; NULL when it is not a TView.
template <class TView>
TView* ShowAccountsPage(CMutView* pTradeView, int nPlace, int nAccountsTab = 8)
{
    pTradeView->SelectTab(nAccountsTab);
    auto* pContainer = dynamic_cast<CViewTabContainer*>(CWnd::FromHandlePermanent(pTradeView->GetActiveWnd()));
    if (pContainer == nullptr)
        return nullptr;
    pTradeView->SelectSubTab(nPlace);
    return dynamic_cast<TView*>(pContainer->GetCurrentView());
}

// The caption of item nItem of an ordinary grid's record nRow; "?" past them.
inline CString RecordCaption(CXTPReportControl* pReport, int nRow, int nItem)
{
    CXTPReportRecord* pRecord = pReport->GetRecords()->GetAt(nRow);
    CXTPReportRecordItem* pItem = pRecord != nullptr ? pRecord->GetItem(nItem) : nullptr;
    return pItem != nullptr ? pItem->GetCaption(pReport->GetColumns()->Find(nItem)) : CString("?");
}

// A number cell's caption read back, its thousands separators dropped.
inline double CaptionNumber(const CString& strCaption)
{
    CString strText = strCaption;
    strText.Remove(',');
    return std::atof(strText.GetString());
}
