// The paths object: the installation folders and the user's folders, the
// temporary file names, and the program's configuration files.
#pragma once

#include "platform/mfc.h"

class CXmlDoc;
class CPaneItem;
class IAttrSet;
class CColorSet;
class CMatchReportModeData;

class CAppPaths {
public:
    CAppPaths();
    virtual ~CAppPaths();

    // The root is the folder of that module's file.
    BOOL Init(HINSTANCE hInstance);
    static CString GetModuleFolder(HINSTANCE hInstance);

    void SetUserFolderName(const CString& strUser) { m_strUser = strUser; }
    CString GetUserFolderName() const { return m_strUser; }
    // For tests and the maintenance tools: a root of their own.
    void SetRootFolder(const CString& strRoot) { m_strRoot = strRoot; }

    CString GetRootFolder() const;
    CString GetSystemFolder() const;
    CString GetSystemPageFolder() const;
    CString GetSystemLayoutFolder() const;
    CString GetLogFolder() const;
    CString GetConfigFolder() const;
    CString GetUserRoot() const;
    CString GetUserFolder(BOOL bPerUser) const;
    CString GetUserSubFolder(BOOL bSlash) const;
    CString GetPageFolder() const;
    CString GetLayoutFolder() const;
    CString GetFavoriteFolder() const;
    CString GetRecentFolder() const;
    CString GetDataFolder() const;
    CString GetDslFolder() const;
    CString GetSoundFolder() const;

    CString MakeTempFileName();

    BOOL LoadMainConfigXml(CXmlDoc& doc);
    BOOL LoadHtmlMenuXml(CXmlDoc& doc);
    BOOL LoadXmlFile(CXmlDoc& doc, LPCTSTR lpszPath);
    BOOL LoadXmlResource(CXmlDoc& doc, LPCTSTR lpszName);
    BOOL LoadDefaultColorSet(CColorSet* pColorSet);
    BOOL LoadDefaultPaneItem();
    BOOL SaveDefaultPaneItem();
    // def.xml's root "Page": the default item's "Param" and modes, written at
    // the version its "Version" gives; a file without one is of version 100.
    static BOOL ReadDefaultPaneItem(IAttrSet* pRoot, CPaneItem& item);
    static BOOL WriteDefaultPaneItem(IAttrSet* pRoot, CPaneItem& item);
    BOOL LoadMatchReport(CMatchReportModeData* pSettings, CString& strName, CStringArray& accounts);
    BOOL SaveMatchReport(CMatchReportModeData* pSettings, CStringArray& accounts);

private:
    // The user part: "\User", with "\" + user when there is one.
    CString UserBase() const;
    CString ConfigBaseName(LPCTSTR lpszSuffix) const;

    CString m_strRoot;
    CString m_strUser;
};

// The one paths object of the process.
CAppPaths* GetAppPaths();

// The program file's base name, upper-cased, "MU" read as "ZUL".
CString GetProgramBaseName();

BOOL GetQuoteMarkStyle(char cState, char cFlag, CString& strLabel, COLORREF& crFore, COLORREF& crBack,
    CColorSet* pColorSet);
BOOL GetQuoteMarkTip(char cState, char cFlag, CString& strText);
BOOL GetQuoteMarkTipColor(char cState, char cFlag, CString& strText, COLORREF& crColor, CColorSet* pColorSet);
