// What CBN_XTP_EXECUTE carries: the header and the control being run.
#pragma once

#include "platform/controls/NotifyHeader.h"

class CXTPControl;

struct NMXTPCONTROL {
    NMHDR hdr;
    CXTPControl* pControl;
};
