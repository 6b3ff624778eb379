// The base of every pane mode's settings sheet: its caption from the mode's
// name, the instance name that keeps one sheet of a mode open, and whether
// it offers the default-settings buttons.
#pragma once

#include "platform/mfc.h"

class CModePropertySheet : public CPropertySheet {
    DECLARE_DYNAMIC(CModePropertySheet)
public:
    CModePropertySheet(const CString& strInstance, CWnd* pParent, int nMode);

    void ShowDefaultButtons(BOOL bShow) { m_bShowDefaultButtons = bShow; }
    BOOL IsShowDefaultButtons() const { return m_bShowDefaultButtons; }
    const CString& GetInstanceName() const { return m_strInstance; }

private:
    CString m_strInstance;
    BOOL m_bShowDefaultButtons = TRUE;
};
