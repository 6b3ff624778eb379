/*
 * Keeps the settings of a sector pane and moves them between objects and a stored attribute set.
 * Copy construction, assignment and CopyFrom share one field list, while Save and Load each have
 * their own, so a new setting has to be added to all three lists. Load depends on the attribute
 * names that Save writes. The slot arrays may be empty after loading; reads allow for that and
 * writes bring them to full size.
 */
#include "panes/sector/SectorModeData.h"

#include "base/SysParam.h"
#include "outside/muUtil/AttrSetException.h"
#include "outside/muUtil/AttrSetHelper.h"

IMPLEMENT_DYNCREATE(CSectorModeData, CModeData)

CSectorModeData::CSectorModeData()
{
    SetMode(MODE);
    // The array has no initializer in the class, so without this its values would be
    // indeterminate.
    m_showField.fill(1);
}

// Written out because the MFC array members cannot be copied by a generated constructor;
// CopySectorFields copies them with Copy().
CSectorModeData::CSectorModeData(const CSectorModeData& other) : CModeData(other)
{
    CopySectorFields(other);
}

// Does not call the base class assignment; of the inherited settings it takes over the font size
// and the two font faces. CopyFrom assigns the base part as well.
CSectorModeData& CSectorModeData::operator=(const CSectorModeData& other)
{
    if (this != &other)
        CopySectorFields(other);
    return *this;
}

CSectorModeData::~CSectorModeData() = default;

void CSectorModeData::CopySectorFields(const CSectorModeData& src)
{
    m_nShowTitle = src.m_nShowTitle;
    SetFontSize(src.GetFontSize());
    SetTextFontFace(src.GetTextFontFace());
    SetDigitFontFace(src.GetDigitFontFace());
    m_strGroupID = src.m_strGroupID;
    m_strGroupIdx = src.m_strGroupIdx;
    m_strGroupSubIdx = src.m_strGroupSubIdx;
    m_nShowTable = src.m_nShowTable;
    m_nShowChart = src.m_nShowChart;
    m_nLayout = src.m_nLayout;
    m_nShowTab = src.m_nShowTab;
    m_nType = src.m_nType;
    m_nDynamic = src.m_nDynamic;
    m_nCSTabType = src.m_nCSTabType;
    m_nFITabType = src.m_nFITabType;
    m_nSortType = src.m_nSortType;
    m_nSortColumn = src.m_nSortColumn;
    m_nCycleMode = src.m_nCycleMode;
    m_nCycleSec = src.m_nCycleSec;
    m_showField = src.m_showField;
    m_nShowHeader = src.m_nShowHeader;
    m_nShowUpDownSymbol = src.m_nShowUpDownSymbol;
    m_nShowIdxInfo = src.m_nShowIdxInfo;
    m_nShowScatter = src.m_nShowScatter;
    m_nShowSuttle = src.m_nShowSuttle;
    m_nShowScrollbar = src.m_nShowScrollbar;
    m_nChartRotate = src.m_nChartRotate;
    m_nChartCycleTime = src.m_nChartCycleTime;
    m_nNationalIndex = src.m_nNationalIndex;
    // Copy() replaces the target's contents and size, so longer arrays from before leave nothing
    // behind.
    m_arrActiveSymbolID.Copy(src.m_arrActiveSymbolID);
    m_arrSortFieldId.Copy(src.m_arrSortFieldId);
    m_arrScreenStart.Copy(src.m_arrScreenStart);
    m_arrSortState.Copy(src.m_arrSortState);
    m_arrSeparateRate.Copy(src.m_arrSeparateRate);
}

void CSectorModeData::Validate()
{
    CModeData::Validate();
}

// A null source, or one of another mode's class, fails the cast and changes nothing. The base part
// is assigned first, because the operator= of this class leaves it out.
void CSectorModeData::CopyFrom(const CModeData* pSrc)
{
    const auto* pSector = dynamic_cast<const CSectorModeData*>(pSrc);
    if (pSector == NULL || pSector == this)
        return;
    CModeData::operator=(*pSector);
    *this = *pSector;
}

