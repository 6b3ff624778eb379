/*
 * Turns a field number into the caption or value of one table cell and draws it. A value goes from
 * DrawFieldValue to ValueCellText, which yields both the text and the number behind it, then to
 * ValueCellColors, which picks the colours from that number, and last to DrawTableText. Captions
 * take a shorter way, from CaptionOf straight to DrawTableText. MU_NOVALUE stands for a missing
 * number along this path, so it has to be tested before a value is compared or converted.
 */
#include "panes/tick/TickBATableWnd.h"

#include "base/QuoteFieldUtil.h"
#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "panes/ModeData.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/QuoteFieldFormat.h"

#include <algorithm>
#include <cstdlib>

// The caption and value cells of every bid/ask table, and how a text too
// wide for its cell is shortened.

namespace {

// Colour numbers for GetSetColor. kBack doubles as "no fill" in DrawTableText.
const int kBack = 20;
const int kNormal = 21;
const int kEven = 27;
const int kUp = 28;
const int kDown = 29;
const int kIndexType = 2;
const int kStatsList = 2;
// Compared with the symbol type and, for symbols of type 16, with the exchange ID as well.
const int kEmergingType = 12;
// The emerging market's lot size.
const int kLotUnitField = 176;

// Returns a string resource ID, or 0 for a field without a caption. Runs of neighbouring fields
// are computed: 155 gives 63553 + 1 = 63554, and 163 gives 63550 + 1 = 63551.
int CaptionOf(int nField, BOOL bAlt, BOOL bSecond)
{
    switch (nField) {
    case 17: return 39007;
    case 22: return 39011;
    case 27: return 39008;
    case 32: return 39012;
    case 40: return bSecond ? 40441 : 39011;
    case 42: return bSecond ? 40442 : 39012;
    case 48: return 39004;
    case 49: return 39293;
    case 50: return 39294;
    case 97: return bSecond ? 39292 : 39001;
    case 115: return 40443;
    case 150: return bAlt ? 40025 : 39014;
    case 151: return 39009;
    case 152: return bAlt ? 40026 : 39015;
    case 153: return bAlt ? 0 : 40054;
    case 158: return 63557;
    case 159: return 63558;
    case 160: return 63751;
    case 161: return 63752;
    default:
        if (nField >= 154 && nField <= 157)
            return 63553 + (nField - 154);
        if (nField >= 162 && nField <= 164)
            return 63550 + (nField - 162);
        return 0;
    }
}

BOOL IsLevelPrice(int nField)
{
    return (nField >= 17 && nField <= 21) || (nField >= 27 && nField <= 31);
}

BOOL IsLevelVolume(int nField)
{
    return (nField >= 22 && nField <= 26) || (nField >= 32 && nField <= 36);
}

} // namespace

// Handles the cells too narrow even for one character and an ellipsis. Text that fits is left
// alone, and so is wider text when the probe fits, because DT_END_ELLIPSIS in DrawTableText then
// cuts it. Widths come from the font selected in pDC, so the caller must select it first.
void CTickBATableWnd::ShortenToFit(CDC* pDC, CString& strText, CRect rc, BOOL bDigits)
{
    if (strText.IsEmpty())
        return;
    const int nText = pDC->GetTextExtent(strText).cx;
    if (nText <= rc.Width())
        return;
    const BOOL bParen = strText.Find('(') >= 0;
    const CString strProbe = !bDigits ? "國..." : bParen ? "(9..." : "9...";
    const int w = std::min(pDC->GetTextExtent(strProbe).cx, nText);
    if (rc.Width() >= w)
        return;
    // An opening bracket is kept if there is room for it, so a shortened sum still looks like one.
    strText = bParen && pDC->GetTextExtent("(...").cx <= rc.Width() ? "(..." : "...";
}

