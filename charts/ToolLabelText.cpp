/*
 * Both functions run the chart object's CalcToolLabels and keep only its texts, dropping the point
 * it also fills in.
 */
#include "charts/ToolLabelText.h"

#include "charts/TAObj.h"

BOOL FormatToolValueText(CTAObj& obj, CStockKey* pKey, int nChart, const CRect& rcArea, UINT nGap, double dValue,
    CString* pText)
{
    // Only the value is set here; position, date, time and prices stay 0, and the time text is
    // discarded.
    CToolPoint point;
    point.dValue = dValue;
    CString strTime;
    CPoint pt;
    if (!obj.CalcToolLabels(pKey, nChart, rcArea, nGap, point, obj.IsLogScale(), pText, &strTime, &pt))
        return FALSE;
    return !pText->IsEmpty();
}

void FormatToolTimeText(CTAObj& obj, CStockKey* pKey, int nChart, const CRect& rcArea, UINT nGap,
    const CToolPoint& point, CString* pText)
{
    CString strValue;
    CString strTime;
    CPoint pt;
    if (obj.CalcToolLabels(pKey, nChart, rcArea, nGap, point, obj.IsLogScale(), &strValue, &strTime, &pt))
        *pText = strTime + "  " + strValue;
}
