/*
 * Holds the column tables of the lists and applies them to a report control. QuickReportColumns
 * picks a table by kind and list; the two arranging functions then walk their ids or table rows
 * from left to right, setting visibility and position through ShowColumn and MoveColumn. A column
 * is looked up by its item index, which stays the same wherever the column is moved.
 */
#include "panes/reports/QuickReportColumns.h"

#include "trade/viewbase/MutReportCol.h"

#include <algorithm>
#include <iterator>

namespace {
const int L = 4;
const int C = 5;
const int R = 6;

// An ordinary column, 60 wide; the tables vary just its item index, caption, alignment and
// visibility.
COLUMNDESC Col(int nItem, UINT nCaption, int nAlign, bool bShown)
{
    return {RUNTIME_CLASS(CMutReportCol), nItem, nCaption, 60, -1, true, nAlign, false, bShown, true};
}
COLUMNDESC CheckCol(int nItem)
{
    return {RUNTIME_CLASS(CMutRepColCheck), nItem, 51026, 19, 8, true, L, true, true, false};
}
COLUMNDESC LinkCol(int nItem, UINT nCaption, int nWidth, bool bShown)
{
    return {RUNTIME_CLASS(CMutReportCol), nItem, nCaption, nWidth, -1, false, L, false, bShown, false};
}

// In each table the item indices run from 0 without a gap, matching the position in the table.
// They also choose the cell a column shows, so renumbering one means moving the cell in the row
// classes as well.
const COLUMNDESC kStockOrders[] = {Col(0, 51001, C, false), Col(1, 51025, C, false), CheckCol(2), LinkCol(3, 51002, 84, true),
    Col(4, 51005, C, true), Col(5, 51006, C, true), Col(6, 51032, C, true), Col(7, 51007, R, true), Col(8, 51011, R, true),
    Col(9, 51010, R, false), Col(10, 51012, R, true), Col(11, 51008, R, true), Col(12, 51017, C, true),
    Col(13, 51003, C, true), Col(14, 51016, R, false), Col(15, 51004, C, false), Col(16, 51029, C, false),
    Col(17, 51024, C, false), {RUNTIME_CLASS(CMutReportCol), 18, 51027, 38, -1, false, C, false, false, false}};

const COLUMNDESC kStockMatches[] = {Col(0, 51001, C, false), Col(1, 51025, C, false), Col(2, 51005, C, true),
    Col(3, 51006, C, true), Col(4, 51007, R, true), Col(5, 51013, R, true), Col(6, 51003, C, true)};

const COLUMNDESC kFutOptOrders[] = {Col(0, 51001, C, false), CheckCol(1), LinkCol(2, 51002, 84, true), Col(3, 51005, C, true),
    Col(4, 51006, C, true), Col(5, 51007, R, true), Col(6, 51011, R, false), Col(7, 51010, R, true), Col(8, 51012, R, true),
    Col(9, 51008, R, true), Col(10, 51017, C, true), Col(11, 51003, C, true), Col(12, 51016, R, false),
    Col(13, 51004, C, false), Col(14, 51029, C, false), Col(15, 51024, C, false),
    {RUNTIME_CLASS(CMutReportCol), 16, 51027, 38, -1, false, C, false, false, false}};

const COLUMNDESC kFutOptMatches[] = {Col(0, 51001, C, false), Col(1, 51005, C, true), Col(2, 51028, C, true),
    Col(3, 51006, C, true), Col(4, 51007, R, true), Col(5, 51014, R, true), Col(6, 51003, C, true)};

// The list provider reads items 10 and 13 of these rows by number and takes item 0 as the check
// column, so those indices must change together with its constants.
const COLUMNDESC kHKOrders[] = {CheckCol(0), LinkCol(1, 51002, 19, true), Col(2, 51005, C, true), Col(3, 51006, C, true),
    Col(4, 51007, R, true), Col(5, 51010, R, true), Col(6, 51012, R, true), Col(7, 51016, R, false), Col(8, 51008, R, false),
    Col(9, 51017, C, true), Col(10, 51003, C, true), Col(11, 51021, C, true), Col(12, 51022, C, true),
    {RUNTIME_CLASS(CMutReportCol), 13, 51023, 60, -1, true, C, false, false, false}, Col(14, 51001, C, false),
    Col(15, 51024, C, false)};

// Item 6 is the column the list provider sorts the fills by.
const COLUMNDESC kHKMatches[] = {Col(0, 51001, C, false), Col(1, 51018, R, false), Col(2, 51005, C, true),
    Col(3, 51006, C, true), Col(4, 51007, R, true), Col(5, 51031, R, true), Col(6, 51003, C, true),
    Col(7, 51019, R, false), Col(8, 51020, R, false), Col(9, 51021, C, true), Col(10, 51022, C, true)};

template <size_t N>
CQuickReportColumnTable Table(const COLUMNDESC (&columns)[N])
{
    // N is deduced from the array, so the count follows the table when rows are added. The pointer
    // stays valid because the tables live as long as the program.
    return {columns, static_cast<int>(N)};
}

const COLUMNDESC* TableRow(const COLUMNDESC* pTable, int nCount, int nItem)
{
    for (int i = 0; i < nCount; ++i)
        if (pTable[i].nItemIndex == nItem)
            return &pTable[i];
    return nullptr;
}

// Each move and each visibility change lays the report out again: a
// column already in place is left alone.
void MoveColumn(CXTPReportColumns* pColumns, CXTPReportColumn* pColumn, int nPosition)
{
    // IndexOf gives the present position, while ChangeColumnOrder is told the item index; the two
    // differ once a column has moved.
    if (pColumns->IndexOf(pColumn) != nPosition)
        pColumns->ChangeColumnOrder(nPosition, pColumn->GetItemIndex());
}

void ShowColumn(CXTPReportColumn* pColumn, BOOL bShow)
{
    // Both sides are reduced to bool first, as a BOOL may hold a nonzero value other than 1 and
    // would then look like a change.
    if ((pColumn->IsVisible() != FALSE) != (bShow != FALSE))
        pColumn->SetVisible(bShow);
}
}

