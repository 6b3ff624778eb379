// The frame manager's display modes.
#include "frame/FrameMgr.h"

#include "frame/ActReportPopup.h"
#include "html/WinActReportDlg.h"

void CFrameMgr::SetDisplayMode(int nMode)
{
    if (nMode < 0 || nMode > 2)
        return;
    m_nPrevDisplayMode = m_nDisplayMode;
    m_nDisplayMode = nMode;
    if (m_nPrevDisplayMode != 0 || nMode == 0)
        return;
    for (POSITION pos = m_listReportPopups.GetHeadPosition(); pos != NULL;) {
        auto* pPopup = static_cast<CActReportPopup*>(m_listReportPopups.GetNext(pos));
        if (pPopup->GetSafeHwnd() != NULL)
            pPopup->ShowWindow(SW_HIDE);
    }
    if (m_pActReportDlg != NULL && m_pActReportDlg->GetSafeHwnd() != NULL)
        m_pActReportDlg->ShowWindow(SW_HIDE);
}
