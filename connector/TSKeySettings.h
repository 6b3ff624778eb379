// CTSKeySettings: the key material the connector shares with the brokerage
// service (the 32 lines of the M1 key-text table, the password GUID, the
// check-token salt) and the CA file that TLS trusts besides the system's.
// They live in "Config\tsKOR.keys" under the writable root, one
// "Name=Value" a line, readable by the owner only; they never come from the
// code and never reach a log.
#pragma once

#include "platform/afx.h"

#define TSKEYS_LINE_COUNT 32
#define TSKEYS_GUID_LENGTH 36
#define TSKEYS_SALT_LENGTH 14

class CTSKeySettings {
public:
    CTSKeySettings() = default;

    // Reads the file; FALSE (and nothing kept) when it is missing, readable
    // by others than its owner, or holds a malformed value. The file is
    // refused as a whole, so a half-read table never derives a wrong key.
    BOOL Load(LPCTSTR lpszPath);
    BOOL LoadDefault();
    static CString GetDefaultPath();

    BOOL HasKeyLines() const { return m_bKeyLines; }
    BOOL HasPasswordKey() const { return !m_strPasswordKey.IsEmpty(); }
    BOOL HasCheckSalt() const { return !m_strCheckSalt.IsEmpty(); }

    // Line nIndex mod 32 of the key-text table; empty without the table.
    CString GetKeyLine(int nIndex) const;
    const CString& GetPasswordKey() const { return m_strPasswordKey; }
    const CString& GetCheckSalt() const { return m_strCheckSalt; }
    const CString& GetCAFile() const { return m_strCAFile; }

private:
    void Clear();

    CString m_strLines[TSKEYS_LINE_COUNT];
    BOOL m_bKeyLines = FALSE;
    CString m_strPasswordKey;
    CString m_strCheckSalt;
    CString m_strCAFile;
};
