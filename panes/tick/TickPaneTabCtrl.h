// The tick pane's strip of sub-window tabs: one tab per kind the pane offers
// for its free slot, named by the kind's string.
#pragma once

#include "outside/muUI/MUTabCtrl.h"
#include "platform/afx.h"

class CTickPaneWnd;

#define TICK_TAB_CTRL_ID 9115

class CTickPaneTabCtrl : public CMUTabCtrl {
public:
    CTickPaneTabCtrl() = default;

    // Tabs for the pane's offered kinds, none when it offers one or none.
    void ShowKindTabs();
    // The settings' "Subchart" when offered, else the first offered kind;
    // FALSE when its tab does not exist.
    BOOL SelectCurrent();
    void Rebuild();
    int GetCurKind() const { return m_nCurKind; }
    void SetCurKind(int nKind) { m_nCurKind = nKind; }
    BOOL HasSeveralTabs();
    // The kind of a tab; 0 for none.
    int GetKindOfTab(int nTab) const;

private:
    CTickPaneWnd* GetPane() const;

    int m_nCurKind = 3;
    // The kinds the tabs stand for, in tab order.
    CUIntArray m_arrKinds;
};
