// A browser view. Pages are laid out and painted by the rich-text engine into
// the window's own DC: headings, paragraphs, colours, tables, images and
// links; scripts do not run, so a page that needs them shows its static
// content. Addresses are about:blank, file: and http(s), fetched on a worker
// thread; each answer's charset comes from its header or the page itself. A
// page with <meta http-equiv="refresh" content="N"> is fetched again every N
// seconds, its scroll position kept.
#pragma once

#include "platform/core/ByteArray.h"
#include "platform/core/Com.h"
#include "platform/mfc/View.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CHtmlViewEngine;

// ExecWB's commands and options, as the browser numbers them.
#define OLECMDID_PRINT 6
#define OLECMDID_PRINTPREVIEW 7
#define OLECMDID_COPY 12
#define OLECMDID_SELECTALL 17
#define OLECMDEXECOPT_DODEFAULT 0
#define OLECMDEXECOPT_PROMPTUSER 1
#define OLECMDEXECOPT_DONTPROMPTUSER 2

// Navigate's flags.
#define navOpenInNewWindow 0x01
#define navNoHistory 0x02
#define navNoReadFromCache 0x04

class CHtmlView : public CView {
    DECLARE_DYNCREATE(CHtmlView)
public:
    CHtmlView();
    ~CHtmlView() override;

    // HEADERS are "Name: value" lines, each ended by CR LF; they go with this
    // request only. navNoHistory keeps the step out of the back list.
    void Navigate(LPCTSTR lpszURL, DWORD dwFlags = 0, LPCTSTR lpszTargetFrameName = NULL, LPCTSTR lpszHeaders = NULL,
        LPVOID lpvPostData = NULL, DWORD dwPostDataLen = 0);
    void Navigate2(LPCTSTR lpszURL, DWORD dwFlags = 0, LPCTSTR lpszTargetFrameName = NULL,
        LPCTSTR lpszHeaders = NULL, LPVOID lpvPostData = NULL, DWORD dwPostDataLen = 0);
    // The text becomes the page, as if it had come from BASEURL.
    BOOL LoadHtml(const CString& strHtml, const CString& strBaseUrl = CString());
    void Refresh();
    void Stop();
    BOOL GoBack();
    BOOL GoForward();
    BOOL GetBusy() const;
    CString GetLocationURL() const;
    CString GetLocationName() const;
    // Print (6), print preview (7), copy (12), select all (17).
    BOOL ExecWB(int nCmdID, int nCmdExecOpt);

    // The page's text, source and parts.
    CString GetSource() const;
    CString GetBodyText() const;
    // The text of the first element of that tag name, its inner tags left out.
    CString GetElementText(const CString& strTag) const;
    // The page's element tree (an IHTMLDocument2, the caller's to release);
    // a change to it becomes the page's source, laid out again. NULL for an
    // empty page.
    IDispatch* GetHtmlDocument() const;
    // The page's source replaced in place: address, base and scroll kept.
    void ReplaceSource(const CString& strHtml);
    // The names of each form's INPUT elements, form by form in page order.
    std::vector<std::vector<CString>> GetFormInputNames() const;
    // Form nForm's named inputs take the values in the page; with bSubmit
    // the form then goes to its action as its submit button sends it (the
    // view runs no scripts). FALSE for a form the page does not have.
    BOOL FillForm(int nForm, const std::vector<std::pair<CString, CString>>& values, BOOL bSubmit);
    long GetDocWidth() const;
    long GetDocHeight() const;

    // Selection and clipboard.
    void SelectAll();
    void ClearSelection();
    BOOL HasSelection() const;
    CString GetSelectedText() const;
    BOOL Copy();

    // Scrolling, in pixels from the page's top left.
    CPoint GetScrollOffset() const;
    void ScrollTo(int x, int y);
    // Lays the page out again with the style sheet GetDefaultStyleSheet gives
    // now, and recalculates the scroll bars.
    void Relayout();
    // The bars for the page's size and place; a view that shows none hides them.
    virtual void UpdateScrollBars();

    // Draws the page as the window shows it into PDC at its viewport origin,
    // NSCALE times as large.
    void DrawPage(CDC* pDC, int nScale);
    // A printer DC's pages, each of PAGE's size; the count printed.
    int PrintPages(CDC* pDC, const CSize& sizePage);
    // Texts for a band at the top and one at the bottom of each printed
    // page, the document laid between them; in them "&p" is the page's
    // number, "&P" the count of pages and "&&" an ampersand. An empty text
    // leaves no band.
    void SetPrintHeaderFooter(const CString& strHeader, const CString& strFooter);
    // The pages a printer page of that size gives, its bands left out.
    int GetPrintPageCount(const CSize& sizePage) const;
    // Page NPAGE (from 1) of NPAGES, bands and all, into a page PDC has begun.
    void PrintPage(CDC* pDC, const CSize& sizePage, int nPage, int nPages);

    // The fetches' limits (15 s and 4 MB unless set) and extra trusted
    // certificates (a PEM file).
    void SetFetchLimits(DWORD dwTimeoutMs, DWORD dwMaxBytes);
    void SetTrustedCertificates(const CString& strPemFile);

    // The browser's events.
    virtual void OnBeforeNavigate2(LPCTSTR lpszURL, DWORD nFlags, LPCTSTR lpszTargetFrameName,
        CByteArray& baPostedData, LPCTSTR lpszHeaders, BOOL* pbCancel);
    virtual void OnNavigateComplete2(LPCTSTR strURL);
    virtual void OnDocumentComplete(LPCTSTR lpszURL);
    virtual void OnTitleChange(LPCTSTR lpszText);
    virtual void OnStatusTextChange(LPCTSTR lpszText);
    // A failed fetch: the page stays empty. NSTATUS is the HTTP status, 0
    // when none came; LPSZREASON why.
    virtual void OnNavigateError(LPCTSTR lpszURL, long nStatus, LPCTSTR lpszReason);
    // A click on a link: LPSZURL resolved against the page, LPSZTEXT the
    // link's text. By default the view goes there.
    virtual void OnLinkClicked(LPCTSTR lpszURL, LPCTSTR lpszText);
    // A right click on a link: TRUE when it was taken, else the window's
    // context menu follows as for any right click. None is taken by default.
    virtual BOOL OnLinkRightClicked(LPCTSTR lpszURL, LPCTSTR lpszText);
    // An answer that is not a page (a PDF, an archive): the view stays as
    // it was.
    virtual void OnForeignContent(LPCTSTR lpszURL, LPCTSTR lpszContentType);
    // The document's default style sheet, asked before each layout.
    virtual CString GetDefaultStyleSheet();
    // Request headers for an address the view fetches on its own (a link,
    // a refresh); none by default.
    virtual CString GetRequestHeaders(LPCTSTR lpszURL);
    virtual COLORREF GetPageBackColor();

    void OnDraw(CDC* pDC) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg LRESULT OnFetchDone(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnScrollBarsDue(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void StartFetch(const CString& strUrl, const CString& strHeaders, BOOL bHistory, const std::string& body = std::string());
    void TakeAnswers();
    void ShowAnswer(const CString& strUrl, const CString& strContentType, const std::string& body);
    void FetchResources();
    // After a change of the page: the whole page is laid out only when the
    // scroll bars are worked out, once the thread's messages come round.
    void ScheduleScrollBars();
    CPoint ToDocument(CPoint point) const;

    std::unique_ptr<CHtmlViewEngine> m_pEngine;
    BOOL m_bScrollBarsDue = FALSE;
    CString m_strPrintHeader;
    CString m_strPrintFooter;
};
