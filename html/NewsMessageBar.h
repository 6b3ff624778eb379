// The floating news article bar of a main window, in a CMuDockFrame that
// never docks; its size is the floating size whatever length the frame
// offers. It shows one headline's article in its own colours, under the
// buttons that save, print, mail and close it.
#pragma once

#include "base/ColorSet.h"
#include "base/FontSetting.h"
#include "html/MapiMail.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muUI/MUIconButton.h"
#include "pages/windows/SizingDialogBar.h"
#include "panes/news/NewsRecords.h"

#include <array>
#include <memory>

class CFileDialog;
class CMUHtmlCtrl;
class CNewsList;
class CStockNewsHeadlines;

class CNewsMessageBar : public CSizingDialogBar {
public:
    enum { SaveID = 9590, PrintID = 9591, MailID = 9592, CloseID = 9593 };

    CNewsMessageBar();
    ~CNewsMessageBar() override;

    // Floated and hidden; the main window passes title 44301 and bar 59429.
    BOOL Create(CFrameWnd* pFrame, UINT nTitleID, UINT nBarID, const CFontSetting& font);
    // The save dialog is open: headlines reaching the main window wait.
    BOOL IsSaving() const { return m_bSaving; }
    void ResetColors();

    // The article of the list's headline; FALSE when there is none.
    BOOL ShowNews(CNewsList* pList, int nIndex);
    // A headline record under a lead (its symbols' links).
    BOOL ShowNewsItem(const NewsHeadline& headline, const CString& strLinks);
    // The article of a 126-byte stock-news headline under a link to its
    // symbol; FALSE for NULL or when the server gives no article.
    BOOL ShowStockNews(const void* pRecord);
    // The shown body again under the bar's sheet, the user's key going with
    // the HTML server's requests.
    void ApplyStyle();
    // A plain text handed on from another window, shown escaped.
    BOOL ShowNewsText(const CString& strText);
    const CString& GetPage() const { return m_strPage; }
    const CString& GetArticleText() const { return m_strArticle; }
    CMUHtmlCtrl* GetHtmlCtrl() const { return m_pHtml.get(); }
    CMUIconButton* GetButton(UINT nID);
    BOOL IsMailDisabled() const { return m_bMailDisabled; }
    void SetMailDisabled(BOOL bDisabled) { m_bMailDisabled = bDisabled; }

    // The page sheet in the bar's colours ("%06x" of the stored values), face
    // and pixel size.
    static CString BuildStyleSheet(COLORREF clrBack, COLORREF clrText, const CString& strFace, int nSize);
    // An article's page: a body that brings its own styling
    // ("<DIV id=z-vrn>") gets no sheet; every "[ZUL.HTMLSERVER]" becomes the host.
    static CString BuildArticlePage(
        const CString& strSheet, const CString& strLead, const CString& strBody, const CString& strHost);
    // ".htm" appended unless the name's last four characters hold it.
    static CString EnsureExtension(const CString& strPath);

    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;

    // The save dialog's file, which the test desktops answer in its place.
    virtual INT_PTR DoModalFileDialog(CFileDialog* pDlg);

protected:
    void LayoutControls(int cx, int cy) override;
    afx_msg void OnSaveAs();
    afx_msg void OnPrint();
    afx_msg void OnSendMail();
    // Also sent by the main window: the floating frame closes, which hides
    // the bar; an open save dialog is cancelled first.
    afx_msg void OnCloseBar();
    afx_msg LRESULT OnQuoteData(WPARAM wParam, LPARAM lParam);
    // The article's notices: a click in it, a link to a symbol, and other
    // notices the main window takes.
    afx_msg LRESULT OnUserAction(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLinkClick(WPARAM wParam, LPARAM lParam);
    // A right click on a symbol: the main window's menu of the symbol.
    afx_msg LRESULT OnSymbolMenu(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnOtherNotice(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIgnored(WPARAM wParam, LPARAM lParam);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void ShowArticle(const CString& strTitle, const CString& strBody, const CString& strLead);
    void ReleaseArticle();
    BOOL LoadNewsArticle();
    BOOL LoadStockNewsArticle();
    // Where the floating frame opens: near the main window's upper left, or
    // on the screen while the main windows give way to the mini mode.
    void PlaceDockFrame();
    CString CurrentStyleSheet();
    CString CurrentTitle() const;

    std::unique_ptr<CMUHtmlCtrl> m_pHtml;
    std::array<CMUIconButton, 4> m_buttons;
    CFontSetting m_font;
    CColorSet m_colors;
    CMapiMail m_mail;
    BOOL m_bMailDisabled;
    BOOL m_bSaving;
    CFileDialog* m_pSaveDlg;
    // The headline shown and its lead; no headline for a text or stock news.
    NewsHeadline m_headline;
    BOOL m_bHeadline;
    CString m_strLead;
    CString m_strStockTitle;
    // The stock-news headline shown and the server's handle of its day.
    ZNStockNewsHeadline m_stockHeadline;
    std::unique_ptr<CStockNewsHeadlines> m_pStockNews;
    // The article as the server gave it, and the page built from it.
    CString m_strArticle;
    CString m_strPage;
};
