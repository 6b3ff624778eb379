// The version record of a module, as CFileVersion::VersionInfo fills it.
#pragma once

#include "platform/afx.h"

struct CVerInfo {
    DWORD dwFileVersionMS = 0;
    DWORD dwFileVersionLS = 0;
    DWORD dwProductVersionMS = 0;
    DWORD dwProductVersionLS = 0;
    WORD wLanguage = 0;
    WORD wCodePage = 0;
    // Texts of the record's first translation; the application id is its
    // "InternalName".
    CString strAppID;
    CString strCompanyName;
    CString strProductName;
    CString strFileDescription;
    CString strFileVersion;
    CString strProductVersion;
    CString strLegalCopyright;
    CString strComments;
    CString strSpecialBuild;
};
