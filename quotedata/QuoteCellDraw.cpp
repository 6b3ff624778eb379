/*
 * Draws one quote cell: first its marks, bars or arrows, then the text in the room they leave.
 * Three entry points share one routine, which selects the font, has text, colour and value built,
 * and passes a working record through the steps. A step may shorten or empty the text, narrow its
 * rectangle or change its colour, so the order of steps matters. The kind of cell chooses between
 * the list helpers and the others. The font is put back at the end, but text and background
 * colours set on the way stay in the DC.
 */
#include "quotedata/QuoteCellDraw.h"

#include "base/QuoteFieldUtil.h"
#include "base/ColorSet.h"
#include "base/FontRef.h"
#include "outside/muGraphic/DrawFunc.h"
#include "base/QuoteFieldColors.h"
#include "outside/muStock/StockKey.h"
#include "quotedata/QuoteCellValues.h"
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
// The smallest int, so 0 and ordinary negative numbers remain real values. It is itself negative,
// so test for it before testing a sign.
constexpr int kNoValue = static_cast<int>(0x80000000);
// Field numbers and colour indices stand side by side here: 10 and 11 go to GetField, while 31 and
// 33 go to Color.
constexpr int kLimitUp = 10;
constexpr int kLimitDown = 11;
constexpr int kLimitUpBack = 31;
constexpr int kLimitDownBack = 33;
constexpr int kSideRatio = 80;
constexpr int kRatioBack = 302;
constexpr int kMarkFrame = 60;
constexpr int kMarketPriceText = 40700;

BOOL IsPriceField(int nField, ECellTextKind nKind)
{
    static constexpr int kSingles[] = {39, 77, 103, 268};
    return (nField >= 6 && nField <= 11) || (nField >= 17 && nField <= 21) || (nField >= 27 && nField <= 31)
        || (nField >= 48 && nField <= 50) || (nField >= 82 && nField <= 85)
        || std::find(std::begin(kSingles), std::end(kSingles), nField) != std::end(kSingles)
        || (nField == 468 && nKind != ECellTextKind::List);
}

// The bid and ask prices a list cell draws as an arrow while field 12 flags them.
BOOL IsSidePriceField(int nField)
{
    return (nField >= 17 && nField <= 21) || (nField >= 27 && nField <= 31) || nField == 49 || nField == 50;
}

BOOL IsChangeField(int nField, ECellTextKind nKind)
{
    // Field 863 is a change in quote cells only; option and list cells treat it as an ordinary
    // number.
    return nField == 78 || nField == 269 || (nField == 863 && nKind == ECellTextKind::Quote);
}

BOOL IsStateField(int nField)
{
    return nField == 226 || nField == 227 || nField == 228 || nField == 848 || nField == 851 || nField == 852;
}

BOOL IsMissing(const CString& strText)
{
    return strText.IsEmpty() || strText == "--";
}


// The working state of one cell. args stays as the caller gave it, while strText, crText and
// rcText are rewritten by the steps. DrawCell fills the members by position, so their order must
// match its initialiser.
struct CCellDraw {
    const CQuoteCellArgs& args;
    ECellTextKind kind;
    CDC* pDC;
    CFontRef* pFont;
    CString strText;
    COLORREF crText = 0;
    int nValue = kNoValue;
    CRect rcText;
    BOOL bTriangle = FALSE;

    // Without a colour set each index gives 0, which is black.
    COLORREF Color(int nIndex) const { return args.pColorSet != NULL ? args.pColorSet->GetColor(nIndex) : 0; }
    CSize Size(const CString& str) const { return CalcCellTextSize(pDC, pFont, str); }
    BOOL IsList() const { return kind == ECellTextKind::List; }
    BOOL IsText(int nField) const { return IsList() ? IsTextField(nField) : IsTextField2(nField); }
    BOOL MarkFlag() const { return IsList() || args.bMarkFlag; }
};

