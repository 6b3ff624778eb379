// CMUHtmlCtrl: the browser view that the HTML windows embed or borrow. Page
// calls and the browser's events reach the program through its
// CHtmlExternal; the page lays out with the style sheet that object gives as
// "CSSTYPE". With a notice parent, a clicked link is told to the parent
// (0x52F with its text) instead of followed, a right click on a link as 0x530
// with its text (a parent that answers 0 leaves it to the context menu), and a
// press of the left button in the control as 0x52E before the page sees it. An answer that is not a page is told to the parent
// as 0x531 with its address, whatever the notices.
// A "zulext:" link is never followed: on a page of the script host it is a
// page call (HtmlExternalLink.h).
#pragma once

#include "platform/core/String.h"
#include "platform/core/StringArray.h"
#include "platform/mfc/HtmlView.h"

class CHtmlExternal;

// Posted to the control: recalculate the scroll bars.
#define WM_MUHTML_RECALC_SCROLL 0x52D
// Sent to the notice parent; wParam the text that goes with it, if any.
#define WM_MUHTML_USER_ACTION 0x52E
#define WM_MUHTML_LINK_CLICK 0x52F
#define WM_MUHTML_SYMBOL_MENU 0x530
#define WM_MUHTML_OTHER_NOTICE 0x531

class CMUHtmlCtrl : public CHtmlView {
    DECLARE_DYNCREATE(CMUHtmlCtrl)
public:
    CMUHtmlCtrl();
    ~CMUHtmlCtrl() override;

    using CWnd::Create;
    // NOPTION 0 to 3 is how the page is hosted; NSCROLLSTYLE the colour
    // set's style, which also gives the page's background.
    BOOL Create(const RECT& rect, CWnd* pParentWnd, UINT nID, int nOption, int nScrollStyle, DWORD dwStyle,
        LPVOID pReserved = nullptr);
    int GetMode() const { return m_nOption; }
    int GetScheme() const { return m_nScrollStyle; }
    void SetScheme(int nScheme);

    // Set-up after Create.
    BOOL Set3DBorder(BOOL bBorder);
    BOOL Remove3DBorder() { return Set3DBorder(FALSE); }
    BOOL SetContextMenu(BOOL bMenu);
    BOOL SetSelection(BOOL bSelection);
    BOOL UseHostUIHander(BOOL bUse);
    BOOL SetMenuFilter(DWORD dwFilter);
    BOOL SetNoFocus(BOOL bNoFocus);
    BOOL SetNoKeyDown(BOOL bNoKeyDown);
    BOOL SetNoticeParent(BOOL bNotice);
    BOOL SetbHandleLB(BOOL bHandle);
    BOOL SetbHandleLink(BOOL bHandle);
    BOOL SetbFilterKeyboard(int nKeyboardType);
    BOOL SetMustHaveScroll(BOOL bVert, BOOL bHorz);
    // Without scroll bars the page still scrolls by the keys and the wheel.
    BOOL SetScroll(BOOL bScroll);
    BOOL SetCustomScrollType(int nType);
    BOOL SetScrollBarColor(int nStyle);
    DWORD GetMenuFilter() const { return m_dwMenuFilter; }
    BOOL GetNoFocus() const { return m_bNoFocus; }
    int GetFilterKeyboard() const { return m_nFilterKeyboard; }
    BOOL IsNoticeParent() const { return m_bNoticeParent; }
    BOOL IsScroll() const { return m_bScroll; }
    void UpdateScrollBars() override;
    int GetCustomScrollType() const { return m_nCustomScrollType; }
    BOOL HasContextMenu() const { return m_bContextMenu; }

    // Content. navNoHistory (2) keeps the step out of the back list. The
    // headers go with this request and with later ones to the same host.
    BOOL Navigate(LPCTSTR lpszURL, DWORD dwFlags = 0, LPCTSTR lpszTarget = nullptr, LPCTSTR lpszHeaders = nullptr,
        LPVOID lpvPostData = nullptr, DWORD dwPostDataLen = 0);
    void SetHeader(const CString& strHeader) { m_strHeader = strHeader; }
    CString GetHeader() const { return m_strHeader; }
    // The host whose addresses get the header block, besides the one
    // navigated to with it.
    void SetDomain(const CString& strDomain) { m_strDomain = strDomain; }
    HRESULT SetHTML(LPCSTR lpszHTML, BOOL bRedraw = TRUE, LPCSTR lpszBaseUrl = nullptr);
    CString GetHTML() const { return GetSource(); }
    // Runs the thread's messages until the page and its images are in, or
    // NMS passed; FALSE then.
    BOOL WaitForDocComplete(long nMs);

