/*
 * Turns a tool's point into text, for two small label windows that track it and for one status
 * line. ShowToolValueLabels drives the first path: CalcToolValueLabels finds the anchors,
 * FormatCursorValue writes the texts, and the windows are then sized and placed. A point carries a
 * trade row in nTime, and a dValue that is a price on sub-chart 0 but a pixel row on sub-chart 1.
 * Sub-chart 2 passes the range checks, yet FormatCursorValue returns FALSE for it, so its labels
 * are not updated.
 */
#include "panes/tick/module/TickChartHKModuleWnd.h"

#include "base/FontRef.h"
#include "charts/ToolPoint.h"
#include "outside/muStock/StockKey.h"
#include "quotedata/QuoteFieldFormat.h"
#include "base/SymbolTypeText.h"

// The labels that follow a tool's point: its value beside the price axis,
// its trade's time on the time axis; and the point's line in the status bar.

namespace {

const int kTradeList = 1;
// Nine texts: symbol, time, price, tick volume, open, high, low, reference, total volume.
const UINT kPointSummaryFormat = 43756;
const int kLabelText = 20;
const int kLabelBack = 22;
// The value label ends this far left of the plot.
const int kValueLabelGap = 3;

// A missing or negative volume is written as 0, so the summary shows a number and not the no-value
// marker.
CString VolumeOrZero(CStockKey* pKey, int nIndex, int nField)
{
    int v = pKey->GetTickField(kTradeList, nIndex, nField);
    if (v == MU_NOVALUE || v < 0)
        v = 0;
    CString str;
    FormatKeyFieldValue(pKey, &str, v, nField, NULL, FALSE);
    return str;
}

} // namespace

void CTickChartHKModuleWnd::ShowToolValueLabels(POINT, int nSubChart, CToolPoint point, int, BOOL bShow)
{
    // Stored before any check, so GetLastToolPoint returns the latest point even when the labels
    // are hidden or can't be placed.
    m_lastToolPoint = point;
    if (nSubChart < 0 || nSubChart > 2)
        return;
    m_fontPart.Attach(NULL, GetPaneSettings());
    CFontRef* pFontRef = NULL;
    if (!m_fontPart.GetFont(&pFontRef, FALSE) || pFontRef == NULL || pFontRef->GetFont() == NULL)
        return;
    if (!bShow) {
        m_wndTimeLabel.Hide(NULL);
        m_wndValueLabel.Hide(NULL);
        return;
    }
    POINT ptTime = {0, 0};
    POINT ptValue = {0, 0};
    CString strValue;
    CString strTime;
    if (!CalcToolValueLabels(nSubChart, point, &ptTime, &ptValue, &strValue, &strTime))
        return;
    CFont* pFont = pFontRef->GetFont();
    const COLORREF crText = GetSetColor(kLabelText);
    const COLORREF crBack = GetSetColor(kLabelBack);
    const BOOL bTimeChanged = m_wndTimeLabel.UpdateLayout(strTime, pFont, crText, crBack);
    const BOOL bValueChanged = m_wndValueLabel.UpdateLayout(strValue, pFont, crText, crBack);
    CClientDC dc(this);
    const CSize sizeTime = CToolYValueWnd::CalcWindowSize(&dc, pFont, strTime);
    const CSize sizeValue = CToolYValueWnd::CalcWindowSize(&dc, pFont, strValue);
    // Hung from the time axis under the point; level with the point, left of the plot.
    m_wndTimeLabel.ShowAt(CRect(CPoint(ptTime.x - sizeTime.cx / 2, ptTime.y), sizeTime), bTimeChanged, NULL);
    // With the plot's left edge at 60 the anchor is at 57; a label 40 wide and 14 high then spans
    // x 17 to 57 and starts 7 rows above the point.
    m_wndValueLabel.ShowAt(
        CRect(CPoint(ptValue.x - sizeValue.cx, ptValue.y - sizeValue.cy / 2), sizeValue), bValueChanged, NULL);
    UpdateWindow();
}

void CTickChartHKModuleWnd::ShowValueMark(double, int nSubChart, CToolPoint pt, COLORREF, BOOL bShow)
{
    // The callee uses neither the pixel point nor the extra number, so zeros do. The value shown
    // is the one in pt, not the first argument.
    ShowToolValueLabels(POINT {0, 0}, nSubChart, pt, 0, bShow);
}

