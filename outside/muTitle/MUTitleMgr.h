// The user's field titles (system titles first, then the user's own) and the
// names and groups of the quote fields they are made of. Kept in the data
// folder's Title.xml; without that file, the default title sets.
#pragma once

#include "outside/muTitle/MUTitle.h"
#include "platform/core/StringArray.h"
#include "platform/core/UIntArray.h"

#include <functional>
#include <memory>
#include <set>
#include <vector>

class CMUTitleMgr {
public:
    CMUTitleMgr();
    virtual ~CMUTitleMgr();
    CMUTitleMgr(const CMUTitleMgr&) = delete;
    CMUTitleMgr& operator=(const CMUTitleMgr&) = delete;

    // FALSE when the folder's title file exists but cannot be read.
    BOOL Init(LPCTSTR pszFolder);
    void InitVersion(int nVersion);
    // Reads the titles again (the server said they changed).
    BOOL Update();
    BOOL SaveTitleList();
    // A system title's columns as pTitle has them, kept in the file over the
    // library's own; FALSE for an id that is no system title.
    BOOL SaveSysTitleList(const CMUTitle* pTitle);

    int GetCount() const { return static_cast<int>(m_titles.size()); }
    // Copies the caller owns and deletes; NULL (FALSE) when there is none.
    CMUTitle* GetTitle(int nIndex) const;
    CMUTitle* GetTitle(LPCTSTR pszID) const;
    BOOL GetTitle(int nIndex, CMUTitle** ppTitle) const;
    CMUTitle* GetDefault() const;
    int GetDefaultIndex() const { return m_titles.empty() ? -1 : 0; }
    // Adds a user title, or replaces the user title of the same id.
    BOOL AddNewTitle(const CMUTitle* pTitle);
    // The same from a page's texts: pszValue the columns as GetFieldList gives them.
    BOOL AddNewTitle(LPCTSTR pszID, LPCTSTR pszName, int nCycleTime, LPCTSTR pszValue);
    BOOL DeleteTitle(LPCTSTR pszID);

    int GetFieldCount() const { return MU_TITLE_FIELD_COUNT; }
    // Empty for a field without a name.
    CString GetFieldName(int nFieldID) const;
    int GetFieldGroupNames(CStringArray& names, CUIntArray& ids) const;
    BOOL GetFieldGroupContent(int nGroupID, CUIntArray& fields) const;

    // The title-list editor; TRUE when OK saved its titles in its order.
    BOOL DoTitleListUI(HWND hParent);
    // The column-set editor over a new user title; TRUE when OK saved it,
    // as the last title.
    BOOL DoTitleNewUI(HWND hParent);
    // The column-set editor over the title of the id (else the default one);
    // TRUE when OK saved it.
    BOOL DoTitleEditUI(HWND hParent, LPCTSTR pszID);

    // The first "USER_n" that is not taken.
    static CString NewUserTitleID(const std::function<bool(const CString&)>& taken);

private:
    // The system titles' columns from TITLES, and the user titles as TITLES
    // has them, in its order.
    void ReplaceTitles(const std::vector<CMUTitle>& titles);
    void LoadDefaults();
    BOOL Load();
    int Find(LPCTSTR pszID) const;

    CString m_strFolder;
    int m_nVersion = MU_TITLE_VERSION;
    std::vector<std::unique_ptr<CMUTitle>> m_titles;
    // The system titles whose columns the file holds.
    std::set<CString> m_editedSystem;
};
