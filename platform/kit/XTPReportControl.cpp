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
#include "platform/controls/DialogCodes.h"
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
    std::stable_sort(records.begin(), records.end(),
        [pControl](CXTPReportRecord* a, CXTPReportRecord* b) { return pControl->CompareRecords(a, b) < 0; });
}

BOOL IsShiftDown()
{
    return (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
}

BOOL IsControlDown()
{
    return (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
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
    m_pReportHeader = new CXTPReportHeader(this, m_pColumns);
}

CXTPReportControl::~CXTPReportControl()
{
    HideInplaceWindows();
    if (m_hWnd != nullptr)
        DestroyWindow();
    delete m_pInplaceList;
    delete m_pInplaceEdit;
    ClearRows();
    delete m_pRows;
    delete m_pPlainTree;
    m_pRecords->SetControl(nullptr);
    delete m_pRecords;
    delete m_pReportHeader;
    m_pColumns->Clear();
    delete m_pColumns;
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
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW));
    if (!CWnd::Create(lpszClass, nullptr, dwStyle | WS_CHILD, rect, pParentWnd, nID))
        return FALSE;
    EnableToolTips(TRUE);
    AdjustLayout();
    return TRUE;
}

INT_PTR CXTPReportControl::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    CXTPReportRow* pRow = HitTest(point);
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
            if (pItem1 == nullptr || pItem2 == nullptr) {
                if (pItem1 != pItem2)
                    return pItem1 == nullptr ? -1 : 1;
                continue;
            }
            int nResult = bGroups ? pItem1->CompareGroupCaption(pColumn, pItem2) : pItem1->Compare(pColumn, pItem2);
            if (nResult != 0)
                return pColumn->IsSortedIncreasing() ? nResult : -nResult;
        }
        return 0;
    };
    int nResult = compareBy(m_pColumns->GetGroupsOrder(), TRUE);
    return nResult != 0 ? nResult : compareBy(m_pColumns->GetSortOrder(), FALSE);
}

BOOL CXTPReportControl::ApplyFilter(CXTPReportRecord* pRecord)
{
    return !pRecord->IsVisible();
}

void CXTPReportControl::Populate()
{
    // An edit of a record about to be shown anew ends without commit.
    HideInplaceWindows();
    CXTPReportRow* pFocused = GetFocusedRow();
    CXTPReportRecord* pFocusedRecord = pFocused != nullptr ? pFocused->GetRecord() : nullptr;
    CXTPReportRow* pTop = m_pRows->GetAt(m_nTopRow);
    CXTPReportRecord* pTopRecord = pTop != nullptr ? pTop->GetRecord() : nullptr;
    ClearRows();
    m_bHasChildRows = FALSE;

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
        if (!pRecord->HasChildren())
            return;
        std::vector<CXTPReportRecord*> children;
        CXTPReportRecords* pChilds = pRecord->GetChilds();
        for (int i = 0; i < pChilds->GetCount(); ++i)
            if (!ApplyFilter(pChilds->GetAt(i)))
                children.push_back(pChilds->GetAt(i));
        SortLevel(this, children);
        for (CXTPReportRecord* pChild : children) {
            CXTPReportRow* pRow = CreateRow();
            pRow->InitRow(this, pChild);
            pRow->m_pParentRow = pParent;
            pRow->m_nRowLevel = pParent->m_nRowLevel + 1;
            pRow->m_bExpanded = pChild->IsExpanded();
            pParent->GetChilds()->Add(pRow);
            self(self, pRow, pChild);
        }
        m_bHasChildRows = m_bHasChildRows || !children.empty();
    };

    CXTPReportColumnOrder* pGroups = m_pColumns->GetGroupsOrder();
    std::vector<CXTPReportGroupRow*> groupPath;
    // The record each open group began with: a record joins it when its
    // group caption compares equal, as the sort saw it.
    std::vector<CXTPReportRecord*> groupFirst;
    for (CXTPReportRecord* pRecord : records) {
        for (int nLevel = 0; nLevel < pGroups->GetCount(); ++nLevel) {
            CXTPReportColumn* pColumn = pGroups->GetAt(nLevel);
            CXTPReportRecordItem* pItem = pRecord->GetItem(pColumn);
            if (nLevel < static_cast<int>(groupPath.size())) {
                CXTPReportRecordItem* pFirst = groupFirst[static_cast<size_t>(nLevel)]->GetItem(pColumn);
                BOOL bSame = pItem == nullptr || pFirst == nullptr ? pItem == pFirst
                                                                   : pItem->CompareGroupCaption(pColumn, pFirst) == 0;
                if (bSame)
                    continue;
            }
            CString strCaption = pItem != nullptr ? pItem->GetGroupCaption(pColumn) : CString();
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
        if (groupPath.empty()) {
            m_pPlainTree->Add(pRow);
        } else {
            pRow->m_pParentRow = groupPath.back();
            pRow->m_nRowLevel = static_cast<int>(groupPath.size());
            groupPath.back()->GetChilds()->Add(pRow);
        }
        addChildren(addChildren, pRow, pRecord);
    }

    RebuildShownRows();
    m_nFocusedRow = -1;
    if (CXTPReportRow* pRow = m_pRows->Find(pFocusedRecord))
        m_nFocusedRow = pRow->GetIndex();
    CXTPReportRow* pNewTop = m_pRows->Find(pTopRecord);
    m_nTopRow = pNewTop != nullptr ? pNewTop->GetIndex() : 0;
    // Selections of records no longer shown are dropped.
    std::set<uintptr_t> kept;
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
    if (IsVirtualMode())
        return;
    CXTPReportRow* pFocused = GetFocusedRow();
    RebuildShownRows();
    m_nFocusedRow = pFocused != nullptr ? pFocused->GetIndex() : -1;
    // A collapsed parent takes the focus of a child it hides.
    if (pFocused != nullptr && m_nFocusedRow < 0)
        m_nFocusedRow = pRow->GetIndex();
    m_nTopRow = std::clamp(m_nTopRow, 0, GetScrollLimit());
    AdjustScrollBars();
    RedrawControl();
}

