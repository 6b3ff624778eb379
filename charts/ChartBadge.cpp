#include "charts/ChartBadge.h"

#include "app/AppPaths.h"
#include "html/SymbolBadgeStyle.h"
#include "outside/muGraphic/DrawFunc.h"
#include "outside/muStock/StockKey.h"

#include <cstdlib>

CRect DrawChartBadge(CDC* pDC, CStockKey* pKey, CColorSet* pColors, CRect* pTitle)
{
    if (pDC == NULL || pTitle == NULL || pKey == NULL)
        return CRect();
    const int nState = pKey->GetField(5);
    const int nFlag = pKey->GetField(12);
    CString strLabel;
    COLORREF crFirst = 0;
    COLORREF crSecond = 0;
    if (!GetQuoteMarkStyle(static_cast<char>(nState), static_cast<char>(nFlag), strLabel, crFirst, crSecond, pColors)
        && !GetSymbolBadgeStyle(nState, strLabel, &crFirst, &crSecond, pColors))
        return CRect();
    LOGFONT lf = {};
    CFont* pCurrent = pDC->GetCurrentFont();
    if (pCurrent == NULL || pCurrent->GetLogFont(&lf) == 0)
        return CRect();
    const int nSize = std::abs(static_cast<int>(lf.lfHeight));
    lf.lfHeight = lf.lfHeight < 0 ? lf.lfHeight + 2 : lf.lfHeight - 2;
    CFont font;
    font.CreateFontIndirect(&lf);
    const int nTop = pTitle->top + (pTitle->Height() - nSize) / 2;
    const CRect rcBadge(pTitle->left + 4, nTop, pTitle->left + 4 + nSize, nTop + nSize);
    CRect rcInside;
    if (nSize <= 0 || !rcInside.IntersectRect(&rcBadge, pTitle) || rcInside != rcBadge)
        return CRect();
    CFont* pOld = pDC->SelectObject(&font);
    CDrawFunc::DrawTextICON(pDC, rcBadge, strLabel, crFirst, crSecond);
    pDC->SelectObject(pOld);
    pTitle->left += nSize + 8;
    return rcBadge;
}
