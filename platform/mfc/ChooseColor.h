// ChooseColor: our own colour dialog, the 48 basic colours and the 16 custom
// ones as grids, with red, green and blue edits when it opens full.
#pragma once

#include "platform/mfc/CommDlgError.h"
#include "platform/user/Window.h"

typedef UINT_PTR(CALLBACK* LPCCHOOKPROC)(HWND, UINT, WPARAM, LPARAM);

typedef struct tagCHOOSECOLORA {
    DWORD lStructSize;
    HWND hwndOwner;
    HWND hInstance;
    COLORREF rgbResult;
    COLORREF* lpCustColors;
    DWORD Flags;
    LPARAM lCustData;
    LPCCHOOKPROC lpfnHook;
    LPCSTR lpTemplateName;
} CHOOSECOLORA, *LPCHOOSECOLORA, CHOOSECOLOR, *LPCHOOSECOLOR;

#define CC_RGBINIT 0x00000001
#define CC_FULLOPEN 0x00000002
#define CC_PREVENTFULLOPEN 0x00000004
#define CC_SHOWHELP 0x00000008
#define CC_ENABLEHOOK 0x00000010
#define CC_ENABLETEMPLATE 0x00000020
#define CC_ENABLETEMPLATEHANDLE 0x00000040
#define CC_SOLIDCOLOR 0x00000080
#define CC_ANYCOLOR 0x00000100

// The dialog's controls.
#define COLOR_RED 706
#define COLOR_GREEN 707
#define COLOR_BLUE 708
#define COLOR_CURRENT 709
#define COLOR_ADD 712
#define COLOR_MIX 719
#define COLOR_BOX1 720
#define COLOR_CUSTOM1 721

// Where the swatches lie in the dialog's client area: the basic grid is 8
// columns by 6 rows, the custom one 8 by 2, each cell kSwatchWidth by kSwatchHeight.
constexpr int kZulColorGridLeft = 10;
constexpr int kZulBasicColorsTop = 24;
constexpr int kZulCustomColorsTop = 180;
constexpr int kZulSwatchWidth = 26;
constexpr int kZulSwatchHeight = 22;

// The custom colours come back in lpCustColors whether the dialog ends with OK or Cancel.
BOOL ChooseColor(LPCHOOSECOLOR lpcc);
