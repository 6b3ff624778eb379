/*
 * Keeps the alert records and derives from them the lists the pane shows. StoreRecord puts a
 * record in m_masterItems, newest first, and in the stage, which holds one row per symbol for each
 * of three tabs. The rebuild methods filter these by the search into m_flatItems and m_tabItems,
 * while DistributeNewItem carries a single new flat row into the tabs. The pane's sort field picks
 * the list in view: 0 is the flat one, read through m_dirIndexes, and 1 is the current tab. Where
 * locks nest, the master's comes before the items', and the items' before the stage's or the
 * direction index's.
 */
#include "panes/quote/SymbolAlertListWnd.h"

#include "base/WaitNoticeDlg.h"
#include "frame/FrameMgr.h"
#include "frame/HostApp.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "frame/SourceKindHelper.h"
#include "panes/tick/RUVPaneWnd.h"

#include <algorithm>
#include <memory>
#include <cstdio>
#include <cstdlib>

namespace {

const int kNoValue = ALERTLIST_NO_VALUE;

// Tab 0 admits any record, tabs 1 and 2 their own direction. A record with another direction shows
// in tab 0 alone, and a tab number outside 0 to 2 is refused.
BOOL AdmittedByTab(const SymbolAlertRecord& record, int nTab)
{
    return nTab == 0 || (nTab == 1 && record.m_nDirection == 1) || (nTab == 2 && record.m_nDirection == 2);
}

// These fields are compared as numbers, the rest as text. A field moved between the two groups
// needs a matching form in MakeKey, which fills dValue or strText accordingly.
BOOL IsNumericField(int nField)
{
    switch (nField) {
    case -6: case -5: case -4: case -2: case 6: case 48: case 49: case 50: case 51: case 52: case 78: case 79:
    case 186:
        return TRUE;
    default:
        return FALSE;
    }
}

// "12.5K" and "3M" read back as their numbers.
CString ExpandUnits(const CString& strText)
{
    if (strText == "--")
        return strText;
    CString strNumber = strText;
    double dFactor = 0;
    if (strNumber.Find('M') >= 0) {
        strNumber.Remove('M');
        dFactor = 1000000;
    } else if (strNumber.Find('K') >= 0) {
        strNumber.Remove('K');
        dFactor = 1000;
    }
    // A factor of 0 means no unit letter was found, and the text goes back untouched.
    if (dFactor == 0)
        return strText;
    CString strOut;
    // "12.5K" comes out as "12500.000000", which atof reads in MakeKey.
    strOut.Format("%f", atof(strNumber) * dFactor);
    return strOut;
}

} // namespace

// Reads the field's text and turns it into something Less can compare. The two flags say how far
// the key is filled: without a record nothing else counts, and without a value dValue and strText
// are not to be read.
CAlertCompare::Key CAlertCompare::MakeKey(const SymbolAlertRecordPtr& pRecord) const
{
    Key key;
    key.bRecord = pRecord != nullptr && m_pSource != nullptr;
    if (!key.bRecord)
        return key;
    CString strText;
    const int nValue = m_pSource->GetFieldText(pRecord, m_nField, &strText, 0);
    key.bHasValue = nValue != kNoValue && strText != "--";
    if (!key.bHasValue)
        return key;
    if (m_nField == 78) {
        // The sign comes from nValue, because the number is read from the text alone: "1.20" with
        // a value of -3 sorts as -1.20.
        strText = (nValue > 0 ? "" : "-") + strText;
    } else if (m_nField == -4 || m_nField == 51 || m_nField == 52) {
        strText = ExpandUnits(strText);
    } else if (m_nField == 47 || m_nField == -9) {
        // With the date in front, strcmp orders by date first and by the field's text within a
        // date. This holds as long as the dates have equally many digits.
        CString strDated;
        strDated.Format("%d%s", m_nField == -9 ? pRecord->m_nSecondDate : pRecord->m_nTriggerDate,
            strText.GetString());
        strText = strDated;
    }
    if (IsNumericField(m_nField))
        key.dValue = atof(strText);
    else
        key.strText = strText;
    return key;
}

// Equal keys give false in both directions, as std::stable_sort requires. Null records go last
// whichever way the column is sorted.
bool CAlertCompare::Less(const Key& a, const Key& b) const
{
    if (!a.bRecord || !b.bRecord)
        return a.bRecord && !b.bRecord;
    // Records without a value follow every record with one, both ways.
    if (!a.bHasValue || !b.bHasValue)
        return a.bHasValue && !b.bHasValue;
    if (IsNumericField(m_nField))
        return m_bDescending != 0 ? a.dValue > b.dValue : a.dValue < b.dValue;
    const int nOrder = strcmp(a.strText.GetString(), b.strText.GetString());
    return m_bDescending != 0 ? nOrder > 0 : nOrder < 0;
}

