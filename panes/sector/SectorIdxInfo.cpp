/*
 * Drives the member table of a sector pane: it loads the stocks of an index, subscribes to them
 * and shows them in a grid whose columns come from a numbered set. Init builds the whole table,
 * Refresh loads the members again, and SetColumnSet swaps the columns under the present members.
 * Active symbol, sort and first row live in the pane's CSectorModeData under this window's slot
 * and are read back by Init. Sorted rows need not follow the order of m_members, so RowOfMember
 * and MemberOfRow convert between the two.
 */
#include "panes/sector/SectorIdxInfoFI.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "panes/option/calc/CalcFieldService.h"
#include "panes/option/calc/FieldTextCache.h"
#include "panes/sector/SectorModeData.h"
#include "panes/sector/SectorPaneWnd.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <new>

namespace {

constexpr UINT kWidthTimer = 1;
constexpr UINT kWidthTimerMillis = 3000;
// Compared with the wParam of a notification, not with the code in its header.
constexpr UINT kNotifySelectionMoved = 7580;
constexpr DWORD kScrollStyle = 0x50000301;

// The two lists run in parallel: titles[i] is the string resource for the heading of fields[i], so
// they must stay equally long.
struct CColumnSetEntry {
    int nSet;
    std::vector<int> fields;
    std::vector<UINT> titles;
};

const std::vector<CColumnSetEntry>& MainColumnSets()
{
    static const std::vector<CColumnSetEntry> sets = {
        {0, {2, 79, 199, 200}, {62679, 62681, 62683, 62684}},
        {1, {2, 49, 50, 48, 78, 79, 52, 13}, {62679, 62686, 62687, 62688, 62680, 62681, 62690, 62691}},
        {2, {2, 49, 50, 48, 101, 102, 51, 52}, {62679, 62686, 62687, 62688, 62692, 62693, 62689, 62690}},
        {3, {2, 79, 225, 199, 200, 201}, {62679, 62681, 62682, 62683, 62684, 62685}},
    };
    return sets;
}

// Only sets 0 and 1 exist here; another number leaves the window without columns.
const std::vector<CColumnSetEntry>& FIColumnSets()
{
    static const std::vector<CColumnSetEntry> sets = {
        {0, {2, 79, 199, 200}, {62679, 62681, 62683, 62684}},
        {1, {2, 158, 159, SECTOR_RATIO_FIELD}, {62679, 40307, 40308, 40310}},
    };
    return sets;
}

// Finds a set by its nSet, not by its place in the table. A miss empties both outputs, so a caller
// is not left with the columns of an earlier set.
BOOL LookUpSet(const std::vector<CColumnSetEntry>& sets, int nSet, std::vector<int>* pFields,
    std::vector<UINT>* pTitles)
{
    for (const CColumnSetEntry& entry : sets) {
        if (entry.nSet == nSet) {
            *pFields = entry.fields;
            *pTitles = entry.titles;
            return TRUE;
        }
    }
    pFields->clear();
    pTitles->clear();
    return FALSE;
}

} // namespace

