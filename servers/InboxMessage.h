// One message of the inbox, as the quote-feed manager builds it and the
// message files keep it.
#pragma once

#include "platform/afx.h"

class CInboxMessage {
public:
    CString m_strTitle;
    CString m_strContent;
    CString m_strLink;
    // "QVXMSG" for the system's own messages.
    CString m_strSource;
    CString m_strSeqNo;
    COleDateTime m_time;
    CString m_strID;
    // "1" for a message to every user of the application.
    CString m_strIDType;
    CString m_strAppID;
};
