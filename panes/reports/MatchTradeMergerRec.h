// A row of the match report's merged view: one order and what filled of it
// in 13 cells, with one child row per fill.
#pragma once

#include "panes/reports/AuthMatchReportRec.h"

#include <vector>

class CMatchTradeMergerRec : public CAuthMatchReportRec {
    DECLARE_DYNAMIC(CMatchTradeMergerRec)
public:
    CMatchTradeMergerRec() = default;
    CMatchTradeMergerRec(const COrder* pOrder, CStockKey* pKey, ColorSchemePtr pColors);

    // One child row per fill of the order; FALSE without fills or a child
    // collection, the row whole anyway.
    BOOL AddFillRows();

    COLORREF GetItemBackColor(CXTPReportRecordItem* pItem, COLORREF clrDefault) override;
    COLORREF GetItemTextColor(CXTPReportRecordItem* pItem, CXTPReportRow* pRow, COLORREF clrDefault) override;
    COLORREF GetRowBackColor(BOOL bEven) override;

    static COLORREF GetSideStateColor(int nSide, int nState, ColorSchemePtr pColors);
    static COLORREF GetSideColor(int nSide, ColorSchemePtr pColors);

private:
    // The limit background of the order and average fill price cells.
    int PriceLimitColorID(CXTPReportRecordItem* pItem) const;
    void AddFillCells(const COrder& fill, int nAccumulated);
};
