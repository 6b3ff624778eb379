// The quote strip above the chart: the symbol's name and frequency, then the
// shown bar's date, open, high, low, close, volume and change, left to right
// while each fits.
#include "charts/TAObj.h"

#include "app/SymbolInput.h"
#include "charts/settings/KChartModeData.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "outside/muUtil/StrUtil.h"

#include <algorithm>
#include <cmath>

namespace {

// The smallest int marks a price that is missing because there is no bar; PriceText turns it into
// "--".
constexpr int NO_VALUE = static_cast<int>(0x80000000);
constexpr int COLOR_BACK = 20;
constexpr int COLOR_LABEL = 21;
constexpr int COLOR_NAME = 25;
constexpr int COLOR_UP = 28;
constexpr int COLOR_DOWN = 29;
constexpr UINT DRAW_FLAGS = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

// The strip's left edge moves past each field drawn; a field that does not fit
// ends the price fields, while volume and change are only left out.
class CQuoteStrip {
public:
    CQuoteStrip(CDC* pDC, const CRect& rc, CFont* pText, CFont* pDigit) : m_pDC(pDC), m_rc(rc), m_pText(pText), m_pDigit(pDigit)
    {
        // The width of one digit and half of it are the units for all gaps: a digit 8 pixels wide
        // gives 8 and 4. Both are 0 without a digit font.
        m_d = Width(m_pDigit, "9");
        m_j = m_d / 2;
    }

    int Width(CFont* pFont, const CString& str) const
    {
        if (pFont == NULL || str.IsEmpty())
            return 0;
        // The previous font is put back after each measurement, so measuring leaves the device
        // context's font unchanged.
        CFont* pOld = m_pDC->SelectObject(pFont);
        const int cx = m_pDC->GetTextExtent(str).cx;
        m_pDC->SelectObject(pOld);
        return cx;
    }

    int Height(CFont* pFont, const CString& str) const
    {
        if (pFont == NULL)
            return 0;
        CFont* pOld = m_pDC->SelectObject(pFont);
        const int cy = m_pDC->GetTextExtent(str).cy;
        m_pDC->SelectObject(pOld);
        return cy;
    }

    // Compares with the room that is left, as the left edge has moved: of a strip 300 wide with
    // 120 used, 180 remain.
    BOOL Fits(int cx) const { return cx <= m_rc.Width(); }

    // Draws at the left edge and moves it by the text's width and nAfter.
    void Put(CFont* pFont, const CString& str, COLORREF crText, int nAfter)
    {
        // Does not test the room itself; callers ask Fits first where it matters. Without a font
        // or text only nAfter is added to the left edge.
        const int cx = Width(pFont, str);
        if (pFont != NULL && !str.IsEmpty()) {
            CFont* pOld = m_pDC->SelectObject(pFont);
            const COLORREF crOld = m_pDC->SetTextColor(crText);
            CRect rc(m_rc.left, m_rc.top, m_rc.left + cx, m_rc.bottom);
            m_pDC->DrawText(str, &rc, DRAW_FLAGS);
            m_pDC->SetTextColor(crOld);
            m_pDC->SelectObject(pOld);
        }
        m_rc.left += cx + nAfter;
    }

    // A price on its own background: limit colours at the limits, up and
    // down against the reference.
    void PutPrice(const CString& str, COLORREF crBack, COLORREF crText, int nAfter)
    {
        // The background covers the text alone, not the gap after it, and is filled first because
        // the text is drawn on top.
        const int cx = Width(m_pDigit, str);
        m_pDC->FillSolidRect(m_rc.left, m_rc.top, cx, m_rc.Height(), crBack);
        Put(m_pDigit, str, crText, nAfter);
    }

