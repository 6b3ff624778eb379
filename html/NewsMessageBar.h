// The floating news article bar of a main window, in a CMuDockFrame that
// never docks; its size is the floating size whatever length the frame
// offers. It shows one headline's article under a line of links to the
// headline's symbols.
#pragma once

#include "pages/windows/SizingDialogBar.h"
#include "panes/news/NewsRecords.h"

#include <memory>

class CMUHtmlCtrl;
class CNewsList;

class CNewsMessageBar : public CSizingDialogBar {
public:
    CNewsMessageBar();
    ~CNewsMessageBar() override;

    // Floated and hidden; the main window passes title 44301 and bar 59429.
    BOOL Create(CFrameWnd* pFrame, UINT nTitleID, UINT nBarID, CFont* pFont);
    // The save dialog is open: headlines reaching the main window wait.
    BOOL IsSaving() const { return FALSE; }

    // The article of the list's headline; FALSE when the server gives none.
    BOOL ShowNews(CNewsList* pList, int nIndex);
    // A headline record with the link line made for it.
    BOOL ShowNewsItem(const NewsHeadline& headline, const CString& strLinks);
    // The article of a 126-byte stock-news headline under a link to its
    // symbol; FALSE for NULL or when the server gives no article.
    BOOL ShowStockNews(const void* pRecord);
    // A plain text handed on from another window, shown escaped.
    BOOL ShowNewsText(const CString& strText);
    const CString& GetPage() const { return m_strPage; }
    CMUHtmlCtrl* GetHtmlCtrl() const { return m_pHtml.get(); }

    // The page of an article: the link line over the server's text, which
    // is put in as it stands, never expanded.
    static CString BuildPage(const CString& strTitle, const CString& strLinks, const CString& strBody);

    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;

protected:
    void LayoutControls(int cx, int cy) override;
    // Command 9593, also sent by the main window: the floating frame closes,
    // which hides the bar.
    afx_msg void OnCloseBar();
    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<CMUHtmlCtrl> m_pHtml;
    CString m_strPage;
};
