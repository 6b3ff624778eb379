// Mail through the desktop: xdg-email opens the user's composer with the
// subject, the note and the attachment filled in. The calls keep Simple
// MAPI's names and results: 0 for success, 2 when the composer cannot be
// had.
#pragma once

#include "platform/afx.h"

class CMapiMessage;

#define MAPI_SUCCESS 0
#define MAPI_E_FAILURE 2
#define MAPI_E_NOT_LOADED 2

typedef ULONG_PTR LHANDLE;

class CMapiMail {
public:
    CMapiMail() = default;
    virtual ~CMapiMail() = default;

    // 0 when xdg-email is on PATH, 2 when not.
    int Load();
    int Unload();
    BOOL IsLoaded() const { return !m_strProgram.IsEmpty(); }
    const CString& GetProgram() const { return m_strProgram; }

    int Logon(HWND hOwner, LHANDLE* pSession);
    // Runs the composer until it has taken the mail (at most 30 s): 0 then,
    // 2 otherwise.
    int SendMail(LHANDLE hSession, HWND hOwner, CMapiMessage* pMessage);
    int Logoff(LHANDLE hSession, HWND hOwner);

private:
    CString m_strProgram;
};
