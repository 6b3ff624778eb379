// The value labels beside a chart and their horizontal grid lines.
#include "charts/TAObj.h"

#include "base/FontSelectGuard.h"
#include "outside/muStock/StockAttr.h"
#include "quotedata/DrawPrimitives.h"

namespace {

constexpr BYTE GRID_PATTERN = 0xAA;
constexpr int COLOR_GRID_FORE = 73;
constexpr int COLOR_GRID_BACK = 20;
constexpr UINT DT_LABEL = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;

// A value far off the axis keeps an int's range.
int TruncToInt(double d)
{
    // Written as a negated test so that a NaN, which fails every comparison, also ends here and
    // never reaches the cast.
    if (!(d > -2147483647.0))
        return -2147483647;
    if (d > 2147483647.0)
        return 2147483647;
    return static_cast<int>(d);
}

} // namespace

// Uses the positions and texts already stored in m_arPriceLabelPos, so the value range is not
// needed and its parameters are unnamed.
void CTAObj::DrawValueLabels(CDC* pDC, CStockAttr* pAttr, CRect rcChart, CRect rcAxis, BOOL bGrid, double,
    double, CFont* pFont, COLORREF crText, UINT nFormat) const
{
    std::vector<int> arY;
    arY.reserve(m_arPriceLabelPos.size());
    for (const LabelPos& label : m_arPriceLabelPos)
        arY.push_back(label.first);
    DrawLabelColumn(pDC, pAttr, rcChart, rcAxis, bGrid, pFont, crText, arY, nFormat,
        [&](size_t i, CRect&, CString& str) { str = m_arPriceLabelPos[i].second; });
}

// Works back from given y positions to values, where DrawValueLabels has its texts ready.
void CTAObj::DrawValueLabelsAt(CDC* pDC, CStockAttr* pAttr, CRect rcChart, CRect rcAxis, BOOL bGrid, double dHigh,
    double dLow, CFont* pFont, COLORREF crText, const std::vector<int>& arY, BOOL bLog, UINT nFormat) const
{
    if (pAttr == NULL)
        return;
    int nDecimals = 0;
    // Taken once from the high, so the whole column shows the same number of decimals.
    pAttr->FindSpread(static_cast<int>(dHigh), &nDecimals);
    DrawLabelColumn(pDC, pAttr, rcChart, rcAxis, bGrid, pFont, crText, arY, nFormat,
        [&](size_t i, CRect& rc, CString& str) {
            FormatValueCut(pAttr, str, TruncToInt(YToValue(rcChart, arY[i], dHigh, dLow, bLog)), nDecimals);
            // Narrows the box to its text while keeping the right edge. The measurement relies on
            // DrawLabelColumn having selected the font before this call.
            rc.left = rc.right - pDC->GetTextExtent(str).cx;
        });
}

void CTAObj::DrawLabelColumn(CDC* pDC, CStockAttr* pAttr, CRect rcChart, CRect rcAxis, BOOL bGrid, CFont* pFont,
    COLORREF crText, const std::vector<int>& arY, UINT nFormat,
    const std::function<void(size_t, CRect&, CString&)>& textOf) const
{
    if (pDC == NULL || pAttr == NULL)
        return;
    CFontSelectGuard guard(pDC, pFont);
    const int h = pDC->GetTextExtent("9").cy;
    // A chart lower than one line of text gets neither labels nor grid lines.
    if (rcChart.Height() < h)
        return;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(crText);
    const COLORREF crFore = GetColor(COLOR_GRID_FORE);
    const COLORREF crBack = GetColor(COLOR_GRID_BACK);
    CRect rcLast(0, 0, 0, 0);
    for (size_t i = 0; i < arY.size(); ++i) {
        const int y = arY[i];
        // Drawn before the overlap test, so a position whose label is skipped still has its line.
        if (bGrid)
            DrawPatternLine(pDC, rcChart.left, y, rcChart.right, y, GRID_PATTERN, crFore, crBack);
        CRect rc = rcAxis;
        rc.top = y - h / 2;
        rc.bottom = rc.top + h;
        CRect rcMeet;
        // With h = 14, a label at y = 100 covers 93 to 107, so one at 110 (103 to 117) is skipped.
        // rcLast then stays at the last accepted label.
        if (rcMeet.IntersectRect(&rc, &rcLast))
            continue;
        rcLast = rc;
        // Ends the loop for lines as well as labels, so the positions are expected from top to
        // bottom.
        if (rc.bottom > rcAxis.bottom)
            break;
        CString str;
        // rcLast was stored before this call, so a box narrowed here does not affect the overlap
        // test.
        textOf(i, rc, str);
        pDC->DrawText(str, &rc, DT_LABEL | nFormat);
    }
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
}

// Appends without clearing arY; the result counts the labels added, not the array's size.
int CTAObj::GetValueLabelYs(CArray<int, int>& arY) const
{
    for (const LabelPos& label : m_arPriceLabelPos)
        arY.Add(label.first);
    return static_cast<int>(m_arPriceLabelPos.size());
}