void CTickBATableWnd::DrawTableText(CDC* pDC, CRect rc, CRect rcClip, CString strText, int nTextColor, int nBackColor,
    BOOL bDigits, int nAlign)
{
    CTickModeData* pData = GetModeData();
    if (pData == NULL || pDC == NULL || strText.IsEmpty())
        return;
    CFont* pOld = pDC->SelectObject(pData->GetFont(bDigits ? 1 : 0));
    const COLORREF crText = pDC->SetTextColor(GetSetColor(nTextColor));
    const COLORREF crBack = pDC->SetBkColor(GetSetColor(nBackColor));
    // Pulls the left edge in to the text, so that a background fill covers the text and not the
    // whole cell: a cell from 0 to 100 with text 40 wide starts at 60. Text wider than the cell
    // keeps the cell's own left edge.
    if (nAlign == 2)
        rc.left = std::max(rc.left, rc.right - static_cast<int>(pDC->GetTextExtent(strText).cx));
    // Comes after the alignment step, so a column running past the table loses width here and its
    // text is then shortened to what remains.
    rc.right = std::min(rc.right, rcClip.right);
    if (nBackColor != kBack)
        pDC->FillSolidRect(&rc, GetSetColor(nBackColor));
    ShortenToFit(pDC, strText, rc, bDigits);
    // Digits are set to the right whatever nAlign says; captions follow nAlign.
    pDC->DrawText(strText, &rc, (nAlign == 2 || bDigits ? DT_RIGHT : DT_LEFT) | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    pDC->SetBkColor(crBack);
    pDC->SetTextColor(crText);
    pDC->SelectObject(pOld);
}

void CTickBATableWnd::DrawFieldTitle(CDC* pDC, CRect rcCell, CRect rcClip, int nField, int nAlign, BOOL bAlt,
    BOOL bSecond)
{
    const int nID = CaptionOf(nField, bAlt, bSecond);
    if (nID == 0)
        return;
    CString strCaption;
    strCaption.LoadString(static_cast<UINT>(nID));
    const int nColor = nField == 158 ? 441 : nField == 159 ? 442 : kNormal;
    DrawTableText(pDC, rcCell, rcClip, strCaption, nColor, kBack, FALSE, nAlign);
}

CString CTickBATableWnd::UnitQuantityText(CStockKey* pKey, double dValue, int nField, int nUnit)
{
    CString strID;
    pKey->GetID(strID, 0);
    CString strText;
    FormatQuoteFieldValue(strID, pKey->GetSymbolType(), pKey->GetSubType(), &strText, dValue, nField,
        pKey->GetField(MU_FIELD_UNIT), nUnit, NULL, FALSE);
    return strText;
}

// Rewrites strText in the unit taken from GetRefPrice, and leaves it as it was when that gives
// MU_NOVALUE. nValue is ignored on the emerging market path.
void CTickBATableWnd::ApplyVolumeUnit(CStockKey* pKey, CString& strText, int nValue, int nField)
{
    const LONG nUnit = GetRefPrice(pKey);
    if (nUnit == MU_NOVALUE)
        return;
    const int nType = pKey->GetSymbolType();
    // Here the quantity is read back from the text, since LotVolumeText can put a fraction there
    // that no integer field holds. With a unit of 1000, "3.250" becomes 3250; the cast drops what
    // is left after the point.
    if (nType == kEmergingType || (nType == 16 && pKey->GetExchID() == kEmergingType))
        strText = UnitQuantityText(pKey, static_cast<double>(static_cast<long>(std::atof(strText) * nUnit)), nField, nUnit);
    else
        strText = UnitQuantityText(pKey, nValue, nField, nUnit);
}

// Gives the converted text in strText but returns the raw field value. The column widths need the
// text, the volume bars the number. Without a key, a value or a level volume field the text is
// "--" and the result MU_NOVALUE.
long CTickBATableWnd::GetFieldText(int nField, CString& strText)
{
    strText = "--";
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || !IsLevelVolume(nField))
        return MU_NOVALUE;
    const int nValue = pKey->GetFieldString(nField, strText, 0);
    if (nValue == MU_NOVALUE) {
        strText = "--";
        return MU_NOVALUE;
    }
    ApplyVolumeUnit(pKey, strText, nValue, nField);
    return nValue;
}

