// The page view of web addresses. It borrows its main window's HTML control,
// sends it to the document's address with the header block and cookies
// that identify the user to the HTML server (and to no other host), keeps
// the document's address, title and history in step with the page, answers
// the page's calls (CHtmlExternal) and feeds it data items and live quotes.
#pragma once

#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muUI/HtmlExternal.h"
#include "pages/views/ChildViewWnd.h"

class CDownloadRunDlg;
class CHtmlMenuState;
class CMUHtmlCtrl;
class CPageUrl;

class CHtmlViewWnd : public CChildViewWnd, public CHtmlExternal {
    DECLARE_DYNCREATE(CHtmlViewWnd)
public:
    CHtmlViewWnd();
    ~CHtmlViewWnd() override;

    // The document's view reuses the window for another web address.
    void Navigate(LPCTSTR lpszUrl) { NavigateUrl(lpszUrl != NULL ? lpszUrl : "", FALSE, FALSE); }
    CString GetAddress() const { return m_strUrl; }
    int GetNavigateCount() const { return m_nNavigateCount; }
    CMUHtmlCtrl* GetHtmlCtrl() const { return m_pHtml; }
    CString GetPageUrl() const { return m_strPageUrl; }
    CString GetTitle() const { return m_strTitle; }
    CString GetSymbolID() const { return m_strSymbolID; }

    void InitialUpdate() override;
    // The page as the window shows it, at the DC's scale.
    void Print(CDC* pDC, int nMode, int nOrientation, CPrintInfo* pInfo) override;
    BOOL GetActiveSymbolID(CString* pID) override;
    // A symbol typed into the symbol box shows that symbol's page here.
    BOOL TakesTypedSymbol(const CString& strSymbol) override { return CanShowSymbol(strSymbol); }
    void PostCommand(UINT nID) override { PostMessage(WM_COMMAND, nID, 0); }
    BOOL PreTranslateMessage(MSG* pMsg) override;

    virtual BOOL CanShowSymbol(const CString& strSymbol);
    virtual void MoveHtmlCtrl(int cx, int cy);
    virtual void SetSymbolListText(const CString& strText) {}
    virtual void ShowSymbolPage(const CString& strSymbol);
    virtual BOOL SetDocumentAddress(const CString& strUrl, BOOL bMatchScheme, BOOL bAddIfNew);

    void NavigateUrl(CString strUrl, BOOL bMatchScheme, BOOL bAddIfNew);
    void NavigateWithHeaders(const CString& strUrl, const CString& strHeaders);
    // The header block; cookies set for the HTML server's host only, and the
    // block empty for any other address. FALSE without the login's cookie
    // or user key.
    BOOL GetUserKey(CString& strUrl, CString& strHeaders);
    static void StripListSuffix(CString& strUrl);
    void FireEvent(const CString& strName, CStringArray& args);
    // The user pane's name for FireEvent.
    void FireScriptEvent(const CString& strName, CStringArray& args) { FireEvent(strName, args); }

    void ApplyFontSetting(int nFontSize);
    void UpdateStyleName();
    CString GetStyleText() const { return m_strStyleText; }
    CString GetStyleName() const { return m_strStyleName; }
    BOOL IsStyleSheetOn() const { return m_bStyleSheet; }
    void SetStyleSheetOn(BOOL bOn) { m_bStyleSheet = bOn; }

    // Data feeds of the page.
    void RemoveAllHtmlData();
    void ResetHtmlData();
    void InitKeyPools();
    void ClearPagePool(BOOL bKeep);
    void RefreshPageQuotes();
    void OnQuoteNotify(int nKind, const void* pRecord);
    int GetQuoteListHandle() const { return m_hQuoteList; }
    void SetQuoteListHandle(int hList) { m_hQuoteList = hList; }
    BOOL IsHtmlDataRegistered(const CString& strA, const CString& strB, const CString& strC) const;