// The change's triangle left of its text; the text then starts right of it.
void DrawChangeTriangle(CCellDraw& c)
{
    const CSize d = c.Size("8");
    const int t = c.Size(c.strText).cx;
    // A fifth of the height is left free above and below: a row 20 high gets a triangle 12 high.
    CRect rcArea(0, c.rcText.top + c.rcText.Height() / 5, 0, c.rcText.bottom - c.rcText.Height() / 5);
    // With a digit 6 wide, a text of 30 and a cell from 0 to 100, the triangle runs from 100 - 10
    // - 30 = 60 to 69, and the text keeps the 31 pixels from 69 on.
    rcArea.left = std::max(c.rcText.right - static_cast<int>(1.8 * d.cx) - t, static_cast<int>(c.rcText.left));
    rcArea.right = c.strText == "--" ? rcArea.left : rcArea.left + static_cast<int>(1.5 * d.cx);
    // A cell without room for the triangle and one more digit gives it up and leaves the whole
    // rectangle to the text.
    if (rcArea.Width() + d.cx > c.rcText.Width())
        rcArea.SetRectEmpty();
    else if (c.args.bShowArrows)
        c.rcText.left = rcArea.right;
    if (c.nValue == kNoValue || c.nValue == 0 || IsMissing(c.strText) || !c.args.bShowArrows || rcArea.IsRectEmpty())
        return;
    if (c.IsList())
        DrawUpDownTriangle(c.pDC, rcArea, c.crText, c.nValue > 0);
    else
        CDrawFunc::DrawTriangle(c.pDC, rcArea, c.crText, c.nValue > 0);
    // Reached only with a triangle drawn; the cells that returned above keep their minus sign.
    c.bTriangle = TRUE;
    // The down triangle tells the fall, as the up one tells a rise without a plus.
    if (c.nValue < 0 && c.strText.Left(1) == "-")
        c.strText.Delete(0);
}

// Field 80 is the side share in hundredths of a percent, as the key keeps it.
void DrawSideRatio(CCellDraw& c)
{
    // Must be worked out before the text is emptied, since IsMissing reads it.
    const BOOL bMissing = c.nValue == kNoValue || IsMissing(c.strText);
    c.strText.Empty();
    if (bMissing)
        return;
    int nLeft = 0;
    int nRest = 0;
    // -1 leaves both shares at 0. Otherwise 6250 gives 62.5 and 37.5, and a value above 10000 is
    // held at 100 and 0.
    if (c.nValue != -1) {
        nLeft = std::clamp(c.nValue, 0, 10000);
        nRest = 10000 - nLeft;
    }
    // The list cells keep the earlier bar with its plain frame.
    const auto draw = c.IsList() ? DrawRatioBar2 : DrawRatioBar;
    draw(c.pDC, c.rcText, c.Color(kLimitDownBack), nLeft / 100.0, c.Color(kUpColor), nRest / 100.0,
        c.Color(kRatioBack), FALSE);
}

