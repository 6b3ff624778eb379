// A row of the inventory report: one holding in 19 cells: the symbol, its
// live price and change ratio, the cash, agent and certificate groups of
// five quantities and the day-trade quantity.
#pragma once

#include "outside/muTrade/OrderHelper.h"
#include "panes/reports/AuthMatchReportRec.h"

class CStoreQueryRec : public CAuthMatchReportRec {
    DECLARE_DYNAMIC(CStoreQueryRec)
public:
    CStoreQueryRec() = default;
    CStoreQueryRec(const COrder* pOrder, CStockKey* pKey, ColorSchemePtr pColors);

    // Where the holding's quantities sit in the order's figures.
    static constexpr const int (&s_anQuantitySlots)[16] = COrderHelper::s_anHoldingSlots;

    COLORREF GetItemBackColor(CXTPReportRecordItem* pItem, COLORREF clrDefault) override;
    COLORREF GetItemTextColor(CXTPReportRecordItem* pItem, CXTPReportRow* pRow, COLORREF clrDefault) override;
    COLORREF GetRowBackColor(BOOL bEven) override;

    static COLORREF GetPriceChangeColor(CStockKey* pKey, ColorSchemePtr pColors);

private:
    BOOL IsAtLimit(CXTPReportRecordItem* pItem, BOOL bUpper) const;
};
