#include "platform/mfc/CommDlgErrorLocal.h"

namespace {

thread_local DWORD t_commDlgError = 0;

} // namespace

DWORD CommDlgExtendedError()
{
    return t_commDlgError;
}

void ZulSetCommDlgError(DWORD error)
{
    t_commDlgError = error;
}