// The last price's marks narrow the text; a price at a limit is drawn on
// that limit's background, swapped with the field's swapped compare colours.
void DrawPriceMarks(CCellDraw& c)
{
    CStockKey* pKey = c.args.pKey;
    if (c.nValue == kNoValue || IsMissing(c.strText))
        return;
    // Field 5 holds a character code, hence the comparison with '6' and '3'. In these states a
    // last price without a state mark gets neither marks nor a limit background.
    const int nState = pKey->GetField(5);
    if ((nState == '6' || nState == '3') && c.args.nField == kLastPrice && !HasQuoteStateMark(pKey))
        return;
    const int nField = c.args.nField;
    const BOOL bMarked = nField == kLastPrice || nField == kSpotLastPrice || (nField == 103 && pKey->GetSymbolType() == 17);
    if (c.args.bShowMarks && bMarked && c.IsList()) {
        // The mark functions return the rectangle that is left over, and the text must be drawn in
        // that one to stay clear of the mark.
        c.rcText = DrawQuoteStateMark2(c.pDC, c.pFont, c.args.pColorSet, c.rcText, nState, pKey->GetField(kLastPrice),
            pKey->GetField(kPreviousPrice), c.Color(kNormalTextColor), c.Color(kUpColor), c.Color(kDownColor),
            pKey->GetExchID(), pKey->GetField(kEntitlement), 0, c.MarkFlag());
    } else if (c.args.bShowMarks && bMarked) {
        c.rcText = DrawQuoteStateMark(c.pDC, c.pFont, c.args.pColorSet, c.rcText, nState, pKey->GetField(12),
            pKey->GetField(kLastPrice), pKey->GetField(kPreviousPrice), c.Color(kNormalTextColor), c.Color(kUpColor),
            c.Color(kDownColor), pKey->GetExchID(), pKey->GetField(kEntitlement), TRUE, c.MarkFlag(), -1);
    }
    const BOOL bSwapped = c.args.pColorSet != NULL
        && GetFieldColorSetting(nField, c.args.pColorSet) == FIELDCOLOR_COMPARE_SWAPPED;
    int nBack = -1;
    // A price equal to field 10 gets background 31, or 33 when swapped. The upper limit is tested
    // first and wins if both limits are equal.
    if (c.nValue == pKey->GetField(kLimitUp))
        nBack = bSwapped ? kLimitDownBack : kLimitUpBack;
    else if (c.nValue == pKey->GetField(kLimitDown))
        nBack = bSwapped ? kLimitUpBack : kLimitDownBack;
    if (nBack < 0)
        return;
    // The background colour shows behind the text only in opaque mode; DrawCellText draws with it
    // later.
    c.pDC->SetBkMode(OPAQUE);
    c.pDC->SetBkColor(c.Color(nBack));
}

// A list cell's bid or ask flagged 1 (down) or 2 (up) is an arrow one digit
// wide at the right, in place of the price and its limit background.
BOOL DrawSideFlagArrow(CCellDraw& c)
{
    // The flag is a character code too: '1', not 1.
    const int nFlag = c.args.pKey != NULL ? c.args.pKey->GetField(12) : 0;
    if (nFlag != '1' && nFlag != '2')
        return FALSE;
    c.crText = c.Color(nFlag == '1' ? kDownColor : kUpColor);
    c.strText.Empty();
    const int nDigit = c.Size("8").cx;
    // A cell narrower than a digit shows neither arrow nor price, yet TRUE is still returned and
    // keeps the price marks from being drawn.
    if (nDigit <= c.rcText.Width()) {
        DrawUpDownArrow(c.pDC, nFlag == '2', c.crText, c.rcText.right - nDigit, c.rcText.top, nDigit,
            c.rcText.Height(), c.rcText.Height());
        c.bTriangle = TRUE;
    }
    return TRUE;
}

void DrawFieldExtras(CCellDraw& c)
{
    const int nField = c.args.nField;
    if (IsChangeField(nField, c.kind)) {
        DrawChangeTriangle(c);
    } else if (nField == kSideRatio) {
        DrawSideRatio(c);
    } else if (c.IsList() && IsSidePriceField(nField) && DrawSideFlagArrow(c)) {
        return;
    } else if (IsPriceField(nField, c.kind)) {
        // A list cell's bid or ask without a flag also arrives here, because DrawSideFlagArrow
        // returned FALSE and let the chain go on.
        DrawPriceMarks(c);
    } else if (nField == 160) {
        // The bar replaces the text, so nothing is left for DrawCellText to print.
        c.strText.Empty();
        DrawRangeBarCell(c.pDC, c.args.pCells, c.rcText, c.Color(kUpColor), c.Color(kDownColor), c.nValue);
    } else if (nField == 161) {
        c.strText.Empty();
        DrawSignedBarCell(c.pDC, c.args.pCells, c.rcText, c.Color(kUpColor), c.Color(kDownColor), c.nValue,
            c.Color(kRatioBack));
    } else if (nField == 126 || nField == 168) {
        const auto draw = c.IsList() ? DrawTrendMarks2 : DrawTrendMarks;
        // The text left to print is whatever the mark function returns.
        c.strText = draw(c.pDC, c.pFont, c.rcText, c.strText, c.Color(kNormalTextColor), c.Color(kUpColor),
            c.Color(kDownColor));
    } else if (IsStateField(nField) && !c.IsList()) {
        c.rcText = DrawStateFieldMarks(c.args.pKey, c.args.bShowMarks, nField, c.pDC, c.pFont, c.rcText,
            c.args.pColorSet, &c.strText, c.nValue, c.args.bMarkFlag);
    }
}

