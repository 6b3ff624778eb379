// A double-click on a match report line's query link: the account whose
// page to open and the line's market, which picks the securities or the
// futures page.
#pragma once

#include "platform/mfc.h"

// From the bar's list and from the pane's list.
#define WM_MATCHREPORT_BAR_QUERY 0x6C1
#define WM_MATCHREPORT_PANE_QUERY 0x6BC

struct MatchReportQueryRequest {
    CString m_strAccount;
    int m_nMarket = 0;
};

// The address of the account's page: URL item 60 for the securities
// markets 1 to 3, 61 for futures and options (5 and 6), the account in
// place of its first "%s". Empty for another market or without the item.
CString BuildMatchReportQueryUrl(const MatchReportQueryRequest& request, const CString& strStockUrl,
    const CString& strFutOptUrl);

// Opens the account's page in pWnd's main window, at its account child; 1
// when a page was asked for, else 0.
LRESULT OpenMatchReportQuery(CWnd* pWnd, const MatchReportQueryRequest* pRequest);