BEGIN_MESSAGE_MAP(CSectorIdxInfo, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_KEYDOWN()
    ON_WM_MOUSEWHEEL()
    ON_WM_VSCROLL()
    ON_WM_TIMER()
    ON_MESSAGE(WM_ZUL_LOGINNOTIFY, OnLoginNotify)
    ON_CONTROL(1, SECTOR_IDXINFO_TABS_ID, OnTabCommand)
END_MESSAGE_MAP()

CSectorIdxInfo::CSectorIdxInfo() = default;

// Runs while m_pool still exists, as members are destroyed after this body. An id of 0 means that
// there is no quote list to remove.
CSectorIdxInfo::~CSectorIdxInfo()
{
    if (m_pBaseList != NULL)
        m_pBaseList->Release();
    if (m_dwQuoteList != 0)
        m_pool.RemoveQuoteListWithData(m_dwQuoteList);
}

int CSectorIdxInfo::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Outside a main window there is no colour set: the window is made with
    // the plain style, so that the pane that holds it still opens there.
    CColorSet* pColors = GetColorSetOf(this);
    const CRect rcEmpty(0, 0, 0, 0);
    // The grid reports success with 0, the scroll bar and the tabs with a nonzero value, hence the
    // mixed tests. Returning -1 makes the creation of this window fail.
    if (m_grid.Create(this, rcEmpty, SECTOR_IDXGRID_ID, SECTOR_IDXGRID_COLUMNS) != 0
        || !m_scrollBar.Create(NULL, NULL, kScrollStyle, rcEmpty, this, SECTOR_IDXINFO_SCROLLBAR_ID, 0,
            pColors != NULL ? pColors->GetStyle() : 0)
        || !m_tabs.Create(WS_CHILD | WS_VISIBLE, rcEmpty, this, SECTOR_IDXINFO_TABS_ID))
        return -1;
    m_grid.SetOwnerPane(GetParent());
    // When memory is short this leaves a null pointer, which ResetTextCache checks for.
    m_pTextCache.reset(new (std::nothrow) CFieldTextCache);
    m_bRecheckWidths = TRUE;
    m_nTickCount = 2;
    SetTimer(kWidthTimer, kWidthTimerMillis, NULL);
    return 0;
}

void CSectorIdxInfo::OnDestroy()
{
    KillTimer(kWidthTimer);
    m_grid.DestroyWindow();
    m_scrollBar.DestroyWindow();
    m_tabs.DestroyWindow();
    CWnd::OnDestroy();
}

void CSectorIdxInfo::OnPaint()
{
    // Made before the early return on purpose: its constructor validates the update region, and
    // without that Windows would keep sending WM_PAINT during a splitter drag.
    CPaintDC dc(this);
    auto* pPane = dynamic_cast<CSectorPaneWnd*>(GetParent());
    if (pPane != NULL && pPane->IsSplitterDragging())
        return;
    DrawBackground(&dc);
    DrawContent(&dc);
    DrawForeground(&dc);
}

void CSectorIdxInfo::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A minimised or empty window has no room to fit columns into, so the widths of the last real
    // size stay.
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0)
        return;
    m_grid.MoveWindow(0, 0, cx, cy);
    m_grid.EnableWindow(TRUE);
    RecalcColumnWidths();
    Layout(cx, cy);
}

// NULL when the parent is not a CSectorPaneWnd; callers then skip whatever depends on the
// settings.
CSectorModeData* CSectorIdxInfo::GetModeData()
{
    auto* pPane = dynamic_cast<CSectorPaneWnd*>(GetParent());
    return pPane != NULL ? pPane->GetSectorModeData() : NULL;
}

CSize CSectorIdxInfo::ClientSize()
{
    CRect rc;
    if (m_hWnd != NULL)
        GetClientRect(&rc);
    return rc.Size();
}

void CSectorIdxInfo::ResetTextCache()
{
    if (m_pTextCache != NULL)
        m_pTextCache->Reset();
}

// TRUE loads the table and builds the columns only if that has not been done. FALSE empties the
// grid and clears m_bInitialised, so that the next Reset(TRUE) builds the columns again.
void CSectorIdxInfo::Reset(BOOL bInit)
{
    if (bInit) {
        Init(!m_bInitialised);
        return;
    }
    m_nSelRow = m_nTopRow = 0;
    m_bInitialised = FALSE;
    SetActiveSymbol("");
    m_grid.ScrollTo(0);
    m_grid.SetSelectedRow(0);
    m_grid.SetRowCount(0);
    m_grid.RemoveAllColumns();
    ResetTextCache();
    if (m_hWnd != NULL)
        KillTimer(kWidthTimer);
}

void CSectorIdxInfo::Init(BOOL bRebuildColumns)
{
    m_pool.Init("");
    BuildColumnIds();
    // Read this early because RebuildColumns sets m_nTopRow to 0; the value is put back once the
    // columns stand.
    const int nStart = GetScreenStart();
    if (m_hWnd != NULL)
        KillTimer(kWidthTimer);
    m_grid.ResetSortStates();
    m_grid.SetSort(-1, 0);
    LoadAll();
    m_widths.resize(static_cast<size_t>(m_nColumnCount));
    if (bRebuildColumns)
        RebuildColumns();
    // The order matters: the sort is found by looking for its field among the columns, so these
    // must exist, and the active symbol is turned into a row, which is only right after sorting.
    RestoreSort();
    RestoreActiveSymbol();
    m_nTopRow = nStart;
    SetScreenStart(m_nTopRow);
    RecalcColumnWidths();
    LayoutToClient();
    m_bRecheckWidths = TRUE;
    m_nTickCount = 2;
    if (m_hWnd != NULL)
        SetTimer(kWidthTimer, kWidthTimerMillis, NULL);
}

