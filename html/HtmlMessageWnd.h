// A framed child window holding an HTML control: the account views' footer
// strip, and a panel for views that show a broker's page.
#pragma once

#include "outside/muUI/MUHtmlCtrl.h"
#include "platform/mfc.h"

#include <memory>

#define HTMLMESSAGE_CTRL_ID 6933

class CHtmlMessageWnd : public CWnd {
public:
    CHtmlMessageWnd();
    ~CHtmlMessageWnd() override;

    // Both do nothing without the HTML control.
    void SetHTML(LPCTSTR pszHtml);
    void Navigate(LPCTSTR pszUrl, const CString& strHeaders);
    // NULL before the window is made.
    CMUHtmlCtrl* GetHtmlCtrl() const { return m_pHtml.get(); }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<CMUHtmlCtrl> m_pHtml;
};
