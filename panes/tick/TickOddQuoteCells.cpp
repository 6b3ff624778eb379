/*
 * Draws the caption and value cells of the odd-lot board and decides the text, number and colour
 * of each field. DrawFieldGrid walks the cells that the layout placed and hands each to
 * DrawFieldCaption and DrawFieldValue. A value goes from GetFieldValue through a branch chosen by
 * field number, which sets the text colour and may put a mark at the cell's right, and then to
 * DrawCellText. The colour travels in the DC, while a mark narrows the cell rectangle, so both
 * must be settled before the text is written. Painting also fills m_arrHot for hit tests and
 * m_arrFigure with what was drawn.
 */
#include "panes/tick/TickOddQuoteWnd.h"

#include "base/QuoteFieldUtil.h"
#include "base/SymbolInput.h"
#include "base/FontRef.h"
#include "base/FontSelectGuard.h"
#include "outside/muGraphic/DrawFunc.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/ExchAuthUtil.h"
#include "panes/tick/CellFontFit.h"
#include "panes/tick/CellTextScope.h"
#include "panes/tick/QuoteMark.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/DrawPrimitives.h"

#include <algorithm>
#include <vector>

namespace {

// A price field holding this number is not checked as a price: ApplyPriceColour tests for it
// first, keeps its text and gives it a colour of its own.
const long kPriceMarker = 999999999;
// DrawCellText reads just DT_END_ELLIPSIS and DT_RIGHT from a format and centres the text
// vertically by its own arithmetic.
const UINT kCellFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
const int kBack = 20;
const int kCaptionText = 91;
const int kValueText = 22;
const int kFrame = 395;
const int kUp = 28;
const int kDown = 29;
const int kEven = 27;
const UINT kSymbolKindName = 39081;

// Field number to string resource. A field without an entry gets an empty title, so a new
// captioned field needs a line here.
const struct {
    int nField;
    UINT nCaption;
} kCaptions[] = {
    {3, 64800}, {228, 64801}, {229, 64802}, {860, 64803}, {861, 64804}, {48, 64805}, {862, 64806},
    {863, 64807}, {864, 64808}, {851, 64809}, {852, 64810}, {850, 64811}, {6002, 64812}, {848, 64813},
    {849, 64814}, {847, 64815}, {827, 39007}, {837, 39008},
};

BOOL IsOneOf(int n, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), n) != values.end();
}

BOOL IsSet(long nValue)
{
    return nValue != MU_NOVALUE;
}

// A side flag's colour: '1' the bid side, '2' the ask side.
int SideColor(int nFlag)
{
    return nFlag == '1' ? kDown : nFlag == '2' ? kUp : kEven;
}

} // namespace

BOOL CTickOddQuoteWnd::IsPriceMarker(CStockKey* pKey, int nField, long nValue)
{
    return pKey != NULL && IsOneOf(nField, {226, 227, 827, 837}) && nValue == kPriceMarker;
}

// CalcLayout measures this same string to place the cells, so a title that changes without a new
// layout no longer matches its cell's width.
CString CTickOddQuoteWnd::GetFieldTitle(int nField)
{
    CString strTitle;
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return strTitle;
    if (nField == MU_FIELD_NAME) {
        CString strID;
        pKey->GetID(strID, 0);
        CString strKind;
        strKind.LoadString(kSymbolKindName);
        // Format takes C strings for %s, hence the GetString calls; the temporary they point into
        // lives until the statement ends.
        strTitle.Format("%s %s", GetSymbolDisplayNameEx(strID, "", TRUE, TRUE).GetString(), strKind.GetString());
        return strTitle;
    }
    for (const auto& caption : kCaptions) {
        if (caption.nField == nField)
            strTitle.LoadString(caption.nCaption);
    }
    return strTitle;
}

// The text starts as "--" so that a missing key or missing mode data still leaves something to
// draw. MU_NOVALUE is returned for fields that have text but no number to compare.
long CTickOddQuoteWnd::GetFieldValue(int nField, CString& strText)
{
    strText = "--";
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || GetModeData() == NULL)
        return MU_NOVALUE;
    switch (nField) {
    case MU_FIELD_NAME:
    case 826:
    case 6002:
        strText.Empty();
        return MU_NOVALUE;
    // The date is passed on as text and its number dropped, so nothing downstream can treat it as
    // a quantity.
    case MU_FIELD_DATE:
        pKey->GetFieldString(MU_FIELD_DATE, strText, 0);
        return MU_NOVALUE;
    case MU_FIELD_ODDDIFF:
        return pKey->GetFieldString(nField, strText, 1);
    default:
        return pKey->GetFieldString(nField, strText, 0);
    }
}

