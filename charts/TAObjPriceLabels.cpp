// The price labels of the highest and the lowest visible bar, and the width
// of the symbol's name in the chart window's title.
#include "charts/TAObj.h"

#include "base/SymbolInput.h"
#include "base/FontRef.h"
#include "base/FontSelectGuard.h"
#include "charts/settings/KChartModeData.h"
#include "outside/muStock/StockAttr.h"
#include "quotedata/DrawPrimitives.h"

namespace {

constexpr int COLOR_LABEL_BACK = 0;
// The smallest and the largest int mean that no y was given; the label then sits on the edge of
// the mark.
constexpr int NO_HIGH_Y = static_cast<int>(0x80000000);
constexpr int NO_LOW_Y = 0x7FFFFFFF;

BOOL IsLabelStyle(int nStyle)
{
    return nStyle == 0 || nStyle == 1 || nStyle == 2 || nStyle == 4;
}

// Styles 0 and 4 label the close, while 1 and 2 label the bar's high or low.
BOOL LabelsClose(int nStyle)
{
    return nStyle == 0 || nStyle == 4;
}

CSize LabelExtent(CDC* pDC, const CString& str)
{
    CRect rc(0, 0, 0, 0);
    // DT_CALCRECT only measures, and does so in the font selected in the device context, so the
    // label's font has to be selected before this runs.
    pDC->DrawText(str, &rc, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    return CSize(rc.Width(), rc.Height());
}

// Centred on cx, then moved inside the plot horizontally.
void CentreWithin(CRect& rc, int cx, int w, int nLeft, int nRight)
{
    // Halving rounds down: cx 100 and w 31 give 85 to 115, one pixel less than the text. Only one
    // side is corrected, so a label wider than the plot still reaches over an edge.
    rc.left = cx - w / 2;
    rc.right = cx + w / 2;
    if (rc.left < nLeft)
        rc.OffsetRect(nLeft - rc.left, 0);
    else if (rc.right > nRight)
        rc.OffsetRect(nRight - rc.right, 0);
}

// Above the mark for the highest bar, below it for the lowest, a tenth of
// its height further away, kept inside the plot.
BOOL PlaceExtremeLabel(const CTAObj::LabelParams& p, int nBar, BOOL bHigh, CRect* pOut)
{
    // On FALSE the output rectangle is not touched. nBar has to be a valid index into pBars.
    if (p.pDC == NULL || p.pBars == NULL || p.pAttr == NULL || !IsLabelStyle(p.nStyle))
        return FALSE;
    const MUHistData& bar = p.pBars[nBar];
    CString str;
    p.pAttr->GetPriceString(LabelsClose(p.nStyle) ? bar.lClose : (bHigh ? bar.lHigh : bar.lLow), str, TRUE);
    const CSize size = LabelExtent(p.pDC, str);
    CRect rc;
    if (bHigh) {
        // The label's bottom edge rests on y here; for the lowest bar its top edge does.
        const int y = p.y == NO_HIGH_Y ? p.rcMark.top : p.y;
        rc.SetRect(0, y - size.cy, 0, y);
    } else {
        const int y = p.y == NO_LOW_Y ? p.rcMark.bottom : p.y;
        rc.SetRect(0, y, 0, y + size.cy);
    }
    CentreWithin(rc, p.rcMark.CenterPoint().x, size.cx, p.nLeft, p.nRight);
    // A label 20 pixels high moves 2 pixels away. The gap is added before the limits are checked,
    // so that the plot's edge has the last word.
    rc.OffsetRect(0, bHigh ? -(rc.Height() / 10) : rc.Height() / 10);
    if (bHigh && rc.top < p.nTop)
        rc.OffsetRect(0, p.nTop - rc.top);
    if (!bHigh && rc.bottom > p.nBottom)
        rc.OffsetRect(0, p.nBottom - rc.bottom);
    *pOut = rc;
    return TRUE;
}

} // namespace

// Fills m_rcHighLabel only on success; a refused call leaves the previous rectangle in place.
BOOL CTAObj::CalcHighLabelRect(const LabelParams& p)
{
    return PlaceExtremeLabel(p, m_nHighestBar, TRUE, &m_rcHighLabel);
}

BOOL CTAObj::CalcLowLabelRect(const LabelParams& p)
{
    return PlaceExtremeLabel(p, m_nLowestBar, FALSE, &m_rcLowLabel);
}

// Only the right edge is changed, to the left edge plus the width of the name. With a missing
// argument or font the rectangle stays as it was.
void CTAObj::CalcSymbolTitleWidth(CDC* pDC, CKChartModeData* pSettings, CRect* pRect) const
{
    if (pDC == NULL || pSettings == NULL || pRect == NULL)
        return;
    CFontRef* pFont = CFontRef::FromFont(pSettings->GetLargerFont(0));
    if (pFont == NULL)
        return;
    CString strSymbol;
    pSettings->GetSymbolID(&strSymbol);
    const CString strName = GetSymbolDisplayName(strSymbol, "", pSettings->GetShowSymbolID());
    pRect->right = pRect->left + pFont->CalcTextSizeCached(pDC, strName).cx;
}

void CTAObj::DrawHighestLabel(CStockAttr* pAttr, CModeData* pModeData, CDC* pDC, const MUHistData* pBars,
    CRect rcPlot, CRect rcMark, int nIndex, int nChartType, int nColor, int nHighY, int nLowY)
{
    DrawPriceLabel(pAttr, pModeData, pDC, pBars, rcPlot, rcMark, nIndex, nChartType, nColor, nHighY, nLowY, TRUE);
}

void CTAObj::DrawLowestLabel(CStockAttr* pAttr, CModeData* pModeData, CDC* pDC, const MUHistData* pBars,
    CRect rcPlot, CRect rcMark, int nIndex, int nChartType, int nColor, int nHighY, int nLowY)
{
    DrawPriceLabel(pAttr, pModeData, pDC, pBars, rcPlot, rcMark, nIndex, nChartType, nColor, nHighY, nLowY, FALSE);
}

// Draws for one bar only: a call whose nIndex is not the recorded highest or lowest bar does
// nothing.
void CTAObj::DrawPriceLabel(CStockAttr* pAttr, CModeData* pModeData, CDC* pDC, const MUHistData* pBars,
    CRect rcPlot, CRect rcMark, int nIndex, int nChartType, int nColor, int nHighY, int nLowY, BOOL bHighest)
{
    if (pDC == NULL || pModeData == NULL || nIndex != (bHighest ? m_nHighestBar : m_nLowestBar))
        return;
    CFont* pFont = pModeData->GetSmallerFont(1);
    if (pFont == NULL)
        return;
    // The font has to be selected before the rectangle is calculated, since the text is measured
    // with whatever font the device context holds.
    CFontSelectGuard guard(pDC, pFont);
    // The values are assigned by position, so their order must match the fields of LabelParams.
    const LabelParams params = {pDC, pAttr, pBars, rcPlot.left, rcPlot.top, rcPlot.right, rcPlot.bottom, rcMark,
        nChartType, bHighest ? nHighY : nLowY};
    if (pAttr == NULL || pBars == NULL || !(bHighest ? CalcHighLabelRect(params) : CalcLowLabelRect(params)))
        return;
    const MUHistData& bar = pBars[nIndex];
    // This has to pick the same price that PlaceExtremeLabel measured, or the text would not fit
    // its rectangle.
    int nValue;
    if (LabelsClose(nChartType))
        nValue = bar.lClose;
    else if (nChartType == 1 || nChartType == 2)
        nValue = bHighest ? bar.lHigh : bar.lLow;
    else
        return;
    CString str;
    pAttr->GetPriceString(nValue, str, TRUE);
    CRect rc = bHighest ? m_rcHighLabel : m_rcLowLabel;
    // Works on a copy, shifted 2 pixels back towards the mark; the stored rectangle keeps its
    // place.
    rc.OffsetRect(0, bHighest ? 2 : -2);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(GetColor(nColor));
    const COLORREF crOldBack = pDC->SetBkColor(GetColor(COLOR_LABEL_BACK));
    const UINT nFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    // The embossing goes first so that the text proper lies on top of it.
    DrawEmbossedText(pDC, str, rc, GetColor(COLOR_LABEL_BACK), nFormat);
    pDC->DrawText(str, &rc, nFormat);
    pDC->SetBkColor(crOldBack);
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
}
