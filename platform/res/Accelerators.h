// Accelerator tables, with user32's names and semantics.
#pragma once

#include "platform/core/Types.h"
#include "platform/user/Messages.h"

#define FVIRTKEY 0x01
#define FNOINVERT 0x02
#define FSHIFT 0x04
#define FCONTROL 0x08
#define FALT 0x10

struct ACCEL {
    BYTE fVirt;
    WORD key;
    WORD cmd;
};
typedef ACCEL* LPACCEL;

DECLARE_HANDLE(HACCEL);

HACCEL LoadAccelerators(HINSTANCE hInstance, LPCTSTR lpTableName);
HACCEL CreateAcceleratorTable(LPACCEL paccel, int cAccel);
BOOL DestroyAcceleratorTable(HACCEL hAccel);
// With a NULL table the entry count; otherwise the entries copied.
int CopyAcceleratorTable(HACCEL hAccelSrc, LPACCEL lpAccelDst, int cAccelEntries);
// A key message that matches an entry becomes WM_COMMAND (or WM_SYSCOMMAND
// for a system-menu command) sent to HWND, with 1 in the high word; TRUE then.
int TranslateAccelerator(HWND hWnd, HACCEL hAccTable, LPMSG lpMsg);