// Tries three steps in turn: the given font, a smaller one from FitCellFont, then a shortened
// text. strText is a copy, so shortening it does not reach the caller.
void CTickOddQuoteWnd::DrawCellText(CDC* pDC, CString strText, CRect* pRect, UINT nFormat, CFontRef* pFont)
{
    if (pDC == NULL || pFont == NULL || pRect == NULL)
        return;
    // Kept before any shortening, because the figure record must hold the whole text even when
    // less of it is drawn.
    const CString strFull = strText;
    CFontRef* pFitted = NULL;
    if (pFont->CalcTextSizeCached(pDC, strText).cx > pRect->Width())
        pFitted = FitCellFont(pDC, pFont, strText, pRect->Width());
    // GetTextExtent and TextOut below use the font selected in the DC, so a fitted font has to be
    // selected as well as measured.
    CFontSelectGuard font(pDC, pFitted != NULL ? pFitted->GetFont() : NULL);
    if (pFitted != NULL)
        pFont = pFitted;
    // Measured again because FitCellFont may have returned NULL, which leaves the text as wide as
    // before.
    if ((nFormat & DT_END_ELLIPSIS) != 0 && pFont->CalcTextSizeCached(pDC, strText).cx > pRect->Width()) {
        // A cell narrower than the ellipsis itself shows nothing.
        if (pRect->Width() < pFont->CalcTextSizeCached(pDC, "...").cx) {
            // Nothing is drawn, yet the figure is recorded as not whole, so the list still shows
            // that the cell had a text.
            m_arrFigure.push_back({strFull, *pRect, FALSE});
            return;
        }
        FitTextLeftEllipsis(pDC, pFont, &strText, *pRect);
    }
    const CSize size = pDC->GetTextExtent(strText);
    // A text 16 high in a cell from 100 to 120 starts at 100 + (20 - 16) / 2 = 102.
    const int y = pRect->top + (pRect->Height() - size.cy) / 2;
    const int x = (nFormat & DT_RIGHT) != 0 ? pRect->right - size.cx : pRect->left;
    pDC->TextOut(x, y, strText);
    // Whole means neither shortened nor wider than the cell; a text drawn in a smaller font still
    // counts as whole.
    m_arrFigure.push_back({strFull, *pRect, strText == strFull && size.cx <= pRect->Width()});
}

// Finds the font's type by comparing pointers with the mode data's fonts 0 and 1, so the caller
// must pass the reference made from one of those and not from an equal font.
CFontRef* CTickOddQuoteWnd::FitCellFont(CDC* pDC, CFontRef* pFont, const CString& strText, int nWidth)
{
    CTickModeData* pData = GetModeData();
    for (int nType = 0; pData != NULL && nType < 2; ++nType) {
        if (pFont == CFontRef::FromFont(pData->GetFont(nType)))
            return CCellFontFit::FitFont(pDC, pData, strText, nWidth, nType);
    }
    return NULL;
}

// The alignment comes from the rectangle's left edge, not from DT_RIGHT. In a cell from 100 to 180
// a text 50 wide starts at 130; one 100 wide starts at 100 and is left to DrawCellText to shrink
// or shorten.
void CTickOddQuoteWnd::DrawValueRight(CDC* pDC, const CString& strText, CRect rc, CFontRef* pFont)
{
    const int W = GetTextWidth(pDC, 1, strText, FALSE);
    CRect rcText(std::max(static_cast<int>(rc.left), static_cast<int>(rc.right) - W), rc.top, rc.right, rc.bottom);
    DrawCellText(pDC, strText, &rcText, kCellFormat, pFont);
}

void CTickOddQuoteWnd::DrawFieldGrid(CDC* pDC, CRect rcArea)
{
    // A cell that would cross the area's bottom or right edge is left out whole, so a low window
    // loses entire rows and not parts of them.
    const auto fits = [&](const CRect& rc) {
        return !rc.IsRectEmpty() && rc.bottom <= rcArea.bottom && rc.right <= rcArea.right;
    };
    for (int p = 0; p < ODD_BOARD_FIELDS; ++p) {
        if (fits(m_aCell[p].rcTitle))
            DrawFieldCaption(pDC, m_aCell[p].rcTitle, rcArea, m_anField[p], 0);
        if (fits(m_aCell[p].rcValue))
            DrawFieldValue(pDC, m_aCell[p].rcValue, rcArea, m_anField[p]);
    }
}

