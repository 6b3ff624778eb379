/*
 * Chooses, measures and paints the small marks beside a figure in a quote cell. GetLastPriceLetter
 * picks the status letter for both GetMarkWidth, which tells how much width a mark needs, and
 * DrawLastPriceMark, which turns to an equal sign or arrow when there is no letter. The two
 * drawing methods narrow the caller's text rectangle, so they must run before the figure is placed
 * in it.
 */
#include "panes/tick/TickQuoteWnd.h"

#include "base/QuoteFieldUtil.h"
#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/ExchAuthUtil.h"
#include "panes/tick/CellTextScope.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/DrawPrimitives.h"

namespace {

const int kAuthField = 714;

// No value becomes '\0', which matches none of the state digits tested below; a plain cast could
// hit one by chance.
char StateOf(CStockKey* pKey)
{
    const int nState = pKey->GetField(MU_FIELD_STATE);
    return nState == MU_NOVALUE ? '\0' : static_cast<char>(nState);
}

} // namespace

CString CTickQuoteWnd::GetLastPriceLetter(CStockKey* pKey, BOOL bInTradingOnly, int* pColor)
{
    const char chState = StateOf(pKey);
    const int nExch = pKey->GetExchID();
    const int nAuth = pKey->GetField(kAuthField);
    // Outside a session the data's kind is no news: the state tells more.
    const BOOL bKindShown = !bInTradingOnly || CExchAuthUtil::IsInTradingTime(chState);
    struct Letter {
        BOOL bApplies;
        const char* pszText;
        int nColor;
    };
    // The order is the priority, as the first entry that applies wins: a delayed quote in state
    // '2' during a session gets "d", not "!".
    const Letter letters[] = {
        {bKindShown && CExchAuthUtil::IsEOD(nExch, nAuth), "e", 546},
        {bKindShown && CExchAuthUtil::IsDelay(nExch, nAuth).first, "d", 545},
        {bKindShown && CExchAuthUtil::IsTWClose(nExch, nAuth), "c", 547},
        {chState == '1', "s", 27},
        {chState == '2', "!", 470},
        {chState == '4' || HasQuoteStateMark(pKey), "*", 474},
        {chState == '5', "#", 474},
    };
    for (const Letter& letter : letters) {
        if (letter.bApplies) {
            *pColor = letter.nColor;
            return letter.pszText;
        }
    }
    // *pColor keeps the caller's value here, so callers set it beforehand.
    return CString();
}

int CTickQuoteWnd::GetMarkWidth(CDC* pDC, int nField, int nValue)
{
    CStockKey* pKey = GetStockKey();
    switch (nField) {
    case 37:
        return nValue > 0 && nValue != MU_NOVALUE ? GetTextWidthCached(pDC, 1, "+", FALSE) : 0;
    case 48: {
        if (pKey == NULL)
            return 0;
        int nColor = 0;
        const CString strLetter = GetLastPriceLetter(pKey, FALSE, &nColor);
        // The 2 is a gap beside the mark: a letter 6 pixels wide asks for 8.
        if (!strLetter.IsEmpty())
            return GetTextWidthCached(pDC, 1, strLetter, FALSE) + 2;
        const int nPrevious = pKey->GetField(MU_FIELD_PREVLAST);
        if (nPrevious == 0 || nPrevious == MU_NOVALUE)
            return 0;
        const int nMark = nPrevious == nValue ? GetTextWidthCached(pDC, 0, "=", FALSE)
                                              : GetTextWidthCached(pDC, 1, "s", FALSE);
        return nMark + 2;
    }
    case 78:
    case 79:
    case 225:
        return nValue != 0 && nValue != MU_NOVALUE && GetModeData() != NULL ? GetTextWidthCached(pDC, 1, "ss", FALSE)
                                                                             : 0;
    default:
        return 0;
    }
}

// Returns FALSE only when the equal sign or arrow has no room; a letter that does not fit is left
// out and still gives TRUE, as does a missing previous price. The stock key and color set must
// exist.
BOOL CTickQuoteWnd::DrawLastPriceMark(CDC* pDC, CRect* pText, int nValue)
{
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    int nColor = 27;
    const CString strLetter = GetLastPriceLetter(pKey, TRUE, &nColor);
    if (!strLetter.IsEmpty()) {
        const int w = GetTextWidthCached(pDC, 1, strLetter, FALSE);
        // With text from 100 to 160 and a letter 6 wide, the mark takes 154 to 160 and the figure
        // keeps 100 to 154.
        const CRect rcMark(pText->right - w, pText->top, pText->right, pText->bottom);
        if (rcMark.left > pText->left) {
            CCellTextScope scope(pDC, pData->GetFont(1), m_pBoardColorSet->GetColor(nColor),
                                 m_pBoardColorSet->GetColor(20));
            DrawCellText(pDC, strLetter, &rcMark, 0, NULL);
            pText->right = rcMark.left;
        }
        return TRUE;
    }
    const int nPrevious = pKey->GetField(MU_FIELD_PREVLAST);
    if (nPrevious == 0 || nPrevious == MU_NOVALUE)
        return TRUE;
    const BOOL bEqual = nPrevious == nValue;
    const int w = bEqual ? GetTextWidthCached(pDC, 0, "=", FALSE) : GetTextWidthCached(pDC, 1, "s", FALSE);
    const int x = pText->right - w;
    if (x < pText->left)
        return FALSE;
    if (bEqual)
        DrawEqualMark(pDC, m_pBoardColorSet->GetColor(27), x, pText->top, w, pText->Height());
    else
        DrawUpDownArrow(pDC, nPrevious < nValue, m_pBoardColorSet->GetColor(nPrevious < nValue ? 28 : 29), x,
                        pText->top, w, pText->Height(), pText->Height());
    if (x > pText->left)
        pText->right = x;
    return TRUE;
}

BOOL CTickQuoteWnd::DrawChangeTriangle(CDC* pDC, CRect* pText, const CString& strText, BOOL bUp, COLORREF crText)
{
    CTickModeData* pData = GetModeData();
    const int nSize = pData->GetFontSize();
    // The extra digit keeps the triangle clear of a right-aligned figure. In a cell from 100 to
    // 200 with wt 50 and size 10 it spans 139 to 149, and the figure's rectangle then starts at
    // 149.
    const int wt = GetTextWidthCached(pDC, 1, strText + "9", FALSE);
    CRect rcTriangle;
    rcTriangle.right = pText->right - wt - 1;
    rcTriangle.left = rcTriangle.right - nSize;
    if (rcTriangle.left < pText->left)
        rcTriangle.OffsetRect(pText->left - rcTriangle.left, 0);
    rcTriangle.top = pText->top + (pText->Height() - nSize) / 2;
    rcTriangle.bottom = rcTriangle.top + nSize;
    // A triangle past the left edge was moved in, so this asks only for its width plus one digit;
    // on FALSE the rectangle is unchanged.
    if (rcTriangle.Width() + GetTextWidthCached(pDC, 1, "1", FALSE) > pText->Width())
        return FALSE;
    DrawUpDownTriangle(pDC, rcTriangle, crText, bUp);
    pText->left = rcTriangle.right;
    return TRUE;
}