// Builds both keys at each call, which is costly in a long sort; Sort builds them once per row
// instead.
bool CAlertCompare::operator()(const SymbolAlertRecordPtr& a, const SymbolAlertRecordPtr& b) const
{
    return Less(MakeKey(a), MakeKey(b));
}

void CAlertCompare::Sort(SymbolAlertRecordList& rows) const
{
    std::vector<std::pair<Key, SymbolAlertRecordPtr>> keyed;
    keyed.reserve(rows.size());
    // std::move here is only a cast. The pointer is taken over inside emplace_back, after MakeKey
    // has read the record. The rows then stay empty until the last loop refills them in sorted
    // order.
    for (SymbolAlertRecordPtr& pRow : rows)
        keyed.emplace_back(MakeKey(pRow), std::move(pRow));
    // Rows with equal keys keep the order they had before.
    std::stable_sort(keyed.begin(), keyed.end(),
        [this](const auto& a, const auto& b) { return Less(a.first, b.first); });
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = std::move(keyed[i].second);
}

static_assert(CSourceKindHelper::KIND_COUNT == 2, "a title for every trigger source");

// Compares the record's source text with the titles of the configured sources. A match also needs
// its source to be available now, so a record can pass at one time and fail at another.
BOOL CSymbolAlertListWnd::IsFromSelectedSource(const SymbolAlertRecordPtr& pRecord, RUVModeData* pData)
{
    CFrameMgr* pFrameMgr = GetFrameMgr();
    IKWApp* pApp = pFrameMgr != nullptr ? pFrameMgr->GetHostApp() : nullptr;
    if (pRecord == nullptr || pData == nullptr || pApp == nullptr)
        return FALSE;
    const CSourceKindHelper& helper = GetSourceKindHelper(pApp);
    for (int nSource : pData->GetConfiguredTriggerSources()) {
        // This also keeps the index into m_sourceTitles below KIND_COUNT.
        if (nSource < 0 || nSource >= CSourceKindHelper::KIND_COUNT)
            continue;
        // The titles are the program's own strings: read once, not at every alert.
        CString& strTitle = m_sourceTitles[static_cast<size_t>(nSource)];
        if (strTitle.IsEmpty())
            strTitle = helper.GetKindName(nSource);
        if (strTitle == pRecord->m_strSource && helper.IsKindAvailable(nSource))
            return TRUE;
    }
    return FALSE;
}

// With the filter off every symbol passes. With it on, a missing list passes none, while an empty
// list passes all; callers must keep these two apart. The comparison is case-sensitive.
BOOL CSymbolAlertListWnd::IsSymbolInList(const CString& strSymbol, RUVModeData* pData,
    const std::vector<CString>* pList)
{
    if (pData == nullptr)
        return FALSE;
    if (pData->GetFilterProd() == 0)
        return TRUE;
    if (pList == nullptr)
        return FALSE;
    return pList->empty() || std::find(pList->begin(), pList->end(), strSymbol) != pList->end();
}

BOOL CSymbolAlertListWnd::PassesSourceFilter(const SymbolAlertRecordPtr& pRecord)
{
    // Held across both tests, so the settings and the filter list are read in one state.
    std::lock_guard<std::recursive_mutex> lock(m_settingsLock);
    return pRecord != nullptr && IsFromSelectedSource(pRecord, &m_settings)
        && IsSymbolInList(pRecord->m_strSymbol, &m_settings, m_bHasFilterList ? &m_filterList : nullptr);
}

// Hands in a new record. It must not be null, because RebuildStage reads the symbol of each master
// record.
void CSymbolAlertListWnd::StoreRecord(const SymbolAlertRecordPtr& pRecord)
{
    {
        std::lock_guard<std::recursive_mutex> lock(m_masterLock);
        // The front is the newest. RebuildStage counts on this, as it keeps the first record it
        // meets for a symbol.
        m_masterItems.push_front(pRecord);
    }
    // Taken once for the three tabs; nothing takes the stage's lock and then the names'.
    std::lock_guard<std::recursive_mutex> names(m_alertNameLock);
    std::lock_guard<std::recursive_mutex> stage(m_stageLock);
    for (int nTab = 0; nTab < 3; ++nTab) {
        AddAlertName(pRecord, nTab);
        // Both leave a tab that does not admit the record's direction as it is.
        if (!UpdateStageRow(pRecord, nTab))
            AddStageRow(pRecord, FALSE, nTab);
    }
}

