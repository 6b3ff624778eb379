// The title line above the chart: the symbol's name and frequency, then the
// shown bar's date, open, high, low, close, volume and change, left to right
// while each fits.
#include "charts/TAObj.h"

#include "base/QuoteFieldUtil.h"
#include "base/SymbolInput.h"
#include "charts/TitleStrip.h"
#include "charts/settings/KChartModeData.h"
#include "frame/MainFrame.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/ExchAuthUtil.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "outside/muUtil/StrUtil.h"
#include "quotedata/DrawPrimitives.h"
#include "base/QuoteValueFormat.h"
#include "base/ScaleValueFormat.h"
#include "quotedata/SymbolTextUtil.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Marks a price that is missing altogether, as opposed to a price of 0.
constexpr int NO_VALUE = CTitleStrip::NO_VALUE;
// The COLOR_ numbers are passed to GetColor, the FIELD_ numbers below to the key's GetField.
constexpr int COLOR_NAME = 25;
constexpr int COLOR_BACK = 20;
constexpr int COLOR_LABEL = 21;
constexpr int COLOR_UP = 28;
constexpr int COLOR_DOWN = 29;
constexpr int FIELD_REFERENCE = 6;
constexpr int FIELD_UP_LIMIT = 10;
constexpr int FIELD_DOWN_LIMIT = 11;
constexpr int FIELD_TREND = 12;
constexpr int FIELD_STATE = 5;
constexpr int FIELD_DATA_RIGHT = 714;
constexpr int SYMBOL_TYPE_EMERGING = 12;

// Says for which frequencies DrawPriceBox may highlight a price that equals a limit.
BOOL HasLimits(int nFreq)
{
    return CFrequencyUtility::IsTick(nFreq) || CFrequencyUtility::IsMin(nFreq) || CFrequencyUtility::IsDAdjustD(nFreq);
}

// An unlisted type gets an empty text, which takes no width in the title.
CString UnitText(int nSymbolType)
{
    if (nSymbolType == 1 || nSymbolType == 12)
        return CStrUtil::LoadResourceString(41055);
    if (nSymbolType == 2 || nSymbolType == 3 || nSymbolType == 4 || nSymbolType == 6 || nSymbolType == 13
        || nSymbolType == 14)
        return CStrUtil::LoadResourceString(41056);
    return CString();
}

} // namespace

BOOL CTAObj::IsBorderlessFullScreen()
{
    const CMainFrame* pMain = GetMainFrameOf(NULL);
    return pMain != NULL && pMain->IsBorderlessFullScreen();
}

// The finer the bars, the finer the text: minute bars show day, hour and minute, ticks add
// seconds, and what no test catches shows the full date. A missing bar or date gives a fixed text.
CString CTAObj::BarDateText(const MUHistData* pBar, int nFreq)
{
    if (pBar == NULL || pBar->lDate <= 0)
        return CStrUtil::LoadResourceString(41203);
    const int nDate = pBar->lTradeDate > 0 ? pBar->lTradeDate : pBar->lDate;
    const int y = nDate / 10000;
    const int m = nDate / 100 % 100;
    const int d = nDate % 100;
    // Times are packed as hhmmss: 133005 gives 13, 30 and 5.
    const int h = pBar->lTime / 10000;
    const int mi = pBar->lTime / 100 % 100;
    const int s = pBar->lTime % 100;
    CString str;
    // IsYear is asked before IsQHY, so a yearly bar shows its year alone even if the second test
    // would also accept it.
    if (CFrequencyUtility::IsYear(nFreq))
        str.Format(CStrUtil::LoadResourceString(41205), y);
    else if (CFrequencyUtility::IsQHY(nFreq))
        str.Format(CStrUtil::LoadResourceString(41204), y, m);
    else if (CFrequencyUtility::IsMin(nFreq))
        str.Format(CStrUtil::LoadResourceString(41200), d, h, mi);
    else if (CFrequencyUtility::IsTick(nFreq))
        str.Format(CStrUtil::LoadResourceString(41201), d, h, mi, s);
    else
        str.Format(CStrUtil::LoadResourceString(43760), y, m, d);
    return str;
}

