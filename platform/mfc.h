// The class library's window classes and macros: message maps, windows,
// threads and the application, over afx.h.
#pragma once

#include "platform/afx.h"

#include "platform/user/Menu.h"

#include "platform/controls/ButtonControl.h"
#include "platform/controls/ComboBoxControl.h"
#include "platform/controls/DialogCodes.h"
#include "platform/controls/EditControl.h"
#include "platform/controls/ListBoxControl.h"
#include "platform/controls/NotifyHeader.h"
#include "platform/controls/StaticControl.h"

#include "platform/mfc/Bitmap.h"
#include "platform/mfc/Brush.h"
#include "platform/mfc/CmdTarget.h"
#include "platform/mfc/CmdUI.h"
#include "platform/mfc/CommandLineInfo.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/Font.h"
#include "platform/mfc/GdiObject.h"
#include "platform/mfc/MessageMap.h"
#include "platform/mfc/ModuleState.h"
#include "platform/mfc/Pen.h"
#include "platform/mfc/Rgn.h"
#include "platform/mfc/WaitCursor.h"
#include "platform/mfc/WinApp.h"
#include "platform/mfc/WinThread.h"
#include "platform/mfc/Wnd.h"
#include "platform/mfc/WndClass.h"

// Menus and frames.
#include "platform/mfc/FrameWnd.h"
#include "platform/mfc/MDIChildWnd.h"
#include "platform/mfc/MDIFrameWnd.h"
#include "platform/mfc/Menu.h"

// Dialogs and dialog data exchange.
#include "platform/mfc/DataExchange.h"
#include "platform/mfc/Dialog.h"
#include "platform/mfc/DialogNavigation.h"
#include "platform/mfc/UserException.h"

// The check list box.
#include "platform/mfc/CheckListBox.h"

// The static control.
#include "platform/mfc/Static.h"

// The list view and its header.
#include "platform/mfc/HeaderCtrl.h"
#include "platform/mfc/ListCtrl.h"

// The tree view.
#include "platform/mfc/TreeCtrl.h"

// Property sheets and the tab control.
#include "platform/mfc/PropertyPage.h"
#include "platform/mfc/PropertySheet.h"
#include "platform/mfc/TabCtrl.h"

// The up-down control, the progress bar, the trackbar, the date-time picker and the month calendar.
#include "platform/mfc/DateTimeCtrl.h"
#include "platform/mfc/MonthCalCtrl.h"
#include "platform/mfc/ProgressCtrl.h"
#include "platform/mfc/SliderCtrl.h"
#include "platform/mfc/SpinButtonCtrl.h"

// Tool tips.
#include "platform/controls/ToolTipControl.h"
#include "platform/mfc/ToolTipCtrl.h"

// Image lists and the recent-file list.
#include "platform/mfc/ImageList.h"
#include "platform/mfc/RecentFileList.h"

// Control bars and the status bar.
#include "platform/mfc/ControlBar.h"
#include "platform/mfc/StatusBar.h"

// Tool bars.
#include "platform/mfc/ToolBar.h"
#include "platform/mfc/ToolBarCtrl.h"

// The split window.
#include "platform/mfc/SplitterWnd.h"

// Documents, views and document templates.
#include "platform/mfc/CreateContext.h"
#include "platform/mfc/DocTemplate.h"
#include "platform/mfc/Document.h"
#include "platform/mfc/FormView.h"
#include "platform/mfc/MultiDocTemplate.h"
#include "platform/mfc/ScrollView.h"
#include "platform/mfc/SingleDocTemplate.h"
#include "platform/mfc/View.h"

// The common dialogs.
#include "platform/mfc/FileDialog.h"
#include "platform/mfc/OpenFileName.h"
#include "platform/mfc/ChooseColor.h"
#include "platform/mfc/ColorDialog.h"
#include "platform/mfc/ChooseFont.h"
#include "platform/mfc/FontDialog.h"
#include "platform/mfc/FolderBrowser.h"

// Printing: the print dialog, the common dialogs' error and the print job's information.
#include "platform/mfc/CommDlgError.h"
#include "platform/mfc/PrintDialog.h"
#include "platform/mfc/PrintDlg.h"
#include "platform/mfc/PrintInfo.h"

// The dialog bar and print preview.
#include "platform/mfc/DialogBar.h"
#include "platform/mfc/PreviewView.h"
#include "platform/mfc/PrintPreviewState.h"

// Docking and floating control bars.
#include "platform/mfc/DockBar.h"
#include "platform/mfc/DockContext.h"
#include "platform/mfc/MiniDockFrameWnd.h"
#include "platform/mfc/MiniFrameWnd.h"
