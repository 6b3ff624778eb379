#include "platform/user/Paint.h"

#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/Regions.h"
#include "platform/gdi/SurfaceDC.h"
#include "platform/kernel/Error.h"
#include "platform/user/Backend.h"
#include "platform/user/FirstFrameSignal.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Messages.h"
#include "platform/user/UpdateRegion.h"
#include "platform/user/Window.h"
#include "platform/user/WindowTable.h"
#include "platform/user/WindowTree.h"

#include <QImage>
#include <QRegion>

#include <cstring>
#include <map>
#include <set>

namespace {

struct CWindowDC {
    HWND top;
    QRect bounds;
    HWND window;
};

std::map<HDC, CWindowDC>& OpenDCs()
{
    static std::map<HDC, CWindowDC> dcs;
    return dcs;
}

QRect ToQRect(const RECT& rc)
{
    return QRect(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
}

RECT ToRect(const QRect& rc)
{
    if (rc.isEmpty())
        return {0, 0, 0, 0};
    return {rc.left(), rc.top(), rc.left() + rc.width(), rc.top() + rc.height()};
}

QRect ClientBounds(const CWindowRecord* record)
{
    return QRect(0, 0, record->m_rcClient.right - record->m_rcClient.left,
        record->m_rcClient.bottom - record->m_rcClient.top);
}

// Image coordinates of a window's client origin.
QPoint ClientOrigin(const CWindowRecord* record)
{
    POINT origin = record->ImageOrigin();
    return QPoint(origin.x + record->m_rcClient.left, origin.y + record->m_rcClient.top);
}

QRect WindowRectInImage(const CWindowRecord* record)
{
    POINT origin = record->ImageOrigin();
    return QRect(origin.x, origin.y, record->m_rcWindow.right - record->m_rcWindow.left,
        record->m_rcWindow.bottom - record->m_rcWindow.top);
}

// Only siblings that overlap BOUNDS: the rest change nothing there.
QRegion ClipAboveSiblings(const CWindowRecord* record, const QRect& bounds)
{
    QRegion covered;
    if (record->m_parent == nullptr || record->m_parent->m_root)
        return covered;
    for (auto& sibling : record->m_parent->m_children) {
        if (sibling.get() == record)
            break;
        if (!sibling->m_alive || (sibling->m_style & WS_VISIBLE) == 0)
            continue;
        const QRect rect = WindowRectInImage(sibling.get());
        if (rect.intersects(bounds))
            covered += rect;
    }
    return covered;
}

// The area of a window that can be drawn, in its top-level's image coordinates.
QRegion VisibleRegion(const CWindowRecord* record, bool window, bool clipChildren, bool clipSiblings)
{
    if (!ZulIsShown(record) || record->m_messageOnly)
        return QRegion();
    QRegion visible = window ? QRegion(WindowRectInImage(record))
                             : QRegion(QRect(ClientOrigin(record), ClientBounds(record).size()));
    if (clipSiblings)
        visible -= ClipAboveSiblings(record, visible.boundingRect());
    for (const CWindowRecord* r = record->m_parent; r != nullptr && !r->m_root; r = r->m_parent) {
        visible &= QRect(ClientOrigin(r), ClientBounds(r).size());
        if ((r->m_style & WS_CLIPSIBLINGS) != 0)
            visible -= ClipAboveSiblings(r, visible.boundingRect());
    }
    if (clipChildren) {
        for (auto& child : record->m_children)
            if (child->m_alive && (child->m_style & WS_VISIBLE) != 0)
                visible -= WindowRectInImage(child.get());
    }
    return visible;
}

QImage& NoSurface()
{
    static QImage image(1, 1, QImage::Format_RGB32);
    return image;
}

// The window's spare DC, its state reset when it was released, placed as a
// new one would be; as Windows hands out the DCs of its cache: redrawing a
// cell costs less than making a DC for it.
HDC ReopenSpareDC(CWindowRecord* record, QImage* image, const QRegion& clip, QPoint origin)
{
    HDC hdc = record->m_spareDC;
    record->m_spareDC = nullptr;
    std::shared_ptr<CGdiDC> dc = ZulFindDC(hdc);
    if (!dc)
        return nullptr;
    if (dc->Target() != image) {
        ZulDeleteSurfaceDC(hdc);
        return nullptr;
    }
    dc->SetSurface({origin.x(), origin.y()}, clip);
    return hdc;
}

HDC OpenDC(CWindowRecord* record, const QRegion& clip, QPoint origin)
{
    CWindowRecord* top = record->TopLevel();
    QImage* image = top->m_image.get();
    QRegion effective = clip;
    if (image == nullptr) {
        image = &NoSurface();
        effective = QRegion();
    }
    HDC hdc = record->m_spareDC != nullptr ? ReopenSpareDC(record, image, effective, origin) : nullptr;
    if (hdc == nullptr)
        hdc = ZulCreateSurfaceDC(image, {origin.x(), origin.y()}, effective, record->m_hwnd);
    if (hdc != nullptr)
        OpenDCs()[hdc] = {top->m_hwnd, effective.boundingRect(), record->m_hwnd};
    return hdc;
}

// Kept as the window's spare when it has none and lives; FALSE otherwise.
bool KeepAsSpare(HDC hdc, HWND window)
{
    std::shared_ptr<CWindowRecord> record = window != nullptr ? ZulFindWindowRecord(window) : nullptr;
    if (record == nullptr || !record->IsAlive() || record->m_spareDC != nullptr)
        return false;
    std::shared_ptr<CGdiDC> dc = ZulFindDC(hdc);
    if (!dc)
        return false;
    // Released as Windows releases a common DC: its objects deselected, so
    // that they can be deleted; the painter, and the image it holds, let go.
    dc->ReleasePainter();
    dc->ResetState();
    record->m_spareDC = hdc;
    return true;
}

void CloseDC(HDC hdc)
{
    CWindowDC dc;
    bool kept = false;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        auto it = OpenDCs().find(hdc);
        if (it == OpenDCs().end())
            return;
        dc = it->second;
        OpenDCs().erase(it);
        kept = KeepAsSpare(hdc, dc.window);
    }
    if (!kept)
        ZulDeleteSurfaceDC(hdc);
    if (!dc.bounds.isEmpty() && ZulFindWindowRecord(dc.top) != nullptr) {
        if (CBackend* backend = ZulBackend())
            backend->Present(dc.top, ToRect(dc.bounds));
    }
}

void AddUpdate(CWindowRecord* record, const QRegion& region, bool erase, bool children, std::set<DWORD>& woken)
{
    if (!record->m_alive)
        return;
    QRegion clipped = region & ClientBounds(record);
    if (!clipped.isEmpty()) {
        *record->m_update += clipped;
        record->m_erase = record->m_erase || erase;
        ZulNotePaintChange();
        woken.insert(record->m_threadId);
    }
    if (!children)
        return;
    for (auto& child : record->m_children) {
        if (!child->m_alive)
            continue;
        QPoint offset(child->m_rcWindow.left + child->m_rcClient.left, child->m_rcWindow.top + child->m_rcClient.top);
        // A border in the region is drawn again too, as Windows sends
        // WM_NCPAINT to a child whose frame was exposed: a page shown again
        // over what its parent painted meanwhile keeps its edits' borders.
        const QRect window = ToQRect(child->m_rcWindow);
        const QRect client(offset, QSize(child->m_rcClient.right - child->m_rcClient.left,
                                       child->m_rcClient.bottom - child->m_rcClient.top));
        if (window != client && !child->m_ncPaint && region.intersects(window)
            && !(region & window).subtracted(QRegion(client)).isEmpty()) {
            child->m_ncPaint = true;
            ZulNotePaintChange();
            woken.insert(child->m_threadId);
        }
        QRegion inChild = region.translated(-offset);
        if (!(inChild & ClientBounds(child.get())).isEmpty() || !child->m_children.empty())
            AddUpdate(child.get(), inChild, erase, true, woken);
    }
}

void RemoveUpdate(CWindowRecord* record, const QRegion& region, bool children, UINT flags)
{
    *record->m_update -= region;
    if (record->m_update->isEmpty())
        record->m_erase = false;
    if ((flags & RDW_NOERASE) != 0)
        record->m_erase = false;
    if ((flags & RDW_NOINTERNALPAINT) != 0)
        record->m_internalPaint = false;
    if ((flags & RDW_NOFRAME) != 0)
        record->m_ncPaint = false;
    if (!children)
        return;
    for (auto& child : record->m_children) {
        QPoint offset(child->m_rcWindow.left + child->m_rcClient.left, child->m_rcWindow.top + child->m_rcClient.top);
        RemoveUpdate(child.get(), region.translated(-offset), true, flags);
    }
}

void WakeThreads(const std::set<DWORD>& threads)
{
    for (DWORD threadId : threads)
        if (CThreadQueue* queue = ZulQueueOfThread(threadId, false))
            queue->Wake();
}

bool NeedsPaint(const std::shared_ptr<CWindowRecord>& record)
{
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    return record->m_alive && ZulIsShown(record.get())
        && (!record->m_update->isEmpty() || record->m_internalPaint || record->m_ncPaint);
}

void PaintNow(const std::shared_ptr<CWindowRecord>& record, bool children, bool eraseOnly)
{
    if (NeedsPaint(record)) {
        if (eraseOnly) {
            bool erase;
            {
                std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
                erase = record->m_erase;
            }
            if (erase) {
                RECT update;
                GetUpdateRect(record->m_hwnd, &update, TRUE);
            }
        } else {
            SendMessage(record->m_hwnd, WM_PAINT, 0, 0);
        }
    }
    if (!children)
        return;
    for (auto& child : ZulChildrenOf(record->m_hwnd))
        PaintNow(child, true, eraseOnly);
}

QRegion RegionArgument(const CWindowRecord* record, const RECT* rect, HRGN rgn)
{
    if (rgn != nullptr)
        return ZulRegionOf(rgn);
    if (rect != nullptr)
        return QRegion(ToQRect(*rect));
    return QRegion(ClientBounds(record));
}

int Complexity(const QRegion& region)
{
    if (region.isEmpty())
        return NULLREGION;
    return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

void CopyToRegion(HRGN target, const QRegion& region)
{
    HRGN source = ZulCreateRegion(region);
    CombineRgn(target, source, nullptr, RGN_COPY);
    DeleteObject(source);
}

} // namespace

void ZulInvalidateArea(CWindowRecord* record, const QRegion& region, bool erase, bool children)
{
    std::set<DWORD> woken;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        AddUpdate(record, region, erase, children, woken);
    }
    WakeThreads(woken);
}

