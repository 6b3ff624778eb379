// A row of the match report's order view: one order in 13 cells, with one
// child row per fill.
#pragma once

#include "panes/reports/AuthMatchReportRec.h"

#include <vector>

class CMatchSortRec : public CAuthMatchReportRec {
    DECLARE_DYNAMIC(CMatchSortRec)
public:
    CMatchSortRec() = default;
    CMatchSortRec(const COrder* pOrder, const std::vector<COrder>& fills, CStockKey* pKey, ColorSchemePtr pColors);

    // FALSE without fills or a child collection; the row is whole anyway.
    BOOL AddFillRows(const std::vector<COrder>& fills);

    COLORREF GetItemBackColor(CXTPReportRecordItem* pItem, COLORREF clrDefault) override;
    COLORREF GetItemTextColor(CXTPReportRecordItem* pItem, CXTPReportRow* pRow, COLORREF clrDefault) override;
    COLORREF GetRowBackColor(BOOL bEven) override;

private:
    void AddFillCells(const COrder& fill);
};