void CXTPReportControl::ExpandAll(BOOL bExpand)
{
    auto walk = [bExpand](auto& self, CXTPReportRows* pLevel) -> void {
        for (CXTPReportRow* pRow : *pLevel) {
            pRow->m_bExpanded = bExpand;
            if (pRow->GetRecord() != nullptr && !pRow->IsGroupRow())
                pRow->GetRecord()->SetExpanded(bExpand);
            if (pRow->HasChildren())
                self(self, pRow->GetChilds());
        }
    };
    walk(walk, m_pPlainTree);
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
    return new CXTPReportRow;
}

CXTPReportGroupRow* CXTPReportControl::CreateGroupRow()
{
    return new CXTPReportGroupRow;
}

void CXTPReportControl::OnRecordRemoving(CXTPReportRecord* pRecord)
{
    for (CXTPReportRecord* p = m_pEditRecord; p != nullptr; p = p->GetParentRecord())
        if (p == pRecord) {
            HideInplaceWindows();
            break;
        }
    m_selected.erase(reinterpret_cast<uintptr_t>(pRecord));
    // Rows may show the record or its children: none stays until the next Populate.
    if (!IsVirtualMode() && m_pPlainTree->GetCount() > 0) {
        ClearRows();
        m_nFocusedRow = -1;
        m_nTopRow = 0;
        RedrawControl();
    }
}

void CXTPReportControl::OnColumnRemoving(CXTPReportColumn* pColumn)
{
    if (m_pEditColumn == pColumn)
        HideInplaceWindows();
}

// Replaceable parts -----------------------------------------------------------

void CXTPReportControl::SetReportHeader(CXTPReportHeader* pReportHeader)
{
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
    m_pPaintManager = pPaintManager;
    AdjustLayout();
}

void CXTPReportControl::SetImageManager(CXTPImageManager* pImageManager)
{
    if (m_pImageManager != nullptr)
        m_pImageManager->InternalRelease();
    m_pImageManager = pImageManager;
}

void CXTPReportControl::SetInplaceEdit(CXTPReportInplaceEdit* pInplaceEdit)
{
    if (pInplaceEdit == nullptr || pInplaceEdit == m_pInplaceEdit)
        return;
    HideInplaceWindows();
    delete m_pInplaceEdit;
    m_pInplaceEdit = pInplaceEdit;
}

void CXTPReportControl::SetInplaceList(CXTPReportInplaceList* pInplaceList)
{
    if (pInplaceList == nullptr || pInplaceList == m_pInplaceList)
        return;
    HideInplaceWindows();
    delete m_pInplaceList;
    m_pInplaceList = pInplaceList;
}

void CXTPReportControl::ShowHeader(BOOL bShow)
{
    m_bHeaderVisible = bShow;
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
    m_pPaintManager->SetGridStyle(bVertical, nGridStyle);
    RedrawControl();
}

void CXTPReportControl::SetTreeIndent(int nIndent)
{
    m_pPaintManager->m_nTreeIndent = nIndent;
    RedrawControl();
}

// Focus and selection ---------------------------------------------------------

CXTPReportRow* CXTPReportControl::GetFocusedRow() const
{
    return m_pRows->GetAt(m_nFocusedRow);
}

uintptr_t CXTPReportControl::SelectionKey(int nRowIndex) const
{
    if (IsVirtualMode())
        return static_cast<uintptr_t>(nRowIndex);
    CXTPReportRow* pRow = m_pRows->GetAt(nRowIndex);
    if (pRow == nullptr)
        return 0;
    return pRow->GetRecord() != nullptr ? reinterpret_cast<uintptr_t>(pRow->GetRecord()) : reinterpret_cast<uintptr_t>(pRow);
}

BOOL CXTPReportControl::IsRowSelected(const CXTPReportRow* pRow) const
{
    return pRow != nullptr && pRow->GetIndex() >= 0 && m_selected.count(SelectionKey(pRow->GetIndex())) != 0;
}

void CXTPReportControl::SelectRow(CXTPReportRow* pRow, BOOL bSelected)
{
    if (pRow == nullptr || pRow->GetIndex() < 0)
        return;
    // Cells may unmark their row while it is drawn: only a change redraws.
    uintptr_t key = SelectionKey(pRow->GetIndex());
    if ((m_selected.count(key) != 0) == (bSelected != FALSE))
        return;
    if (bSelected)
        m_selected.insert(key);
    else
        m_selected.erase(key);
    RedrawControl();
}

void CXTPReportControl::ClearSelection()
{
    m_selected.clear();
    RedrawControl();
}

std::vector<int> CXTPReportControl::GetSelectedRowIndexes() const
{
    std::vector<int> indexes;
    if (IsVirtualMode()) {
        for (uintptr_t key : m_selected)
            indexes.push_back(static_cast<int>(key));
        return indexes;
    }
    for (int i = 0; i < m_pRows->GetCount(); ++i)
        if (m_selected.count(SelectionKey(i)) != 0)
            indexes.push_back(i);
    return indexes;
}

void CXTPReportControl::SetFocusedRow(CXTPReportRow* pRow, BOOL bShiftKey, BOOL bControlKey)
{
    if (pRow == nullptr || pRow->GetIndex() < 0)
        return;
    MoveFocus(pRow->GetIndex(), bShiftKey, bControlKey);
}

