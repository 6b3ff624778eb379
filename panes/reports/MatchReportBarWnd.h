// The match report bar at a main window's bottom. This first form holds no
// list yet: it is created by its host, reports no rows and asks no resize.
#pragma once

#include "platform/mfc.h"

class CMatchReportBarWnd : public CWnd {
    DECLARE_DYNCREATE(CMatchReportBarWnd)
public:
    CMatchReportBarWnd() = default;

    BOOL IsInitialized() const { return m_bInitialized; }
    void InitLayout() { m_bInitialized = TRUE; }
    // TRUE when the host must resize the bar.
    BOOL ApplySettings(CObject*) { return FALSE; }
    int GetHeaderHeight() const { return 0; }
    int GetRowHeight() const { return 0; }

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bInitialized = FALSE;
};
