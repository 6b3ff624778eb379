// One of the maker's applications installed for the user (a subkey of the
// registry's AppList) and the update package found for it in the Download
// folder.
#pragma once

#include "platform/afx.h"

#include <cstddef>

#define PACKAGE_HEADER_SIZE 576
#define PACKAGE_MAGIC "QUORVEX!"

// What the header says the application's update is, in memory only.
enum {
    PACKAGE_STATE_NONE = 0,
    PACKAGE_STATE_COMPLETE = 1,
    PACKAGE_STATE_SETUP = 2,
};

// The first bytes of every ".qv!" file, written by the downloader; the
// payload follows. Texts are NUL-terminated except the magic.
struct PACKAGEHEADER {
    DWORD dwLength;
    DWORD dwLength2;
    char szFileTime[16];
    char szAppID[12];
    char szVersion[8];
    char szTag[8];
    char szPath[512];
    char magic[8];
    DWORD dwState;
};
static_assert(offsetof(PACKAGEHEADER, dwLength2) == 4);
static_assert(offsetof(PACKAGEHEADER, szFileTime) == 8);
static_assert(offsetof(PACKAGEHEADER, szAppID) == 24);
static_assert(offsetof(PACKAGEHEADER, szVersion) == 36);
static_assert(offsetof(PACKAGEHEADER, szTag) == 44);
static_assert(offsetof(PACKAGEHEADER, szPath) == 52);
static_assert(offsetof(PACKAGEHEADER, magic) == 564);
static_assert(offsetof(PACKAGEHEADER, dwState) == 572);
static_assert(sizeof(PACKAGEHEADER) == PACKAGE_HEADER_SIZE);

// All zero but the magic.
void ResetPackageHeader(PACKAGEHEADER& header);
// The package's name in the program's Download folder (made when missing):
// "<id>_<tag>_<version>_" and the setup name of the header's path; FALSE
// when the folder cannot be made.
BOOL BuildPackagePath(const PACKAGEHEADER& header, CString& strPath);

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
    PACKAGEHEADER m_header;
    CString m_strHelpFile;

private:
    CPtrArray m_history;
};
