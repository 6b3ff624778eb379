/*
 * Turns records into rows and keeps focus, scrolling and selection in step with them. Populate
 * filters and sorts the records and builds a tree of group, record and child rows in m_pPlainTree;
 * RebuildShownRows then flattens the expanded part into m_pRows, whose indexes the focus and the
 * top row use. Expanding or collapsing repeats only the flattening, while removing a record drops
 * the rows until the next Populate. Virtual mode leaves the tree empty and lets m_pRows stand for
 * the rows. Rows point at records, so they are cleared before the records go, and an in-place edit
 * ends before its record, column or window does.
 */
#include "platform/kit/XTPReportControl.h"

#include "platform/kit/XTPImageManager.h"
#include "platform/kit/XTPReportColumn.h"
#include "platform/kit/XTPReportColumns.h"
#include "platform/kit/XTPReportGroupRow.h"
#include "platform/kit/XTPReportHeader.h"
#include "platform/kit/XTPReportInplaceEdit.h"
#include "platform/kit/XTPReportInplaceList.h"
#include "platform/kit/XTPReportPaintManager.h"
#include "platform/kit/XTPReportRecord.h"
#include "platform/kit/XTPReportRecordItem.h"
#include "platform/kit/XTPReportRecordItemEditOptions.h"
#include "platform/kit/XTPReportRecords.h"
#include "platform/kit/XTPReportRow.h"
#include "platform/kit/XTPReportRows.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/WndClass.h"
#include "platform/win32.h"

#include <algorithm>
#include <cstdio>

IMPLEMENT_DYNCREATE(CXTPReportControl, CWnd)

BEGIN_MESSAGE_MAP(CXTPReportControl, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSEWHEEL()
    ON_WM_KEYDOWN()
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

namespace {

// Records of one level with their children, sorted by the control's order.
void SortLevel(CXTPReportControl* pControl, std::vector<CXTPReportRecord*>& records)
{
    // Sorts only the caller's list of pointers; the record collection keeps its order. An override
    // of CompareRecords must be consistent, with a before b ruling out b before a, or
    // std::stable_sort has undefined behavior.
    std::stable_sort(records.begin(), records.end(),
        [pControl](CXTPReportRecord* a, CXTPReportRecord* b) { return pControl->CompareRecords(a, b) < 0; });
}

} // namespace

CXTPReportControl::CXTPReportControl()
    : m_pRecords(new CXTPReportRecords),
      m_pColumns(new CXTPReportColumns(this)),
      m_pPlainTree(new CXTPReportRows(TRUE)),
      m_pRows(new CXTPReportRows(FALSE)),
      m_pReportHeader(nullptr),
      m_pPaintManager(new CXTPReportPaintManager),
      m_pInplaceEdit(new CXTPReportInplaceEdit),
      m_pInplaceList(new CXTPReportInplaceList)
{
    m_pRecords->SetControl(this);
    // The header takes the columns, so it is made once they exist.
    m_pReportHeader = new CXTPReportHeader(this, m_pColumns);
}

CXTPReportControl::~CXTPReportControl()
{
    // The edit ends while the in-place windows, rows and columns it may refer to are all still
    // there.
    HideInplaceWindows();
    if (m_hWnd != nullptr)
        DestroyWindow();
    delete m_pInplaceList;
    delete m_pInplaceEdit;
    // Rows go before the records they point at.
    ClearRows();
    delete m_pRows;
    delete m_pPlainTree;
    // Detached first, so that the records no longer have this control to report to while they are
    // deleted.
    m_pRecords->SetControl(nullptr);
    delete m_pRecords;
    delete m_pReportHeader;
    // Clearing calls back into OnColumnRemoving, so it happens while the rest of the control can
    // still answer. The destructor's own Clear then finds an empty list.
    m_pColumns->Clear();
    delete m_pColumns;
    // The managers are reference counted, so the control gives up its reference instead of
    // deleting them.
    m_pPaintManager->InternalRelease();
    if (m_pImageManager != nullptr)
        m_pImageManager->InternalRelease();
}

BOOL CXTPReportControl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, CCreateContext*)
{
    if (pParentWnd == nullptr || pParentWnd->GetSafeHwnd() == nullptr) {
        std::fprintf(stderr, "CXTPReportControl::Create: no parent window\n");
        return FALSE;
    }
    // Windows sends double-click messages only to window classes with CS_DBLCLKS; the double-click
    // handlers in the message map depend on it.
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW));
    if (!CWnd::Create(lpszClass, nullptr, dwStyle | WS_CHILD, rect, pParentWnd, nID))
        return FALSE;
    // Makes MFC ask OnToolHitTest for the tip under the mouse.
    EnableToolTips(TRUE);
    AdjustLayout();
    return TRUE;
}