void ZulInvalidateUncovered(CWindowRecord* parent, const RECT& rect)
{
    RECT inClient = rect;
    ZulInvalidateArea(parent, QRegion(ToQRect(inClient)), true, true);
}

QRegion ZulOpenDrawing(HWND top)
{
    QRegion drawing;
    for (const auto& open : OpenDCs())
        if (open.second.top == top)
            drawing += open.second.bounds;
    return drawing;
}

void ZulSyncSurface(CWindowRecord* record)
{
    bool made = false;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        const bool had = record->m_image != nullptr;
        ZulSizeBackingImage(record);
        made = !had && record->m_image != nullptr;
    }
    // A new image holds nothing drawn: the window paints it whole, even when
    // it was shown without a redraw.
    if (made)
        RedrawWindow(record->m_hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    CBackend* backend = ZulBackend();
    if (backend == nullptr || record->m_messageOnly)
        return;
    RECT screen;
    bool show;
    bool changed;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        screen = record->ScreenRect();
        show = (record->m_style & WS_VISIBLE) != 0 && !record->m_minimized;
        changed = show != record->m_surfaceShown;
        record->m_surfaceShown = show;
    }
    backend->MoveSurface(record->m_hwnd, screen);
    if (changed)
        backend->ShowSurface(record->m_hwnd, show);
}

