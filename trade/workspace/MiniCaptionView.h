// A mini trade view of the quick report pane whose content is not built
// yet: it fills the pane and shows its caption. It takes the pane's query
// (0x563) and keeps the main window the pane hands it (0x5E0).
#pragma once

#include "platform/mfc.h"

class CMiniCaptionView : public CWnd {
public:
    explicit CMiniCaptionView(UINT nCaptionID) : m_nCaptionID(nCaptionID) {}

    virtual BOOL Create(CWnd* pParent);
    // What the view shows for the active service's connection; nothing yet.
    virtual void RefreshByConnection() {}
    CString GetCaption() const;
    CWnd* GetMainFrame() const { return m_pMainFrame; }

protected:
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    afx_msg void OnPaint();
    afx_msg LRESULT OnQuery(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMainFrame(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    UINT m_nCaptionID;
    CWnd* m_pMainFrame = nullptr;
};
