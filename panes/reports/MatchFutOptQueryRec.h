// A row of the futures and options match report: one order in 14 cells, its
// fills as child rows, and for a combination order a child row of its
// second leg ahead of them.
#pragma once

#include "panes/reports/AuthMatchReportRec.h"

class CMatchFutOptQueryRec : public CAuthMatchReportRec {
    DECLARE_DYNAMIC(CMatchFutOptQueryRec)
public:
    CMatchFutOptQueryRec() = default;
    // pKey2 is the second leg's key of a combination order, else NULL.
    CMatchFutOptQueryRec(const COrder* pOrder, CStockKey* pKey, CStockKey* pKey2, ColorSchemePtr pColors);

    static BOOL IsComboOrder(int nDealType) { return nDealType == 3 || nDealType == 6; }
    // The open quantity in lots; a combination order's fills count each
    // leg, so they are halved.
    static int CalcRemainVolume(const COrder* pOrder);

    BOOL BuildSingleRow();
    BOOL BuildComboRow(CStockKey* pKey2);
    // FALSE without fills or a child collection; the order row is whole anyway.
    BOOL AddFillRows();
    BOOL AddSecondLegRow(CStockKey* pKey2);
    BOOL AddComboFillRows(CStockKey* pKey2);

    COLORREF GetItemBackColor(CXTPReportRecordItem* pItem, COLORREF clrDefault) override;
    COLORREF GetItemTextColor(CXTPReportRecordItem* pItem, CXTPReportRow* pRow, COLORREF clrDefault) override;
    COLORREF GetRowBackColor(BOOL bEven) override;

    static COLORREF GetSideStateColor(int nSide, int nState, ColorSchemePtr pColors);
    static COLORREF GetStateColor(int nState, ColorSchemePtr pColors);
    static COLORREF GetSideColor(int nSide, ColorSchemePtr pColors);
    static COLORREF GetPriceChangeColor(CStockKey* pKey, ColorSchemePtr pColors);

private:
    // The combination side sits in the first int of the order's figures.
    static int ComboSide(const COrder& order) { return order.m_anExt[0]; }
    void AddOrderCells(int nSide);
    void AddFillCells(const COrder& fill, CStockKey* pKey, BOOL bBlankZero);
    int RowSide(CXTPReportRow* pRow) const;
    BOOL IsAtLimit(CXTPReportRecordItem* pItem, int nColumn) const;
};