BOOL RedrawWindow(HWND hWnd, const RECT* lprcUpdate, HRGN hrgnUpdate, UINT flags)
{
    if (hWnd == nullptr) {
        std::vector<HWND> tops;
        {
            std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
            for (auto& top : ZulDesktopRecord()->m_children)
                tops.push_back(top->m_hwnd);
        }
        for (HWND top : tops)
            RedrawWindow(top, nullptr, nullptr, flags);
        return TRUE;
    }
    auto record = ZulCheckWindow(hWnd);
    if (record == nullptr)
        return FALSE;
    bool children;
    std::set<DWORD> woken;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        children = (flags & RDW_ALLCHILDREN) != 0 ? true
            : (flags & RDW_NOCHILDREN) != 0       ? false
                                                  : (record->m_style & WS_CLIPCHILDREN) == 0;
        QRegion region = RegionArgument(record.get(), lprcUpdate, hrgnUpdate);
        if ((flags & RDW_INVALIDATE) != 0) {
            AddUpdate(record.get(), region, (flags & RDW_ERASE) != 0, children, woken);
            if ((flags & RDW_FRAME) != 0) {
                record->m_ncPaint = true;
                ZulNotePaintChange();
                woken.insert(record->m_threadId);
            }
        }
        if ((flags & RDW_INTERNALPAINT) != 0) {
            record->m_internalPaint = true;
            ZulNotePaintChange();
            woken.insert(record->m_threadId);
        }
        if ((flags & RDW_VALIDATE) != 0)
            RemoveUpdate(record.get(), region, children, flags);
        else if ((flags & (RDW_NOERASE | RDW_NOINTERNALPAINT | RDW_NOFRAME)) != 0)
            RemoveUpdate(record.get(), QRegion(), children, flags);
    }
    WakeThreads(woken);
    if ((flags & RDW_UPDATENOW) != 0)
        PaintNow(record, children, false);
    else if ((flags & RDW_ERASENOW) != 0)
        PaintNow(record, children, true);
    return TRUE;
}