// Names gather under their symbol while the stage keeps just the latest record, so a search in
// mode 1 can still find a symbol by the name of an earlier alert. The direction is not tested
// here.
void CSymbolAlertListWnd::AddAlertName(const SymbolAlertRecordPtr& pRecord, int nTab)
{
    if (pRecord == nullptr || nTab < 0 || nTab > 2)
        return;
    std::lock_guard<std::recursive_mutex> lock(m_alertNameLock);
    m_alertNames[static_cast<size_t>(nTab)][pRecord->m_strSymbol.GetString()].insert(pRecord->m_strAlertName);
}

void CSymbolAlertListWnd::ClearAlertNames()
{
    std::lock_guard<std::recursive_mutex> lock(m_alertNameLock);
    for (auto& names : m_alertNames)
        names.clear();
}

// Expects a symbol that has no row in this tab yet, since m_stagePlaces has room for one place per
// symbol. Callers ask UpdateStageRow or HasStageSymbol first.
BOOL CSymbolAlertListWnd::AddStageRow(const SymbolAlertRecordPtr& pRecord, BOOL bAppend, int nTab)
{
    if (pRecord == nullptr || nTab < 0 || nTab > 2 || !AdmittedByTab(*pRecord, nTab))
        return FALSE;
    std::lock_guard<std::recursive_mutex> lock(m_stageLock);
    SymbolAlertRecordList& stage = m_stageItems[static_cast<size_t>(nTab)];
    if (stage.empty() || bAppend) {
        stage.push_back(pRecord);
        // Appending moves no other row, so one place is enough.
        m_stagePlaces[static_cast<size_t>(nTab)][StageKey(pRecord->m_strSymbol)] = stage.size() - 1;
        return TRUE;
    }
    // The row goes before the first greater symbol. RebuildStage appends in master order, so the
    // stage need not be sorted as a whole.
    auto it = std::find_if(stage.begin(), stage.end(), [&](const SymbolAlertRecordPtr& p) {
        return p != nullptr && strcmp(p->m_strSymbol.GetString(), pRecord->m_strSymbol.GetString()) > 0;
    });
    const size_t nPlace = static_cast<size_t>(stage.insert(it, pRecord) - stage.begin());
    // The insertion shifts every later row by one. Putting B into A, C gives place 1, and B and C
    // are then indexed as 1 and 2.
    IndexStageFrom(nTab, nPlace);
    return TRUE;
}

// Folds ASCII letters to upper case, so "ab.us" and "AB.US" share one row, much as CompareNoCase
// treats them in the tab lists.
std::string CSymbolAlertListWnd::StageKey(const CString& strSymbol)
{
    std::string strKey(strSymbol.GetString());
    for (char& c : strKey)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return strKey;
}

// Takes no lock itself: the caller must hold m_stageLock. Null rows have no symbol and are passed
// over, but they still count as positions.
void CSymbolAlertListWnd::IndexStageFrom(int nTab, size_t nFirst)
{
    const SymbolAlertRecordList& stage = m_stageItems[static_cast<size_t>(nTab)];
    auto& places = m_stagePlaces[static_cast<size_t>(nTab)];
    for (size_t i = nFirst; i < stage.size(); ++i)
        if (stage[i] != nullptr)
            places[StageKey(stage[i]->m_strSymbol)] = i;
}

// FALSE means either that the tab does not admit the record or that the symbol has no row there;
// AddStageRow then tells the two apart. When a symbol's direction changes from 1 to 2, tab 1 keeps
// its last record of direction 1.
BOOL CSymbolAlertListWnd::UpdateStageRow(const SymbolAlertRecordPtr& pRecord, int nTab)
{
    if (pRecord == nullptr || nTab < 0 || nTab > 2 || !AdmittedByTab(*pRecord, nTab))
        return FALSE;
    std::lock_guard<std::recursive_mutex> lock(m_stageLock);
    const auto& places = m_stagePlaces[static_cast<size_t>(nTab)];
    const auto it = places.find(StageKey(pRecord->m_strSymbol));
    if (it == places.end())
        return FALSE;
    // The symbol and its position stay the same, so m_stagePlaces needs no change.
    m_stageItems[static_cast<size_t>(nTab)][it->second] = pRecord;
    return TRUE;
}

