// A page document: the address a child slot shows and, for a page, its page
// set read from the store of system pages, the temporary page store or a file.
#pragma once

#include "pages/PageUrl.h"
#include "platform/mfc.h"

#include <memory>

class CFile;
class CPageSet;

class CmuDoc : public CDocument {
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
    BOOL IsSystemPage() const;
    const CPageUrl& GetPageUrl() const { return m_url; }
    CString GetAddress() const { return m_url.GetUrl(); }
    CPageSet* GetPageSet() const { return m_pPageSet.get(); }
    int GetModuleID() const { return m_nModuleID; }
    CString GetWebUrl() const { return m_strWebUrl; }
    BOOL IsHelp() const { return m_bHelp; }

    // strOut is strIn with ";KWHELP" appended (bAdd) or its first occurrence
    // removed; TRUE when strIn held it.
    static BOOL StripHelpMarker(const CString& strIn, BOOL bAdd, CString& strOut);
    // The next "untitled" name; the counter is shared and wraps after 9999.
    static CString NextUntitledName();
    static void ResetUntitledCounter();

    int GetModifiedLevel() const { return m_nModifiedLevel; }
    // Only with an active page; a system page stays at 0 unless pages load
    // from the store of system pages.
    void SetModifiedLevel(int nLevel, BOOL bUpdateFrames, BOOL bForce);

    // A copy of the set becomes a new page ("page://").
    BOOL TakePageSet(const CPageSet& src);

    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    BOOL OnNewDocument() override;
    BOOL OnSaveDocument(LPCTSTR lpszPathName) override;
    void DeleteContents() override;
    void SetModifiedFlag(BOOL bModified = TRUE) override;
    BOOL SaveModified() override;
    // A page file; an empty path asks nothing yet and fails.
    BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE) override;
    BOOL DoFileSave() override;

    // The page document's bytes under that name in the temporary page store;
    // the store's answer is the result.
    BOOL SavePageDocumentToSQLite(const CString& strName);
    virtual BOOL SaveToTempStore(LPCSTR pszName);
    virtual BOOL SaveCopyAs(LPCSTR pszName);
    // The user's copy of a changed system page, without Zoom="1".
    BOOL SaveSystemPage();
    BOOL AutoSave();

private:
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

    CPageUrl m_url;
    int m_nModifiedLevel;
    std::unique_ptr<CPageSet> m_pPageSet;
    std::unique_ptr<CPageSet> m_pPrevPageSet;
    CString m_strWebUrl;
    int m_nModuleID;
    BOOL m_bHelp;
};
