/*
 * Draws each bar as a box coloured by its state and builds a price scale, title and data entry to
 * match. CalcTower fills the records: values 0 and 1 are the ends of the box, value 2 is the
 * state. CalcScale must run before Draw, since it stores the range in m_dMax and m_dMin by which
 * the boxes are placed. Likewise CalcTitleRect stores the title rectangle and texts that DrawTitle
 * later paints. The shared helpers take the state text or flags as arguments, which lets
 * CTAIndThreeLineBreak reuse them with its own states.
 */
#include "charts/indicators/families/TAIndTower.h"

#include "base/FontRef.h"
#include "charts/indicators/TAMapping.h"
#include "charts/indicators/families/TowerCalc.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/StrUtil.h"
#include "panes/ModeData.h"
#include "panes/tick/TADataSeries.h"
#include "quotedata/DrawPrimitives.h"
#include "base/ScaleValueFormat.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr UINT IDS_TOWER = 44120;
constexpr UINT IDS_NO_STATE = 41169;
constexpr UINT IDS_STILL_RISING = 41190;
constexpr UINT IDS_STILL_FALLING = 41191;
constexpr UINT IDS_TURNED_RISING = 41192;
constexpr UINT IDS_TURNED_FALLING = 41193;
constexpr int LOOK_BACK = 420;
constexpr int PLOT_STYLE = 2;
constexpr int COLOR_CHART_BACK = 0;
constexpr int COLOR_TEXT = 21;
constexpr int COLOR_RISE = 28;
constexpr int COLOR_FALL = 29;
constexpr int COLOR_NO_STATE = 259;
constexpr int COLOR_SHADOW = 41;
constexpr int SYMBOL_FUTURES_INDEX = 17;
constexpr int SYMBOL_NO_TICK_WIDENING = 6;
constexpr UINT DT_TITLE = DT_SINGLELINE | DT_VCENTER;

double PowerOfTen(int d)
{
    return std::pow(10.0, d);
}

// The margin added at both ends of a range of span dSpan.
template <class T>
T MarginOf(T span)
{
    // Small ranges get a larger share: a span of 8 gives 4, 20 gives 2 and 100 gives 3.
    // Multiplying before dividing matters for the integer type, where 3 / 100 would be 0; there
    // the result is also truncated, so a span of 25 gives 2 instead of 2.5.
    if (span < 10)
        return span * 50 / 100;
    if (span < 40)
        return span * 10 / 100;
    return span * 3 / 100;
}

BYTE MeanOf(BYTE a, BYTE b)
{
    return static_cast<BYTE>((static_cast<int>(a) + b) / 2);
}

} // namespace

CTAIndTower::CTAIndTower(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndTower(info, pOwner, IDS_TOWER) {}

CTAIndTower::CTAIndTower(const CTAIndicatorInfo& info, CTAObj* pOwner, UINT nNameID)
    : CTAIndicator(info, pOwner), m_nNameID(nNameID)
{
}

BOOL CTAIndTower::Calc(CStockKey*, CTABarSeries* pBars, int, int, int)
{
    // The last two arguments are the first bar and the end, which is one past the last bar; here
    // they cover the whole series.
    return pBars != NULL && CalcTower(pBars, &m_values, m_info.m_arParam, 0, pBars->GetSize());
}

BOOL CTAIndTower::CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                              int nRecordWidth)
{
    // Only the tail is recalculated: with 200 bars, nChanged 0 covers bar 199 and nChanged 4
    // covers 195 to 199. A count outside 0 to m_nBarCount - 1, or a failed CalcTower, goes to the
    // base class.
    if (pBars != NULL && nChanged >= 0 && nChanged < m_nBarCount &&
        CalcTower(pBars, &m_values, m_info.m_arParam, m_nBarCount - nChanged - 1, m_nBarCount))
        return TRUE;
    return CTAIndicator::CalcInstant(pKey, pBars, nBars, nLast, nChanged, nRecordWidth);
}