BOOL CSymbolAlertListWnd::HasStageSymbol(const CString& strSymbol, int nTab)
{
    if (strSymbol.IsEmpty() || nTab < 0 || nTab > 2)
        return FALSE;
    std::lock_guard<std::recursive_mutex> lock(m_stageLock);
    const auto& places = m_stagePlaces[static_cast<size_t>(nTab)];
    return places.find(StageKey(strSymbol)) != places.end() ? TRUE : FALSE;
}

void CSymbolAlertListWnd::RebuildStage()
{
    {
        // Rows and places are emptied under one lock, so no lookup meets a place that points into
        // an emptied list.
        std::lock_guard<std::recursive_mutex> lock(m_stageLock);
        for (SymbolAlertRecordList& stage : m_stageItems)
            stage.clear();
        for (auto& places : m_stagePlaces)
            places.clear();
    }
    ClearAlertNames();
    std::lock_guard<std::recursive_mutex> lock(m_masterLock);
    for (const SymbolAlertRecordPtr& pRecord : m_masterItems)
        for (int nTab = 0; nTab < 3; ++nTab) {
            AddAlertName(pRecord, nTab);
            // Walking from the newest record, the first one found for a symbol takes the row and
            // older ones add only their names. Appending spares the shift and reindexing of an
            // insertion.
            if (!HasStageSymbol(pRecord->m_strSymbol, nTab))
                AddStageRow(pRecord, TRUE, nTab);
        }
}

// An empty text matches any record. Kind 0 searches the code and then the name in nNameField, kind
// 1 searches alert names, and other kinds match nothing. strText is a copy, so upper-casing it
// does not reach the caller.
BOOL CSymbolAlertListWnd::MatchesSearchText(const SymbolAlertRecordPtr& pRecord, CString strText, int nKind,
    int nMode, int nNameField)
{
    if (pRecord == nullptr)
        return FALSE;
    if (strText.IsEmpty())
        return TRUE;
    strText.MakeUpper();
    if (nKind == 0) {
        CString strCode = pRecord->m_strSymbol;
        strCode.MakeUpper();
        // Without a dot the text is sought in the part before the code's dot: "BC" finds "ABC.US",
        // but "US" does not find it by code. With a dot the whole code has to be equal. If the
        // code fails, the name is tried.
        if (strText.Find('.') < 0) {
            const int nDot = strCode.Find('.');
            // A code without "." has no part before it to match.
            if (nDot >= 0 && strCode.Left(nDot).Find(strText) >= 0)
                return TRUE;
        } else if (strCode.CompareNoCase(strText) == 0) {
            return TRUE;
        }
        CString strName;
        GetFieldText(pRecord, nNameField, &strName, 0);
        strName.MakeUpper();
        return strName.Find(strText) >= 0;
    }
    if (nKind != 1)
        return FALSE;
    if (nMode == 1) {
        std::lock_guard<std::recursive_mutex> lock(m_alertNameLock);
        // RebuildTabItems calls this for all three tabs while m_nCurTab stays the same. That works
        // because StoreRecord and RebuildStage add each name to every tab.
        const auto& names = m_alertNames[static_cast<size_t>(std::clamp(m_nCurTab, 0, 2))];
        auto it = names.find(pRecord->m_strSymbol.GetString());
        if (it == names.end())
            return FALSE;
        // Each name is copied, so the stored spelling is kept.
        for (CString strName : it->second) {
            strName.MakeUpper();
            if (strName.Find(strText) >= 0)
                return TRUE;
        }
        return FALSE;
    }
    CString strName = pRecord->m_strAlertName;
    strName.MakeUpper();
    return strName.Find(strText) >= 0;
}

// Works from m_settings under its lock, where MatchesPaneSearch asks the pane itself. The two
// therefore answer differently for a text that matches only the name.
BOOL CSymbolAlertListWnd::MatchesSearch(const SymbolAlertRecordPtr& pRecord)
{
    CString strText;
    int nKind = 0;
    int nMode = 0;
    {
        // The three values are copied together and the lock is released before any search work.
        std::lock_guard<std::recursive_mutex> lock(m_settingsLock);
        strText = m_settings.GetCurrentItemText();
        nKind = m_settings.GetCurrentItemID();
        nMode = m_settings.GetSortField();
    }
    // The name is looked up on the main thread only: from the library's
    // thread a search by name waits for the next rebuild.
    if (pRecord == nullptr)
        return FALSE;
    if (strText.IsEmpty())
        return TRUE;
    if (nKind == 0) {
        CString strUpper = strText;
        strUpper.MakeUpper();
        CString strCode = pRecord->m_strSymbol;
        strCode.MakeUpper();
        if (strUpper.Find('.') >= 0)
            return strCode == strUpper;
        const int nDot = strCode.Find('.');
        return nDot >= 0 && strCode.Left(nDot).Find(strUpper) >= 0;
    }
    // The name field given here is never read, as kind 0 has already been answered above.
    return MatchesSearchText(pRecord, strText, nKind, nMode, 2);
}

