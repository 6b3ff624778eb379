#include "quotedata/QuoteCellDraw.h"

#include "app/QuoteFieldUtil.h"
#include "app/util/ColorSet.h"
#include "app/util/FontRef.h"
#include "outside/muGraphic/DrawFunc.h"
#include "app/util/QuoteFieldColors.h"
#include "outside/muStock/StockKey.h"
#include "panes/option/calc/CalcFieldService.h"
#include "quotedata/DrawPrimitives.h"
#include "quotedata/QuoteCellMarks.h"

#include <algorithm>

namespace {

constexpr int kTextFields[] = {1, 2, 81, 99, 100, 134, 135, 155, 156, 157, 164, 207, 208, 393};
constexpr int kNormalTextColor = 21;
constexpr int kUpColor = 28;
constexpr int kDownColor = 29;
constexpr int kLastPrice = 48;
constexpr int kSpotLastPrice = 268;
constexpr int kPreviousPrice = 82;
constexpr int kEntitlement = 714;
constexpr int kNoValue = static_cast<int>(0x80000000);
constexpr int kLimitUp = 10;
constexpr int kLimitDown = 11;
constexpr int kLimitUpBack = 31;
constexpr int kLimitDownBack = 33;
constexpr int kSideRatio = 80;
constexpr int kRatioBack = 302;

BOOL IsPriceField(int nField)
{
    static constexpr int kSingles[] = {39, 77, 103, 268, 468};
    return (nField >= 6 && nField <= 11) || (nField >= 17 && nField <= 21) || (nField >= 27 && nField <= 31)
        || (nField >= 48 && nField <= 50) || (nField >= 82 && nField <= 85)
        || std::find(std::begin(kSingles), std::end(kSingles), nField) != std::end(kSingles);
}

BOOL IsChangeField(int nField)
{
    return nField == 78 || nField == 269 || nField == 863;
}

BOOL IsMissing(const CString& strText)
{
    return strText.IsEmpty() || strText == "--";
}


struct CCellDraw {
    const CQuoteCellArgs& args;
    CDC* pDC;
    CFontRef* pFont;
    CString strText;
    COLORREF crText = 0;
    int nValue = kNoValue;
    CRect rcText;
    BOOL bTriangle = FALSE;