void CXTPReportControl::SetFocusedRow(CXTPReportRow* pRow, BOOL bSelectBlock, BOOL bIgnoreSelection, BOOL bEnsureVisible)
{
    if (pRow == nullptr || pRow->GetIndex() < 0)
        return;
    if (bIgnoreSelection) {
        m_nFocusedRow = pRow->GetIndex();
        if (bEnsureVisible)
            EnsureVisible(pRow);
        RedrawControl();
        return;
    }
    MoveFocus(pRow->GetIndex(), bSelectBlock, FALSE);
}

void CXTPReportControl::MoveFocus(int nIndex, BOOL bShift, BOOL bControl)
{
    int nCount = m_pRows->GetCount();
    if (nCount == 0)
        return;
    nIndex = std::clamp(nIndex, 0, nCount - 1);
    if (!m_bMultipleSelection || (!bShift && !bControl) || m_nSelectionAnchor < 0) {
        m_selected.clear();
        m_selected.insert(SelectionKey(nIndex));
        m_nSelectionAnchor = nIndex;
    } else if (bShift) {
        if (!bControl)
            m_selected.clear();
        for (int i = std::min(m_nSelectionAnchor, nIndex); i <= std::max(m_nSelectionAnchor, nIndex); ++i)
            m_selected.insert(SelectionKey(i));
    } else {
        uintptr_t key = SelectionKey(nIndex);
        if (m_selected.count(key) != 0)
            m_selected.erase(key);
        else
            m_selected.insert(key);
        m_nSelectionAnchor = nIndex;
    }
    m_nFocusedRow = nIndex;
    EnsureVisible(m_pRows->GetAt(nIndex));
    RedrawControl();
}

// Scrolling -------------------------------------------------------------------

int CXTPReportControl::GetPageRowCount() const
{
    int nHeight = m_rcReportArea.Height();
    int nRows = 0;
    for (int i = m_nTopRow; i < m_pRows->GetCount() && nHeight > 0; ++i, ++nRows)
        nHeight -= IsVirtualMode() ? VirtualRowHeight() : m_pRows->GetAt(i)->GetHeight(nullptr, 0);
    if (nRows == 0)
        return std::max(m_rcReportArea.Height() / std::max(m_pPaintManager->m_nRowHeight, 1), 1);
    return nHeight < 0 ? std::max(nRows - 1, 1) : nRows;
}

int CXTPReportControl::VirtualRowHeight() const
{
    // Virtual rows are alike: the top one measures them all.
    CXTPReportRow* pRow = m_pRows->GetAt(std::min(m_nTopRow, m_pRows->GetCount() - 1));
    return std::max(pRow != nullptr ? pRow->GetHeight(nullptr, 0) : m_pPaintManager->m_nRowHeight, 1);
}

int CXTPReportControl::GetScrollLimit() const
{
    int nCount = m_pRows->GetCount();
    if (nCount == 0)
        return 0;
    int nHeight = m_rcReportArea.Height();
    if (IsVirtualMode())
        return std::max(nCount - std::max(nHeight / VirtualRowHeight(), 1), 0);
    int nIndex = nCount;
    while (nIndex > 0) {
        int nRowHeight = m_pRows->GetAt(nIndex - 1)->GetHeight(nullptr, 0);
        if (nHeight < nRowHeight)
            break;
        nHeight -= nRowHeight;
        --nIndex;
    }
    return std::min(nIndex, nCount - 1);
}

void CXTPReportControl::SetTopRow(int nIndex)
{
    int nTop = std::clamp(nIndex, 0, GetScrollLimit());
    if (nTop == m_nTopRow)
        return;
    m_nTopRow = nTop;
    AdjustScrollBars();
    RedrawControl();
}

void CXTPReportControl::EnsureVisible(CXTPReportRow* pRow)
{
    if (pRow == nullptr || pRow->GetIndex() < 0)
        return;
    int nIndex = pRow->GetIndex();
    if (nIndex < m_nTopRow) {
        SetTopRow(nIndex);
        return;
    }
    int nPage = GetPageRowCount();
    if (nIndex >= m_nTopRow + nPage)
        SetTopRow(nIndex - nPage + 1);
}

void CXTPReportControl::SetLeftOffset(int nOffset)
{
    int nMax = std::max((m_pReportHeader != nullptr ? m_pReportHeader->GetWidth() : 0) - m_rcReportArea.Width(), 0);
    m_nLeftOffset = std::clamp(nOffset, 0, nMax);
    AdjustScrollBars();
    RedrawControl();
}

void CXTPReportControl::AdjustScrollBars()
{
    if (m_hWnd == nullptr || m_nLockUpdateCount > 0)
        return;
    int nCount = m_pRows->GetCount();
    int nPage = GetPageRowCount();
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_ALL;
    si.nMin = 0;
    si.nMax = std::max(nCount - 1, 0);
    si.nPage = static_cast<UINT>(nPage);
    si.nPos = m_nTopRow;
    m_bVScrollBarVisible = nCount > nPage;
    SetScrollInfo(SB_VERT, &si, TRUE);

    int nWidth = m_pReportHeader != nullptr ? m_pReportHeader->GetWidth() : 0;
    SCROLLINFO sh = {};
    sh.cbSize = sizeof(sh);
    sh.fMask = SIF_ALL;
    sh.nMax = std::max(nWidth - 1, 0);
    sh.nPage = static_cast<UINT>(std::max(m_rcReportArea.Width(), 0));
    sh.nPos = m_nLeftOffset;
    m_bHScrollBarVisible = nWidth > m_rcReportArea.Width();
    SetScrollInfo(SB_HORZ, &sh, TRUE);
}

