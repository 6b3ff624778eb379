// The data kinds of the financing report: the account's credit positions,
// as a list (sales-menu kinds 1 and 2) or with their opening prices (kind
// 0). Each row follows its symbol's last price and keeps its maintenance
// ratio at that price.
#pragma once

#include "trade/reports/MatchListData.h"

#include <string>
#include <vector>

class COrder;
class CXTPReportRecord;

class CFinanceQueryData : public CMatchListData {
public:
    // The query codes of the kind, in request order.
    virtual std::vector<std::string> GetQueryCodes() const = 0;

    std::vector<std::string> GetColumnTags() override;
    BOOL FillRecords(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, ColorSchemePtr pColors) override;
    BOOL OnQuoteUpdate(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, CString strSymbol, ColorSchemePtr pColors) override;
    BOOL OnQuoteRefresh(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, ColorSchemePtr pColors) override;

protected:
    CFinanceQueryData(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts, const char* pszKind,
        std::vector<COLUMNDESC> columns, std::vector<std::string> tags);
    // A kind of the same query with a title and colours of its own.
    CFinanceQueryData(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts, const char* pszKind,
        std::vector<COLUMNDESC> columns, std::vector<std::string> tags, UINT nTitleID, const CMatchListColors& colors);
    virtual CXTPReportRecord* MakeRow(const COrder& order, CStockKey* pKey, ColorSchemePtr pColors, int nSalesMenuKind) = 0;

private:
    // The rows of pOnly (all rows when NULL, each key's quote updated first).
    BOOL UpdateRows(CStockKey* pOnly);

    std::vector<std::string> m_tags;
};

class CFinanceQueryPreData : public CFinanceQueryData {
public:
    CFinanceQueryPreData(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts);
    std::vector<std::string> GetQueryCodes() const override;

protected:
    CXTPReportRecord* MakeRow(const COrder& order, CStockKey* pKey, ColorSchemePtr pColors, int nSalesMenuKind) override;
};

class CFinanceDetailPreData : public CFinanceQueryData {
public:
    CFinanceDetailPreData(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts);
    std::vector<std::string> GetQueryCodes() const override;

protected:
    CXTPReportRecord* MakeRow(const COrder& order, CStockKey* pKey, ColorSchemePtr pColors, int nSalesMenuKind) override;
};
