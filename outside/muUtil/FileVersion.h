// Reads the version record of a module file through the Win32 version API and
// gives its version texts.
#pragma once

#include "outside/muUtil/VerInfo.h"

class CFileVersion {
public:
    // FALSE, leaving info as it was, when the file has no version record.
    BOOL VersionInfo(LPCTSTR lpszFile, CVerInfo& info);

    // Of the last record read: "1.2.3" (bShort) or "1.2.3.4" of the file version.
    CString MuVerString(BOOL bShort) const;
    // The name of the record's language, as "中文(繁體)".
    CString MuLangString() const;
    // The product version text, or the long version when the record has none.
    CString MuFullVerString() const;

private:
    CVerInfo m_info;
    BOOL m_bLoaded = FALSE;
};
