/*
 * Stores the advance/decline settings as named attributes and reads them back through the base
 * class's helpers, copies them from another object of the class, and puts a series out of range
 * back to the first.
 */
#include "panes/AdvModeData.h"

#include "outside/muUtil/AttrSetHelper.h"

IMPLEMENT_DYNCREATE(CAdvModeData, CModeData)

namespace {

const UINT kLastSeries = 12;

} // namespace

CAdvModeData::CAdvModeData()
{
    SetMode(MODE);
}

void CAdvModeData::Validate()
{
    CModeData::Validate();
    // m_nAdvID starts at 0, so an object not given a series becomes series 1 here. As unsigned, -1
    // turns into 4294967295 and fails the upper test.
    if (static_cast<UINT>(m_nAdvID) < 1 || static_cast<UINT>(m_nAdvID) > kLastSeries) {
        m_nAdvID = 1;
        m_nType = 1;
    }
}

void CAdvModeData::CopyFrom(const CModeData* pSrc)
{
    const auto* pAdv = dynamic_cast<const CAdvModeData*>(pSrc);
    // Null or another class of settings leaves this object as it is.
    if (pAdv == NULL || pAdv == this)
        return;
    CModeData::operator=(*pAdv);
    m_bShowTitle = pAdv->m_bShowTitle;
    m_nAdvID = pAdv->m_nAdvID;
    m_nType = pAdv->m_nType;
    m_bOverlap = pAdv->m_bOverlap;
    m_nLineWidth = pAdv->m_nLineWidth;
}

BOOL CAdvModeData::Save(IAttrSet* pSet, int)
{
    return WriteAttrs(pSet, [this](CAttrSetHelper& helper) {
        helper.SetAttr("ShowTitle", m_bShowTitle);
        WriteFontAttrs(helper);
        helper.SetAttr("AdvID", m_nAdvID);
        helper.SetAttr("Type", m_nType);
        helper.SetAttr("Overlap", m_bOverlap);
        helper.SetAttr("LineWidth", m_nLineWidth);
        WriteSwitchAttrs(helper, FONT_AND_SWITCHES);
    });
}

BOOL CAdvModeData::Load(IAttrSet* pSet, int)
{
    return ReadAllOrNothing(pSet, [](CModeData& data, const CAttrSetHelper& helper) {
        // The cast needs data to be a CAdvModeData.
        auto& read = static_cast<CAdvModeData&>(data);
        ReadIfPresent(helper, "ShowTitle", read.m_bShowTitle);
        read.ReadCommon(helper, FONT_AND_SWITCHES, TRUE);
        ReadIfPresent(helper, "AdvID", read.m_nAdvID);
        ReadIfPresent(helper, "Type", read.m_nType);
        ReadIfPresent(helper, "Overlap", read.m_bOverlap);
        ReadIfPresent(helper, "LineWidth", read.m_nLineWidth);
    });
}
