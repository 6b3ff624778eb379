// The main window's page rotation: pages of a list one after another.
#include "frame/MainFrame.h"

namespace {
const UINT_PTR kAutoPlayTimer = 3;
const UINT kAutoPlayStepMs = 500;
} // namespace

// A countdown of 0 shows the first page at the first step.
void CMainFrame::RunPageRotation()
{
    m_nAutoPlayIndex = 0;
    m_dCountdown = 0;
    m_nAutoPlayTimer = SetTimer(kAutoPlayTimer, kAutoPlayStepMs, NULL);
}

void CMainFrame::StopPageRotation()
{
    if (m_nAutoPlayIndex == -1)
        return;
    if (m_nAutoPlayTimer != 0) {
        KillTimer(m_nAutoPlayTimer);
        m_nAutoPlayTimer = 0;
    }
    m_nAutoPlayIndex = -1;
    m_dCountdown = -1.0;
}
