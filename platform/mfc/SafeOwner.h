// The window a dialog is owned by, as MFC's CWnd::GetSafeOwner picks it.
#pragma once

#include "platform/mfc/Wnd.h"

// The given window, else the window the user works in, else the
// application's main window; a child gives its top-level window, and a
// hidden one the shown window it stands for. NULL without any.
CWnd* AFXAPI AfxGetSafeOwner(CWnd* pParent = nullptr);
