/*
 * Draws a small state mark at the left of a quote's rectangle and tells whether a symbol has an
 * odd trade time above zero. GetQuoteMarkStyle turns two key fields into the mark's label and
 * colours, and DrawQuoteMark then narrows the caller's rectangle so that what follows starts
 * beyond the mark.
 */
#include "panes/tick/QuoteMark.h"

#include "base/AppPaths.h"
#include "outside/muGraphic/DrawFunc.h"
#include "outside/muStock/StockKey.h"
#include "quotedata/StockMgr.h"

#include <cstdlib>
#include <memory>

namespace {

const int kMarkStateField = 872;
const int kMarkFlagField = 826;
const int kMarkInset = 4;
const int kMarkGap = 8;

} // namespace

BOOL HasOddTradeTime(CStockAttr* pAttr)
{
    if (pAttr == NULL)
        return FALSE;
    for (int i = 0; i < 4; ++i) {
        if (pAttr->GetOddTradeTime(i) > 0)
            return TRUE;
    }
    return FALSE;
}

void DrawQuoteMark(CDC* pDC, CRect* pRect, CStockKey* pKey, CColorSet* pColorSet)
{
    if (pDC == NULL || pRect == NULL || pKey == NULL || pColorSet == NULL)
        return;
    const char cState = static_cast<char>(pKey->GetField(kMarkStateField));
    const char cFlag = static_cast<char>(pKey->GetField(kMarkFlagField));
    CString strLabel;
    COLORREF crFore = 0;
    COLORREF crBack = 0;
    if (!GetQuoteMarkStyle(cState, cFlag, strLabel, crFore, crBack, pColorSet))
        return;
    CFont* pCurrent = pDC->GetCurrentFont();
    LOGFONT lf {};
    if (pCurrent == NULL || !pCurrent->GetLogFont(&lf))
        return;
    // A font height may be negative, so its size is taken: -16 gives a mark 16 pixels wide and a
    // label font of 14.
    const int h = std::abs(static_cast<int>(lf.lfHeight));
    lf.lfHeight = h - 2;
    CFont font;
    if (!font.CreateFontIndirect(&lf))
        return;
    CFont* pOld = pDC->SelectObject(&font);
    // Centres the mark: a rectangle from 0 to 21 with h 16 gives d 2.5, so the mark runs from 2 to
    // 18.
    const double d = (pRect->Height() - h) / 2.0;
    CRect rcMark;
    rcMark.left = pRect->left + kMarkInset;
    rcMark.right = rcMark.left + h;
    rcMark.top = static_cast<int>(pRect->top + d);
    rcMark.bottom = static_cast<int>(pRect->bottom - d);
    if (rcMark.right <= pRect->right) {
        CDrawFunc::DrawTextICON(pDC, rcMark, strLabel, crFore, crBack);
        pRect->left += h + kMarkGap;
    }
    // The font must leave the DC before it is deleted.
    pDC->SelectObject(pOld);
    font.DeleteObject();
}

BOOL GetQuoteMarkTipText(char chState, char chFlag, CString& strTip)
{
    strTip.Empty();
    return GetQuoteMarkTip(chState, chFlag, strTip);
}

BOOL SymbolHasOddTradeTime(const CString& strSymbol)
{
    CStockKey* pKey = NULL;
    if (strSymbol.IsEmpty() || g_pStockMgr == NULL || !g_pStockMgr->CreateStockKey(strSymbol, &pKey, 0) || pKey == NULL)
        return FALSE;
    // The created key belongs to this function and is deleted on return.
    const std::unique_ptr<CStockKey> key(pKey);
    return HasOddTradeTime(key.get());
}