INT_PTR CXTPReportControl::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    CXTPReportRow* pRow = HitTest(point);
    // MFC reads -1 as no tool at this point.
    return pRow != nullptr ? pRow->OnToolHitTest(point, pTI) : -1;
}

CXTPReportRecord* CXTPReportControl::AddRecord(CXTPReportRecord* pRecord)
{
    return m_pRecords->Add(pRecord);
}

CXTPReportColumn* CXTPReportControl::AddColumn(CXTPReportColumn* pColumn)
{
    return m_pColumns->Add(pColumn);
}

void CXTPReportControl::ResetContent(BOOL bUpdateControl)
{
    // The order matters: the edit ends first, then the rows go, then the records they show.
    // Columns and their sort and group orders stay.
    HideInplaceWindows();
    ClearRows();
    m_pRecords->RemoveAll();
    m_nTopRow = 0;
    m_nFocusedRow = -1;
    m_selected.clear();
    if (bUpdateControl) {
        AdjustScrollBars();
        RedrawControl();
    }
}

void CXTPReportControl::ClearRows()
{
    // The shown list goes first because it points at rows held by the tree.
    m_pRows->RemoveAll();
    m_pPlainTree->RemoveAll();
}

// Populate --------------------------------------------------------------------

int CXTPReportControl::CompareRecords(CXTPReportRecord* pRecord1, CXTPReportRecord* pRecord2)
{
    auto compareBy = [&](CXTPReportColumnOrder* pOrder, BOOL bGroups) {
        for (int i = 0; i < pOrder->GetCount(); ++i) {
            CXTPReportColumn* pColumn = pOrder->GetAt(i);
            CXTPReportRecordItem* pItem1 = pRecord1->GetItem(pColumn);
            CXTPReportRecordItem* pItem2 = pRecord2->GetItem(pColumn);
            // A record without an item in this column comes before one that has it, whatever the
            // column's direction. When both lack it, the next column decides.
            if (pItem1 == nullptr || pItem2 == nullptr) {
                if (pItem1 != pItem2)
                    return pItem1 == nullptr ? -1 : 1;
                continue;
            }
            int nResult = bGroups ? pItem1->CompareGroupCaption(pColumn, pItem2) : pItem1->Compare(pColumn, pItem2);
            // For a decreasing column the sign is turned: a result of 1 becomes -1, so the record
            // with the greater item comes first.
            if (nResult != 0)
                return pColumn->IsSortedIncreasing() ? nResult : -nResult;
        }
        return 0;
    };
    // Group captions are compared before the sort columns, so records of one group end up side by
    // side. Populate relies on this, as it compares a record only with the groups currently open.
    int nResult = compareBy(m_pColumns->GetGroupsOrder(), TRUE);
    return nResult != 0 ? nResult : compareBy(m_pColumns->GetSortOrder(), FALSE);
}

BOOL CXTPReportControl::ApplyFilter(CXTPReportRecord* pRecord)
{
    // TRUE leaves the record out. Populate asks this for child records too, and a parent left out
    // takes its children with it, since they are only visited through its row.
    return !pRecord->IsVisible();
}

