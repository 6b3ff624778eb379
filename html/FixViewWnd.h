// A fixed page of the quote server bound to a content window. A page of
// fields shows in the HTML template the server's information data holds:
// each field's text goes into the template element named "sp" and its
// number (sp001, sp002, ...), its colour state into the element's class.
// Views that draw the page themselves (the text pages) take its bytes
// through ShowFields.
#pragma once

#include "base/FontSetting.h"
#include "outside/muStock/StockKey.h"
#include "pages/views/TextViewWnd.h"

#include <memory>

class CMUHtmlCtrl;
struct IHTMLDocument2;

class CFixViewWnd : public CTextViewWnd {
    DECLARE_DYNCREATE(CFixViewWnd)
public:
    CFixViewWnd();
    ~CFixViewWnd() override;
    CFixViewWnd(const CFixViewWnd&) = delete;
    CFixViewWnd& operator=(const CFixViewWnd&) = delete;

    BOOL CreateContent() override;
    void DestroyContent() override;
    // The page again with the colour set's style at the view's font size.
    BOOL OnColorSetChange() override;
    // Binds m_strSymbol's page: the descriptor of its extended attribute
    // (V1 the page, V2 the template's information data), else the key's
    // own page; FALSE for a symbol that names none.
    BOOL StartData() override;
    void StopData() override;
    void RefreshData() override;
    // The template; then binds the page when no key is bound, else shows
    // every field. Always TRUE.
    BOOL Redraw() override;
    void InitialUpdate() override;
    // A hidden view holds no key.
    void OnShowView(BOOL bShow) override;

    BOOL ApplyStyle() { return OnColorSetChange(); }
    BOOL Subscribe() { return StartData(); }
    void Unsubscribe() { StopData(); }
    void RequestData() { RefreshData(); }
    BOOL RefreshContent() { return Redraw(); }

    // The browser's document is complete: a wait for the template ends.
    virtual void DocumentComplete();
    // The template read (waiting for it), set and styled.
    virtual BOOL LoadTemplate();
    // Kind 24: only the fields the record names, else the whole page.
    virtual BOOL OnFixPageNotify(int nKind, const char* pRecord);
    // nCount fields of pData (NULL or an empty first field: every field
    // emptied); pszNames, when given, numbers them ("4,7": sp004, sp007).
    virtual BOOL ShowFields(const char* pData, int nCount, const char* pszNames);

    BOOL SetTemplate(CString strHtml);
    BOOL GetInfoTemplate(CString& strHtml, BOOL bWait);
    // The template's information data; with bWait a second's wait, twice at
    // most, in a message loop, while the server has none yet.
    BOOL ReadInfoData(CString& strText, BOOL bWait);
    // The text of the document element's first child.
    static BOOL ParseTemplateXml(CString strXml, CString* pText);
    // The descriptor among 130-byte extended-attribute records of kinds 201
    // to 300, and the page's attributes by its V1.
    BOOL ParseFixPage(const void* pAttr, int nCount);
    // State 2 gives class "tg", 1 "tr", any other none.
    BOOL UpdateElement(CString strId, const char* pszText, int nState);
    void FitToContent();
    void BuildStyle(CString& strStyle);
    // Ends the wait for the template, or shows the page again.
    BOOL EndWaitOrRefresh();

    // The symbol's name; a symbol the lists do not know gives the address's
    // path, "-" and the symbol.
    void SetDocumentTitle();
    CString MakeDocumentTitle() const;
    // The initial text when it is set, else the waiting page.
    CString GetStartHtml() const;

    CMUHtmlCtrl* GetHtmlCtrl() const { return m_pHtml.get(); }
    int GetPageID() const { return m_nPageID; }
    int GetInfoType() const { return m_nInfoType; }
    int GetColumnCount() const { return m_nColumns; }
    int GetRowCount() const { return m_nRows; }
    const FixPageAttr& GetPageAttr() const { return m_attr; }
    BOOL IsWaiting() const { return m_bWaiting; }
    CFontSetting& GetFontSetting() { return m_font; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnPaint();
    afx_msg void OnFontSize(UINT nID);
    afx_msg void OnUpdateFontSize(CCmdUI* pCmdUI);
    afx_msg void OnUpdateDefaultSize(CCmdUI* pCmdUI);
    afx_msg LRESULT OnStockNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLoginNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefreshPage(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // The main window's link of that kind, the active-frame test and an
    // address opened with its macros expanded, for the page's own calls.
    void PostMainFrameLink(int nKind, const CString& strParam);
    BOOL IsInActiveFrame();
    void OpenExpandedUrl(const CString& strUrl);

    // The key for m_strSymbol's page, from the quote hub when there is one.
    CStockKey* CreatePageKey() const;
    // Fields of a page of fields, bytes of a text page.
    int GetFieldCount() const;
    // Every field read and shown; FALSE when nothing could be read.
    BOOL ShowWholePage();

    std::unique_ptr<CMUHtmlCtrl> m_pHtml;
    CString m_strInitHtml;
    CString m_strHead;
    FixPageAttr m_attr;
    // -1 until a page's attributes are read.
    int m_nPageID = -1;
    int m_nInfoType = -1;
    int m_nColumns = -1;
    int m_nRows = -1;

private:
    // A message loop on the view until the timer, the document or a notice ends it.
    void WaitForTemplate();
    void EndWait();
    IHTMLDocument2* GetDocument2() const;

    CFontSetting m_font;
    BOOL m_bTimedOut = FALSE;
    BOOL m_bWaiting = FALSE;
};
