// The user pane's HTML window on a page whose rule names a warrant page.
#pragma once

#include "html/user/UserHtmlSink.h"

class CUserHtmlSinkEx : public CUserHtmlSink {
    DECLARE_DYNCREATE(CUserHtmlSinkEx)
protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()
};
