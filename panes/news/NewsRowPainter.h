// How the headline lists draw their rows: stripes, the ">>" marker, the date
// and time column and the title, underlined under the mouse.
#pragma once

#include "platform/mfc.h"

class CNewsList;

struct CNewsRowPainter {
    CNewsList* pList = NULL;
    int nTop = 0;
    int nHover = -1;
    int nSelected = -1;
    int nRowHeight = 18;
    COLORREF crBack = RGB(0, 0, 0);
    COLORREF crText = RGB(192, 192, 192);

    // The font is the one selected into pDC.
    void Draw(CDC* pDC, const CRect& rcClient) const;
    // The row of a point's y, -1 when none.
    int HitTest(int y) const;
    // The row height of the font in pWnd.
    static int RowHeightOf(CWnd* pWnd, CFont* pFont);
};
