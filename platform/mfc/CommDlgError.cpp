#include "platform/mfc/CommDlgError.h"

namespace {

thread_local DWORD t_commDlgError = 0;

} // namespace

DWORD CommDlgExtendedError()
{
    return t_commDlgError;
}

void ZulSetCommDlgError(DWORD code)
{
    t_commDlgError = code;
}