void CTAObj::FormatVolumeParts(CStockKey* pKey, double dVolume, CString* pText, CString* pUnit) const
{
    // The unit follows the largest volume in view, so the bars read alike.
    const double dScale = std::max(dVolume, GetVolumeHigh());
    // Number and unit are given the same dScale, so they agree: a bar of 300 in a view whose
    // largest volume is 12000 is scaled by 12000.
    FormatSymbolValueKM(pKey, dVolume, dScale, GetLotSize(), pText);
    GetVolumeUnit(pKey, dScale * GetLotSize(), pUnit);
}

CString CTAObj::FormatVolumeText(CStockKey* pKey, double dVolume) const
{
    if (pKey == NULL)
        return "--";
    CString strText;
    CString strUnit;
    FormatVolumeParts(pKey, dVolume, &strText, &strUnit);
    return strText + strUnit;
}

// pBars must point to three bars in time order. The third is shown if it is later than the second,
// which then serves as the previous bar; otherwise the second is shown and the first is the
// previous one. Without bars both results are NULL.
void CTAObj::PickTitleBars(const MUHistData* pBars, const MUHistData** ppShown, const MUHistData** ppPrev)
{
    *ppShown = NULL;
    *ppPrev = NULL;
    if (pBars == NULL)
        return;
    // The date decides and the time breaks a tie: with equal dates, 93100 after 93000 makes the
    // third bar the shown one.
    const BOOL bLast =
        pBars[2].lDate > pBars[1].lDate || (pBars[2].lDate == pBars[1].lDate && pBars[2].lTime > pBars[1].lTime);
    *ppShown = bLast ? &pBars[2] : &pBars[1];
    *ppPrev = bLast ? &pBars[1] : &pBars[0];
}

CString CTAObj::TitleSymbol(CStockKey* pKey) const
{
    CString strID;
    if (pKey != NULL)
        pKey->GetID(strID, 0);
    CKChartModeData* pSettings = GetKChartModeData();
    // The symbol from the settings stands in when the key gives none, so the name can appear
    // before there is a key.
    if (strID.IsEmpty() && pSettings != NULL)
        strID = pSettings->GetSymbol();
    return strID;
}

CString CTAObj::TitlePriceText(const CTitleStrip& strip, int nValue)
{
    CStockKey* pKey = strip.pKey;
    // Missing prices and prices below 1 both show as dashes.
    if (pKey == NULL || nValue < 1 || nValue == NO_VALUE)
        return "--";
    int nPrecision = pKey->GetDecimals();
    // FindSpread gets the precision by pointer and can adjust it to the tick size at this price;
    // GetDecimals is the starting value.
    pKey->FindSpread(nValue, &nPrecision);
    CString str;
    // Prices are scaled integers: 12345 with two decimal places is shown as 123.45.
    str.Format("%.*f", nPrecision, nValue / std::pow(10.0, pKey->GetDecimalPt()));
    if (strip.bTrimZeros && pKey->GetExchID() == 12)
        TrimPriceZeros(str);
    return str;
}

// Sets up a strip through BeginTitleLine and fills it through DrawTitleFields. Each piece drawn
// moves the strip's left edge, which is how the next one finds its place.
void CTAObj::DrawTitleLine(CDC* pDC, CStockKey* pKey, const MUHistData* pBars, CRect rcTitle, BOOL bUnderline,
    COLORREF crText, BOOL bWideGap)
{
    // Emptied before anything can fail, so no box from an earlier drawing remains when the title
    // is not drawn.
    m_rcNameBox.SetRectEmpty();
    // Carries just the DC and the rectangle; BeginTitleLine replaces the whole strip with one that
    // has the fonts.
    CTitleStrip strip(pDC, rcTitle, NULL, NULL);
    if (!BeginTitleLine(&strip, pKey, pBars, bUnderline, crText))
        return;
    // Has to follow BeginTitleLine, which assigns a new strip and would wipe out anything set
    // earlier.
    strip.bWideGap = bWideGap;
    int nFreq = GetFrequency(pKey);
    // Frequency 1 is shown as frequency 2 in the whole title: its name, its fields and its close
    // label.
    if (nFreq == 1)
        nFreq = 2;
    strip.nFreq = nFreq;
    strip.nCloseLabel = CFrequencyUtility::IsTick(nFreq) ? 39001u : 41054u;
    DrawTitleFields(strip, GetVolumeHigh(), GetLotSize());
}