// Without a pane nothing matches, so a rebuild in that state leaves the lists empty, even for an
// empty search.
BOOL CSymbolAlertListWnd::MatchesPaneSearch(const SymbolAlertRecordPtr& pRecord)
{
    RUVModeData* pData = GetPaneData();
    RUVPaneWnd* pPane = GetPane();
    if (pData == nullptr || pPane == nullptr)
        return FALSE;
    return MatchesSearchText(pRecord, pData->GetCurrentItemText(), pData->GetCurrentItemID(),
        pData->GetSortField(), pPane->GetNameField());
}

// m_lastSearch remembers what each list was last built for: slot 0 for the tabs, slot 1 for the
// flat list. Only the list in view is rebuilt on a change; the other catches up when this is
// called after a switch of view. bForce rebuilds both.
void CSymbolAlertListWnd::ApplySearch(BOOL bForce)
{
    RUVModeData* pData = GetPaneData();
    if (pData == nullptr)
        return;
    const std::pair<CString, int> search(pData->GetCurrentItemText(), pData->GetCurrentItemID());
    const int nMode = pData->GetSortField();
    if (bForce || (nMode == 1 && m_lastSearch[0] != search)) {
        RebuildTabItems();
        m_lastSearch[0] = search;
    }
    if (bForce || (nMode == 0 && m_lastSearch[1] != search)) {
        RebuildFlatItems();
        m_lastSearch[1] = search;
    }
}

void CSymbolAlertListWnd::RebuildFlatItems()
{
    BOOL bPending = FALSE;
    {
        std::lock_guard<std::recursive_mutex> master(m_masterLock);
        std::lock_guard<std::recursive_mutex> items(m_itemLock);
        m_flatItems.clear();
        for (const SymbolAlertRecordPtr& pRecord : m_masterItems)
            if (MatchesPaneSearch(pRecord))
                m_flatItems.push_back(pRecord);
        // Arrival numbers count positions of the rows just replaced.
        bPending = !m_newItemIndexes.empty();
        m_newItemIndexes.clear();
        // The index holds positions in m_flatItems, so it is renewed before the lock on the list
        // is released.
        RebuildDirIndex(0);
    }
    // The dropped arrivals will not reach the tabs one by one any more, so the tabs are filled
    // again from the stage. This runs after the master and item locks are released.
    if (bPending)
        RebuildTabItems();
    OnResort(0, 0);
}

void CSymbolAlertListWnd::RebuildTabItems()
{
    // The marks belong to rows about to be replaced. They are not registered again here; ResortTab
    // does that once the rows are in order.
    RemoveAllAlertMarks();
    std::lock_guard<std::recursive_mutex> items(m_itemLock);
    std::lock_guard<std::recursive_mutex> stage(m_stageLock);
    for (int nTab = 0; nTab < 3; ++nTab) {
        SymbolAlertRecordList& rows = m_tabItems[static_cast<size_t>(nTab)];
        rows.clear();
        // Rows come in stage order, so a chosen sort has to be applied afterwards.
        for (const SymbolAlertRecordPtr& pRecord : m_stageItems[static_cast<size_t>(nTab)])
            if (MatchesPaneSearch(pRecord))
                rows.push_back(pRecord);
    }
}

// Enters a record that has just gone to the front of m_flatItems. Raising m_nItemCount moves the
// mapped position of every older entry down by one without touching the entries. pRecord must not
// be null.
void CSymbolAlertListWnd::AddToDirIndex(const SymbolAlertRecordPtr& pRecord)
{
    std::lock_guard<std::recursive_mutex> lock(m_dirLock);
    ++m_nItemCount;
    // The stamp equals the new count, so the entry maps to position 0 until the next arrival.
    const CAlertDirIndex pair = {0, m_nItemCount};
    if (pRecord->m_nDirection == 1 || pRecord->m_nDirection == 2) {
        auto& index = m_dirIndexes[static_cast<size_t>(pRecord->m_nDirection)];
        index.push_front(pair);
    }
    m_dirIndexes[0].push_front(pair);
}

