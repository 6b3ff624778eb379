// The rows of the financing report: one credit position each, with what
// the query server gave for it and its live price and maintenance ratio.
// The order copy holds the position: its trade kind (5 financed, 6 short),
// shares, opening price and date, and the amounts that stand for it.
#pragma once

#include "outside/muTrade/CreditRecords.h"
#include "panes/reports/AuthMatchReportRec.h"

class CFinanceQueryRec : public CAuthMatchReportRec {
    DECLARE_DYNAMIC(CFinanceQueryRec)
public:
    // The position's order copy; FALSE without a symbol.
    static BOOL ImportCredit(const CCredit& credit, COrder* pOrder);
    // The live ratio (percent) at dPrice: a financed position's worth over
    // its loan, a short sale's collateral and proceeds over its worth; 0
    // where nothing stands against it.
    static double CalcRatio(const COrder& order, double dPrice);

    // The live price cell from the key's last price, then the ratio cell.
    void UpdateLive();

    COLORREF GetItemBackColor(CXTPReportRecordItem* pItem, COLORREF clrDefault) override;
    COLORREF GetItemTextColor(CXTPReportRecordItem* pItem, CXTPReportRow* pRow, COLORREF clrDefault) override;
    COLORREF GetRowBackColor(BOOL bEven) override;

protected:
    CFinanceQueryRec(const COrder* pOrder, CStockKey* pKey, ColorSchemePtr pColors, int nRatioItem, int nPriceItem);

    // The first cells all rows share: the symbol, the kind and the shares
    // (in lots for nSalesMenuKind 0).
    void AddPositionCells(int nSalesMenuKind);
    CXTPReportRecordItem* AddDateCell();
    void AddAmountCells();
    CXTPReportRecordItem* AddRatioCell(double dRatio);

    int m_nRatioItem;
    int m_nPriceItem;
};

// Symbol, kind, shares, opened, collateral, guarantee, the server's ratio,
// the live ratio, the live price.
class CFinanceQueryPreRec : public CFinanceQueryRec {
    DECLARE_DYNAMIC(CFinanceQueryPreRec)
public:
    CFinanceQueryPreRec(const COrder* pOrder, CStockKey* pKey, ColorSchemePtr pColors, int nSalesMenuKind);
};

// Symbol, kind, shares, price, date, collateral, guarantee, the server's
// ratio, the live ratio, the live price.
class CFinanceDetailPreRec : public CFinanceQueryRec {
    DECLARE_DYNAMIC(CFinanceDetailPreRec)
public:
    CFinanceDetailPreRec(const COrder* pOrder, CStockKey* pKey, ColorSchemePtr pColors, int nSalesMenuKind);
};
