// CQuickTradeHostDlg: what the quick-trade dialogs share: a modeless
// top-level window hosting one quick-trade window (child 6631) over its
// whole client area. The frame manager owns it; closing it asks the manager
// (0x5D7) to destroy it.
#pragma once

#include "platform/mfc.h"

#define QT_IDC_QUICKTRADEWND 6631

class CQuickTradeHostDlg : public CWnd {
public:
    ~CQuickTradeHostDlg() override;

    BOOL Create(CWnd* pOwner);
    // A trade login (nState non-zero, pData the service id) or logout.
    virtual void SetAccountState(void* pData, int nState) = 0;

protected:
    CQuickTradeHostDlg(UINT nCaption, int nWidth, int nHeight);

    virtual CWnd& GetBody() = 0;
    // The body made over the client area, and set up.
    virtual BOOL CreateBody(const CRect& rect) = 0;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    UINT m_nCaption;
    int m_nWidth;
    int m_nHeight;
};
