// A row of an account report window: its own copy of the order it shows,
// the pool key of the order's symbol and the window's colour scheme. The
// constructor of each row class builds all cells at once; every drawn cell
// asks the row for its colours.
#pragma once

#include "base/ReportColorScheme.h"
#include "outside/muTrade/Order.h"
#include "platform/kit/XTPReportRecord.h"

#include <ctime>

class CStockKey;
class CXTPReportRecordItem;
class CXTPReportRow;

// A symbol as the inventory and margin rows name it: the symbol table's
// name (with its code when bWithCode) when the ID has an exchange part
// after its first '.', else the ID.
CString GetReportSymbolName(const CString& strSymbol, BOOL bWithCode);

class CAuthMatchReportRec : public CXTPReportRecord {
    DECLARE_DYNAMIC(CAuthMatchReportRec)
public:
    CAuthMatchReportRec();
    CAuthMatchReportRec(const COrder* pOrder, CStockKey* pKey, ColorSchemePtr pColors);
    ~CAuthMatchReportRec() override = default;

    COrder* GetOrder() { return &m_order; }
    const COrder* GetOrder() const { return &m_order; }
    void SetOrder(const COrder& order) { m_order = order; }
    CStockKey* GetStockKey() const { return m_pStockKey; }
    void SetStockKey(CStockKey* pKey) { m_pStockKey = pKey; }
    ColorSchemePtr GetColorScheme() const { return m_spColorScheme; }
    void SetColorScheme(ColorSchemePtr pColors) { m_spColorScheme = std::move(pColors); }

    void GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics) override;

    virtual COLORREF GetItemBackColor(CXTPReportRecordItem* pItem, COLORREF clrDefault) = 0;
    virtual COLORREF GetItemTextColor(CXTPReportRecordItem* pItem, CXTPReportRow* pRow, COLORREF clrDefault) = 0;
    virtual COLORREF GetRowBackColor(BOOL bEven) = 0;

    // The order's quantity still open, in lots: what neither the order nor
    // its fills say filled.
    static int CalcRemainVolume(const COrder* pOrder);

protected:
    COLORREF Color(int nID) const;
    static COLORREF SchemeColor(const ColorSchemePtr& pColors, int nID);
    // The scheme id of a price cell's background: 3 at the symbol's upper
    // limit, 4 at its lower, 0 for any other value or cell.
    int LimitColorID(CXTPReportRecordItem* pItem) const;
    // The colours the order, fill and merged rows pick alike.
    static COLORREF SideColorOf(int nSide, int nBuy, int nSell, const ColorSchemePtr& pColors);
    // A taken order (500) and a filled or cancelled one (501, 502), by side.
    static COLORREF SideStateColorOf(int nSide, int nState, const int (&anBuy)[2], const int (&anSell)[2],
        const ColorSchemePtr& pColors);
    static COLORREF PriceChangeColorOf(CStockKey* pKey, int nUp, int nFlat, int nDown, const ColorSchemePtr& pColors);

    // The cells several rows build alike.
    CXTPReportRecordItem* AddTimeCell(time_t tTime, LPCTSTR lpszNone);
    // The symbol shown as its name, or as strDisplay when given.
    CXTPReportRecordItem* AddSymbolCell(const CString& strDisplay = CString());
    CXTPReportRecordItem* AddTypeSideCell();
    CXTPReportRecordItem* AddPriceCell(double dPrice);
    CXTPReportRecordItem* AddQuantityCell(const COrder& order, int nShares, BOOL bBlankZero);
    CXTPReportRecordItem* AddLotsCell(int nLots, BOOL bBlankZero);
    CXTPReportRecordItem* AddAmountCell(double dAmount, BOOL bBlankZero);
    CXTPReportRecordItem* AddCurrentPriceCell();
    CXTPReportRecordItem* AddSourceCell();
    CXTPReportRecordItem* AddStateCell();
    CXTPReportRecordItem* AddPlainCells(int nCount);
    CString QuantityPrefix() const;

    COrder m_order;
    CStockKey* m_pStockKey = nullptr;
    ColorSchemePtr m_spColorScheme;
};