CQuickReportColumnTable QuickReportColumns(int nKind, BOOL bMatches)
{
    switch (nKind) {
    case 1:
        return bMatches ? Table(kFutOptMatches) : Table(kFutOptOrders);
    case 2:
        return bMatches ? Table(kHKMatches) : Table(kHKOrders);
    // Any kind other than 1 and 2 gets the stock tables.
    default:
        return bMatches ? Table(kStockMatches) : Table(kStockOrders);
    }
}

void ArrangeColumnsByList(CXTPReportControl* pReport, const std::vector<int>& ids, const COLUMNDESC* pTable, int nTableCount,
    BOOL bTableVisibility)
{
    CXTPReportColumns* pColumns = pReport != nullptr ? pReport->GetColumns() : nullptr;
    if (pColumns == nullptr)
        return;
    // Going left to right, a move to position i leaves the positions before it settled: ids 5 and
    // 3 put item 5 first and item 3 second, with the rest behind. An id without a column still
    // uses up its position.
    for (int i = 0; i < static_cast<int>(ids.size()) && i < pColumns->GetCount(); ++i) {
        CXTPReportColumn* pColumn = pColumns->Find(ids[static_cast<size_t>(i)]);
        if (pColumn == nullptr)
            continue;
        const COLUMNDESC* pRow = TableRow(pTable, nTableCount, ids[static_cast<size_t>(i)]);
        // An id that the table doesn't know is shown even when the table decides visibility.
        ShowColumn(pColumn, bTableVisibility && pRow != nullptr ? pRow->bVisible : TRUE);
        MoveColumn(pColumns, pColumn, i);
    }
}

void ArrangeColumnsByTable(CXTPReportControl* pReport, const COLUMNDESC* pTable, int nTableCount, const std::vector<int>& hidden)
{
    CXTPReportColumns* pColumns = pReport != nullptr ? pReport->GetColumns() : nullptr;
    if (pColumns == nullptr)
        return;
    for (int i = 0; i < nTableCount && i < pColumns->GetCount(); ++i) {
        CXTPReportColumn* pColumn = pColumns->Find(pTable[i].nItemIndex);
        if (pColumn == nullptr)
            continue;
        const bool bHidden = std::find(hidden.begin(), hidden.end(), pTable[i].nItemIndex) != hidden.end();
        // The hidden list can only take columns away: one the table hides stays hidden whether or
        // not it is listed.
        ShowColumn(pColumn, pTable[i].bVisible && !bHidden);
        MoveColumn(pColumns, pColumn, i);
    }
}

void ShowColumns(CXTPReportControl* pReport, const std::vector<int>& ids, BOOL bShow)
{
    CXTPReportColumns* pColumns = pReport != nullptr ? pReport->GetColumns() : nullptr;
    if (pColumns == nullptr)
        return;
    // Positions stay as they are, and ids without a column are skipped.
    for (int nItem : ids)
        if (CXTPReportColumn* pColumn = pColumns->Find(nItem))
            pColumn->SetVisible(bShow);
}