BOOL CSectorModeData::Save(IAttrSet* pSet, int)
{
    return WriteAttrs(pSet, [this](CAttrSetHelper& helper) {
        WriteFontAttrs(helper);
        helper.SetAttr("ShowTitle", m_nShowTitle);
        helper.SetAttr("GroupID", static_cast<LPCTSTR>(m_strGroupID));
        helper.SetAttr("GroupIdx", static_cast<LPCTSTR>(m_strGroupIdx));
        helper.SetAttr("GroupSubIdx", static_cast<LPCTSTR>(m_strGroupSubIdx));
        helper.SetAttr("ShowTable", m_nShowTable);
        helper.SetAttr("ShowChart", m_nShowChart);
        helper.SetAttr("ShowTab", m_nShowTab);
        helper.SetAttr("Layout", m_nLayout);
        helper.SetAttr("Type", m_nType);
        helper.SetAttr("Dynamic", m_nDynamic);
        helper.SetAttr("CSTabType", m_nCSTabType);
        helper.SetAttr("FITabType", m_nFITabType);
        helper.SetAttr("SortType", m_nSortType);
        helper.SetAttr("SortColumn", m_nSortColumn);
        helper.SetAttr("CycleMode", m_nCycleMode);
        helper.SetAttr("CycleSec", m_nCycleSec);
        // Stored as one run of FIELD_COUNT values, which Load reads back with the same count.
        helper.SetAttr("ShowField", m_showField.data(), FIELD_COUNT);
        helper.SetAttr("ShowHeader", m_nShowHeader);
        helper.SetAttr("ShowUpDownSymbol", m_nShowUpDownSymbol);
        helper.SetAttr("ShowIdxInfo", m_nShowIdxInfo);
        helper.SetAttr("ShowScatter", m_nShowScatter);
        helper.SetAttr("ShowSuttle", m_nShowSuttle);
        helper.SetAttr("ShowScrollbar", m_nShowScrollbar);
        helper.SetAttr("ChartRotate", m_nChartRotate);
        helper.SetAttr("NationalIndex", m_nNationalIndex);
        helper.SetAttr("ChartCycleTime", m_nChartCycleTime);
        helper.SetAttr("ActiveSymbolID", m_arrActiveSymbolID);
        helper.SetAttr("SortFieldId", m_arrSortFieldId);
        helper.SetAttr("ScreenStart", m_arrScreenStart);
        helper.SetAttr("SortState", m_arrSortState);
        helper.SetAttr("SeparateRate", m_arrSeparateRate);
        WriteSwitchAttrs(helper, FONT_AND_SWITCHES);
    });
}

// A missing required attribute throws and ends in FALSE. The optional ones get their default
// written, so an object that is loaded again does not keep an earlier value.
BOOL CSectorModeData::Load(IAttrSet* pSet, int)
{
    try {
        const CAttrSetHelper helper(pSet);
        ReadCommon(helper, FONT_ONLY, FALSE);
        helper.GetAttr("ShowTitle", m_nShowTitle);
        helper.GetAttr("GroupID", m_strGroupID);
        helper.GetAttr("ShowTable", m_nShowTable);
        helper.GetAttr("ShowTab", m_nShowTab);
        helper.GetAttr("Layout", m_nLayout);
        helper.GetAttr("Type", m_nType);
        helper.GetOptionalAttr("Dynamic", m_nDynamic, 0);
        helper.GetAttr("SortType", m_nSortType);
        helper.GetOptionalAttr("CSTabType", m_nCSTabType, 1);
        helper.GetOptionalAttr("FITabType", m_nFITabType, 0);
        helper.GetOptionalAttr("SortColumn", m_nSortColumn, -1);
        helper.GetOptionalAttr("ShowChart", m_nShowChart, 1);
        // A page without CycleMode gets 1, while a newly constructed object starts with 0.
        helper.GetOptionalAttr("CycleMode", m_nCycleMode, 1);
        helper.GetOptionalAttr("CycleSec", m_nCycleSec, 5);
        helper.GetOptionalAttr("GroupIdx", m_strGroupIdx, "");
        helper.GetOptionalAttr("GroupSubIdx", m_strGroupSubIdx, "");
        // A page without ShowField shows all eight fields, as a new object does.
        std::array<int, FIELD_COUNT> allShown;
        allShown.fill(1);
        helper.GetOptionalAttr("ShowField", m_showField.data(), FIELD_COUNT, allShown.data());
        helper.GetOptionalAttr("ShowHeader", m_nShowHeader, 1);
        helper.GetOptionalAttr("ShowUpDownSymbol", m_nShowUpDownSymbol, 1);
        helper.GetOptionalAttr("ShowIdxInfo", m_nShowIdxInfo, 0);
        helper.GetOptionalAttr("ShowScatter", m_nShowScatter, 0);
        helper.GetOptionalAttr("ShowSuttle", m_nShowSuttle, 1);
        helper.GetOptionalAttr("ShowScrollbar", m_nShowScrollbar, 1);
        helper.GetOptionalAttr("ChartRotate", m_nChartRotate, 0);
        helper.GetOptionalAttr("ChartCycleTime", m_nChartCycleTime, 5);
        helper.GetOptionalAttr("NationalIndex", m_nNationalIndex, 0);
        // Empty arrays as defaults: slots missing from the page then read as an empty text or 0.
        const CStringArray noTexts;
        const CUIntArray noValues;
        helper.GetOptionalAttr("ActiveSymbolID", m_arrActiveSymbolID, noTexts);
        helper.GetOptionalAttr("SortFieldId", m_arrSortFieldId, noValues);
        helper.GetOptionalAttr("ScreenStart", m_arrScreenStart, noValues);
        helper.GetOptionalAttr("SortState", m_arrSortState, noValues);
        helper.GetOptionalAttr("SeparateRate", m_arrSeparateRate, noValues);
        ReadSwitchAttrs(helper, FONT_AND_SWITCHES, FALSE);
    } catch (CAttrSetException* pException) {
        // MFC exceptions caught by pointer have to be released with Delete(), or the object leaks.
        pException->Delete();
        return FALSE;
    }
    return TRUE;
}

