// The query password page (module 14): the query-server panel in password
// change mode over the whole page.
#pragma once

#include "pages/views/ChildViewWnd.h"
#include "trade/reports/QueryLoginPanel.h"

class CLoginChDataView : public CChildViewWnd {
    DECLARE_DYNCREATE(CLoginChDataView)
public:
    // The application trade types that offer the page.
    static BOOL IsAvailable(int nTradeType);

    CQueryLoginPanel& GetLoginPanel() { return m_wndLogin; }
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnQueryNotify(WPARAM wParam, LPARAM lParam);
    afx_msg void OnEscape();
    DECLARE_MESSAGE_MAP()

private:
    CQueryLoginPanel m_wndLogin;
};