// Layout and drawing ----------------------------------------------------------

void CXTPReportControl::AdjustLayout()
{
    if (m_hWnd == nullptr || m_nLockUpdateCount > 0)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    int y = rcClient.top;
    int nHeaderHeight = m_pPaintManager->GetHeaderHeight();
    m_rcGroupByArea = CRect(rcClient.left, y, rcClient.right, m_bGroupByEnabled ? y + nHeaderHeight + 14 : y);
    y = m_rcGroupByArea.bottom;
    m_rcHeaderArea = CRect(rcClient.left, y, rcClient.right, m_bHeaderVisible ? y + nHeaderHeight : y);
    y = m_rcHeaderArea.bottom;
    int nFooter = m_bFooterVisible ? m_pPaintManager->GetFooterHeight() : 0;
    m_rcFooterArea = CRect(rcClient.left, std::max(rcClient.bottom - nFooter, y), rcClient.right, rcClient.bottom);
    m_rcReportArea = CRect(rcClient.left, y, rcClient.right, m_rcFooterArea.top);
    if (m_pReportHeader != nullptr && m_pReportHeader->IsAutoColumnSizing())
        m_pReportHeader->AdjustColumnsWidth(m_rcReportArea.Width());
    m_nTopRow = std::clamp(m_nTopRow, 0, GetScrollLimit());
    AdjustScrollBars();
    RedrawControl();
}

void CXTPReportControl::RedrawControl()
{
    m_bChanged = TRUE;
    if (m_hWnd != nullptr && m_nLockUpdateCount == 0)
        Invalidate(FALSE);
}

void CXTPReportControl::EndUpdate()
{
    if (m_nLockUpdateCount > 0 && --m_nLockUpdateCount == 0)
        AdjustLayout();
}

CXTPReportRow* CXTPReportControl::HitTest(CPoint pt) const
{
    if (!m_rcReportArea.PtInRect(pt))
        return nullptr;
    int y = m_rcReportArea.top;
    for (int i = m_nTopRow; i < m_pRows->GetCount() && y < m_rcReportArea.bottom; ++i) {
        CXTPReportRow* pRow = m_pRows->GetAt(i);
        int nHeight = pRow->GetHeight(nullptr, m_rcReportArea.Width());
        if (pt.y >= y && pt.y < y + nHeight)
            return pRow;
        y += nHeight;
    }
    return nullptr;
}

BOOL CXTPReportControl::HasFocusOrShowsSelection() const
{
    return !m_pPaintManager->m_bHideSelection || ::GetFocus() == m_hWnd;
}

BOOL CXTPReportControl::IsEditMode() const
{
    return m_bEditing;
}

void CXTPReportControl::OnDraw(CDC* pDC)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    pDC->FillSolidRect(&rcClient, m_pPaintManager->GetControlBackColor(this));
    if (m_bHeaderVisible && m_pReportHeader != nullptr)
        m_pReportHeader->Draw(pDC, m_rcHeaderArea, m_nLeftOffset);
    if (m_bGroupByEnabled && m_pReportHeader != nullptr)
        m_pReportHeader->DrawGroupByControl(pDC, m_rcGroupByArea);
    CRect rcRows = m_rcReportArea;
    DrawRows(pDC, rcRows);
    if (m_bFooterVisible && m_pReportHeader != nullptr && m_rcFooterArea.Height() > 0)
        m_pReportHeader->DrawFooter(pDC, m_rcFooterArea, m_nLeftOffset);
    if (m_nDropPos != -1)
        DrawDropMarker(pDC);
    SetChanged(FALSE);
}

void CXTPReportControl::DrawRows(CDC* pDC, CRect& rcClient)
{
    int nCount = m_pRows->GetCount();
    if (nCount == 0) {
        m_pPaintManager->DrawNoItems(pDC, rcClient);
        return;
    }
    int nSaved = pDC->SaveDC();
    pDC->IntersectClipRect(&rcClient);
    int y = rcClient.top;
    int nLast = m_nTopRow;
    for (int i = m_nTopRow; i < nCount && y < rcClient.bottom; ++i) {
        CXTPReportRow* pRow = m_pRows->GetAt(i);
        int nHeight = pRow->GetHeight(pDC, rcClient.Width());
        pRow->Draw(pDC, CRect(rcClient.left, y, rcClient.right, y + nHeight), m_nLeftOffset);
        y += nHeight;
        nLast = i;
    }
    if (IsVirtualMode())
        m_pRows->KeepVirtualRows(m_nTopRow, nLast);
    for (CXTPReportInplaceButton* pButton : GetInplaceButtons())
        m_pPaintManager->DrawInplaceButton(pDC, pButton);
    pDC->RestoreDC(nSaved);
}

void CXTPReportControl::DrawDropMarker(CDC* pDC)
{
    pDC->FillSolidRect(m_nDropPos - 1, m_rcHeaderArea.top, 2, m_rcHeaderArea.Height(), m_pPaintManager->m_clrHotDivider);
}

void CXTPReportControl::OnPaint()
{
    CPaintDC dc(this);
    OnDraw(&dc);
}

BOOL CXTPReportControl::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CXTPReportControl::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    AdjustLayout();
}

// Notifications ---------------------------------------------------------------

