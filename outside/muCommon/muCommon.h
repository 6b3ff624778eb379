// The maker's common library: the last error code of a thread, the texts of
// the interface language, and the message boxes and modal runs of the outside
// libraries. Boxes and dialogs belong to the window system, which hands its
// calls in with muSetWindowCalls; until it does, nothing is shown.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

class CException;
class CPtrList;
class CWnd;

// Error codes of the library itself.
#define MU_ERR_NONE 0
// Set from an exception; its text is the exception's message.
#define MU_ERR_EXCEPTION 20000

// The last error is per thread, as GetLastError is: a worker's failure does
// not replace the one a window is about to show.
void _muSetErrCode(UINT nCode, DWORD dwParam1, DWORD dwParam2);
inline void muSetErrCode(UINT nCode, DWORD dwParam1 = 0, DWORD dwParam2 = 0)
{
    _muSetErrCode(nCode, dwParam1, dwParam2);
}
// A file exception gives its cause and system error as the two parameters.
// A NULL exception sets MU_ERR_EXCEPTION without text.
void _muSetErrException(CException* pException);
inline void muSetErrException(CException* pException)
{
    _muSetErrException(pException);
}
void muResetErrCode();
UINT muGetErrCode();
DWORD muGetErrParam1();
DWORD muGetErrParam2();
// The string of the code in the resource library when it has one, else the
// exception's message, else "Error <code>"; empty when no error is set.
CString muGetErrString();

// The interface language of the loaded resource library ("TW" or "CN").
void muSetLanguage(LPCTSTR lpszLangCode);
CString muGetLanguage();
BOOL IsTraditionChinese();

// The caption of every box the library shows.
void muSetCaption(LPCTSTR lpszCaption);
CString muGetCaption();

// What the window system supplies. A box that cannot be shown answers
// IDCANCEL, so that no caller takes it for a yes; a dialog that cannot be
// run answers -1, as DoModal does.
struct MU_WINDOW_CALLS {
    int (*pfnMessageBox)(HWND hOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType);
    INT_PTR (*pfnDoModal)(CWnd* pDialog);
    void (*pfnShowTopWindow)(BOOL bShow);
};
// NULL, or a NULL member, takes the call back out.
void muSetWindowCalls(const MU_WINDOW_CALLS* pCalls);

// A NULL text shows nothing and answers IDCANCEL.
int muShowMessageStr(HWND hOwner, LPCTSTR lpszText, UINT nType);
// String nIDPrompt of the resource library, formatted with the arguments
// when there are any. A missing string shows nothing and answers IDCANCEL.
template <class... Args>
int muShowMessage(HWND hOwner, UINT nIDPrompt, UINT nType, const Args&... args);
// The last error's text; shows nothing and answers 0 when no error is set.
int muShowErrMessage(HWND hOwner);
INT_PTR muDoModal(CWnd* pDialog);
void muShowTopWindow(BOOL bShow);

// Pop-up lists that the outside libraries' message filter lets through: the
// handles in the list are added, or removed when bRemove is set.
void muSetFilterPopupHwnd(CPtrList* pList, BOOL bRemove);
BOOL muIsFilterPopupHwnd(HWND hWnd);

template <class... Args>
int muShowMessage(HWND hOwner, UINT nIDPrompt, UINT nType, const Args&... args)
{
    CString text;
    BOOL loaded;
    if constexpr (sizeof...(Args) == 0)
        loaded = text.LoadString(nIDPrompt);
    else
        loaded = text.Format(nIDPrompt, args...);
    if (!loaded)
        return muShowMessageStr(hOwner, NULL, nType);
    return muShowMessageStr(hOwner, text, nType);
}
