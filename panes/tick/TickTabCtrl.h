// The tick pane's strip of sub-window tabs: one tab per kind the pane
// offers for its sub-chart place, named by the kind's caption, with the
// selection following the settings' "Subchart".
#pragma once

#include "tools/PaneTabCtrl.h"

class CTickModeData;
class CTickPaneWnd;

#define TICK_TAB_CTRL_ID 9115

class CTickTabCtrl : public CPaneTabCtrl {
public:
    CTickTabCtrl() = default;
    ~CTickTabCtrl() override = default;

    int GetCurrentKind() const { return m_nCurrentKind; }
    // Without a parent pane: 19 kinds, kind i at i, kind n at n, default 3.
    int GetKindCount();
    BOOL HasTabs() { return GetKindCount() > 1; }
    int GetCycleCount();
    int GetKindAt(int i);
    int FindKind(int nKind);
    int GetDefaultKind();
    void ShowKind(int nKind);
    // The settings' "Subchart", or the pane's default when it is not
    // offered (which the pane then shows); tabs rebuilt and selected.
    BOOL Refresh();
    BOOL SelectCurrentKind();
    // The first kind's tab for a kind not offered; FALSE without the tab.
    BOOL SelectKindTab(int nLayout, int nKind);
    void RebuildTabs(int nLayout);

private:
    CTickPaneWnd* GetPane() const;
    CTickModeData* GetSettings() const;

    int m_nCurrentKind = 3;
};
