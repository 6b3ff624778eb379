// Enumerating the font families the machine offers: the Windows faces the
// platform serves through resources/fonts.conf, then the families fontconfig
// has installed.
#pragma once

#include "platform/gdi/Text.h"

#define RASTER_FONTTYPE 0x0001
#define DEVICE_FONTTYPE 0x0002
#define TRUETYPE_FONTTYPE 0x0004

typedef struct tagENUMLOGFONTEXA {
    LOGFONT elfLogFont;
    BYTE elfFullName[64];
    BYTE elfStyle[32];
    BYTE elfScript[32];
} ENUMLOGFONTEXA, ENUMLOGFONTEX, *LPENUMLOGFONTEX;

typedef int(CALLBACK* FONTENUMPROC)(const LOGFONT* logFont, const TEXTMETRIC* metrics, DWORD fontType, LPARAM lParam);

// One call of PROC per family (an ENUMLOGFONTEX behind LOGFONT), or only for
// the family LOGFONT's face names (without case); a family whose name does not
// fit a LOGFONT is left out. Stops when PROC answers 0; returns PROC's last
// answer, 1 when it was never called. LOGFONT's charset and FLAGS are not used.
int EnumFontFamiliesEx(HDC hdc, LPLOGFONT logFont, FONTENUMPROC proc, LPARAM lParam, DWORD flags);
