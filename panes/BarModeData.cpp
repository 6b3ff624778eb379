/*
 * Holds the index bar settings together with a fixed table of item codes. A lookup goes from a
 * code to its group and from there to the code's string. Copying takes both bar lists by value,
 * and saving and loading pass them as attributes beside the base class's fonts and switches.
 */
#include "panes/BarModeData.h"

#include "outside/muUtil/AttrSetHelper.h"

IMPLEMENT_DYNCREATE(CBarModeData, CModeData)

namespace {

const UINT kFirstBar = 3;

// The ranges have gaps and nEnd is excluded: 13 is in the first group, 14 to 100 are in none.
constexpr std::array<CBarModeData::ItemGroup, 6> kItemGroups = {{
    {1, 14, 43001, 43141},
    {101, 114, 43021, 43142},
    {201, 212, 43041, 43143},
    {301, 310, 43061, 43144},
    {401, 410, 43081, 43145},
    {601, 606, 43121, 43146},
}};

} // namespace

const std::array<CBarModeData::ItemGroup, 6>& CBarModeData::GetItemGroups()
{
    return kItemGroups;
}

int CBarModeData::FindItemGroup(UINT nCode)
{
    for (size_t i = 0; i < kItemGroups.size(); ++i) {
        if (nCode >= kItemGroups[i].nFirst && nCode < kItemGroups[i].nEnd)
            return static_cast<int>(i);
    }
    return -1;
}

UINT CBarModeData::GetItemTextID(UINT nCode)
{
    const int nGroup = FindItemGroup(nCode);
    if (nGroup < 0)
        return 0;
    const ItemGroup& group = kItemGroups[static_cast<size_t>(nGroup)];
    // Code 103 is in the group from 101, so it gives 43021 + 103 - 101 = 43023.
    return group.nFirstText + nCode - group.nFirst;
}

CBarModeData::CBarModeData()
{
    SetMode(MODE);
    // In both lists, so that a new pane has one bar to draw.
    m_barIDs.Add(kFirstBar);
    m_select.Add(kFirstBar);
}

void CBarModeData::CopyFrom(const CModeData* pSrc)
{
    const auto* pBar = dynamic_cast<const CBarModeData*>(pSrc);
    if (pBar == NULL || pBar == this)
        return;
    // Brings over the base settings that CopySettings leaves alone.
    CModeData::operator=(*pBar);
    CopySettings(*pBar);
}

void CBarModeData::CopySettings(const CBarModeData& src)
{
    if (&src == this)
        return;
    m_bShowTitle = src.m_bShowTitle;
    SetFontSize(src.GetFontSize());
    SetTextFontFace(src.GetTextFontFace());
    SetDigitFontFace(src.GetDigitFontFace());
    SetBarIDs(src.m_barIDs);
    SetSelect(src.m_select);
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
