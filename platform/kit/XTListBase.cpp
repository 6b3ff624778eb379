/*
 * Adds column, sorting and width helpers to a list control reached through a pointer. The sort
 * state is kept here and passed on to the header when that is a CXTHeaderCtrl, so GetSortedCol
 * also answers for a plain header. AddColumn and SortList build on the smaller calls: the one on
 * AutoSizeColumn, the other on SetSortImage.
 */
#include "platform/kit/XTListBase.h"

#include "platform/controls/ControlWindow.h"
#include "platform/kit/XTDefines.h"
#include "platform/kit/XTHeaderCtrl.h"
#include "platform/kit/XTSortClass.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/ListCtrl.h"

#include <algorithm>

namespace {

// The room the list leaves beside a cell's text.
constexpr int kCellMargins = 12;

int TextWidth(CDC& dc, const CString& text)
{
    // Empty text asks for no room, not even the margins; text 40 pixels wide asks for 52.
    return text.IsEmpty() ? 0 : dc.GetTextExtent(text).cx + kCellMargins;
}

} // namespace

CXTListBase::CXTListBase(CListCtrl* pListCtrl) : m_pListCtrl(pListCtrl) {}

int CXTListBase::AddColumn(LPCTSTR lpszColHeading, int nWidth, int nFormat)
{
    if (m_pListCtrl->GetSafeHwnd() == nullptr)
        return -1;
    // A negative width asks for a fitted one. The column goes in at 0 first, because
    // AutoSizeColumn reads the caption back from the list.
    const int nCol = m_pListCtrl->InsertColumn(GetColumnCount(), lpszColHeading, nFormat, nWidth < 0 ? 0 : nWidth);
    if (nCol >= 0 && nWidth < 0)
        AutoSizeColumn(nCol);
    return nCol;
}

int CXTListBase::GetColumnCount() const
{
    CHeaderCtrl* pHeader = m_pListCtrl->GetSafeHwnd() != nullptr ? m_pListCtrl->GetHeaderCtrl() : nullptr;
    return pHeader != nullptr ? pHeader->GetItemCount() : 0;
}

void CXTListBase::SetSortImage(int nCol, BOOL bAsc)
{
    m_nSortedCol = nCol;
    m_bAscending = bAsc;
    if (CXTHeaderCtrl* pHeader = GetXTHeaderCtrl())
        pHeader->SetSortImage(nCol, bAsc);
}

int CXTListBase::GetSortedCol(BOOL* pbAscending) const
{
    if (pbAscending != nullptr)
        *pbAscending = m_bAscending;
    return m_nSortedCol;
}

BOOL CXTListBase::SortList(int nCol, BOOL bAscending)
{
    if (m_pListCtrl->GetSafeHwnd() == nullptr || nCol < 0 || nCol >= GetColumnCount())
        return FALSE;
    // Compares the cells as strings. The arrow is set after the sort, which also readies the
    // header's next click to reverse the direction.
    CXTSortClass(m_pListCtrl, nCol).Sort(bAscending, xtSortString);
    SetSortImage(nCol, bAscending);
    return TRUE;
}

void CXTListBase::AutoSizeColumn(int nCol)
{
    if (m_pListCtrl->GetSafeHwnd() == nullptr)
        return;
    const int nCount = GetColumnCount();
    const int nFirst = nCol < 0 ? 0 : nCol;
    // A negative nCol means all columns. One past the end leaves an empty range: with 3 columns,
    // nCol 5 runs from 5 to 2, so nothing is resized.
    const int nLast = nCol < 0 ? nCount - 1 : std::min(nCol, nCount - 1);
    CClientDC dc(m_pListCtrl);
    // A new DC does not carry the list's font, and widths measured in another would not fit the
    // cells.
    CFont* pOldFont = dc.SelectObject(CFont::FromHandle(ZulControlFont(
        reinterpret_cast<HFONT>(m_pListCtrl->SendMessage(WM_GETFONT)))));
    for (int col = nFirst; col <= nLast; ++col) {
        char szCaption[256] = {};
        LVCOLUMN column = {};
        column.mask = LVCF_TEXT;
        column.pszText = szCaption;
        column.cchTextMax = static_cast<int>(sizeof(szCaption));
        m_pListCtrl->GetColumn(col, &column);
        int nWidth = TextWidth(dc, szCaption);
        for (int item = 0; item < m_pListCtrl->GetItemCount(); ++item)
            nWidth = std::max(nWidth, TextWidth(dc, m_pListCtrl->GetItemText(item, col)));
        m_pListCtrl->SetColumnWidth(col, nWidth);
    }
    dc.SelectObject(pOldFont);
}

CXTHeaderCtrl* CXTListBase::GetXTHeaderCtrl() const
{
    if (m_pListCtrl->GetSafeHwnd() == nullptr)
        return nullptr;
    // Gives null for a header of another class, so callers must check.
    return DYNAMIC_DOWNCAST(CXTHeaderCtrl, m_pListCtrl->GetHeaderCtrl());
}

// TRUE means the notification is answered and pResult is set; on FALSE pResult is untouched. At
// HDN_BEGINTRACK the TRUE in pResult makes the header refuse the drag.
BOOL CXTListBase::OnHeaderNotify(const NMHDR* pNMHDR, LRESULT* pResult) const
{
    CHeaderCtrl* pHeader = m_pListCtrl->GetHeaderCtrl();
    if (!m_bNoColumnSizing || pHeader == nullptr || pNMHDR->hwndFrom != pHeader->m_hWnd)
        return FALSE;
    if (pNMHDR->code != HDN_BEGINTRACK && pNMHDR->code != HDN_DIVIDERDBLCLICK)
        return FALSE;
    *pResult = TRUE;
    return TRUE;
}
