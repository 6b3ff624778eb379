/*
 * Calculates line-break records and shows them with the boxes, title layout and tick scale of
 * CTAIndTower. Value 2 of a record is the state: 1 for a rising line, 2 for a falling one, 3 for a
 * bar without a new line. CalcScale sets up the range that Draw reads, and GetStateText turns the
 * states into the text shown in the title and data window. A view without a new line also gets a
 * dotted middle line.
 */
#include "charts/indicators/families/TAIndThreeLineBreak.h"

#include "charts/indicators/families/TowerCalc.h"
#include "outside/muUtil/StrUtil.h"
#include "panes/tick/TADataSeries.h"
#include "quotedata/DrawPrimitives.h"

#include <algorithm>

namespace {

constexpr UINT IDS_THREE_LINE_BREAK = 44231;
constexpr UINT IDS_NO_LINE = 41169;
constexpr UINT IDS_ANOTHER_RISE = 41190;
constexpr UINT IDS_ANOTHER_FALL = 41191;
constexpr UINT IDS_RISE = 41192;
constexpr UINT IDS_FALL = 41193;
constexpr int COLOR_TEXT = 21;
constexpr int COLOR_DOT_FORE = 73;
constexpr int COLOR_DOT_BACK = 20;
constexpr BYTE DOT_PATTERN = 170;
constexpr double FLAT_RANGE = 2.0;

bool IsLineState(double dState)
{
    // Both the empty value and 3.0 must be ruled out, since neither tells a direction that a later
    // line could be compared with.
    return dState != TA_EMPTY_VALUE && dState != 3.0;
}

} // namespace

CTAIndThreeLineBreak::CTAIndThreeLineBreak(const CTAIndicatorInfo& info, CTAObj* pOwner)
    : CTAIndTower(info, pOwner, IDS_THREE_LINE_BREAK)
{
}

BOOL CTAIndThreeLineBreak::Calc(CStockKey*, CTABarSeries* pBars, int, int, int)
{
    return pBars != NULL && CalcThreeLineBreak(pBars, &m_values, m_info.m_arParam);
}

BOOL CTAIndThreeLineBreak::CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                                       int nRecordWidth)
{
    // The recalculation starts nChanged bars before the last one: with 100 bars, nChanged 0 starts
    // at 99 and nChanged 2 at 97. Requiring nChanged below m_nBarCount keeps the start from going
    // negative. When the quick path is refused or fails, the base class takes over.
    if (pBars != NULL && nChanged >= 0 && nChanged < m_nBarCount &&
        CalcThreeLineBreakInstant(pBars, &m_values, m_info.m_arParam, nBars, m_nBarCount - nChanged - 1,
                                  m_nBarCount))
        return TRUE;
    return CTAIndicator::CalcInstant(pKey, pBars, nBars, nLast, nChanged, nRecordWidth);
}

void CTAIndThreeLineBreak::CalcTitleRect(CStockAttr* pAttr, CDC*, CModeData*, int, int nLeft, int nTop, int nRight,
                                         int nBottom, int nBar, int, int, CRect* pUnion, BOOL bShow)
{
    CString strState;
    GetStateText(nBar, &strState);
    LayoutTitle(pAttr, nLeft, nTop, nRight, nBottom, nBar, pUnion, bShow, strState);
}

void CTAIndThreeLineBreak::CalcScale(CStockAttr* pAttr, double* pMax, double* pMin, double*, CRect rc,
                                     int nLabelHeight, int, int, BOOL)
{
    CalcTickScale(pAttr, pMax, pMin, rc, nLabelHeight, TRUE);
}

int CTAIndThreeLineBreak::GetDataItems(CStockAttr* pAttr, int nBar, int, int, TA_TITLE_ITEM** ppCursor, BOOL bBrief)
{
    CString strState;
    GetStateText(nBar, &strState);
    return WriteDataItem(pAttr, nBar, ppCursor, bBrief, strState);
}

