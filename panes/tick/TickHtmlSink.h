// The tick pane's one HTML page view. The information pane that is shown
// takes it in as its child and gives it its page number; the view then
// loads that page for the pane's symbol from URL item 7 into an HTML
// control of its own, styled by the colour set's style sheet at the view's
// font size, and hands focus, keys, the wheel and clicks on to the pane.
#pragma once

#include "base/FontSetting.h"
#include "html/HtmlViewWnd.h"

class CColorSet;
class CMUHtmlCtrl;
class CTickPaneWnd;

// To the sink: reload for the pane's symbol, colour-set change, refresh.
#define WM_TICKHTML_RELOAD 0x601
#define WM_TICKHTML_COLORSET 0x604
#define WM_TICKHTML_REFRESH 0x605
#define TICKHTML_DEFAULT_PAGE 16

// Where a printed page goes: the scale and the offset of its origin.
struct CTickHtmlPrintPlace {
    int nScale = 1;
    int dx = 0;
    int dy = 0;
};

class CTickHtmlSink : public CHtmlViewWnd {
    DECLARE_DYNCREATE(CTickHtmlSink)
public:
    CTickHtmlSink();
    ~CTickHtmlSink() override;

    void SetPageType(int nType) { m_nPageType = nType; }
    int GetPageType() const { return m_nPageType; }
    CMUHtmlCtrl* GetHtmlCtrl() const { return CHtmlViewWnd::GetHtmlCtrl(); }
    void SetNoFocus(BOOL bNoFocus);
    void ApplyModeFonts();
    virtual void PrintPage(CDC* pDC, int nScale);

    BOOL IsInitialized() const { return m_bInitialized; }
    const CString& GetStyleSheet() const { return m_strStyleSheet; }
    const CFontSetting& GetFontSetting() const { return m_font; }
    BOOL IsSymbolAuthorized();
    BOOL BuildStyleSheet(CString& strCss, const CFontSetting* pFont);
    BOOL UpdateStyleSheet(const CFontSetting* pFont);
    void ChangeFontSize(UINT nID);
    LRESULT ApplyColorSet(WPARAM wParam, LPARAM lParam);
    LRESULT RefreshPage(WPARAM wParam, LPARAM lParam);
    static CString GetSymbolStem(const CString& strSymbol);
    // The page address from a template of exactly three integer fields
    // ("%%" aside); FALSE for any other template, STRURL untouched.
    static BOOL FormatPageAddress(const CString& strTemplate, int nPage, int nType, int nSubType, CString& strUrl);
    // A client of W x H on a device of HORZRES x VERTRES; kinds 1 and 2
    // centre the page across and leave a top margin. An empty client or
    // device has no place.
    static BOOL GetPrintPlace(CSize sizeDevice, CSize sizeClient, int nKind, CTickHtmlPrintPlace* pPlace);

    // CChildViewWnd and CHtmlViewWnd.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void InitialUpdate() override;
    void Print(CDC* pDC, int nMode, int nKind, CPrintInfo* pInfo) override;
    BOOL GetActiveSymbolID(CString* pID) override;
    BOOL CanShowSymbol(const CString& strSymbol) override;
    void MoveHtmlCtrl(int cx, int cy) override;
    void ShowSymbolPage(const CString& strSymbol) override;
    BOOL SetDocumentAddress(const CString& strUrl, BOOL bMatchScheme, BOOL bAddIfNew) override;

    // CHtmlExternal.
    void OnPageInfo(const CString& strUrl, const CString& strTitle) override;
    void SetPageContext(const CString& strArea, const CString& strSymbolID, const CString& strMode) override;
    void OnDocumentComplete(const CString& strUrl) override;
    void GetSystemValue(const CString& strName, const CString& strParam, const CString& strExtra,
        CString& strValue) override;
    void SetNamedValue(const CString& strName, const CString& strValue) override;
    void GetNamedValue(const CString& strName, CString& strValue) override;

protected:
    void PostNcDestroy() override {}

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnDestroy();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnPaint();
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg LRESULT OnApplyColorSetMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefreshMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnReloadMsg(WPARAM wParam, LPARAM lParam);
    afx_msg void OnFontSizeCmd(UINT nID);
    afx_msg void OnUpdateFontSizeCmd(CCmdUI* pCmdUI);
    afx_msg LRESULT OnCtrlNotify(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The tick pane above the information pane that holds the view.
    CTickPaneWnd* GetHostPane() const;
    CWnd* GetHostOwner() const;
    CColorSet* GetColors() const;
    CString GetPaneSymbolID() const;
    void TakeModeFonts(CTickPaneWnd* pPane);
    void FireStyleEvent();
    void ShowEmptyPage();
    void ShowNoAuthorityPage();
    void SetDocumentPage(const CString& strUrl);
    void PrintScaled(CDC* pDC, int nKind);
    void PrintHtmlCtrl(CDC* pDC, int nScale);
    static CDC* GetPrintMemDC(int cx, int cy, BOOL bRecreate);

    int m_nPageType = TICKHTML_DEFAULT_PAGE;
    BYTE m_bInitialized = FALSE;
    CString m_strStyleSheet;
    CFontSetting m_font;
};
