/*
 * Supplies the reach and names for momentum and its average, which CalcMTM computes through the
 * base.
 */
#include "charts/indicators/families/TAIndMTM.h"

namespace {

constexpr UINT IDS_TITLE = 44110;
constexpr UINT IDS_AVERAGE = 41172;
constexpr int PLOT_STYLE = 2;

} // namespace

CTAIndMTM::CTAIndMTM(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndStretch(info, pOwner) {}

int CTAIndMTM::GetValueWindow()
{
    // Averaging p0 momentums, each looking p0 bars back, reaches over 2 * p0 bars: 10 gives 20.
    return 2 * GetParam(0);
}

int CTAIndMTM::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

int CTAIndMTM::GetMaxParam()
{
    return 2 * GetParam(0);
}

CString CTAIndMTM::GetLineName(int nLine, int, int, BOOL)
{
    if (nLine == 0)
        return NameWithParam(IDS_TITLE, GetParam(0));
    if (nLine == 1)
        return NameWithParam(IDS_AVERAGE, GetParam(0));
    CString strName;
    strName.Format("%d", GetParam(0));
    return strName;
}

int CTAIndMTM::GetPlotStyle()
{
    return PLOT_STYLE;
}
