// The recently viewed pages of one main window: link files in the user's
// Recent folder, named by page title, the latest first, shown as numbered
// entries of a menu and kept in the window's registry store.
#pragma once

#include "platform/afx.h"

class CAppRegConfig;
class CDocument;
class CXTPControl;

#define RECENTPAGE_FIRST_COMMAND 57616
#define RECENTPAGE_LAST_COMMAND 57631

class CRecentPageList {
public:
    CRecentPageList() = default;
    virtual ~CRecentPageList() = default;

    // At most nine entries; takes the login's user ID.
    BOOL Init(UINT nCount);
    void Clear();
    int GetCount() const { return static_cast<int>(m_arrItems.GetSize()); }
    // Empty when out of range.
    CString GetAt(int nIndex) const;
    void RemoveAt(int nIndex);
    // Compared without case; FALSE for an empty path or none listed.
    BOOL Remove(LPCTSTR lpszPath);
    // Has the document write its link file and lists it on top.
    BOOL AddDocument(CDocument* pDoc);
    // Entries in place of the placeholder, which is hidden.
    void BuildMenu(CXTPControl* pPlaceholder);
    void Load(CAppRegConfig* pStore);
    void Save(CAppRegConfig* pStore) const;

    // The link file of a page title; a title cannot lead out of the folder.
    static CString MakeLinkPath(const CString& strTitle);
    static CString GetFileTitle(const CString& strPath);
    // Deletes up to two of the oldest-used link files while more than nLimit remain.
    static void PurgeFolder(int nLimit);

private:
    void MoveToTop(const CString& strPath);
    CString SectionName() const;

    CStringArray m_arrItems;
    CString m_strUserID;
    CString m_strPlaceholder;
};