void CXTPReportControl::Populate()
{
    // An edit of a record about to be shown anew ends without commit.
    HideInplaceWindows();
    // Focus and top row are remembered by record, because ClearRows discards the rows and the
    // indexes may change.
    CXTPReportRow* pFocused = GetFocusedRow();
    CXTPReportRecord* pFocusedRecord = pFocused != nullptr ? pFocused->GetRecord() : nullptr;
    CXTPReportRow* pTop = m_pRows->GetAt(m_nTopRow);
    CXTPReportRecord* pTopRecord = pTop != nullptr ? pTop->GetRecord() : nullptr;
    ClearRows();
    m_bHasChildRows = FALSE;

    // Virtual rows are not filtered, sorted or grouped, so indexes are only brought into range:
    // with 5 rows, a top row of 9 becomes 4. With none, the focus becomes -1 and the top row 0;
    // the inner max keeps the upper bound of std::clamp from falling below the lower one.
    if (IsVirtualMode()) {
        m_pRows->SetVirtualMode(this, m_pRecords->GetCount());
        m_nFocusedRow = std::min(m_nFocusedRow, m_pRows->GetCount() - 1);
        m_nTopRow = std::clamp(m_nTopRow, 0, std::max(m_pRows->GetCount() - 1, 0));
        AdjustScrollBars();
        RedrawControl();
        return;
    }

    std::vector<CXTPReportRecord*> records;
    records.reserve(static_cast<size_t>(m_pRecords->GetCount()));
    for (int i = 0; i < m_pRecords->GetCount(); ++i)
        if (!ApplyFilter(m_pRecords->GetAt(i)))
            records.push_back(m_pRecords->GetAt(i));
    SortLevel(this, records);

    // Child records become child rows, sorted the same way, to any depth.
    auto addChildren = [this](auto& self, CXTPReportRow* pParent, CXTPReportRecord* pRecord) -> void {
        // The lambda gets itself as an argument, since it cannot name itself in order to recurse.
        if (!pRecord->HasChildren())
            return;
        std::vector<CXTPReportRecord*> children;
        CXTPReportRecords* pChilds = pRecord->GetChilds();
        for (int i = 0; i < pChilds->GetCount(); ++i)
            if (!ApplyFilter(pChilds->GetAt(i)))
                children.push_back(pChilds->GetAt(i));
        // Children are compared by the group order as well, but no group rows are made among them.
        SortLevel(this, children);
        for (CXTPReportRecord* pChild : children) {
            CXTPReportRow* pRow = CreateRow();
            pRow->InitRow(this, pChild);
            pRow->m_pParentRow = pParent;
            // Level and parent are set before the recursion, which derives the next level from
            // this row's.
            pRow->m_nRowLevel = pParent->m_nRowLevel + 1;
            // The record carries the expanded state, so it outlasts the row and returns with each
            // Populate.
            pRow->m_bExpanded = pChild->IsExpanded();
            pParent->GetChilds()->Add(pRow);
            self(self, pRow, pChild);
        }
        // Only children that passed the filter count, whether or not their parent is expanded.
        // IsTreeShown reports the result.
        m_bHasChildRows = m_bHasChildRows || !children.empty();
    };

    CXTPReportColumnOrder* pGroups = m_pColumns->GetGroupsOrder();
    // The open groups from the outermost in. This list and groupFirst always have the same length,
    // and the place in them is the group level.
    std::vector<CXTPReportGroupRow*> groupPath;
    // The record each open group began with: a record joins it when its
    // group caption compares equal, as the sort saw it.
    std::vector<CXTPReportRecord*> groupFirst;
    for (CXTPReportRecord* pRecord : records) {
        for (int nLevel = 0; nLevel < pGroups->GetCount(); ++nLevel) {
            CXTPReportColumn* pColumn = pGroups->GetAt(nLevel);
            CXTPReportRecordItem* pItem = pRecord->GetItem(pColumn);
            // Suppose Fruit and Red are open and a record with Veg and Red comes. Level 0 differs,
            // so both groups close and Veg opens; level 1 is now past the end of the path, so a
            // new Red opens under Veg without any comparison.
            if (nLevel < static_cast<int>(groupPath.size())) {
                CXTPReportRecordItem* pFirst = groupFirst[static_cast<size_t>(nLevel)]->GetItem(pColumn);
                // A missing item matches only another missing item, the same rule CompareRecords
                // sorts by.
                BOOL bSame = pItem == nullptr || pFirst == nullptr ? pItem == pFirst
                                                                   : pItem->CompareGroupCaption(pColumn, pFirst) == 0;
                if (bSame)
                    continue;
            }
            CString strCaption = pItem != nullptr ? pItem->GetGroupCaption(pColumn) : CString();
            // Closes this group and the deeper ones. Their rows stay in the tree; only the path
            // forgets them.
            groupPath.resize(static_cast<size_t>(nLevel));
            groupFirst.resize(static_cast<size_t>(nLevel));
            CXTPReportGroupRow* pGroup = CreateGroupRow();
            pGroup->InitRow(this, nullptr);
            pGroup->SetCaption(strCaption);
            pGroup->m_nRowLevel = nLevel;
            if (nLevel == 0) {
                m_pPlainTree->Add(pGroup);
            } else {
                pGroup->m_pParentRow = groupPath.back();
                groupPath.back()->GetChilds()->Add(pGroup);
            }
            groupPath.push_back(pGroup);
            groupFirst.push_back(pRecord);
        }
        CXTPReportRow* pRow = CreateRow();
        pRow->InitRow(this, pRecord);
        pRow->m_bExpanded = pRecord->IsExpanded();
        // The path is empty only when no group order is set. With two group columns the groups
        // have levels 0 and 1 and the record row has level 2.
        if (groupPath.empty()) {
            m_pPlainTree->Add(pRow);
        } else {
            pRow->m_pParentRow = groupPath.back();
            pRow->m_nRowLevel = static_cast<int>(groupPath.size());
            groupPath.back()->GetChilds()->Add(pRow);
        }
        addChildren(addChildren, pRow, pRecord);
    }

    // Has to come before the lookups below, as it fills m_pRows and gives the rows their indexes.
    RebuildShownRows();
    m_nFocusedRow = -1;
    if (CXTPReportRow* pRow = m_pRows->Find(pFocusedRecord))
        m_nFocusedRow = pRow->GetIndex();
    CXTPReportRow* pNewTop = m_pRows->Find(pTopRecord);
    m_nTopRow = pNewTop != nullptr ? pNewTop->GetIndex() : 0;
    // Selections of records no longer shown are dropped.
    std::set<uintptr_t> kept;
    // Only shown rows are checked, so a record inside a collapsed parent loses its selection here
    // too.
    for (int i = 0; i < m_pRows->GetCount(); ++i)
        if (m_selected.count(SelectionKey(i)) != 0)
            kept.insert(SelectionKey(i));
    m_selected.swap(kept);
    AdjustScrollBars();
    RedrawControl();
}

