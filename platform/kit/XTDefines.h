// The toolkit's numbers: the styles, flags, themes and indexes its classes
// take, which callers often pass as plain integers.
#pragma once

// Resize dialog, buttons and themes.
// CXTResize flags.
#define XT_RESIZE_NOSIZEICON 0x0004 // no size grip in the corner
// CXTButton::SetXButtonStyle.
#define BS_XT_FLAT 0x0001
#define BS_XT_SEMIFLAT 0x0002
#define BS_XT_TWOROWS 0x0004 // image above the text
#define BS_XT_SHOWFOCUS 0x0010
#define BS_XT_THEMED 0x1000 // drawn by the theme's own look
// XTThemeManager()->SetTheme.
#define XT_THEME_DEFAULT 0
#define XT_THEME_OFFICEXP 1
#define XT_THEME_OFFICE2003 2
// Tab control, tab paint manager, paint and colour managers.

// Tab appearances: each is stored and reported; all draw the kit's one flat look.
#define xtpTabAppearancePropertyPage 0
#define xtpTabAppearancePropertyPageSelected 1
#define xtpTabAppearancePropertyPageFlat 2
#define xtpTabAppearancePropertyPage2003 3
#define xtpTabAppearanceStateButtons 4
#define xtpTabAppearanceVisualStudio 5
#define xtpTabAppearanceFlat 6
#define xtpTabAppearanceExcel 7
#define xtpTabAppearanceVisio 8
#define xtpTabAppearanceVisualStudio2005 9

// Tab colour styles; with the custom style the four button colours are the caller's.
#define xtpTabColorDefault 0x0001
#define xtpTabColorVisualStudio2003 0x0002
#define xtpTabColorOffice2003 0x0004
#define xtpTabColorWinNative 0x0008
#define xtpTabColorVisualStudio2005 0x0010
#define xtpTabColorCustom 0x0020

// Tab layouts: captions at their own length, or shrunk to fit the header.
#define xtpTabLayoutAutoSize 0
#define xtpTabLayoutSizeToFit 1
#define xtpTabLayoutFixed 2
#define xtpTabLayoutCompressed 3

// Where the tab header lies.
#define xtpTabPositionTop 0
#define xtpTabPositionLeft 1
#define xtpTabPositionBottom 2
#define xtpTabPositionRight 3

// The frame around the page.
#define xtpTabFrameBorder 0
#define xtpTabFrameSingleLine 1
#define xtpTabFrameNone 2

// Navigate buttons and when they show.
#define xtpTabNavigateButtonLeft 0
#define xtpTabNavigateButtonRight 1
#define xtpTabNavigateButtonClose 2
#define xtpTabNavigateButtonNone 0
#define xtpTabNavigateButtonAutomatic 1
#define xtpTabNavigateButtonAlways 2

// Paint themes of the command bars.
#define xtpThemeOffice2000 0
#define xtpThemeOfficeXP 1
#define xtpThemeOffice2003 2
#define xtpThemeNativeWinXP 3
#define xtpThemeWhidbey 4
#define xtpThemeOffice2007 5
#define xtpThemeRibbon 6
#define xtpThemeCustom 7

// The colour manager's indexes: 0 to 30 are the system colours (COLOR_*),
// the kit's own table follows.
#define XPCOLOR_BASE 30
#define XPCOLOR_TOOLBAR_FACE 31
#define XPCOLOR_HIGHLIGHT 32
#define XPCOLOR_HIGHLIGHT_BORDER 33
#define XPCOLOR_HIGHLIGHT_PUSHED 34
#define XPCOLOR_HIGHLIGHT_CHECKED 35
#define XPCOLOR_HIGHLIGHT_CHECKED_BORDER 36
#define XPCOLOR_GRAYTEXT 37
#define XPCOLOR_TOOLBAR_GRIPPER 38
#define XPCOLOR_SEPARATOR 39
#define XPCOLOR_DISABLED 40
#define XPCOLOR_MENUBAR_FACE 41
#define XPCOLOR_MENUBAR_EXPANDED 42
#define XPCOLOR_MENUBAR_BORDER 43
#define XPCOLOR_MENUBAR_TEXT 44
#define XPCOLOR_HIGHLIGHT_TEXT 45
#define XPCOLOR_TOOLBAR_TEXT 46
#define XPCOLOR_PUSHED_TEXT 47
#define XPCOLOR_TAB_INACTIVE_BACK 48
#define XPCOLOR_TAB_INACTIVE_TEXT 49
#define XPCOLOR_HIGHLIGHT_PUSHED_BORDER 50
#define XPCOLOR_CHECKED_TEXT 51
#define XPCOLOR_3DFACE 52
#define XPCOLOR_3DSHADOW 53
#define XPCOLOR_EDITCTRLBORDER 54
#define XPCOLOR_FRAME 55
#define XPCOLOR_SPLITTER_FACE 56
#define XPCOLOR_LABEL 57
#define XPCOLOR_STATICFRAME 58
#define XPCOLOR_LAST 58

// Property exchange, images and drawing helpers.

