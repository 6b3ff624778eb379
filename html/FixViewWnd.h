// A fixed page of the quote server bound to a content window: the page
// symbol's stock key, the page's attributes read from it, and an HTML control
// that shows the page in HTML form. In HTML form the view shows its initial
// text; views that draw the page themselves take its bytes through
// ShowFixPageData.
#pragma once

#include "outside/muStock/StockKey.h"
#include "pages/views/TextViewWnd.h"

#include <memory>

class CMUHtmlCtrl;

class CFixViewWnd : public CTextViewWnd {
    DECLARE_DYNCREATE(CFixViewWnd)
public:
    CFixViewWnd();
    ~CFixViewWnd() override;
    CFixViewWnd(const CFixViewWnd&) = delete;
    CFixViewWnd& operator=(const CFixViewWnd&) = delete;

    BOOL CreateContent() override;
    void DestroyContent() override;
    BOOL OnColorSetChange() override;
    // Binds m_strSymbol's page and reads its attributes; FALSE for a symbol
    // that names no page.
    BOOL StartData() override;
    void StopData() override;
    // ShowPage; then binds the page when no key is bound, else hands the
    // whole page to ShowFixPageData.
    BOOL Redraw() override;
    // The document's title follows the page, then Redraw.
    void InitialUpdate() override;
    // A hidden view holds no key.
    void OnShowView(BOOL bShow) override;

    virtual BOOL ShowPage();
    // Kind 24: the page changed. Here the whole page is read again.
    virtual BOOL OnFixPageNotify(int nKind, const char* pRecord);
    virtual BOOL ShowFixPageData(const char* pData, int nCount, const char* pszNames);

    BOOL SetHtml(const CString& strHtml);
    // The symbol's name; a symbol the lists do not know gives the address's
    // path, "-" and the symbol.
    void SetDocumentTitle();
    CString MakeDocumentTitle() const;
    // The initial text when it is set, else the waiting page.
    CString GetStartHtml() const;

    CMUHtmlCtrl* GetHtmlCtrl() const { return m_pHtml.get(); }
    int GetPageID() const { return m_nPageID; }
    int GetColumnCount() const { return m_nColumns; }
    int GetRowCount() const { return m_nRows; }
    const FixPageAttr& GetPageAttr() const { return m_attr; }

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnStockNotify(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // The key for m_strSymbol's page, from the quote hub when there is one.
    CStockKey* CreatePageKey() const;
    // The page's bytes from the bound key into ShowFixPageData; FALSE when
    // nothing could be read.
    BOOL ShowWholePage();

    std::unique_ptr<CMUHtmlCtrl> m_pHtml;
    CString m_strInitHtml;
    FixPageAttr m_attr;
    // -1 until a page's attributes are read.
    int m_nPageID = -1;
    int m_nColumns = -1;
    int m_nRows = -1;
};