    CDC* m_pDC;
    CRect m_rc;
    CFont* m_pText;
    CFont* m_pDigit;
    int m_d = 0;
    int m_j = 0;
};

CString PriceText(CStockKey* pKey, int nValue)
{
    if (pKey == NULL || nValue < 1 || nValue == NO_VALUE)
        return "--";
    // The key's decimals are the starting precision, which FindSpread may replace for this price.
    // A value of 12345 with a decimal point of 2 and a precision of 2 becomes "123.45".
    int nPrecision = pKey->GetDecimals();
    pKey->FindSpread(nValue, &nPrecision);
    CString str;
    str.Format("%.*f", nPrecision, nValue / std::pow(10.0, pKey->GetDecimalPt()));
    return str;
}

CString UnitText(int nSymbolType)
{
    if (nSymbolType == 1 || nSymbolType == 12)
        return CStrUtil::LoadResourceString(41055);
    if (nSymbolType == 2 || nSymbolType == 3 || nSymbolType == 4 || nSymbolType == 6 || nSymbolType == 13
        || nSymbolType == 14)
        return CStrUtil::LoadResourceString(41056);
    // Other symbol types have no unit. The empty text then measures 0 and draws nothing.
    return CString();
}

// Limit colours apply to tick, minute and daily bars; longer periods never show them.
BOOL HasLimits(int nFreq)
{
    return CFrequencyUtility::IsTick(nFreq) || CFrequencyUtility::IsMin(nFreq) || CFrequencyUtility::IsDAdjustD(nFreq);
}

} // namespace

