/*
 * Holds a signal pane's settings, repairs them and moves them to and from an attribute set. The
 * alert ids drive the rest: the number of tabs follows from them, and the column widths and start
 * columns hold one entry a tab. That is why the Ensure methods run in a chain, built-in ids first,
 * then widths, then start columns, and why Validate and Save begin with it. Load rebuilds the same
 * layout from the ids it reads. The conditions are stored as one text, and their places among the
 * alert ids are worked out again by NormalizeAlertIDs.
 */
#include "panes/signal/SignalModeData.h"

#include "outside/muUtil/AttrSetHelper.h"
#include "panes/SymbolGroup.h"
#include "panes/signal/SignalAlertTables.h"
#include "quotedata/StockMgr.h"

#include <cctype>
#include <cstdlib>

IMPLEMENT_DYNCREATE(CSignalModeData, CModeData)

const CBuiltInSignalAlert g_builtInSignalAlerts[6] = {{"AL000134.TW", 1, 0}, {"AL000135.TW", 1, 1},
    {"AL000057.HK", 7, 0}, {"AL000058.HK", 7, 1}, {"AL000064.SH", 8, 0}, {"AL000065.SH", 8, 1}};

// The match is on the whole id, market suffix included: "AL000057.HK" gives market 7, kind 0. The
// entry belongs to the static table and must not be freed.
const CBuiltInSignalAlert* FindBuiltInSignalAlert(const CString& strAlertID)
{
    for (const CBuiltInSignalAlert& alert : g_builtInSignalAlerts)
        if (strAlertID == alert.pszAlertID)
            return &alert;
    return nullptr;
}

