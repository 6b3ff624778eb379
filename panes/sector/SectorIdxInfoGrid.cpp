/*
 * Turns a list of member symbols and their computed quote fields into a sortable table, and feeds
 * the drawing code its colours, fonts and ratio texts. Two numberings run through it: the member
 * index, which counts along m_symbols and the calc service's rows, and the display position, which
 * the user sees. Resort copies the field values into m_sortRows, orders them and writes the result
 * to the row map; while m_sortRows is empty the two numberings coincide. The pool, the members and
 * the column field ids have to be in place before a sort, since rows without a key get no values.
 * The ratio texts follow their own path, through two caches keyed by the stock key's ID.
 */
#include "panes/sector/SectorIdxInfoGrid.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "frame/MainFrame.h"
#include "outside/MULog/MULog.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "panes/option/calc/CalcFieldService.h"
#include "panes/sector/SectorIdxInfo.h"
#include "panes/sector/SectorModeData.h"
#include "panes/sector/SectorPaneWnd.h"
#include "quotedata/QuoteCellDraw.h"
#include "quotedata/SymbolTextUtil.h"

#include <algorithm>
#include <cfloat>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kNameField = 2;
constexpr int kShareField = 159;
constexpr int kAverageField = 177;
// The mark for a missing number: only the top bit set, which is -2147483648 with the 32-bit long
// of Windows. Results from the stock keys and from the calc service are both compared with it.
constexpr long kNoValue = static_cast<long>(0x80000000);

CString Format2(double d)
{
    CString str;
    str.Format("%.2f", d);
    return str;
}

// The ID string is the lookup key of both ratio caches, so storing and reading must both build it
// here.
CString KeyID(CStockKey* pKey)
{
    CString strID;
    pKey->GetID(strID, 0);
    return strID;
}

} // namespace

// Tooltip requests are routed in their wide and narrow forms, because the tooltip control may send
// either one; both reach the same handler.
BEGIN_MESSAGE_MAP(CSectorIdxInfoGrid, CQuoteGridWnd)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEWHEEL()
    ON_WM_SETCURSOR()
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
    ON_WM_CONTEXTMENU()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipText)
END_MESSAGE_MAP()

int CSectorIdxInfoGrid::Create(CWnd* pParent, const RECT& rect, UINT nID, int nColumns)
{
    // The grid passes itself as the data source too, through its private CQuoteGridSource base, so
    // the base class calls back into the Get... overrides of this class.
    if (!CQuoteGridWnd::Create(pParent, rect, nID, this))
        return -1;
    EnableColumnResize(FALSE);
    // One slot per column, all 0, which means no field yet. A negative count is taken as none, as
    // the cast to size_t would otherwise ask for a huge vector.
    m_fields.assign(static_cast<size_t>(std::max(nColumns, 0)), 0);
    SetFixedColumnCount(nColumns);
    ScrollToColumn(nColumns + 1);
    ShowSelection(1);
    EnableTimerSink(TRUE);
    return 0;
}

CSectorPaneWnd* CSectorIdxInfoGrid::SectorPane() const
{
    // Gives NULL both when no owner was set and when the owner is some other kind of window, so
    // callers have one case to test.
    return dynamic_cast<CSectorPaneWnd*>(m_pOwnerPane);
}

CSectorModeData* CSectorIdxInfoGrid::GetModeData() const
{
    CSectorPaneWnd* pPane = SectorPane();
    return pPane != NULL ? pPane->GetSectorModeData() : NULL;
}

// The old sort rows hold indexes into the previous list, so they are dropped before the order is
// published. The table then shows member order until the next Resort, while the sort column and
// state stay as they were.
void CSectorIdxInfoGrid::SetMembers(const std::vector<CString>& members)
{
    m_symbols = members;
    m_sortRows.clear();
    PublishOrder();
}

// The sort rows were filled from the previous service and go with it. The grid keeps the bare
// pointer, so the service must outlive its use here or be replaced by NULL first.
void CSectorIdxInfoGrid::SetCalcService(CCalcFieldService* pService)
{
    m_pCalc = pService;
    m_sortRows.clear();
    PublishOrder();
}

