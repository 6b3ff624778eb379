#include "platform/gdi/GdiRecord.h"

#include "platform/core/PixelBitmap.h"
#include "platform/gdi/GdiBitmap.h"

#include <cstring>
#include <mutex>
#include <unordered_map>

namespace {

struct GdiTable {
    std::mutex lock;
    std::unordered_map<UINT_PTR, std::shared_ptr<CGdiRecord>> objects;
    // Even values only, so that no handle is mistaken for a small integer.
    UINT_PTR next = 0x10000;
};

// The objects a thread found last: drawing asks for the same DC, pen and brush
// call after call, and the table's lock and lookup cost more than the drawing.
// An object is added once and its handle never given again, so an entry holds
// while its object is not removed.
struct RecentObject {
    UINT_PTR handle = 0;
    std::weak_ptr<CGdiRecord> object;
};
const size_t kRecentObjects = 16;

// Objects deleted while a thread ends, or by static destructors after the main
// thread's own have run, find no cache and go to the table.
thread_local bool t_recentGone = false;

struct RecentObjects {
    RecentObject entries[kRecentObjects];
    ~RecentObjects() { t_recentGone = true; }
};
thread_local RecentObjects t_recent;

RecentObject* RecentSlot(UINT_PTR handle)
{
    if (t_recentGone)
        return nullptr;
    // Handles step by four.
    return &t_recent.entries[(handle >> 2) % kRecentObjects];
}

GdiTable& Table()
{
    static GdiTable* table = new GdiTable;
    return *table;
}

std::shared_ptr<CGdiBitmap> AdoptPixelBitmap(HGDIOBJ handle)
{
    CPixelBitmap pixels;
    if (!ZulIsPixelBitmapHandle(handle) || !ZulTakePixelBitmap(static_cast<HBITMAP>(handle), &pixels))
        return nullptr;
    auto bitmap = std::make_shared<CGdiBitmap>();
    // A loaded bitmap is a device bitmap, as LoadImage gives without LR_CREATEDIBSECTION.
    bitmap->m_image = QImage(pixels.m_nWidth, pixels.m_nHeight, QImage::Format_RGB32);
    bitmap->m_bitsPerPixel = 32;
    const size_t rowBytes = static_cast<size_t>(pixels.m_nWidth) * 4;
    for (int y = 0; y < pixels.m_nHeight; ++y)
        std::memcpy(bitmap->m_image.scanLine(y), &pixels.m_pixels[rowBytes * y], rowBytes);
    return bitmap;
}

} // namespace

HGDIOBJ ZulAddGdiObject(std::shared_ptr<CGdiRecord> object, bool stock)
{
    GdiTable& table = Table();
    std::lock_guard<std::mutex> guard(table.lock);
    UINT_PTR value = table.next;
    table.next += 4;
    object->m_handle = reinterpret_cast<HGDIOBJ>(value);
    object->m_stock = stock;
    table.objects.emplace(value, std::move(object));
    return reinterpret_cast<HGDIOBJ>(value);
}

std::shared_ptr<CGdiRecord> ZulFindGdiObject(HGDIOBJ handle)
{
    if (!handle)
        return nullptr;
    GdiTable& table = Table();
    UINT_PTR value = reinterpret_cast<UINT_PTR>(handle);
    RecentObject* recent = RecentSlot(value);
    if (recent && recent->handle == value) {
        std::shared_ptr<CGdiRecord> object = recent->object.lock();
        if (object && !object->m_removed.load(std::memory_order_acquire))
            return object;
    }
    std::lock_guard<std::mutex> guard(table.lock);
    auto found = table.objects.find(value);
    if (found != table.objects.end()) {
        if (recent) {
            recent->handle = value;
            recent->object = found->second;
        }
        return found->second;
    }
    // Under the table's lock, so that a second thread finds the bitmap already adopted.
    std::shared_ptr<CGdiBitmap> adopted = AdoptPixelBitmap(handle);
    if (!adopted)
        return nullptr;
    adopted->m_handle = handle;
    table.objects.emplace(reinterpret_cast<UINT_PTR>(handle), adopted);
    return adopted;
}

bool ZulRemoveGdiObject(HGDIOBJ handle)
{
    std::shared_ptr<CGdiRecord> removed;
    GdiTable& table = Table();
    std::lock_guard<std::mutex> guard(table.lock);
    auto found = table.objects.find(reinterpret_cast<UINT_PTR>(handle));
    if (found == table.objects.end())
        return false;
    removed = std::move(found->second);
    table.objects.erase(found);
    removed->m_removed.store(true, std::memory_order_release);
    return true;
}

DWORD ZulCountGdiObjects()
{
    GdiTable& table = Table();
    std::lock_guard<std::mutex> guard(table.lock);
    DWORD count = 0;
    for (const auto& entry : table.objects)
        if (!entry.second->IsStock())
            ++count;
    return count;
}
