// The page numbers a user types into a main window: the numbers 0 to 499 of
// the program's pages, the numbers 500 to 999 the user gave pages (kept in
// PageNo.xml of the user's data folder), and beneath both the entries the
// menus define.
#pragma once

#include "platform/afx.h"

#include <bitset>

class CXmlDoc;

class CPageNumberTable {
public:
    // Takes the folder, then loads from it.
    BOOL SetFolderAndLoad(const CString& strFolder);
    // Empties the user's numbers, then reads PageNo.xml; FALSE when the file
    // cannot be parsed, which is then set aside so that a save keeps it.
    BOOL Load();
    CString GetFolder() const { return m_strFolder; }
    static BOOL IsUserNumber(int n) { return n >= kFirstUser && n < kCount; }
    static BOOL IsSystemNumber(int n) { return n >= 0 && n < kFirstUser; }
    // The trade functions' numbers: 891, 893, 895, 981, 983, 985.
    static BOOL IsReservedNumber(int n);
    BOOL HasEntry(int n) const { return n >= 0 && n < kCount && !m_strUrl[n].IsEmpty(); }
    // The number's own entry, else the menus' one; FALSE, both texts empty,
    // for a number without a page.
    BOOL GetEntry(int n, CString& strUrl, CString& strName) const;
    // Writes the user's numbers, 500 to 999, to PageNo.xml, through a
    // temporary file: a failed save leaves the old file whole. Two terminals
    // may share the folder: the numbers set or cleared here since the last
    // load or save are written over the file as it stands, and the table
    // takes in the others from it.
    BOOL Save();
    // The lowest user number without a page; -1 when all have one.
    int FindFreeUserNumber() const;
    // 500 to 999 only; an empty address clears the number.
    void SetEntry(int n, const CString& strUrl);
    // 0 to 499 only.
    void SetSystemPage(int n, const CString& strUrl, const CString& strName);
    // 0 to 999: a menu entry's "Code".
    void SetMenuPage(int n, const CString& strUrl, const CString& strName);
    // The menus' entries of 0 to 499 and of the reserved numbers.
    void ClearMenuPages();
    // The program's numbers 0 to 499, and the user's 500 to 999.
    void ClearSystemPages();
    void ClearUserPages();
    // Takes strFolder, and rewrites its PageNo.xml with every strOld in each
    // trimmed line made strNew; nothing when either text is empty or the
    // file is missing. A failed write is told in a message box and leaves
    // the file as it was.
    void ReplaceInFile(const CString& strOld, const CString& strNew, const CString& strFolder);
    // A configuration entry's Code: 0 to 999 names the address in the menus'
    // layer of the program's table; other codes are not registered.
    static void RegisterModuleCode(int nCode, const CString& strUrl, const CString& strName);

private:
    CString FilePath() const { return m_strFolder + "\\PageNo.xml"; }

    static const int kFirstUser = 500;
    static const int kCount = 1000;

    // The user's numbers of the document, but those kept.
    void TakeUserPages(const CXmlDoc& doc, const std::bitset<kCount>& kept);

    CString m_strUrl[kCount];
    CString m_strName[kCount];
    CString m_strMenuUrl[kCount];
    CString m_strMenuName[kCount];
    CString m_strFolder;
    std::bitset<kCount> m_changed;
};

// The one table of the program.
CPageNumberTable* GetPageNumberTable();