BOOL CSectorIdxInfoGrid::SetColumns(const std::vector<UINT>& widths, const CStringArray& titles)
{
    // Compared before anything is removed, so a call with unequal counts leaves the present
    // columns untouched.
    if (widths.size() != static_cast<size_t>(titles.GetSize()))
        return FALSE;
    RemoveAllColumns();
    for (int i = 0; i < titles.GetSize(); ++i)
        AddColumn(titles[i], static_cast<int>(widths[static_cast<size_t>(i)]), TRUE);
    return TRUE;
}

int CSectorIdxInfoGrid::GetColumnFieldId(int nCol) const
{
    return nCol >= 0 && nCol < static_cast<int>(m_fields.size()) ? m_fields[static_cast<size_t>(nCol)] : 0;
}

int CSectorIdxInfoGrid::FindColumnOfField(int nField) const
{
    // Cleared slots hold 0, so a search for 0 would find an unassigned column instead of reporting
    // none.
    if (nField == 0)
        return -1;
    const auto it = std::find(m_fields.begin(), m_fields.end(), nField);
    return it != m_fields.end() ? static_cast<int>(it - m_fields.begin()) : -1;
}

void CSectorIdxInfoGrid::SetColumnWidthValue(int nCol, int nWidth)
{
    // GetColumn doubles as the range check for the index below. Only the stored width changes;
    // laying out and repainting are left to the caller.
    if (GetColumn(nCol) != NULL)
        m_columns[static_cast<size_t>(nCol)].nWidth = nWidth;
}

int CSectorIdxInfoGrid::RecalcColumns()
{
    return CTableWndBase::RecalcColumns();
}

// A position past the sorted rows yields the last row's member, and a negative one the first
// row's. Without sort rows the position comes back unchecked, so callers must still test it
// against the member count.
int CSectorIdxInfoGrid::MemberOfRow(int nPos) const
{
    if (m_sortRows.empty())
        return nPos;
    const int nLast = static_cast<int>(m_sortRows.size()) - 1;
    return m_sortRows[static_cast<size_t>(std::clamp(nPos, 0, nLast))].nMember;
}

// The inverse of MemberOfRow, by linear search. A member without a sort row is returned as its own
// position, which is right for the unsorted table.
int CSectorIdxInfoGrid::RowOfMember(int nMember) const
{
    for (size_t p = 0; p < m_sortRows.size(); ++p) {
        if (m_sortRows[p].nMember == nMember)
            return static_cast<int>(p);
    }
    return nMember;
}

CStockKey* CSectorIdxInfoGrid::GetKeyOfSymbol(const CString& strSymbol) const
{
    if (m_pPool == NULL)
        return NULL;
    // An empty symbol stands for the first member of the list, or for no key when the list is
    // empty.
    if (strSymbol.IsEmpty())
        return m_symbols.empty() ? NULL : m_pPool->GetPoolStockKey(m_symbols.front());
    return m_pPool->GetPoolStockKey(strSymbol);
}

CStockKey* CSectorIdxInfoGrid::GetMemberKey(int nMember) const
{
    if (m_pPool == NULL || nMember < 0 || nMember >= static_cast<int>(m_symbols.size()))
        return NULL;
    return m_pPool->GetPoolStockKey(m_symbols[static_cast<size_t>(nMember)]);
}

BOOL CSectorIdxInfoGrid::SetSelectedRow(int nVisibleRow)
{
    return SelectRow(nVisibleRow);
}

BOOL CSectorIdxInfoGrid::ScrollTo(int nTop)
{
    // The parent window is told the new start row as well, so that its own record agrees with the
    // grid's top row.
    if (auto* pInfo = dynamic_cast<CSectorIdxInfo*>(GetParent()))
        pInfo->SetScreenStart(nTop);
    SetTopRow(nTop);
    return TRUE;
}

// Only records the sort; the rows move at the next Resort. Setting the last column too makes a
// following click on it continue the cycle: after SetSort(3, 1) a click on column 3 gives state 2,
// not 1 again.
void CSectorIdxInfoGrid::SetSort(int nCol, int nState)
{
    m_nSortColumn = m_nLastSortColumn = nCol;
    m_nSortState = nState;
    if (nCol >= 0 && nCol < SECTOR_IDXGRID_COLUMNS)
        m_columnStates[static_cast<size_t>(nCol)] = nState;
}

int CSectorIdxInfoGrid::GetSortFieldId() const
{
    if (m_nSortColumn < 0 || m_nSortColumn >= GetColumnCount())
        return 0;
    return GetColumnFieldId(m_nSortColumn);
}

