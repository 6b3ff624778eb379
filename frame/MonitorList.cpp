/*
 * Keeps two fixed tables, the monitors and the main windows found on them, and picks or fits
 * window positions from them. Enumerate has to run before RefreshWindows, because each window
 * record stores an index into the monitor table as it stood then. After enumerating again, refresh
 * the windows too, or the taken test compares stale indices. The choosing methods only read the
 * tables.
 */
#include "frame/MonitorList.h"

#include "frame/MainFrame.h"

#include <algorithm>
#include <cstring>

namespace {

LONGLONG OverlapArea(const RECT& a, const RECT& b)
{
    RECT overlap;
    if (!::IntersectRect(&overlap, &a, &b))
        return 0;
    // Widened before multiplying, so the product is computed in 64 bits.
    return static_cast<LONGLONG>(overlap.right - overlap.left) * (overlap.bottom - overlap.top);
}

int Width(const RECT& rect)
{
    return rect.right - rect.left;
}

int Height(const RECT& rect)
{
    return rect.bottom - rect.top;
}
}

CMonitorList::CMonitorList() : m_monitors(), m_nMonitors(0), m_windows(), m_nWindows(0) {}

BOOL CALLBACK CMonitorList::AddMonitor(HMONITOR hMonitor, HDC, LPRECT, LPARAM lParam)
{
    auto* pList = reinterpret_cast<CMonitorList*>(lParam);
    // Surplus monitors are passed over with TRUE; FALSE would stop the enumeration and make
    // Enumerate report failure.
    if (pList->m_nMonitors >= MAX_MONITORS)
        return TRUE;
    MONITORINFO info = {};
    info.cbSize = sizeof(MONITORINFO);
    // A monitor that gives no information gets no entry, so the indices stay without gaps.
    if (::GetMonitorInfo(hMonitor, &info))
        pList->m_monitors[pList->m_nMonitors++] = info;
    return TRUE;
}

BOOL CMonitorList::Enumerate()
{
    m_nMonitors = 0;
    return ::EnumDisplayMonitors(NULL, NULL, AddMonitor, reinterpret_cast<LPARAM>(this)) && m_nMonitors > 0;
}

BOOL CMonitorList::GetWorkArea(int nMonitor, RECT* pWork) const
{
    if (nMonitor < 0 || nMonitor >= m_nMonitors || pWork == NULL)
        return FALSE;
    *pWork = m_monitors[nMonitor].rcWork;
    return TRUE;
}

BOOL CMonitorList::GetMonitorRect(int nMonitor, RECT* pRect) const
{
    if (nMonitor < 0 || nMonitor >= m_nMonitors || pRect == NULL)
        return FALSE;
    *pRect = m_monitors[nMonitor].rcMonitor;
    return TRUE;
}

int CMonitorList::LargestOverlap(const RECT& rect, int nSkipOthersOf) const
{
    int nBest = -1;
    LONGLONG nBestArea = 0;
    for (int i = 0; i < m_nMonitors; ++i) {
        if (nSkipOthersOf != 0 && IsTaken(i, nSkipOthersOf))
            continue;
        LONGLONG nArea = OverlapArea(rect, m_monitors[i].rcWork);
        // The test for more than 0 keeps a monitor that is not met from winning against the
        // initial best area of 0.
        if (nArea > 0 && nArea >= nBestArea) {
            nBest = i;
            nBestArea = nArea;
        }
    }
    return nBest;
}

int CMonitorList::MonitorFromWnd(HWND hWnd) const
{
    // A minimised window's rectangle is not where it will stand when restored.
    if (::IsIconic(hWnd))
        return -1;
    RECT rect = {};
    if (!::GetWindowRect(hWnd, &rect))
        return -1;
    return LargestOverlap(rect, 0);
}

