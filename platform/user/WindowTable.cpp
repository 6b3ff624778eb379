#include "platform/user/WindowTable.h"

#include "platform/core/RecentRecords.h"
#include "platform/kernel/Error.h"
#include "platform/kernel/Thread.h"

#include <QImage>
#include <QRegion>

#include <atomic>
#include <unordered_map>

namespace {

std::unordered_map<ULONG_PTR, std::shared_ptr<CWindowRecord>>& Table()
{
    static std::unordered_map<ULONG_PTR, std::shared_ptr<CWindowRecord>> table;
    return table;
}

// Handles step by two; a pane page's hub tells some dozens of windows of each record.
using RecentWindows = CRecentRecords<CWindowRecord, 64, 2>;

std::atomic<ULONGLONG> g_paintChanges {1};

// Even values from well above the pseudo handles (HWND_TOPMOST, HWND_BROADCAST, ...).
ULONG_PTR g_nextHandle = 0x10010;

HWND NextHandle()
{
    HWND hwnd = reinterpret_cast<HWND>(g_nextHandle);
    g_nextHandle += 2;
    return hwnd;
}

std::shared_ptr<CWindowRecord> MakeRoot()
{
    auto root = std::make_shared<CWindowRecord>(NextHandle(), GetCurrentThreadId());
    root->m_root = true;
    root->m_style = WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    Table()[reinterpret_cast<ULONG_PTR>(root->m_hwnd)] = root;
    return root;
}

void CollectThreadWindows(CWindowRecord* record, DWORD threadId, std::vector<HWND>& out)
{
    for (auto& child : record->m_children) {
        if (child->m_alive && child->m_threadId == threadId)
            out.push_back(child->m_hwnd);
        CollectThreadWindows(child.get(), threadId, out);
    }
}

bool NeedsPaint(const CWindowRecord* record, DWORD threadId)
{
    return record->m_alive && record->m_threadId == threadId && (record->m_style & WS_VISIBLE) != 0
        && (!record->m_update->isEmpty() || record->m_internalPaint || record->m_ncPaint);
}

CWindowRecord* FindToPaint(CWindowRecord* record, DWORD threadId)
{
    for (auto& child : record->m_children) {
        if (NeedsPaint(child.get(), threadId))
            return child.get();
    }
    for (auto& child : record->m_children) {
        if ((child->m_style & WS_VISIBLE) == 0)
            continue;
        if (CWindowRecord* found = FindToPaint(child.get(), threadId))
            return found;
    }
    return nullptr;
}

void CollectToPaint(const CWindowRecord* record, DWORD threadId, std::vector<HWND>& out)
{
    for (auto& child : record->m_children) {
        if (NeedsPaint(child.get(), threadId))
            out.push_back(child->m_hwnd);
    }
    for (auto& child : record->m_children) {
        if ((child->m_style & WS_VISIBLE) != 0)
            CollectToPaint(child.get(), threadId, out);
    }
}

} // namespace

CWindowRecord* ZulDesktopRecord()
{
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    static std::shared_ptr<CWindowRecord> desktop = MakeRoot();
    return desktop.get();
}

CWindowRecord* ZulMessageRootRecord()
{
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    static std::shared_ptr<CWindowRecord> root = MakeRoot();
    return root.get();
}

std::shared_ptr<CWindowRecord> ZulFindWindowRecord(HWND hwnd)
{
    const auto value = reinterpret_cast<ULONG_PTR>(hwnd);
    // A window is marked dead before its record leaves the table.
    RecentWindows::CEntry* recent = RecentWindows::Slot(value);
    if (recent != nullptr && recent->handle == value) {
        std::shared_ptr<CWindowRecord> record = recent->record.lock();
        if (record != nullptr && record->IsAlive())
            return record;
    }
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    auto it = Table().find(value);
    if (it == Table().end() || !it->second->m_alive)
        return nullptr;
    if (recent != nullptr) {
        recent->handle = value;
        recent->record = it->second;
    }
    return it->second;
}

std::shared_ptr<CWindowRecord> ZulCheckWindow(HWND hwnd)
{
    auto record = ZulFindWindowRecord(hwnd);
    if (record == nullptr)
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return record;
}

std::shared_ptr<CWindowRecord> ZulNewWindowRecord(DWORD threadId)
{
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    auto record = std::make_shared<CWindowRecord>(NextHandle(), threadId);
    Table()[reinterpret_cast<ULONG_PTR>(record->m_hwnd)] = record;
    return record;
}

void ZulRemoveWindowRecord(HWND hwnd)
{
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    Table().erase(reinterpret_cast<ULONG_PTR>(hwnd));
}

std::vector<HWND> ZulWindowsOfThread(DWORD threadId)
{
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    std::vector<HWND> out;
    CollectThreadWindows(ZulDesktopRecord(), threadId, out);
    CollectThreadWindows(ZulMessageRootRecord(), threadId, out);
    return out;
}

void ZulNotePaintChange()
{
    ++g_paintChanges;
}

ULONGLONG ZulPaintChanges()
{
    return g_paintChanges.load();
}

HWND ZulNextWindowToPaint(DWORD threadId)
{
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    CWindowRecord* found = FindToPaint(ZulDesktopRecord(), threadId);
    return found == nullptr ? nullptr : found->m_hwnd;
}

std::vector<HWND> ZulWindowsToPaint(DWORD threadId)
{
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    std::vector<HWND> out;
    CollectToPaint(ZulDesktopRecord(), threadId, out);
    return out;
}

bool ZulWaitsForPaint(HWND hwnd, DWORD threadId)
{
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    auto it = Table().find(reinterpret_cast<ULONG_PTR>(hwnd));
    if (it == Table().end() || !NeedsPaint(it->second.get(), threadId))
        return false;
    for (const CWindowRecord* r = it->second->m_parent; r != nullptr && !r->m_root; r = r->m_parent) {
        if ((r->m_style & WS_VISIBLE) == 0)
            return false;
    }
    return true;
}

HWND ZulTopAncestorToPaint(HWND hwnd, DWORD threadId)
{
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    auto it = Table().find(reinterpret_cast<ULONG_PTR>(hwnd));
    if (it == Table().end())
        return hwnd;
    HWND top = hwnd;
    for (const CWindowRecord* r = it->second->m_parent; r != nullptr && !r->m_root; r = r->m_parent) {
        if (NeedsPaint(r, threadId))
            top = r->m_hwnd;
    }
    return top;
}

QImage* ZulTopLevelImage(HWND hwnd)
{
    auto record = ZulFindWindowRecord(hwnd);
    if (record == nullptr)
        return nullptr;
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    return record->m_image.get();
}

QImage ZulWindowImage(HWND hwnd)
{
    auto record = ZulFindWindowRecord(hwnd);
    if (record == nullptr)
        return QImage();
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    CWindowRecord* top = record->TopLevel();
    if (top->m_image == nullptr)
        return QImage();
    POINT origin = record->ImageOrigin();
    const RECT& client = record->m_rcClient;
    return top->m_image->copy(origin.x + client.left, origin.y + client.top, client.right - client.left,
        client.bottom - client.top);
}

COLORREF ZulWindowPixel(HWND hwnd, int x, int y)
{
    QImage image = ZulWindowImage(hwnd);
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return 0xFFFFFFFF;
    QRgb pixel = image.pixel(x, y);
    return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}
