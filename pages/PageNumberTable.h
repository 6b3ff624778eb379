// The page numbers a user types into a main window: the numbers 500 to 999
// the user gave pages, kept in PageNo.xml of the user's data folder.
#pragma once

#include "platform/afx.h"

class CPageNumberTable {
public:
    // Takes the folder, then loads from it.
    BOOL SetFolderAndLoad(const CString& strFolder);
    // Empties the user's numbers, then reads PageNo.xml; FALSE when the file
    // cannot be parsed.
    BOOL Load();
    CString GetFolder() const { return m_strFolder; }
    static BOOL IsUserNumber(int n) { return n >= kFirstUser && n < kCount; }
    BOOL HasEntry(int n) const { return n >= 0 && n < kCount && !m_strUrl[n].IsEmpty(); }
    // FALSE, both texts empty, for a number without a page.
    BOOL GetEntry(int n, CString& strUrl, CString& strName) const;

private:
    static const int kFirstUser = 500;
    static const int kCount = 1000;

    CString m_strUrl[kCount];
    CString m_strName[kCount];
    CString m_strFolder;
};

// The one table of the program.
CPageNumberTable* GetPageNumberTable();