LRESULT CXTPReportControl::SendNotifyMessage(UINT nMessage, NMHDR* pNMHDR)
{
    if (m_hWnd == nullptr)
        return 0;
    NMHDR header = {};
    if (pNMHDR == nullptr)
        pNMHDR = &header;
    pNMHDR->hwndFrom = m_hWnd;
    pNMHDR->idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    pNMHDR->code = nMessage;
    HWND hParent = ::GetParent(m_hWnd);
    if (hParent == nullptr)
        return 0;
    return ::SendMessage(hParent, WM_NOTIFY, pNMHDR->idFrom, reinterpret_cast<LPARAM>(pNMHDR));
}

LRESULT CXTPReportControl::SendMessageToParent(CXTPReportRow* pRow, CXTPReportRecordItem* pItem,
    CXTPReportColumn* pColumn, UINT nMessage, CPoint* pPoint, int nHyperlink)
{
    XTP_NM_REPORTRECORDITEM nm = {};
    nm.pRow = pRow;
    nm.pItem = pItem;
    nm.pColumn = pColumn;
    nm.nHyperlink = nHyperlink;
    if (pPoint != nullptr)
        nm.pt = *pPoint;
    return SendNotifyMessage(nMessage, &nm.hdr);
}

void CXTPReportControl::SendItemMetricsToParent(
    XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics)
{
    XTP_NM_REPORTITEMMETRICS nm = {};
    nm.pDrawArgs = pDrawArgs;
    nm.pItemMetrics = pItemMetrics;
    SendNotifyMessage(static_cast<UINT>(XTP_NM_REPORT_GETITEMMETRICS), &nm.hdr);
}

// Mouse -----------------------------------------------------------------------

void CXTPReportControl::OnLButtonDown(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonDown(nFlags, point);
    m_nPressedRow = -1;
    SetFocus();
    for (CXTPReportInplaceButton* pButton : GetInplaceButtons())
        if (pButton->GetRect().PtInRect(point)) {
            OnInplaceButtonClick(pButton);
            return;
        }
    if (m_bEditing)
        CloseInplaceEdit(TRUE);
    if (m_bHeaderVisible && m_rcHeaderArea.PtInRect(point) && m_pReportHeader != nullptr) {
        m_bHeaderPressed = TRUE;
        SetCapture();
        m_pReportHeader->OnLButtonDown(point);
        return;
    }
    CXTPReportRow* pRow = HitTest(point);
    if (pRow == nullptr)
        return;
    m_nPressedRow = pRow->GetIndex();
    m_bPressedOnFocused = m_nPressedRow == m_nFocusedRow;
    // A press on the expand glyph or a check box leaves the selection.
    if (pRow->HasChildren() && pRow->GetCollapseRect().PtInRect(point))
        return;
    MoveFocus(m_nPressedRow, (nFlags & MK_SHIFT) != 0, (nFlags & MK_CONTROL) != 0);
}

void CXTPReportControl::OnLButtonUp(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonUp(nFlags, point);
    if (m_bHeaderPressed) {
        m_bHeaderPressed = FALSE;
        if (::GetCapture() == m_hWnd)
            ReleaseCapture();
        if (m_pReportHeader != nullptr)
            m_pReportHeader->OnLButtonUp(nFlags, point);
        return;
    }
    int nIndex = m_nPressedRow;
    m_nPressedRow = -1;
    CXTPReportRow* pRow = HitTest(point);
    if (pRow == nullptr || pRow->GetIndex() != nIndex)
        return;
    CXTPReportRecord* pRecord = pRow->GetRecord();
    XTP_REPORTRECORDITEM_CLICKARGS clickArgs;
    BOOL bHandled = pRow->HasChildren() && pRow->GetCollapseRect().PtInRect(point);
    if (bHandled || !pRow->GetClickArgs(point, clickArgs))
        pRow->OnClick(point);
    else
        bHandled = clickArgs.pItem->OnClick(&clickArgs);
    // The click's handlers may have rebuilt the rows.
    pRow = m_pRows->GetAt(nIndex);
    if (pRow == nullptr || pRow->GetRecord() != pRecord)
        return;
    CRect rcItem;
    CXTPReportColumn* pColumn = nullptr;
    CXTPReportRecordItem* pItem = pRow->HitTest(point, &rcItem, &pColumn);
    if (!bHandled && m_bPressedOnFocused && pItem != nullptr && m_bAllowEdit) {
        XTP_REPORTRECORDITEM_ARGS args(this, pRow, pColumn);
        args.rcItem = rcItem;
        EditItem(&args);
    }
    SendMessageToParent(pRow, pItem, pColumn, NM_CLICK, &point);
}

void CXTPReportControl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // The second press of a double click presses as the first did.
    OnLButtonDown(nFlags, point);
    if (m_nPressedRow < 0)
        return;
    CXTPReportRow* pRow = HitTest(point);
    if (pRow == nullptr)
        return;
    int nIndex = pRow->GetIndex();
    CXTPReportRecord* pRecord = pRow->GetRecord();
    pRow->OnDblClick(point);
    pRow = m_pRows->GetAt(nIndex);
    if (pRow == nullptr || pRow->GetRecord() != pRecord)
        return;
    CXTPReportColumn* pColumn = nullptr;
    CXTPReportRecordItem* pItem = pRow->HitTest(point, nullptr, &pColumn);
    SendMessageToParent(pRow, pItem, pColumn, NM_DBLCLK, &point);
}

void CXTPReportControl::OnRButtonDown(UINT nFlags, CPoint point)
{
    CWnd::OnRButtonDown(nFlags, point);
    SetFocus();
    if (m_bHeaderVisible && m_rcHeaderArea.PtInRect(point) && m_pReportHeader != nullptr) {
        m_pReportHeader->OnContextMenu(point);
        return;
    }
    CXTPReportRow* pRow = HitTest(point);
    if (pRow != nullptr && !pRow->IsSelected())
        MoveFocus(pRow->GetIndex(), FALSE, FALSE);
    CXTPReportColumn* pColumn = nullptr;
    CXTPReportRecordItem* pItem = pRow != nullptr ? pRow->HitTest(point, nullptr, &pColumn) : nullptr;
    SendMessageToParent(pRow, pItem, pColumn, NM_RCLICK, &point);
}

