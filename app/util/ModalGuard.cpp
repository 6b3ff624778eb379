/*
 * Keeps a count of living guard objects and refuses a new modal dialog while it is above zero.
 */
#include "app/util/ModalGuard.h"

#include "app/MucMgr.h"

namespace {
const UINT kAnotherDialogOpen = 35077;
// Modal dialogs run on the main thread only.
int s_nOpen = 0;
BOOL s_bRefusing = FALSE;
}

CModalGuard::CModalGuard()
{
    ++s_nOpen;
}

CModalGuard::~CModalGuard()
{
    --s_nOpen;
}

BOOL CModalGuard::CanShowModal(CWnd* pParent)
{
    if (s_nOpen == 0)
        return TRUE;
    // The message box runs its own message loop, so this can be called again before it closes.
    if (!s_bRefusing) {
        s_bRefusing = TRUE;
        ::MessageBox(pParent != NULL ? pParent->GetSafeHwnd() : NULL, LoadResString(kAnotherDialogOpen),
            AfxGetAppName(), MB_OK | MB_ICONINFORMATION);
        s_bRefusing = FALSE;
    }
    return FALSE;
}

int CModalGuard::GetOpenCount()
{
    return s_nOpen;
}
