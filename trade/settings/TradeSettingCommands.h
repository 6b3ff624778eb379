// The main window's trade settings commands: each edits a copy of the live
// settings under the modal guard, and only OK assigns and keeps it.
#pragma once

#include "platform/mfc.h"

// The trade settings sheet (its default-values and stock bar pages).
void RunTradeSettingDlg(CWnd* pParent);
// The trade safety limits sheet, all five pages.
void RunTradeSafeSettingDlg(CWnd* pParent);
