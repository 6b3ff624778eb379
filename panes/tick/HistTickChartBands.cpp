/*
 * Lays out and paints the two text bands around the past day's chart. CalcBandRects cuts a title
 * strip off the top and a grid off the bottom, and CalcLayout gives the base chart what is left,
 * so layout and painting share one split. The title measures its fields first and then draws those
 * that fit. The grid measures all its cells, picks a column count and leaves the measured widths
 * in m_nInfoCaption and m_nInfoValue for DrawInfoCell.
 */
#include "panes/tick/HistTickChartWnd.h"

#include "base/TextUtil.h"
#include "base/ColorSet.h"
#include "base/QuoteFieldColors.h"
#include "outside/muGraphic/DrawFunc.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickTSColumns.h"
#include "quotedata/QuoteFieldFormat.h"

#include <algorithm>

// The title line above the past day's chart and the grid of its prices below.

namespace {

const int kBack = 20;
const int kCaption = 21;
const int kLevel = 27;
const int kUp = 28;
const int kDown = 29;
const int kUpLimitBack = 31;
const int kDownLimitBack = 33;
const int kUpLimitText = 347;
const int kDownLimitText = 348;
// The colour setting of field 79 that makes RatioColor exchange the up and down colours.
const int kSwappedRatioColors = -3;

const UINT kSingle = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
// Fields taken while they fit, in this order; drawn in display order.
const int kTitlePriority[] = {48, 78, 52, 79, 47};
// Must hold every field of kTitlePriority: DrawTitleItems looks a taken field up here and uses its
// position as the index into bTaken.
const int kTitleOrder[] = {47, 48, 78, 79, 52};

BOOL IsValue(int nValue)
{
    return nValue != MU_NOVALUE;
}

} // namespace

// Four fields to a row, in display order; when fewer columns fit, the last fields of each row are
// the ones left out.
const int CHistTickChartWnd::s_anInfoFields[HIST_INFO_FIELDS] = {6, 78, 79, 52, 7, 8, 9, 77};

// Splits pArea into title, chart and grid, and hands it back as the chart's part alone. Without a
// DC, an area or a font both bands stay empty and pArea is unchanged. With a text height of 14 in
// an area from 0 to 300, the title takes 0 to 18, the grid 300 - 28 - 12 = 260 to 300, and the
// chart 18 to 260.
void CHistTickChartWnd::CalcBandRects(CDC* pDC, CRect* pTitle, CRect* pInfo, CRect* pArea)
{
    pTitle->SetRectEmpty();
    pInfo->SetRectEmpty();
    CFont* pFont = m_pModeData->GetSmallerFont(0);
    if (pDC == NULL || pArea->IsRectEmpty() || pFont == NULL)
        return;
    const int h = MeasureChartText(pDC, pFont, "國").cy;
    pTitle->SetRect(pArea->left, pArea->top, pArea->right, std::min(pArea->bottom, pArea->top + h + 4));
    // The grid never starts above the title's bottom. In an area 40 high with text of 14 it runs
    // from 18 to 40, and the chart's part is empty.
    const int nInfoTop = std::max({static_cast<int>(pArea->top), static_cast<int>(pArea->bottom) - 2 * h - 12,
        static_cast<int>(pTitle->bottom)});
    pInfo->SetRect(pArea->left, nInfoTop, pArea->right, pArea->bottom);
    pArea->top = pTitle->bottom;
    pArea->bottom = pInfo->top;
}

BOOL CHistTickChartWnd::CalcLayout(CDC* pDC, int left, int top, int right, int bottom, CRect* pPlot, CRect* pPrice,
    CRect* pPriceAxis, CRect* pVolume, CRect* pVolumeAxis, CRect* pVolumeRightAxis, CRect* pInd, CRect* pIndAxis,
    CRect* pTimeAxis)
{
    CRect rcArea(left, top, right, bottom);
    CRect rcTitle;
    CRect rcInfo;
    // The bands need a DC to measure text, so they are cut on the one WithMeasureDC hands over;
    // the base still gets the caller's pDC.
    WithMeasureDC(pDC, [&](CDC* pDst) {
        CalcBandRects(pDst, &rcTitle, &rcInfo, &rcArea);
        return 0;
    });
    return CTickChartWnd::CalcLayout(pDC, rcArea.left, rcArea.top, rcArea.right, rcArea.bottom, pPlot, pPrice,
        pPriceAxis, pVolume, pVolumeAxis, pVolumeRightAxis, pInd, pIndAxis, pTimeAxis);
}

