// The base of every pane mode's settings sheet: its caption from the mode's
// name, the labels of the two default buttons, and the working copy that a
// derived sheet keeps.
#pragma once

#include "platform/mfc.h"

class CModeData;

class CModePropertySheet : public CPropertySheet {
    DECLARE_DYNAMIC(CModePropertySheet)
public:
    CModePropertySheet(const CString& strInstance, CWnd* pParent, int nMode);

    void ShowDefaultButtons(BOOL bShow) { m_bShowDefaultButtons = bShow; }
    BOOL IsShowDefaultButtons() const { return m_bShowDefaultButtons; }
    const CString& GetInstanceName() const { return m_strInstance; }

    virtual void OnRestoreDefaults();
    virtual BOOL OnSaveAsDefault();
    // The derived sheet's working copy; the base has one empty object for
    // the whole program.
    virtual CModeData* GetModeData();

private:
    CString m_strInstance;
    CString m_strRestoreDefaults;
    CString m_strSaveAsDefault;
    BOOL m_bShowDefaultButtons = TRUE;
};
