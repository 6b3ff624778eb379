// The application and user settings store of the module manager.
#pragma once

#include "platform/afx.h"

class CAppSettings {
public:
    CAppSettings();
    ~CAppSettings();

    // The stored user name; the logout helpers clear it.
    CString& GetSetName() { return m_strSetName; }
    void SetAutoPro(int nAutoPro);
    int GetAutoPro() const;
    // A non-empty key replaces the stored quote-server key first.
    CString QuoteServerKey(LPCTSTR lpszKey);

private:
    CString m_strSetName;
    CString m_strZNKey;
};
