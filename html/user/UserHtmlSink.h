// The HTML window of the user pane: it owns its control, loads the address
// the pane's settings give, identifying the login only to the HTML server's
// own pages, hands right clicks to its pane, lets the page change the
// linked symbol list and keeps the page's warrant criteria in the pane's
// settings.
#pragma once

#include "html/HtmlViewWnd.h"

class CMemDCCache;
class CPaneWnd;
class CUserPaneModeData;

class CUserHtmlSink : public CHtmlViewWnd {
    DECLARE_DYNCREATE(CUserHtmlSink)
public:
    static constexpr UINT kCtrlID = 1;
    static constexpr UINT kNoListString = 62902;
    static constexpr int kListKind = 5;

    ~CUserHtmlSink() override;

    // The pane loads its page itself: there is no document to follow.
    void InitialUpdate() override {}

    // http(s), a file: below the program folder or about:blank; any other
    // address loads about:blank and is logged.
    static BOOL IsAllowedAddress(const CString& strUrl, const CString& strProgramFolder);
    // The address as it will load, after the check above.
    static CString CheckedAddress(const CString& strUrl);
    void NavigateWithUserKey(const CString& strUrl);
    const CString& GetLastAddress() const { return m_strLastAddress; }
    const CString& GetLastHeaders() const { return m_strLastHeaders; }
    void SetScroll(int nShow);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    void Print(CDC* pDC, int nMode, int nOrientation, CPrintInfo* pInfo) override;
    // Where the printed image starts: centred, 200 units down, on paper.
    static CPoint PrintOffset(int nMode, int nHorzRes, int cx, int nScale);
    void SetSymbolListText(const CString& strText) override { SendSymbolList(strText); }
    // The symbols go to the pane's page view as a list change.
    virtual void SendSymbolList(const CString& strSymbols);
    virtual void PrintContent(CDC* pDC, int nScale);

    // The page's calls that this window answers its own way.
    void OnPageInfo(const CString&, const CString&) override {}
    void GetViewSize(CString&) override {}
    void OnControlNotify(int, int) override {}
    void OnDocumentComplete(const CString& strUrl) override;
    void ExtraCallE(const CString& strText) override { OnPageListCommand(strText); }
    void SetNamedValue(const CString& strName, const CString& strValue) override { SetPageValue(strName, strValue); }
    void GetNamedValue(const CString& strName, CString& strValue) override { GetPageValue(strName, strValue); }
    void OnPageListCommand(const CString& strText);
    void SetPageValue(const CString& strName, const CString& strValue);
    void GetPageValue(const CString& strName, CString& strValue);

protected:
    CPaneWnd* GetPane() const;
    CUserPaneModeData* GetPaneModeData() const;
    // A control of this window's own, set up as the pane's pages want it.
    CMUHtmlCtrl* CreateOwnHtmlCtrl(CWnd* pParent);
    void SendListChange(LPCTSTR pszText);
    BOOL IsPrintPreview();
    // One cache for every window of the class.
    static CMemDCCache& PrintCache();
    BOOL IsInHtmlCtrl(HWND hWnd) const;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnUserAction(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CString m_strLastAddress;
    CString m_strLastHeaders;
};
