// The company-profile (F10) page view. Its documents keep the page's address
// in the F10 form, "http-F10://…?@symbolid=<symbol>|<list>…", which names the
// symbol list the symbol was picked from; the address requested drops the
// list and the "-F10". The list of the address handled last is shared by
// every F10 view of the process.
#pragma once

#include "base/FontSetting.h"
#include "html/F10QuoteWnd.h"
#include "html/HtmlViewWnd.h"

class CMUHtmlCtrl;
class CStockKey;
class CTickPaneWnd;

// The page view of an F10 document, or, embedded in a tick pane, the
// profile of that pane's symbol. It owns its HTML control and a quote strip
// over it and follows the symbol and the list it was picked from.
class CF10ProfileView : public CHtmlViewWnd {
    DECLARE_DYNCREATE(CF10ProfileView)
public:
    CF10ProfileView();
    ~CF10ProfileView() override;
    CF10ProfileView(const CF10ProfileView&) = delete;
    CF10ProfileView& operator=(const CF10ProfileView&) = delete;

    void InitialUpdate() override;
    void Print(CDC* pDC, int nMode, int nOrientation, CPrintInfo* pInfo) override;
    // The strip and the page at their places, nScale times their size, from
    // the DC's viewport origin.
    void PrintTo(CDC* pDC, int nScale);
    void BeginPrinting(CDC*, CPrintInfo*) override {}
    void EndPrinting() override {}
    void OnShowView(BOOL bShow) override;
    BOOL ExecuteCommandText(CString*) override { return FALSE; }
    BOOL GetActiveSymbolID(CString* pID) override;
    BOOL CanShowSymbol(const CString&) override { return TRUE; }
    void MoveHtmlCtrl(int cx, int cy) override;
    void ShowSymbolPage(const CString& strSymbol) override;
    BOOL SetDocumentAddress(const CString& strUrl, BOOL bMatchScheme, BOOL bAddIfNew) override;
    // Embedded, the control fills the view; else the strip is on top.
    virtual void LayoutChildren(CWnd* pHtml, int cx, int cy);

    // The symbol of the document's address, or of the tick pane that holds
    // the view; its list becomes the shared one.
    CString GetInitialSymbol();
    // FALSE, the old key kept, for an empty symbol.
    BOOL SetStockKey(CString strSymbol);
    void LoadPage();
    // Embedded and already on the tick pane's symbol: FALSE, nothing loaded.
    BOOL LoadPageIfChanged();
    void ChangeSymbol(CString strSymbol);
    void SetSymbol(CString strSymbol);
    void RewriteDocumentAddress(CString strSymbol);
    // The next (nDir 1) or previous (0) entry of the shared list, wrapping;
    // the first entry for a symbol the list lacks.
    BOOL StepSymbol(int nDir, CString* pSymbol);
    // The symbol's kind offers profiles (function 27) and its exchange is
    // authorised.
    BOOL IsProfileAvailable();
    void ShowNotAvailable();
    CString GetTickPaneSymbol();
    CString GetTickPaneListID();
    void ApplyModeDataFont();
    void SetNoFocus(BOOL bNoFocus);

    CStockKey* GetStockKey() const { return m_pStockKey; }
    CString GetSymbol() const { return m_strSymbol; }
    BOOL IsEmbedded() const { return m_bEmbedded; }
    CF10QuoteWnd* GetQuoteWnd() { return &m_wndQuote; }
    CFontSetting& GetFontSetting() { return m_font; }
    const CFontSetting& GetFontSetting() const { return m_font; }
    CMUHtmlCtrl* GetOwnHtmlCtrl() const { return m_pOwnHtml; }

    // CHtmlExternal.
    void OnPageInfo(const CString& strUrl, const CString& strTitle) override;
    void SetPageContext(const CString& strArea, const CString& strSymbolID, const CString& strMode) override;
    void OnDocumentComplete(const CString& strUrl) override;
    void GetViewSize(CString& strSize) override;
    void GetSystemValue(const CString& strName, const CString& strParam, const CString& strExtra,
        CString& strValue) override;
    void OpenSymbolUrl(const CString& strUrl) override;

    static CString GetSharedListID();
    // strList cut before its first ";SetSymbolToDoc".
    static CString StripSetSymbolToDoc(CString strList);
    // The "@symbolid=<symbol>[|<list>]" parameter of a query; without a list
    // an empty strList takes the shared one. FALSE without the parameter.
    static BOOL SplitSymbolLink(CString strQuery, CString& strSymbol, CString& strList);
    // The older "b=<symbol>|<list>" form; TRUE with a symbol and a list.
    static BOOL SplitOldSymbolLink(CString strQuery, CString& strSymbol, CString& strList);
    // "|<list>" after the symbol of an address without one; FALSE when
    // nothing was written.
    static BOOL InsertListID(CString& strAddr, CString strList);
    // A requested address back into the F10 form with the shared list.
    static void ToF10Address(CString& strAddr);
    // The list between '|' and the next '&' into the shared identifier,
    // the parameters after it kept.
    void TakeListID(CString& strAddr);
    // Everything from '|' on dropped, its list (after a ',') shared.
    void CutListID(CString& strAddr);
    // An empty symbol link filled from the page parameter the main window
    // appends (";PG,<symbol>|<list>"), which goes; FALSE when nothing was filled.
    static BOOL FillSymbolLink(CString& strAddr);
    // The F10 address as it is requested: "http", no list, no "amp;".
    void ToRequestAddress(CString& strAddr);
    // The shared identifier before this view last changed it.
    const CString& GetPreviousListID() const { return m_strPrevList; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnSymbolChosen(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorSetChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnQuoteData(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLoginNotify(WPARAM wParam, LPARAM lParam);
    afx_msg void OnFontSize(UINT nID);
    afx_msg void OnUpdateFontSize(CCmdUI* pCmdUI);
    afx_msg void OnStepSymbol(UINT nID);
    afx_msg void OnUpdateStepSymbol(CCmdUI* pCmdUI);
    afx_msg void OnDisabled(UINT nID);
    afx_msg void OnUpdateDisabled(CCmdUI* pCmdUI);
    afx_msg void OnAddToList(UINT nID);
    afx_msg void OnUpdateAddToList(CCmdUI* pCmdUI);
    afx_msg void OnSymbolPage(UINT nID);
    DECLARE_MESSAGE_MAP()

    // The tick pane the view sits in; NULL for a page view.
    CTickPaneWnd* FindTickPane() const;

private:
    // The previous copy kept, a non-empty list shared.
    void ShareListID(const CString& strList);
    void DeleteStockKey();
    // The template of URL item 8 for a symbol: its link, kinds 110 and 111.
    CString FormatSymbolAddress(const CString& strTemplate, const CString& strLink, const CString& strSymbol) const;
    void PostRecalcScroll();
    void FireSetCss();

    CF10QuoteWnd m_wndQuote;
    CStockKey* m_pStockKey = NULL;
    // Keeps the symbol's quotes coming while the view has a key.
    CStockkeyPoolMgr m_subscription;
    CString m_strPrevList;
    CString m_strSymbol;
    BOOL m_bEmbedded = FALSE;
    CMUHtmlCtrl* m_pOwnHtml = NULL;
    CFontSetting m_font;
};