void CSectorIdxInfo::RebuildColumns()
{
    MeasureTitles();
    m_grid.ClearColumnFieldIds();
    m_grid.SetColumnFieldIds(m_columnIds);
    CStringArray titles;
    GetColumnTitles(&titles, m_nColumnSet);
    // On failure m_bInitialised is not set, so after a first attempt RefitIfInitialised stays idle
    // and Reset(TRUE) tries again.
    if (!m_grid.SetColumns(m_widths, titles))
        return;
    m_grid.SetRowCount(static_cast<int>(m_members.GetSize()));
    m_grid.SetRowHeight(GetRowTextHeight());
    m_grid.SetSelectedRow(0);
    m_grid.ShowHeader(m_bShowHeader);
    m_nTopRow = m_nSelRow = 0;
    m_bInitialised = TRUE;
}

// Measures a CJK glyph in the settings' font, and gives 0 without a font or a window. The old font
// goes back before the DC is released, as a font must not stay selected there.
int CSectorIdxInfo::GetRowTextHeight()
{
    CSectorModeData* pData = GetModeData();
    CFont* pFont = pData != NULL ? pData->GetFont(0) : NULL;
    if (pFont == NULL || m_hWnd == NULL)
        return 0;
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(pFont);
    const int nHeight = dc.GetTextExtent("國").cy;
    dc.SelectObject(pOld);
    return nHeight;
}

void CSectorIdxInfo::DetachCalc()
{
    m_grid.SetCalcService(NULL);
    m_grid.ResetRatioCaches(FALSE);
}

void CSectorIdxInfo::LoadAll()
{
    // List and index are cleared together, since the index holds positions in the list.
    m_members.RemoveAll();
    m_memberIndex.clear();
    LoadMembers(GetIndexStockKey());
    m_grid.ScrollTo(m_nTopRow);
    std::vector<CString> members;
    for (int i = 0; i < m_members.GetSize(); ++i)
        members.push_back(m_members[i]);
    // Handed over before the test for an empty list, so that the grid drops its former members in
    // that case too.
    m_grid.SetMembers(members);
    if (m_members.GetSize() == 0) {
        DetachCalc();
        return;
    }
    SubscribeMembers();
    BuildBaseStockList();
    BuildBaseTable();
    CreateCalcService();
    m_grid.SetColumnFieldIds(m_columnIds);
    // m_pCalc keeps ownership and the grid gets a plain pointer, so it is passed again after
    // CreateCalcService, here as in SetColumnSet.
    m_grid.SetCalcService(m_pCalc.get());
    m_grid.ResetRatioCaches(HasRatioColumn());
    m_grid.ScrollTo(m_nTopRow);
}

void CSectorIdxInfo::OnColorSetChange()
{
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors == NULL)
        return;
    m_scrollBar.ColorSetChange(pColors->GetStyle());
    m_tabs.SetBKColor(pColors->GetStyle(), pColors->GetColor(20));
    m_grid.Invalidate(FALSE);
    m_tabs.Invalidate(FALSE);
    Invalidate(FALSE);
}

void CSectorIdxInfo::OnFontChange()
{
    if (m_grid.m_hWnd == NULL)
        return;
    // The row height is derived from the font, so it is measured anew before the layout.
    m_grid.SetRowHeight(GetRowTextHeight());
    LayoutToClient();
    RecalcColumnWidths();
    m_grid.Invalidate(FALSE);
    Invalidate(FALSE);
}

void CSectorIdxInfo::SetScreenStart(int nRow)
{
    if (CSectorModeData* pData = GetModeData())
        pData->SetScreenStart(GetSlot(), static_cast<UINT>(nRow));
}