// Sets the fonts, the bars and the colour, but leaves nFreq and nCloseLabel to the caller, who
// must set them before drawing fields. FALSE means there is no DC, no settings or no area.
BOOL CTAObj::BeginTitleLine(CTitleStrip* pStrip, CStockKey* pKey, const MUHistData* pBars, BOOL bUnderline,
    COLORREF crText) const
{
    CKChartModeData* pSettings = GetKChartModeData();
    if (pStrip->pDC == NULL || pSettings == NULL || pStrip->rc.IsRectEmpty())
        return FALSE;
    *pStrip = CTitleStrip(pStrip->pDC, pStrip->rc, pSettings->GetLargerFont(0), pSettings->GetLargerFont(1));
    pStrip->pKey = pKey;
    pStrip->pBars = pBars;
    PickTitleBars(pBars, &pStrip->pShown, &pStrip->pPrev);
    pStrip->bUnderline = bUnderline;
    pStrip->crText = crText;
    return TRUE;
}

void CTAObj::DrawTitleFields(CTitleStrip& strip, double dVolumeHigh, int nLotSize)
{
    DrawTitleFieldList(strip, dVolumeHigh, nLotSize, TitleFieldList(strip.nFreq));
}

void CTAObj::DrawTitleFieldList(CTitleStrip& strip, double dVolumeHigh, int nLotSize, const std::vector<int>& fields)
{
    strip.dVolumeHigh = dVolumeHigh;
    strip.nLotSize = nLotSize;
    CStockKey* pKey = strip.pKey;
    const int nFreq = strip.nFreq;
    // The quote's limits and reference are not used for adjusted, weekly, monthly or longer bars.
    // They stay 0 there, and DrawPriceBox then keeps its plain colours.
    const BOOL bPlainPrices = !CFrequencyUtility::IsAdjustDWM(nFreq) && !CFrequencyUtility::IsWAdjustW(nFreq)
        && !CFrequencyUtility::IsMAdjustM(nFreq) && !CFrequencyUtility::IsQHY(nFreq);
    strip.nUpLimit = pKey != NULL && bPlainPrices ? pKey->GetField(FIELD_UP_LIMIT) : 0;
    strip.nDownLimit = pKey != NULL && bPlainPrices ? pKey->GetField(FIELD_DOWN_LIMIT) : 0;
    strip.nReference = pKey != NULL && bPlainPrices ? pKey->GetField(FIELD_REFERENCE) : 0;
    const int nOldMode = strip.pDC->SetBkMode(TRANSPARENT);
    BOOL bContinue = TRUE;
    for (const int nField : fields) {
        // The first required field that does not fit ends the line, so no later price appears
        // without those before it.
        if (!bContinue)
            break;
        DrawTitleField(strip, nField, &bContinue);
    }
    strip.pDC->SetBkMode(nOldMode);
}

// Field numbers in drawing order: 2 name and frequency, 47 date, 7 to 9 open, high and low, 48
// close, 51 volume, 78 change. Ticks leave out open, high and low.
std::vector<int> CTAObj::TitleFieldList(int nFreq) const
{
    if (CFrequencyUtility::IsTick(nFreq))
        return {2, 47, 48, 51, 78, 79};
    return {2, 47, 7, 8, 9, 48, 51, 78, 79};
}

