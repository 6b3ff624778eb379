// The trade service's start message: a modeless, resizable, topmost window
// in the screen's top-left corner showing the brokerage's HTML text or page
// (template 234). Its values take effect when the window is created.
#pragma once

#include "html/HtmlMessageWnd.h"
#include "platform/kit/XTResizeDialog.h"
#include "platform/mfc.h"

class CStartMessageDlg : public CXTResizeDialog {
public:
    enum { IDD = 234 };
    CStartMessageDlg(CWnd* pParent, int nWidth, int nHeight);

    void SetSize(int nWidth, int nHeight);
    void SetHtmlText(const CString& strHtml) { m_strHtml = strHtml; }
    // Only a web address or about:blank is kept; any other is logged and
    // dropped.
    void SetUrl(const CString& strUrl);
    virtual void RecalcLayout();

    CHtmlMessageWnd& GetHtmlWnd() { return m_wndHtml; }

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CString m_strHtml;
    CString m_strUrl;
    int m_nWidth;
    int m_nHeight;
    CHtmlMessageWnd m_wndHtml;
};
