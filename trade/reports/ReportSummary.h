// CReportSummary: the summary band under an account report's grid. For the
// match report, six columns of buy totals with the sell totals beside them;
// for a credit account, eight figures of its credit position with the
// whole account's maintenance ratio.
#pragma once

#include "base/ReportColorScheme.h"
#include "platform/mfc.h"

class COrderHelper;
class CReportDataBase;
class CCreditSummaryTable;
class CReportFonts;
class CStockkeyPoolMgr;
class CSummaryTable;
struct CAuthMatchSummary;

class CReportSummary {
public:
    // The positions' market value over what stands against it: financed
    // shares against their loans, short-sale collateral and proceeds
    // against the shares sold. Each position's symbol takes the quote
    // server's form and joins the pool. The ratio is kept, and kept as it
    // was while nothing stands against the positions; 0 without positions
    // (the kept ratio untouched).
    double CalcMaintenanceRatio(COrderHelper* pHelper, CStockkeyPoolMgr* pPool);
    double GetMaintenanceRatio() const { return m_dRatio; }
    // The helper's credit summary into prc in clr: the two texts of
    // pAccount at bytes 11 and 22, the amounts, the kept ratio and the
    // account's state; "--" for the amounts of an account without credit
    // data. pData and pUnused are not read.
    void DrawCreditSummary(CDC* pDC, CReportDataBase* pData, CCreditSummaryTable* pTable, COrderHelper* pHelper,
        LPCRECT prc, const char* pAccount, void* pUnused, COLORREF clr, CReportFonts* pFonts);
    // The eight texts DrawCreditSummary shows, FALSE without a summary.
    BOOL FormatCreditSummary(COrderHelper* pHelper, const char* pAccount, CString* pTexts, int* pnStatus) const;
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

private:
    double m_dRatio = 0;
};
