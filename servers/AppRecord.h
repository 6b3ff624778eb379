// One of the maker's applications installed for the user (a subkey of the
// registry's AppList) and the update package found for it in the Download
// folder.
#pragma once

#include "base/UpgradeInfo.h"
#include "platform/afx.h"

// The package's name in the program's Download folder (made when missing):
// "<id>_<tag>_<version>_" and the setup name of the header's path (its file
// part before any "?" or "#"); FALSE when a part is empty or holds a
// separator or "..", or when the folder cannot be made.
BOOL BuildPackagePath(const UpgradeInfo& header, CString& strPath);

// A version and a date the application had before.
struct APPHISTORY {
    CString strFirst;
    CString strSecond;
};

class CAppRecord : public CObject {
    DECLARE_DYNAMIC(CAppRecord)
public:
    CAppRecord();
    CAppRecord(const CAppRecord&) = delete;
    CAppRecord& operator=(const CAppRecord&) = delete;
    ~CAppRecord() override;

    // Starts the Executable with strArgs through the login-server client; an
    // empty one is told in a message box.
    virtual BOOL Execute(CString strArgs);
    virtual BOOL ShowHelp();

    // Texts longer than their header fields are cut to them.
    void SetPackageInfo(CString strVersion, CString strTag, CString strPath);
    // Deletes the setup program or the package file, whichever the header
    // holds, and resets the header; deletion errors do not matter.
    void RemovePackage();
    // The header's source address or setup program path.
    CString GetPackagePath() const;
    // Takes ownership.
    void AddHistory(APPHISTORY* pHistory) { m_history.Add(pHistory); }
    const APPHISTORY* GetHistory(INT_PTR nIndex) const { return static_cast<const APPHISTORY*>(m_history[nIndex]); }
    INT_PTR GetHistoryCount() const { return m_history.GetSize(); }

    CString m_strName;
    CString m_strExecutable;
    int m_nKey;
    // Only records above 0 are offered for setup.
    int m_nUpdate;
    CString m_strVersion;
    BOOL m_bExists;
    CString m_strInstallDate;
    CString m_strAppID;
    CString m_strLang;
    CString m_strCfgFile;
    UpgradeInfo m_header;
    CString m_strHelpFile;

private:
    CPtrArray m_history;
};
