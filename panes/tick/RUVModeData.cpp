/*
 * Holds the settings of the pane and moves them to and from an attribute set. Save and Load share
 * attribute names and defaults, so the two have to change together. Trigger sources exist twice:
 * the configured ones, which are saved, and the effective ones, which are those of them that are
 * available at present. Whatever replaces the configured list has to bring the effective one up to
 * date, as the constructor, Load and ApplyTriggerSources do.
 */
#include "panes/tick/RUVModeData.h"

#include "frame/FrameMgr.h"
#include "frame/HostApp.h"
#include "frame/SourceKindHelper.h"
#include "outside/muUtil/AttrSetHelper.h"
#include "quotedata/StockMgr.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(RUVModeData, CModeData)

namespace {

// The symbol-table item a group look-up asks.
constexpr int kSymbolKindItem = 110;
// Level given to the marquee after loading a set without MarqueeData.
constexpr int kMarqueeLevelUnread = 4;

std::vector<CString> Codes(std::initializer_list<int> codes)
{
    std::vector<CString> out;
    for (int nCode : codes) {
        CString strCode;
        strCode.Format("%d", nCode);
        out.push_back(strCode);
    }
    return out;
}

std::vector<CString> ListFieldCodes()
{
    return Codes({2, 3, 4, 5, 6, 7, 8, 9, 11});
}

std::vector<CString> AlertFieldCodes()
{
    return Codes({2, 3, 4, 6, -1, -8, -3});
}

// Empties the array first, so it ends up with exactly the given values.
void ToArray(const std::vector<CString>& values, CStringArray& array)
{
    array.RemoveAll();
    for (const CString& strValue : values)
        array.Add(strValue);
}

void WriteCodes(CAttrSetHelper& helper, LPCTSTR lpszName, const std::vector<CString>& codes)
{
    CStringArray array;
    ToArray(codes, array);
    helper.SetAttr(lpszName, array);
}

// If the attribute is absent the defaults come back, which lets one list serve as the fallback for
// another in Load.
std::vector<CString> ReadCodes(const CAttrSetHelper& helper, LPCTSTR lpszName, const std::vector<CString>& defaults)
{
    CStringArray fallback;
    ToArray(defaults, fallback);
    CStringArray array;
    helper.GetOptionalAttr(lpszName, array, fallback);
    return std::vector<CString>(array.GetData(), array.GetData() + array.GetSize());
}

// Keeps the order of the rest. Text that is not a number reads as 0 and therefore stays.
void DropNegativeCodes(std::vector<CString>& codes)
{
    codes.erase(std::remove_if(codes.begin(), codes.end(), [](const CString& s) { return atoi(s) < 0; }),
        codes.end());
}

BOOL Contains(const std::vector<int>& values, int nValue)
{
    return std::find(values.begin(), values.end(), nValue) != values.end();
}

CMUSymbolListMgr* SymbolListMgr()
{
    return g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
}

IKWApp* KWApp()
{
    CFrameMgr* pFrameMgr = GetFrameMgr();
    return pFrameMgr != NULL ? pFrameMgr->GetHostApp() : NULL;
}

} // namespace

// The configured sources must be set before the effective ones are derived from them.
RUVModeData::RUVModeData()
    : m_selectFields(ListFieldCodes()), m_checkFields(ListFieldCodes()), m_alertSelectFields(AlertFieldCodes()),
      m_alertCheckFields(AlertFieldCodes()), m_columnWidths(FIELD_COUNT, 0)
{
    SetMode(MODE);
    ResetTriggerSources();
    UpdateEffectiveTriggerSources();
}

void RUVModeData::Validate()
{
    CModeData::Validate();
    CheckListID(&m_listID);
    if (g_pStockMgr == NULL)
        return;
    CListID* pID = GetListID(0);
    if (pID != NULL) {
        g_pStockMgr->CheckSymbolList(SymbolListMgr(), pID, 0);
        return;
    }
    CListID fresh;
    g_pStockMgr->CheckSymbolList(SymbolListMgr(), &fresh, 0);
    SetListID(fresh);
}

