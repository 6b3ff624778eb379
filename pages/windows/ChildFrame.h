// The MDI child frame of a page slot: carries the slot's child ID, is listed
// by its main window while it lives and makes its ID the active one when the
// MDI client activates it.
#pragma once

#include "platform/mfc.h"

class CMainFrame;

class CChildFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CChildFrame)
public:
    CChildFrame();

    int GetChildID() const { return m_nChildID; }
    // A page fills the main window's client area.
    void ActivateFrame(int nCmdShow = -1) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);
    DECLARE_MESSAGE_MAP()

private:
    CMainFrame* GetMainFrame() const;

    int m_nChildID;
};