void CTAObj::DrawTitleField(CTitleStrip& strip, int nField, BOOL* pContinue)
{
    switch (nField) {
    case 2:
        DrawTitleName(strip, pContinue);
        // The frequency belongs to the name and is skipped when the name ended the line.
        if (*pContinue)
            DrawTitleFrequency(strip, CFrequencyUtility::GetKChartString(strip.nFreq), pContinue);
        break;
    case 47:
        DrawTitleDate(strip, pContinue);
        break;
    case 7:
    case 8:
    case 9:
    case 48:
        DrawTitlePrice(strip, nField, pContinue);
        break;
    // Volume and change take no continue flag: when they do not fit they are left out, and the
    // line goes on.
    case 51:
        DrawTitleVolume(strip);
        break;
    case 78: {
        CString strChange;
        CString strPercent;
        GetTitleChange(strip, &strChange, &strPercent);
        DrawTitleChange(strip, strChange, strPercent);
        break;
    }
    // Field 79 ends up here and draws nothing, as field 78 has already drawn the percentage beside
    // the change.
    default:
        break;
    }
}

// Draws the name and, in m_rcNameBox, sets aside a square right after it. It needs the settings
// object, without which BeginTitleLine refuses to start.
void CTAObj::DrawTitleName(CTitleStrip& strip, BOOL* pContinue)
{
    const CString strID = TitleSymbol(strip.pKey);
    if (strID.IsEmpty()) {
        *pContinue = FALSE;
        return;
    }
    m_strName = strID;
    CKChartModeData* pSettings = GetKChartModeData();
    const CString strName = GetSymbolDisplayName(strID, "", pSettings->GetShowSymbolID() != 0);
    // Kept for the underline, because Put moves the left edge past the name.
    const int nNameLeft = strip.rc.left;
    const int nNameWidth = strip.Width(strip.pText, strName);
    const COLORREF crName = GetColorSet() != NULL ? GetSymbolColor(strID, GetColorSet()) : GetColor(COLOR_NAME);
    strip.Put(strip.pText, strName, crName, 0);
    // The square is 2 pixels smaller than the height of a full-width character and never negative:
    // a height of 20 gives a side of 18.
    const int nBoxSize = std::max(0, strip.Height(strip.pText, "國") - 2);
    const int nBoxLeft = strip.rc.left + 2;
    m_rcNameBox.SetRect(nBoxLeft, strip.rc.top + 4, nBoxLeft + nBoxSize, strip.rc.top + 4 + nBoxSize);
    if (strip.bUnderline) {
        CPen pen(PS_SOLID, 1, crName);
        CPen* pOld = strip.pDC->SelectObject(&pen);
        strip.pDC->MoveTo(nNameLeft, strip.rc.bottom - 1);
        strip.pDC->LineTo(nNameLeft + nNameWidth, strip.rc.bottom - 1);
        strip.pDC->SelectObject(pOld);
    }
    // Moves past the square. With d = 8 the step is 24 pixels, or 42 with the wide gap.
    strip.rc.left += strip.bWideGap ? 2 + strip.d + 32 : strip.d + 16;
    // In borderless full screen there is no square, so its 16 pixels are given back.
    if (IsBorderlessFullScreen()) {
        m_rcNameBox.SetRectEmpty();
        strip.rc.left -= 16;
    }
}

void CTAObj::DrawTitleFrequency(CTitleStrip& strip, const CString& strFreq, BOOL* pContinue) const
{
    if (!strip.Fits(strip.Width(strip.pText, strFreq) + strip.d)) {
        *pContinue = FALSE;
        return;
    }
    strip.Put(strip.pText, strFreq, strip.crText, strip.d);
}

void CTAObj::DrawTitleDate(CTitleStrip& strip, BOOL* pContinue) const
{
    // Without a key the bar is passed as NULL, so the text for a missing date is shown.
    const CString strDate = BarDateText(strip.pKey != NULL ? strip.pShown : NULL, strip.nFreq);
    if (!strip.Fits(strip.Width(strip.pDigit, strDate) + strip.d)) {
        *pContinue = FALSE;
        return;
    }
    strip.Put(strip.pDigit, strDate, strip.crText, strip.d);
}