void CTAIndThreeLineBreak::Draw(TA_DRAW_PARAM param)
{
    if (param.pDC == NULL)
        return;
    // Missing bar data and a view without a new line both get the empty scale, but only missing
    // data ends the drawing here. Otherwise the normal scale and the flat marks are drawn on top.
    if (param.pBarData == NULL || !HasNewLine(param.nFirst, param.nLast)) {
        DrawEmptyScale(param.pDC, param.rcPlot, param.pFont);
        if (param.pBarData == NULL)
            return;
    }
    if (param.pAttr == NULL || GetHistoryRecords(param.pBarData) == NULL)
        return;
    const int nOldMode = param.pDC->SetBkMode(TRANSPARENT);
    CFont* pOldFont = param.pFont != NULL ? param.pDC->SelectObject(param.pFont) : NULL;
    DrawScale(param.pDC, param.rcArea, param.rcScale, param.rcClip, param.bGrid, m_dMax, m_dMin, param.pFont);
    // A range of 1 to -1 spans exactly 2.0, so it fails the test and puts the boxes at 0. The
    // negated comparison sends a NaN span the same way.
    DrawBoxes(param, FALSE, !(m_dMax - m_dMin > FLAT_RANGE));
    if (pOldFont != NULL)
        param.pDC->SelectObject(pOldFont);
    param.pDC->SetBkMode(nOldMode);
}

void CTAIndThreeLineBreak::DrawEmptyScale(CDC* pDC, CRect rcArea, CFont* pFont)
{
    if (pDC == NULL)
        return;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    CFont* pOldFont = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    const CSize sz = pDC->GetTextExtent("N/A");
    const int yMid = rcArea.top + rcArea.Height() / 2;
    // The text starts 2 pixels right of the area and half its height above the middle: top 100 and
    // height 80 give a middle of 140, so a text 12 pixels high starts at 134.
    CRect rcText(rcArea.right + 2, yMid - sz.cy / 2, rcArea.right + 2 + sz.cx, rcArea.bottom);
    const COLORREF crOld = pDC->SetTextColor(GetColor(COLOR_TEXT));
    pDC->DrawText("N/A", &rcText, DT_VCENTER);
    DrawPatternLine(pDC, rcArea.left, yMid, rcArea.right, yMid, DOT_PATTERN, GetColor(COLOR_DOT_FORE),
                    GetColor(COLOR_DOT_BACK));
    pDC->SetTextColor(crOld);
    if (pOldFont != NULL)
        pDC->SelectObject(pOldFont);
    pDC->SetBkMode(nOldMode);
}

void CTAIndThreeLineBreak::GetStateText(int nBar, CString* pOut)
{
    if (pOut == NULL || nBar < 0 || nBar >= GetRecordCount())
        return;
    const CTAValueRecordRef pNow = GetRecord(nBar);
    const double cur = pNow != NULL ? pNow->GetValue(2) : 0.0;
    if (cur == TA_EMPTY_VALUE) {
        *pOut = CStrUtil::LoadResourceString(IDS_NO_LINE);
        return;
    }
    double prev = TA_EMPTY_VALUE;
    // Bars without a new line are skipped, so the comparison is with the last real line, however
    // far back. For states 2, 3, 3, 1 the last bar is compared with the 2 and reads as a rise, not
    // as a step down from 3.
    for (int j = nBar - 1; j >= 0; --j) {
        const CTAValueRecordRef pRecord = GetRecord(j);
        if (pRecord != NULL && IsLineState(pRecord->GetValue(2))) {
            prev = pRecord->GetValue(2);
            break;
        }
    }
    UINT nText = 0;
    // With no earlier line there is nothing to continue or reverse, so the state alone picks the
    // text. State 3 is tested before the comparisons below because it is larger than both
    // directions and would pass for a fall.
    if (prev == TA_EMPTY_VALUE)
        nText = cur == 1.0 ? IDS_RISE : (cur == 2.0 ? IDS_FALL : (cur == 3.0 ? IDS_NO_LINE : 0));
    else if (cur == 3.0)
        nText = IDS_NO_LINE;
    else if (cur < prev)
        nText = IDS_RISE;
    else if (cur > prev)
        nText = IDS_FALL;
    else
        nText = cur == 1.0 ? IDS_ANOTHER_RISE : IDS_ANOTHER_FALL;
    *pOut = nText != 0 ? CStrUtil::LoadResourceString(nText) : CString();
}

BOOL CTAIndThreeLineBreak::HasNewLine(int nFirst, int nLast)
{
    if (nLast < nFirst)
        return TRUE;
    // The scan is cut to the existing records at both ends, so a view reaching past the data is
    // allowed.
    for (int i = std::max(nFirst, 0); i <= nLast && i < GetRecordCount(); ++i) {
        const CTAValueRecordRef pRecord = GetRecord(i);
        if (pRecord != NULL && IsLineState(pRecord->GetValue(2)))
            return TRUE;
    }
    return FALSE;
}
