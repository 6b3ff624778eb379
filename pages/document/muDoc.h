// A page document: the address a child slot shows and, for a page, its page
// set read from the store of system pages, the temporary page store or a file.
#pragma once

#include "pages/PageUrl.h"
#include "pages/document/NavDocument.h"
#include "pages/document/NavHistory.h"
#include "platform/mfc.h"

#include <memory>

class CChildViewWnd;
class CPageArea;
class CFile;
class IAttrSet;
class IMainWindow;
class CPageSet;

class CmuDoc : public CDocument, public INavDocument {
    DECLARE_DYNCREATE(CmuDoc)
public:
    CmuDoc();
    ~CmuDoc() override;

    // The blank page: kind page with no path.
    BOOL IsBlankPage() const;
    BOOL IsNewPage() const { return IsBlankPage(); }
    BOOL IsPageAddress() const { return m_url.GetKind() == PAGEURL_PAGE; }
    BOOL IsWebKind() const { return m_url.GetKind() == PAGEURL_HTTP || m_url.GetKind() == PAGEURL_HTTP2; }
    // A page whose page set came from the store of system pages.
    BOOL IsSystemPageAddress() const;
    BOOL IsModule() const { return m_url.GetKind() == PAGEURL_MODULE; }
    // The blank page, or the empty view of module 0 a new workspace shows:
    // nothing of the user's.
    BOOL IsEmptySlot() const { return IsBlankPage() || (IsModule() && m_nModuleID == 0); }
    CPageUrl GetPageUrl() const override { return m_url; }
    void SetPageUrl(const CPageUrl& url) override { m_url = url; }
    CString GetUrlQuery() const { return m_url.GetQuery(); }
    CString GetAddress() const { return m_url.GetUrl(); }
    CPageSet* GetPageSet() const { return m_pPageSet.get(); }
    int GetModuleID() const { return m_nModuleID; }
    CString GetWebUrl() const { return m_strWebUrl; }
    BOOL IsHelp() const { return m_bHelp; }
    CNavHistory& GetNavHistory() { return m_NavHistory; }
    // The state text the history keeps for the page that opens or shows:
    // a step back or forward sets the address only once the page is open.
    CString GetKeptStateText();
    IMainWindow* GetMainFrame() const;
    CChildViewWnd* GetContentWnd() const;

    // strOut is strIn with ";KWHELP" appended (bAdd) or its first occurrence
    // removed; TRUE when strIn held it.
    static BOOL StripHelpMarker(const CString& strIn, BOOL bAdd, CString& strOut);
    // The next "untitled" name; the counter is shared and wraps after 9999.
    static CString MakeNewPageName();
    static void ResetUntitledCounter();

    int GetModifiedLevel() const override { return m_nModifiedLevel; }
    // Only with an active page; a system page stays at 0 unless pages load
    // from the store of system pages.
    void SetModifiedLevel(int nLevel, BOOL bUpdateFrames, BOOL bForce) override;

