/*
 * Maps the kinds a tick pane offers to tabs and keeps the selected tab on the kind held in the
 * settings. Both the pane and its settings are looked up afresh through the parent window on each
 * call, so the strip holds no pointer that could go stale. Refresh settles the kind first, then
 * rebuilds the tabs and selects one.
 */
#include "panes/tick/TickTabCtrl.h"

#include "base/TextUtil.h"
#include "panes/tick/TickChildWnd.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"

namespace {

constexpr int kKindsWithoutPane = 19;
constexpr int kDefaultKind = 3;

} // namespace

CTickPaneWnd* CTickTabCtrl::GetPane() const
{
    return dynamic_cast<CTickPaneWnd*>(GetParent());
}

CTickModeData* CTickTabCtrl::GetSettings() const
{
    CTickPaneWnd* pPane = GetPane();
    return pPane != NULL ? pPane->GetModeData(1) : NULL;
}

int CTickTabCtrl::GetKindCount()
{
    CTickPaneWnd* pPane = GetPane();
    return pPane != NULL ? pPane->GetPaneKindCount() : kKindsWithoutPane;
}

int CTickTabCtrl::GetCycleCount()
{
    CTickPaneWnd* pPane = GetPane();
    // Unlike GetKindCount, this also wants the settings: a pane without them still gives 19.
    return pPane != NULL && GetSettings() != NULL ? pPane->GetPaneKindCount() : kKindsWithoutPane;
}

int CTickTabCtrl::GetKindAt(int i)
{
    CTickPaneWnd* pPane = GetPane();
    return pPane != NULL ? static_cast<int>(pPane->GetPaneKindAt(i)) : i;
}

int CTickTabCtrl::FindKind(int nKind)
{
    CTickPaneWnd* pPane = GetPane();
    return pPane != NULL ? pPane->IndexOfPaneKind(nKind) : nKind;
}

int CTickTabCtrl::GetDefaultKind()
{
    CTickPaneWnd* pPane = GetPane();
    CTickModeData* pData = GetSettings();
    return pPane != NULL && pData != NULL ? pPane->DefaultKindForLayout(pData->GetCurrentLayout()) : kDefaultKind;
}

void CTickTabCtrl::ShowKind(int nKind)
{
    if (CTickPaneWnd* pPane = GetPane())
        pPane->ShowSubchart(nKind);
}

BOOL CTickTabCtrl::Refresh()
{
    CTickModeData* pData = GetSettings();
    if (pData == NULL)
        return FALSE;
    int nKind = pData->GetSubchart();
    // A stored kind that the pane does not offer gives way to the layout's default; an offered one
    // is shown again just when it differs from the kind last selected here.
    if (FindKind(nKind) == -1) {
        nKind = GetDefaultKind();
        ShowKind(nKind);
    } else if (nKind != m_nCurrentKind) {
        ShowKind(nKind);
    }
    // The tabs must exist before the selection, which is checked against the tab count.
    RebuildTabs(pData->GetCurrentLayout());
    SelectKindTab(pData->GetCurrentLayout(), nKind);
    Invalidate(TRUE);
    UpdateWindow();
    return TRUE;
}

BOOL CTickTabCtrl::SelectCurrentKind()
{
    CTickModeData* pData = GetSettings();
    if (pData == NULL)
        return FALSE;
    return SelectKindTab(pData->GetCurrentLayout(), pData->GetSubchart());
}

BOOL CTickTabCtrl::SelectKindTab(int, int nKind)
{
    int i = FindKind(nKind);
    if (i == -1) {
        i = 0;
        nKind = GetKindAt(0);
    }
    // The kind is recorded even when no tab can be selected, as with a pane of one kind, which
    // gets no tabs.
    m_nCurrentKind = nKind;
    if (i < 0 || i >= GetTabCount())
        return FALSE;
    SetCurSel(i, FALSE);
    return TRUE;
}

void CTickTabCtrl::RebuildTabs(int)
{
    RemoveAllTabs();
    const int nCount = GetKindCount();
    if (nCount <= 1)
        return;
    // The caption follows the kind and not the tab's place: kind 7 at place 2 takes string
    // TICK_KIND_NAME_BASE + 7.
    for (int i = 0; i < nCount; ++i)
        InsertTab(i, LoadResString(TICK_KIND_NAME_BASE + static_cast<UINT>(GetKindAt(i))), 0);
    RecalcLayout();
}
