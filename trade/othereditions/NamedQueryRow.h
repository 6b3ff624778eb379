// The other editions' named-page answers: a row of field texts per Row
// element, each field read by its attribute name ("" when absent), and the
// cells its rows share.
#pragma once

#include "platform/core/String.h"

#include <vector>

class CMutBaseRecItem;
class CXTPReportRecordItem;

typedef std::vector<CString> NamedQueryRow;

// The rows of an answer's text with the nNames fields ppNames names;
// FALSE for a text that is not XML.
BOOL ReadNamedQueryRows(const CString& strAnswer, const char* const* ppNames, size_t nNames, std::vector<NamedQueryRow>& rows);
// A number's text read, an empty or unreadable one as 0.
double NamedQueryNumber(const CString& strText);
// The date cell of a yyyymmdd text, "%Y/%m/%d"; an empty cell for no date.
CXTPReportRecordItem* NamedQueryDateCell(const CString& strDate);
CMutBaseRecItem* NamedQueryTextCell(const CString& strText);
// The number of a text in pszFormat ("" for the default format).
CXTPReportRecordItem* NamedQueryNumberCell(const CString& strText, const char* pszFormat);
// A sum's text with nDecimals decimals and thousands separators.
CString NamedQueryTotalText(double dValue, int nDecimals);
// A totals row's gain, and its rate over dBase when dBase is above 0 (else
// empty), in colour 0 for a loss.
void NamedQuerySetGainTotals(CMutBaseRecItem* pNet, CMutBaseRecItem* pRate, double dNet, double dBase);
// 上市, 上櫃 or 興櫃 of the market codes T, O and E; any other as it is.
CString NamedQueryMarketText(const CString& strCode);
// 買進 or 賣出 of the side codes B and S in their trade colours; empty in
// colour 5 for any other.
CMutBaseRecItem* NamedQuerySideCell(const CString& strSide);
// The credit kind of the service's code (1 to 16), 現股 for cash.
CMutBaseRecItem* NamedQueryKindCell(const CString& strCode);
// A cell of one framed button.
CXTPReportRecordItem* NamedQueryButtonCell(UINT nID, UINT nCaption, int nWidth);
// The service's credit code (1 to 16, else 0) as the request's trade
// type: cash 0, the margin kinds 1, 3, 5 and 7, the short kinds 2, 4, 6
// and 8.
int NamedQueryCodeNumber(const CString& strCode);
int NamedQueryTradeType(const CString& strCode);
