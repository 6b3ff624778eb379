// A notification-area icon of the frame manager: the kit's icon that
// remembers whether it animates.
#pragma once

#include "platform/kit.h"

class CFrameTrayIcon : public CXTTrayIcon {
    DECLARE_DYNAMIC(CFrameTrayIcon)
public:
    CFrameTrayIcon();

    BOOL StartAnimation(UINT nMillis);
    void StopAnimation();
    // Set from the start of an animation to its stop, whether the kit could run it or not.
    BOOL IsFlashing() const { return m_bFlashing; }

protected:
    BOOL m_bFlashing;
};