    // The current history record follows the address and title; a page
    // file also goes to the recent pages. Addresses of the PLOVWeb pages
    // stay out of both.
    BOOL AddToHistory() override;
    BOOL AddHistoryRecord();
    // A new page the history does not show as current yet is recorded.
    void RecordNewPage();
    // Before the slot leaves this page for another address.
    virtual BOOL SaveNavState();
    void SetTitleText(const CString& strTitle);
    // The title by the address kind, from the configuration's descriptions.
    void UpdateTitle();
    void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE) override;

    // A changed page that is not a system page and may be edited.
    BOOL CanSave() const;
    // The slot's home address; command 6480 keeps the history and auto-saves.
    void GoHome(BOOL bClearHistory, BOOL bAutoSave);
    // The text after strKey in the first ';' part of strList holding it;
    // that part leaves strList.
    static CString ExtractParam(const CString& strKey, CString& strList);
    // A link file holding the address.
    BOOL SaveLinkFile(const CString& strPath);
    // The Link element of an address, as a link file of the favourites.
    static BOOL WriteLinkFile(const CPageUrl& url, const CString& strPath);

    // The active page's panes as a layout file; FALSE with the error code set.
    BOOL SaveLayoutFile(const CString& strPath);
    static BOOL LoadLayoutFile(const CString& strPath, CPageArea& area);
    static BOOL LoadLayoutFromRc(const CString& strName, CPageArea& area);
    // The layout drawn into the rectangle; FALSE when it does not load.
    static BOOL DrawLayoutFile(const CString& strPath, HDC hDC, int x, int y, int cx, int cy);
    static BOOL DrawLayoutFromRc(const CString& strName, HDC hDC, int x, int y, int cx, int cy);
    // What the next new page is built from: the main window's new-page
    // command fills it from the chosen layout and clears it after the open.
    static CPageArea& GetNewPageArea();

    // A copy of the set becomes a new page ("page://").
    BOOL TakePageSet(const CPageSet& src);

    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    BOOL OnNewDocument() override;
    BOOL OnSaveDocument(LPCTSTR lpszPathName) override;
    void DeleteContents() override;
    void SetModifiedFlag(BOOL bModified = TRUE) override;
    BOOL SaveModified() override;
    // A page file; an empty path asks for the name and whether it is a
    // system page. A failure is shown.
    BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE) override;
    BOOL DoFileSave() override;

    // The page document's bytes under that name in the temporary page store;
    // the store's answer is the result.
    BOOL SavePageDocumentToSQLite(const CString& strName);
    virtual BOOL SaveToTempStore(LPCSTR pszName);
    BOOL SaveCopyAs(LPCSTR pszName) override;
    // The user's copy of a changed system page, without Zoom="1".
    BOOL SaveSystemPage();
    BOOL AutoSave();

    CString GetDocumentTitle() const override { return m_strTitle; }
    void SetDocumentTitle(LPCTSTR pszTitle) override { SetTitleText(pszTitle); }
    BOOL IsHelpPage() const override { return m_bHelp; }
    int GetDocType() const override { return IsModule() ? m_nModuleID : -1; }
    BOOL GetContentStateText(CString& strState) override;
    int GetContentRateSymbol(CString& strSymbolID) override;
    BOOL GetFollowedSymbol(CString& strSymbolID) override;
    INavDocument* GetActivePageDocument() override;
    INavDocument* OpenPageDocument(LPCTSTR pszUrl, int nFlags) override;

protected:
    afx_msg void OnFileSave();
    afx_msg void OnUpdateFileSave(CCmdUI* pCmdUI);
    afx_msg void OnFileSaveAs();
    afx_msg void OnGoBack();
    afx_msg void OnUpdateGoBack(CCmdUI* pCmdUI);
    afx_msg void OnGoForward();
    afx_msg void OnUpdateGoForward(CCmdUI* pCmdUI);
    afx_msg void OnHistoryStep(UINT nID);
    afx_msg void OnUpdateHistoryStep(CCmdUI* pCmdUI);
    afx_msg void OnGoHome();
    afx_msg void OnSaveLayout();
    afx_msg void OnUpdateSaveLayout(CCmdUI* pCmdUI);
    afx_msg BOOL OnToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    // Back and forward wait while the slot previews a print or is the
    // trade slot.
    BOOL CanStepHistory() const;
    BOOL IsModuleZero() const;
    // The text of the page buttons' tooltips by the page's state; 0 for
    // another control.
    UINT ToolTipString(UINT nControlID) const;
    void AddToRecentPages();
    // The text into a new file, through a temporary one; the error from the
    // file exception on failure.
    static BOOL WriteTextFile(const CString& strPath, const CString& strText);
    // The declaration line, the element as written raw and a line feed.
    static CString XmlFileText(IAttrSet* pRoot);
    BOOL OpenPage(const CPageUrl& url);
    BOOL OpenModule(const CPageUrl& url);
    BOOL OpenWeb(const CPageUrl& url);
    // The resource entry's name with the monitor's suffix for "FitMonitor".
    CString FitMonitorName(const CString& strName, const CPageUrl& url) const;
    // Declaration line, the "Page" element as pugixml writes it raw, line
    // feed; error 35061 when the page set cannot be written.
    BOOL WritePageDocument(CString& strText) const;
    void InstallPageSet(std::unique_ptr<CPageSet> pSet);
    CWnd* GetMainWnd() const;

    CNavHistory m_NavHistory;
    CPageUrl m_url;
    int m_nModifiedLevel;
    std::unique_ptr<CPageSet> m_pPageSet;
    std::unique_ptr<CPageSet> m_pPrevPageSet;
    CString m_strWebUrl;
    int m_nModuleID;
    BOOL m_bHelp;
};
