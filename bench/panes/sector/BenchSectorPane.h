// A sector pane with its own settings for the sector benchmarks; the
// symbols it would hand the page go nowhere. Opened over the first group's
// first subgroup, active and with its timers running.
#pragma once

#include "panes/sector/SectorModeData.h"
#include "panes/sector/SectorPaneWnd.h"

class CBenchSectorPane : public CSectorPaneWnd {
public:
    CSectorModeData* GetSectorModeData() override { return &m_data; }
    void BroadcastSectorSymbol(const CString&, int) override {}
    CSectorModeData m_data;
};

// NULL when the pane was not made; pszActive, when given, is its active sector.
inline CBenchSectorPane* OpenBenchSectorPane(CWnd* pParent, int cx, int cy, LPCTSTR pszActive = NULL)
{
    auto* pPane = new CBenchSectorPane;
    pPane->m_data.SetInitFlag(1);
    pPane->m_data.SetGroupIdx("1");
    pPane->m_data.SetGroupSubIdx("1,1");
    pPane->m_data.Validate();
    if (pszActive != NULL)
        pPane->m_data.SetActiveSymbolID(0, pszActive);
    if (!pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, cx, cy), pParent, 2))
        return nullptr;
    pPane->InitialUpdate();
    pPane->SetPaneActive(TRUE);
    pPane->SetTimerPaused(FALSE);
    return pPane;
}
