// The inventory report's data kind: a row per securities holding of the
// account, its live price and change ratio beside the cash, financed and
// short-sold quantities, asked with the account's credit summary.
#pragma once

#include "trade/reports/FinanceQueryData.h"

class CStoreQueryData : public CFinanceQueryData {
public:
    CStoreQueryData(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts);
    std::vector<std::string> GetQueryCodes() const override;
    BOOL FillRecords(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, ColorSchemePtr pColors) override;
    BOOL OnQuoteUpdate(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, CString strSymbol, ColorSchemePtr pColors) override;
    BOOL OnQuoteRefresh(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, ColorSchemePtr pColors) override;
    // A symbol of a row, or one only of the credit positions: the account
    // block follows it too.
    BOOL ContainsSymbol(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, CString strSymbol) override;

    // The quantity columns under their groups' captions.
    BOOL InitHeader() override;
    // The report's own paint manager, its header as tall as the tree's levels.
    BOOL InitPaintManager() override;

protected:
    CXTPReportRecord* MakeRow(const COrder& order, CStockKey* pKey, ColorSchemePtr pColors, int nSalesMenuKind) override;
};
