// The toolkit's classes: frames, bars, tray icon and the controls built on
// the class library.
#pragma once

#include "platform/mfc.h"

// Frames.
#include "platform/kit/XTPFrameWnd.h"
#include "platform/kit/XTPMDIFrameWnd.h"
