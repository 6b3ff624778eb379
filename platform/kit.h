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

// Command bars: bars, popups, controls, options, shortcuts and themes.
#include "platform/kit/XTPCommandBar.h"
#include "platform/kit/XTPCommandBars.h"
#include "platform/kit/XTPCommandBarsCreateControl.h"
#include "platform/kit/XTPCommandBarsOptions.h"
#include "platform/kit/XTPControl.h"
#include "platform/kit/XTPControlButton.h"
#include "platform/kit/XTPControlComboBox.h"
#include "platform/kit/XTPControlComboBoxEditCtrl.h"
#include "platform/kit/XTPControlComboBoxList.h"
#include "platform/kit/XTPControlCustom.h"
#include "platform/kit/XTPControlEdit.h"
#include "platform/kit/XTPControlNotify.h"
#include "platform/kit/XTPControlPopup.h"
#include "platform/kit/XTPControlStatic.h"
#include "platform/kit/XTPControls.h"
#include "platform/kit/XTPEdit.h"
#include "platform/kit/XTPMenuBar.h"
#include "platform/kit/XTPOffice2007FrameHook.h"
#include "platform/kit/XTPOffice2007Theme.h"
#include "platform/kit/XTPPopupBar.h"
#include "platform/kit/XTPRibbonTheme.h"
#include "platform/kit/XTPShortcutManager.h"
#include "platform/kit/XTPToolBar.h"