// Forgetting the last column makes the next header click start at descending, whichever column it
// hits. The current sort column and state are kept, so the order shown does not change.
void CSectorIdxInfoGrid::ResetSortStates()
{
    m_nLastSortColumn = -1;
    m_columnStates.fill(0);
}

void CSectorIdxInfoGrid::ToggleSortState()
{
    if (m_nSortColumn < 0 || m_nSortColumn >= SECTOR_IDXGRID_COLUMNS)
        return;
    int& nState = m_columnStates[static_cast<size_t>(m_nSortColumn)];
    if (m_nSortColumn != m_nLastSortColumn) {
        m_nLastSortColumn = m_nSortColumn;
        // A newly chosen column starts at descending whatever state it had before. Further clicks
        // on it go 1, 2, 0 and then 1 again.
        nState = 1;
    } else {
        nState = (nState + 1) % 3;
    }
    m_nSortState = nState;
}

void CSectorIdxInfoGrid::BuildSortRows()
{
    const int nColumns = std::min(GetColumnCount(), SECTOR_IDXGRID_COLUMNS);
    // Leaves the existing sort rows as they are when there is nothing to build from, so callers
    // have to test m_sortRows themselves.
    if (m_pCalc == NULL || m_pCalc->GetRowCount() < 1 || nColumns < 1)
        return;
    const int nRows = m_pCalc->GetRowCount();
    m_sortRows.resize(static_cast<size_t>(nRows));
    for (int i = 0; i < nRows; ++i) {
        CSectorIdxSortRow& row = m_sortRows[static_cast<size_t>(i)];
        // Rows are rebuilt in member order, which undoes any earlier sort until SortRows runs
        // again.
        row.nMember = i;
        CStockKey* pKey = GetMemberKey(i);
        for (int s = 0; s < nColumns; ++s) {
            const int nField = GetColumnFieldId(s);
            double dValue = QUOTE_NO_SORT_VALUE;
            CString strText = "--";
            // The two ratio fields take their number from the displayed text, so they sort by the
            // rounded two-decimal value. For "--" the no-value number stays in place.
            if (pKey != NULL && (nField == kShareField || nField == SECTOR_RATIO_FIELD)) {
                GetRatioFieldText(pKey, nField, strText);
                if (strText != "--")
                    dValue = atof(strText);
            } else if (pKey != NULL) {
                const double d = m_pCalc->GetFieldNumber(i, nField, 1, strText);
                // Three different marks can stand for a missing number here; all are folded into
                // QUOTE_NO_SORT_VALUE so that such rows compare as equal.
                if (d != DBL_MIN && d != QUOTE_NO_SORT_VALUE && static_cast<long>(d) != kNoValue)
                    dValue = d;
            }
            row.fields[static_cast<size_t>(s)] = nField;
            row.values[static_cast<size_t>(s)] = dValue;
            row.texts[static_cast<size_t>(s)] = strText;
        }
    }
}

// Needs at least one sort row and a column index that is not negative; Resort tests both before
// calling. The name column compares by text, the others by number.
void CSectorIdxInfoGrid::SortRows()
{
    const size_t nCol = static_cast<size_t>(m_nSortColumn);
    const int nState = m_nSortState;
    const BOOL bText = m_sortRows.front().fields[nCol] == kNameField;
    std::sort(m_sortRows.begin(), m_sortRows.end(), [=](const CSectorIdxSortRow& a, const CSectorIdxSortRow& b) {
        // State 0 returns to the member list's order by sorting on the index, so no copy of the
        // original order is kept.
        if (nState == 0)
            return a.nMember < b.nMember;
        int nOrder = 0;
        if (bText)
            nOrder = strcmp(a.texts[nCol], b.texts[nCol]);
        else if (a.values[nCol] != b.values[nCol])
            nOrder = a.values[nCol] < b.values[nCol] ? -1 : 1;
        // The comparison stays strict, as std::sort requires: for equal values nOrder is 0 and
        // neither row comes before the other.
        return nState == 1 ? nOrder > 0 : nOrder < 0;
    });
}