void CTAIndTower::CalcScale(CStockAttr* pAttr, double* pMax, double* pMin, double*, CRect rc, int nLabelHeight,
                            int, int, BOOL)
{
    CalcTickScale(pAttr, pMax, pMin, rc, nLabelHeight, FALSE);
}

void CTAIndTower::CalcTickScale(CStockAttr* pAttr, double* pMax, double* pMin, CRect rc, int nLabelHeight,
                                BOOL bUnitWhenFlat)
{
    // Non-finite ends are refused before the integer conversions below, which are undefined for
    // them. This return and the next leave the previous labels and range in place.
    if (pAttr == NULL || pMax == NULL || pMin == NULL || !std::isfinite(*pMax) || !std::isfinite(*pMin))
        return;
    // Only an attribute that really is a CStockKey has its quote checked; for another type the
    // cast gives NULL and the scale is still built.
    const CStockKey* pKey = dynamic_cast<const CStockKey*>(pAttr);
    if (pKey != NULL && !pKey->IsQuoteValid())
        return;
    // The old labels go before the remaining checks, so a later return leaves the scale without
    // labels and not with outdated ones.
    m_arScaleY.RemoveAll();
    m_arScaleText.RemoveAll();
    const int d = pAttr->GetDecimalPt();
    // The zero test comes first to keep the division from failing. The integer quotient is 0 when
    // not even one label fits, as with 15 / 16.
    const BOOL bTooLow = nLabelHeight == 0 || rc.Height() / nLabelHeight == 0;
    if (bUnitWhenFlat && (bTooLow || !(*pMax > *pMin))) {
        *pMax = 1.0;
        *pMin = -1.0;
        return;
    }
    if (bTooLow)
        return;
    rc.bottom -= 1;
    double dMax = *pMax;
    double dMin = *pMin;
    const int nType = pAttr->GetSymbolType();
    double dPad;
    // The ends are widened to tens before the margin is added: 10187 to 10234 becomes 10180 to
    // 10240. The span of 60 then gives a margin of 1, so the scale runs from 10179 to 10241.
    if (nType == SYMBOL_FUTURES_INDEX) {
        if (static_cast<long long>(dMax) % 10 != 0)
            dMax = static_cast<double>(static_cast<long long>((dMax + 10) / 10) * 10);
        if (static_cast<long long>(dMin) % 10 != 0)
            dMin = static_cast<double>(static_cast<long long>(dMin / 10) * 10);
        const long long nSpan = static_cast<long long>(dMax - dMin);
        dPad = nSpan > 0 ? static_cast<double>(MarginOf(nSpan)) : pAttr->FindSpread(1);
    } else {
        const double dSpan = dMax - dMin;
        dPad = dSpan > 0 ? MarginOf(dSpan) : pAttr->FindSpread(1);
    }
    dMax += dPad;
    // The lower end is moved only if it stays at 0 or above. For 1 to 9 the margin is 4: the top
    // becomes 13 and the bottom stays 1.
    if (dMin - dPad >= 0)
        dMin -= dPad;
    *pMax = dMax;
    *pMin = dMin;
    // The range is stored before the tick is examined, so the boxes can still be placed when no
    // labels can be made.
    m_dMax = dMax;
    m_dMin = dMin;
    // The clamp keeps the value within int, as converting a larger double would be undefined.
    double dTick = pAttr->FindSpread(static_cast<int>(std::clamp(dMax, -2147483647.0, 2147483647.0)));
    // High prices get a coarser tick. With 2 decimals, a tick of 5 and a low of 200000, the
    // quotients are 40000 and 2000, so the tick becomes 500.
    if (nType != SYMBOL_NO_TICK_WIDENING && dTick > 0 && dMin / dTick >= 10000 && dMin / PowerOfTen(d) > 1000)
        dTick *= PowerOfTen(d);
    // Without a price tick, or without a range, there is nothing to step by.
    if (!(dTick > 0) || !(dMax > dMin))
        return;
    // A step is the fewest whole ticks that leave a label its height plus 4 pixels. At 200 pixels
    // for a range of 400 and a tick of 1, a tick takes half a pixel; a label 12 high then needs 32
    // ticks. A height of 0 makes the step infinite, which the range check below rejects.
    const double dPixels = rc.Height() * dTick / (dMax - dMin);
    const double k = std::ceil((nLabelHeight + 4) / dPixels);
    double dStep = dTick * k;
    // A step beyond the range leaves no label between the ends.
    if (!(dStep > 0) || !(dStep <= dMax - dMin))
        return;
    // Steps are also kept to tens here, so 32 becomes 40.
    if (nType == SYMBOL_FUTURES_INDEX)
        dStep = std::ceil(dStep / 10.0) * 10.0;
    CString strTick;
    strTick.Format("%f", dTick / PowerOfTen(d));
    TrimTrailingZeros(&strTick);
    const int nDec = CountDecimals(strTick);
    // Labels sit on multiples of the step, starting one step below the highest multiple and ending
    // while a full step still fits above the bottom. For 600 to 1000 and a step of 32 they run
    // from 960 down to 640.
    for (double v = std::floor(dMax / dStep) * dStep - dStep; v > dMin && v - dStep >= dMin; v -= dStep) {
        CString strLabel;
        FormatTowerScaleLabel(pAttr, &strLabel, v, nDec);
        m_arScaleY.Add(CTAMapping::ValueToYLinear(v, rc, dMax, dMin));
        m_arScaleText.Add(strLabel);
    }
    m_nScaleDecimals = nDec + 1;
}