int CSectorIdxInfo::GetScreenStart()
{
    CSectorModeData* pData = GetModeData();
    return pData != NULL ? static_cast<int>(pData->GetScreenStart(GetSlot())) : 0;
}

void CSectorIdxInfo::ShowTabs(BOOL bShow)
{
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors == NULL || m_tabs.m_hWnd == NULL)
        return;
    // Set only past the checks above. While it is FALSE, OnTabSelChange ignores the tabs.
    m_bTabsShown = bShow;
    m_tabs.FillTabs(HasThreeTabs());
    m_tabs.SetCurSel(TabOfSet(m_nColumnSet), FALSE);
    m_tabs.SetBKColor(pColors->GetStyle(), pColors->GetColor(20));
    if (CSectorModeData* pData = GetModeData())
        m_tabs.SetTabFont(pData->GetFont(0), FALSE);
    m_tabs.SetTabRotate(FALSE);
}

// Stored counting from 1: the first tab, index 0, is kept as 1.
void CSectorIdxInfo::StoreTabType(CSectorModeData* pData, int nTab)
{
    pData->SetCSTabType(nTab + 1);
}

void CSectorIdxInfo::OnTabSelChange()
{
    if (!m_bTabsShown)
        return;
    const int nTab = m_tabs.GetCurSel();
    // GetCurSel may give no valid index, for instance when no tab is selected; such a value must
    // not reach the settings.
    if (nTab < 0 || nTab >= m_tabs.GetTabCount())
        return;
    if (CSectorModeData* pData = GetModeData())
        StoreTabType(pData, nTab);
    // A tab's position and its column set number are different things; SetOfTab converts one into
    // the other, and TabOfSet goes back in ShowTabs.
    SetColumnSet(SetOfTab(nTab));
    m_grid.Invalidate(FALSE);
}

// Handles the tab control's own command and marks the page as modified, which a direct call of
// OnTabSelChange does not.
void CSectorIdxInfo::OnTabCommand()
{
    OnTabSelChange();
    if (auto* pPane = dynamic_cast<CSectorPaneWnd*>(GetParent()))
        pPane->SetPageModified(1);
}

// Returns the position in m_members, not a grid row, and hands out the text held there. On a miss
// it gives -1 and an empty text.
int CSectorIdxInfo::FindMember(const CString& strSymbol, CString* pMember) const
{
    const auto it = m_memberIndex.find(strSymbol);
    if (it == m_memberIndex.end() || it->second < 0 || it->second >= m_members.GetSize()) {
        pMember->Empty();
        return -1;
    }
    *pMember = m_members[it->second];
    return it->second;
}

CStockKey* CSectorIdxInfo::GetActiveStockKey()
{
    CSectorModeData* pData = GetModeData();
    if (pData == NULL)
        return NULL;
    CString strMember;
    FindMember(pData->GetActiveSymbolID(GetSlot()), &strMember);
    return m_grid.GetKeyOfSymbol(strMember);
}

void CSectorIdxInfo::SetActiveSymbol(const CString& strSymbol)
{
    CSectorModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    // Keeps the outgoing symbol for OnActiveSymbolChanged, which must therefore be called after
    // this method. With "A" active, setting "B" leaves "A" here, and the comparison sees a change.
    m_strPrevSymbol = pData->GetActiveSymbolID(GetSlot());
    pData->SetActiveSymbolID(GetSlot(), strSymbol);
}

void CSectorIdxInfo::SaveSort(int nFieldId, int nState)
{
    if (CSectorModeData* pData = GetModeData()) {
        pData->SetSortFieldId(GetSlot(), static_cast<UINT>(nFieldId));
        pData->SetSortState(GetSlot(), static_cast<UINT>(nState));
    }
}

void CSectorIdxInfo::OnActiveSymbolChanged(const CString& strSymbol)
{
    auto* pPane = dynamic_cast<CSectorPaneWnd*>(GetParent());
    // Choosing the same symbol again, or one that differs only in letter case, does not touch the
    // page.
    if (pPane == NULL || GetModeData() == NULL || m_strPrevSymbol.CompareNoCase(strSymbol) == 0)
        return;
    if (ActiveSymbolReloads()) {
        pPane->RefreshIndexInfo();
        pPane->SetPageModified(2);
    } else {
        pPane->SetPageModified(1);
    }
}

