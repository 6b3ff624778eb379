// CQuickTradeRec: one price of the futures and options ladder: a button
// strip at each edge (items 0 and 6) and five text cells between them (the
// user's buys, the bid volume, the price, the ask volume, the user's sells),
// each starting as one blank. The host writes the cells; the row holds no
// order. A selected row keeps its cells' text colours on light green.
#pragma once

#include "trade/records/StockTradeRec.h"

class CQTCellButtonArray;

// How a ladder text cell looks apart from its background: the hover frame's
// colour index, hover on, may flash.
struct QTTEXTLOOK {
    int nHoverColor;
    BOOL bHover;
    BOOL bFlash;
};

class CQuickTradeRec : public CStockTradeRec {
    DECLARE_DYNAMIC(CQuickTradeRec)
public:
    // The strips take the arrays over.
    CQuickTradeRec(CQTCellButtonArray* pBuyButtons, CQTCellButtonArray* pSellButtons);

    // The cell's own metrics on the default background; the selection
    // takes the cell's text colour.
    void GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics) override;

protected:
    // pLooks: items 1 to 5 in order.
    CQuickTradeRec(CQTCellButtonArray* pBuyButtons, CQTCellButtonArray* pSellButtons, const QTTEXTLOOK* pLooks);

private:
    // Colour 14, read once: every drawn cell asks for it.
    COLORREF m_clrDefaultBack;
};