void CTAIndTower::FormatTowerScaleLabel(CStockAttr* pAttr, CString* pOut, double dValue, int nDecimals)
{
    if (pAttr == NULL || pOut == NULL)
        return;
    CString str;
    str.Format("%f", dValue / PowerOfTen(pAttr->GetDecimalPt()));
    const int nPoint = str.Find('.');
    // Digits are cut and not rounded: 12345 with 2 decimal places and nDecimals 1 gives 123.4.
    // With nDecimals 0 the point goes too.
    if (nPoint >= 0)
        str = str.Left(nDecimals > 0 ? nPoint + 1 + nDecimals : nPoint);
    *pOut = str;
}

int CTAIndTower::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, m_nNameID);
}

int CTAIndTower::GetDataItems(CStockAttr* pAttr, int nBar, int, int, TA_TITLE_ITEM** ppCursor, BOOL bBrief)
{
    CString strState;
    GetStateText(nBar, &strState);
    return WriteDataItem(pAttr, nBar, ppCursor, bBrief, strState);
}

int CTAIndTower::WriteDataItem(CStockAttr* pAttr, int nBar, TA_TITLE_ITEM** ppCursor, BOOL bBrief,
                               const CString& strState)
{
    // On success one entry is written, the cursor moves past it and 1 is returned; on refusal the
    // cursor stays and 0 is returned. The caller must provide room for the entry.
    if (pAttr == NULL || ppCursor == NULL || *ppCursor == NULL || GetRecordCount() == 0 || nBar < 0 ||
        nBar >= GetRecordCount())
        return 0;
    TA_TITLE_ITEM& item = **ppCursor;
    item.strText = GetLineName(0, pAttr->GetSymbolType(), nBar, bBrief);
    item.strValue = strState;
    // The colour depends on the bar's state, so the bar index is passed where the interface has a
    // line index.
    item.crColor = GetLineColor(nBar);
    item.strMark.Empty();
    ++*ppCursor;
    return 1;
}

int CTAIndTower::GetMaxParam()
{
    return LOOK_BACK;
}

void CTAIndTower::Draw(TA_DRAW_PARAM param)
{
    if (param.pDC == NULL || param.pAttr == NULL || GetHistoryRecords(param.pBarData) == NULL)
        return;
    const int nOldMode = param.pDC->SetBkMode(TRANSPARENT);
    CFont* pOldFont = param.pFont != NULL ? param.pDC->SelectObject(param.pFont) : NULL;
    DrawScale(param.pDC, param.rcArea, param.rcScale, param.rcClip, param.bGrid, m_dMax, m_dMin, param.pFont);
    // Lifting the bottom by one pixel matches the rectangle CalcTickScale uses for its labels.
    DrawBoxes(param, TRUE, FALSE);
    if (pOldFont != NULL)
        param.pDC->SelectObject(pOldFont);
    param.pDC->SetBkMode(nOldMode);
}