BOOL CSymbolAlertListWnd::RebuildDirIndex(int nWhich)
{
    if (nWhich != 0)
        return FALSE;
    std::lock_guard<std::recursive_mutex> items(m_itemLock);
    std::lock_guard<std::recursive_mutex> dir(m_dirLock);
    // With the count and the stamps at 0, each entry maps straight to its position p. Arrivals
    // stamped before the rebuild are gone with the old entries.
    m_nItemCount = 0;
    for (auto& index : m_dirIndexes)
        index.clear();
    for (size_t p = 0; p < m_flatItems.size(); ++p) {
        const CAlertDirIndex pair = {static_cast<int>(p), 0};
        const SymbolAlertRecordPtr& pRecord = m_flatItems[p];
        if (pRecord != nullptr && (pRecord->m_nDirection == 1 || pRecord->m_nDirection == 2))
            m_dirIndexes[static_cast<size_t>(pRecord->m_nDirection)].push_back(pair);
        // Slot 0 takes null rows as well, so its size equals that of the flat list.
        m_dirIndexes[0].push_back(pair);
    }
    return TRUE;
}

// Both ends are included and clamped to 0 to 2; a reversed range clears nothing. m_nItemCount is
// left alone because entries in the other slots still depend on it.
void CSymbolAlertListWnd::ClearDirIndexes(int nFirst, int nLast)
{
    std::lock_guard<std::recursive_mutex> lock(m_dirLock);
    for (int i = std::max(nFirst, 0); i <= std::min(nLast, 2); ++i)
        m_dirIndexes[static_cast<size_t>(i)].clear();
}

// The caller must hold m_itemLock. Sort fields other than 0 and 1 have no list and count as empty.
size_t CSymbolAlertListWnd::CurrentSizeLocked()
{
    RUVModeData* pData = GetPaneData();
    if (pData == nullptr)
        return 0;
    if (pData->GetSortField() == 0)
        return m_flatItems.size();
    if (pData->GetSortField() == 1)
        return m_tabItems[static_cast<size_t>(std::clamp(m_nCurTab, 0, 2))].size();
    return 0;
}

// Takes a position already mapped by MapItemLocked, whose -1 for a bad row yields null here.
// Missing pane data gives a size of 0, so the call to GetPaneData below is not reached without it.
SymbolAlertRecordPtr CSymbolAlertListWnd::CurrentRowLocked(int nItem)
{
    // Every entry the index yields is checked against the list before it is read.
    if (nItem < 0 || static_cast<size_t>(nItem) >= CurrentSizeLocked())
        return nullptr;
    const size_t nAt = static_cast<size_t>(nItem);
    return GetPaneData()->GetSortField() == 0 ? m_flatItems[nAt]
                                             : m_tabItems[static_cast<size_t>(std::clamp(m_nCurTab, 0, 2))][nAt];
}

// Turns a row of the current direction into a position in m_flatItems; in the tab view the row is
// the position already.
int CSymbolAlertListWnd::MapItemLocked(int nItem)
{
    RUVModeData* pData = GetPaneData();
    if (pData == nullptr || pData->GetSortField() != 0)
        return nItem;
    std::lock_guard<std::recursive_mutex> lock(m_dirLock);
    const auto& index = m_dirIndexes[static_cast<size_t>(std::clamp(m_nCurTab, 0, 2))];
    if (nItem < 0 || static_cast<size_t>(nItem) >= index.size())
        return -1;
    const CAlertDirIndex& pair = index[static_cast<size_t>(nItem)];
    // After a rebuild of three rows and one arrival the count is 1: the new entry gives 1 + 0 - 1
    // = 0, and the old last row gives 1 + 2 - 0 = 3.
    return m_nItemCount + pair.nBase - pair.nStamp;
}

int CSymbolAlertListWnd::ItemFromRow(int nRow)
{
    std::lock_guard<std::recursive_mutex> lock(m_itemLock);
    return MapItemLocked(nRow);
}

// In the flat view this counts the rows of the current direction, whereas GetListSize counts the
// whole flat list.
int CSymbolAlertListWnd::GetItemCount()
{
    RUVModeData* pData = GetPaneData();
    if (pData == nullptr)
        return 0;
    if (pData->GetSortField() == 0) {
        std::lock_guard<std::recursive_mutex> lock(m_dirLock);
        return static_cast<int>(m_dirIndexes[static_cast<size_t>(std::clamp(m_nCurTab, 0, 2))].size());
    }
    std::lock_guard<std::recursive_mutex> lock(m_itemLock);
    return static_cast<int>(CurrentSizeLocked());
}

int CSymbolAlertListWnd::GetListSize()
{
    std::lock_guard<std::recursive_mutex> lock(m_itemLock);
    return static_cast<int>(CurrentSizeLocked());
}