// rcClient is a copy: CalcBandRects shrinks it to the chart's part while the caller's rectangle
// stays whole.
void CHistTickChartWnd::DrawBands(CDC* pDC, CRect rcClient)
{
    CRect rcTitle;
    CRect rcInfo;
    CalcBandRects(pDC, &rcTitle, &rcInfo, &rcClient);
    // Room for the date button.
    rcTitle.left += 20;
    DrawTitle(pDC, rcTitle, rcTitle);
    DrawInfoGrid(pDC, &rcInfo);
}

void CHistTickChartWnd::DrawTitle(CDC* pDC, CRect rcTitle, CRect rcClip)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return;
    rcTitle.DeflateRect(0, 1);
    DrawTitleItems(pDC, pKey, &rcTitle, &rcClip, TRUE);
}

// Draws the date, then goes through the fields twice: by priority, only measuring, to mark those
// that fit, and then in display order to draw the marked ones. A field that is too wide is
// skipped, and narrower ones after it may still be taken. With 200 pixels left and widths of 80,
// 60, 90, 40 and 30 in priority order, 48, 78 and 79 are taken (180 pixels), while 52 and 47 are
// not.
void CHistTickChartWnd::DrawTitleItems(CDC* pDC, CStockKey* pKey, CRect* pTitle, CRect* pClip, BOOL)
{
    CFont* pDigits = m_pModeData->GetLargerFont(1);
    int x = pTitle->left + 2;
    if (pDigits == NULL || x >= pTitle->right)
        return;
    CString strDate = "--/--/--";
    // 20240315 splits into 2024, 3 and 15. The 02 is a least width, so the year keeps its four
    // digits.
    if (m_nDate > 0)
        strDate.Format("%02d/%02d/%02d", m_nDate / 10000, m_nDate % 10000 / 100, m_nDate % 100);
    CString strID;
    pKey->GetID(strID, 0);
    CFont* pOld = pDC->SelectObject(pDigits);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(GetSymbolColor2(strID, GetColorSet()));
    CRect rcDate(x, pTitle->top, pTitle->right, pTitle->bottom);
    pDC->DrawText(strDate, &rcDate, kSingle);
    pDC->SelectObject(pOld);
    x += MeasureChartText(pDC, pDigits, strDate).cx + 8;
    BOOL bTaken[sizeof(kTitleOrder) / sizeof(kTitleOrder[0])] = {};
    // nRight runs ahead in the measuring pass; x stays where the first drawn field will start.
    int nRight = x;
    for (size_t i = 0; i < sizeof(kTitlePriority) / sizeof(kTitlePriority[0]) && nRight < pTitle->right; ++i) {
        const int nWidth = DrawTitleField(pDC, pDigits, nRight, pTitle->top, pTitle->bottom, pClip, TRUE,
            kTitlePriority[i]);
        if (nRight + nWidth < pTitle->right) {
            nRight += nWidth;
            const int* pAt = std::find(std::begin(kTitleOrder), std::end(kTitleOrder), kTitlePriority[i]);
            bTaken[pAt - std::begin(kTitleOrder)] = TRUE;
        }
    }
    for (size_t i = 0; i < sizeof(kTitleOrder) / sizeof(kTitleOrder[0]); ++i) {
        if (bTaken[i])
            x += DrawTitleField(pDC, pDigits, x, pTitle->top, pTitle->bottom, pClip, FALSE, kTitleOrder[i]);
    }
}

