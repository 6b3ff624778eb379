// The money market's detail page above the rate chart. The page lets the
// user choose deal categories, kinds and a term range; the window checks the
// choice and sends it as one filter text to its parent (0x700), and hands
// the page the filter the navigation history kept for the view. The window
// makes its own HTML control and belongs to its owner; the page never
// changes the page document.
#pragma once

#include "base/FontSetting.h"
#include "html/ChequeRateMessages.h"
#include "html/HtmlViewWnd.h"

class CMemDCCache;

class CTickChartChequeRateHtmlWnd : public CHtmlViewWnd {
    DECLARE_DYNCREATE(CTickChartChequeRateHtmlWnd)
public:
    CTickChartChequeRateHtmlWnd();
    ~CTickChartChequeRateHtmlWnd() override;

    void InitialUpdate() override;
    // Prints the page at the DC's viewport origin, nScale times its size.
    virtual void PrintTo(CDC* pDC, int nScale);
    // One off-screen DC shared by every window of the class.
    virtual CDC* GetBufferDC(int cx, int cy, BOOL bRecreate);
    virtual void SetFilterTexts(CString strTerm, CString strCategory, CString strKind);
    virtual void BuildUrl();

    // The three parts joined by "-"; strOut unchanged while a part is empty.
    void GetFilterText(const CString&, const CString&, const CString&, CString& strOut);
    // The page's choice: refused with a message box when a part is empty
    // or the term part holds more than digits and commas.
    void ApplyFilterFromPage(const CString& strTerm, const CString& strCategory, const CString& strKind);
    const CFontSetting& GetFontSetting() const { return m_font; }

    // CHtmlExternal: the page's filter call, and none of the base's
    // navigation bookkeeping.
    void ExtraCallA(const CString& strA, const CString& strB, const CString& strC) override
    {
        ApplyFilterFromPage(strA, strB, strC);
    }
    void OnPageInfo(const CString&, const CString&) override {}
    void OnDocumentComplete(const CString&) override {}
    void OnBeforeNavigate(const CString&, DWORD, const CString&, CByteArray&, const CString&, BOOL*) override {}
    void GetViewSize(CString&) override {}

protected:
    void PostNcDestroy() override {}
    // The address of a page of the HTML server: "[ZUL.HTMLSERVER]" is its host.
    void SetServerAddress(LPCTSTR pszTemplate);
    // The filter text kept by the active page's navigation entry, when it
    // splits into three parts, goes to the parent.
    void RestoreFilterFromHistory();
    // The page is sent the window's filter in its address, as no script runs.
    void NavigateToFilter();
    BOOL IsFilterTextValid(const CString& strTerm, const CString& strCategory, const CString& strKind);
    void SendFilterText(HWND hWnd);
    void FireSetCss();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnDestroy();
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg LRESULT OnColorSetChange(WPARAM wParam, LPARAM lParam);
    afx_msg void OnFontSizeCommand(UINT nID);
    afx_msg void OnUpdateFontSizeCommand(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    CString m_strTerm;
    CString m_strCategory;
    CString m_strKind;
    CFontSetting m_font;
};
