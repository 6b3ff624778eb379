/*
 * Counts live guards in a static without a lock, so guards belong on one thread. A command
 * constructs its guard before asking CanShowModal, which is why a count of 1 still means that no
 * other dialog is open.
 */
#include "base/ModalGuard.h"

#include "base/AppContext.h"

namespace {
const UINT kAnotherDialogOpen = 35077;
int s_nModalCount = 0;
BOOL s_bTelling = FALSE;
}

CModalGuard::CModalGuard()
{
    ++s_nModalCount;
}

CModalGuard::~CModalGuard()
{
    --s_nModalCount;
}

BOOL CModalGuard::CanShowModal(CWnd* pParent)
{
    if (s_nModalCount <= 1)
        return TRUE;
    // A second refused command that arrives while the box shows gets FALSE without another box.
    if (!s_bTelling) {
        s_bTelling = TRUE;
        ShowMessageID(pParent, kAnotherDialogOpen, MB_OK | MB_ICONINFORMATION);
        s_bTelling = FALSE;
    }
    return FALSE;
}

int CModalGuard::GetModalCount()
{
    return s_nModalCount;
}

int CModalGuard::IncModalCount()
{
    return ++s_nModalCount;
}

int CModalGuard::DecModalCount()
{
    return --s_nModalCount;
}