void CSectorIdxInfo::RestoreActiveSymbol()
{
    CSectorModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    const CString strActive = pData->GetActiveSymbolID(GetSlot());
    CString strMember;
    const int nMember = FindMember(strActive, &strMember);
    if (nMember >= 0) {
        m_strPrevSymbol = strActive;
        m_nSelRow = m_grid.RowOfMember(nMember);
    } else if (m_members.GetSize() > 0) {
        SetActiveSymbol(m_members[0]);
        // SetActiveSymbol has just stored the outgoing symbol here. Overwriting it with the new
        // one keeps this fallback to the first member from counting as a change later.
        m_strPrevSymbol = m_members[0];
    }
}

void CSectorIdxInfo::RestoreSort()
{
    CSectorModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    // The sort is stored by field, as a field's column depends on the set: field 79 is column 1 in
    // set 0 but column 5 in set 1 of the main table.
    m_nSortFieldId = static_cast<int>(pData->GetSortFieldId(GetSlot()));
    const int nCol = m_grid.FindColumnOfField(m_nSortFieldId);
    m_grid.SetSort(nCol, static_cast<int>(pData->GetSortState(GetSlot())));
    m_grid.Resort();
    if (nCol >= 0 && nCol < m_nColumnCount)
        m_nSelRow = m_grid.GetSelectedPosition();
}

void CSectorIdxInfo::ReapplySort()
{
    const int nCol = m_grid.FindColumnOfField(m_nSortFieldId);
    const int nState = m_grid.GetSortState();
    // If the present set lacks the sort field, the rows are sorted with column 0 and state 0.
    // Afterwards the grid gets column -1 and the former state back, so the state is there for a
    // set that has the field.
    if (nCol == -1)
        m_grid.SetSort(0, 0);
    m_grid.Resort();
    m_grid.SetSort(nCol, nState);
}

BOOL CSectorIdxInfo::GetColumnSetTable(int nSet, std::vector<int>* pFields, std::vector<UINT>* pTitles) const
{
    return LookUpSet(MainColumnSets(), nSet, pFields, pTitles);
}

BOOL CSectorIdxInfoFI::GetColumnSetTable(int nSet, std::vector<int>* pFields, std::vector<UINT>* pTitles) const
{
    return LookUpSet(FIColumnSets(), nSet, pFields, pTitles);
}

// Must follow a change of m_nColumnSet: ids, count and widths are used together and have to match
// in length.
void CSectorIdxInfo::BuildColumnIds()
{
    std::vector<UINT> titles;
    GetColumnSetTable(m_nColumnSet, &m_columnIds, &titles);
    m_nColumnCount = static_cast<int>(m_columnIds.size());
    m_widths.resize(static_cast<size_t>(m_nColumnCount));
}

CStockKey* CSectorIdxInfo::GetIndexStockKey()
{
    auto* pPane = dynamic_cast<CSectorPaneWnd*>(GetParent());
    // Set 0 takes the pane's key 1, the other sets take key 2.
    return pPane != NULL ? pPane->GetInfoStockKey(m_nColumnSet != 0 ? 2 : 1) : NULL;
}

CStockKey* CSectorIdxInfoFI::GetIndexStockKey()
{
    auto* pPane = dynamic_cast<CSectorPaneWnd*>(GetParent());
    // Key 1 whichever column set is shown, unlike the base class.
    return pPane != NULL ? pPane->GetInfoStockKey(1) : NULL;
}

void CSectorIdxInfo::GetColumnTitles(CStringArray* pTitles, int nSet)
{
    pTitles->RemoveAll();
    std::vector<int> fields;
    std::vector<UINT> titles;
    GetColumnSetTable(nSet, &fields, &titles);
    for (UINT nID : titles)
        pTitles->Add(LoadResString(nID));
}