namespace {

// An alert's column widths are kept under an attribute named after it: only
// an id that can name an XML attribute has them kept.
bool NamesAnAttribute(const CString& strAlertID)
{
    // The cast matters: the character tests are undefined for negative values, which a plain char
    // can hold for bytes above 127.
    if (strAlertID.IsEmpty() || !std::isalpha(static_cast<unsigned char>(strAlertID[0])))
        return false;
    for (int i = 0; i < strAlertID.GetLength(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(strAlertID[i]);
        if (!std::isalnum(ch) && ch != '.' && ch != '_' && ch != '-')
            return false;
    }
    return true;
}

// In the order of the SLOT_ enum, which indexes it. The names become part of the saved attributes,
// so renaming one loses the values stored under it.
LPCTSTR const kSlotNames[CSignalModeData::SLOT_COUNT] = {
    "ShanghaiA", "ShanghaiB", "ShenzhenA", "ShenzhenB", "HK", "TWC"};

// SlotName("FilterBy", 4, "Price") gives "FilterByHKPrice", and SlotName("", 4, "AvgVol") gives
// "HKAvgVol". The slot is not checked, so callers stay within SLOT_COUNT.
CString SlotName(LPCTSTR pszPrefix, int nSlot, LPCTSTR pszSuffix)
{
    CString name;
    name.Format("%s%s%s", pszPrefix, kSlotNames[nSlot], pszSuffix);
    return name;
}

// Both ends are included: 0 and 7 give eight values.
void FillSequence(CUIntArray& values, UINT nFirst, UINT nLast)
{
    values.RemoveAll();
    for (UINT n = nFirst; n <= nLast; ++n)
        values.Add(n);
}

void ToArray(const std::vector<UINT>& from, CUIntArray& to)
{
    to.RemoveAll();
    for (UINT n : from)
        to.Add(n);
}

std::vector<UINT> FromArray(const CUIntArray& from)
{
    std::vector<UINT> to;
    for (int i = 0; i < from.GetSize(); ++i)
        to.push_back(from[i]);
    return to;
}

void WriteList(CAttrSetHelper& helper, LPCTSTR pszName, const std::vector<UINT>& values)
{
    CUIntArray array;
    ToArray(values, array);
    helper.SetAttr(pszName, array);
}

// A missing attribute reads as an empty list, which is also how a tab without stored widths looks.
std::vector<UINT> ReadList(const CAttrSetHelper& helper, LPCTSTR pszName)
{
    CUIntArray array;
    const CUIntArray none;
    helper.GetOptionalAttr(pszName, array, none);
    return FromArray(array);
}

} // namespace

CSignalModeData::CSignalModeData()
{
    SetMode(MODE);
    // The settings can be created before there is a stock manager, so the pointer is tested and a
    // fixed id stands in when no default is found.
    const CString strDefault =
        g_pStockMgr != NULL ? CSignalAlertTables::FindDefaultAlertID(g_pStockMgr->GetSymbolListMgr()) : CString();
    m_alertIDs.Add(strDefault.IsEmpty() ? CString("AL000001.TW") : strDefault);
    m_alertSelectIDs.Copy(m_alertIDs);
    FillSequence(m_fieldOrder, 0, 7);
    FillSequence(m_shownFields, 2, 6);
    // One alert makes one tab, hence one set of widths and one start column. Column 2 is the first
    // of the fields 2 to 6 shown by default.
    m_columnWidths.resize(1);
    m_startColumns.Add(2);
}

// A null source, one of another type, or the object itself changes nothing. Members are copied one
// by one, so a new setting needs its own line here, as well as in Save and Load if it is to be
// stored.
void CSignalModeData::CopyFrom(const CModeData* pSrc)
{
    const auto* pData = dynamic_cast<const CSignalModeData*>(pSrc);
    if (pData == NULL || pData == this)
        return;
    CModeData::operator=(*pData);
    m_alertIDs.Copy(pData->m_alertIDs);
    m_exchIDs.Copy(pData->m_exchIDs);
    m_bTSE = pData->m_bTSE;
    m_bOTC = pData->m_bOTC;
    m_bHKStock = pData->m_bHKStock;
    m_bHKFutOpt = pData->m_bHKFutOpt;
    m_bShanghai = pData->m_bShanghai;
    m_bShenzhen = pData->m_bShenzhen;
    for (int i = 0; i < SLOT_COUNT; ++i) {
        m_prices[i] = pData->m_prices[i];
        m_avgVols[i] = pData->m_avgVols[i];
        m_filterPrice[i] = pData->m_filterPrice[i];
        m_filterAvgVol[i] = pData->m_filterAvgVol[i];
    }
    m_bFilterByExch = pData->m_bFilterByExch;
    m_nType = pData->m_nType;
    m_nSpeed = pData->m_nSpeed;
    m_strActiveSymbol = pData->m_strActiveSymbol;
    m_strSecondSymbol = pData->m_strSecondSymbol;
    m_alertSelectIDs.Copy(pData->m_alertSelectIDs);
    m_bShowTab = pData->m_bShowTab;
    m_bRotate = pData->m_bRotate;
    m_nCycleTime = pData->m_nCycleTime;
    m_bSymbolList = pData->m_bSymbolList;
    m_watchList = pData->m_watchList;
    m_fieldOrder.Copy(pData->m_fieldOrder);
    m_shownFields.Copy(pData->m_shownFields);
    m_startColumns.Copy(pData->m_startColumns);
    m_columnWidths = pData->m_columnWidths;
    m_bShowDB = pData->m_bShowDB;
    m_conditions = pData->m_conditions;
}

// The caller gets a pointer to the member itself, so it lasts only as long as these settings.
CListID* CSignalModeData::GetListID(int nWhich)
{
    UpdateListID(&m_watchList, nWhich);
    return &m_watchList;
}

BOOL CSignalModeData::GetSymbolID(CString* pOut)
{
    if (m_strActiveSymbol.IsEmpty())
        return FALSE;
    if (pOut != NULL)
        *pOut = m_strActiveSymbol;
    return TRUE;
}

// The parameter is ignored: the group is looked up for the active symbol.
int CSignalModeData::FindSymbolGroup(CString*)
{
    return LookUpSymbolGroup(m_strActiveSymbol);
}

// The active symbol survives as long as a second symbol is set.
void CSignalModeData::ResetActiveSymbol()
{
    if (m_strSecondSymbol.IsEmpty())
        m_strActiveSymbol.Empty();
}

void CSignalModeData::InitIfNeeded()
{
    // The base method is named in full because this class's own ClearNonUserSettings calls
    // InitIfNeeded, and an unqualified call would recurse without end.
    CModeData::ClearNonUserSettings();
    if (!GetUseUserList())
        m_watchList.SetData(1, "", 0);
}

// The words are tried in table order and the first one found decides, so a name holding both the
// first and the second word gives 1. A word that fails to load or is empty is passed over.
int CSignalModeData::GetGroupExchange(const CString& strGroupName)
{
    static constexpr struct {
        UINT nWord;
        int nExch;
    } kWords[] = {{47343, 1}, {47344, 7}, {47345, 8}};
    for (const auto& word : kWords) {
        CString strWord;
        if (strWord.LoadString(word.nWord) && !strWord.IsEmpty() && strGroupName.Find(strWord) >= 0)
            return word.nExch;
    }
    return -1;
}

BOOL CSignalModeData::IsTaiwanGroup(const CString& strGroupName)
{
    return GetGroupExchange(strGroupName) == 1;
}

// Takes every built-in id out and adds back those of enabled conditions, behind the other alerts.
// With "AL000134.TW" and "AL000001.TW" listed and only market 7, kind 1 enabled, the list becomes
// "AL000001.TW", "AL000058.HK" and that condition's index is 1. Running it again gives the same
// result.
void CSignalModeData::NormalizeAlertIDs()
{
    // Going backwards keeps RemoveAt from shifting an id that has not been looked at yet.
    for (int i = m_alertIDs.GetSize(); i-- > 0;)
        if (FindBuiltInSignalAlert(m_alertIDs[i]))
            m_alertIDs.RemoveAt(i);
    for (int nMarket : {1, 7, 8}) {
        for (CSignalCondition& condition : m_conditions) {
            if (condition.nMarket != nMarket || !condition.bEnabled)
                continue;
            condition.nAlertIndex = -1;
            // A market and kind pair occurs once in the table, so a condition adds at most one id.
            // Add returns the new id's position, which FormatCondition later searches for.
            for (const CBuiltInSignalAlert& alert : g_builtInSignalAlerts)
                if (alert.nMarket == nMarket && alert.nKind == condition.nKind)
                    condition.nAlertIndex = static_cast<int>(m_alertIDs.Add(alert.pszAlertID));
        }
    }
}

// Two or more alerts get an extra tab for them all, at index 0: no ids give 0 tabs, 1 gives 1, 2
// give 3 and 5 give 6.
int CSignalModeData::GetTabCount() const
{
    const int nIDs = m_alertIDs.GetSize();
    return nIDs >= 2 ? nIDs + 1 : nIDs;
}

void CSignalModeData::EnsureTabCount()
{
    // The ids must be settled first, since the tab count is taken from them.
    NormalizeAlertIDs();
    const size_t nTabs = static_cast<size_t>(GetTabCount());
    // When the count differs, the widths of all tabs are dropped, not just the surplus, because an
    // index may now stand for another alert. With an equal count they are kept as they are.
    if (m_columnWidths.size() != nTabs) {
        m_columnWidths.clear();
        m_columnWidths.resize(nTabs);
    }
}

// A position is a place in the field order, not a field number. If the order begins 0, 1, 7, 2 and
// fields 2 to 6 are shown, position 2 holds field 7 and gives FALSE, while position 3 gives TRUE.
BOOL CSignalModeData::IsPositionSelected(int nPosition) const
{
    if (nPosition < 0 || nPosition >= m_fieldOrder.GetSize())
        return FALSE;
    for (int i = 0; i < m_shownFields.GetSize(); ++i)
        if (m_shownFields[i] == m_fieldOrder[nPosition])
            return TRUE;
    return FALSE;
}

// Gives one entry for each set of column widths, so those must have their final count before the
// call. All tabs get the same column: 3 for an order beginning 0, 1, 7, 2 with fields 2 to 6
// shown.
std::vector<UINT> CSignalModeData::GetDefaultStartColumns() const
{
    UINT nFirst = 2;
    for (int nPos = 2; nPos < m_fieldOrder.GetSize(); ++nPos)
        if (IsPositionSelected(nPos)) {
            nFirst = static_cast<UINT>(nPos);
            break;
        }
    return std::vector<UINT>(m_columnWidths.size(), nFirst);
}

// Start columns that already match the tab count are left alone, so the user's scroll positions
// survive repeated calls.
void CSignalModeData::EnsureStartColumns()
{
    EnsureTabCount();
    if (static_cast<size_t>(m_startColumns.GetSize()) == m_columnWidths.size())
        return;
    ResetStartColumns();
}

void CSignalModeData::ResetStartColumns()
{
    m_startColumns.RemoveAll();
    for (UINT nColumn : GetDefaultStartColumns())
        m_startColumns.Add(nColumn);
}

// Counts tabs as GetTabCount does, but from the number passed in: 1 gives 1 tab, 3 give 4. Unlike
// EnsureTabCount, it empties the widths even when the count stays the same.
void CSignalModeData::ResetTabLayouts(int nChecked)
{
    if (nChecked < 1)
        return;
    m_columnWidths.assign(static_cast<size_t>(nChecked == 1 ? 1 : nChecked + 1), {});
    ResetStartColumns();
}

// A tab out of range is ignored and never added, so the widths keep matching the tab count.
void CSignalModeData::SetColumnWidths(int nTab, const std::vector<UINT>& widths)
{
    if (nTab >= 0 && static_cast<size_t>(nTab) < m_columnWidths.size())
        m_columnWidths[static_cast<size_t>(nTab)] = widths;
}

void CSignalModeData::Validate()
{
    EnsureStartColumns();
    // An exchange listed in the ids must not be switched off by its own filter. If 7 is listed and
    // both Hong Kong switches are off, both go on; if one is on already, nothing changes. The
    // exchange filter is turned on only together with such a correction.
    for (int i = 0; i < m_exchIDs.GetSize(); ++i) {
        const UINT nExch = m_exchIDs[i];
        if (nExch == 7 && !m_bHKStock && !m_bHKFutOpt) {
            m_bHKStock = m_bHKFutOpt = 1;
            m_bFilterByExch = 1;
        } else if (nExch == 8 && !m_bShanghai) {
            m_bShanghai = 1;
            m_bFilterByExch = 1;
        } else if (nExch == 9 && !m_bShenzhen) {
            m_bShenzhen = 1;
            m_bFilterByExch = 1;
        }
    }
    CModeData::Validate();
}

// `strText` comes in as the template and is filled in place; without a match it stays untouched.
// The indexes compared here are set by NormalizeAlertIDs, so that has to run after the ids or
// conditions change.
BOOL CSignalModeData::FormatCondition(int nAlertIndex, CString& strText) const
{
    for (const CSignalCondition& condition : m_conditions)
        if (condition.nAlertIndex == nAlertIndex) {
            FillSignalPlaceholders(condition.values, strText);
            return TRUE;
        }
    return FALSE;
}

// Entries are parted by ";" and read market, kind, enabled, then the values:
// "1,0,1,500,3;7,1,0,200". A condition without values is left out and so does not survive a save.
// The alert index is not written, as it can be worked out again.
CString CSignalModeData::ConditionToText() const
{
    CString text;
    for (const CSignalCondition& condition : m_conditions) {
        if (condition.values.empty())
            continue;
        if (!text.IsEmpty())
            text += ';';
        text.AppendFormat("%d,%d,%d", condition.nMarket, condition.nKind, condition.bEnabled ? 1 : 0);
        for (int value : condition.values)
            text.AppendFormat(",%d", value);
    }
    return text;
}

// The conditions held before are dropped, even for an empty text. From "1,0,1,500,3" come market
// 1, kind 0, enabled, and the values 500 and 3. Parts count by position, so new ones can't be put
// before the values without misreading stored texts.
void CSignalModeData::ConditionFromText(const CString& strText)
{
    m_conditions.clear();
    int nEntry = 0;
    // Tokenize moves the position along and makes it negative once nothing is left, which ends
    // both loops.
    for (CString entry = strText.Tokenize(";", nEntry); nEntry >= 0; entry = strText.Tokenize(";", nEntry)) {
        CSignalCondition condition;
        int nPart = 0;
        int nIndex = 0;
        for (CString part = entry.Tokenize(",", nPart); nPart >= 0; part = entry.Tokenize(",", nPart), ++nIndex) {
            const int nValue = atoi(part);
            if (nIndex == 0)
                condition.nMarket = nValue;
            else if (nIndex == 1)
                condition.nKind = nValue;
            else if (nIndex == 2)
                condition.bEnabled = nValue;
            else
                condition.values.push_back(nValue);
        }
        m_conditions.push_back(condition);
    }
}

BOOL CSignalModeData::Save(IAttrSet* pSet, int)
{
    // Saving can change the settings: ids and layouts are brought into line first, so that each
    // width list is written under the right alert. The active and second symbols are not stored.
    EnsureStartColumns();
    return WriteAttrs(pSet, [this](CAttrSetHelper& helper) {
        WriteFontAttrs(helper);
        helper.SetAttr("AlertID", m_alertIDs);
        helper.SetAttr("ExchID", m_exchIDs);
        helper.SetAttr("TSE", m_bTSE);
        helper.SetAttr("OTC", m_bOTC);
        helper.SetAttr("HKSTOCK", m_bHKStock);
        helper.SetAttr("HKFUTOPT", m_bHKFutOpt);
        helper.SetAttr("SHSHANGHAI", m_bShanghai);
        helper.SetAttr("SHSHENZHEN", m_bShenzhen);
        helper.SetAttr("FilterByExch", m_bFilterByExch);
        for (int i = 0; i < SLOT_COUNT; ++i)
            helper.SetAttr(SlotName("FilterBy", i, "Price"), m_filterPrice[i]);
        for (int i = 0; i < SLOT_COUNT; ++i)
            helper.SetAttr(SlotName("FilterBy", i, "AvgVol"), m_filterAvgVol[i]);
        for (int i = 0; i < SLOT_COUNT; ++i)
            helper.SetAttr(SlotName("", i, "Price"), m_prices[i]);
        for (int i = 0; i < SLOT_COUNT; ++i)
            helper.SetAttr(SlotName("", i, "AvgVol"), m_avgVols[i]);
        helper.SetAttr("Type", m_nType);
        helper.SetAttr("Speed", m_nSpeed);
        helper.SetAttr("AlertSelectID", m_alertSelectIDs);
        helper.SetAttr("ShowTab", m_bShowTab);
        helper.SetAttr("Rotate", m_bRotate);
        helper.SetAttr("CycleTime", m_nCycleTime);
        helper.SetAttr("SymbolList", m_bSymbolList);
        helper.SetAttr("WatchListID", m_watchList.GetID());
        helper.SetAttr("AllFieldSort", m_fieldOrder);
        helper.SetAttr("SelectField", m_shownFields);
        if (!m_columnWidths.empty())
            WriteList(helper, "ColumnWidth", m_columnWidths[0]);
        // Tab `i` belongs to alert `i - 1`, as tab 0 is the one for all and sits under plain
        // "ColumnWidth". With "AL000058.HK" as second id, tab 2 goes to "AL000058.HKColumnWidth".
        // Widths of an id that can't form an attribute name are not stored.
        if (m_columnWidths.size() > 1 && m_alertIDs.GetSize() > 1)
            for (size_t i = 1; i < m_columnWidths.size() && static_cast<int>(i) <= m_alertIDs.GetSize(); ++i)
                if (NamesAnAttribute(m_alertIDs[static_cast<int>(i) - 1]))
                    WriteList(helper, m_alertIDs[static_cast<int>(i) - 1] + "ColumnWidth", m_columnWidths[i]);
        helper.SetAttr("StartColumn", m_startColumns);
        helper.SetAttr("ShowDB", m_bShowDB);
        WriteSwitchAttrs(helper, FONT_AND_SWITCHES);
        helper.SetAttr("Condition", ConditionToText());
    });
}

BOOL CSignalModeData::Load(IAttrSet* pSet, int)
{
    return ReadAllOrNothing(pSet, [](CModeData& data, const CAttrSetHelper& helper) {
        // Everything is written through `read`, the object handed in; the lambda captures nothing,
        // so it can't touch `this` by accident.
        auto& read = static_cast<CSignalModeData&>(data);
        read.ReadCommon(helper, FONT_AND_SWITCHES, TRUE);
        helper.GetAttr("AlertID", read.m_alertIDs);
        helper.GetAttr("ExchID", read.m_exchIDs);
        helper.GetAttr("TSE", read.m_bTSE);
        helper.GetAttr("OTC", read.m_bOTC);
        helper.GetAttr("FilterByExch", read.m_bFilterByExch);
        helper.GetAttr("Type", read.m_nType);
        helper.GetAttr("Speed", read.m_nSpeed);
        // A missing attribute gives 0 here, although new settings start with these four switches
        // on.
        helper.GetOptionalAttr("HKSTOCK", read.m_bHKStock, 0);
        helper.GetOptionalAttr("HKFUTOPT", read.m_bHKFutOpt, 0);
        helper.GetOptionalAttr("SHSHANGHAI", read.m_bShanghai, 0);
        helper.GetOptionalAttr("SHSHENZHEN", read.m_bShenzhen, 0);
        for (int i = 0; i < SLOT_COUNT; ++i) {
            helper.GetOptionalAttr(SlotName("FilterBy", i, "Price"), read.m_filterPrice[i], 0);
            helper.GetOptionalAttr(SlotName("FilterBy", i, "AvgVol"), read.m_filterAvgVol[i], 0);
            helper.GetOptionalAttr(SlotName("", i, "Price"), read.m_prices[i], 0);
            helper.GetOptionalAttr(SlotName("", i, "AvgVol"), read.m_avgVols[i], 0);
        }
        // Falls back on the alert ids, so those have to be read before it.
        helper.GetOptionalAttr("AlertSelectID", read.m_alertSelectIDs, read.m_alertIDs);
        helper.GetOptionalAttr("ShowTab", read.m_bShowTab, 1);
        helper.GetOptionalAttr("Rotate", read.m_bRotate, 0);
        helper.GetOptionalAttr("CycleTime", read.m_nCycleTime, 3);
        helper.GetOptionalAttr("SymbolList", read.m_bSymbolList, 0);
        CString strWatch;
        helper.GetOptionalAttr("WatchListID", strWatch, "");
        read.m_watchList.SetData(1, strWatch, 0);
        CUIntArray order;
        CUIntArray shown;
        FillSequence(order, 0, 7);
        FillSequence(shown, 2, 6);
        helper.GetOptionalAttr("AllFieldSort", read.m_fieldOrder, order);
        helper.GetOptionalAttr("SelectField", read.m_shownFields, shown);
        // An order with fewer than eight fields is unusable. The shown fields are reset along with
        // it, so that the two stay a matching pair.
        if (read.m_fieldOrder.GetSize() < 8) {
            read.m_fieldOrder.Copy(order);
            read.m_shownFields.Copy(shown);
        }
        // Rebuilds the tabs in the order Save wrote them: the common list first, then one for each
        // alert when there are at least two. An id that can't name an attribute still gets an
        // empty list, or the tabs after it would move up by one.
        read.m_columnWidths.assign(1, ReadList(helper, "ColumnWidth"));
        if (read.m_alertIDs.GetSize() >= 2)
            for (int i = 0; i < read.m_alertIDs.GetSize(); ++i)
                read.m_columnWidths.push_back(NamesAnAttribute(read.m_alertIDs[i])
                        ? ReadList(helper, read.m_alertIDs[i] + "ColumnWidth")
                        : std::vector<UINT>());
        // The defaults depend on the field order, the shown fields and the number of width lists,
        // so all three must be in place by now.
        CUIntArray defaults;
        for (UINT nColumn : read.GetDefaultStartColumns())
            defaults.Add(nColumn);
        helper.GetOptionalAttr("StartColumn", read.m_startColumns, defaults);
        // Stored start columns count only if there is one for each tab: three stored values with a
        // single alert are replaced by the one default.
        if (static_cast<size_t>(read.m_startColumns.GetSize()) != read.m_columnWidths.size())
            read.m_startColumns.Copy(defaults);
        helper.GetOptionalAttr("ShowDB", read.m_bShowDB, 1);
        CString strCondition;
        helper.GetOptionalAttr("Condition", strCondition, "");
        // The alert indexes are not set by this; they follow when NormalizeAlertIDs next runs, for
        // instance through Validate.
        read.ConditionFromText(strCondition);
    });
}