BOOL InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase)
{
    return RedrawWindow(hWnd, lpRect, nullptr, RDW_INVALIDATE | (bErase ? RDW_ERASE : 0));
}

BOOL InvalidateRgn(HWND hWnd, HRGN hRgn, BOOL bErase)
{
    return RedrawWindow(hWnd, nullptr, hRgn, RDW_INVALIDATE | (bErase ? RDW_ERASE : 0));
}

BOOL ValidateRect(HWND hWnd, const RECT* lpRect)
{
    return RedrawWindow(hWnd, lpRect, nullptr, RDW_VALIDATE | RDW_NOCHILDREN);
}

BOOL ValidateRgn(HWND hWnd, HRGN hRgn)
{
    return RedrawWindow(hWnd, nullptr, hRgn, RDW_VALIDATE | RDW_NOCHILDREN);
}

BOOL GetUpdateRect(HWND hWnd, LPRECT lpRect, BOOL bErase)
{
    auto record = ZulCheckWindow(hWnd);
    if (record == nullptr)
        return FALSE;
    QRegion update;
    bool erase;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        update = *record->m_update;
        erase = record->m_erase;
    }
    if (lpRect != nullptr)
        *lpRect = ToRect(update.boundingRect());
    if (bErase && erase && !update.isEmpty()) {
        HDC hdc;
        {
            std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
            record->m_erase = false;
            QRegion clip = VisibleRegion(record.get(), false, (record->m_style & WS_CLIPCHILDREN) != 0,
                (record->m_style & WS_CLIPSIBLINGS) != 0);
            clip &= update.translated(ClientOrigin(record.get()));
            hdc = OpenDC(record.get(), clip, ClientOrigin(record.get()));
        }
        SendMessage(hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0);
        CloseDC(hdc);
    }
    return !update.isEmpty();
}

int GetUpdateRgn(HWND hWnd, HRGN hRgn, BOOL bErase)
{
    auto record = ZulCheckWindow(hWnd);
    if (record == nullptr || hRgn == nullptr)
        return RGN_ERROR;
    QRegion update;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        update = *record->m_update;
    }
    CopyToRegion(hRgn, update);
    if (bErase)
        GetUpdateRect(hWnd, nullptr, TRUE);
    return Complexity(update);
}

HDC BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint)
{
    auto record = ZulCheckWindow(hWnd);
    if (record == nullptr || lpPaint == nullptr)
        return nullptr;
    bool ncPaint;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        ncPaint = record->m_ncPaint;
        record->m_ncPaint = false;
    }
    if (ncPaint)
        SendMessage(hWnd, WM_NCPAINT, 1, 0);
    if (!record->IsAlive())
        return nullptr;
    QRegion update;
    bool erase;
    HDC hdc;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        update = *record->m_update & ClientBounds(record.get());
        erase = record->m_erase;
        *record->m_update = QRegion();
        record->m_erase = false;
        record->m_internalPaint = false;
        QRegion clip = VisibleRegion(record.get(), false, (record->m_style & WS_CLIPCHILDREN) != 0,
            (record->m_style & WS_CLIPSIBLINGS) != 0);
        clip &= update.translated(ClientOrigin(record.get()));
        hdc = OpenDC(record.get(), clip, ClientOrigin(record.get()));
    }
    *lpPaint = {};
    lpPaint->hdc = hdc;
    lpPaint->rcPaint = ToRect(update.boundingRect());
    lpPaint->fErase = FALSE;
    if (erase)
        lpPaint->fErase = SendMessage(hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0) == 0;
    return hdc;
}