// Joins whole lots and the odd quantity into one figure counted in lots. With 3 lots, a unit of
// 1000 and 250 odd, the total is 3250 and the text "3.250"; subtype 602 shows the whole part, "3".
CString CTickBATableWnd::LotVolumeText(CStockKey* pKey, int nField)
{
    int nV1 = 0;
    // A "V1" attribute that is present and 0 means no figure; a symbol without the attribute goes
    // on.
    if (pKey->GetExtAttrIntField(8, "V1", nV1) && nV1 == 0)
        return "--";
    CString strScratch;
    const int nUnit = pKey->GetFieldString(kLotUnitField, strScratch, 0);
    const int nLots = pKey->GetField(nField);
    const int nOdd = pKey->GetField(nField == MU_FIELD_BIDVOL1 ? 1002 : 1003);
    // Also keeps a zero unit away from the divisions below.
    if (nUnit == MU_NOVALUE || nUnit == 0 || nLots == MU_NOVALUE || nOdd == MU_NOVALUE)
        return "--";
    const long long nTotal = static_cast<long long>(nLots) * nUnit + nOdd;
    CString strText;
    if (pKey->GetSubType() == 602) {
        strText.Format("%lld", nTotal / nUnit);
    } else if (nLots == 0) {
        strText = "0";
    } else {
        CString strFormat;
        // Builds the format itself: "%.3f" with an odd quantity, "%.0f" without.
        strFormat.Format("%%.%df", nOdd != 0 ? 3 : 0);
        strText.Format(strFormat, static_cast<double>(nTotal) / nUnit);
    }
    return strText;
}

// Index symbols take their figures from the window's own statistics, by period when m_nBAMarket is
// 4 and by market otherwise. Other symbols read the key, or entry 0 of the statistics list when
// bSecond is set. If that list has nothing to offer, the result is 0 and strText stays untouched.
long long CTickBATableWnd::StatSourceValue(CStockKey* pKey, int nField, CString& strText, BOOL bSecond, int nPeriod)
{
    if (pKey->GetSymbolType() == kIndexType)
        return m_nBAMarket == 4 ? GetPeriodStatValue(nField, &strText, nPeriod)
                                : GetMarketStatValue(nField, &strText, bSecond);
    if (!bSecond)
        return pKey->GetFieldString(nField, strText, 0);
    if (pKey->GetTickCurrentIndex(kStatsList) > 0)
        return pKey->GetTickFieldString(kStatsList, 0, nField, strText, 0);
    return 0;
}

// Expects a key that is not NULL, which DrawFieldValue has checked. nValue goes back to the caller
// for the choice of colours, so each branch that finds a number must set it.
CString CTickBATableWnd::ValueCellText(int nField, BOOL bAlt, BOOL bSecond, BOOL bWindowTotals, int nPeriod,
    long long& nValue)
{
    CStockKey* pKey = GetStockKey();
    const int nType = pKey->GetSymbolType();
    CString strText;
    nValue = 0;
    // A value's own text, "0" for zero and "--" without one; nSign puts "+" before positive values.
    auto statText = [&](BOOL bSign) {
        if (nValue == MU_NOVALUE)
            return CString("--");
        if (nValue == 0)
            return CString("0");
        return bSign && nValue > 0 ? "+" + strText : strText;
    };
    if (nField == 17 || nField == 27) {
        // This market's price is checked as a raw number first, and an invalid one becomes
        // MU_NOVALUE so that it shows as "--".
        if (nType == kEmergingType) {
            nValue = pKey->GetField(nField);
            if (!IsValidPrice(static_cast<LONG>(nValue), nType, pKey->GetSubType()))
                nValue = MU_NOVALUE;
            else
                pKey->GetPriceString(static_cast<int>(nValue), strText, 0);
        } else {
            nValue = pKey->GetFieldString(nField, strText, 0);
        }
        return nValue == 0 || nValue == MU_NOVALUE ? CString("--") : strText;
    }
    if (IsLevelPrice(nField)) {
        nValue = pKey->GetFieldString(nField, strText, 0);
        return nValue == 0 || nValue == MU_NOVALUE ? CString("--") : strText;
    }
    if (nType == kEmergingType && (nField == MU_FIELD_BIDVOL1 || nField == 32)) {
        strText = LotVolumeText(pKey, nField);
        nValue = strText == "--" ? MU_NOVALUE : 0;
        // "--" must skip the conversion, because atof would read it as 0 and the cell would show a
        // quantity. The 0 passed as the value is not used on this path.
        if (nValue != MU_NOVALUE)
            ApplyVolumeUnit(pKey, strText, 0, MU_FIELD_TICKVOL);
        return strText;
    }
    if (IsLevelVolume(nField)) {
        nValue = pKey->GetFieldString(nField, strText, 0);
        if (nValue == MU_NOVALUE)
            return "--";
        ApplyVolumeUnit(pKey, strText, static_cast<int>(nValue), MU_FIELD_TICKVOL);
        return strText;
    }
    switch (nField) {
    case 97:
        if (!bAlt) {
            if (bSecond && pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES) > 0)
                nValue = pKey->GetTickFieldString(MU_TICKLIST_TRADES, 0, MU_FIELD_TOTALVOL, strText, 0);
            else
                nValue = pKey->GetFieldString(MU_FIELD_TOTALVOL, strText, 0);
            return statText(FALSE);
        }
        nValue = StatSourceValue(pKey, nField, strText, bSecond, nPeriod);
        return statText(FALSE);
    case 98: case 119:
        if (!bAlt)
            return "";
        nValue = StatSourceValue(pKey, nField, strText, bSecond, nPeriod);
        return statText(FALSE);
    case 40: case 41: case 42: case 43: case 117: case 118:
        nValue = StatSourceValue(pKey, nField, strText, bSecond, nPeriod);
        return statText(FALSE);
    case 115: case 116: case 120:
        nValue = StatSourceValue(pKey, nField, strText, bSecond, nPeriod);
        return statText(TRUE);
    case MU_FIELD_BIDSUM: case MU_FIELD_ASKSUM:
        // The book in depth shows the window's own side totals above its columns, the best levels
        // those of the quote.
        nValue = bWindowTotals ? (nField == MU_FIELD_BIDSUM ? m_nSide0Volume : m_nSide1Volume) : pKey->GetField(nField);
        if (nValue == MU_NOVALUE)
            return "";
        strText = QuantityText(pKey, nValue);
        // The brackets are why the width calculations add the width of "()" to the volume columns.
        return strText.IsEmpty() ? strText : "(" + strText + ")";
    case 122: case 123: case 311:
        if (bAlt)
            return "";
        nValue = pKey->GetFieldString(nField, strText, 0);
        return statText(nField == 311);
    default:
        return "";
    }
}

