#include "quotedata/QuoteCellDraw.h"

#include "app/util/ColorSet.h"
#include "app/util/QuoteFieldColors.h"
#include "outside/muStock/StockKey.h"
#include "panes/option/calc/CalcFieldService.h"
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

BOOL IsPriceField(int nField)
{
    static constexpr int kSingles[] = {39, 77, 103, 268, 468};
    return (nField >= 6 && nField <= 11) || (nField >= 17 && nField <= 21) || (nField >= 27 && nField <= 31)
        || (nField >= 48 && nField <= 50) || (nField >= 82 && nField <= 85)
        || std::find(std::begin(kSingles), std::end(kSingles), nField) != std::end(kSingles);
}

// The background of a price at the day's limit: colour 31 at the limit up,
// 33 at the limit down, swapped with the user's swapped compare colours.
BOOL GetLimitBackground(const CQuoteCellArgs& args, const CString& strText, COLORREF* pColor)
{
    if (args.pColorSet == NULL || !IsPriceField(args.nField) || strText.IsEmpty() || strText == "--")
        return FALSE;
    const int nValue = args.pKey->GetField(args.nField);
    if (nValue == kNoValue)
        return FALSE;
    const BOOL bSwapped = GetFieldColorSetting(args.nField, args.pColorSet) == FIELDCOLOR_COMPARE_SWAPPED;
    int nBack = -1;
    if (nValue == args.pKey->GetField(kLimitUp))
        nBack = bSwapped ? kLimitDownBack : kLimitUpBack;
    if (nValue == args.pKey->GetField(kLimitDown))
        nBack = bSwapped ? kLimitUpBack : kLimitDownBack;
    if (nBack < 0)
        return FALSE;
    *pColor = args.pColorSet->GetColor(nBack);
    return TRUE;
}

// The last price's marks narrow the text's room from the right.
CRect PlacePriceMark(const CQuoteCellArgs& args, const CString& strText, CRect rcText)
{
    CStockKey* pKey = args.pKey;
    if (!args.bShowMarks || (args.nField != kLastPrice && args.nField != kSpotLastPrice) || strText.IsEmpty()
        || strText == "--" || pKey->GetField(kLastPrice) == kNoValue)
        return rcText;
    CPriceMarkArgs mark;
    mark.pDC = args.pDC;
    // The cell's font is selected already.
    mark.pFont = NULL;
    mark.rect = rcText;
    mark.nState = pKey->GetField(5);
    mark.nFlag = pKey->GetField(12);
    mark.nPrice = pKey->GetField(kLastPrice);
    mark.nComparePrice = pKey->GetField(kPreviousPrice);
    if (args.pColorSet != NULL) {
        mark.crNormal = args.pColorSet->GetColor(kNormalTextColor);
        mark.crUp = args.pColorSet->GetColor(kUpColor);
        mark.crDown = args.pColorSet->GetColor(kDownColor);
        mark.crEndOfDay = args.pColorSet->GetColor(546);
        mark.crDelayed = args.pColorSet->GetColor(545);
        mark.crClosed = args.pColorSet->GetColor(547);
        mark.crStar = args.pColorSet->GetColor(474);
        mark.crWarning = args.pColorSet->GetColor(470);
    }
    mark.nExchID = pKey->GetExchID();
    mark.nAuth = pKey->GetField(kEntitlement);
    return DrawPriceMark(mark);
}

int TextWidth(CDC* pDC, const CString& strText)
{
    return pDC->GetTextExtent(strText).cx;
}

} // namespace

BOOL IsTextField(int nFieldID)
{
    return std::find(std::begin(kTextFields), std::end(kTextFields), nFieldID) != std::end(kTextFields);
}