// Looks at the current sort type, so SetSortType has to come first: with type 0, SetSortColumn(3)
// stores -1, and changing the type afterwards does not bring the 3 back.
CSectorModeData* CSectorModeData::SetSortColumn(int n)
{
    m_nSortColumn = m_nSortType == 0 ? -1 : n;
    return this;
}

int CSectorModeData::GetShowField(int i) const
{
    return i >= 0 && i < FIELD_COUNT ? m_showField[static_cast<size_t>(i)] : 0;
}

void CSectorModeData::SetShowField(int i, int nValue)
{
    if (i >= 0 && i < FIELD_COUNT)
        m_showField[static_cast<size_t>(i)] = nValue;
}

BOOL CSectorModeData::HasShownField() const
{
    for (int nValue : m_showField) {
        if (nValue != 0)
            return TRUE;
    }
    return FALSE;
}

// The getter itself clears the field, which is why it is not const. Save writes the field
// directly, so a loaded 1 is saved again as 1 unless this was called in between.
int CSectorModeData::GetShowIdxInfo()
{
    m_nShowIdxInfo = 0;
    return m_nShowIdxInfo;
}

int CSectorModeData::GetShowScatter()
{
    m_nShowScatter = 0;
    return m_nShowScatter;
}

CString CSectorModeData::GetActiveSymbolID(int i) const
{
    return i >= 0 && i < m_arrActiveSymbolID.GetSize() ? m_arrActiveSymbolID[i] : CString();
}

void CSectorModeData::SetActiveSymbolID(int i, const CString& str)
{
    // SetSize runs before the index check, so a dropped write also brings the array to three
    // slots. Existing entries within them are kept and new ones are empty.
    m_arrActiveSymbolID.SetSize(SLOT_COUNT);
    if (i >= 0 && i < SLOT_COUNT)
        m_arrActiveSymbolID[i] = str;
}

UINT CSectorModeData::SlotOf(const CUIntArray& arr, int i)
{
    return i >= 0 && i < arr.GetSize() ? arr[i] : 0;
}

// Writing 7 to slot 2 of an empty array gives 0, 0, 7; entries beyond the third slot are cut off.
void CSectorModeData::SetSlot(CUIntArray& arr, int i, UINT n)
{
    arr.SetSize(SLOT_COUNT);
    if (i >= 0 && i < SLOT_COUNT)
        arr[i] = n;
}

// arr must not be the member array itself, which GetSeparateRate hands out by reference: RemoveAll
// would empty it before Append reads it.
void CSectorModeData::SetSeparateRate(const CUIntArray& arr)
{
    m_arrSeparateRate.RemoveAll();
    m_arrSeparateRate.Append(arr);
}

// Tries the step on a copy of the base part, so the answer comes from EnlargeFont's own limits and
// this object's font stays unchanged.
BOOL CSectorModeData::CanEnlargeFont() const
{
    CModeData probe(*this);
    return probe.EnlargeFont();
}

BOOL CSectorModeData::CanShrinkFont() const
{
    CModeData probe(*this);
    return probe.ShrinkFont();
}