// Draws label and value, and for the close also a trend arrow in front, then a status mark and the
// unit. Everything is measured before drawing, so a price is never cut off halfway.
void CTAObj::DrawTitlePrice(CTitleStrip& strip, int nField, BOOL* pContinue)
{
    CStockKey* pKey = strip.pKey;
    const MUHistData* pShown = strip.pShown;
    const BOOL bClose = nField == 48;
    UINT nLabel = strip.nCloseLabel;
    int nValue = NO_VALUE;
    if (nField == 7) {
        nLabel = 41051;
        nValue = pShown != NULL ? pShown->lOpen : NO_VALUE;
    } else if (nField == 8) {
        nLabel = 41052;
        nValue = pShown != NULL ? pShown->lHigh : NO_VALUE;
    } else if (nField == 9) {
        nLabel = 41053;
        nValue = pShown != NULL ? pShown->lLow : NO_VALUE;
    } else {
        nValue = pShown != NULL ? pShown->lClose : NO_VALUE;
    }
    // Without a key the label and unit are empty and the value shows as dashes.
    const CString strLabel = pKey != NULL ? CStrUtil::LoadResourceString(nLabel) : CString();
    const CString strValue = TitlePriceText(strip, nValue);
    const CString strUnit = pKey != NULL ? UnitText(pKey->GetSymbolType()) : CString();
    const int nLabelWidth = strip.Width(strip.pText, strLabel);
    const int nValueWidth = strip.Width(strip.pDigit, strValue);
    // The close reserves room for its marks and unit even when some of them turn out not to be
    // drawn.
    const int nNeed = bClose ? nLabelWidth + nValueWidth + strip.Width(strip.pText, strUnit) + 3 * strip.j + 2 * strip.d
                             : nLabelWidth + strip.j + nValueWidth + strip.d;
    if (!strip.Fits(nNeed)) {
        *pContinue = FALSE;
        return;
    }
    strip.Put(strip.pText, strLabel, GetColor(COLOR_LABEL), strip.j);
    // A close that is missing altogether has no arrow, status or unit; a
    // close of 0 still has them.
    const BOOL bMarked = bClose && pShown != NULL && pKey != NULL && nValue != NO_VALUE;
    // The arrow goes first because it shifts the left edge at which the price box starts.
    if (bMarked)
        DrawTrendArrow(strip);
    DrawPriceBox(strip, strValue, nValue);
    // The close gets its spacing after the marks below.
    if (!bClose)
        strip.rc.left += strip.d;
    if (bMarked) {
        strip.rc.left += strip.j;
        DrawQuoteStatus(strip);
        strip.rc.left += strip.j;
        strip.Put(strip.pText, strUnit, GetColor(COLOR_LABEL), strip.d);
    }
}

void CTAObj::DrawTitleVolume(CTitleStrip& strip) const
{
    CStockKey* pKey = strip.pKey;
    const CString strLabel = CStrUtil::LoadResourceString(41058);
    CString strText = "--";
    CString strUnit;
    if (strip.pShown != NULL && pKey != NULL) {
        const double dVolume = strip.pShown->dVolume;
        // This type has its own number format, with 0 written out separately. Its unit still
        // follows the larger of this volume and the largest in view.
        if (pKey->GetSymbolType() == SYMBOL_TYPE_EMERGING) {
            if (dVolume == 0)
                strText.Format("%d", 0);
            else
                strText = GetEMGFormat(pKey, 51, dVolume);
            GetVolumeUnit(pKey, std::max(dVolume, strip.dVolumeHigh) * strip.nLotSize, &strUnit);
        } else {
            FormatVolumeParts(pKey, dVolume, &strText, &strUnit);
        }
    }
    // A volume that does not fit is left out; the change may still fit.
    if (!strip.Fits(2 * strip.j + strip.Width(strip.pText, strLabel) + strip.Width(strip.pDigit, strText)
            + strip.Width(strip.pText, strUnit)))
        return;
    strip.Put(strip.pText, strLabel, GetColor(COLOR_LABEL), strip.j);
    strip.Put(strip.pDigit, strText, GetColor(COLOR_LABEL), strip.j);
    strip.Put(strip.pText, strUnit, GetColor(COLOR_LABEL), strip.d);
}