// No value and zero take the neutral caption colour; otherwise the sign decides. With the swapped
// setting a ratio of 5 takes the down colour and -5 the up colour.
COLORREF CHistTickChartWnd::RatioColor(int nValue)
{
    int nUp = kUp;
    int nDown = kDown;
    if (GetFieldColorSetting(79, GetColorSet()) == kSwappedRatioColors)
        std::swap(nUp, nDown);
    if (!IsValue(nValue) || nValue == 0)
        return GetSetColor(kCaption);
    return GetSetColor(nValue > 0 ? nUp : nDown);
}

// Changes the colours only where it has a reason to, so the caller must fill both first: a price
// equal to the reference, or one without a reference, keeps them. The limits are tested first
// because a limit price also differs from the reference. With a reference of 100 and field 10 at
// 110, a price of 110 gets the limit pair, 105 only the up text colour, and 100 nothing.
void CHistTickChartWnd::PriceColors(CStockKey* pKey, int nPrice, COLORREF* pText, COLORREF* pBack)
{
    const int nRef = pKey->GetHistDailyField(6);
    if (nPrice == pKey->GetHistDailyField(10)) {
        *pText = GetSetColor(kUpLimitText);
        *pBack = GetSetColor(kUpLimitBack);
    } else if (nPrice == pKey->GetHistDailyField(11)) {
        *pText = GetSetColor(kDownLimitText);
        *pBack = GetSetColor(kDownLimitBack);
    } else if (IsValue(nRef) && nPrice != nRef) {
        *pText = GetSetColor(nPrice > nRef ? kUp : kDown);
    }
}

// Divides the volume by the key's multiplier when that is positive, and returns the divided
// number. 12500 with a multiplier of 1000 gives 12, as integer division drops the rest. Without a
// volume pText is left alone, so callers put "--" there first.
int CHistTickChartWnd::FormatDayVolume(CStockKey* pKey, int nScaleField, CString* pText)
{
    CString strRaw;
    const int nVolume = pKey->GetHistDailyFieldString(52, strRaw, 0);
    const int nUnit = pKey->GetField(MU_FIELD_MULTIPLIER);
    if (!IsValue(nVolume))
        return MU_NOVALUE;
    const int nShown = IsValue(nUnit) && nUnit > 0 ? nVolume / nUnit : nVolume;
    CString strID;
    pKey->GetID(strID, 0);
    // Only a scale field of 13 looks at the key's own field 13, and only uses it when it has a
    // value; otherwise, as for the title's 128, the past day's field 13 is the scale.
    const int nScale = nScaleField == 13 && IsValue(pKey->GetField(13)) ? pKey->GetField(13) : pKey->GetHistDailyField(13);
    FormatQuoteFieldValue(strID, pKey->GetSymbolType(), pKey->GetSubType(), pText, nShown, 52, nScale, 1, NULL, TRUE);
    return nShown;
}

