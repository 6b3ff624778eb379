/*
 * Describes the two lines that the inherited CTAIndStretch computes through CalcROC.
 */
#include "charts/indicators/families/TAIndROC.h"

#include "outside/muUtil/StrUtil.h"

namespace {

constexpr UINT IDS_TITLE = 44199;
constexpr UINT IDS_AVERAGE = 44200;
constexpr int PLOT_STYLE = 2;

} // namespace

CTAIndROC::CTAIndROC(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndStretch(info, pOwner) {}

int CTAIndROC::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

int CTAIndROC::GetMaxParam()
{
    // The larger of p0 and twice p1: 12 and 10 give 20, while 25 and 10 give 25.
    return GetParam(0) < 2 * GetParam(1) ? 2 * GetParam(1) : GetParam(0);
}

CString CTAIndROC::GetLineName(int nLine, int, int, BOOL)
{
    if (nLine == 0)
        return NameWithParam(IDS_TITLE, GetParam(0));
    // Beyond the rate and its average there is no line, so the name is empty. The average shows
    // both parameters because it is built on the p0-bar rate.
    if (nLine != 1)
        return CString();
    CString strName;
    strName.Format("%s(%d, %d)", CStrUtil::LoadResourceString(IDS_AVERAGE).GetString(), GetParam(0), GetParam(1));
    return strName;
}

int CTAIndROC::GetPlotStyle()
{
    return PLOT_STYLE;
}
