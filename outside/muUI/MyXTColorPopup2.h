// CMyXTColorPopup2: the palette of the colour-rule cells: beside the colours
// it offers the three rule codes -1, -2 and -3, drawn as two-coloured
// swatches (white and black, red and green, green and red).
#pragma once

#include "outside/muUI/MyXTColorPopup.h"

class CMyXTColorPopup2 : public CMyXTColorPopup {
public:
    CMyXTColorPopup2(BOOL bAutoDelete, DWORD dwPopup);

    BOOL Create(const CRect& rcScreen, CWnd* pParent, int nColors, const COLORREF* pColors, COLORREF clrCurrent,
        COLORREF clrDefault) override;

    // The two halves of a code's swatch; FALSE for an ordinary colour.
    static BOOL GetRuleCodeColors(COLORREF clr, COLORREF* pFirst, COLORREF* pSecond);

protected:
    void DrawSwatch(CDC* pDC, const CRect& rect, COLORREF clr) override;
};
