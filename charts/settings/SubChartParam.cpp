/*
 * Holds one sub-chart's settings and moves them to and from an attribute set. Save leaves out
 * values equal to a default record, so Load needs the same defaults to restore them. The state
 * member is copied and swapped but neither saved, loaded nor compared.
 */
#include "charts/settings/SubChartParam.h"

#include "outside/muUtil/AttrSetException.h"
#include "outside/muUtil/AttrSetHelper.h"
#include "outside/muUtil/MuLogMgr.h"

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

// Entries past the end give -1 here, and the setter ignores them; the number parameters work the
// same way.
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

// Records that differ only in m_nState count as equal.
bool SubChartParam::operator==(const SubChartParam& other) const
{
    return m_bShown == other.m_bShown && std::equal(m_arID, m_arID + 2, other.m_arID) &&
           std::equal(m_arParam, m_arParam + PARAM_COUNT, other.m_arParam) && m_strParam == other.m_strParam &&
           m_nY == other.m_nY && m_nLabelShowType == other.m_nLabelShowType;
}

// When a read throws, the members read before it keep their new values and the id and version
// adjustments below are skipped.
BOOL SubChartParam::Load(IAttrSet* pSet, int, UINT nVersion, const SubChartParam& def)
{
    const CAttrSetHelper helper(pSet);
    try {
        helper.GetOptionalAttr("SubChart", m_bShown, def.m_bShown);
        helper.GetOptionalAttr("ID", m_arID, 2, def.m_arID);
        helper.GetOptionalAttr("nParam", m_arParam, PARAM_COUNT, def.m_arParam);
        helper.GetOptionalAttr("Param", m_strParam, def.m_strParam);
        helper.GetOptionalAttr("Y", m_nY, def.m_nY);
        helper.GetOptionalAttr("LabelShowType", m_nLabelShowType, def.m_nLabelShowType);
    } catch (CException* pException) {
        // MFC exceptions caught by pointer have to be released with Delete.
        pException->Delete();
        CMuLogMgr::WriteLog("SubChartParam", "Load", "a setting could not be read");
        return FALSE;
    }
    if (m_arID[1] == 2018)
        m_arID[1] = 2004;
    // Only the second and third parameters are replaced: 10, 20, 30 read from version 107 become
    // 10, 28, 42. From version 108 on they stay as read.
    if (nVersion <= 107 && m_arID[1] == 1016) {
        m_arParam[1] = 28;
        m_arParam[2] = 42;
    }
    return TRUE;
}

BOOL SubChartParam::Save(IAttrSet* pSet, int, int, const SubChartParam& def) const
{
    CAttrSetHelper helper(pSet);
    try {
        // Uses the stored flag and not IsShown, so an area hidden only by state 3 is still saved
        // as shown.
        if (m_bShown != def.m_bShown)
            helper.SetAttr("SubChart", m_bShown);
        if (!std::equal(m_arID, m_arID + 2, def.m_arID))
            helper.SetAttr("ID", m_arID, 2);
        // The array is written whole even when a single entry differs.
        if (!std::equal(m_arParam, m_arParam + PARAM_COUNT, def.m_arParam))
            helper.SetAttr("nParam", m_arParam, PARAM_COUNT);
        if (m_strParam != def.m_strParam)
            helper.SetAttr("Param", static_cast<LPCTSTR>(m_strParam));
        if (m_nY != def.m_nY)
            helper.SetAttr("Y", m_nY);
        if (m_nLabelShowType != def.m_nLabelShowType)
            helper.SetAttr("LabelShowType", m_nLabelShowType);
    } catch (CException* pException) {
        pException->Delete();
        CMuLogMgr::WriteLog("SubChartParam", "Save", "a setting could not be written");
        return FALSE;
    }
    return TRUE;
}
