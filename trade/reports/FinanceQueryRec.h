// The rows of the financing report: one credit position each, with what
// the query server gave for it and its live price and maintenance ratio.
// The order copy holds the position as COrder::ImportOrder gives it.
#pragma once

#include "panes/reports/AuthMatchReportRec.h"

class CFinanceQueryRec : public CAuthMatchReportRec {
    DECLARE_DYNAMIC(CFinanceQueryRec)
public:
    // The live ratio (percent) at dPrice: a financed position's worth over
    // its loan, a short sale's collateral and proceeds over its worth; 0
    // where nothing stands against it.
    static double CalcRatio(const COrder& order, double dPrice);

    // The live price cell from the key's last price, then the ratio cell.
    void UpdateLive();

    COLORREF GetItemBackColor(CXTPReportRecordItem* pItem, COLORREF clrDefault) override;
    COLORREF GetItemTextColor(CXTPReportRecordItem* pItem, CXTPReportRow* pRow, COLORREF clrDefault) override;
    COLORREF GetRowBackColor(BOOL bEven) override;
    // Financed rows in one colour, short sales in another.
    static COLORREF GetTypeColor(int nOrderType, const ColorSchemePtr& pColors);

protected:
    CFinanceQueryRec(const COrder* pOrder, CStockKey* pKey, ColorSchemePtr pColors, int nRatioItem, int nPriceItem);

    // The first cells all rows share: the symbol, the kind and the shares
    // (in lots for nSalesMenuKind 0).
    void AddPositionCells(int nSalesMenuKind);
    CXTPReportRecordItem* AddDateCell();
    void AddAmountCells();
    CXTPReportRecordItem* AddRatioCell(double dRatio, BOOL bBlankZero);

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