// The states an image manager keeps an icon in.
enum XTPImageState {
    xtpImageNormal = 0,
    xtpImageDisabled = 1,
    xtpImageHot = 2,
    xtpImageChecked = 3,
};


// Command bars.

// What a command bar is.
enum XTPBarType {
    xtpBarTypeMenuBar = 0,
    xtpBarTypeNormal = 1,
    xtpBarTypePopup = 2,
    xtpBarTypeRibbon = 3,
};

// Where a command bar stands.
enum XTPBarPosition {
    xtpBarTop = 0,
    xtpBarBottom = 1,
    xtpBarLeft = 2,
    xtpBarRight = 3,
    xtpBarFloating = 4,
    xtpBarPopup = 5,
    xtpBarNone = 6,
};

// The kinds of control a bar holds.
enum XTPControlType {
    xtpControlError = 0,
    xtpControlButton = 1,
    xtpControlPopup = 2,
    xtpControlButtonPopup = 3,
    xtpControlSplitButtonPopup = 4,
    xtpControlComboBox = 5,
    xtpControlEdit = 6,
    xtpControlCustom = 7,
    xtpControlLabel = 8,
    xtpControlGallery = 21,
};

// How a control shows its icon and caption.
enum XTPButtonStyle {
    xtpButtonAutomatic = 0,
    xtpButtonCaption = 1,
    xtpButtonIcon = 2,
    xtpButtonIconAndCaption = 3,
    xtpButtonIconAndCaptionBelow = 4,
};

// Keys a bar in keyboard mode offers its ProcessSpecialKey.
enum XTPSpecialKey {
    xtpKeyNext = 0,
    xtpKeyPrev = 1,
    xtpKeyBack = 2,
    xtpKeyPopup = 3,
    xtpKeyEscape = 4,
    xtpKeyReturn = 5,
    xtpKeyHome = 6,
    xtpKeyEnd = 7,
};

// Bar flags (CXTPCommandBar::SetFlags).
#define xtpFlagAlignTop 0x0001
#define xtpFlagAlignBottom 0x0002
#define xtpFlagAlignLeft 0x0004
#define xtpFlagAlignRight 0x0008
#define xtpFlagAlignAny 0x000F
#define xtpFlagFloating 0x0010
#define xtpFlagHideWrap 0x0020
#define xtpFlagStretched 0x0040
#define xtpFlagSmartLayout 0x0080
#define xtpFlagHideMinimizeBox 0x0100
#define xtpFlagHideMaximizeBox 0x0200
// A hidden menu bar still serves its popups (shortcuts, TrackPopupMenu by the bar).
#define xtpFlagIgnoreSetMenuMessage 0x0400
#define xtpFlagHideClose 0x0800
#define xtpFlagHideMDIButtons 0x1000

// Control flags (CXTPControl::SetFlags).
#define xtpFlagRightAlign 0x0001
#define xtpFlagSkipFocus 0x0002
#define xtpFlagLeftPopup 0x0004
#define xtpFlagManualUpdate 0x0008
#define xtpFlagNoMovable 0x0010

// Why a control is hidden (CXTPControl::SetHideFlags).
#define xtpHideGeneric 0x0001
#define xtpHideWrap 0x0002
#define xtpHideDockingPosition 0x0004
#define xtpHideScroll 0x0008
#define xtpHideCustomize 0x0010
#define xtpHideDocTemplate 0x0020

// Messages the command bars send their site.
// A popup bar is about to open: lParam the CXTPPopupBar (a combo's list too).
#define WM_XTP_INITCOMMANDSPOPUP 0x285B
// A control is to be made: lParam an XTP_COMMANDBARS_CREATECONTROL.
#define WM_XTP_CREATECONTROL 0x285E
// A bar's context or expand popup is about to open: lParam the popup bar; non-zero stops it.
#define WM_XTP_TOOLBARCONTEXTMENU 0x2861

// The notification a control's execution offers its site's command routing
// (an NMXTPCONTROL) before WM_COMMAND.
#define CBN_XTP_EXECUTE 100
// Docking panes.

// The message the manager sends its site: wParam a code, lParam as it says.
#define XTPWM_DOCKINGPANE_NOTIFY 0x2AAD
// A pane is about to show; lParam the pane.
#define XTP_DPN_SHOWWINDOW 1
// A pane action; lParam an XTP_DOCKINGPANE_ACTION.
#define XTP_DPN_ACTION 4

// The window that answers WM_SIZEPARENT for the panes; the panes' windows.
#define XTP_IDW_DOCKINGPANE_LAYOUT 0xE8F0
#define XTP_IDW_DOCKINGPANE_CONTAINER 0xEA00

// Caption buttons of a pane container.
#define XTP_IDS_DOCKINGPANE_AUTOHIDE 9900
#define XTP_IDS_DOCKINGPANE_CLOSE 9901
#define XTP_IDS_DOCKINGPANE_RESTORE 9907
#define XTP_IDS_DOCKINGPANE_MAXIMIZE 9908
#define XTP_IDS_DOCKINGPANE_MENU 9909

enum XTPDockingPaneDirection {
    xtpPaneDockLeft = 0,
    xtpPaneDockRight = 1,
    xtpPaneDockTop = 2,
    xtpPaneDockBottom = 3,
};

