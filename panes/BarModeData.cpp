#include "panes/BarModeData.h"

#include "outside/muUtil/AttrSetHelper.h"

IMPLEMENT_DYNCREATE(CBarModeData, CModeData)

namespace {

const UINT kFirstBar = 3;

} // namespace

CBarModeData::CBarModeData()
{
    SetMode(MODE);
    m_barIDs.Add(kFirstBar);
    m_select.Add(kFirstBar);
}

void CBarModeData::CopyFrom(const CModeData* pSrc)
{
    const auto* pBar = dynamic_cast<const CBarModeData*>(pSrc);
    if (pBar == NULL || pBar == this)
        return;
    CModeData::operator=(*pBar);
    m_bShowTitle = pBar->m_bShowTitle;
    SetBarIDs(pBar->m_barIDs);
    SetSelect(pBar->m_select);
}

BOOL CBarModeData::Save(IAttrSet* pSet, int)
{
    return WriteAttrs(pSet, [this](CAttrSetHelper& helper) {
        helper.SetAttr("ShowTitle", m_bShowTitle);
        WriteFontAttrs(helper);
        helper.SetAttr("BarID", m_barIDs);
        helper.SetAttr("Select", m_select);
        WriteSwitchAttrs(helper, FONT_AND_SWITCHES);
    });
}

BOOL CBarModeData::Load(IAttrSet* pSet, int)
{
    return ReadAllOrNothing(pSet, [](CModeData& data, const CAttrSetHelper& helper) {
        auto& read = static_cast<CBarModeData&>(data);
        ReadIfPresent(helper, "ShowTitle", read.m_bShowTitle);
        read.ReadCommon(helper, FONT_AND_SWITCHES, TRUE);
        ReadIfPresent(helper, "BarID", read.m_barIDs);
        ReadIfPresent(helper, "Select", read.m_select);
    });
}
