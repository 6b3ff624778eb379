/*
 * Measures titles and cell texts in pixels on a client DC of the list, then raises the width of
 * those columns whose widest text plus margins does not fit. A missing list or window ends the
 * call early.
 */
#include "base/ListColumnFit.h"

#include "platform/mfc.h"

#include <algorithm>

namespace {
int TextWidth(CDC& dc, CFont* pFont, const CString& strText)
{
    CFont* pOld = dc.SelectObject(pFont);
    const int nWidth = dc.GetTextExtent(strText).cx;
    // The former font goes back at once, so the caller's DC is never left holding a font it does
    // not own.
    dc.SelectObject(pOld);
    return nWidth;
}
} // namespace

void WidenListColumnsToText(CListCtrl* pList, int nColumns, int nRows)
{
    if (pList == nullptr || pList->GetSafeHwnd() == nullptr)
        return;
    CHeaderCtrl* pHeader = pList->GetHeaderCtrl();
    // Without a header the count is 0, so the column loop does not run even for a positive
    // nColumns.
    const int nCount = pHeader != nullptr ? pHeader->GetItemCount() : 0;
    const int nLast = nColumns < 0 ? nCount : std::min(nColumns, nCount);
    const int nItems = nRows < 0 ? pList->GetItemCount() : std::min(nRows, pList->GetItemCount());
    CClientDC dc(pList);
    CFont* pHeaderFont = pHeader != nullptr && pHeader->GetFont() != nullptr ? pHeader->GetFont() : pList->GetFont();
    for (int i = 0; i < nLast; ++i) {
        char szTitle[256] = {};
        LVCOLUMN column {};
        column.mask = LVCF_TEXT;
        column.pszText = szTitle;
        column.cchTextMax = sizeof(szTitle);
        // A title that cannot be read counts as width 0, which leaves the cells alone to decide.
        int nWidest = pList->GetColumn(i, &column) ? TextWidth(dc, pHeaderFont, szTitle) : 0;
        for (int r = 0; r < nItems; ++r)
            nWidest = std::max(nWidest, TextWidth(dc, pList->GetFont(), pList->GetItemText(r, i)));
        const int nNeeded = nWidest + 2 * ZUL_LISTVIEW_CELL_MARGIN;
        if (pList->GetColumnWidth(i) < nNeeded)
            pList->SetColumnWidth(i, nNeeded);
    }
}