void CSectorIdxInfoGrid::PublishOrder()
{
    const int nCount = static_cast<int>(m_symbols.size());
    std::vector<CQuoteRow> rows(static_cast<size_t>(nCount));
    for (int p = 0; p < nCount; ++p) {
        CQuoteRow& row = rows[static_cast<size_t>(p)];
        row.nListPos = p;
        // The calc service may have more rows than there are members, so an index from the sort
        // rows is limited to the list before it is used. With no members the loop does not run and
        // the clamp never sees an upper bound of -1.
        row.nIndex = std::clamp(MemberOfRow(p), 0, nCount - 1);
        row.strSymbol = m_symbols[static_cast<size_t>(row.nIndex)];
    }
    SetRowMap(rows, nCount);
}

void CSectorIdxInfoGrid::SortByHeaderClick(int nCol)
{
    // A negative column repeats the click on the current sort column.
    if (nCol >= 0)
        m_nSortColumn = nCol;
    BuildSortRows();
    ToggleSortState();
    // Saved after the toggle, so that the new state is stored, and as a field id rather than a
    // column number.
    if (auto* pInfo = dynamic_cast<CSectorIdxInfo*>(GetParent()))
        pInfo->SaveSort(GetSortFieldId(), m_nSortState);
    Resort();
}

void CSectorIdxInfoGrid::Resort()
{
    if (m_pCalc == NULL) {
        if (m_hWnd != NULL)
            Invalidate(FALSE);
        return;
    }
    if (m_pCalc->GetRowCount() < 1)
        return;
    BuildSortRows();
    if (m_sortRows.empty() || m_nSortColumn < 0 || m_nSortColumn >= GetColumnCount())
        return;
    // The selected member stays selected wherever it moves to.
    const int nSelMember = MemberOfRow(GetSelectedPosition());
    SortRows();
    PublishOrder();
    const int nPos = RowOfMember(nSelMember);
    // At least one row counts as visible, even in a window too low to show one. With top row 10
    // and 5 rows, positions 10 to 14 need no scrolling and 15 does.
    const int nFit = std::max(RowFromY(0), 1);
    if (m_hWnd != NULL && (nPos < GetTopRow() || nPos >= GetTopRow() + nFit)) {
        CWnd* pParent = GetParent();
        if (pParent != NULL) {
            pParent->SendMessage(WM_NOTIFY, static_cast<WPARAM>(7580), 0);
            pParent->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, nPos), 0);
        }
    }
    // The top row is read again because the messages above are handled before SendMessage returns
    // and may have moved it.
    if (nPos >= GetTopRow() && nPos < GetTopRow() + nFit)
        SelectRow(nPos - GetTopRow());
    if (m_hWnd != NULL)
        Invalidate(FALSE);
}

// The result means different things by field: for 159 the value cut to a whole number, for the
// ratio field the length of the text, and kNoValue for both when data is missing. The text is "--"
// in that case.
long CSectorIdxInfoGrid::GetRatioFieldText(CStockKey* pKey, int nField, CString& strText)
{
    strText = "--";
    if (pKey == NULL || (nField != kShareField && nField != SECTOR_RATIO_FIELD))
        return kNoValue;
    CString str159;
    const double d159 = pKey->GetDoubleFieldString(kShareField, str159);
    const long n159 = d159 == QUOTE_NO_SORT_VALUE ? kNoValue : static_cast<long>(d159);
    if (nField == kShareField) {
        if (n159 != kNoValue)
            strText = Format2(atof(str159));
        return n159;
    }
    CString str177;
    const int n177 = pKey->GetFieldString(kAverageField, str177, 0);
    if (n177 == static_cast<int>(kNoValue))
        CMULog()(256).Write("CSectorIdxInfoGrid 10DayAvgMatch::InvalidField ");
    if (n177 == static_cast<int>(kNoValue) || n159 == kNoValue)
        return kNoValue;
    // With "12.5" in field 159 and "0.1" in field 177 this is 12.5 - 0.1 * 100, so the text is
    // "2.50" and the result 4.
    strText = Format2(atof(str159) - atof(str177) * 100);
    return strText.GetLength();
}

CString CSectorIdxInfoGrid::GetCachedRatioText(int nField, CStockKey* pKey) const
{
    if (pKey == NULL)
        return "--";
    const auto& texts = nField == SECTOR_RATIO_FIELD ? m_texts1034 : m_texts159;
    const auto it = texts.find(KeyID(pKey));
    return it != texts.end() ? it->second : CString("--");
}

