// Resources of modules with Win32's names: the program's own (resources/app/)
// and the language packs that LoadLibrary("muVersion") and
// LoadLibrary("muVersionTWCN") give (resources/TW/, resources/CN/). A NULL
// module means the program's. Missing resources fail with
// ERROR_RESOURCE_NAME_NOT_FOUND or ERROR_RESOURCE_TYPE_NOT_FOUND.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"
#include "platform/res/Accelerators.h"
#include "platform/res/DialogTemplate.h"
#include "platform/user/Window.h"

#include <string>

#define RT_CURSOR MAKEINTRESOURCE(1)
#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_ICON MAKEINTRESOURCE(3)
#define RT_MENU MAKEINTRESOURCE(4)
#define RT_DIALOG MAKEINTRESOURCE(5)
#define RT_STRING MAKEINTRESOURCE(6)
#define RT_ACCELERATOR MAKEINTRESOURCE(9)
#define RT_RCDATA MAKEINTRESOURCE(10)
#define RT_GROUP_CURSOR MAKEINTRESOURCE(12)
#define RT_GROUP_ICON MAKEINTRESOURCE(14)
#define RT_VERSION MAKEINTRESOURCE(16)
#define RT_HTML MAKEINTRESOURCE(23)
#define RT_TOOLBAR MAKEINTRESOURCE(241)

#ifndef IMAGE_BITMAP
#define IMAGE_BITMAP 0
#endif
#ifndef IMAGE_ICON
#define IMAGE_ICON 1
#endif
#ifndef IMAGE_CURSOR
#define IMAGE_CURSOR 2
#endif

#define LR_DEFAULTCOLOR 0x00000000
#define LR_MONOCHROME 0x00000001
#define LR_LOADFROMFILE 0x00000010
#define LR_LOADTRANSPARENT 0x00000020
#define LR_DEFAULTSIZE 0x00000040
#define LR_LOADMAP3DCOLORS 0x00001000
#define LR_CREATEDIBSECTION 0x00002000
#define LR_SHARED 0x00008000

// The name of a resource module's language pack folder under resources/, or
// NULL: "muVersion" is TW, "muVersionTWCN" is CN.
LPCTSTR ZulResourcePackOf(LPCTSTR lpLibFileName);
// The folder holding the packs: $ZUL_RESOURCES, else resources/ beside share/.
std::string ZulResourceFolder();

// The module later strings, dialogs and menus come from by default (the
// class library's resource handle sits on these); the program's until set.
HINSTANCE ZulGetResourceHandle();
void ZulSetResourceHandle(HINSTANCE hInstance);

HRSRC FindResource(HMODULE hModule, LPCTSTR lpName, LPCTSTR lpType);
HRSRC FindResourceEx(HMODULE hModule, LPCTSTR lpType, LPCTSTR lpName, WORD wLanguage);
HGLOBAL LoadResource(HMODULE hModule, HRSRC hResInfo);
// File resources give their bytes; a dialog its ZUL_DIALOGTEMPLATE; a menu its
// first ZUL_MENUITEMTEMPLATE; an accelerator table its first ACCEL.
LPVOID LockResource(HGLOBAL hResData);
DWORD SizeofResource(HMODULE hModule, HRSRC hResInfo);
BOOL FreeResource(HGLOBAL hResData);

// Win32's count: characters copied without the NUL, the text cut at a whole
// character; 0 and an empty buffer when missing. With cchBufferMax 0 the
// buffer receives a pointer to the module's own text.
int LoadString(HINSTANCE hInstance, UINT uID, LPTSTR lpBuffer, int cchBufferMax);
// The string from the resource handle's module, then the program's: the
// loader behind CString::LoadString. A missing string logs a line.
BOOL ZulLoadResourceString(UINT nId, CString& text);

// The dialog template of that name; NULL when missing. Valid while the module is loaded.
const ZUL_DIALOGTEMPLATE* ZulFindDialogTemplate(HINSTANCE hInstance, LPCTSTR lpTemplateName);

HMENU LoadMenu(HINSTANCE hInstance, LPCTSTR lpMenuName);
HBITMAP LoadBitmap(HINSTANCE hInstance, LPCTSTR lpBitmapName);
HICON LoadIcon(HINSTANCE hInstance, LPCTSTR lpIconName);
// Bitmaps, icons and cursors of a module or, with LR_LOADFROMFILE, of a PNG or
// BMP file. A bitmap asked for at another size is stretched to it.
HANDLE LoadImage(HINSTANCE hInst, LPCTSTR name, UINT type, int cx, int cy, UINT fuLoad);
// LoadCursor's answer for a module's cursor.
HCURSOR ZulLoadModuleCursor(HINSTANCE hInstance, LPCTSTR lpCursorName);