void CXTPReportControl::RebuildShownRows()
{
    m_pRows->RemoveAll();
    // Walks depth first, so a parent comes right before its expanded children and an index equals
    // the place on screen order. The rows themselves stay in the tree; only the list of shown ones
    // is made anew.
    auto walk = [this](auto& self, CXTPReportRows* pLevel) -> void {
        for (CXTPReportRow* pRow : *pLevel) {
            pRow->m_nIndex = m_pRows->Add(pRow);
            if (pRow->HasChildren()) {
                if (pRow->IsExpanded())
                    self(self, pRow->GetChilds());
                else
                    for (CXTPReportRow* pChild : *pRow->GetChilds())
                        pChild->m_nIndex = -1;
            }
        }
    };
    walk(walk, m_pPlainTree);
}

void CXTPReportControl::OnRowExpandChanged(CXTPReportRow* pRow)
{
    // Virtual rows have no tree, and flattening the empty one would wipe them.
    if (IsVirtualMode())
        return;
    // Taken as a pointer before the rebuild: the old index would then name another row, while the
    // row itself survives.
    CXTPReportRow* pFocused = GetFocusedRow();
    RebuildShownRows();
    m_nFocusedRow = pFocused != nullptr ? pFocused->GetIndex() : -1;
    // A collapsed parent takes the focus of a child it hides.
    if (pFocused != nullptr && m_nFocusedRow < 0)
        m_nFocusedRow = pRow->GetIndex();
    // Collapsing can leave fewer rows than the old top index allows for.
    m_nTopRow = std::clamp(m_nTopRow, 0, GetScrollLimit());
    AdjustScrollBars();
    RedrawControl();
}

void CXTPReportControl::ExpandAll(BOOL bExpand)
{
    auto walk = [bExpand](auto& self, CXTPReportRows* pLevel) -> void {
        for (CXTPReportRow* pRow : *pLevel) {
            pRow->m_bExpanded = bExpand;
            // Also stored in the record, so that the next Populate brings it back. Group rows have
            // no record and keep the state only in themselves.
            if (pRow->GetRecord() != nullptr && !pRow->IsGroupRow())
                pRow->GetRecord()->SetExpanded(bExpand);
            if (pRow->HasChildren())
                self(self, pRow->GetChilds());
        }
    };
    walk(walk, m_pPlainTree);
    // The tree is also empty in virtual mode. Going on would let RebuildShownRows empty m_pRows
    // and lose the virtual rows.
    if (!m_pPlainTree->GetCount())
        return;
    CXTPReportRow* pFocused = GetFocusedRow();
    RebuildShownRows();
    m_nFocusedRow = pFocused != nullptr ? pFocused->GetIndex() : -1;
    m_nTopRow = std::clamp(m_nTopRow, 0, GetScrollLimit());
    AdjustScrollBars();
    RedrawControl();
}

void CXTPReportControl::SetVirtualMode(CXTPReportRecord* pTemplate, int nCount)
{
    HideInplaceWindows();
    ClearRows();
    m_selected.clear();
    m_pRecords->SetVirtualMode(pTemplate, nCount);
    // With a null template the rows stay empty here; the next Populate builds them from the
    // records.
    if (pTemplate != nullptr)
        m_pRows->SetVirtualMode(this, nCount);
    m_nTopRow = 0;
    m_nFocusedRow = -1;
    AdjustScrollBars();
    RedrawControl();
}