// Returns the width the field takes, with 8 pixels of space after a text that is not empty, and 0
// for a field without a case. With bMeasure the same path runs without painting, so both passes of
// DrawTitleItems work with the same widths.
int CHistTickChartWnd::DrawTitleField(CDC* pDC, CFont* pDigits, int x, int top, int bottom, CRect* pBound,
    BOOL bMeasure, int nField)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return 0;
    CString strValue = "--";
    int nValue = MU_NOVALUE;
    COLORREF crText = GetSetColor(kLevel);
    COLORREF crBack = GetSetColor(kBack);
    BOOL bTriangleUp = FALSE;
    BOOL bTriangle = FALSE;
    BOOL bDealMark = FALSE;
    switch (nField) {
    case 47:
        nValue = pKey->GetHistDailyFieldString(47, strValue, 0);
        break;
    case 48: {
        // The count leads to the day's last deal at count - 1. No deal, or a price of zero, shows
        // "--" without the mark behind it.
        const int nCount = pKey->GetHistDailyTickCurrentIndex(1);
        if (nCount > 0)
            nValue = pKey->GetHistDailyTickFieldString(1, nCount - 1, 48, strValue, 0);
        if (!IsValue(nValue) || nValue == 0) {
            strValue = "--";
            break;
        }
        bDealMark = TRUE;
        PriceColors(pKey, nValue, &crText, &crBack);
        break;
    }
    case 52:
        nValue = FormatDayVolume(pKey, 128, &strValue);
        break;
    case 78:
        nValue = pKey->GetHistDailyFieldString(78, strValue, 1);
        if (IsValue(nValue) && nValue != 0) {
            bTriangle = TRUE;
            bTriangleUp = nValue > 0;
            crText = GetSetColor(nValue > 0 ? kUp : kDown);
        }
        break;
    case 79:
        nValue = pKey->GetHistDailyFieldString(79, strValue, 0);
        crText = RatioColor(nValue);
        break;
    default:
        return 0;
    }
    CFont* pOld = pDC->SelectObject(pDigits);
    const int nTextWidth = MeasureChartText(pDC, pDigits, strValue).cx;
    int nWidth = 0;
    int nAt = x;
    if (bTriangle) {
        // The triangle's side follows the font size: at size 14 it is 16 pixels, and the text
        // starts 18 pixels further right.
        const int s = m_pModeData->GetFontSize() + 2;
        if (nAt + nTextWidth + s + 2 > pBound->right) {
            pDC->SelectObject(pOld);
            return s + 2;
        }
        const int nMiddle = (top + bottom) / 2;
        if (!bMeasure)
            CDrawFunc::DrawTriangle(pDC, CRect(nAt, nMiddle - s / 2, nAt + s, nMiddle - s / 2 + s), crText, bTriangleUp);
        nAt += s + 2;
        nWidth += s + 2;
    }
    if (!bMeasure && nAt + nTextWidth <= pBound->right) {
        CRect rc(nAt, top, nAt + nTextWidth, bottom);
        pDC->FillSolidRect(&rc, crBack);
        pDC->SetTextColor(crText);
        pDC->SetBkMode(TRANSPARENT);
        pDC->DrawText(strValue, &rc, kSingle | DT_END_ELLIPSIS);
    }
    nWidth += nTextWidth;
    if (bDealMark) {
        const int nMark = MeasureChartText(pDC, pDigits, "s").cx;
        const int nMarkAt = nAt + nTextWidth + 2;
        if (!bMeasure && nMarkAt + nMark <= pBound->right) {
            CRect rc(nMarkAt, top, nMarkAt + nMark, bottom);
            pDC->SetTextColor(GetSetColor(kLevel));
            pDC->DrawText("s", &rc, kSingle);
        }
        nWidth += nMark + 2;
    }
    if (!strValue.IsEmpty())
        nWidth += 8;
    pDC->SelectObject(pOld);
    return nWidth;
}

CString CHistTickChartWnd::GetInfoCaption(int nField)
{
    // Pairs each grid field with the string resource of its caption. A field added to
    // s_anInfoFields needs a pair here too, or its cell has no caption.
    static const std::pair<int, UINT> s_captions[] = {
        {6, 40008}, {78, 40001}, {79, 40002}, {52, 39006}, {7, 40010}, {8, 40004}, {9, 40005}, {77, 40006}};
    if (GetStockKey() == NULL)
        return CString();
    for (const auto& [nID, nText] : s_captions) {
        if (nID == nField)
            return LoadResString(nText);
    }
    return CString();
}

// The text starts as "--", so a cell without a key or volume still shows something. The returned
// number chooses the colours in DrawInfoCell.
long CHistTickChartWnd::GetInfoValue(int nField, CString* pText)
{
    *pText = "--";
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return MU_NOVALUE;
    switch (nField) {
    case 52:
        return FormatDayVolume(pKey, 13, pText);
    case 78:
        return pKey->GetHistDailyFieldString(78, *pText, 1);
    default:
        return pKey->GetHistDailyFieldString(nField, *pText, 0);
    }
}