// A null source, another mode's data or the object itself leaves everything as it is.
void RUVModeData::CopyFrom(const CModeData* pSrc)
{
    const auto* pOther = dynamic_cast<const RUVModeData*>(pSrc);
    if (pOther != NULL && pOther != this)
        *this = *pOther;
}

void RUVModeData::SetDefaults()
{
    CModeData::SetDefaults();
    SetDefaultListID();
}

// Takes the list id between the first bar and the first semicolon: "a|b;c" yields "b". Without a
// bar before the semicolon, or with text that cannot be parsed, the current list stays.
void RUVModeData::SetParam(const CString& strParam, int)
{
    CString strPart = strParam;
    const int nSemicolon = strPart.Find(';');
    if (nSemicolon >= 0)
        strPart = strPart.Left(nSemicolon);
    const int nBar = strPart.Find('|');
    if (nBar < 0)
        return;
    CListID id;
    if (id.FromString(strPart.Mid(nBar + 1)))
        SetListID(id);
}

// UIType 1 and FilterProd 0 are not written, and Load puts in just these values when the
// attributes are absent. A changed default on one side would alter settings already saved.
BOOL RUVModeData::Save(IAttrSet* pSet, int)
{
    return WriteAttrs(pSet, [this](CAttrSetHelper& helper) {
        WriteFontAttrs(helper);
        // The list id is written only once the init flag is set; a set without it loads as an
        // empty CListID.
        if (GetInitFlag() != 0)
            helper.SetAttr("ListID", static_cast<LPCTSTR>(m_listID.GetString()));
        helper.SetAttr("ShowTitle", m_nShowTitle);
        helper.SetAttr("LockSymbol", m_nLockSymbol);
        helper.SetAttr("Column", m_nColumn);
        helper.SetAttr("Type", m_nType);
        if (m_nUIType != 1)
            helper.SetAttr("UIType", m_nUIType);
        helper.SetAttr("SortField", m_nSortField);
        helper.SetAttr("StockList", m_nStockList);
        helper.SetAttr("TitleList", m_nTitleList);
        helper.SetAttr("MarqueeData", m_marquee.GetLevel());
        helper.SetAttr("ShowMsg", m_showMsg, MSG_COUNT);
        helper.SetAttr("ShowField", m_showField, FIELD_COUNT);
        helper.SetAttr("ShowHeader", m_nShowHeader);
        helper.SetAttr("ShowUpDownSymbol", m_nShowUpDownSymbol);
        helper.SetAttr("ShowSymbolIDField", m_nShowSymbolIDField);
        // Load asks for exactly this name, so the spelling must be the same in both places.
        helper.SetAttr("ShowSymbolnNameField", m_nShowSymbolNameField);
        WriteCodes(helper, "SelectField", m_selectFields);
        WriteCodes(helper, "CheckField", m_checkFields);
        WriteCodes(helper, "AlertSelectField", m_alertSelectFields);
        WriteCodes(helper, "AlertCheckField", m_alertCheckFields);
        helper.SetAttr("NameField", m_nNameField);
        WriteSwitchAttrs(helper, FONT_AND_SWITCHES);
        if (m_nFilterProd != 0)
            helper.SetAttr("FilterProd", m_nFilterProd);
        helper.SetAttr("FirstCol", m_nFirstCol);
        CUIntArray widths;
        for (UINT nWidth : m_columnWidths)
            widths.Add(nWidth);
        helper.SetAttr("ColumnWidth", widths);
        helper.SetAttr("AutoCol", m_nAutoCol);
        helper.SetAttr("TriggerSource", static_cast<LPCTSTR>(TriggerSourcesText()));
        helper.SetAttr("SortColumn", m_nSortColumn);
        helper.SetAttr("Ascending", m_nAscending);
    });
}