// Both texts start as dashes and are replaced as far as the data allows: a previous close of 0
// still gives a change, but no percentage.
void CTAObj::GetTitleChange(const CTitleStrip& strip, CString* pChange, CString* pPercent) const
{
    *pChange = "--";
    *pPercent = "--";
    CStockKey* pKey = strip.pKey;
    const MUHistData* pShown = strip.pShown;
    const MUHistData* pPrev = strip.pPrev;
    if (pKey == NULL || pShown == NULL || pPrev == NULL || pPrev->lDate == 0 || pPrev->lTradeDate == 0)
        return;
    const int nType = pKey->GetSymbolType();
    const int nSubType = pKey->GetSubType();
    if (!IsValidPrice(pShown->lClose, nType, nSubType) || !IsValidPrice(pPrev->lClose, nType, nSubType))
        return;
    // A close of 10500 after 10000 gives a change of 500 and a percentage of +5.00.
    const int nChange = pShown->lClose - pPrev->lClose;
    pKey->GetPriceChangeString(nChange, *pChange);
    if (nChange > 0)
        *pChange = "+" + *pChange;
    if (pPrev->lClose == 0)
        return;
    // Multiplying by 100.0 first makes this a floating-point division; dividing the integers would
    // lose the fraction.
    const double dPercent = nChange * 100.0 / pPrev->lClose;
    pPercent->Format("%.2f", dPercent);
    // The plus sign depends on the rounded value: with two decimal places, 0.004 rounds to zero
    // and is shown as 0.00 without a sign.
    if (std::round(dPercent * std::pow(10.0, pKey->GetDecimalPt())) > 0)
        *pPercent = "+" + *pPercent;
}

void CTAObj::DrawTitleChange(CTitleStrip& strip, const CString& strChange, const CString& strPercent) const
{
    const CString strWrapped = "(" + strPercent + "%)";
    // Change and percentage are drawn together or not at all.
    if (!strip.Fits(2 * strip.j + strip.Width(strip.pDigit, strChange) + strip.Width(strip.pDigit, strWrapped)))
        return;
    strip.Put(strip.pDigit, strChange, GetColor(COLOR_LABEL), strip.j);
    strip.Put(strip.pDigit, strWrapped, GetColor(COLOR_LABEL), strip.j);
}

// Draws the value on its own background. Equality with a limit is tested before the comparison
// with the reference, so a price at its limit gets the limit colours and not just the rise or fall
// colour.
void CTAObj::DrawPriceBox(CTitleStrip& strip, const CString& strValue, int nValue) const
{
    COLORREF crBack = GetColor(COLOR_BACK);
    COLORREF crValue = GetColor(COLOR_LABEL);
    // A missing or zero price keeps the plain colours. Since nValue is positive past this point, a
    // limit of 0 can never match it.
    if (nValue > 0 && nValue != NO_VALUE) {
        if (HasLimits(strip.nFreq) && nValue == strip.nUpLimit) {
            crBack = GetColor(31);
            crValue = GetColor(347);
        } else if (HasLimits(strip.nFreq) && nValue == strip.nDownLimit) {
            crBack = GetColor(33);
            crValue = GetColor(348);
        } else if (strip.nReference > 0 && nValue > strip.nReference) {
            crValue = GetColor(COLOR_UP);
        } else if (strip.nReference > 0 && nValue < strip.nReference) {
            crValue = GetColor(COLOR_DOWN);
        }
    }
    const int nOldMode = strip.pDC->SetBkMode(OPAQUE);
    const COLORREF crOldBack = strip.pDC->SetBkColor(crBack);
    // Fills the full height of the strip, as the text's own opaque background covers just the
    // height of its line.
    strip.pDC->FillSolidRect(strip.rc.left, strip.rc.top, strip.Width(strip.pDigit, strValue), strip.rc.Height(),
        crBack);
    strip.Put(strip.pDigit, strValue, crValue, 0);
    strip.pDC->SetBkColor(crOldBack);
    strip.pDC->SetBkMode(nOldMode);
}