    // The page's help menu.
    CHtmlMenuState* GetHelpMenu() const { return m_pHelpMenu; }
    BOOL IsHelpMenuShown() const { return m_bHelpMenuShown; }
    void RefreshHelpPane();
    void ShowHelpSelection();
    void ExecHelpCommand(const CString& strCmd);
    void ExecSymbolCommand(const CString& strSymbol, const CString& strCmd);

    void UpdateKeyboardFilter();
    BOOL PrintPage();
    BOOL PrintPreviewPage();

    // CHtmlExternal.
    void OnPageInfo(const CString& strUrl, const CString& strTitle) override;
    void SetPageContext(const CString& strArea, const CString& strSymbolID, const CString& strMode) override;
    void QuerySymbol(int nKind, const CString&, const CString&, CString& strResult) override;
    void PostLink(const CString& str, char cMode) override;
    void PostNotice(const CString& str, const CString&) override;
    void AddToGroup(const CString& strSymbols, const CString&) override;
    void InputSymbol(const CString& strSymbol) override;
    void SetSharedValues(const CString& strA, const CString& strB, const CString& strC) override;
    void GetSharedValue(int n, CString& strValue) override;
    void SetStepSymbols(const CString& strPrev, const CString& strNext) override;
    void GetViewSize(CString& strSize) override;
    void OnControlNotify(int, int) override {}
    void OnDocumentComplete(const CString& strUrl) override;
    void OnBeforeNavigate(const CString& strUrl, DWORD dwFlags, const CString& strTargetFrame, CByteArray& baPostData,
        const CString& strHeaders, BOOL* pbCancel) override;
    void IsActiveView(BOOL* pActive) override;
    void ShowSymbolMenu(const CString& strSymbol) override;
    void SetNamedSharedValue(const CString& strName, const CString& strValue) override;
    void GetNamedSharedValue(const CString& strName, CString& strValue) override;
    void OnWriteLog(const CString& strText) override;
    void GetHtmlData(const CString& strA, const CString& strB, const CString& strC, CString& strData) override;
    void AddHtmlData(const CString& strA, const CString& strB, const CString& strC) override;
    void RemoveHtmlData(const CString& strA, const CString& strB, const CString& strC) override;
    void ClearHtmlData(const CString& strA, const CString& strB, const CString& strC) override;
    void GetSystemValue(const CString& strName, const CString& strParam, const CString& strExtra,
        CString& strValue) override;
    void SetOption(const CString& strKind, const CString& strValue) override;
    void OpenSymbolUrl(const CString& strUrl) override;
    void OpenLink(const CString& str) override;
    void ExtraCallA(const CString&, const CString&, const CString&) override {}
    void ExtraCallB(const CString&, const CString&, const CString&, const CString&) override {}
    void RegistryValueExists(const CString& strPath, BOOL* pExists) override;
    void DownloadAndRun(const CString&, const CString& strUrl, const CString&, BOOL* pDone) override;
    void RefreshScroll() override;
    BOOL AddQuoteList(const CString& strSymbols) override;
    BOOL AddPoolSymbol(const CString& strSymbol, const CString& strTickKinds) override;
    void RemoveQuoteList() override;
    void RemovePoolSymbol(const CString& strSymbol, const CString& strExtra) override;
    BOOL GetQuoteFields(const CString& strSymbols, const CString& strFields, CString& strOut) override;
    BOOL GetTickFields(const CString& strSymbol, const CString& strFields, const CString& strRange,
        CString& strOut) override;
    void OpenUrlItem(const CString& str) override;
    void ExtraCallC(const CString&, const CString&, const CString&) override {}
    void ExtraCallD(const CString&, const CString&, const CString&, const CString&) override {}
    void GetSymbolLists(const CString&, CString& strOut) override;
    void SetSymbolList(const CString& str) override { SetSymbolListText(str); }
    void ExtraCallE(const CString&) override {}
    void SetNamedValue(const CString&, const CString&) override {}
    void GetNamedValue(const CString&, CString&) override {}
    void OnGetHtmlMenuData(CString strA, CString strB) override;
    void SetHelpMenuUrl(const CString& strUrl) override;
    void SetHelpMenuParams(const CString& strPairs) override;
    void SetHelpMenuSelection(const CString& strItem) override;
    void GetSymbolTitle(const CString& strSymbol, CString& strTitle) override;

