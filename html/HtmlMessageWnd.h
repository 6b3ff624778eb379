// A child window with a 3-pixel frame around an HTML control that leaves
// right clicks to this window (CModeHtmlWnd): the account views' footer
// strip, and a panel for views that show a broker's page.
#pragma once

#include "html/ModeHtmlWnd.h"
#include "platform/mfc.h"

#define HTMLMESSAGE_CTRL_ID 6933

class CHtmlMessageWnd : public CWnd {
    DECLARE_DYNAMIC(CHtmlMessageWnd)
public:
    CHtmlMessageWnd();
    ~CHtmlMessageWnd() override;

    // All do nothing without the HTML control.
    void SetHTML(LPCTSTR pszHtml);
    // Empty headers keep the ones given before.
    void Navigate(LPCTSTR pszUrl, const CString& strHeaders);
    void SetFocusToPage(BOOL bFocus) { m_bFocusToPage = bFocus; }
    void SetScroll(BOOL bScroll);
    // STRHTML goes at the end of the first element of tag STRTAG whose name
    // attribute is STRNAME; S_OK also when none is; E_FAIL without a page.
    HRESULT InsertHtml(const CString& strTag, const CString& strName, const CString& strHtml);
    // NULL before the window is made.
    CMUHtmlCtrl* GetHtmlCtrl() { return m_html.GetSafeHwnd() != NULL ? &m_html : NULL; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CModeHtmlWnd m_html;
    BOOL m_bFocusToPage = FALSE;
};