// Takes the widest caption, the widest value and the tallest text over all fields, so that the
// cells line up. The result is the width of one digit, which DrawInfoGrid uses as its wished gap.
// A row height of 0 tells it that a font is missing.
int CHistTickChartWnd::MeasureInfoItems(CDC* pDC, int* pMaxCaption, int* pMaxValue, int* pRowHeight)
{
    CFont* pText = m_pModeData->GetFont(0);
    CFont* pDigits = m_pModeData->GetFont(1);
    *pMaxCaption = 0;
    *pMaxValue = 0;
    *pRowHeight = 0;
    if (pText == NULL || pDigits == NULL)
        return 0;
    for (int nField : s_anInfoFields) {
        const CSize caption = MeasureChartText(pDC, pText, GetInfoCaption(nField));
        CString strValue;
        GetInfoValue(nField, &strValue);
        // Two more digits keep room for the triangle, whose side DrawInfoCell sets to two thirds
        // of the width of "999".
        if (nField == 78)
            strValue += "99";
        const CSize value = MeasureChartText(pDC, pDigits, strValue);
        *pMaxCaption = std::max(*pMaxCaption, static_cast<int>(caption.cx));
        *pMaxValue = std::max(*pMaxValue, static_cast<int>(value.cx));
        *pRowHeight = std::max({*pRowHeight, static_cast<int>(caption.cy), static_cast<int>(value.cy)});
    }
    return MeasureChartText(pDC, pDigits, "9").cx;
}

// Shares the band evenly when four columns fit with the wished gap; otherwise cells keep the
// needed width w and columns are dropped. With w = 100 and a gap of 8, a band of 500 gives four
// cells of (500 - 24) / 4 = 119. A band of 420 keeps four cells of 100 and narrows the gap to 20 /
// 3 = 6. A band of 250 gives two cells of 100 with a gap of 8.
int CHistTickChartWnd::CalcInfoCellWidth(CRect* pBand, int nCaption, int nValue, int* pGap, int* pColumns)
{
    const int w = std::max(nCaption + nValue, 1);
    const int nWidth = pBand->Width();
    const int nFirstGap = *pGap;
    if ((nWidth - 3 * *pGap) / w >= 4) {
        *pColumns = 4;
        return (nWidth - 3 * *pGap) / 4;
    }
    *pGap = 1;
    int nColumns = 4;
    for (;;) {
        // Fewer columns need fewer gaps, so the count is worked out again until it stops falling.
        // It drops on each further round and never goes below 1, which ends the loop.
        const int nNext = std::max(1, (nWidth - (nColumns - 1) * *pGap) / w);
        if (nNext >= nColumns)
            break;
        nColumns = nNext;
    }
    *pColumns = nColumns;
    if (nColumns > 1)
        *pGap = std::min(nFirstGap, (nWidth - w * nColumns) / (nColumns - 1));
    return w;
}

void CHistTickChartWnd::DrawInfoGrid(CDC* pDC, CRect* pBand)
{
    if (pBand->IsRectEmpty())
        return;
    int nCaption = 0;
    int nValue = 0;
    int nRow = 0;
    int nGap = MeasureInfoItems(pDC, &nCaption, &nValue, &nRow);
    if (nRow <= 0)
        return;
    int nColumns = 4;
    const int nCell = CalcInfoCellWidth(pBand, nCaption, nValue, &nGap, &nColumns);
    // DrawInfoCell compares its boxes with these widths, so they are stored before the first cell
    // is drawn.
    m_nInfoCaption = nCaption;
    m_nInfoValue = nValue;
    int nField = 0;
    // Only whole rows are drawn: with rows of 16 pixels a band of 40 holds two and a band of 30
    // only one.
    for (int y = pBand->top; y + nRow <= pBand->bottom && nField < HIST_INFO_FIELDS; y += nRow) {
        const int nRowEnd = nField + 4;
        int x = pBand->left;
        // A skipped cell still uses up its field, so the second row starts at the fifth field
        // however many columns fit. With two columns, cells 0 and 1 are whole, cell 2 gets what is
        // left of the band, and cell 3 is dropped.
        for (int c = 0; nField < nRowEnd; ++c, ++nField) {
            if (c > nColumns)
                continue;
            // The first cell past the columns is cut at the band's edge; the rest of the row is not drawn.
            const int nRight = c < nColumns ? x + nCell : pBand->right;
            const CRect cell(x, y, std::min(nRight, static_cast<int>(pBand->right)), y + nRow);
            if (cell.IsRectEmpty())
                continue;
            CRect rcCaption(cell.left, cell.top, std::min(cell.right, cell.left + nCaption), cell.bottom);
            CRect rcValue(rcCaption.right, cell.top, cell.right, cell.bottom);
            DrawInfoCell(pDC, cell, rcCaption, rcValue, s_anInfoFields[nField]);
            x += nCell + nGap;
        }
    }
}