    // Downloads a file of the HTML server into the temporary folder and,
    // once the user agrees, starts it; TRUE when it was downloaded and started.
    // The address names the file's SHA-256 at its end ("#sha256=<64 hex
    // digits>"): without it nothing is fetched, and a file that does not
    // match is not run; a box tells the user either way.
    BOOL DownloadAndRun(const CString& strUrl);
    // Whether the address ends in a well-formed "#sha256=<64 hex digits>".
    static BOOL NamesSha256(const CString& strUrl);
    // The file name an address gives, cut before its query; empty when that is
    // no plain file name.
    static CString DownloadFileName(const CString& strUrl);
    // The address is on the HTML server's host ("name:port" of mu.ini's HtmlHost).
    static BOOL IsOnHtmlServer(const CString& strUrl);
    // "name:port" of the HTML server, whose pages may make page calls.
    static CString GetHtmlServerHost();

    // The partner host, whose pages keep the browser's history: mu.ini's
    // [Html] PartnerHost; none unless set.
    static CString GetPartnerHost();

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // For a view that makes its own control instead of borrowing the main window's.
    void SetHtmlCtrl(CMUHtmlCtrl* pHtml) { m_pHtml = pHtml; }
    void SetAddress(const CString& strUrl) { m_strUrl = strUrl; }
    CString GetArea() const { return m_strArea; }
    CString GetMode() const { return m_strMode; }
    // The three page keys, the symbol steps kept.
    void SetPageKeys(const CString& strArea, const CString& strSymbolID, const CString& strMode);
    void SetPageAddress(const CString& strUrl, const CString& strTitle);
    void RecordDocumentAddress(const CString& strUrl, BOOL bTag, BOOL bIfNew);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSymbolChosen(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorSetChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnQuoteData(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnForeignContent(WPARAM wParam, LPARAM lParam);
    afx_msg void OnCopy();
    afx_msg void OnUpdateAlwaysOn(CCmdUI* pCmdUI);
    afx_msg void OnUpdateAlwaysOff(CCmdUI* pCmdUI);
    afx_msg void OnStepSymbol(UINT nID);
    afx_msg void OnUpdateStepSymbol(CCmdUI* pCmdUI);
    afx_msg void OnSymbolPage(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    // Every item's registration ends; with bClear its held data goes too.
    void EndHtmlData(BOOL bClear);
    static CString DataKey(const CString& strA, const CString& strB, const CString& strC);

    CMUHtmlCtrl* m_pHtml = NULL;
    HWND m_hHtmlWnd = NULL;
    int m_nNavigateCount = 0;
    CString m_strUrl;
    CString m_strPageUrl;
    CString m_strTitle;
    CString m_strArea;
    CString m_strSymbolID;
    CString m_strMode;
    CString m_strPrevSymbol;
    CString m_strNextSymbol;
    CMapStringToString m_mapDataKind;
    CMapStringToString m_mapDataItem;
    CMapStringToString m_mapDataName;
    CMapStringToString m_mapDataCache;
    CString m_strStyleText;
    int m_nFontSize = 0;
    CString m_strStyleName;
    BOOL m_bStyleSheet = FALSE;
    CDownloadRunDlg* m_pDownloadDlg = NULL;
    CStockkeyPoolMgr m_listPool;
    CString m_strQuoteList;
    int m_hQuoteList = 0;
    CStockkeyPoolMgr m_symbolPool;
    CMapStringToString m_mapPoolSymbols;
    CHtmlMenuState* m_pHelpMenu = NULL;
    BYTE m_bHelpMenuShown = 0;
};