BOOL EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint)
{
    if (lpPaint == nullptr)
        return FALSE;
    CloseDC(lpPaint->hdc);
    if (auto record = ZulCheckWindow(hWnd))
        ZulNotePaintEnded(record.get());
    return TRUE;
}

BOOL UpdateWindow(HWND hWnd)
{
    auto record = ZulCheckWindow(hWnd);
    if (record == nullptr)
        return FALSE;
    PaintNow(record, true, false);
    return TRUE;
}

HDC GetDCEx(HWND hWnd, HRGN hrgnClip, DWORD flags)
{
    std::shared_ptr<CWindowRecord> record;
    if (hWnd == nullptr || hWnd == GetDesktopWindow()) {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        HDC hdc = ZulCreateSurfaceDC(&NoSurface(), {0, 0}, QRegion(), nullptr);
        if (hdc != nullptr)
            OpenDCs()[hdc] = {nullptr, QRect(), nullptr};
        return hdc;
    }
    record = ZulCheckWindow(hWnd);
    if (record == nullptr)
        return nullptr;
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    bool window = (flags & DCX_WINDOW) != 0;
    // As on Windows, the window's clip styles hold only for GetDC's kind of
    // request: a caller of GetDCEx names the clipping it wants.
    bool useStyle = (flags & DCX_USESTYLE) != 0;
    bool clipChildren = (flags & DCX_CLIPCHILDREN) != 0 || (useStyle && (record->m_style & WS_CLIPCHILDREN) != 0);
    bool clipSiblings = (flags & DCX_CLIPSIBLINGS) != 0 || (useStyle && (record->m_style & WS_CLIPSIBLINGS) != 0);
    QRegion clip = VisibleRegion(record.get(), window, clipChildren, clipSiblings);
    QPoint origin = window ? WindowRectInImage(record.get()).topLeft() : ClientOrigin(record.get());
    if (hrgnClip != nullptr && (flags & (DCX_INTERSECTRGN | DCX_EXCLUDERGN)) != 0) {
        QRegion extra = ZulRegionOf(hrgnClip).translated(origin);
        clip = (flags & DCX_INTERSECTRGN) != 0 ? clip & extra : clip - extra;
    }
    if ((flags & DCX_INTERSECTUPDATE) != 0) {
        clip &= record->m_update->translated(ClientOrigin(record.get()));
        if ((flags & DCX_VALIDATE) != 0) {
            *record->m_update = QRegion();
            record->m_erase = false;
        }
    }
    return OpenDC(record.get(), clip, origin);
}

HDC GetDC(HWND hWnd)
{
    return GetDCEx(hWnd, nullptr, DCX_USESTYLE);
}

HDC GetWindowDC(HWND hWnd)
{
    return GetDCEx(hWnd, nullptr, DCX_WINDOW | DCX_USESTYLE);
}

int ReleaseDC(HWND, HDC hDC)
{
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        if (OpenDCs().find(hDC) == OpenDCs().end())
            return 0;
    }
    CloseDC(hDC);
    return 1;
}

