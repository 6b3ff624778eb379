// Image lists and icons.
#pragma once

#include "platform/core/Types.h"

struct _IMAGELIST;
typedef struct _IMAGELIST* HIMAGELIST;

// The one creation flag that ImageList.cpp acts on; images are stored in 32 bits whichever colour
// value is given.
#define ILC_MASK 0x00000001
#define ILC_COLOR 0x00000000
#define ILC_COLORDDB 0x000000FE
// The depths are values of one field and not separate flags: ILC_COLOR24 contains the bits of both
// ILC_COLOR16 and ILC_COLOR8.
#define ILC_COLOR4 0x00000004
#define ILC_COLOR8 0x00000008
#define ILC_COLOR16 0x00000010
#define ILC_COLOR24 0x00000018
#define ILC_COLOR32 0x00000020

#define ILD_NORMAL 0x00000000
#define ILD_TRANSPARENT 0x00000001
#define ILD_MASK 0x00000010
#define ILD_BLEND25 0x00000002
#define ILD_BLEND50 0x00000004
#define ILD_FOCUS ILD_BLEND25
#define ILD_SELECTED ILD_BLEND50
#define ILD_BLEND ILD_BLEND50

#define DI_MASK 0x0001
#define DI_IMAGE 0x0002
// Both bits together, so it also serves to mask the two out of a flags word.
#define DI_NORMAL 0x0003

// Goes both ways: CreateIconIndirect reads it and GetIconInfo fills it, with bitmaps the caller
// then owns.
typedef struct _ICONINFO {
    BOOL fIcon;
    DWORD xHotspot;
    DWORD yHotspot;
    HBITMAP hbmMask;
    HBITMAP hbmColor;
} ICONINFO, *PICONINFO;

// The list's own bitmaps, valid until it changes: the images side by side,
// rcImage the one asked for; hbmMask, white where transparent, only with ILC_MASK.
typedef struct _IMAGEINFO {
    HBITMAP hbmImage;
    HBITMAP hbmMask;
    int Unused1;
    int Unused2;
    RECT rcImage;
} IMAGEINFO, *LPIMAGEINFO;

// NULL when a side is not between 1 and 4096.
HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int grow);
BOOL ImageList_Destroy(HIMAGELIST himl);
int ImageList_GetImageCount(HIMAGELIST himl);
BOOL ImageList_SetImageCount(HIMAGELIST himl, UINT count);
// The index of the first image added (a wide bitmap adds several), or -1.
int ImageList_Add(HIMAGELIST himl, HBITMAP image, HBITMAP mask);
// The image is cut into cells as by ImageList_Add; pixels of colour MASK become transparent.
int ImageList_AddMasked(HIMAGELIST himl, HBITMAP image, COLORREF mask);
int ImageList_AddIcon(HIMAGELIST himl, HICON icon);
// INDEX -1 appends.
int ImageList_ReplaceIcon(HIMAGELIST himl, int index, HICON icon);
BOOL ImageList_Replace(HIMAGELIST himl, int index, HBITMAP image, HBITMAP mask);
// INDEX -1 removes every image.
BOOL ImageList_Remove(HIMAGELIST himl, int index);
BOOL ImageList_RemoveAll(HIMAGELIST himl);
BOOL ImageList_Draw(HIMAGELIST himl, int index, HDC hdc, int x, int y, UINT style);
BOOL ImageList_DrawEx(HIMAGELIST himl, int index, HDC hdc, int x, int y, int dx, int dy, COLORREF bk,
    COLORREF fg, UINT style);
// FALSE, with nothing written, when either pointer is null.
BOOL ImageList_GetIconSize(HIMAGELIST himl, int* cx, int* cy);
BOOL ImageList_SetIconSize(HIMAGELIST himl, int cx, int cy);
COLORREF ImageList_SetBkColor(HIMAGELIST himl, COLORREF bk);
COLORREF ImageList_GetBkColor(HIMAGELIST himl);
// A new icon for the caller to destroy; it does not depend on the list afterwards.
HICON ImageList_GetIcon(HIMAGELIST himl, int index, UINT flags);
BOOL ImageList_GetImageInfo(HIMAGELIST himl, int index, IMAGEINFO* info);

HICON CreateIconIndirect(PICONINFO info);
BOOL GetIconInfo(HICON icon, PICONINFO info);
HICON CopyIcon(HICON icon);
// Also TRUE for a shared icon, which goes on existing.
BOOL DestroyIcon(HICON icon);
BOOL DrawIcon(HDC hdc, int x, int y, HICON icon);
BOOL DrawIconEx(HDC hdc, int x, int y, HICON icon, int cx, int cy, UINT step, HBRUSH flicker, UINT flags);
