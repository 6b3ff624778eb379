#include "platform/gdi/GdiRecord.h"

#include "platform/core/PixelBitmap.h"
#include "platform/core/RecentRecords.h"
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

// Handles step by four.
using RecentObjects = CRecentRecords<CGdiRecord, 16, 4>;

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
    RecentObjects::CEntry* recent = RecentObjects::Slot(value);
    if (recent && recent->handle == value) {
        std::shared_ptr<CGdiRecord> object = recent->record.lock();
        if (object && !object->m_removed.load(std::memory_order_acquire))
            return object;
    }
    std::lock_guard<std::mutex> guard(table.lock);
    auto found = table.objects.find(value);
    if (found != table.objects.end()) {
        if (recent) {
            recent->handle = value;
            recent->record = found->second;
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
