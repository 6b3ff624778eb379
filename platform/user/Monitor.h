// Display monitors, as user32 reports them, from the display's screens.
#pragma once

#include "platform/core/Types.h"

#define MONITOR_DEFAULTTONULL 0x00000000
#define MONITOR_DEFAULTTOPRIMARY 0x00000001
#define MONITOR_DEFAULTTONEAREST 0x00000002
#define MONITORINFOF_PRIMARY 0x00000001
#ifndef CCHDEVICENAME
#define CCHDEVICENAME 32
#endif

#ifndef ERROR_INVALID_MONITOR_HANDLE
#define ERROR_INVALID_MONITOR_HANDLE 1461
#endif

typedef struct tagMONITORINFO {
    DWORD cbSize;
    RECT rcMonitor;
    RECT rcWork;
    DWORD dwFlags;
} MONITORINFO, *LPMONITORINFO;

// Derived, as in C++ Windows code, so that it passes as a MONITORINFO.
typedef struct tagMONITORINFOEXA : public tagMONITORINFO {
    CHAR szDevice[CCHDEVICENAME];
} MONITORINFOEXA, MONITORINFOEX, *LPMONITORINFOEX;

typedef BOOL(CALLBACK* MONITORENUMPROC)(HMONITOR, HDC, LPRECT, LPARAM);

HMONITOR MonitorFromPoint(POINT pt, DWORD dwFlags);
HMONITOR MonitorFromRect(LPCRECT lprc, DWORD dwFlags);
HMONITOR MonitorFromWindow(HWND hwnd, DWORD dwFlags);
// LPMI's cbSize says whether it is a MONITORINFO or a MONITORINFOEX.
BOOL GetMonitorInfo(HMONITOR hMonitor, LPMONITORINFO lpmi);
// Without HDC, the monitors meeting LPRCCLIP (screen coordinates; all when
// NULL) with their rectangles; with one, the parts of the DC's visible area
// on each monitor, in the DC's coordinates.
BOOL EnumDisplayMonitors(HDC hdc, LPCRECT lprcClip, MONITORENUMPROC lpfnEnum, LPARAM dwData);