// Before the columns are built there is nothing to fit.
void CSectorIdxInfo::RefitIfInitialised()
{
    if (!m_bInitialised)
        return;
    RecalcColumnWidths();
    LayoutToClient();
    m_grid.Invalidate(FALSE);
}

void CSectorIdxInfo::LayoutToClient()
{
    const CSize size = ClientSize();
    Layout(size.cx, size.cy);
}

// Members "A" and "B" give "A,B"; no members give an empty text, which Refresh tests before asking
// for data.
CString CSectorIdxInfo::JoinedMembers() const
{
    CString strList;
    for (int i = 0; i < m_members.GetSize(); ++i)
        strList += (i > 0 ? "," : "") + m_members[i];
    return strList;
}

void CSectorIdxInfo::SetShowHeader(BOOL bShow)
{
    if (bShow == m_bShowHeader)
        return;
    // Kept even without a grid window, because RebuildColumns applies it when the columns are
    // made.
    m_bShowHeader = bShow;
    if (m_grid.m_hWnd != NULL)
        m_grid.ShowHeader(bShow);
    RefitIfInitialised();
}

void CSectorIdxInfo::SetShowUpDownSymbol(BOOL bShow)
{
    if (bShow == m_bShowUpDown)
        return;
    m_bShowUpDown = bShow;
    m_grid.SetShowUpDown(bShow);
    RefitIfInitialised();
}

void CSectorIdxInfo::SetColumnSet(int nSet)
{
    // Only the number is noted; Init reads it through BuildColumnIds when it builds the table.
    if (!m_bInitialised) {
        m_nColumnSet = nSet;
        return;
    }
    // Remembered as a member because the new sort may move it to another row; RowOfMember finds
    // that row after sorting.
    const int nMember = m_grid.MemberOfRow(m_nSelRow);
    const int nState = m_grid.GetSortState();
    m_nColumnSet = nSet;
    BuildColumnIds();
    CreateCalcService();
    m_grid.SetColumnFieldIds(m_columnIds);
    m_grid.SetCalcService(m_pCalc.get());
    m_grid.ResetRatioCaches(HasRatioColumn());
    MeasureTitles();
    CStringArray titles;
    GetColumnTitles(&titles, nSet);
    if (!m_grid.SetColumns(m_widths, titles))
        return;
    m_grid.SetRowCount(static_cast<int>(m_members.GetSize()));
    m_grid.SetRowHeight(GetRowTextHeight());
    m_bInitialised = TRUE;
    // Works like ReapplySort, with the sort field looked up among the new columns. m_nSortFieldId
    // itself is unchanged, so the sort returns when a later set has the field again.
    const int nCol = m_grid.FindColumnOfField(m_nSortFieldId);
    m_grid.ResetSortStates();
    if (nCol == -1)
        m_grid.SetSort(0, 0);
    else
        m_grid.SetSort(nCol, nState);
    m_grid.Resort();
    m_grid.SetSort(nCol, nState);
    m_nSelRow = m_grid.RowOfMember(nMember);
    RecalcColumnWidths();
    LayoutToClient();
    m_bRecheckWidths = TRUE;
    m_nTickCount = 2;
}

void CSectorIdxInfo::Show(BOOL bShow)
{
    if (bShow) {
        // Both ways end in Refresh(TRUE), which subscribes the members through LoadAll. The flag
        // is dropped only after that has run.
        if (m_bRefreshPending) {
            Refresh(TRUE);
            m_bRefreshPending = FALSE;
        } else {
            SubscribeMembers();
            Refresh(TRUE);
        }
        if (m_hWnd != NULL)
            SetTimer(kWidthTimer, kWidthTimerMillis, NULL);
        return;
    }
    if (m_hWnd != NULL)
        KillTimer(kWidthTimer);
    // The quote list is updated, not removed, while the window is hidden; its id stays valid until
    // the destructor.
    if (m_dwQuoteList != 0)
        m_pool.UpdateQuoteListWithData(m_dwQuoteList, "", TRUE, FALSE);
}

void CSectorIdxInfo::RequeryAll()
{
    // While Refresh runs the table counts as not built, so RefitIfInitialised does nothing;
    // Refresh sets the flag again at its end.
    m_bInitialised = FALSE;
    Refresh(TRUE);
}