// A cell narrower than the widest caption gives all its room to the caption and shows no value.
void CHistTickChartWnd::DrawInfoCell(CDC* pDC, CRect cell, CRect captionBox, CRect valueBox, int nField)
{
    CFont* pText = m_pModeData->GetFont(0);
    CFont* pDigits = m_pModeData->GetFont(1);
    CStockKey* pKey = GetStockKey();
    if (pText == NULL || pDigits == NULL || pKey == NULL)
        return;
    pDC->FillSolidRect(&cell, GetSetColor(kBack));
    pDC->SetBkMode(TRANSPARENT);
    CFont* pOld = pDC->SelectObject(pText);
    CString strCaption = GetInfoCaption(nField);
    CRect rcCaption = cell.Width() < m_nInfoCaption ? cell : captionBox;
    CTickTSColumns::FitText(pDC, strCaption, rcCaption, FALSE);
    pDC->SetTextColor(GetSetColor(kCaption));
    pDC->DrawText(strCaption, &rcCaption, kSingle | DT_END_ELLIPSIS);
    if (cell.Width() < m_nInfoCaption) {
        pDC->SelectObject(pOld);
        return;
    }
    CString strValue;
    const long nValue = GetInfoValue(nField, &strValue);
    COLORREF crText = GetSetColor(kLevel);
    COLORREF crBack = GetSetColor(kBack);
    BOOL bTriangle = FALSE;
    if (nField == 78) {
        if (IsValue(nValue) && nValue != 0) {
            crText = GetSetColor(nValue > 0 ? kUp : kDown);
            // The triangle needs the full measured width, which includes its room; in a cut cell
            // the colour alone tells the sign.
            bTriangle = valueBox.Width() >= m_nInfoValue;
        }
    } else if (nField == 79) {
        crText = RatioColor(nValue);
    } else if (nField == 52) {
        crText = GetSetColor(kCaption);
    } else if (IsValue(nValue) && nValue > 0) {
        PriceColors(pKey, nValue, &crText, &crBack);
    }
    pDC->SelectObject(pDigits);
    // Values of all cells get a box of one width at the right edge, so spare room falls between
    // caption and value.
    if (valueBox.Width() >= m_nInfoValue)
        valueBox.left = valueBox.right - m_nInfoValue;
    if (bTriangle) {
        const int nSide = static_cast<int>(MeasureChartText(pDC, pDigits, "999").cx * 0.66666);
        const int nMiddle = (valueBox.top + valueBox.bottom) / 2;
        CDrawFunc::DrawTriangle(pDC, CRect(valueBox.left, nMiddle - nSide / 2, valueBox.left + nSide,
            nMiddle - nSide / 2 + nSide), crText, nValue > 0);
        valueBox.left += nSide;
    }
    CTickTSColumns::FitText(pDC, strValue, valueBox, TRUE);
    // Only a limit price changes the back colour; for the others the fill of the whole cell is
    // enough.
    if (crBack != GetSetColor(kBack))
        pDC->FillSolidRect(&valueBox, crBack);
    pDC->SetTextColor(crText);
    pDC->DrawText(strValue, &valueBox, DT_RIGHT | kSingle | DT_END_ELLIPSIS);
    pDC->SelectObject(pOld);
}
