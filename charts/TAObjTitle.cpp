// The quote strip above the chart: the symbol's name and frequency, then the
// shown bar's date, open, high, low, close, volume and change, left to right
// while each fits.
#include "charts/TAObj.h"

#include "app/SymbolInput.h"
#include "charts/TitleStrip.h"
#include "charts/settings/KChartModeData.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "outside/muUtil/StrUtil.h"
#include "quotedata/QuoteValueFormat.h"
#include "quotedata/ScaleValueFormat.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int COLOR_NAME = 25;

} // namespace

CString CTAObj::BarDateText(const MUHistData* pBar, int nFreq)
{
    if (pBar == NULL || pBar->lDate <= 0)
        return CStrUtil::LoadResourceString(41203);
    const int nDate = pBar->lTradeDate > 0 ? pBar->lTradeDate : pBar->lDate;
    const int y = nDate / 10000;
    const int m = nDate / 100 % 100;
    const int d = nDate % 100;
    const int h = pBar->lTime / 10000;
    const int mi = pBar->lTime / 100 % 100;
    const int s = pBar->lTime % 100;
    CString str;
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

CString CTAObj::FormatVolumeText(CStockKey* pKey, double dVolume) const
{
    if (pKey == NULL)
        return "--";
    // The unit follows the largest volume in view, so the bars read alike.
    const double dScale = std::max(dVolume, GetVolumeHigh());
    CString strText;
    FormatSymbolValueKM(pKey, dVolume, dScale, GetLotSize(), &strText);
    CString strUnit;
    GetVolumeUnit(pKey, dScale * GetLotSize(), &strUnit);
    return strText + strUnit;
}

CRect CTAObj::DrawQuote(CDC* pDC, CStockKey* pKey, const MUHistData* pBars, CRect rcQuote, BOOL bUnderline,
    COLORREF crText, CString* pSymbol)
{
    m_rcNameBox.SetRectEmpty();
    CKChartModeData* pSettings = GetKChartModeData();
    if (pDC == NULL || pSettings == NULL || rcQuote.IsRectEmpty())
        return m_rcNameBox;
    const CString strID = CTitleStrip::TitleSymbol(pKey, pSettings);
    if (strID.IsEmpty())
        return m_rcNameBox;
    m_strName = strID;
    if (pSymbol != NULL)
        *pSymbol = strID;
    CTitleStrip strip(*this, pDC, rcQuote, pSettings->GetLargerFont(0), pSettings->GetLargerFont(1));
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);

    const CString strName = GetSymbolDisplayName(strID, "", pSettings->GetShowSymbolID() != 0);
    const int nNameWidth = strip.Width(strip.GetTextFont(), strName);
    const COLORREF crName = GetColor(COLOR_NAME);
    strip.Put(strip.GetTextFont(), strName, crName, 0);
    const int nBoxSize = std::max(0, strip.Height(strip.GetTextFont(), "國") - 2);
    const int nBoxLeft = strip.GetRect().left + 2;
    m_rcNameBox.SetRect(nBoxLeft, rcQuote.top + 4, nBoxLeft + nBoxSize, rcQuote.top + 4 + nBoxSize);
    if (bUnderline) {
        CPen pen(PS_SOLID, 1, crName);
        CPen* pOld = pDC->SelectObject(&pen);
        pDC->MoveTo(rcQuote.left, rcQuote.bottom - 1);
        pDC->LineTo(rcQuote.left + nNameWidth, rcQuote.bottom - 1);
        pDC->SelectObject(pOld);
    }
    strip.Rect().left += strip.GetDigitWidth() + 16;

    int nFreq = GetFrequency(pKey);
    if (nFreq == 1)
        nFreq = 2;
    const MUHistData* pShown = NULL;
    const MUHistData* pPrev = NULL;
    CTitleStrip::PickShown(pBars, &pShown, &pPrev);
    CTitleStrip::PriceStyle style;
    style.bCloseOnly = CFrequencyUtility::IsTick(nFreq);
    style.nCloseLabel = style.bCloseOnly ? 39001u : 41054u;
    if (strip.DrawFrequency(nFreq, crText) && strip.DrawDate(pKey, pShown, nFreq, crText)
        && strip.DrawPrices(pKey, pBars, pShown, nFreq, style)) {
        strip.DrawVolume(pKey, pShown);
        CString strChange = "--";
        CString strPercent = "--";
        const BOOL bValid = pShown != NULL && pPrev != NULL && pKey != NULL && pPrev->lDate != 0
            && pPrev->lTradeDate != 0 && pShown->lClose > 0 && pShown->lClose != CTitleStrip::NO_VALUE
            && pPrev->lClose > 0 && pPrev->lClose != CTitleStrip::NO_VALUE;
        if (bValid) {
            const int nChange = pShown->lClose - pPrev->lClose;
            pKey->GetPriceChangeString(nChange, strChange);
            if (nChange > 0)
                strChange = "+" + strChange;
            const double dPercent = nChange * 100.0 / pPrev->lClose;
            strPercent.Format("%.2f", dPercent);
            if (std::round(dPercent * 100.0) > 0)
                strPercent = "+" + strPercent;
        }
        strip.DrawChange(strChange, strPercent);
    }
    pDC->SetBkMode(nOldMode);
    return m_rcNameBox;
}
