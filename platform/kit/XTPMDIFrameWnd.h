// The toolkit's MDI frame window: a frame that hosts the toolkit's command bars.
#pragma once

#include "platform/kit/XTPFrameWndBase.h"
#include "platform/mfc/MDIFrameWnd.h"

class CXTPMDIFrameWnd : public CXTPFrameWndBase<CMDIFrameWnd> {
    DECLARE_DYNCREATE(CXTPMDIFrameWnd)
public:
    CXTPMDIFrameWnd() = default;
};