// Most captions are plain text. Fields 827 and 837 share their cell with a direction arrow, the
// name with a badge, and 6002 gets a frame. WM is the arrow's width and WC the caption's.
void CTickOddQuoteWnd::DrawFieldCaption(CDC* pDC, CRect rcCell, CRect rcArea, int nField, UINT nExtraFormat)
{
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    CFont* pFont = pData != NULL ? pData->GetFont(0) : NULL;
    if (pDC == NULL || GetColorSet() == NULL || pKey == NULL || pFont == NULL)
        return;
    CFontRef* pRef = CFontRef::FromFont(pFont);
    CCellTextScope scope(pDC, pFont, GetSetColor(kCaptionText), GetSetColor(kBack));
    const CString strCaption = GetFieldTitle(nField);
    const int WM = GetTextWidth(pDC, 1, "s", FALSE);
    const int WC = GetTextWidth(pDC, 0, strCaption, FALSE);
    const int F = pKey->GetField(826);
    // Field 826 holds a character code: '1' and '2' give an arrow, and another value gives none.
    const BOOL bArrow = F == '1' || F == '2';
    const auto drawArrow = [&](int x, const CRect& rcBox) {
        CDrawFunc::DrawArrow(pDC, F == '2', GetSetColor(F == '2' ? kUp : kDown), x, rcBox.top, WM, rcBox.Height(),
                             rcBox.Height());
    };
    CRect rcText = rcCell;
    switch (nField) {
    case 6002: {
        // The text is set in by 2 and the frame put back out by 2, so a cell from 10 to 60 has its
        // text in 12 to 58 and its frame at 10 to 60. Vertically the frame goes one pixel beyond
        // the cell on both sides.
        rcText.DeflateRect(2, 0);
        DrawCellText(pDC, strCaption, &rcText, kCellFormat | nExtraFormat, pRef);
        CRect rcFrame = rcText;
        rcFrame.InflateRect(2, 1);
        pDC->Draw3dRect(&rcFrame, GetSetColor(kFrame), GetSetColor(kFrame));
        return;
    }
    case 837: {
        // The arrow sits at the cell's right end but never over the caption. With WC 40 and WM 8,
        // a cell from 0 to 100 puts it at 92; a cell from 0 to 45 puts it at 40, running past the
        // cell to 48.
        const int M = std::max(rcCell.left + WC, rcCell.right - WM);
        const CRect rcBox(M, rcCell.top, M + WM, rcCell.bottom);
        rcText.right = M;
        if (bArrow && rcBox.Width() >= WM) {
            drawArrow(rcBox.left, rcBox);
            rcText.right = std::min(rcText.right, rcArea.right);
        }
        DrawCellText(pDC, strCaption, &rcText, kCellFormat, pRef);
        return;
    }
    case 827: {
        // The mirror of field 837: caption at the right, arrow at the left. With WC 40 and WM 8, a
        // cell from 0 to 100 has its caption at 60 and its arrow at 0; in a cell from 0 to 45 the
        // caption starts at 5 and the arrow moves out to -3 to stay clear of it.
        const int L = std::max(static_cast<int>(rcCell.left), rcCell.right - WC);
        const CRect rcBox(std::min(L - WM, static_cast<int>(rcCell.left)), rcCell.top, L, rcCell.bottom);
        rcText.left = L;
        if (bArrow) {
            drawArrow(rcBox.left, rcBox);
            rcText.right = std::min(rcText.right, rcArea.right);
        }
        DrawCellText(pDC, strCaption, &rcText, kCellFormat | nExtraFormat, pRef);
        return;
    }
    case MU_FIELD_NAME: {
        // Keeps a square as wide as the row is high for the badge, unless the caption needs the
        // room. A cell from 0 to 100, 20 high, with a caption 60 wide splits at 80.
        const int E = std::max(rcCell.left + WC, rcCell.right - rcCell.Height());
        rcText.right = E;
        DrawCellText(pDC, strCaption, &rcText, kCellFormat, pRef);
        // The badge may run on to the area's right edge, past its own cell.
        CRect rcBadge(E + 3, rcCell.top, rcArea.right, rcCell.bottom);
        DrawQuoteMark(pDC, &rcBadge, pKey, GetColorSet());
        return;
    }
    default:
        DrawCellText(pDC, strCaption, &rcText, kCellFormat | nExtraFormat, pRef);
        return;
    }
}

