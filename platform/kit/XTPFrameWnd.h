// The toolkit's frame window: a frame that hosts the toolkit's command bars.
#pragma once

#include "platform/mfc/FrameWnd.h"

class CXTPCommandBars;

class CXTPFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CXTPFrameWnd)
public:
    CXTPFrameWnd();

    // NULL until the frame's command bars are made.
    CXTPCommandBars* GetCommandBars() const { return m_pCommandBars; }

protected:
    CXTPCommandBars* m_pCommandBars;
};
