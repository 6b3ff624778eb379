// Popup 7007 of a menu bar holding, one level down, the identity popup with
// 6699, as the frame's trade menus hold it.
#pragma once

#include "platform/kit.h"

inline CXTPControlPopup* AddIdentityPopup7007(CXTPCommandBar* pMenuBar)
{
    CMenu identities;
    identities.CreatePopupMenu();
    identities.AppendMenu(MF_STRING, 6699, "Users");
    CMenu popup7007;
    popup7007.CreatePopupMenu();
    popup7007.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(identities.Detach()), "Identity");
    auto* pPopup = static_cast<CXTPControlPopup*>(pMenuBar->GetControls()->Add(xtpControlPopup, 7007));
    pPopup->SetCommandBar(&popup7007);
    return pPopup;
}
