#include "charts/TitleStrip.h"

#include "charts/TAObj.h"
#include "charts/settings/KChartModeData.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "outside/muUtil/StrUtil.h"
#include "quotedata/DrawPrimitives.h"

#include <cmath>

namespace {

constexpr int COLOR_BACK = 20;
constexpr int COLOR_LABEL = 21;
constexpr int COLOR_UP = 28;
constexpr int COLOR_DOWN = 29;
constexpr int COLOR_ALERT = 470;
constexpr int FIELD_STATE = 5;
constexpr int FIELD_TREND = 12;
constexpr UINT DRAW_FLAGS = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

} // namespace

CTitleStrip::CTitleStrip(const CTAObj& chart, CDC* pDC, const CRect& rc, CFont* pText, CFont* pDigit)
    : m_chart(chart), m_pDC(pDC), m_rc(rc), m_pText(pText), m_pDigit(pDigit)
{
    m_d = Width(m_pDigit, "9");
    m_j = m_d / 2;
}

int CTitleStrip::Width(CFont* pFont, const CString& str) const
{
    if (pFont == NULL || str.IsEmpty())
        return 0;
    CFont* pOld = m_pDC->SelectObject(pFont);
    const int cx = m_pDC->GetTextExtent(str).cx;
    m_pDC->SelectObject(pOld);
    return cx;
}

int CTitleStrip::Height(CFont* pFont, const CString& str) const
{
    if (pFont == NULL)
        return 0;
    CFont* pOld = m_pDC->SelectObject(pFont);
    const int cy = m_pDC->GetTextExtent(str).cy;
    m_pDC->SelectObject(pOld);
    return cy;
}

void CTitleStrip::Put(CFont* pFont, const CString& str, COLORREF crText, int nAfter)
{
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

void CTitleStrip::PutPrice(const CString& str, COLORREF crBack, COLORREF crText, int nAfter)
{
    const int cx = Width(m_pDigit, str);
    m_pDC->FillSolidRect(m_rc.left, m_rc.top, cx, m_rc.Height(), crBack);
    Put(m_pDigit, str, crText, nAfter);
}

BOOL CTitleStrip::DrawFrequency(int nFreq, COLORREF crText)
{
    const CString strFreq = CFrequencyUtility::GetKChartString(nFreq);
    if (!Fits(Width(m_pText, strFreq) + m_d))
        return FALSE;
    Put(m_pText, strFreq, crText, m_d);
    return TRUE;
}

BOOL CTitleStrip::DrawDate(CStockKey* pKey, const MUHistData* pShown, int nFreq, COLORREF crText)
{
    const CString strDate = CTAObj::BarDateText(pKey != NULL ? pShown : NULL, nFreq);
    if (!Fits(Width(m_pDigit, strDate) + m_d))
        return FALSE;
    Put(m_pDigit, strDate, crText, m_d);
    return TRUE;
}

BOOL CTitleStrip::DrawPrices(CStockKey* pKey, const MUHistData* pBars, const MUHistData* pShown, int nFreq,
    const PriceStyle& style)
{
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
        {style.nCloseLabel, pShown != NULL ? pShown->lClose : NO_VALUE, TRUE},
    };
    const CString strUnit = pKey != NULL ? UnitText(pKey->GetSymbolType()) : CString();
    for (const PriceField& field : fields) {
        if (style.bCloseOnly && !field.bClose)
            continue;
        const CString strLabel = pKey != NULL ? CStrUtil::LoadResourceString(field.nLabel) : CString();
        const CString strValue = PriceText(pKey, field.nValue);
        const int nLabel = Width(m_pText, strLabel);
        const int nValue = Width(m_pDigit, strValue);
        const int nNeed = field.bClose ? nLabel + nValue + Width(m_pText, strUnit) + 3 * m_j + 2 * m_d
                                       : nLabel + m_j + nValue + m_d;
        if (!Fits(nNeed))
            return FALSE;
        Put(m_pText, strLabel, m_chart.GetColor(COLOR_LABEL), m_j);
        const BOOL bMarked = field.bClose && pShown != NULL && pKey != NULL && field.nValue != NO_VALUE;
        if (bMarked && style.bMarks)
            DrawTrendArrow(pKey);
        COLORREF crBack = m_chart.GetColor(COLOR_BACK);
        COLORREF crValue = m_chart.GetColor(COLOR_LABEL);
        if (field.nValue > 0 && field.nValue != NO_VALUE) {
            if (HasLimits(nFreq) && field.nValue == nUpLimit) {
                crBack = m_chart.GetColor(31);
                crValue = m_chart.GetColor(347);
            } else if (HasLimits(nFreq) && field.nValue == nDownLimit) {
                crBack = m_chart.GetColor(33);
                crValue = m_chart.GetColor(348);
            } else if (nRef > 0 && field.nValue > nRef) {
                crValue = m_chart.GetColor(COLOR_UP);
            } else if (nRef > 0 && field.nValue < nRef) {
                crValue = m_chart.GetColor(COLOR_DOWN);
            }
        }
        PutPrice(strValue, crBack, crValue, field.bClose ? 0 : m_d);
        if (bMarked) {
            m_rc.left += m_j;
            if (style.bMarks)
                DrawQuoteStatus(pKey, pBars);
            m_rc.left += m_j;
            Put(m_pText, strUnit, m_chart.GetColor(COLOR_LABEL), m_d);
        }
    }
    return TRUE;
}

