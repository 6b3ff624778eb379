// The MDI child frame of a page slot: carries the slot's child ID, is listed
// by its main window while it lives and makes its ID the active one when the
// MDI client activates it. Page frames are always maximised and close only
// with their documents.
#pragma once

#include "platform/mfc.h"

class IMainWindow;

class CChildFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CChildFrame)
public:
    CChildFrame();

    int GetChildID() const { return m_nSlotID; }
    void ActivateFrame(int nCmdShow = -1) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    // The document's title, its modified mark and, with bWithMode, the
    // active pane's mode name.
    void UpdateTitle(BOOL bWithMode);
    static CString BuildTitle(const CString& strTitle, int nModifiedLevel, const CString& strMode);
    // After the main window switched page slots: an account view hears of it.
    void ActivateViewFrame(BOOL bActive);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);
    DECLARE_MESSAGE_MAP()

private:
    IMainWindow* GetMainFrame() const;

    int m_nSlotID;
};
