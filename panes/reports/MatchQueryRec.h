// A row of the match report's fill view: one fill in 11 cells.
#pragma once

#include "panes/reports/AuthMatchReportRec.h"

class CMatchQueryRec : public CAuthMatchReportRec {
    DECLARE_DYNAMIC(CMatchQueryRec)
public:
    CMatchQueryRec() = default;
    CMatchQueryRec(const COrder* pFill, CStockKey* pKey, ColorSchemePtr pColors);

    COLORREF GetItemBackColor(CXTPReportRecordItem* pItem, COLORREF clrDefault) override;
    COLORREF GetItemTextColor(CXTPReportRecordItem* pItem, CXTPReportRow* pRow, COLORREF clrDefault) override;
    COLORREF GetRowBackColor(BOOL bEven) override;

    static COLORREF GetSideColor(int nSide, ColorSchemePtr pColors);
    static COLORREF GetPriceChangeColor(CStockKey* pKey, ColorSchemePtr pColors);

private:
    // The limit background of the order and live price cells.
    int PriceLimitColorID(CXTPReportRecordItem* pItem) const;
};
