#include "charts/settings/SubChartParam.h"

#include <algorithm>
#include <utility>

SubChartParam::SubChartParam()
    : m_bShown(false), m_arID{1000, 1001}, m_arParam{6, 12, 2}, m_nY(0), m_nLabelShowType(0), m_nState(1)
{
}

void SubChartParam::Swap(SubChartParam& other)
{
    std::swap(m_bShown, other.m_bShown);
    std::swap(m_arID, other.m_arID);
    std::swap(m_arParam, other.m_arParam);
    std::swap(m_strParam, other.m_strParam);
    std::swap(m_nY, other.m_nY);
    std::swap(m_nLabelShowType, other.m_nLabelShowType);
    std::swap(m_nState, other.m_nState);
}

int SubChartParam::GetIndicatorID(int i) const
{
    return i >= 0 && i < 2 ? m_arID[i] : -1;
}

void SubChartParam::SetIndicatorID(int i, int nValue)
{
    if (i >= 0 && i < 2)
        m_arID[i] = nValue;
}

int SubChartParam::GetNParam(int i) const
{
    return i >= 0 && i < PARAM_COUNT ? m_arParam[i] : -1;
}

void SubChartParam::SetNParam(int i, int nValue)
{
    if (i >= 0 && i < PARAM_COUNT)
        m_arParam[i] = nValue;
}

bool SubChartParam::operator==(const SubChartParam& other) const
{
    return m_bShown == other.m_bShown && std::equal(m_arID, m_arID + 2, other.m_arID) &&
           std::equal(m_arParam, m_arParam + PARAM_COUNT, other.m_arParam) && m_strParam == other.m_strParam &&
           m_nY == other.m_nY && m_nLabelShowType == other.m_nLabelShowType;
}
