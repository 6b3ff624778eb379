// CHtmlMessageDlg: one message shown as a page, HTML text or an address,
// above OK and Cancel (or OK alone, centred, with a caption of its own). The
// user may size it; it opens centred on its owner, at a given size or the
// template's.
#pragma once

#include "html/HtmlMessageWnd.h"
#include "platform/kit/XTResizeDialog.h"

#include <memory>

#define HTMLMESSAGE_IDD 242
#define HTMLMESSAGE_WND_ID 235
#define HTMLMESSAGE_OK_TEXT 43703

class CHtmlMessageDlg : public CXTResizeDialog {
    DECLARE_DYNAMIC(CHtmlMessageDlg)
public:
    // A width or height of 0 keeps the template's size.
    CHtmlMessageDlg(CWnd* pParent, int nWidth, int nHeight);
    ~CHtmlMessageDlg() override;

    void SetTitle(const CString& strTitle) { m_strTitle = strTitle; }
    // Shown in place of any address.
    void SetHtml(const CString& strHtml) { m_strHtml = strHtml; }
    void SetUrl(const CString& strUrl) { m_strUrl = strUrl; }
    void SetSize(int nWidth, int nHeight)
    {
        m_nWidth = nWidth;
        m_nHeight = nHeight;
    }
    // 1 OK and Cancel, 0 OK alone.
    void SetButtonMode(int nMode) { m_nButtonMode = nMode; }
    // OK's caption while it stands alone.
    void SetOkCaptionID(UINT nID) { m_nOkCaptionID = nID; }
    void SetBringToTop(BOOL bTop) { m_bBringToTop = bTop; }

    CHtmlMessageWnd* GetHtmlWnd() const { return m_pHtml.get(); }
    const CString& GetShownHtml() const { return m_strShownHtml; }
    const CString& GetShownUrl() const { return m_strShownUrl; }

    BOOL OnInitDialog() override;
    // The page over the buttons' row.
    virtual void RecalcLayout();

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CString m_strTitle;
    CString m_strHtml;
    CString m_strUrl;
    int m_nWidth;
    int m_nHeight;
    std::unique_ptr<CHtmlMessageWnd> m_pHtml;
    int m_nButtonMode = 1;
    UINT m_nOkCaptionID = HTMLMESSAGE_OK_TEXT;
    BOOL m_bBringToTop = FALSE;
    BOOL m_bSizing = FALSE;
    // What went to the page.
    CString m_strShownHtml;
    CString m_strShownUrl;
};
