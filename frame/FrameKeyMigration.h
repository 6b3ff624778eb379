// Moves a main window's settings from the key of the old product series to
// the application's own: string and number values are copied below the new
// path (subkeys named "Setting" are left behind), and the old tree goes only
// once every value has arrived.
#pragma once

#include "platform/afx.h"
#include "platform/kernel/Registry.h"

class CFrameKeyMigration {
public:
    // TRUE when the old tree existed, was copied whole and was deleted.
    static BOOL Run(HKEY hRoot, const CString& strOldPath, const CString& strNewPath);

private:
    // FALSE when a value was not written or a branch could not be read.
    static BOOL CopyBranch(HKEY hRoot, const CString& strOldPath, const CString& strNewPath);
    static BOOL CopyValues(HKEY hOld, HKEY hRoot, const CString& strNewPath);
};