void FitCellTextToRect(CDC* pDC, HFONT hFont, CString& strText, int* pAlign, CRect rect, int nFieldID)
{
    if (rect.IsRectEmpty() || strText.IsEmpty()) {
        strText.Empty();
        return;
    }
    HGDIOBJ hOld = hFont != NULL ? ::SelectObject(pDC->GetSafeHdc(), hFont) : NULL;
    const int nRoom = rect.Width();
    const int nText = TextWidth(pDC, strText);
    if (IsTextField(nFieldID)) {
        if (nText > nRoom && TextWidth(pDC, "...") > nRoom)
            strText.Empty();
    } else {
        const BOOL bFits = nText <= nRoom || TextWidth(pDC, "1...") <= nRoom;
        if (pAlign != NULL)
            *pAlign = bFits ? DT_RIGHT : 0;
        if (nText > nRoom && TextWidth(pDC, "1") > nRoom)
            strText.Empty();
    }
    if (hOld != NULL)
        ::SelectObject(pDC->GetSafeHdc(), hOld);
}

void DrawSortArrow(CDC* pDC, const CRect& rect, BOOL bDown, COLORREF crLight, COLORREF crShadow)
{
    if (rect.Width() < 2 || rect.Height() < 2)
        return;
    const int nMid = rect.left + rect.Width() / 2;
    const int yTop = bDown ? rect.top : rect.bottom - 1;
    const int yTip = bDown ? rect.bottom - 1 : rect.top;
    CPen penLight(PS_SOLID, 1, crLight);
    CPen penShadow(PS_SOLID, 1, crShadow);
    CPen* pOld = pDC->SelectObject(bDown ? &penShadow : &penLight);
    pDC->MoveTo(rect.left, yTop);
    pDC->LineTo(nMid, yTip);
    pDC->SelectObject(bDown ? &penLight : &penShadow);
    pDC->LineTo(rect.right - 1, yTop);
    pDC->SelectObject(bDown ? &penShadow : &penLight);
    pDC->LineTo(rect.left, yTop);
    pDC->SelectObject(pOld);
}

BOOL GetQuoteCellText(const CQuoteCellArgs& args, CString* pText, COLORREF* pColor)
{
    if (args.pKey == NULL)
        return FALSE;
    const CString* pCached =
        args.pCells != NULL ? args.pCells->GetFieldText(args.nItem, args.nCol) : NULL;
    if (pCached != NULL) {
        *pText = *pCached;
    } else {
        args.pKey->GetFieldString(args.nField, *pText, 1);
        // What is drawn is what the next update compares with.
        if (args.pCells != NULL)
            args.pCells->NoteDrawnText(args.nItem, args.nCol, *pText);
    }
    if (args.pColorSet == NULL)
        *pColor = RGB(255, 255, 255);
    else if (IsTextField(args.nField))
        *pColor = args.pColorSet->GetColor(kNormalTextColor);
    else
        *pColor = GetChangeColor2(args.pKey, args.pColorSet);
    return TRUE;
}

BOOL DrawQuoteCell(const CQuoteCellArgs& args)
{
    CString strText;
    COLORREF crText = 0;
    if (args.pDC == NULL || !GetQuoteCellText(args, &strText, &crText))
        return FALSE;
    CDC* pDC = args.pDC;
    CFont* pOldFont = args.pFont != NULL ? pDC->SelectObject(args.pFont) : NULL;
    int nAlign = IsTextField(args.nField) ? DT_LEFT : DT_RIGHT;
    const CRect rcText = PlacePriceMark(args, strText, args.rcText);
    FitCellTextToRect(pDC, NULL, strText, &nAlign, rcText, args.nField);
    if (args.pDrawn != NULL)
        *args.pDrawn = strText;
    if (!strText.IsEmpty()) {
        COLORREF crBack = 0;
        // The text's own background; the grid sets the mode back for the next cell.
        if (GetLimitBackground(args, strText, &crBack)) {
            pDC->SetBkMode(OPAQUE);
            pDC->SetBkColor(crBack);
        } else {
            pDC->SetBkMode(TRANSPARENT);
        }
        pDC->SetTextColor(crText);
        CRect rect = rcText;
        pDC->DrawText(strText, &rect, static_cast<UINT>(nAlign) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX
            | DT_END_ELLIPSIS);
    }
    if (pOldFont != NULL)
        pDC->SelectObject(pOldFont);
    return !strText.IsEmpty();
}
