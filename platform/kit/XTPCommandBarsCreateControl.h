// The record of WM_XTP_CREATECONTROL: what a bar is about to make for a
// command, and where the site may hand back a control of its own. The site
// answers with a control in pControl (it takes the item's place), TRUE alone
// (one of controlType and buttonStyle as the site left them), or FALSE (the
// bar's default).
#pragma once

#include "platform/core/String.h"
#include "platform/kit/XTDefines.h"

class CMenu;
class CXTPCommandBar;
class CXTPControl;

struct XTP_COMMANDBARS_CREATECONTROL {
    UINT nID = 0;
    // TRUE for a tool bar's button, FALSE for a menu's item.
    BOOL bToolBar = FALSE;
    // The menu the item comes from; NULL for tool bars.
    CMenu* pMenu = nullptr;
    int nIndex = 0;
    CXTPCommandBar* pCommandBar = nullptr;
    CString strCaption;
    XTPControlType controlType = xtpControlButton;
    XTPButtonStyle buttonStyle = xtpButtonAutomatic;
    CXTPControl* pControl = nullptr;
};