void CTAIndTower::DrawBoxes(const TA_DRAW_PARAM& param, BOOL bLift, BOOL bFlatAtZero)
{
    CRect rcPlot = param.rcPlot;
    if (bLift)
        rcPlot.bottom -= 1;
    const COLORREF crBack = GetColor(COLOR_CHART_BACK);
    for (int i = std::max(param.nFirst, 0); i <= param.nLast && i < m_nBarCount; ++i) {
        const CTAValueRecordRef pRecord = GetRecord(i);
        // A missing record ends the drawing, while an invalid value or undrawable bar below only
        // skips that bar. Validity is tested on the stored value even when the box is drawn at 0.
        if (pRecord == NULL)
            break;
        const double s = bFlatAtZero ? 0.0 : pRecord->GetValue(0);
        const double t = bFlatAtZero ? 0.0 : pRecord->GetValue(1);
        if (!IsValidValue(pRecord->GetValue(0), 0) || !IsDrawableBar(param.pBarData, i))
            continue;
        const int x = CTAMapping::BarToX(rcPlot, i, param.nFirst, param.nLast);
        CRect rc;
        rc.left = x - param.nBarWidth / 2;
        rc.right = rc.left + param.nBarWidth;
        rc.top = CTAMapping::ValueToYLinear(s, rcPlot, m_dMax, m_dMin);
        rc.bottom = CTAMapping::ValueToYLinear(t, rcPlot, m_dMax, m_dMin);
        // Value 0 may lie above or below value 1, so the rectangle is put upright first. An
        // unchanged close gives height 0 and gets one pixel to stay visible.
        rc.NormalizeRect();
        if (rc.Height() == 0)
            rc.bottom += 1;
        const COLORREF c = GetLineColor(i);
        param.pDC->FillSolidRect(&rc, c);
        // The first fill remains as a one-pixel border, and the inside gets the mean of the state
        // and background colours. Shrinking takes 2 pixels each way, so smaller boxes stay solid.
        if (rc.bottom - rc.top > 2 && rc.right - rc.left > 2) {
            rc.DeflateRect(1, 1);
            param.pDC->FillSolidRect(&rc, RGB(MeanOf(GetRValue(crBack), GetRValue(c)),
                                              MeanOf(GetGValue(crBack), GetGValue(c)),
                                              MeanOf(GetBValue(crBack), GetBValue(c))));
        }
    }
}

COLORREF CTAIndTower::GetLineColor(int nLine)
{
    const CTAValueRecordRef pRecord = GetRecord(nLine);
    if (pRecord == NULL)
        return GetColor(COLOR_TEXT);
    const double dState = pRecord->GetValue(2);
    if (dState == 1.0)
        return GetColor(COLOR_RISE);
    if (dState == 2.0)
        return GetColor(COLOR_FALL);
    if (dState == 3.0)
        return GetColor(COLOR_NO_STATE);
    return GetColor(COLOR_TEXT);
}

CString CTAIndTower::GetLineName(int, int, int, BOOL)
{
    return NameWithParam(m_nNameID, GetParam(0));
}

int CTAIndTower::GetPlotStyle()
{
    return PLOT_STYLE;
}