// Two kinds of reading are mixed: ReadIfPresent keeps the current value when an attribute is
// absent, GetOptionalAttr puts the default given in its place.
BOOL RUVModeData::Load(IAttrSet* pSet, int)
{
    // Values the set does not hold stay as they are here.
    return ReadAllOrNothing(pSet, [this](CModeData& data, const CAttrSetHelper& helper) {
        auto& read = static_cast<RUVModeData&>(data);
        // Starts from the current settings, which is what gives ReadIfPresent a value to keep.
        read = *this;
        read.ReadCommon(helper, FONT_ONLY, TRUE);
        CString strList;
        helper.GetOptionalAttr("ListID", strList, "");
        // Cleared first, so that a set without a list id, or with an unreadable one, does not
        // inherit the present list.
        read.m_listID = CListID();
        if (!strList.IsEmpty())
            read.m_listID.FromString(strList);
        ReadIfPresent(helper, "ShowTitle", read.m_nShowTitle);
        ReadIfPresent(helper, "LockSymbol", read.m_nLockSymbol);
        ReadIfPresent(helper, "Column", read.m_nColumn);
        ReadIfPresent(helper, "Type", read.m_nType);
        helper.GetOptionalAttr("UIType", read.m_nUIType, 1);
        helper.GetOptionalAttr("SortField", read.m_nSortField, 0);
        ReadIfPresent(helper, "StockList", read.m_nStockList);
        ReadIfPresent(helper, "TitleList", read.m_nTitleList);
        int nMarquee = kMarqueeLevelUnread;
        ReadIfPresent(helper, "MarqueeData", nMarquee);
        // Falls back to type 0 if the stored type is not available; type 1 needs the tabbed view
        // as well. This has to follow the reading of UIType.
        if (!read.IsUITypeAvailable(read.m_nUIType) || (read.m_nUIType == 1 && !read.IsTabbedViewAvailable()))
            read.m_nUIType = 0;
        // Serves as the default for both arrays below, so MSG_COUNT must not exceed FIELD_COUNT.
        // If FIELD_COUNT grows, the initialiser needs more ones, since elements left out become 0.
        const int allOn[FIELD_COUNT] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        helper.GetOptionalAttr("ShowMsg", read.m_showMsg, MSG_COUNT, allOn);
        helper.GetOptionalAttr("ShowField", read.m_showField, FIELD_COUNT, allOn);
        helper.GetOptionalAttr("ShowHeader", read.m_nShowHeader, 1);
        helper.GetOptionalAttr("ShowUpDownSymbol", read.m_nShowUpDownSymbol, 1);
        std::vector<CString> defaults = ListFieldCodes();
        const std::vector<CString> alertCodes = Codes({-1, -2, -3, -4, -5, -6, -7, -8, -9});
        defaults.insert(defaults.end(), alertCodes.begin(), alertCodes.end());
        helper.GetOptionalAttr("ShowSymbolIDField", read.m_nShowSymbolIDField, 1);
        helper.GetOptionalAttr("ShowSymbolnNameField", read.m_nShowSymbolNameField, 1);
        // Each list falls back on an earlier one: the checked fields on the selected ones, the
        // alert selection on SelectField, the alert checks on the alert selection.
        read.m_selectFields = ReadCodes(helper, "SelectField", defaults);
        read.m_checkFields = ReadCodes(helper, "CheckField", read.m_selectFields);
        read.m_alertSelectFields = ReadCodes(helper, "AlertSelectField", read.m_selectFields);
        read.m_alertCheckFields = ReadCodes(helper, "AlertCheckField", read.m_alertSelectFields);
        // Only now may the negative codes go, because the alert lists above may have been taken
        // from this one. With SelectField 2, 3, -1 and no AlertSelectField, the alert list becomes
        // 2, 3, -1 and the regular list 2, 3.
        DropNegativeCodes(read.m_selectFields);
        DropNegativeCodes(read.m_checkFields);
        helper.GetOptionalAttr("NameField", read.m_nNameField, 0);
        int nSwitch = 0;
        helper.GetOptionalAttr("UseUserFont", nSwitch, 0);
        read.SetUseUserFont(nSwitch);
        helper.GetOptionalAttr("UseUserList", nSwitch, 0);
        read.SetUseUserList(nSwitch);
        helper.GetOptionalAttr("UseUserSymbol", nSwitch, 0);
        read.SetUseUserSymbol(nSwitch);
        helper.GetOptionalAttr("FirstCol", read.m_nFirstCol, -1);
        CUIntArray widths;
        // Filled with the current widths, which remain if the attribute is absent.
        for (UINT nWidth : read.m_columnWidths)
            widths.Add(nWidth);
        ReadIfPresent(helper, "ColumnWidth", widths);
        // The vector takes on the stored number of widths, which need not be FIELD_COUNT;
        // SetColumnWidth therefore checks against its actual size.
        read.m_columnWidths.assign(widths.GetData(), widths.GetData() + widths.GetSize());
        helper.GetOptionalAttr("FilterProd", read.m_nFilterProd, 0);
        helper.GetOptionalAttr("AutoCol", read.m_nAutoCol, 1);
        CString strSources;
        helper.GetOptionalAttr("TriggerSource", strSources, "");
        // An empty text keeps the configured sources copied from this object. The effective ones
        // must be derived after this call.
        read.ParseTriggerSources(strSources);
        read.UpdateEffectiveTriggerSources();
        helper.GetOptionalAttr("SortColumn", read.m_nSortColumn, NO_SORT_COLUMN);
        helper.GetOptionalAttr("Ascending", read.m_nAscending, 0);
        read.m_marquee.SetLevel(nMarquee);
    });
}

