// A row of the match report's order view: one order in 13 cells, with one
// child row per fill.
#pragma once

#include "panes/reports/AuthMatchReportRec.h"

#include <vector>

class CMatchSortRec : public CAuthMatchReportRec {
    DECLARE_DYNAMIC(CMatchSortRec)
public:
    CMatchSortRec() = default;
    CMatchSortRec(const COrder* pOrder, CStockKey* pKey, ColorSchemePtr pColors);

    // One child row per fill of the order; FALSE without fills or a child
    // collection, the row whole anyway.
    BOOL AddFillRows();

    COLORREF GetItemBackColor(CXTPReportRecordItem* pItem, COLORREF clrDefault) override;
    COLORREF GetItemTextColor(CXTPReportRecordItem* pItem, CXTPReportRow* pRow, COLORREF clrDefault) override;
    COLORREF GetRowBackColor(BOOL bEven) override;

    static COLORREF GetSideStateColor(int nSide, int nState, ColorSchemePtr pColors);
    static COLORREF GetStateColor(int nState, ColorSchemePtr pColors);
    static COLORREF GetSideColor(int nSide, ColorSchemePtr pColors);
    static COLORREF GetPriceChangeColor(CStockKey* pKey, ColorSchemePtr pColors);

private:
    // The limit background of the order, fill and live price cells.
    int PriceLimitColorID(CXTPReportRecordItem* pItem) const;
    void AddFillCells(const COrder& fill);
};
