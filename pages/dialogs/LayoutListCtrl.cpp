/*
 * Draws layouts as list pictures and fills the list from string resources in the built-in mode.
 * Refresh stores each resource text as the item's path, and SendNotify later hands that path to
 * the drawing routine that suits the mode.
 */
#include "pages/dialogs/LayoutListCtrl.h"

#include "pages/document/muDoc.h"

#include <algorithm>

CLayoutListCtrl::CLayoutListCtrl() : m_hResource(AfxGetResourceHandle()) {}

LRESULT CLayoutListCtrl::SendNotify(int nCode, LPARAM lData)
{
    if (nCode != MUFOLDER_NOTIFY_DRAWITEM)
        return CMUFolderListCtrl::SendNotify(nCode, lData);
    const auto* pDraw = reinterpret_cast<const MUFOLDER_DRAWITEM*>(lData);
    MUFOLDER_ITEMINFO info;
    // Folders and unknown items return 0, as does a failed drawing.
    if (pDraw == NULL || !GetItemInfo(pDraw->nItem, info) || info.bFolder)
        return 0;
    const HDC hDC = pDraw->pDC->GetSafeHdc();
    const BOOL bDrawn = m_nMode == LAYOUTLIST_FILES
        ? CmuDoc::DrawLayoutFile(info.strPath, hDC, pDraw->x, pDraw->y, pDraw->cx, pDraw->cy)
        : CmuDoc::DrawLayoutFromRc(info.strPath, hDC, pDraw->x, pDraw->y, pDraw->cx, pDraw->cy);
    return bDrawn ? 1 : 0;
}

void CLayoutListCtrl::Refresh(int nFocus)
{
    if (m_nMode != LAYOUTLIST_BUILTIN || !HasFolder()) {
        CMUFolderListCtrl::Refresh(nFocus);
        return;
    }
    ClearItems();
    for (UINT nID = LAYOUTLIST_FIRST_BUILTIN; nID <= LAYOUTLIST_LAST_BUILTIN; ++nID) {
        char szName[MAX_PATH] = {};
        // Numbers without a string in the module are skipped, so the range may have gaps.
        if (::LoadString(m_hResource, nID, szName, sizeof szName) <= 0)
            continue;
        MUFOLDER_ITEMINFO info;
        info.strPath = szName;
        // The shown name ends before the first dot: "Two.x" is shown as "Two", but its path stays
        // "Two.x".
        const int nDot = info.strPath.Find('.');
        info.strName = nDot >= 0 ? info.strPath.Left(nDot) : info.strPath;
        AddItem(info, -1);
    }
    // The wanted row is clamped to the list: with 5 items, 9 selects row 4 and -1 row 0.
    if (::GetFocus() == m_hWnd && GetItemCount() > 0)
        SelectItem(std::max(0, std::min(nFocus, GetItemCount() - 1)));
    SendNotify(MUFOLDER_NOTIFY_REFRESH, 0);
}
