// The trade bar's message dialog: the HTML text when it has one, else the
// plain text, over OK and Cancel or OK alone; the user may size it, and it
// opens centred on its parent.
#pragma once

#include "html/HtmlMessageWnd.h"
#include "platform/kit/XTResizeDialog.h"

#define TRADEHTMLMSG_IDD 242
#define TRADEHTMLMSG_TEXT 1001
#define TRADEHTMLMSG_HTML_PLACE 1002
#define TRADEHTMLMSG_HTML 1003
// The OK button's text unless another is set.
#define TRADEHTMLMSG_BUTTON_TEXT 43703

class CTradeHtmlMsgDlg : public CXTResizeDialog {
    DECLARE_DYNAMIC(CTradeHtmlMsgDlg)
public:
    // A size of 0 x 0 keeps the template's.
    explicit CTradeHtmlMsgDlg(CWnd* pParent, CSize size = CSize(0, 0));

    void SetTitle(const CString& strTitle) { m_strTitle = strTitle; }
    void SetText(const CString& strText) { m_strText = strText; }
    void SetHtmlText(const CString& strHtml) { m_strHtml = strHtml; }
    void SetSize(CSize size) { m_size = size; }
    // 1 OK and Cancel, 0 OK alone.
    void SetButtonMode(int nMode) { m_nButtonMode = nMode; }
    void SetButtonTextID(UINT nID) { m_nButtonTextID = nID; }
    void SetBringToTop(BOOL bTop) { m_bBringToTop = bTop; }
    // After the dialog opened: the HTML text shows in place of the plain one.
    BOOL IsShowingHtml() const { return m_wndHtml.GetSafeHwnd() != NULL; }

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void ShowHtml();
    void PlaceButtons();

    CHtmlMessageWnd m_wndHtml;
    CString m_strTitle;
    CString m_strText;
    CString m_strHtml;
    CSize m_size;
    int m_nButtonMode = 1;
    UINT m_nButtonTextID = TRADEHTMLMSG_BUTTON_TEXT;
    BOOL m_bBringToTop = FALSE;
};