// The outputs count only when this returns TRUE: the anchors are already filled in if the
// formatting then fails.
BOOL CTickChartHKModuleWnd::CalcToolValueLabels(int nSubChart, CToolPoint point, POINT* pTimeAnchor,
    POINT* pValueAnchor, CString* pValueText, CString* pTimeText)
{
    CRect rcPlot;
    CRect rcTimeAxis;
    CStockKey* pKey = GetPaneKey();
    if (nSubChart < 0 || nSubChart > 2 || !m_layout.GetPlotAndTimeAxis(NULL, this, &rcPlot, &rcTimeAxis)
        || pKey == NULL)
        return FALSE;
    POINT pt = {0, 0};
    if (!ToolPointToPoint(nSubChart, &point, &pt))
        return FALSE;
    *pTimeAnchor = {pt.x, rcTimeAxis.top};
    *pValueAnchor = {rcPlot.left - kValueLabelGap, pt.y};
    return FormatCursorValue(nSubChart, pKey, point.dValue, point.nTime, pValueText, pTimeText, FALSE);
}

BOOL CTickChartHKModuleWnd::FormatCursorValue(int nSubChart, CStockKey* pKey, double dValue, int nIndex,
    CString* pValueText, CString* pTimeText, BOOL bPlain)
{
    if (nSubChart == 0) {
        // The whole part serves each price form except FormatPriceValue, which gets the fraction
        // too.
        const int nPrice = static_cast<int>(dValue);
        BOOL bPercent = FALSE;
        // The order decides the form: plain price, then percentage, then scaled price, then the
        // ordinary price.
        if (bPlain)
            pKey->GetPriceString(nPrice, *pValueText, 1);
        else if (!m_priceScale.IsPercentLabel(&bPercent))
            return FALSE;
        else if (bPercent)
            pKey->GetPriceChangeRatioString(nPrice, pKey->GetField(MU_FIELD_REF), *pValueText, 0);
        else if (m_priceScale.IsScaledPriceKind())
            m_priceScale.FormatScaledPrice(nPrice, pValueText, TRUE);
        else
            m_priceScale.FormatPriceValue(dValue, pValueText);
    } else if (nSubChart == 1) {
        CRect rcVolume;
        BOOL bOne = FALSE;
        const int nHigh = m_volumeScale.GetMaxVolume();
        // A volume can be read off only with a panel rectangle, a volume scale of one and a
        // maximum that isn't negative; a maximum of 0 passes.
        if (!m_layout.GetVolumeRect(NULL, this, &rcVolume) || !m_volumeScale.IsVolumeScaleOne(&bOne) || !bOne
            || nHigh < 0)
            return FALSE;
        pValueText->Empty();
        // Here dValue is a row on screen, so it is mapped back to a volume with the same maximum
        // the scale holds.
        FormatKeyFieldValue(
            pKey, pValueText, CTickTimeMap::YToVolume(dValue, rcVolume, TRUE, nHigh), MU_FIELD_TICKVOL, NULL, FALSE);
        if (bPlain) {
            CString strUnit;
            GetSymbolTypeText(pKey, strUnit);
            *pValueText += strUnit;
        }
    } else {
        return FALSE;
    }
    pKey->GetTickFieldString(kTradeList, nIndex, MU_FIELD_TIME, *pTimeText, 0);
    return TRUE;
}

void CTickChartHKModuleWnd::FormatTimeLabel(int nSubChart, CToolPoint* pPoint, CString* pText)
{
    CStockKey* pKey = GetPaneKey();
    // Returns without touching pText, so the caller keeps the text it passed in.
    if (nSubChart < 0 || nSubChart > 2 || pKey == NULL)
        return;
    const int nIndex = pPoint->nTime;
    CString strName;
    pKey->GetName(strName);
    CString strTime;
    CString strPrice;
    pKey->GetTickFieldString(kTradeList, nIndex, MU_FIELD_TIME, strTime, 1);
    pKey->GetTickFieldString(kTradeList, nIndex, MU_FIELD_LAST, strPrice, 0);
    CString strQuote[4];
    const int quoteFields[4] = {MU_FIELD_OPEN, MU_FIELD_HIGH, MU_FIELD_LOW, MU_FIELD_REF};
    for (int i = 0; i < 4; ++i)
        pKey->GetFieldString(quoteFields[i], strQuote[i], 0);
    CString strFormat;
    strFormat.LoadString(kPointSummaryFormat);
    // The nine strings must keep the order listed at kPointSummaryFormat. The temporaries from
    // VolumeOrZero live until the statement ends, so their pointers hold through Format.
    pText->Format(strFormat, strName.GetString(), strTime.GetString(), strPrice.GetString(),
        VolumeOrZero(pKey, nIndex, MU_FIELD_TICKVOL).GetString(), strQuote[0].GetString(), strQuote[1].GetString(),
        strQuote[2].GetString(), strQuote[3].GetString(), VolumeOrZero(pKey, nIndex, MU_FIELD_TOTALVOL).GetString());
}