    COLORREF Color(int nIndex) const { return args.pColorSet != NULL ? args.pColorSet->GetColor(nIndex) : 0; }
    CSize Size(const CString& str) const { return CalcCellTextSize(pDC, pFont, str); }
};

// The change's triangle left of its text; the text then starts right of it.
void DrawChangeTriangle(CCellDraw& c)
{
    const CSize d = c.Size("8");
    const int t = c.Size(c.strText).cx;
    CRect rcArea(0, c.rcText.top + c.rcText.Height() / 5, 0, c.rcText.bottom - c.rcText.Height() / 5);
    rcArea.left = std::max(c.rcText.right - static_cast<int>(1.8 * d.cx) - t, static_cast<int>(c.rcText.left));
    rcArea.right = c.strText == "--" ? rcArea.left : rcArea.left + static_cast<int>(1.5 * d.cx);
    if (rcArea.Width() + d.cx > c.rcText.Width())
        rcArea.SetRectEmpty();
    else if (c.args.bShowArrows)
        c.rcText.left = rcArea.right;
    if (c.nValue == kNoValue || c.nValue == 0 || IsMissing(c.strText) || !c.args.bShowArrows || rcArea.IsRectEmpty())
        return;
    CDrawFunc::DrawTriangle(c.pDC, rcArea, c.crText, c.nValue > 0);
    c.bTriangle = TRUE;
}

// Field 80 is the side share in hundredths of a percent, as the key keeps it.
void DrawSideRatio(CCellDraw& c)
{
    const BOOL bMissing = c.nValue == kNoValue || IsMissing(c.strText);
    c.strText.Empty();
    if (bMissing)
        return;
    int nLeft = 0;
    int nRest = 0;
    if (c.nValue != -1) {
        nLeft = std::clamp(c.nValue, 0, 10000);
        nRest = 10000 - nLeft;
    }
    DrawRatioBar(c.pDC, c.rcText, c.Color(kLimitDownBack), nLeft / 100.0, c.Color(kUpColor), nRest / 100.0,
        c.Color(kRatioBack), FALSE);
}

// The last price's marks narrow the text; a price at a limit is drawn on
// that limit's background, swapped with the field's swapped compare colours.
void DrawPriceMarks(CCellDraw& c)
{
    CStockKey* pKey = c.args.pKey;
    if (c.nValue == kNoValue || IsMissing(c.strText))
        return;
    const int nState = pKey->GetField(5);
    if ((nState == '6' || nState == '3') && c.args.nField == kLastPrice && !HasQuoteStateMark(pKey))
        return;
    const int nField = c.args.nField;
    if (c.args.bShowMarks && (nField == kLastPrice || nField == kSpotLastPrice || (nField == 103 && pKey->GetSymbolType() == 17))) {
        c.rcText = DrawQuoteStateMark(c.pDC, c.pFont, c.args.pColorSet, c.rcText, nState, pKey->GetField(12),
            pKey->GetField(kLastPrice), pKey->GetField(kPreviousPrice), c.Color(kNormalTextColor), c.Color(kUpColor),
            c.Color(kDownColor), pKey->GetExchID(), pKey->GetField(kEntitlement), TRUE, c.args.bMarkFlag, -1);
    }
    const BOOL bSwapped = c.args.pColorSet != NULL
        && GetFieldColorSetting(nField, c.args.pColorSet) == FIELDCOLOR_COMPARE_SWAPPED;
    int nBack = -1;
    if (c.nValue == pKey->GetField(kLimitUp))
        nBack = bSwapped ? kLimitDownBack : kLimitUpBack;
    else if (c.nValue == pKey->GetField(kLimitDown))
        nBack = bSwapped ? kLimitUpBack : kLimitDownBack;
    if (nBack < 0)
        return;
    c.pDC->SetBkMode(OPAQUE);
    c.pDC->SetBkColor(c.Color(nBack));
}

void DrawFieldExtras(CCellDraw& c)
{
    const int nField = c.args.nField;
    if (IsChangeField(nField)) {
        DrawChangeTriangle(c);
    } else if (nField == kSideRatio) {
        DrawSideRatio(c);
    } else if (IsPriceField(nField)) {
        DrawPriceMarks(c);
    } else if (nField == 160) {
        c.strText.Empty();
        DrawRangeBarCell(c.pDC, c.args.pCells, c.rcText, c.Color(kUpColor), c.Color(kDownColor), c.nValue);
    } else if (nField == 161) {
        c.strText.Empty();
        DrawSignedBarCell(c.pDC, c.args.pCells, c.rcText, c.Color(kUpColor), c.Color(kDownColor), c.nValue,
            c.Color(kRatioBack));
    } else if (nField == 126 || nField == 168) {
        c.strText = DrawTrendMarks(c.pDC, c.pFont, c.rcText, c.strText, c.Color(kNormalTextColor), c.Color(kUpColor),
            c.Color(kDownColor));
    } else if (nField == 226 || nField == 227 || nField == 228 || nField == 848 || nField == 851 || nField == 852) {
        c.rcText = DrawStateFieldMarks(c.args.pKey, c.args.bShowMarks, nField, c.pDC, c.pFont, c.rcText,
            c.args.pColorSet, &c.strText, c.nValue, c.args.bMarkFlag);
    }
}

int NeededWidth(const CCellDraw& c, const CRect& rcInitial)
{
    const CSize d = c.Size("8");
    const int t = c.Size(c.strText).cx;
    CRect r = c.rcText;
    const int nField = c.args.nField;
    if (IsTextField2(nField)) {
        r.right = std::min(r.left + t, static_cast<int>(r.right));
    } else {
        int w = t;
        if (nField == 48 || nField == 228 || nField == 268 || nField == 103 || nField == 848) {
            w += d.cx;
            r.right = rcInitial.right + 1;
        } else if (IsChangeField(nField)) {
            w += 2 * d.cx + 1;
        } else if (nField == 79 || nField == 270 || nField == 864) {
            w += 1;
        }
        r.left = std::max(static_cast<int>(rcInitial.left), static_cast<int>(r.right) - w);
    }
    r.InflateRect(1, 0);
    return r.Width();
}

void DrawCellText(CCellDraw& c)
{
    const int nField = c.args.nField;
    int nAlign = IsTextField2(nField) ? DT_LEFT : DT_RIGHT;
    c.pDC->SetTextColor(c.crText);
    FitCellTextAndAlign(c.pDC, c.pFont, &c.strText, &nAlign, c.rcText, nField);
    const UINT nFlags = static_cast<UINT>(nAlign) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    if (nField == 2 && c.args.bSpreadName) {
        DrawSymbolName(c.pDC, c.args.pKey, 2, c.rcText, &c.strText, nAlign, TRUE);
    } else if (IsTextField2(nField)) {
        c.pDC->DrawText(c.strText, &c.rcText, DT_LEFT | DT_END_ELLIPSIS | DT_NOPREFIX | DT_VCENTER | DT_SINGLELINE);
    } else if (nField == 103 || nField == 104) {
        FitTextLeftEllipsis(c.pDC, c.pFont, &c.strText, c.rcText);
        c.pDC->DrawText(c.strText, &c.rcText, nFlags);
    } else if (!(IsChangeField(nField) && !c.bTriangle && c.strText.IsEmpty())) {
        c.pDC->DrawText(c.strText, &c.rcText, nFlags | DT_END_ELLIPSIS);
    }
}

} // namespace