void CTickBATableWnd::ValueCellColors(int nField, long long nValue, int& nColor, int& nBack)
{
    nBack = kBack;
    switch (nField) {
    case 40: case 41: case 117: case 122:
        nColor = nValue == MU_NOVALUE ? kEven : kUp;
        return;
    case 42: case 43: case 118: case 123:
        nColor = nValue == MU_NOVALUE ? kEven : kDown;
        return;
    case 115: case 116: case 120: case 311:
        nColor = nValue == MU_NOVALUE ? kEven : nValue > 0 ? kUp : nValue < 0 ? kDown : kNormal;
        return;
    default:
        break;
    }
    nColor = kEven;
    // From here on only level prices with a real value are compared; the rest keep kEven.
    if (!IsLevelPrice(nField) || nValue == 0 || nValue == MU_NOVALUE)
        return;
    // A price at a limit stands out; the upper limit wins when both are equal.
    CStockKey* pKey = GetStockKey();
    if (nValue == pKey->GetField(MU_FIELD_LIMITUP)) {
        nColor = 347;
        nBack = 31;
    } else if (nValue == pKey->GetField(MU_FIELD_LIMITDOWN)) {
        nColor = 348;
        nBack = 33;
    } else {
        const int nRef = pKey->GetField(MU_FIELD_REF);
        // Without a usable reference price there is no up or down, and the price stays kEven.
        if (nRef > 0 && nRef != MU_NOVALUE)
            nColor = nValue > nRef ? kUp : nValue < nRef ? kDown : kEven;
    }
}

void CTickBATableWnd::DrawFieldValue(CDC* pDC, CRect rcCell, CRect rcClip, int nField, int nAlign, BOOL bAlt,
    BOOL bSecond, BOOL bWindowTotals, int nPeriod)
{
    // Must come first: ValueCellText and ValueCellColors use the key without testing it.
    if (GetStockKey() == NULL || GetModeData() == NULL || GetColorSet() == NULL)
        return;
    long long nValue = 0;
    const CString strText = ValueCellText(nField, bAlt, bSecond, bWindowTotals, nPeriod, nValue);
    int nColor = kEven;
    int nBack = kBack;
    ValueCellColors(nField, nValue, nColor, nBack);
    DrawTableText(pDC, rcCell, rcClip, strText, nColor, nBack, TRUE, nAlign);
}
