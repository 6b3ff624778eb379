// CReportSummary: the summary band under an account report's grid. For the
// match report, six columns of buy totals with the sell totals beside them.
#pragma once

#include "app/util/ReportColorScheme.h"
#include "platform/mfc.h"

class COrderHelper;
class CReportDataBase;
class CReportFonts;
class CSummaryTable;
struct CAuthMatchSummary;

class CReportSummary {
public:
    // The buy and sell totals of the helper's result into prc; the data
    // kind colours the columns. Nothing when the result holds no order.
    void DrawAuthMatchSummary(CDC* pDC, CReportDataBase* pData, CSummaryTable* pTable, COrderHelper* pHelper,
        LPCRECT prc, ColorSchemePtr pColors, CReportFonts* pFonts);
    // The six texts of the buy row and of the sell row: fills, quantity,
    // amount, orders, open quantity, net amount. With the user's "NetRule"
    // 1 the open quantities and net amounts change sign, in the record too.
    static BOOL FormatNetSummary(CAuthMatchSummary* pSum, CString* pRow1, CString* pRow2);
    // The text between an element's tags; a text without them as it is.
    static CString StripXmlElement(CString str);
    // The user's "NetRule" setting; 0 when it is not set.
    static int ReadNetRule();
};