// Brings the id up to date before handing it out. The pointer refers to the member itself, so it
// is not null and must not outlive this object.
CListID* RUVModeData::GetListID(int nWhich)
{
    UpdateListID(&m_listID, nWhich);
    return &m_listID;
}

void RUVModeData::SetListID(const CListID& id)
{
    m_listID = ReappliedListID(id);
}

// 0 stands for a missing manager or a failed look-up as well as for a kind that is 0, and the
// argument is not used.
int RUVModeData::FindSymbolGroup(CString*)
{
    int nKind = 0;
    if (g_pStockMgr == NULL || !g_pStockMgr->LookUpSymbolInt(kSymbolKindItem, "", "", nKind))
        return 0;
    return nKind;
}

// Puts back the default list unless the user list switch is on; the font has its own switch.
void RUVModeData::InitIfNeeded()
{
    ClearFontUnlessOwn();
    if (GetUseUserList() == 0)
        SetDefaultListID();
}

// A list of type 1 goes back to the default. Any other is kept and flagged as the user's, so that
// a later InitIfNeeded does not replace it.
void RUVModeData::ResetToSharedDefaults()
{
    ClearFontUnlessOwn();
    if (m_listID.GetType() == 1)
        SetDefaultListID();
    else
        SetUseUserList(1);
}

// Clears size and both faces together, but only while the user font switch is off.
void RUVModeData::ClearFontUnlessOwn()
{
    if (GetUseUserFont() != 0)
        return;
    SetFontSize(0);
    SetTextFontFace("");
    SetDigitFontFace("");
}

void RUVModeData::SetDefaultListID()
{
    CListID id;
    id.SetData(1, "", 1);
    SetListID(id);
}

// A negative number is ignored and the old value stays. Returning the object allows calls to be
// chained.
RUVModeData& RUVModeData::SetStockList(int n)
{
    if (n >= 0)
        m_nStockList = n;
    return *this;
}

RUVModeData& RUVModeData::SetTitleList(int n)
{
    if (n >= 0)
        m_nTitleList = n;
    return *this;
}

// An index out of range reads as 0, and SetShowMsg ignores one, so callers need no check of their
// own.
int RUVModeData::GetShowMsg(int i) const
{
    return i >= 0 && i < MSG_COUNT ? m_showMsg[i] : 0;
}

void RUVModeData::SetShowMsg(int i, int v)
{
    if (i >= 0 && i < MSG_COUNT)
        m_showMsg[i] = v;
}

int RUVModeData::GetShowField(int i) const
{
    return i >= 0 && i < FIELD_COUNT ? m_showField[i] : 0;
}

void RUVModeData::SetShowField(int i, int v)
{
    if (i >= 0 && i < FIELD_COUNT)
        m_showField[i] = v;
}

// Refuses a count below 1 and keeps the old one; the result tells which happened.
BOOL RUVModeData::SetColumnCount(int n)
{
    if (n < 1)
        return FALSE;
    m_nColumn = n;
    return TRUE;
}

