/*
 * Labels the two lines computed by CalcEMV, which the base class runs.
 */
#include "charts/indicators/families/TAIndEMV.h"

#include "outside/muUtil/StrUtil.h"

namespace {

constexpr UINT IDS_NAME = 44207;
constexpr UINT IDS_AVERAGE = 44208;
constexpr int PLOT_STYLE = 2;

} // namespace

CTAIndEMV::CTAIndEMV(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndStretch(info, pOwner) {}

int CTAIndEMV::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_NAME);
}

int CTAIndEMV::GetMaxParam()
{
    // The average over p0 bars is the longest reach, so p0 itself is returned.
    return GetParam(0);
}

CString CTAIndEMV::GetLineName(int nLine, int, int, BOOL)
{
    if (nLine == 0)
        return CStrUtil::LoadResourceString(IDS_NAME);
    if (nLine == 1)
        return NameWithParam(IDS_AVERAGE, GetParam(0));
    // A line number other than 0 or 1 gets an empty name.
    return CString();
}

int CTAIndEMV::GetPlotStyle()
{
    return PLOT_STYLE;
}