void CXTPReportControl::OnRButtonDblClk(UINT nFlags, CPoint point)
{
    CWnd::OnRButtonDblClk(nFlags, point);
    CXTPReportRow* pRow = HitTest(point);
    CXTPReportColumn* pColumn = nullptr;
    CXTPReportRecordItem* pItem = pRow != nullptr ? pRow->HitTest(point, nullptr, &pColumn) : nullptr;
    SendMessageToParent(pRow, pItem, pColumn, NM_RDBLCLK, &point);
}

void CXTPReportControl::OnMouseMove(UINT nFlags, CPoint point)
{
    CWnd::OnMouseMove(nFlags, point);
    if (m_bHeaderPressed && m_pReportHeader != nullptr)
        m_pReportHeader->OnMouseMove(nFlags, point);
}

BOOL CXTPReportControl::OnMouseWheel(UINT, short zDelta, CPoint)
{
    SetTopRow(m_nTopRow - zDelta / WHEEL_DELTA * 3);
    return TRUE;
}

void CXTPReportControl::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    int nPage = GetPageRowCount();
    switch (nSBCode) {
    case SB_LINEUP:
        SetTopRow(m_nTopRow - 1);
        break;
    case SB_LINEDOWN:
        SetTopRow(m_nTopRow + 1);
        break;
    case SB_PAGEUP:
        SetTopRow(m_nTopRow - nPage);
        break;
    case SB_PAGEDOWN:
        SetTopRow(m_nTopRow + nPage);
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        SetTopRow(static_cast<int>(nPos));
        break;
    case SB_TOP:
        SetTopRow(0);
        break;
    case SB_BOTTOM:
        SetTopRow(GetScrollLimit());
        break;
    default:
        break;
    }
}

void CXTPReportControl::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    switch (nSBCode) {
    case SB_LINELEFT:
        SetLeftOffset(m_nLeftOffset - 10);
        break;
    case SB_LINERIGHT:
        SetLeftOffset(m_nLeftOffset + 10);
        break;
    case SB_PAGELEFT:
        SetLeftOffset(m_nLeftOffset - m_rcReportArea.Width());
        break;
    case SB_PAGERIGHT:
        SetLeftOffset(m_nLeftOffset + m_rcReportArea.Width());
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        SetLeftOffset(static_cast<int>(nPos));
        break;
    default:
        break;
    }
}

// Keys ------------------------------------------------------------------------

UINT CXTPReportControl::OnGetDlgCode()
{
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

void CXTPReportControl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    NMKEY nmKey = {};
    nmKey.nVKey = nChar;
    nmKey.uFlags = nFlags;
    if (SendNotifyMessage(static_cast<UINT>(NM_KEYDOWN), &nmKey.hdr) != 0)
        return;
    // The handler may have rebuilt the rows: only the index is used from here on.
    BOOL bShift = IsShiftDown();
    BOOL bControl = IsControlDown();
    int nCount = m_pRows->GetCount();
    int nFocused = std::min(m_nFocusedRow, nCount - 1);
    switch (nChar) {
    case VK_UP:
        MoveFocus(nFocused - 1, bShift, bControl);
        break;
    case VK_DOWN:
        MoveFocus(nFocused + 1, bShift, bControl);
        break;
    case VK_PRIOR:
        MoveFocus(nFocused - GetPageRowCount(), bShift, bControl);
        break;
    case VK_NEXT:
        MoveFocus(nFocused + GetPageRowCount(), bShift, bControl);
        break;
    case VK_HOME:
        MoveFocus(0, bShift, bControl);
        break;
    case VK_END:
        MoveFocus(nCount - 1, bShift, bControl);
        break;
    case VK_ADD:
    case VK_OEM_PLUS:
    case VK_RIGHT:
        if (CXTPReportRow* pRow = m_pRows->GetAt(nFocused))
            if (pRow->HasChildren())
                pRow->SetExpanded(TRUE);
        break;
    case VK_SUBTRACT:
    case VK_OEM_MINUS:
    case VK_LEFT:
        if (CXTPReportRow* pRow = m_pRows->GetAt(nFocused))
            if (pRow->HasChildren())
                pRow->SetExpanded(FALSE);
        break;
    default:
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        break;
    }
}

// Editing ---------------------------------------------------------------------

BOOL CXTPReportControl::GetEditArgs(XTP_REPORTRECORDITEM_ARGS& args) const
{
    if (!m_bEditing)
        return FALSE;
    CXTPReportRow* pRow = m_pRows->GetAt(m_nEditRow);
    if (pRow == nullptr || pRow->GetRecord() != m_pEditRecord || m_pColumns->IndexOf(m_pEditColumn) < 0)
        return FALSE;
    args = XTP_REPORTRECORDITEM_ARGS(const_cast<CXTPReportControl*>(this), pRow, m_pEditColumn);
    args.rcItem = m_rcEditItem;
    return args.pItem != nullptr;
}

CXTPReportRecordItem* CXTPReportControl::GetActiveItem() const
{
    XTP_REPORTRECORDITEM_ARGS args;
    return GetEditArgs(args) ? args.pItem : nullptr;
}