CString CTAObj::BarDateText(const MUHistData* pBar, int nFreq)
{
    if (pBar == NULL || pBar->lDate <= 0)
        return CStrUtil::LoadResourceString(41203);
    // Dates are yyyymmdd and times hhmmss as plain numbers: 20240315 splits into 2024, 3 and 15,
    // and 93005 into 9, 30 and 5.
    const int y = pBar->lDate / 10000;
    const int m = pBar->lDate / 100 % 100;
    const int d = pBar->lDate % 100;
    const int h = pBar->lTime / 10000;
    const int mi = pBar->lTime / 100 % 100;
    const int s = pBar->lTime % 100;
    CString str;
    // The layouts come from resource strings, so each of them has to take the integers in the
    // number and order passed here.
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

// Draws the strip and returns the square beside the name, which is also kept in m_rcNameBox.
// pBars, if given, must hold at least three bars, the newest at the end.
CRect CTAObj::DrawQuote(CDC* pDC, CStockKey* pKey, const MUHistData* pBars, CRect rcQuote, BOOL bUnderline,
    COLORREF crText, CString* pSymbol)
{
    // Emptied first, so that an early return does not leave the square of an earlier call.
    m_rcNameBox.SetRectEmpty();
    CKChartModeData* pSettings = GetKChartModeData();
    if (pDC == NULL || pSettings == NULL || rcQuote.IsRectEmpty())
        return m_rcNameBox;
    CString strID;
    if (pKey != NULL)
        pKey->GetID(strID, 0);
    // The key's own symbol comes first, then the one in the settings. With neither there is
    // nothing to draw.
    if (strID.IsEmpty())
        strID = pSettings->GetSymbol();
    if (strID.IsEmpty())
        return m_rcNameBox;
    m_strName = strID;
    if (pSymbol != NULL)
        *pSymbol = strID;
    CQuoteStrip strip(pDC, rcQuote, pSettings->GetLargerFont(0), pSettings->GetLargerFont(1));
    // All early returns lie above this line, so the old mode is restored at the single exit below.
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);

    const CString strName = GetSymbolDisplayName(strID, "", pSettings->GetShowSymbolID() != 0);
    const int nNameWidth = strip.Width(strip.m_pText, strName);
    const COLORREF crName = GetColor(COLOR_NAME);
    // The name is drawn without asking whether it fits; the fields after it are tested.
    strip.Put(strip.m_pText, strName, crName, 0);
    // The square's side is the height of a full-width character less 2, never below 0: a height of
    // 20 gives 18. It starts 2 pixels right of the name and 4 below the strip's top.
    const int nBoxSize = std::max(0, strip.Height(strip.m_pText, "國") - 2);
    m_rcNameBox.SetRect(strip.m_rc.left + 2, rcQuote.top + 4, strip.m_rc.left + 2 + nBoxSize, rcQuote.top + 4 + nBoxSize);
    if (bUnderline) {
        CPen pen(PS_SOLID, 1, crName);
        CPen* pOld = pDC->SelectObject(&pen);
        pDC->MoveTo(rcQuote.left, rcQuote.bottom - 1);
        pDC->LineTo(rcQuote.left + nNameWidth, rcQuote.bottom - 1);
        // The old pen goes back before the local one is destroyed, because a GDI object must not
        // be deleted while selected.
        pDC->SelectObject(pOld);
    }
    strip.m_rc.left += strip.m_d + 16;

    int nFreq = GetFrequency(pKey);
    // Frequency 1 is handled as 2 from here on, in the label as well as in the date and price
    // rules.
    if (nFreq == 1)
        nFreq = 2;
    const CString strFreq = CFrequencyUtility::GetKChartString(nFreq);
    // Once bGo turns FALSE it stays so, and all later fields are left out. This keeps a short
    // field from appearing after a gap.
    BOOL bGo = strip.Fits(strip.Width(strip.m_pText, strFreq) + strip.m_d);
    if (bGo)
        strip.Put(strip.m_pText, strFreq, crText, strip.m_d);

    // The shown bar is the newest unless the buffer's last two are out of order.
    const MUHistData* pShown = NULL;
    const MUHistData* pPrev = NULL;
    if (pBars != NULL) {
        // Date decides first, then time. If both are equal, pBars[1] is shown and compared with
        // pBars[0].
        const BOOL bLast = pBars[2].lDate > pBars[1].lDate
            || (pBars[2].lDate == pBars[1].lDate && pBars[2].lTime > pBars[1].lTime);
        pShown = bLast ? &pBars[2] : &pBars[1];
        pPrev = bLast ? &pBars[1] : &pBars[0];
    }
    if (bGo) {
        // Without a key the date is passed as missing, which gives the placeholder text.
        const CString strDate = BarDateText(pKey != NULL ? pShown : NULL, nFreq);
        bGo = strip.Fits(strip.Width(strip.m_pDigit, strDate) + strip.m_d);
        if (bGo)
            strip.Put(strip.m_pDigit, strDate, crText, strip.m_d);
    }

    const BOOL bTick = CFrequencyUtility::IsTick(nFreq);
    // On adjusted and on quarterly or longer bars the limits and the reference stay 0. The colour
    // tests below then find nothing, as they look only at prices above 0.
    const BOOL bPlainPrices = !CFrequencyUtility::IsAdjustDWM(nFreq) && !CFrequencyUtility::IsQHY(nFreq);
    const int nUpLimit = pKey != NULL && bPlainPrices ? pKey->GetField(10) : 0;
    const int nDownLimit = pKey != NULL && bPlainPrices ? pKey->GetField(11) : 0;
    const int nRef = pKey != NULL && bPlainPrices ? pKey->GetField(6) : 0;
    struct PriceField {
        UINT nLabel;
        int nValue;
        BOOL bClose;
    };
    const PriceField fields[] = {
        {41051, pShown != NULL ? pShown->lOpen : NO_VALUE, FALSE},
        {41052, pShown != NULL ? pShown->lHigh : NO_VALUE, FALSE},
        {41053, pShown != NULL ? pShown->lLow : NO_VALUE, FALSE},
        {bTick ? 39001u : 41054u, pShown != NULL ? pShown->lClose : NO_VALUE, TRUE},
    };
    const CString strUnit = pKey != NULL ? UnitText(pKey->GetSymbolType()) : CString();
    for (const PriceField& field : fields) {
        // A tick has a single price, so only the close is shown, under a label of its own.
        if (!bGo || (bTick && !field.bClose))
            continue;
        const CString strLabel = pKey != NULL ? CStrUtil::LoadResourceString(field.nLabel) : CString();
        const CString strValue = PriceText(pKey, field.nValue);
        const int nLabel = strip.Width(strip.m_pText, strLabel);
        const int nValue = strip.Width(strip.m_pDigit, strValue);
        // The close also reserves room for the unit. With a digit of 8 and a half of 4 its gaps
        // come to 3 * 4 + 2 * 8 = 28 pixels, of which 20 are used when the unit is drawn.
        const int nNeed = field.bClose ? nLabel + nValue + strip.Width(strip.m_pText, strUnit) + 3 * strip.m_j + 2 * strip.m_d
                                       : nLabel + strip.m_j + nValue + strip.m_d;
        bGo = strip.Fits(nNeed);
        if (!bGo)
            break;
        strip.Put(strip.m_pText, strLabel, GetColor(COLOR_LABEL), strip.m_j);
        COLORREF crBack = GetColor(COLOR_BACK);
        COLORREF crValue = GetColor(COLOR_LABEL);
        if (field.nValue > 0 && field.nValue != NO_VALUE) {
            // The limits are tested before the reference, because a price at the upper limit
            // normally lies above the reference too and would get the plain rising colour.
            if (HasLimits(nFreq) && field.nValue == nUpLimit) {
                crBack = GetColor(31);
                crValue = GetColor(347);
            } else if (HasLimits(nFreq) && field.nValue == nDownLimit) {
                crBack = GetColor(33);
                crValue = GetColor(348);
            } else if (nRef > 0 && field.nValue > nRef) {
                crValue = GetColor(COLOR_UP);
            } else if (nRef > 0 && field.nValue < nRef) {
                crValue = GetColor(COLOR_DOWN);
            }
        }
        // The close adds no gap of its own here; the step before the unit supplies it.
        strip.PutPrice(strValue, crBack, crValue, field.bClose ? 0 : strip.m_d);
        if (field.bClose && pShown != NULL && pKey != NULL && field.nValue != NO_VALUE) {
            strip.m_rc.left += 2 * strip.m_j;
            strip.Put(strip.m_pText, strUnit, GetColor(COLOR_LABEL), strip.m_d);
        }
    }

    if (bGo) {
        CString strVolume = "--";
        if (pShown != NULL && pKey != NULL)
            strVolume.Format("%.0f", pShown->dVolume);
        const CString strLabel = CStrUtil::LoadResourceString(41058);
        // The room asked for equals what the two calls below use up. If it is lacking, bGo stays
        // TRUE and the change is still tried.
        if (strip.Fits(2 * strip.m_j + strip.Width(strip.m_pText, strLabel) + strip.Width(strip.m_pDigit, strVolume))) {
            strip.Put(strip.m_pText, strLabel, GetColor(COLOR_LABEL), strip.m_j);
            strip.Put(strip.m_pDigit, strVolume, GetColor(COLOR_LABEL), strip.m_j);
        }
    }

    if (bGo) {
        CString strChange = "--";
        CString strPercent = "--";
        // Both closes must be positive and the earlier bar must be dated. This also keeps the
        // percentage from dividing by zero.
        const BOOL bValid = pShown != NULL && pPrev != NULL && pKey != NULL && pPrev->lDate != 0
            && pPrev->lTradeDate != 0 && pShown->lClose > 0 && pShown->lClose != NO_VALUE && pPrev->lClose > 0
            && pPrev->lClose != NO_VALUE;
        if (bValid) {
            // A close of 10150 after 10000 gives a change of 150 and a percentage of 1.50, shown
            // as "(+1.50%)".
            const int nChange = pShown->lClose - pPrev->lClose;
            pKey->GetPriceChangeString(nChange, strChange);
            if (nChange > 0)
                strChange = "+" + strChange;
            const double dPercent = nChange * 100.0 / pPrev->lClose;
            strPercent.Format("%.2f", dPercent);
            // The sign follows the rounded figure: 0.004 percent prints as 0.00 and so gets no
            // plus.
            if (std::round(dPercent * 100.0) > 0)
                strPercent = "+" + strPercent;
        }
        // Added after the sign, so a missing change reads "(--%)".
        strPercent = "(" + strPercent + "%)";
        // Change and percentage appear together or not at all.
        if (strip.Fits(2 * strip.m_j + strip.Width(strip.m_pDigit, strChange) + strip.Width(strip.m_pDigit, strPercent))) {
            strip.Put(strip.m_pDigit, strChange, GetColor(COLOR_LABEL), strip.m_j);
            strip.Put(strip.m_pDigit, strPercent, GetColor(COLOR_LABEL), strip.m_j);
        }
    }
    pDC->SetBkMode(nOldMode);
    return m_rcNameBox;
}