BOOL CSymbolAlertListWnd::IsCurrentListEmpty()
{
    RUVModeData* pData = GetPaneData();
    if (pData == nullptr || (pData->GetSortField() != 0 && pData->GetSortField() != 1))
        return TRUE;
    return GetItemCount() == 0;
}

// nRow is counted from the top of the view, hence m_nTopItem; GetItemSymbol and ItemFromRow take a
// row of the whole list.
SymbolAlertRecordPtr CSymbolAlertListWnd::GetRowRecord(int nRow)
{
    std::lock_guard<std::recursive_mutex> lock(m_itemLock);
    return CurrentRowLocked(MapItemLocked(nRow + m_nTopItem));
}

BOOL CSymbolAlertListWnd::GetItemSymbol(int nRow, CString& strSymbol)
{
    if (nRow < 0 || nRow >= GetItemCount())
        return FALSE;
    // The count was read under a lock since released, so CurrentRowLocked checks the position
    // again against the list as it is now.
    std::lock_guard<std::recursive_mutex> lock(m_itemLock);
    const SymbolAlertRecordPtr pRecord = CurrentRowLocked(MapItemLocked(nRow));
    if (pRecord == nullptr)
        return FALSE;
    strSymbol = pRecord->m_strSymbol;
    return TRUE;
}

void CSymbolAlertListWnd::AddToTab(const SymbolAlertRecordPtr& pRecord, int nTab, BOOL bAppend)
{
    // AdmittedByTab also refuses tab numbers outside 0 to 2, which keeps the index below valid.
    if (pRecord == nullptr || GetPaneData() == nullptr || !AdmittedByTab(*pRecord, nTab))
        return;
    std::lock_guard<std::recursive_mutex> lock(m_itemLock);
    SymbolAlertRecordList& rows = m_tabItems[static_cast<size_t>(nTab)];
    if (rows.empty() || bAppend) {
        rows.push_back(pRecord);
        return;
    }
    // The place follows the symbol in ascending order, whatever column the tab is sorted by;
    // SortItems brings the chosen order back.
    auto it = std::find_if(rows.begin(), rows.end(), [&](const SymbolAlertRecordPtr& p) {
        return p != nullptr && strcmp(p->m_strSymbol.GetString(), pRecord->m_strSymbol.GetString()) > 0;
    });
    rows.insert(it, pRecord);
}

void CSymbolAlertListWnd::UpdateTabRow(const SymbolAlertRecordPtr& pRecord, int nTab)
{
    if (pRecord == nullptr || !AdmittedByTab(*pRecord, nTab))
        return;
    std::lock_guard<std::recursive_mutex> lock(m_itemLock);
    for (SymbolAlertRecordPtr& p : m_tabItems[static_cast<size_t>(nTab)])
        if (p != nullptr && p->m_strSymbol.CompareNoCase(pRecord->m_strSymbol) == 0) {
            // The row keeps its position even if its new values would sort elsewhere.
            p = pRecord;
            return;
        }
}

// Carries one flat row into the tabs: a symbol already there has its record replaced, a new one is
// inserted. It also sets the redraw and layout flags.
void CSymbolAlertListWnd::DistributeNewItem(int nArrival, BYTE* pbChanged)
{
    *pbChanged = 0;
    RUVModeData* pData = GetPaneData();
    SymbolAlertRecordPtr pRecord;
    {
        std::lock_guard<std::recursive_mutex> lock(m_itemLock);
        if (pData == nullptr || m_flatItems.empty() || nArrival < 0
            || static_cast<size_t>(nArrival) >= m_flatItems.size())
            return;
        // Arrivals are numbered from the back, the oldest end, so a number stays right while newer
        // rows are put in front. With 5 rows, arrival 4 is index 0; with 6 it is index 1, the same
        // record.
        pRecord = m_flatItems[m_flatItems.size() - static_cast<size_t>(nArrival) - 1];
    }
    if (pRecord == nullptr)
        return;
    for (int nTab = 0; nTab < 3; ++nTab) {
        BOOL bHeld = FALSE;
        {
            std::lock_guard<std::recursive_mutex> lock(m_itemLock);
            for (const SymbolAlertRecordPtr& p : m_tabItems[static_cast<size_t>(nTab)])
                if (p != nullptr && p->m_strSymbol.CompareNoCase(pRecord->m_strSymbol) == 0)
                    bHeld = TRUE;
        }
        if (!bHeld) {
            AddToTab(pRecord, nTab, FALSE);
            if (nTab == m_nCurTab)
                *pbChanged = 1;
        } else {
            UpdateTabRow(pRecord, nTab);
        }
    }
    // The columns are grown for this row: the symbol's place in the tab view, or the top row
    // otherwise.
    int nPos = 0;
    if (pData->GetSortField() == 1) {
        m_bNeedRedraw = 1;
        std::lock_guard<std::recursive_mutex> lock(m_itemLock);
        const SymbolAlertRecordList& rows = m_tabItems[static_cast<size_t>(std::clamp(m_nCurTab, 0, 2))];
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i] != nullptr && rows[i]->m_strSymbol.CompareNoCase(pRecord->m_strSymbol) == 0) {
                nPos = static_cast<int>(i);
                break;
            }
    } else {
        *pbChanged = 1;
        m_bNeedRedraw = 1;
    }
    if (pData->GetAutoCol() != 0)
        GrowColumnsForItem(nPos);
    // While the items fit in the whole rows of the view, an added one needs no new layout.
    if (*pbChanged != 0 && GetItemCount() > RowFromY(0))
        m_bNeedLayout = 1;
}

