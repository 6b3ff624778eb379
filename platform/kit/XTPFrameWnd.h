// The toolkit's frame window: a frame that hosts the toolkit's command bars.
#pragma once

#include "platform/kit/XTPFrameWndBase.h"
#include "platform/mfc/FrameWnd.h"

class CXTPFrameWnd : public CXTPFrameWndBase<CFrameWnd> {
    DECLARE_DYNCREATE(CXTPFrameWnd)
public:
    CXTPFrameWnd() = default;
};