// The cases are tried in order: marker, limit price, comparison with the reference, no valid
// price. It reads the key without a null test, so callers check the key first, as DrawFieldValue
// does.
void CTickOddQuoteWnd::ApplyPriceColour(CDC* pDC, CRect* pCell, CRect rcArea, int nField, long nValue,
                                        CString* pText, int nRef, int nUp, int nDown)
{
    CStockKey* pKey = GetStockKey();
    const int nType = pKey->GetSymbolType();
    const int nSub = pKey->GetSubType();
    if (IsPriceMarker(pKey, nField, nValue)) {
        pDC->SetTextColor(GetSetColor(21));
    } else if (IsValidPrice(nValue, nType, nSub)) {
        if (nValue == nUp || nValue == nDown) {
            const BOOL bUpper = nValue == nUp;
            // The limit colours include a background, which GDI paints behind text only in OPAQUE
            // mode.
            pDC->SetBkMode(OPAQUE);
            pDC->SetBkColor(GetSetColor(bUpper ? 31 : 33));
            pDC->SetTextColor(GetSetColor(bUpper ? 347 : 348));
            pCell->right = std::min(pCell->right, rcArea.right);
        } else if (IsValidPrice(nRef, nType, nSub)) {
            // Against a reference of 100, a value of 105 takes kUp, 95 takes kDown and 100 takes
            // kEven.
            pDC->SetTextColor(GetSetColor(nValue > nRef ? kUp : nValue < nRef ? kDown : kEven));
        } else {
            pDC->SetTextColor(GetSetColor(kEven));
        }
    } else {
        *pText = "--";
        pDC->SetTextColor(GetSetColor(kEven));
    }
}

// At most one mark is drawn: the first letter that applies, or else an arrow or an equals sign
// against the previous price. Whatever is drawn moves pCell's right edge so that the value ends
// beside it.
BOOL CTickOddQuoteWnd::DrawTradeMark(CDC* pDC, CRect* pCell, int nField, long nValue, CFontRef* pFont)
{
    CStockKey* pKey = GetStockKey();
    const int F = pKey->GetField(826);
    const int nState = pKey->GetField(MU_FIELD_STATE);
    struct CLetter {
        BOOL bApplies;
        const char* pszText;
        int nColor;
    };
    // The previous price the arrow compares with, when no letter applies.
    long nPrevious = 0;
    std::vector<CLetter> letters;
    if (nField == MU_FIELD_ODDLAST) {
        letters = {{pKey->GetField(872) == '1', "s", kEven}, {F == '1' || F == '2', "*", 474}};
        nPrevious = pKey->GetField(MU_FIELD_ODDPREVIOUS);
    } else {
        const int X = pKey->GetExchID();
        const int T = pKey->GetField(MU_FIELD_QUOTERIGHT);
        const BOOL bMark = HasQuoteStateMark(pKey);
        // The order is the priority, since the loop below stops at the first match. With bMark
        // set, state '5' gives "*" because that entry comes before "#"; state '9' with bMark is
        // what reaches "#".
        letters = {
            {CExchAuthUtil::IsEOD(X, T), "e", 546},
            {CExchAuthUtil::IsDelay(X, T).first, "d", 545},
            {CExchAuthUtil::IsTWClose(X, T), "c", 547},
            {nState == '1', "s", kEven},
            {nState == '2', "!", 470},
            {nState == '4' || (bMark && nState != '9'), "*", 474},
            {nState == '5' || (bMark && nState == '9'), "#", 474},
        };
        nPrevious = pKey->GetField(MU_FIELD_PREVLAST);
    }
    CString strLetter;
    int nColor = kEven;
    for (const CLetter& letter : letters) {
        if (letter.bApplies) {
            strLetter = letter.pszText;
            nColor = letter.nColor;
            break;
        }
    }
    if (!strLetter.IsEmpty()) {
        const int w = GetTextWidth(pDC, 1, strLetter, FALSE);
        CRect rcBox(pCell->right - w, pCell->top, pCell->right, pCell->bottom);
        // A letter that would leave no room for the value is dropped and TRUE returned, so the
        // price is still drawn. The arrow below differs: without room it returns FALSE and the
        // caller draws no price.
        if (rcBox.left > pCell->left) {
            const COLORREF crOld = pDC->SetTextColor(GetSetColor(nColor));
            DrawCellText(pDC, strLetter, &rcBox, kCellFormat, pFont);
            pDC->SetTextColor(crOld);
            pCell->right = rcBox.left;
        }
        return TRUE;
    }
    // No previous price, or the no-value mark, gives no arrow.
    if (nPrevious == 0 || !IsSet(nPrevious))
        return TRUE;
    // With a previous price of 50, a value of 52 gives an upward arrow in kUp, 49 a downward one
    // in kDown and 50 the equals sign.
    const BOOL bEqual = nPrevious == nValue;
    const int w = bEqual ? GetTextWidth(pDC, 0, "=", FALSE) : GetTextWidth(pDC, 1, "s", FALSE);
    const CRect rcBox(pCell->right - w, pCell->top, pCell->right, pCell->bottom);
    if (rcBox.left < pCell->left)
        return FALSE;
    const int nCharHeight = GetTextHeight(pDC, 1, FALSE, FALSE);
    if (bEqual)
        CDrawFunc::DrawEven(pDC, GetSetColor(kEven), rcBox.left, rcBox.top, w, nCharHeight);
    else
        CDrawFunc::DrawArrow(pDC, nPrevious < nValue, GetSetColor(nPrevious < nValue ? kUp : kDown), rcBox.left,
                             rcBox.top, w, nCharHeight, rcBox.Height());
    // A mark exactly as wide as the cell leaves the edge where it was, as moving it would make the
    // cell empty.
    if (rcBox.left > pCell->left)
        pCell->right = rcBox.left;
    return TRUE;
}