// A pane's options.
enum XTPDockingPaneOptions {
    xtpPaneNoCloseable = 0x01,
    xtpPaneNoHideable = 0x02,
    xtpPaneNoFloatable = 0x04,
    xtpPaneNoDockable = 0x08,
    xtpPaneHasMenuButton = 0x10,
};

// What OnCreatePane is asked to make.
enum XTPDockingPaneType {
    xtpPaneTypeDockingPane = 0,
    xtpPaneTypeTabbedContainer = 1,
    xtpPaneTypeSplitterContainer = 2,
    xtpPaneTypeMiniWnd = 3,
    xtpPaneTypeClientPane = 4,
    xtpPaneTypeAutoHidePanel = 5,
};

// The even actions up to 12, 16 and 17 are asked first and may be cancelled.
enum XTPDockingPaneAction {
    xtpPaneActionFloating = 0,
    xtpPaneActionFloated = 1,
    xtpPaneActionClosing = 2,
    xtpPaneActionClosed = 3,
    xtpPaneActionDocking = 4,
    xtpPaneActionDocked = 5,
    xtpPaneActionAttaching = 6,
    xtpPaneActionAttached = 7,
    xtpPaneActionPinning = 8,
    xtpPaneActionPinned = 9,
    xtpPaneActionCollapsing = 10,
    xtpPaneActionCollapsed = 11,
    xtpPaneActionExpanding = 12,
    xtpPaneActionActivated = 13,
    xtpPaneActionExpanded = 14,
    xtpPaneActionDeactivated = 15,
    xtpPaneActionDetaching = 16,
    xtpPaneActionCaptionDblClick = 17,
};

// The targets a dragged pane is offered.
enum XTPDockingContextStickerType {
    xtpStickerNone = 0x00,
    xtpStickerLeft = 0x01,
    xtpStickerTop = 0x02,
    xtpStickerRight = 0x04,
    xtpStickerBottom = 0x08,
    xtpStickerCenter = 0x10,
};

// Pane paint themes.
#define xtpPaneThemeDefault 0
#define xtpPaneThemeOffice 1
#define xtpPaneThemeOffice2003 2

// Popup control.

// The message a popup control sends its parent: wParam a code, lParam as it says.
#define XTPWM_POPUPCONTROL_NOTIFY 0x274D
// An item was clicked; lParam the item.
#define XTP_PCN_ITEMCLICK 1
// The popup opened or closed; lParam the control.
#define XTP_PCN_STATECHANGED 2

enum XTPPopupState {
    xtpPopupStateClosed = 0,
    xtpPopupStateShow = 1,
};

// Stored and reported; a popup always appears at once.
enum XTPPopupAnimation {
    xtpPopupAnimationNone = 0,
    xtpPopupAnimationFade = 1,
    xtpPopupAnimationSlide = 2,
    xtpPopupAnimationUnfold = 3,
};

#define xtpPopupThemeOffice2000 0
#define xtpPopupThemeOfficeXP 1
#define xtpPopupThemeOffice2003 2
#define xtpPopupThemeMSN 3

enum XTPPopupItemIcon {
    xtpPopupItemIconNormal = 1,
    xtpPopupItemIconSelected = 2,
    xtpPopupItemIconPressed = 4,
};

// List control, headers and the list sorter.
// CXTSortClass::Sort: how a column's texts are read.
#define xtSortString 0
#define xtSortInt 1
#define xtSortDecimal 2
#define xtSortDateTime 3

// Report control notifications: WM_NOTIFY codes with XTP_NM_REPORTRECORDITEM
// (-15 with NMKEY, -61 with XTP_NM_REPORTITEMMETRICS); -2, -3, -5 and -6 are
// the common NM_CLICK family. Signed as the kit writes them; the NMHDR code
// holds (UINT) of the value.
#define XTP_NM_REPORT_HEADER_RCLICK (-51)
#define XTP_NM_REPORT_CHECKED (-53)
#define XTP_NM_REPORT_HYPERLINK (-54)
#define XTP_NM_REPORT_SORTORDERCHANGED (-56)
#define XTP_NM_REPORT_VALUECHANGED (-57)
#define XTP_NM_REPORT_INPLACEBUTTONDOWN (-58)
#define XTP_NM_REPORT_GETITEMMETRICS (-61)

// Report column alignments (DrawText bits) and grid line styles.
#define xtpColumnTextLeft 0x0000
#define xtpColumnTextCenter 0x0001
#define xtpColumnTextRight 0x0002
#define xtpColumnTextVCenter 0x0004
#define xtpColumnTextWordBreak 0x0010
#define xtpReportGridNoLines 0
#define xtpReportGridSmallDots 1
#define xtpReportGridLargeDots 2
#define xtpReportGridDashes 3
#define xtpReportGridSolid 4
// Report metrics colours that keep the row's own: none given.
#define XTP_REPORT_COLOR_DEFAULT ((COLORREF)-1)
// The in-place combo button of a cell's edit options.
#define XTP_ID_REPORT_COMBOBUTTON 101
