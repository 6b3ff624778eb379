// The common dialogs' last error, until the shared declaration lands.
#pragma once

#include "platform/core/Types.h"

#define CDERR_DIALOGFAILURE 0xFFFF
#define CDERR_INITIALIZATION 0x0002
#define CDERR_NOTEMPLATE 0x0003
#define CDERR_STRUCTSIZE 0x0001
#define FNERR_SUBCLASSFAILURE 0x3001
#define FNERR_INVALIDFILENAME 0x3002
#define FNERR_BUFFERTOOSMALL 0x3003
#define CFERR_NOFONTS 0x2001

// 0 after a dialog that ended as the user chose, also by Cancel.
DWORD CommDlgExtendedError();
void ZulSetCommDlgError(DWORD error);