void CTAIndTower::GetStateText(int nBar, CString* pOut)
{
    if (pOut == NULL || nBar < 0 || nBar >= GetRecordCount())
        return;
    const CTAValueRecordRef pNow = GetRecord(nBar);
    const CTAValueRecordRef pBefore = nBar > 0 ? GetRecord(nBar - 1) : CTAValueRecordRef();
    const double cur = pNow != NULL ? pNow->GetValue(2) : 0.0;
    const double prev = pBefore != NULL ? pBefore->GetValue(2) : 0.0;
    UINT nText;
    // State 3 is handled before the comparisons because it is larger than 1 and 2: a change from 3
    // to 2 would otherwise read as a turn to rising. Between the directions, 2 to 1 is a turn to
    // rising and 1 to 2 a turn to falling. Unlike the override for line breaks, only the bar
    // directly before counts.
    if (cur == 3.0)
        nText = IDS_NO_STATE;
    else if (prev == 3.0)
        nText = cur == 1.0 ? IDS_TURNED_RISING : (cur == 2.0 ? IDS_TURNED_FALLING : IDS_STILL_FALLING);
    else if (cur < prev)
        nText = IDS_TURNED_RISING;
    else if (cur > prev)
        nText = IDS_TURNED_FALLING;
    else
        nText = cur == 1.0 ? IDS_STILL_RISING : IDS_STILL_FALLING;
    *pOut = CStrUtil::LoadResourceString(nText);
}

void CTAIndTower::CalcTitleRect(CStockAttr* pAttr, CDC*, CModeData*, int, int nLeft, int nTop, int nRight,
                                int nBottom, int nBar, int, int, CRect* pUnion, BOOL bShow)
{
    CString strState;
    GetStateText(nBar, &strState);
    LayoutTitle(pAttr, nLeft, nTop, nRight, nBottom, nBar, pUnion, bShow, strState);
}

void CTAIndTower::LayoutTitle(CStockAttr* pAttr, int nLeft, int nTop, int nRight, int nBottom, int nBar,
                              CRect* pUnion, BOOL bShow, const CString& strState)
{
    // Old entries are cleared even when the title is hidden, so DrawTitle finds no outdated text.
    // Only entry 0 is filled afterwards, and *pUnion is written only for a shown title.
    for (int i = 0; i < std::min(3, m_nLineCount); ++i) {
        m_arTitleRect[i] = CRect(0, 0, 0, 0);
        m_arTitleName[i].Empty();
        m_arTitleValue[i].Empty();
    }
    if (!bShow || m_nLineCount < 1)
        return;
    m_arTitleRect[0] = CRect(nLeft, nTop, nRight, nBottom);
    m_arTitleName[0] = GetLineName(nBar, pAttr != NULL ? pAttr->GetSymbolType() : 0, nBar, FALSE);
    m_arTitleValue[0] = strState;
    if (pUnion != NULL)
        *pUnion = m_arTitleRect[0];
}

void CTAIndTower::DrawTitle(CDC* pDC, CStockAttr*, CModeData* pModeData, int, int, int, int nRight, int, int nBar,
                            int, int)
{
    // A title laid out beyond the right limit is left out entirely and not clipped.
    if (pDC == NULL || pModeData == NULL || m_nLineCount < 1 || m_arTitleRect[0].right > nRight)
        return;
    CFont* pText = pModeData->GetSmallerFont(0);
    CFont* pDigit = pModeData->GetSmallerFont(1);
    CFontRef* pDigitRef = CFontRef::FromFont(pDigit);
    if (pText == NULL || pDigit == NULL || pDigitRef == NULL)
        return;
    // Half the width of a digit serves as the gap between name and value.
    const int w = pDigitRef->CalcTextSizeCached(pDC, "9").cx;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    CFont* pOldFont = pDC->SelectObject(pText);
    const COLORREF crOld = pDC->SetTextColor(GetLineColor(nBar));
    CRect rc = m_arTitleRect[0];
    for (const CString& str : {m_arTitleName[0], m_arTitleValue[0]}) {
        // The shadow goes first so that the text lies over it. The left edge then moves on by the
        // text width and the gap: a name 60 wide with a digit 8 wide puts the value 64 pixels
        // further right.
        DrawEmbossedText(pDC, str, rc, GetColor(COLOR_SHADOW), DT_TITLE);
        CRect rcText = rc;
        pDC->DrawText(str, &rcText, DT_TITLE);
        rc.left += pDC->GetTextExtent(str).cx + w / 2;
    }
    pDC->SetTextColor(crOld);
    pDC->SelectObject(pOldFont);
    pDC->SetBkMode(nOldMode);
}