BOOL CXTPReportControl::IsVirtualMode() const
{
    return m_pRecords->IsVirtualMode();
}

CXTPReportRow* CXTPReportControl::CreateRow()
{
    // An override can supply its own row class. It must return a new row each time, because
    // Populate fills it in and hands it to the tree.
    return new CXTPReportRow;
}

CXTPReportGroupRow* CXTPReportControl::CreateGroupRow()
{
    return new CXTPReportGroupRow;
}

void CXTPReportControl::OnRecordRemoving(CXTPReportRecord* pRecord)
{
    // Goes up from the edited record, so removing any of its ancestors ends the edit as well.
    for (CXTPReportRecord* p = m_pEditRecord; p != nullptr; p = p->GetParentRecord())
        if (p == pRecord) {
            HideInplaceWindows();
            break;
        }
    // The key is the record's address, which a later record may reuse; left in the set, it would
    // make that record look selected.
    m_selected.erase(reinterpret_cast<uintptr_t>(pRecord));
    // Rows may show the record or its children: none stays until the next Populate.
    if (!IsVirtualMode() && m_pPlainTree->GetCount() > 0) {
        // Once the tree is empty, further removals skip this block, so removing many records
        // clears and redraws once.
        ClearRows();
        m_nFocusedRow = -1;
        m_nTopRow = 0;
        RedrawControl();
    }
}

void CXTPReportControl::OnColumnRemoving(CXTPReportColumn* pColumn)
{
    // Called before the column is deleted, so the edit does not go on with a pointer to a column
    // that is gone.
    if (m_pEditColumn == pColumn)
        HideInplaceWindows();
}

// Replaceable parts -----------------------------------------------------------

void CXTPReportControl::SetReportHeader(CXTPReportHeader* pReportHeader)
{
    // Setting the current header again must do nothing, or it would be deleted and then used.
    if (pReportHeader == nullptr || pReportHeader == m_pReportHeader)
        return;
    delete m_pReportHeader;
    m_pReportHeader = pReportHeader;
    AdjustLayout();
}

void CXTPReportControl::SetPaintManager(CXTPReportPaintManager* pPaintManager)
{
    if (pPaintManager == nullptr || pPaintManager == m_pPaintManager)
        return;
    m_pPaintManager->InternalRelease();
    // The caller's reference is taken over and none is added; a caller who wants to keep the
    // manager needs a reference of its own.
    m_pPaintManager = pPaintManager;
    AdjustLayout();
}

void CXTPReportControl::SetImageManager(CXTPImageManager* pImageManager)
{
    // Unlike the paint manager, this one may be null, so NULL simply takes the images' manager
    // away.
    if (m_pImageManager != nullptr)
        m_pImageManager->InternalRelease();
    m_pImageManager = pImageManager;
}

void CXTPReportControl::SetInplaceEdit(CXTPReportInplaceEdit* pInplaceEdit)
{
    if (pInplaceEdit == nullptr || pInplaceEdit == m_pInplaceEdit)
        return;
    // The edit has to end while the old window still exists; its text is not committed.
    HideInplaceWindows();
    delete m_pInplaceEdit;
    m_pInplaceEdit = pInplaceEdit;
}

void CXTPReportControl::SetInplaceList(CXTPReportInplaceList* pInplaceList)
{
    if (pInplaceList == nullptr || pInplaceList == m_pInplaceList)
        return;
    // Ends the edit before the list that may be open for it is deleted.
    HideInplaceWindows();
    delete m_pInplaceList;
    m_pInplaceList = pInplaceList;
}

void CXTPReportControl::ShowHeader(BOOL bShow)
{
    m_bHeaderVisible = bShow;
    // Showing or hiding a band changes the space left for the rows, so a redraw alone is not
    // enough.
    AdjustLayout();
}

void CXTPReportControl::ShowFooter(BOOL bShow)
{
    m_bFooterVisible = bShow;
    AdjustLayout();
}

void CXTPReportControl::ShowGroupBy(BOOL bShow)
{
    m_bGroupByEnabled = bShow;
    AdjustLayout();
}

void CXTPReportControl::SetGridStyle(BOOL bVertical, int nGridStyle)
{
    // The grid style is kept in the paint manager, so a later SetPaintManager brings in the new
    // manager's style instead.
    m_pPaintManager->SetGridStyle(bVertical, nGridStyle);
    RedrawControl();
}

void CXTPReportControl::SetTreeIndent(int nIndent)
{
    // Stored in the paint manager as well, so set it again after replacing that manager.
    m_pPaintManager->m_nTreeIndent = nIndent;
    RedrawControl();
}