int ScrollWindowEx(HWND hWnd, int dx, int dy, const RECT* prcScroll, const RECT* prcClip, HRGN hrgnUpdate,
    LPRECT prcUpdate, UINT flags)
{
    auto record = ZulCheckWindow(hWnd);
    if (record == nullptr)
        return RGN_ERROR;
    QRegion invalid;
    std::vector<std::shared_ptr<CWindowRecord>> moved;
    HWND top = nullptr;
    QRect presented;
    {
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        QRect client = ClientBounds(record.get());
        QRect scroll = prcScroll != nullptr ? ToQRect(*prcScroll) & client : client;
        QRect clip = prcClip != nullptr ? ToQRect(*prcClip) & client : client;
        QPoint origin = ClientOrigin(record.get());
        bool scrollChildren = (flags & SW_SCROLLCHILDREN) != 0;
        QRegion visible = VisibleRegion(record.get(), false,
                              !scrollChildren && (record->m_style & WS_CLIPCHILDREN) != 0,
                              (record->m_style & WS_CLIPSIBLINGS) != 0)
                              .translated(-origin);
        QRegion source = QRegion(scroll & clip) & visible;
        QRegion target = source.translated(dx, dy) & clip & visible;
        invalid = QRegion(scroll & clip) - target;
        QImage* image = record->TopLevel()->m_image.get();
        if (image != nullptr && !target.isEmpty()) {
            // Pixels are moved by hand: a DC open on the window holds the
            // image's one painter, and a second one would be refused.
            if (dx == 0 && target.rectCount() == 1) {
                // A list's rows moved up or down: row by row in place, each
                // read before the move writes over it.
                const QRect rect = target.boundingRect().translated(origin);
                const size_t nBytes = static_cast<size_t>(rect.width()) * sizeof(QRgb);
                const int nStep = dy < 0 ? 1 : -1;
                const int nEnd = (dy < 0 ? rect.bottom() : rect.top()) + nStep;
                for (int y = dy < 0 ? rect.top() : rect.bottom(); y != nEnd; y += nStep)
                    std::memmove(reinterpret_cast<QRgb*>(image->scanLine(y)) + rect.left(),
                        reinterpret_cast<const QRgb*>(image->constScanLine(y - dy)) + rect.left(), nBytes);
            } else {
                const QRect moving = scroll & clip;
                QImage copy = image->copy(QRect(origin + moving.topLeft(), moving.size()));
                QPoint from = origin + moving.topLeft() + QPoint(dx, dy);
                for (const QRect& rect : target.translated(origin)) {
                    for (int y = rect.top(); y <= rect.bottom(); ++y) {
                        const QRgb* src = reinterpret_cast<const QRgb*>(copy.constScanLine(y - from.y())) + (rect.left() - from.x());
                        QRgb* dst = reinterpret_cast<QRgb*>(image->scanLine(y)) + rect.left();
                        std::memcpy(dst, src, static_cast<size_t>(rect.width()) * sizeof(QRgb));
                    }
                }
            }
            top = record->TopLevel()->m_hwnd;
            presented = QRect(origin, client.size());
        }
        // Only what lies in the clip moves; a pending paint outside it stays,
        // or a first paint would lose the rows around a scrolled band.
        QRegion pending = *record->m_update & (scroll & clip);
        *record->m_update = (*record->m_update - pending) + (pending.translated(dx, dy) & clip);
        ZulNotePaintChange();
        if (scrollChildren) {
            for (auto& child : record->m_children)
                if (child->m_alive && (prcScroll == nullptr || scroll.intersects(ToQRect(child->m_rcWindow))))
                    moved.push_back(child);
        }
    }
    if (top != nullptr) {
        if (CBackend* backend = ZulBackend())
            backend->Present(top, ToRect(presented));
    }
    for (auto& child : moved) {
        RECT rc = child->m_rcWindow;
        SetWindowPos(child->m_hwnd, nullptr, rc.left + dx, rc.top + dy, 0, 0,
            SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    }
    if ((flags & SW_INVALIDATE) != 0)
        ZulInvalidateArea(record.get(), invalid, (flags & SW_ERASE) != 0, (flags & SW_SCROLLCHILDREN) != 0);
    if (prcUpdate != nullptr)
        *prcUpdate = ToRect(invalid.boundingRect());
    if (hrgnUpdate != nullptr)
        CopyToRegion(hrgnUpdate, invalid);
    return Complexity(invalid);
}

BOOL ScrollWindow(HWND hWnd, int XAmount, int YAmount, const RECT* lpRect, const RECT* lpClipRect)
{
    UINT flags = SW_INVALIDATE | SW_ERASE | (lpRect == nullptr ? SW_SCROLLCHILDREN : 0);
    return ScrollWindowEx(hWnd, XAmount, YAmount, lpRect, lpClipRect, nullptr, nullptr, flags) != RGN_ERROR;
}
