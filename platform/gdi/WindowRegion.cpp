#include "platform/gdi/WindowRegion.h"

#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/GdiRecord.h"
#include "platform/gdi/GdiRegion.h"
#include "platform/gdi/Regions.h"
#include "platform/user/Backend.h"
#include "platform/user/Paint.h"
#include "platform/user/Window.h"

#include <map>
#include <memory>
#include <vector>
#include <mutex>

namespace {
std::mutex s_mutex;
std::map<HWND, HRGN> s_regions;

// Regions of windows that are gone are let go at the next change.
void DropDeadWindows()
{
    for (auto it = s_regions.begin(); it != s_regions.end();) {
        if (!::IsWindow(it->first)) {
            ::DeleteObject(it->second);
            it = s_regions.erase(it);
        } else {
            ++it;
        }
    }
}
}

int SetWindowRgn(HWND hWnd, HRGN hRgn, BOOL bRedraw)
{
    if (!::IsWindow(hWnd))
        return 0;
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        DropDeadWindows();
        auto it = s_regions.find(hWnd);
        if (it != s_regions.end()) {
            ::DeleteObject(it->second);
            s_regions.erase(it);
        }
        if (hRgn != NULL)
            s_regions[hWnd] = hRgn;
    }
    // The desktop cuts the window to the region.
    std::vector<RECT> rects;
    if (std::shared_ptr<CGdiRegion> region = ZulFindGdiObjectOf<CGdiRegion>(hRgn, OBJ_REGION))
        for (const QRect& rect : region->m_region)
            rects.push_back({rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1});
    if (ZulBackend() != nullptr)
        ZulBackend()->SetSurfaceShape(hWnd, rects);
    if (bRedraw)
        ::InvalidateRect(hWnd, NULL, TRUE);
    return 1;
}

int GetWindowRgn(HWND hWnd, HRGN hRgn)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    auto it = s_regions.find(hWnd);
    if (it == s_regions.end() || hRgn == NULL)
        return ERROR;
    return ::CombineRgn(hRgn, it->second, NULL, RGN_COPY);
}