// TRUE means that the text is new or differs from the stored one, which UpdateChangedRatioCells
// takes as the signal to mark the cell. The first text stored for a key counts as a change, even
// "--".
BOOL CSectorIdxInfoGrid::UpdateRatioCache(CStockKey* pKey, int nField)
{
    if (pKey == NULL)
        return FALSE;
    CString strText;
    GetRatioFieldText(pKey, nField, strText);
    auto& texts = nField == SECTOR_RATIO_FIELD ? m_texts1034 : m_texts159;
    const CString strID = KeyID(pKey);
    const auto it = texts.find(strID);
    if (it != texts.end() && it->second.CompareNoCase(strText) == 0)
        return FALSE;
    texts[strID] = strText;
    return TRUE;
}

void CSectorIdxInfoGrid::ResetRatioCaches(BOOL bFill)
{
    m_texts159.clear();
    m_texts1034.clear();
    // Filling at once keeps the next UpdateChangedRatioCells from marking cells merely because the
    // cache was empty.
    if (!bFill)
        return;
    for (int i = 0; i < static_cast<int>(m_symbols.size()); ++i) {
        if (CStockKey* pKey = GetMemberKey(i)) {
            UpdateRatioCache(pKey, kShareField);
            UpdateRatioCache(pKey, SECTOR_RATIO_FIELD);
        }
    }
}

void CSectorIdxInfoGrid::UpdateChangedRatioCells()
{
    if (m_sortRows.empty() || m_pCalc == NULL || m_pCalc->GetRowCount() < 1 || GetTopRow() < 0)
        return;
    const int nRows = std::min(m_pCalc->GetRowCount(), static_cast<int>(m_symbols.size()));
    for (int i = 0; i < nRows; ++i) {
        CStockKey* pKey = GetMemberKey(i);
        // Service rows and keys are both addressed by member index, so the sort order plays no
        // part here.
        CCalcFieldRow* pRow = m_pCalc->FindRow(i);
        if (pRow == NULL)
            break;
        for (int c = 0; c < pRow->GetCellCount(); ++c) {
            CCalcFieldCell* pCell = pRow->GetCellPtr(c);
            const int nField = pCell->GetFieldID();
            if ((nField == kShareField || nField == SECTOR_RATIO_FIELD) && UpdateRatioCache(pKey, nField)) {
                pCell->SetChanged(1);
                pCell->SetHighlight(1);
                // The stamp is set one second ahead of the current time.
                pCell->SetStamp(CTime::GetCurrentTime() + CTimeSpan(0, 0, 0, 1));
            }
        }
    }
}

void CSectorIdxInfoGrid::OnSize(UINT nType, int cx, int cy)
{
    CTableWndBase::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED && cx != 0 && cy != 0)
        ClearMarksInView();
}

void CSectorIdxInfoGrid::OnPaint()
{
    CSectorPaneWnd* pPane = SectorPane();
    if (pPane != NULL && pPane->IsSplitterDragging()) {
        // Constructing the paint DC validates the update region. Without it Windows would go on
        // sending WM_PAINT for as long as the splitter is dragged.
        CPaintDC dc(this);
        return;
    }
    CTableWndBase::OnPaint();
}

COLORREF CSectorIdxInfoGrid::GetGridColor(int nIndex)
{
    CColorSet* pColors = GetGridColorSet();
    return pColors != NULL ? pColors->GetColor(nIndex) : 0;
}

CFont* CSectorIdxInfoGrid::GetGridFont(BOOL bDigits)
{
    CSectorModeData* pData = GetModeData();
    return pData != NULL ? pData->GetFont(bDigits ? 1 : 0) : NULL;
}

CString CSectorIdxInfoGrid::GetMarkerText()
{
    return GetRowMarkText(this);
}

BOOL CSectorIdxInfoGrid::IsSplitterTracking()
{
    CSectorPaneWnd* pPane = SectorPane();
    return pPane != NULL && pPane->IsSplitterDragging();
}

BOOL CSectorIdxInfoGrid::IsFullScreenOf(CWnd* pWnd)
{
    CMainFrame* pFrame = GetMainFrameOf(pWnd);
    return pFrame != NULL && pFrame->IsBorderlessFullScreen();
}

CColorSet* CSectorIdxInfoGrid::GetGridColorSet()
{
    return GetColorSetOf(this);
}