int NeededWidth(const CCellDraw& c, const CRect& rcInitial)
{
    // Measured after the extras, so a minus sign removed for a triangle no longer counts. The
    // result is held to the cell's own width plus a few pixels: it does not tell how much wider a
    // cut text would need the cell to be.
    const CSize d = c.Size("8");
    const int t = c.Size(c.strText).cx;
    CRect r = c.rcText;
    const int nField = c.args.nField;
    if (c.IsText(nField)) {
        r.right = std::min(r.left + t, static_cast<int>(r.right));
    } else {
        int w = t;
        if (nField == 48 || nField == 268 || nField == 103 || ((nField == 228 || nField == 848) && !c.IsList())) {
            w += d.cx;
            // The marks have narrowed rcText, so the width is taken from the cell's original edge.
            // A 48 with text 30 and digit 6 in a cell from 0 to 100 spans 65 to 101, and the pixel
            // added on each side makes 38.
            r.right = rcInitial.right + 1;
        } else if (IsChangeField(nField, c.kind)) {
            w += 2 * d.cx + 1;
        } else if (nField == 79 || nField == 270 || (nField == 864 && !c.IsList())) {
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
    int nAlign = c.IsText(nField) ? DT_LEFT : DT_RIGHT;
    // Set again here because a step may have changed crText after DrawCell first set it.
    c.pDC->SetTextColor(c.crText);
    if (c.IsList())
        FitCellTextToRect(c.pDC, c.pFont->GetHandle(), c.strText, &nAlign, c.rcText, nField);
    else
        FitCellTextAndAlign(c.pDC, c.pFont, &c.strText, &nAlign, c.rcText, nField);
    // DT_NOPREFIX prints an "&" as it stands instead of underlining the next character.
    const UINT nFlags = static_cast<UINT>(nAlign) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    if (nField == 2 && c.args.bSpreadName) {
        DrawSymbolName(c.pDC, c.args.pKey, 2, c.rcText, &c.strText, nAlign, TRUE);
    } else if (c.IsText(nField)) {
        // Text fields are drawn left whatever alignment the fitting gave.
        c.pDC->DrawText(c.strText, &c.rcText, DT_LEFT | DT_END_ELLIPSIS | DT_NOPREFIX | DT_VCENTER | DT_SINGLELINE);
    } else if (nField == 103 || nField == 104) {
        // These two fields lose their beginning instead of their end, so the text is shortened
        // beforehand and drawn without DT_END_ELLIPSIS.
        FitTextLeftEllipsis(c.pDC, c.pFont, &c.strText, c.rcText);
        c.pDC->DrawText(c.strText, &c.rcText, nFlags);
    } else if (!(IsChangeField(nField, c.kind) && !c.bTriangle && c.strText.IsEmpty())) {
        c.pDC->DrawText(c.strText, &c.rcText, nFlags | DT_END_ELLIPSIS);
    }
}

} // namespace

BOOL IsTextField(int nFieldID)
{
    // A number added to kTextFields also changes the alignment in FitCellTextToRect and the answer
    // of IsTextFieldID.
    return std::find(std::begin(kTextFields), std::end(kTextFields), nFieldID) != std::end(kTextFields);
}

BOOL IsTextFieldID(int nFieldID)
{
    static constexpr int kStateSetNames[] = {380, 382, 385, 386};
    return IsTextField(nFieldID)
        || std::find(std::begin(kStateSetNames), std::end(kStateSetNames), nFieldID) != std::end(kStateSetNames);
}

void DrawMarkedCell(CDC* pDC, CFontRef* pFont, CColorSet* pColors, CStockKey* pKey, const CString& strText,
    CRect rcText, CRect rcCell, int nFieldID, BOOL bShowMarks, BOOL bShowArrows, BOOL bFrameMark)
{
    if (pDC == NULL)
        return;
    // Loaded once, on the first call with a DC, and kept from then on. If loading fails the string
    // is empty, and the test below must skip it, since an empty string is found in every text.
    static const CString strMarketPrice = [] {
        CString str;
        str.LoadString(kMarketPriceText);
        return str;
    }();
    if (!strMarketPrice.IsEmpty() && strText.Find(strMarketPrice) >= 0)
        return;
    if (!bFrameMark) {
        // Without the frame the whole cell rcCell is filled, so this has to happen before the text
        // is drawn.
        FillCellBackground(NULL, pDC, pColors, pFont, pKey, rcCell);
        return;
    }
    const CSize d = CalcCellTextSize(pDC, pFont, "8");
    const int t = CalcCellTextSize(pDC, pFont, strText).cx;
    CRect rcFrame;
    // The frame is one digit high and centred: with rcText from 0 to 20 and a digit 12 high it
    // runs from 3 to 15.
    rcFrame.bottom = std::min(static_cast<int>(rcText.bottom - (rcText.Height() - d.cy) / 2 - 1), static_cast<int>(rcText.bottom));
    rcFrame.top = std::max(static_cast<int>(rcFrame.bottom - d.cy), static_cast<int>(rcText.top));
    int w = t;
    // Room for the mark beside the price, so that the frame encloses both. This allowance is
    // separate from the one in NeededWidth, which adds a single digit.
    if (bShowMarks && (nFieldID == 48 || nFieldID == 268 || nFieldID == 103))
        w += static_cast<int>(1.5 * d.cx);
    if (bShowArrows && (nFieldID == 78 || nFieldID == 269))
        w += 2 * d.cx + 1;
    if (nFieldID == 79 || nFieldID == 270)
        w += 1;
    rcFrame.left = std::max(static_cast<int>(rcText.left), static_cast<int>(rcText.right) - w) - 1;
    rcFrame.right = rcText.right - 2 + 1;
    // A frame no wider than one digit is left out.
    if (rcFrame.Width() <= d.cx || pColors == NULL)
        return;
    const COLORREF crFrame = pColors->GetColor(kMarkFrame);
    // FillSolidRect changes the DC's background colour, so it is saved here and put back after the
    // four sides.
    const COLORREF crOld = pDC->GetBkColor();
    pDC->FillSolidRect(rcFrame.left, rcFrame.top, rcFrame.Width(), 1, crFrame);
    pDC->FillSolidRect(rcFrame.right - 1, rcFrame.top, 1, rcFrame.Height(), crFrame);
    pDC->FillSolidRect(rcFrame.left, rcFrame.top, 1, rcFrame.Height(), crFrame);
    pDC->FillSolidRect(rcFrame.left, rcFrame.bottom - 1, rcFrame.Width(), 1, crFrame);
    pDC->SetBkColor(crOld);
}

void FitCellTextToRect(CDC* pDC, HFONT hFont, CString& strText, int* pAlign, CRect rect, int nFieldID)
{
    // On this exit *pAlign keeps the caller's value.
    if (pDC == NULL || rect.IsRectEmpty() || strText.IsEmpty()) {
        strText.Empty();
        return;
    }
    // Without a font handle the widths are measured in the font the DC already has.
    HGDIOBJ hOld = hFont != NULL ? ::SelectObject(pDC->GetSafeHdc(), hFont) : NULL;
    auto width = [pDC](const CString& str) { return pDC->GetTextExtent(str).cx; };
    const int nRoom = rect.Width();
    int nAlign = DT_RIGHT;
    if (IsTextField(nFieldID)) {
        nAlign = DT_LEFT;
        if (nRoom < width("..."))
            strText.Empty();
    } else if (nRoom <= width("1...")) {
        // The text is not shortened here, only placed or emptied. In a narrow cell a number that
        // does not fit goes left, so that its leading digits stay visible. A text exactly as wide
        // as the cell counts as not fitting.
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

BOOL DrawCell(const CQuoteCellArgs& args, ECellTextKind nKind)
{
    if (args.pDC == NULL)
        return FALSE;
    CDC* pDC = args.pDC;
    HDC hdc = pDC->GetSafeHdc();
    const HGDIOBJ hOldFont = ::GetCurrentObject(hdc, OBJ_FONT);
    // The font reference comes first, then the plain font, then the font selected in the DC.
    CFontRef* pFont = args.pFontRef != NULL
        ? args.pFontRef
        : CFontRef::FromFont(args.pFont != NULL ? args.pFont : pDC->GetCurrentFont());
    CCellDraw c {args, nKind, pDC, pFont, CString(), 0, kNoValue, args.rcText, FALSE};
    if (c.pFont == NULL)
        return FALSE;
    // The cell's font as the one handle the marks and the text draw in, which
    // the DC then does not switch between them; a line of cells may hold it
    // selected already.
    const BOOL bSelect = hOldFont != c.pFont->GetHandle();
    if (bSelect)
        ::SelectObject(hdc, c.pFont->GetHandle());
    // Comes before everything that draws, since the marks, the width and the text all depend on
    // these three results.
    BuildCellText(args, nKind, &c.strText, &c.crText, &c.nValue);
    // A colour index that overrides the built colour, with -1 for none; option and list cells
    // ignore it.
    if (nKind == ECellTextKind::Quote && args.nForceColor != -1)
        c.crText = c.Color(args.nForceColor);
    pDC->SetTextColor(c.crText);
    const CRect rcInitial = args.rcText;
    // The computed-field service marks the cells whose value just changed.
    if (nKind != ECellTextKind::List && args.bServiceMarks && args.pKey != NULL
        && IsMarkedCell(args.pCalc, args.nItem, args.nField))
        DrawMarkedCell(pDC, c.pFont, args.pColorSet, args.pKey, c.strText, args.rcText, args.rcFill, args.nField,
            args.bShowMarks, args.bShowArrows, args.bFrameMark);
    // Without a key the cell is still drawn, but as plain text.
    if (args.pKey != NULL)
        DrawFieldExtras(c);
    // Taken before DrawCellText, whose fitting may shorten or empty the text being measured.
    if (args.pNeedWidth != NULL)
        *args.pNeedWidth = NeededWidth(c, rcInitial);
    DrawCellText(c);
    // This is the text after fitting. An ellipsis that DrawText adds itself is not in it, so the
    // visible text can be shorter.
    if (args.pDrawn != NULL)
        *args.pDrawn = c.strText;
    if (bSelect)
        ::SelectObject(hdc, hOldFont);
    // TRUE when text or a triangle remains; a cell that shows only a bar has neither and gives
    // FALSE.
    return !c.strText.IsEmpty() || c.bTriangle;
}

} // namespace

BOOL DrawQuoteCell(const CQuoteCellArgs& args)
{
    // The one kind that honours nForceColor and treats field 863 as a change.
    return DrawCell(args, ECellTextKind::Quote);
}

BOOL DrawOptionCell(const CQuoteCellArgs& args)
{
    // Uses the same mark and bar helpers as a quote cell.
    return DrawCell(args, ECellTextKind::Option);
}

BOOL DrawListCell(const CQuoteCellArgs& args)
{
    // List cells draw bid and ask flags as arrows and leave out the service marks and the state
    // field marks.
    return DrawCell(args, ECellTextKind::List);
}
