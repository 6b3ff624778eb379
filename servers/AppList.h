// The maker's applications installed for the user, by key (1900 and up),
// from the registry's AppList, with the update packages of the Download
// folder. The list owns its records.
#pragma once

#include "platform/afx.h"
#include "servers/AppRecord.h"

class CAppList : public CMap<int, int, CAppRecord*, CAppRecord*> {
public:
    CAppList();
    CAppList(const CAppList&) = delete;
    CAppList& operator=(const CAppList&) = delete;
    ~CAppList();

    // Adds a record for every subkey of pszSubKey whose executable exists;
    // FALSE when the key cannot be opened.
    BOOL Load(BOOL bLocalMachine, LPCTSTR pszSubKey);
    void RemoveAll();
    // Takes the record; FALSE (and the caller keeps it) when nKey is taken.
    BOOL Add(int nKey, CAppRecord* pRecord);
    CAppRecord* FindByID(CString strAppID) const;
    // TRUE when a package or a setup program was taken for a record.
    BOOL ScanDownloads();
    // The first record that may be set up and has a setup program: its path,
    // or with bReset its header cleared.
    BOOL GetPendingSetup(CString& strPath, BOOL bReset);

private:
    void LoadRecord(HKEY hKey, LPCTSTR pszSubKey);
    BOOL TakePackage(const CString& strPath);
    BOOL TakeSetupProgram(const CString& strPath, const CString& strName);
};