void CTitleStrip::DrawVolume(CStockKey* pKey, const MUHistData* pShown)
{
    const CString strVolume = pShown != NULL && pKey != NULL ? m_chart.FormatVolumeText(pKey, pShown->dVolume) : "--";
    const CString strLabel = CStrUtil::LoadResourceString(41058);
    if (!Fits(2 * m_j + Width(m_pText, strLabel) + Width(m_pDigit, strVolume)))
        return;
    Put(m_pText, strLabel, m_chart.GetColor(COLOR_LABEL), m_j);
    Put(m_pDigit, strVolume, m_chart.GetColor(COLOR_LABEL), m_j);
}

void CTitleStrip::DrawChange(const CString& strChange, const CString& strPercent)
{
    const CString strWrapped = "(" + strPercent + "%)";
    if (!Fits(2 * m_j + Width(m_pDigit, strChange) + Width(m_pDigit, strWrapped)))
        return;
    Put(m_pDigit, strChange, m_chart.GetColor(COLOR_LABEL), m_j);
    Put(m_pDigit, strWrapped, m_chart.GetColor(COLOR_LABEL), m_j);
}

void CTitleStrip::DrawTrendArrow(CStockKey* pKey)
{
    CKChartModeData* pSettings = m_chart.GetKChartModeData();
    if (pSettings == NULL || pKey == NULL || m_rc.Width() < m_d)
        return;
    const int nTrend = pKey->GetField(FIELD_TREND);
    if (nTrend == NO_VALUE)
        return;
    CFont* pSmall = pSettings->GetSmallerFont(1);
    if (pKey->GetSymbolType() == 1 && (nTrend == '2' || nTrend == '1')) {
        const int cy = Height(pSmall != NULL ? pSmall : m_pDigit, "9");
        const BOOL bUp = nTrend == '2';
        DrawUpDownArrow(m_pDC, bUp, m_chart.GetColor(bUp ? COLOR_UP : COLOR_DOWN), m_rc.left, m_rc.top, m_d, cy,
            m_rc.Height());
        m_rc.left += m_d;
    }
}

void CTitleStrip::DrawQuoteStatus(CStockKey* pKey, const MUHistData* pBars)
{
    const int nState = pKey != NULL ? pKey->GetField(FIELD_STATE) : 0;
    auto mark = [this](const char* pszMark, int nColor, const char* pszWidth) {
        const int cx = Width(m_pDigit, pszWidth);
        const int nLeft = m_rc.left;
        Put(m_pDigit, pszMark, m_chart.GetColor(nColor), 0);
        m_rc.left = nLeft + cx;
    };
    if (nState == '1') {
        mark("s", COLOR_LABEL, "s");
    } else if (nState == '2') {
        mark("!", COLOR_ALERT, "s");
    } else if (pBars != NULL && pBars[2].lClose == pBars[1].lClose) {
        mark("=", COLOR_LABEL, "=");
    } else if (pBars != NULL) {
        const BOOL bUp = pBars[2].lClose >= pBars[1].lClose;
        DrawUpDownArrow(m_pDC, bUp, m_chart.GetColor(bUp ? COLOR_UP : COLOR_DOWN), m_rc.left, m_rc.top, m_d,
            Height(m_pDigit, "9"), m_rc.Height());
        m_rc.left += m_d;
    }
}

void CTitleStrip::PickShown(const MUHistData* pBars, const MUHistData** ppShown, const MUHistData** ppPrev)
{
    *ppShown = NULL;
    *ppPrev = NULL;
    if (pBars == NULL)
        return;
    const BOOL bLast =
        pBars[2].lDate > pBars[1].lDate || (pBars[2].lDate == pBars[1].lDate && pBars[2].lTime > pBars[1].lTime);
    *ppShown = bLast ? &pBars[2] : &pBars[1];
    *ppPrev = bLast ? &pBars[1] : &pBars[0];
}

CString CTitleStrip::TitleSymbol(CStockKey* pKey, CKChartModeData* pSettings)
{
    CString strID;
    if (pKey != NULL)
        pKey->GetID(strID, 0);
    if (strID.IsEmpty() && pSettings != NULL)
        strID = pSettings->GetSymbol();
    return strID;
}

CString CTitleStrip::PriceText(CStockKey* pKey, int nValue)
{
    if (pKey == NULL || nValue < 1 || nValue == NO_VALUE)
        return "--";
    int nPrecision = pKey->GetDecimals();
    pKey->FindSpread(nValue, &nPrecision);
    CString str;
    str.Format("%.*f", nPrecision, nValue / std::pow(10.0, pKey->GetDecimalPt()));
    return str;
}

CString CTitleStrip::UnitText(int nSymbolType)
{
    if (nSymbolType == 1 || nSymbolType == 12)
        return CStrUtil::LoadResourceString(41055);
    if (nSymbolType == 2 || nSymbolType == 3 || nSymbolType == 4 || nSymbolType == 6 || nSymbolType == 13
        || nSymbolType == 14)
        return CStrUtil::LoadResourceString(41056);
    return CString();
}

BOOL CTitleStrip::HasLimits(int nFreq)
{
    return CFrequencyUtility::IsTick(nFreq) || CFrequencyUtility::IsMin(nFreq) || CFrequencyUtility::IsDAdjustD(nFreq);
}
