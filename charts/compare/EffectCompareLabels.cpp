// The two cursor labels of the comparison chart: the date under the cursor
// on the date strip, its percentage at the value strip's left edge.
#include "charts/compare/EffectCompareWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "charts/ToolPoint.h"
#include "charts/compare/EffectModeData.h"

namespace {

constexpr int kLabelTextColor = 20;
constexpr int kLabelBackColor = 21;
constexpr int kLastSubChart = 2;

} // namespace

// Takes the position and both texts from pt; the separate value and colour arguments are ignored.
// An index outside 0 to 2 returns early, for hiding as well as showing.
void CEffectCompareWnd::ShowValueMark(double, int nSubChart, CToolPoint pt, COLORREF, BOOL bShow)
{
    if (nSubChart < 0 || nSubChart > kLastSubChart)
        return;
    CRect rcCovered;
    // What a label leaves is painted again.
    const auto repaint = [this, &rcCovered] {
        if (!rcCovered.IsRectEmpty())
            InvalidateRect(&rcCovered, FALSE);
    };
    if (!bShow) {
        // Both labels report through the same rcCovered, so the area is invalidated after each
        // call, before the next can replace it.
        m_wndXValue.Hide(&rcCovered);
        repaint();
        m_wndYValue.Hide(&rcCovered);
        repaint();
        return;
    }
    CEffectModeData* pData = GetSettings();
    CColorSet* pColors = GetColorSetOf(this);
    POINT point {};
    // The point is passed by address, so the texts below use it as the conversion leaves it. On
    // failure the labels stay as they were.
    if (pData == NULL || !ToolPointToPixel(nSubChart, &pt, &point))
        return;
    CFont* pFont = pData->GetSmallerFont(1);
    const COLORREF crText = pColors != NULL ? pColors->GetColor(kLabelTextColor) : RGB(0, 0, 0);
    const COLORREF crBack = pColors != NULL ? pColors->GetColor(kLabelBackColor) : RGB(255, 255, 255);
    CString strValue;
    strValue.Format("%.1f", pt.dValue);
    const CString strDate = AxisDateText(pt.nDate, pData->GetFreqType());
    CClientDC dc(this);
    const CSize szDate = CToolYValueWnd::CalcWindowSize(&dc, pFont, strDate);
    const CSize szValue = CToolYValueWnd::CalcWindowSize(&dc, pFont, strValue);
    const BOOL bDateChanged = m_wndXValue.UpdateLayout(strDate, pFont, crText, crBack);
    const BOOL bValueChanged = m_wndYValue.UpdateLayout(strValue, pFont, crText, crBack);
    // Adding the full width to the left edge keeps odd sizes intact: a 61 pixel label at x 200
    // spans 170 to 231.
    const CRect rcDate(point.x - szDate.cx / 2, m_rcXAxis.top, point.x - szDate.cx / 2 + szDate.cx, m_rcXAxis.top + szDate.cy);
    const CRect rcValue(m_rcYAxis.left, point.y - szValue.cy / 2, m_rcYAxis.left + szValue.cx, point.y - szValue.cy / 2 + szValue.cy);
    m_wndXValue.ShowAt(rcDate, bDateChanged, &rcCovered);
    repaint();
    m_wndYValue.ShowAt(rcValue, bValueChanged, &rcCovered);
    repaint();
}
