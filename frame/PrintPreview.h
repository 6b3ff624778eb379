// Whether a window prints for the main window's print preview: the
// preview takes a picture whole, a printer in tiles.
#pragma once

#include "platform/mfc.h"

BOOL IsPrintPreviewOf(CWnd* pWnd);
