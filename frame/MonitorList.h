// The display monitors and the main windows standing on them: how many main
// windows to open, and where a main window goes and how large it may grow.
#pragma once

#include "platform/win32.h"

class CMonitorList {
public:
    enum { MAX_MONITORS = 16, MAX_WINDOWS = 16 };

    CMonitorList();
    virtual ~CMonitorList() = default;

    // TRUE when the enumeration found at least one monitor.
    BOOL Enumerate();
    int GetCount() const { return m_nMonitors; }
    BOOL GetWorkArea(int nMonitor, RECT* pWork) const;
    BOOL GetMonitorRect(int nMonitor, RECT* pRect) const;
    // -1 for a minimised window or one on no monitor.
    int MonitorFromWnd(HWND hWnd) const;
    // Records the main windows of frame index 1 to 15; returns their count.
    int RefreshWindows();
    int ChooseMonitor(int nPreferred) const;
    int ChooseMonitorForRect(int nFrameIndex, const RECT* pRect) const;
    void FitToMonitor(int nMonitor, const RECT* pPrevious, RECT* pRect) const;

private:
    struct WINDOWRECORD {
        int nFrameIndex;
        HWND hWnd;
        int nMonitor;
    };

    static BOOL CALLBACK AddMonitor(HMONITOR hMonitor, HDC, LPRECT, LPARAM lParam);
    static BOOL CALLBACK AddWindow(HWND hWnd, LPARAM lParam);
    // The monitor whose work area meets the rectangle most, the later one on
    // equal areas; -1 when none meets it. Monitors a window of another frame
    // stands on are skipped when nSkipOthersOf is not 0.
    int LargestOverlap(const RECT& rect, int nSkipOthersOf) const;
    BOOL IsTaken(int nMonitor, int nFrameIndex) const;

    MONITORINFO m_monitors[MAX_MONITORS];
    int m_nMonitors;
    WINDOWRECORD m_windows[MAX_WINDOWS];
    int m_nWindows;
};

// The program's one monitor list.
CMonitorList* GetMonitorList();