// bPad adds 6, so a width of 40 is stored as 46. An index outside the vector is ignored.
void RUVModeData::SetColumnWidth(int i, int w, BOOL bPad)
{
    if (i >= 0 && i < static_cast<int>(m_columnWidths.size()))
        m_columnWidths[static_cast<size_t>(i)] = static_cast<UINT>(bPad ? w + 6 : w);
}

void RUVModeData::SetSort(int nColumn, int bAscending)
{
    m_nSortColumn = nColumn;
    m_nAscending = bAscending;
}

// Hands back the old setting, so that the caller can compare it or restore it.
CMarqueeSetting RUVModeData::SetMarqueeSetting(const CMarqueeSetting& setting)
{
    const CMarqueeSetting previous = m_marquee;
    m_marquee = setting;
    return previous;
}

BOOL RUVModeData::ResetTriggerSources()
{
    m_configuredSources = {0, 1};
    return TRUE;
}

// Reads numbers separated by commas and skips empty pieces: "0,,3" gives 0 and 3. An empty text
// leaves the configured list alone, while one of commas only empties it, and an empty list is
// replaced by the default 0 and 1.
BOOL RUVModeData::ParseTriggerSources(const CString& strText)
{
    if (!strText.IsEmpty()) {
        m_configuredSources.clear();
        int nStart = 0;
        // nStart may equal the length after a trailing comma; the last piece is then empty and is
        // skipped.
        while (nStart >= 0 && nStart <= strText.GetLength()) {
            int nComma = strText.Find(',', nStart);
            const CString strPiece = nComma < 0 ? strText.Mid(nStart) : strText.Mid(nStart, nComma - nStart);
            if (!strPiece.IsEmpty())
                m_configuredSources.push_back(atoi(strPiece));
            nStart = nComma < 0 ? -1 : nComma + 1;
        }
    }
    if (m_configuredSources.empty())
        ResetTriggerSources();
    return TRUE;
}

// Unavailable sources are dropped only from the effective list. They stay configured, so they are
// saved again and count once they become available.
BOOL RUVModeData::UpdateEffectiveTriggerSources()
{
    const CSourceKindHelper& helper = GetSourceKindHelper(KWApp());
    m_effectiveSources.clear();
    for (int nSource : m_configuredSources)
        if (helper.IsKindAvailable(nSource))
            m_effectiveSources.push_back(nSource);
    return TRUE;
}

// Applies a choice made among the effective sources without losing the unavailable ones. With 0, 2
// and 3 configured and 3 unavailable, choosing 0 and 1 adds 1 and removes 2, which leaves 0, 1 and
// 3 configured.
void RUVModeData::ApplyTriggerSources(const std::vector<int>& sources)
{
    std::vector<int> added;
    std::vector<int> removed;
    for (int nSource : sources)
        if (!Contains(m_effectiveSources, nSource))
            added.push_back(nSource);
    for (int nSource : m_effectiveSources)
        if (!Contains(sources, nSource))
            removed.push_back(nSource);
    // Overwritten only after both differences were taken from the old list.
    m_effectiveSources = sources;
    MergeTriggerSources(added, removed);
}

void RUVModeData::MergeTriggerSources(const std::vector<int>& added, const std::vector<int>& removed)
{
    std::vector<int> configured;
    // Walking through the kinds in order gives an ascending list without duplicates; a configured
    // number outside 0 to KIND_COUNT - 1 is dropped.
    for (int nSource = 0; nSource < CSourceKindHelper::KIND_COUNT; ++nSource) {
        const BOOL bChanged = Contains(added, nSource) || Contains(removed, nSource);
        // A source that changed is kept if it was added, and one that did not change keeps its
        // configured state.
        if (bChanged ? Contains(added, nSource) : Contains(m_configuredSources, nSource))
            configured.push_back(nSource);
    }
    m_configuredSources = configured;
}

// Writes the form that ParseTriggerSources reads. Sources 0 and 1 first give "0,1," and the trim
// makes that "0,1".
CString RUVModeData::TriggerSourcesText() const
{
    CString strText;
    for (int nSource : m_configuredSources) {
        CString strPiece;
        strPiece.Format("%d,", nSource);
        strText += strPiece;
    }
    strText.TrimRight(',');
    return strText;
}