void CTAObj::DrawTrendArrow(CTitleStrip& strip) const
{
    CKChartModeData* pSettings = GetKChartModeData();
    CStockKey* pKey = strip.pKey;
    if (pSettings == NULL || pKey == NULL || strip.rc.Width() < strip.d)
        return;
    const int nTrend = pKey->GetField(FIELD_TREND);
    // The trend field holds a character code, so it is compared with '1' and '2', not the numbers
    // 1 and 2. Symbols of types other than 1 get no arrow.
    if (nTrend == NO_VALUE || pKey->GetSymbolType() != 1 || (nTrend != '2' && nTrend != '1'))
        return;
    CFont* pSmall = pSettings->GetSmallerFont(1);
    const int cy = strip.Height(pSmall != NULL ? pSmall : strip.pDigit, "9");
    const BOOL bUp = nTrend == '2';
    DrawUpDownArrow(strip.pDC, bUp, GetColor(bUp ? COLOR_UP : COLOR_DOWN), strip.rc.left, strip.rc.top, strip.d, cy,
        strip.rc.Height());
    // Makes room for the arrow; the early returns leave the edge where it was, so the price then
    // follows its label directly.
    strip.rc.left += strip.d;
}

// TRUE tells DrawQuoteStatus that a mark was drawn, so that no state mark is added.
BOOL CTAObj::DrawDataRightMark(CTitleStrip& strip) const
{
    CStockKey* pKey = strip.pKey;
    if (pKey == NULL || !CExchAuthUtil::IsInTradingTime(pKey->GetField(FIELD_STATE)))
        return FALSE;
    const int nExch = pKey->GetExchID();
    const int nRight = pKey->GetField(FIELD_DATA_RIGHT);
    // The tests run in this order and the first match wins, so at most one mark appears.
    if (CExchAuthUtil::IsEOD(nExch, nRight))
        DrawStatusMark(strip, "e", 546, "E");
    else if (CExchAuthUtil::IsDelay(nExch, nRight).first)
        DrawStatusMark(strip, "d", 545, "d");
    else if (CExchAuthUtil::IsTWClose(nExch, nRight))
        DrawStatusMark(strip, "c", 547, "C");
    else
        return FALSE;
    return TRUE;
}

void CTAObj::DrawStatusMark(CTitleStrip& strip, const char* pszMark, int nColor, const char* pszWidth) const
{
    const int nLeft = strip.rc.left;
    strip.Put(strip.pDigit, pszMark, GetColor(nColor), 0);
    // Sets the edge anew by the width of pszWidth in place of the mark's own: "!" takes the room
    // of "s", which keeps what follows at the same position.
    strip.rc.left = nLeft + strip.Width(strip.pDigit, pszWidth);
}

void CTAObj::DrawQuoteStatus(CTitleStrip& strip)
{
    if (!DrawDataRightMark(strip))
        DrawStateMark(strip);
}

// States '1' and '2' have marks of their own. Otherwise the closes of the third and second bar are
// compared, whichever bar the title shows; without bars nothing is drawn.
void CTAObj::DrawStateMark(CTitleStrip& strip) const
{
    const int nState = strip.pKey != NULL ? strip.pKey->GetField(FIELD_STATE) : 0;
    const MUHistData* pBars = strip.pBars;
    if (nState == '1') {
        DrawStatusMark(strip, "s", COLOR_LABEL, "s");
    } else if (nState == '2') {
        DrawStatusMark(strip, "!", 470, "s");
    } else if (pBars != NULL && pBars[2].lClose == pBars[1].lClose) {
        DrawStatusMark(strip, "=", COLOR_LABEL, "=");
    } else if (pBars != NULL) {
        // Equal closes were handled in the branch before, so here up means strictly higher.
        const BOOL bUp = pBars[2].lClose >= pBars[1].lClose;
        DrawUpDownArrow(strip.pDC, bUp, GetColor(bUp ? COLOR_UP : COLOR_DOWN), strip.rc.left, strip.rc.top, strip.d,
            strip.Height(strip.pDigit, "9"), strip.rc.Height());
        strip.rc.left += strip.d;
    }
}
