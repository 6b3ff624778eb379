/*
 * Writes the waiting line; without a window the text is dropped.
 */
#include "servers/ServerGroupWaitDlg.h"

namespace {
const UINT kTextID = 1141;
}

void CServerGroupWaitDlg::SetText(const CString& strText)
{
    if (GetSafeHwnd() != NULL)
        SetDlgItemText(kTextID, strText);
}