void CXTPReportControl::EditItem(XTP_REPORTRECORDITEM_ARGS* pItemArgs)
{
    if (pItemArgs == nullptr || pItemArgs->pRow == nullptr || pItemArgs->pColumn == nullptr) {
        HideInplaceWindows();
        return;
    }
    if (!m_bAllowEdit || !pItemArgs->pColumn->IsEditable())
        return;
    CXTPReportRecordItem* pItem = pItemArgs->pItem;
    if (pItem == nullptr && pItemArgs->pRow->GetRecord() != nullptr)
        pItem = pItemArgs->pRow->GetRecord()->GetItem(pItemArgs->pColumn);
    if (pItem == nullptr || !pItem->IsEditable())
        return;
    HideInplaceWindows();
    EnsureVisible(pItemArgs->pRow);
    XTP_REPORTRECORDITEM_ARGS args = *pItemArgs;
    args.pItem = pItem;
    if (args.rcItem.IsRectEmpty()) {
        // The row may not have been drawn at its place yet.
        CRect rcRow(m_rcReportArea.left, m_rcReportArea.top, m_rcReportArea.right, m_rcReportArea.top);
        for (int i = m_nTopRow; i <= args.pRow->GetIndex() && i < m_pRows->GetCount(); ++i) {
            rcRow.top = rcRow.bottom;
            rcRow.bottom = rcRow.top + m_pRows->GetAt(i)->GetHeight(nullptr, 0);
        }
        args.pRow->m_rcRow = rcRow;
        args.rcItem = args.pRow->GetItemRect(pItem);
    }
    pItem->OnBeginEdit(&args);
}

void CXTPReportControl::OpenInplaceEdit(
    XTP_REPORTRECORDITEM_ARGS* pItemArgs, CXTPReportRecordItemEditOptions* pOptions, LPCTSTR lpszText)
{
    m_bEditing = TRUE;
    m_pEditRecord = pItemArgs->pRow->GetRecord();
    m_pEditColumn = pItemArgs->pColumn;
    m_nEditRow = pItemArgs->pRow->GetIndex();
    m_pEditOptions = pOptions;
    m_rcEditItem = pItemArgs->rcItem;

    CRect rcEdit = m_rcEditItem;
    for (int i = pOptions->GetButtonsCount() - 1; i >= 0; --i) {
        CXTPReportInplaceButton* pButton = pOptions->GetButton(i);
        CRect rcButton(rcEdit.right - pButton->GetWidth(), rcEdit.top, rcEdit.right, rcEdit.bottom);
        pButton->SetRect(rcButton);
        rcEdit.right = rcButton.left;
    }
    if (!pOptions->m_bConstraintEdit && m_pInplaceEdit->CreateFor(this)) {
        m_pInplaceEdit->SetFont(m_pPaintManager->GetTextFont());
        m_pInplaceEdit->SetWindowText(lpszText);
        if (pOptions->m_nMaxLength > 0)
            m_pInplaceEdit->SetLimitText(static_cast<UINT>(pOptions->m_nMaxLength));
        m_pInplaceEdit->SetWindowPos(nullptr, rcEdit.left, rcEdit.top, rcEdit.Width(), rcEdit.Height(),
            SWP_NOZORDER | SWP_SHOWWINDOW);
        m_pInplaceEdit->SetFocus();
        int nLength = m_pInplaceEdit->GetWindowTextLength();
        m_pInplaceEdit->SetSel(pOptions->m_bSelectTextOnEdit ? 0 : nLength, nLength);
    }
    RedrawControl();
}

void CXTPReportControl::HideInplaceWindows()
{
    if (!m_bEditing)
        return;
    m_bEditing = FALSE;
    if (m_pEditOptions != nullptr)
        for (int i = 0; i < m_pEditOptions->GetButtonsCount(); ++i)
            m_pEditOptions->GetButton(i)->SetRect(CRect());
    m_pEditRecord = nullptr;
    m_pEditColumn = nullptr;
    m_pEditOptions = nullptr;
    m_nEditRow = -1;
    BOOL bHadFocus = FALSE;
    for (CWnd* pWnd : {static_cast<CWnd*>(m_pInplaceList), static_cast<CWnd*>(m_pInplaceEdit)})
        if (pWnd->GetSafeHwnd() != nullptr && pWnd->IsWindowVisible()) {
            bHadFocus = bHadFocus || ::GetFocus() == pWnd->GetSafeHwnd();
            pWnd->ShowWindow(SW_HIDE);
        }
    if (bHadFocus && m_hWnd != nullptr)
        SetFocus();
    RedrawControl();
}

void CXTPReportControl::CloseInplaceEdit(BOOL bApply)
{
    XTP_REPORTRECORDITEM_ARGS args;
    if (!bApply || !GetEditArgs(args)) {
        HideInplaceWindows();
        return;
    }
    args.pItem->OnValidateEdit(&args);
    CXTPReportRecordItem* pItem = args.pItem;
    CXTPReportRow* pRow = args.pRow;
    CXTPReportColumn* pColumn = args.pColumn;
    HideInplaceWindows();
    SendMessageToParent(pRow, pItem, pColumn, static_cast<UINT>(XTP_NM_REPORT_VALUECHANGED), nullptr);
}

CString CXTPReportControl::GetInplaceEditText() const
{
    CString strText;
    if (m_pInplaceEdit->GetSafeHwnd() != nullptr)
        m_pInplaceEdit->GetWindowText(strText);
    return strText;
}

BOOL CXTPReportControl::TypeIntoInplaceEdit(UINT nChar)
{
    if (m_pInplaceEdit->GetSafeHwnd() == nullptr || !m_pInplaceEdit->IsWindowVisible())
        return FALSE;
    m_pInplaceEdit->SendMessage(WM_CHAR, nChar, 0);
    return TRUE;
}

