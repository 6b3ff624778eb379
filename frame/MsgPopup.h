// The popup of a server's instance message: its title and text in the
// corner of the desktop, with the link the item command opens.
#pragma once

#include "platform/kit.h"
#include "platform/mfc.h"

struct MSGPOPUPRECORD {
    CString strText;
    CString strTitle;
    // "source,date,url".
    CString strLink;
    int nShowDelay = 0;
    int nStyle = 0;
    UINT nCmdID = 0;
};

class CMsgPopup {
public:
    BOOL Show(const MSGPOPUPRECORD& record, CWnd* pParent);
    BOOL IsShown() const;

private:
    CXTPPopupControl m_popup;
};
