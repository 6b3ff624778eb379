/*
 * Keeps a row of tabs in step with the kinds its parent pane offers. ShowKindTabs fills the tabs
 * and a parallel array of kinds, SelectCurrent marks the tab of the kind in the settings, and
 * Rebuild runs them in that order because a tab must exist before it can be selected.
 */
#include "panes/tick/TickPaneTabCtrl.h"

#include "app/MucMgr.h"
#include "panes/tick/TickChildWnd.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"

CTickPaneWnd* CTickPaneTabCtrl::GetPane() const
{
    return dynamic_cast<CTickPaneWnd*>(GetParent());
}

BOOL CTickPaneTabCtrl::HasSeveralTabs()
{
    CTickPaneWnd* pPane = GetPane();
    return pPane != NULL && pPane->GetPaneKinds().GetSize() > 1;
}

void CTickPaneTabCtrl::ShowKindTabs()
{
    RemoveAllTabs();
    m_arrKinds.RemoveAll();
    CTickPaneWnd* pPane = GetPane();
    if (pPane == NULL || !HasSeveralTabs())
        return;
    // The copy keeps GetKindOfTab matched to the tabs on show, even after the pane rebuilds its
    // own list.
    m_arrKinds.Copy(pPane->GetPaneKinds());
    for (INT_PTR i = 0; i < m_arrKinds.GetSize(); ++i)
        InsertTab(static_cast<int>(i), LoadResString(TICK_KIND_NAME_BASE + m_arrKinds[i]), FALSE);
    Invalidate();
}

BOOL CTickPaneTabCtrl::SelectCurrent()
{
    CTickPaneWnd* pPane = GetPane();
    CTickModeData* pData = pPane != NULL ? pPane->GetModeData(1) : NULL;
    if (pData == NULL)
        return FALSE;
    const CUIntArray& kinds = pPane->GetPaneKinds();
    for (INT_PTR i = 0; i < kinds.GetSize(); ++i) {
        if (static_cast<int>(kinds[i]) == pData->GetSubchart()) {
            m_nCurKind = pData->GetSubchart();
            // A single offered kind has no tab: m_nCurKind is still set, but the result is FALSE.
            return i < GetTabCount() && SetCurSel(static_cast<int>(i)) != -2;
        }
    }
    if (kinds.GetSize() > 0)
        m_nCurKind = static_cast<int>(kinds[0]);
    if (GetTabCount() == 0)
        return FALSE;
    SetCurSel(0);
    return TRUE;
}

void CTickPaneTabCtrl::Rebuild()
{
    ShowKindTabs();
    SelectCurrent();
    Invalidate();
}

int CTickPaneTabCtrl::GetKindOfTab(int nTab) const
{
    return nTab >= 0 && nTab < m_arrKinds.GetSize() ? static_cast<int>(m_arrKinds[nTab]) : 0;
}