BOOL IsTextField(int nFieldID)
{
    return std::find(std::begin(kTextFields), std::end(kTextFields), nFieldID) != std::end(kTextFields);
}

BOOL IsTextField2(int nFieldID)
{
    static constexpr int kStateSetNames[] = {380, 382, 385, 386};
    return IsTextField(nFieldID)
        || std::find(std::begin(kStateSetNames), std::end(kStateSetNames), nFieldID) != std::end(kStateSetNames);
}

void FitCellTextToRect(CDC* pDC, HFONT hFont, CString& strText, int* pAlign, CRect rect, int nFieldID)
{
    if (pDC == NULL || rect.IsRectEmpty() || strText.IsEmpty()) {
        strText.Empty();
        return;
    }
    HGDIOBJ hOld = hFont != NULL ? ::SelectObject(pDC->GetSafeHdc(), hFont) : NULL;
    auto width = [pDC](const CString& str) { return pDC->GetTextExtent(str).cx; };
    const int nRoom = rect.Width();
    int nAlign = DT_RIGHT;
    if (IsTextField(nFieldID)) {
        nAlign = DT_LEFT;
        if (nRoom < width("..."))
            strText.Empty();
    } else if (nRoom <= width("1...")) {
        nAlign = width(strText) < nRoom ? DT_RIGHT : DT_LEFT;
        if (nRoom < width("1"))
            strText.Empty();
    }
    if (pAlign != NULL)
        *pAlign = nAlign;
    if (hOld != NULL)
        ::SelectObject(pDC->GetSafeHdc(), hOld);
}

namespace {

// The text, colour and value behind it (the no-value mark for a missing
// text) of a cell; the key formats a field once.
BOOL GetQuoteCellTextAndValue(const CQuoteCellArgs& args, CString* pText, COLORREF* pColor, int* pValue)
{
    if (args.pKey == NULL)
        return FALSE;
    const CString* pCached =
        args.pCells != NULL ? args.pCells->GetFieldText(args.nItem, args.nCol) : NULL;
    int nValue = kNoValue;
    if (pCached != NULL) {
        *pText = *pCached;
        CString strIgnored;
        if (!IsMissing(*pText))
            nValue = args.pKey->GetFieldString(args.nField, strIgnored, 0);
    } else {
        nValue = args.pKey->GetFieldString(args.nField, *pText, 1);
        // What is drawn is what the next update compares with.
        if (args.pCells != NULL)
            args.pCells->NoteDrawnText(args.nItem, args.nCol, *pText);
    }
    *pValue = IsMissing(*pText) ? kNoValue : nValue;
    if (args.pColorSet == NULL)
        *pColor = RGB(255, 255, 255);
    else if (IsTextField(args.nField))
        *pColor = args.pColorSet->GetColor(kNormalTextColor);
    else
        *pColor = GetChangeColor2(args.pKey, args.pColorSet);
    return TRUE;
}

} // namespace

BOOL GetQuoteCellText(const CQuoteCellArgs& args, CString* pText, COLORREF* pColor)
{
    int nValue = kNoValue;
    return GetQuoteCellTextAndValue(args, pText, pColor, &nValue);
}

BOOL DrawQuoteCell(const CQuoteCellArgs& args)
{
    if (args.pDC == NULL)
        return FALSE;
    CDC* pDC = args.pDC;
    HDC hdc = pDC->GetSafeHdc();
    const HGDIOBJ hOldFont = ::GetCurrentObject(hdc, OBJ_FONT);
    CFontRef* pFont = CFontRef::FromFont(args.pFont != NULL ? args.pFont : pDC->GetCurrentFont());
    CCellDraw c {args, pDC, pFont, CString(), 0, kNoValue, args.rcText, FALSE};
    // The cell's font as the one handle the marks and the text draw in, which
    // the DC then does not switch between them.
    if (c.pFont != NULL)
        ::SelectObject(hdc, c.pFont->GetHandle());
    BOOL bDrawn = FALSE;
    if (c.pFont != NULL && GetQuoteCellTextAndValue(args, &c.strText, &c.crText, &c.nValue)) {
        if (args.nForceColor != -1)
            c.crText = c.Color(args.nForceColor);
        pDC->SetTextColor(c.crText);
        const CRect rcInitial = args.rcText;
        DrawFieldExtras(c);
        if (args.pNeedWidth != NULL)
            *args.pNeedWidth = NeededWidth(c, rcInitial);
        DrawCellText(c);
        if (args.pDrawn != NULL)
            *args.pDrawn = c.strText;
        bDrawn = !c.strText.IsEmpty() || c.bTriangle;
    }
    ::SelectObject(hdc, hOldFont);
    return bDrawn;
}
