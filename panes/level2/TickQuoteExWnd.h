// The extended quote board: the quote board with its own display templates
// and, for a future of exchange 8 under the level-2 entitlement, the board
// of type 8 (template row 29), which shows each side's extra quote: its
// price and volume.
#pragma once

#include "panes/tick/TickQuoteWnd.h"

#define QDT_EXTRA_ROW 29

class CTickQuoteExWnd : public CTickQuoteWnd {
    DECLARE_DYNCREATE(CTickQuoteExWnd)
public:
    void InitQDTTable() override;
    CString GetFieldTitle(int nField) override;
    void DrawAll(CDC* pDC, CRect rcClient, CRect rcClip) override;
    BOOL GetQDTType(CStockAttr* pAttr, int* pType) override;
    void DrawFieldValue(CDC* pDC, CRect rcText, CRect rcBounds, int nField, int nAlign) override;
    int FormatFieldValue(int nField, CString& strText) override;

    void DrawQDT8(CDC* pDC, CRect rc, CStockAttr* pAttr);
    const int* GetTemplate(int nRow, int* pnUpper, int* pnLower) const;
};