    // Reading.
    BOOL GetHtmlBody(CString& strBody) const;
    BOOL GetHtmltagContent(LPCTSTR lpszTag, CString& strContent) const;
    BOOL GetHtmlDocWidth(long* pWidth) const;
    BOOL GetHtmlDocHeight(long* pHeight) const;
    BOOL IsSelectedNow() const { return HasSelection(); }
    BOOL IsNeedRecalcScroll() const { return m_bNeedRecalcScroll; }

    // Page calls: every call reaches PEXTERNAL; NULL detaches.
    void SetHtmlExternal(CHtmlExternal* pExternal) { m_pExternal = pExternal; }
    CHtmlExternal* GetHtmlExternal() const { return m_pExternal; }
    // The one host ("name:port") whose pages may make page calls through
    // "zulext:" links; with none, such links do nothing.
    void SetScriptHost(const CString& strHost) { m_strScriptHost = strHost; }
    BOOL IsScriptPage() const;
    // Calls the page's function of that name. Scripts do not run, so only
    // the program's own events do something: "OnSetCSS" lays the page out
    // again with the new style sheet.
    BOOL FireEvent(const CString& strName, CStringArray& args);

    void SetFocusToDocument();
    void MoveScrollBar(int nX, int nY);
    void ClearScrollInfo();
    // Draws the page into PDC at its viewport origin, NSCALE times its size
    // (1 without a scale).
    HRESULT Printing(CDC* pDC, int nScale);
    // The borrowed control is given back: no page calls, no notices.
    void ReturnHandler();
    COLORREF GetBackColor() const;

    BOOL PreTranslateMessage(MSG* pMsg) override;

    void OnBeforeNavigate2(LPCTSTR lpszURL, DWORD nFlags, LPCTSTR lpszTargetFrameName, CByteArray& baPostedData,
        LPCTSTR lpszHeaders, BOOL* pbCancel) override;
    void OnDocumentComplete(LPCTSTR lpszURL) override;
    void OnNavigateError(LPCTSTR lpszURL, long nStatus, LPCTSTR lpszReason) override;
    void OnLinkClicked(LPCTSTR lpszURL, LPCTSTR lpszText) override;
    // With a notice parent, told to it as 0x530 with the link's text; taken
    // when it answers other than 0.
    BOOL OnLinkRightClicked(LPCTSTR lpszURL, LPCTSTR lpszText) override;
    void OnForeignContent(LPCTSTR lpszURL, LPCTSTR lpszContentType) override;
    CString GetDefaultStyleSheet() override;
    CString GetRequestHeaders(LPCTSTR lpszURL) override;
    // A page without the program's style sheet is drawn as a browser draws it, on white.
    COLORREF GetPageBackColor() override { return m_bStyled ? GetBackColor() : RGB(255, 255, 255); }

protected:
    // Controls are members of their windows.
    void PostNcDestroy() override {}

    afx_msg LRESULT OnRecalcScroll(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The parent's answer; 0 without a parent.
    LRESULT SendNotice(UINT nMessage, const CString& strText);

    int m_nOption = 0;
    int m_nScrollStyle = 0;
    CHtmlExternal* m_pExternal = nullptr;
    CString m_strHeader;
    // The host the header block was given for.
    CString m_strHeaderHost;
    CString m_strDomain;
    CString m_strScriptHost;
    DWORD m_dwMenuFilter = 0;
    int m_nFilterKeyboard = 0;
    int m_nCustomScrollType = 0;
    BOOL m_bContextMenu = TRUE;
    BOOL m_bSelection = TRUE;
    BOOL m_bHostUI = FALSE;
    BOOL m_bNoFocus = FALSE;
    BOOL m_bNoKeyDown = FALSE;
    BOOL m_bNoticeParent = FALSE;
    BOOL m_bHandleLB = FALSE;
    BOOL m_bHandleLink = FALSE;
    BOOL m_bMustVert = FALSE;
    BOOL m_bMustHorz = FALSE;
    BOOL m_bScroll = TRUE;
    BOOL m_bNeedRecalcScroll = FALSE;
    BOOL m_bStyled = FALSE;
};
