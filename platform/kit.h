// The toolkit's classes: frames, bars, tray icon and the controls built on
// the class library.
#pragma once

#include "platform/mfc.h"

// Frames.
#include "platform/kit/XTPFrameWnd.h"
#include "platform/kit/XTPMDIFrameWnd.h"

// The status bar and the notification-area icon.
#include "platform/kit/XTPStatusBar.h"
#include "platform/kit/XTPStatusBarPaneWnd.h"
#include "platform/kit/XTTrayIcon.h"

// Tab control and paint managers.
#include "platform/kit/XTDefines.h"
#include "platform/kit/XTPColorManager.h"
#include "platform/kit/XTPPaintManager.h"
#include "platform/kit/XTPPaintManagerColor.h"
#include "platform/kit/XTPRibbonTab.h"
#include "platform/kit/XTPTabColorSet.h"
#include "platform/kit/XTPTabControl.h"
#include "platform/kit/XTPTabManager.h"
#include "platform/kit/XTPTabManagerItem.h"
#include "platform/kit/XTPTabManagerNavigateButton.h"
#include "platform/kit/XTPTabPaintManager.h"
