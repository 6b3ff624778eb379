/*
 * Picks a badge from fields 5 and 12 of a symbol's key, paints it into the title strip and words
 * its tip. Drawing and tip both ask the quote mark first and the symbol badge second, so they keep
 * the same precedence. A separate step writes a ready text into a tool-tip notice.
 */
#include "charts/ChartBadge.h"

#include "base/ThreadToolTip.h"
#include "base/AppPaths.h"
#include "html/SymbolBadgeStyle.h"
#include "outside/muGraphic/DrawFunc.h"
#include "outside/muStock/StockKey.h"
#include "pages/windows/ToolTipText.h"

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
    // Makes the font two units smaller whichever sign the height has: -14 becomes -12 and 14
    // becomes 12.
    lf.lfHeight = lf.lfHeight < 0 ? lf.lfHeight + 2 : lf.lfHeight - 2;
    CFont font;
    font.CreateFontIndirect(&lf);
    const int nTop = pTitle->top + (pTitle->Height() - nSize) / 2;
    const CRect rcBadge(pTitle->left + 4, nTop, pTitle->left + 4 + nSize, nTop + nSize);
    CRect rcInside;
    // A square that would stick out of the title is not drawn, and pTitle keeps its left edge.
    if (nSize <= 0 || !rcInside.IntersectRect(&rcBadge, pTitle) || rcInside != rcBadge)
        return CRect();
    CFont* pOld = pDC->SelectObject(&font);
    CDrawFunc::DrawTextICON(pDC, rcBadge, strLabel, crFirst, crSecond);
    pDC->SelectObject(pOld);
    // Covers the 4 pixels before the badge, the badge and 4 after it.
    pTitle->left += nSize + 8;
    return rcBadge;
}

CString ChartBadgeTip(CStockKey* pKey)
{
    CString strTip;
    if (pKey == NULL)
        return strTip;
    const char cKind = static_cast<char>(pKey->GetField(5));
    const char cMark = static_cast<char>(pKey->GetField(12));
    // A quote mark with an empty text also falls through to the symbol badge.
    if (!GetQuoteMarkTip(cKind, cMark, strTip) || strTip.IsEmpty())
        GetSymbolBadgeTip(pKey->GetField(5), strTip);
    return strTip;
}

BOOL AnswerChartBadgeTip(NMHDR* pNMHDR, LRESULT* pResult, const CString& strTip)
{
    CWnd* pTip = GetThreadToolTip();
    if (pNMHDR == NULL || pTip == NULL || pTip->GetSafeHwnd() == NULL)
        return FALSE;
    const UINT nZOrder = SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
    pTip->SendMessage(TTM_SETMAXTIPWIDTH, 0, 500);
    pTip->ModifyStyle(0, TTS_NOPREFIX);
    ::SetWindowPos(pNMHDR->hwndFrom, HWND_TOP, 0, 0, 0, 0, nZOrder);
    FillToolTipText(pNMHDR, strTip);
    if (pResult != NULL)
        *pResult = 0;
    ::SetWindowPos(pNMHDR->hwndFrom, HWND_TOP, 0, 0, 0, 0, nZOrder);
    return TRUE;
}
