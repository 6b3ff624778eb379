// The toolkit's MDI frame window: an MDI frame that hosts the toolkit's command bars.
#pragma once

#include "platform/mfc/MDIFrameWnd.h"

class CXTPCommandBars;

class CXTPMDIFrameWnd : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CXTPMDIFrameWnd)
public:
    CXTPMDIFrameWnd();

    // NULL until the frame's command bars are made.
    CXTPCommandBars* GetCommandBars() const { return m_pCommandBars; }

protected:
    CXTPCommandBars* m_pCommandBars;
};
