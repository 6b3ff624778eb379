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

// Resizable dialogs, themed buttons and the flat controls.
#include "platform/kit/XTDefines.h"
#include "platform/kit/XTButton.h"
#include "platform/kit/XTButtonTheme.h"
#include "platform/kit/XTCheckListBox.h"
#include "platform/kit/XTFlatComboBox.h"
#include "platform/kit/XTFlatEdit.h"
#include "platform/kit/XTResize.h"
#include "platform/kit/XTResizeDialog.h"
#include "platform/kit/XTResizePoint.h"
#include "platform/kit/XTThemeManager.h"
#include "platform/kit/XTThemeManagerStyleHost.h"
// Tab control and paint managers.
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

// Property exchange (XML), the registry manager, images and drawing helpers.
#include "platform/kit/XTMemDC.h"
#include "platform/kit/XTPBufferDC.h"
#include "platform/kit/XTPDrawHelpers.h"
#include "platform/kit/XTPImageManager.h"
#include "platform/kit/XTPImageManagerIcon.h"
#include "platform/kit/XTPPenDC.h"
#include "platform/kit/XTPPropExchange.h"
#include "platform/kit/XTPPropExchangeEnumerator.h"
#include "platform/kit/XTPPropExchangeSection.h"
#include "platform/kit/XTPPropExchangeValues.h"
#include "platform/kit/XTPPropExchangeXMLNode.h"
#include "platform/kit/XTPTransparentBitmap.h"
#include "platform/kit/XTPWindowRect.h"
#include "platform/kit/XTRegistryManager.h"

// Docking panes.
#include "platform/kit/XTPDockingPane.h"
#include "platform/kit/XTPDockingPaneAutoHidePanel.h"
#include "platform/kit/XTPDockingPaneBase.h"
#include "platform/kit/XTPDockingPaneCaptionButton.h"
#include "platform/kit/XTPDockingPaneContext.h"
#include "platform/kit/XTPDockingPaneContextStickerWnd.h"
#include "platform/kit/XTPDockingPaneLayout.h"
#include "platform/kit/XTPDockingPaneManager.h"
#include "platform/kit/XTPDockingPaneMiniWnd.h"
#include "platform/kit/XTPDockingPaneOffice2003Theme.h"
#include "platform/kit/XTPDockingPanePaintManager.h"
#include "platform/kit/XTPDockingPaneSplitterContainer.h"
#include "platform/kit/XTPDockingPaneTabbedContainer.h"

// Popup notifications.
#include "platform/kit/XTPPopupControl.h"
#include "platform/kit/XTPPopupItem.h"
#include "platform/kit/XTPPopupPaintManager.h"