void CTickOddQuoteWnd::DrawFieldValue(CDC* pDC, CRect rcCell, CRect rcArea, int nField)
{
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    CFont* pFont = pData != NULL ? pData->GetFont(1) : NULL;
    if (pDC == NULL || pData == NULL || GetColorSet() == NULL || pKey == NULL || pFont == NULL)
        return;
    CFontRef* pRef = CFontRef::FromFont(pFont);
    CCellTextScope scope(pDC, pFont, GetSetColor(kValueText), GetSetColor(kBack));
    // Stored before the branches below narrow rcCell, so the whole cell answers a double click and
    // not just the part that holds text.
    m_arrHot.push_back({rcCell, nField});
    CString strText;
    long V = GetFieldValue(nField, strText);
    const int WS = GetTextWidth(pDC, 1, "s", FALSE);
    const int WT = GetTextWidth(pDC, 0, strText, FALSE);
    const int CW = rcCell.Width();
    const int F = pKey->GetField(826);
    const int nOddRef = pKey->GetField(MU_FIELD_ODDREF);
    const int nOddUp = pKey->GetField(MU_FIELD_ODDLIMITUP);
    const int nOddDown = pKey->GetField(MU_FIELD_ODDLIMITDOWN);
    const auto colour = [&](int nSlot) { pDC->SetTextColor(GetSetColor(nSlot)); };
    if (IsOneOf(nField, {3, 847, 862})) {
        colour(kValueText);
    } else if (nField == 860 || (nField >= 832 && nField <= 836) || (nField >= 842 && nField <= 846)) {
        colour(kEven);
    } else if (nField == 858 || nField == 859) {
        // A text of 12 becomes (12).
        strText = "(" + strText + ")";
        colour(kEven);
    } else if (nField == 861) {
        if (V > 0)
            strText = "+" + strText;
    } else if (nField == 864) {
        // IsSet keeps the no-value mark from being coloured as a negative figure.
        colour(V > 0 ? kUp : V < 0 && IsSet(V) ? kDown : kValueText);
    } else if (nField == 229) {
        // The colour comes from the side flag in another field; this field's own value has no part
        // in it.
        colour(SideColor(pKey->GetField(MU_FIELD_ODDSIDE)));
    } else if (nField == 849) {
        colour(SideColor(pKey->GetField(MU_FIELD_ODDMATCHSIDE)));
    } else if ((nField >= 827 && nField <= 831) || (nField >= 837 && nField <= 841) || (nField >= 850 && nField <= 852)) {
        ApplyPriceColour(pDC, &rcCell, rcArea, nField, V, &strText, nOddRef, nOddUp, nOddDown);
    } else if (nField == 848) {
        // The arrow starts WS from the right edge, or straight after the text when that is longer.
        // With WS 8, a cell from 0 to 60 and a text 50 wide put it at 52.
        const int M = std::max(rcCell.left + WT, rcCell.right - WS);
        if ((F == '1' || F == '2') && IsSet(V)) {
            rcCell.right = M;
            const CRect rcBox(M, rcCell.top, M + WS, rcCell.bottom);
            CDrawFunc::DrawArrow(pDC, F == '2', GetSetColor(F == '2' ? kUp : kDown), rcBox.left, rcBox.top, WS,
                                 rcBox.Height(), rcBox.Height());
            rcCell.left = std::min(static_cast<int>(rcCell.left), M + WS - CW);
            rcCell.right = std::min(rcCell.right, rcArea.right);
        }
        ApplyPriceColour(pDC, &rcCell, rcArea, nField, V, &strText, nOddRef, nOddUp, nOddDown);
    } else if (nField == MU_FIELD_ODDLAST) {
        if (IsValidPrice(V, pKey->GetSymbolType(), pKey->GetSubType())) {
            rcCell.right = std::min(rcCell.right, rcArea.right);
            // The mark comes before the colours: it shortens rcCell for the value, and
            // ApplyPriceColour may switch the DC to an opaque limit background that would then
            // show behind the letter.
            if (!DrawTradeMark(pDC, &rcCell, nField, V, pRef))
                return;
        }
        ApplyPriceColour(pDC, &rcCell, rcArea, nField, V, &strText, nOddRef, nOddUp, nOddDown);
    } else if (nField == MU_FIELD_LAST) {
        // The figure shown may come from another field: the bid for symbol type 17, field 468
        // while the quote state mark is on. V and the text are therefore both read again from that
        // source.
        const int nSource = pKey->GetSymbolType() == 17 ? MU_FIELD_BID : HasQuoteStateMark(pKey) ? 468 : MU_FIELD_LAST;
        V = pKey->GetFieldString(nSource, strText, 0);
        if (!IsValidPrice(V, pKey->GetSymbolType(), pKey->GetSubType())) {
            strText = "--";
            colour(kEven);
        } else {
            rcCell.right = std::min(rcCell.right, rcArea.right);
            if (!DrawTradeMark(pDC, &rcCell, nField, V, pRef))
                return;
            // This price is judged against the regular reference and limits, not the odd-lot ones
            // used for the other prices here.
            ApplyPriceColour(pDC, &rcCell, rcArea, nField, V, &strText, pKey->GetField(MU_FIELD_REF),
                             pKey->GetField(MU_FIELD_LIMITUP), pKey->GetField(MU_FIELD_LIMITDOWN));
        }
    } else if (nField == MU_FIELD_ODDDIFF) {
        rcCell.right = std::min(rcCell.right, rcArea.right);
        const int S = pData->GetFontSize();
        CRect rcBox;
        // The triangle stands left of the right-aligned text, with the width of one "9" and a
        // pixel as the gap. With the cell's right at 200, text and "9" 50 wide and S 12, it covers
        // 137 to 149.
        rcBox.right = rcCell.right - GetTextWidth(pDC, 1, strText + "9", FALSE) - 1;
        rcBox.left = rcBox.right - S;
        // When the text is too long for that, the triangle is held at the cell's left edge and the
        // text gives way instead.
        if (rcBox.left < rcCell.left) {
            rcBox.left = rcCell.left;
            rcBox.right = rcCell.left + S;
        }
        const int nMiddle = (rcCell.top + rcCell.bottom) / 2;
        rcBox.top = nMiddle - S / 2;
        rcBox.bottom = nMiddle + S / 2;
        CRect rcText = rcCell;
        // The triangle needs room for itself and at least one digit. A zero or missing difference
        // gets none and keeps the colour set at the start.
        if (rcCell.Width() >= S + GetTextWidth(pDC, 1, "1", FALSE) && IsSet(V) && V != 0) {
            colour(V > 0 ? kUp : kDown);
            CDrawFunc::DrawTriangle(pDC, rcBox, GetSetColor(V > 0 ? kUp : kDown), V > 0);
            // The text may not run under the triangle; if what remains is too narrow, DrawCellText
            // shrinks or shortens it.
            rcText.left = std::max(rcCell.left, rcBox.right);
        }
        DrawCellText(pDC, strText, &rcText, kCellFormat | DT_RIGHT, pRef);
        return;
    } else {
        return;
    }
    DrawValueRight(pDC, strText, rcCell, pRef);
}
