/*
 * Makes the panes in index order and stops at the first failure, returning FALSE without showing
 * that pane or making later ones.
 */
#include "panes/PaneSplitWnd.h"

IMPLEMENT_DYNCREATE(CPaneSplitWnd, CMUSplitWnd)

BEGIN_MESSAGE_MAP(CPaneSplitWnd, CMUSplitWnd)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL CPaneSplitWnd::CreatePane(const CArea& area, LPARAM* plParam, CRuntimeClass** ppClasses)
{
    if (ppClasses == NULL)
        return FALSE;
    m_area = area;
    m_areaBase = area;
    const LPVOID lpParam = plParam != NULL ? reinterpret_cast<LPVOID>(*plParam) : NULL;
    for (int i = 0; i < m_area.GetPaneCount(); ++i) {
        SetPaneClass(ppClasses[i]);
        CWnd* pPane = CreatePaneWindow(i, m_area.GetPaneRect(i), GetNextPaneID(), lpParam);
        if (pPane == NULL)
            return FALSE;
        pPane->ShowWindow(SW_SHOW);
    }
    // Taken again after the loop, so both copies agree even if making the panes changed m_area.
    m_areaBase = m_area;
    return TRUE;
}