// Unlike Refresh, gives up selection and scroll position and builds the columns anew.
void CSectorIdxInfo::Reload()
{
    m_bInitialised = FALSE;
    m_nSelRow = m_nTopRow = 0;
    m_grid.ScrollTo(0);
    m_grid.SetRowCount(0);
    m_grid.SetSelectedRow(0);
    SetActiveSymbol("");
    ResetTextCache();
    Init(TRUE);
    if (m_members.GetSize() > 0) {
        // The selected row is converted first: if sorting put member 3 on top, row 0 must yield
        // m_members[3]. Trailing blanks are cut before the symbol is stored.
        CString strSymbol = m_members[m_grid.MemberOfRow(m_nSelRow)];
        strSymbol.TrimRight();
        SetActiveSymbol(strSymbol);
    }
    m_grid.Invalidate(FALSE);
}

void CSectorIdxInfo::Refresh(BOOL bRequery)
{
    if (m_pCalc != NULL)
        m_pCalc->ResetQuoteCells();
    if (bRequery) {
        // Built from the members held so far, as LoadAll replaces the list further down.
        const CString strList = JoinedMembers();
        if (!strList.IsEmpty())
            m_pool.UpdateStocksData(1, strList);
        m_grid.ResetRatioCaches(FALSE);
        if (m_grid.m_hWnd != NULL) {
            m_grid.Invalidate(FALSE);
            // Repaints at once, before the reload below, instead of waiting for the next paint
            // message.
            m_grid.UpdateWindow();
        }
    }
    BuildColumnIds();
    LoadAll();
    m_grid.SetRowCount(static_cast<int>(m_members.GetSize()));
    LayoutToClient();
    RecalcColumnWidths();
    m_bInitialised = TRUE;
}

void CSectorIdxInfo::SelectSymbol(const CString& strSymbol)
{
    CString strMember;
    if (FindMember(strSymbol, &strMember) < 0)
        return;
    // The next three calls depend on their order: this one records the previous symbol, the second
    // compares with it, and RestoreActiveSymbol then makes the new symbol the previous one. A
    // symbol outside the list has already been turned away.
    SetActiveSymbol(strSymbol);
    OnActiveSymbolChanged(strSymbol);
    RestoreActiveSymbol();
    RecalcColumnWidths();
    LayoutToClient();
    ReapplySort();
}

BOOL CSectorIdxInfo::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (GetModeData() != NULL) {
        const auto* pInfo = reinterpret_cast<const NMTABLECELL*>(lParam);
        if (wParam == kNotifySelectionMoved) {
            m_nSelRow = m_grid.GetSelectedPosition();
        } else if (pInfo != NULL && pInfo->hdr.code == TABLE_NOTIFY_HEADERCLICK) {
            m_grid.SortByHeaderClick(pInfo->nCol);
            // Taken over from the grid so that SetColumnSet and ReapplySort can find the clicked
            // field again.
            m_nSortFieldId = m_grid.GetSortFieldId();
            m_nSelRow = m_grid.GetSelectedPosition();
        } else if (pInfo != NULL && pInfo->hdr.code == TABLE_NOTIFY_CELLCLICK) {
            const int nRow = pInfo->nRow;
            // nRow counts from the first visible row. With m_nTopRow 20, a click on row 3 means
            // list row 23; among 22 members that lies below the last one and is ignored.
            if (m_members.GetSize() > 0 && nRow != -1 && nRow + m_nTopRow < m_members.GetSize()) {
                m_grid.SetSelectedRow(nRow);
                m_grid.InvalidateRow(nRow, FALSE);
                m_nSelRow = nRow + m_nTopRow;
            }
        }
    }
    // Answered here even without settings; the other notifications go on to CWnd, also after being
    // handled above.
    if (wParam == kNotifySelectionMoved)
        return TRUE;
    return CWnd::OnNotify(wParam, lParam, pResult);
}

void CSectorIdxInfoFI::StoreTabType(CSectorModeData* pData, int nTab)
{
    // Stored counting from 0: tab 1 is kept as 1, where the base class keeps 2.
    pData->SetFITabType(nTab);
}