void CXTPReportControl::OnInplaceEditKey(UINT nChar)
{
    if (nChar == VK_RETURN) {
        CloseInplaceEdit(TRUE);
        return;
    }
    XTP_REPORTRECORDITEM_ARGS args;
    if (GetEditArgs(args))
        args.pItem->OnCancelEdit(this, FALSE);
    else
        HideInplaceWindows();
}

void CXTPReportControl::OnInplaceEditChanged(LPCTSTR lpszText)
{
    XTP_REPORTRECORDITEM_ARGS args;
    if (GetEditArgs(args))
        args.pItem->OnEditChanged(&args, lpszText);
}

void CXTPReportControl::OnInplaceEditKillFocus(CWnd* pNewWnd)
{
    HWND hNew = pNewWnd != nullptr ? pNewWnd->GetSafeHwnd() : nullptr;
    // The control itself, or its list, keeps the edit: a button press or a pick follows.
    if (hNew != nullptr && (hNew == m_hWnd || hNew == m_pInplaceList->GetSafeHwnd()))
        return;
    if (m_bEditing)
        CloseInplaceEdit(TRUE);
}

std::vector<CXTPReportInplaceButton*> CXTPReportControl::GetInplaceButtons() const
{
    std::vector<CXTPReportInplaceButton*> buttons;
    if (!m_bEditing || m_pEditOptions == nullptr)
        return buttons;
    for (int i = 0; i < m_pEditOptions->GetButtonsCount(); ++i)
        buttons.push_back(m_pEditOptions->GetButton(i));
    return buttons;
}

void CXTPReportControl::OnInplaceButtonClick(CXTPReportInplaceButton* pButton)
{
    XTP_REPORTRECORDITEM_ARGS args;
    if (!GetEditArgs(args))
        return;
    CPoint pt = pButton->GetRect().CenterPoint();
    if (SendMessageToParent(args.pRow, args.pItem, args.pColumn, static_cast<UINT>(XTP_NM_REPORT_INPLACEBUTTONDOWN), &pt) != 0)
        return;
    // The parent may have ended the edit or rebuilt the rows.
    if (!GetEditArgs(args))
        return;
    args.pItem->OnInplaceButtonDown(pButton);
}

BOOL CXTPReportControl::OpenInplaceList()
{
    XTP_REPORTRECORDITEM_ARGS args;
    if (!GetEditArgs(args) || m_pEditOptions == nullptr || !m_pInplaceList->CreateFor(this))
        return FALSE;
    CXTPReportRecordItemConstraints* pConstraints = m_pEditOptions->GetConstraints();
    m_pInplaceList->ResetContent();
    m_pInplaceList->SetFont(m_pPaintManager->GetTextFont());
    DWORD_PTR dwSelected = args.pItem->GetSelectedConstraintData(&args);
    CString strCaption = args.pItem->GetCaption(args.pColumn);
    int nSelected = -1;
    for (int i = 0; i < pConstraints->GetCount(); ++i) {
        CXTPReportRecordItemConstraint* pConstraint = pConstraints->GetAt(i);
        m_pInplaceList->AddString(pConstraint->m_strConstraint);
        if (pConstraint->m_dwData == dwSelected || (nSelected < 0 && pConstraint->m_strConstraint == strCaption))
            nSelected = i;
    }
    m_pInplaceList->SetCurSel(nSelected);
    int nItemHeight = std::max(m_pPaintManager->m_nRowHeight - 2, 12);
    m_pInplaceList->SetItemHeight(0, static_cast<UINT>(nItemHeight));
    nItemHeight = std::max(m_pInplaceList->GetItemHeight(0), 1);
    int nHeight = std::min(pConstraints->GetCount(), 8) * nItemHeight + 2 * ::GetSystemMetrics(SM_CYBORDER) + 2;
    CRect rcClient;
    GetClientRect(&rcClient);
    CRect rcList(m_rcEditItem.left, m_rcEditItem.bottom, m_rcEditItem.right, m_rcEditItem.bottom + nHeight);
    if (rcList.bottom > rcClient.bottom && m_rcEditItem.top - nHeight >= rcClient.top)
        rcList.OffsetRect(0, -nHeight - m_rcEditItem.Height());
    m_pInplaceList->SetWindowPos(nullptr, rcList.left, rcList.top, rcList.Width(), rcList.Height(), SWP_NOZORDER | SWP_SHOWWINDOW);
    m_pInplaceList->SetFocus();
    return TRUE;
}

void CXTPReportControl::OnInplaceListPick(int nIndex)
{
    XTP_REPORTRECORDITEM_ARGS args;
    if (!GetEditArgs(args) || m_pEditOptions == nullptr)
        return;
    CXTPReportRecordItemConstraint* pConstraint = m_pEditOptions->GetConstraints()->GetAt(nIndex);
    if (pConstraint == nullptr)
        return;
    args.pItem->OnConstraintChanged(&args, pConstraint);
    CXTPReportRecordItem* pItem = args.pItem;
    CXTPReportRow* pRow = args.pRow;
    CXTPReportColumn* pColumn = args.pColumn;
    HideInplaceWindows();
    SendMessageToParent(pRow, pItem, pColumn, static_cast<UINT>(XTP_NM_REPORT_VALUECHANGED), nullptr);
}

void CXTPReportControl::OnInplaceListCancel()
{
    if (m_pInplaceList->GetSafeHwnd() != nullptr)
        m_pInplaceList->ShowWindow(SW_HIDE);
    if (m_pInplaceEdit->GetSafeHwnd() != nullptr && m_pInplaceEdit->IsWindowVisible())
        m_pInplaceEdit->SetFocus();
    else
        HideInplaceWindows();
}