BOOL CSymbolAlertListWnd::SortItems(int nKind, BOOL bProgress)
{
    std::unique_ptr<CWaitNoticeDlg> pNotice;
    // The notice is put up before m_itemLock is taken, so showing it does not hold up other users
    // of the lists. If it cannot be shown, the sort runs without it.
    if (nKind != 0 && bProgress && GetSafeHwnd() != NULL) {
        pNotice = std::make_unique<CWaitNoticeDlg>(this);
        if (!pNotice->Show())
            pNotice.reset();
    }
    std::lock_guard<std::recursive_mutex> lock(m_itemLock);
    if (nKind == 0) {
        std::stable_sort(m_flatItems.begin(), m_flatItems.end(),
            [](const SymbolAlertRecordPtr& a, const SymbolAlertRecordPtr& b) {
                // Highest sequence first and null rows last. Two nulls compare as equal, which the
                // sort needs.
                return a != nullptr && (b == nullptr || a->m_nSequence > b->m_nSequence);
            });
        return TRUE;
    }
    SymbolAlertRecordList& rows = m_tabItems[static_cast<size_t>(std::clamp(m_nCurTab, 0, 2))];
    // State 0 means no chosen column and falls back to field 1 ascending. Otherwise m_nSortField
    // is used, descending for state 1 and ascending for other states. Only the current tab is
    // sorted.
    if (m_nSortState == 0)
        CAlertCompare(1, FALSE, this).Sort(rows);
    else
        CAlertCompare(m_nSortField, m_nSortState == 1, this).Sort(rows);
    if (pNotice != nullptr)
        pNotice->DestroyWindow();
    return TRUE;
}

void CSymbolAlertListWnd::ResortTab(BOOL bProgress)
{
    SortItems(1, bProgress);
    // Marks take their rectangles from the rows' positions, so they are registered after the sort.
    RegisterTabMarks();
    Invalidate();
    SetLayoutMode(1);
    RUVModeData* pData = GetPaneData();
    AutoSizeColumns(pData != nullptr && pData->GetAutoCol() != 0);
}

// Returns a copy, so callers can walk it without holding the lock; the list may have moved on by
// then.
SymbolAlertRecordList CSymbolAlertListWnd::GetFlatItems()
{
    std::lock_guard<std::recursive_mutex> lock(m_itemLock);
    return SymbolAlertRecordList(m_flatItems.begin(), m_flatItems.end());
}

SymbolAlertRecordList CSymbolAlertListWnd::GetTabItems(int nTab)
{
    std::lock_guard<std::recursive_mutex> lock(m_itemLock);
    return m_tabItems[static_cast<size_t>(std::clamp(nTab, 0, 2))];
}

SymbolAlertRecordList CSymbolAlertListWnd::GetMasterItems()
{
    std::lock_guard<std::recursive_mutex> lock(m_masterLock);
    return SymbolAlertRecordList(m_masterItems.begin(), m_masterItems.end());
}

// A pair becomes a position only together with the count from GetDirItemCount. The two are read
// under separate locks, so an arrival between the calls shifts the result by one.
std::vector<CAlertDirIndex> CSymbolAlertListWnd::GetDirIndexes(int nTab)
{
    std::lock_guard<std::recursive_mutex> lock(m_dirLock);
    const auto& index = m_dirIndexes[static_cast<size_t>(std::clamp(nTab, 0, 2))];
    return std::vector<CAlertDirIndex>(index.begin(), index.end());
}

int CSymbolAlertListWnd::GetDirItemCount()
{
    std::lock_guard<std::recursive_mutex> lock(m_dirLock);
    return m_nItemCount;
}
