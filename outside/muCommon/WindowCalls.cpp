#include "outside/muCommon/muCommon.h"

#include "platform/core/PtrList.h"

#include <mutex>
#include <set>

#ifndef IDCANCEL
#define IDCANCEL 2
#endif
#ifndef MB_OK
#define MB_OK 0x00000000L
#endif
#ifndef MB_ICONSTOP
#define MB_ICONSTOP 0x00000010L
#endif

namespace {

std::mutex g_lock;
MU_WINDOW_CALLS g_calls = {NULL, NULL, NULL};
std::set<HWND> g_filterPopups;

// Copied out, so that a box's nested message loop never runs under the lock.
MU_WINDOW_CALLS CurrentCalls()
{
    std::lock_guard<std::mutex> hold(g_lock);
    return g_calls;
}

} // namespace

void muSetWindowCalls(const MU_WINDOW_CALLS* pCalls)
{
    std::lock_guard<std::mutex> hold(g_lock);
    g_calls = pCalls == NULL ? MU_WINDOW_CALLS{NULL, NULL, NULL} : *pCalls;
}

int muShowMessageStr(HWND hOwner, LPCTSTR lpszText, UINT nType)
{
    MU_WINDOW_CALLS calls = CurrentCalls();
    if (lpszText == NULL || calls.pfnMessageBox == NULL)
        return IDCANCEL;
    CString caption = muGetCaption();
    return calls.pfnMessageBox(hOwner, lpszText, caption, nType);
}

int muShowErrMessage(HWND hOwner)
{
    if (muGetErrCode() == MU_ERR_NONE)
        return 0;
    CString text = muGetErrString();
    return muShowMessageStr(hOwner, text, MB_OK | MB_ICONSTOP);
}

INT_PTR muDoModal(CWnd* pDialog)
{
    MU_WINDOW_CALLS calls = CurrentCalls();
    if (pDialog == NULL || calls.pfnDoModal == NULL)
        return -1;
    return calls.pfnDoModal(pDialog);
}

void muShowTopWindow(BOOL bShow)
{
    MU_WINDOW_CALLS calls = CurrentCalls();
    if (calls.pfnShowTopWindow != NULL)
        calls.pfnShowTopWindow(bShow);
}

void muSetFilterPopupHwnd(CPtrList* pList, BOOL bRemove)
{
    if (pList == NULL)
        return;
    std::lock_guard<std::mutex> hold(g_lock);
    for (POSITION pos = pList->GetHeadPosition(); pos != NULL;) {
        HWND hWnd = static_cast<HWND>(pList->GetNext(pos));
        if (hWnd == NULL)
            continue;
        if (bRemove)
            g_filterPopups.erase(hWnd);
        else
            g_filterPopups.insert(hWnd);
    }
}

BOOL muIsFilterPopupHwnd(HWND hWnd)
{
    std::lock_guard<std::mutex> hold(g_lock);
    return g_filterPopups.count(hWnd) != 0;
}