BOOL CALLBACK CMonitorList::AddWindow(HWND hWnd, LPARAM lParam)
{
    auto* pList = reinterpret_cast<CMonitorList*>(lParam);
    // Stopping early is harmless here, as RefreshWindows ignores the result of EnumWindows and
    // returns the count.
    if (pList->m_nWindows >= MAX_WINDOWS)
        return FALSE;
    char szClass[64] = {};
    if (::GetClassName(hWnd, szClass, sizeof(szClass)) == 0 || strcmp(szClass, ZUL_MAINWND_CLASS) != 0)
        return TRUE;
    // The frame index is read from the window's extra bytes. A failed read gives 0, which the
    // range test drops.
    int nIndex = static_cast<int>(::GetWindowLong(hWnd, 0));
    if (nIndex < 1 || nIndex > 15)
        return TRUE;
    // The monitor may be -1; such a window is recorded but takes no monitor.
    pList->m_windows[pList->m_nWindows++] = {nIndex, hWnd, pList->MonitorFromWnd(hWnd)};
    return TRUE;
}

int CMonitorList::RefreshWindows()
{
    m_nWindows = 0;
    ::EnumWindows(AddWindow, reinterpret_cast<LPARAM>(this));
    return m_nWindows;
}

// nFrameIndex 0 counts every recorded window; otherwise a window of that
// frame does not take its monitor from itself.
BOOL CMonitorList::IsTaken(int nMonitor, int nFrameIndex) const
{
    for (int i = 0; i < m_nWindows; ++i)
        if (m_windows[i].nMonitor == nMonitor && (nFrameIndex == 0 || m_windows[i].nFrameIndex != nFrameIndex))
            return TRUE;
    return FALSE;
}

// With monitors 0 to 2 and only 1 taken, preferring 1 gives 0, and preferring 2 gives 2. The
// result is -1 when all are taken.
int CMonitorList::ChooseMonitor(int nPreferred) const
{
    if (nPreferred >= 0 && nPreferred < m_nMonitors && !IsTaken(nPreferred, 0))
        return nPreferred;
    for (int i = 0; i < m_nMonitors; ++i)
        if (!IsTaken(i, 0))
            return i;
    return -1;
}

int CMonitorList::ChooseMonitorForRect(int nFrameIndex, const RECT* pRect) const
{
    // A frame index no window carries, so that every recorded window counts.
    int nOwner = nFrameIndex != 0 ? nFrameIndex : -1;
    // Passing 0 on would switch off the taken test in LargestOverlap, hence the replacement by -1.
    int nBest = pRect != NULL ? LargestOverlap(*pRect, nOwner) : -1;
    if (nBest >= 0)
        return nBest;
    for (int i = 0; i < m_nMonitors; ++i)
        if (!IsTaken(i, nOwner))
            return i;
    return -1;
}

void CMonitorList::FitToMonitor(int nMonitor, const RECT* pPrevious, RECT* pRect) const
{
    RECT work;
    if (pRect == NULL || !GetWorkArea(nMonitor, &work))
        return;
    RECT& rect = *pRect;
    // Size is capped before position, so a later move cannot push the opposite edge out of the
    // work area.
    rect.right = rect.left + std::min(Width(rect), Width(work));
    rect.bottom = rect.top + std::min(Height(rect), Height(work));
    if (rect.left >= work.left && rect.top >= work.top && rect.right <= work.right && rect.bottom <= work.bottom)
        return;
    // An unchanged size means the window was only moved, so it is shifted back whole. With a work
    // area from 0 to 1920, a window from 1500 to 2300 gets dx = -380 and ends at 1120 to 1920.
    if (pPrevious != NULL && Width(rect) == Width(*pPrevious) && Height(rect) == Height(*pPrevious)) {
        int dx = 0;
        int dy = 0;
        if (rect.left < work.left)
            dx = work.left - rect.left;
        else if (rect.right > work.right)
            dx = work.right - rect.right;
        if (rect.top < work.top)
            dy = work.top - rect.top;
        else if (rect.bottom > work.bottom)
            dy = work.bottom - rect.bottom;
        ::OffsetRect(&rect, dx, dy);
    } else if (Width(rect) == Width(work) && Height(rect) == Height(work)) {
        rect = work;
    } else {
        RECT overlap = {};
        ::IntersectRect(&overlap, &rect, &work);
        // A resized window is clipped instead: the same 1500 to 2300 becomes 1500 to 1920.
        rect = overlap;
    }
    // Clipping a rectangle wholly outside leaves nothing, so the window gets the full work area.
    if (::IsRectEmpty(&rect))
        rect = work;
}

CMonitorList* GetMonitorList()
{
    // Built on the first call and shared by all callers, who must not delete it.
    static CMonitorList s_list;
    return &s_list;
}
