#include "platform/gdi/GdiObject.h"

#include <mutex>
#include <unordered_map>

namespace {

struct GdiTable {
    std::mutex lock;
    std::unordered_map<UINT_PTR, std::shared_ptr<CGdiObject>> objects;
    // Even values only, so that no handle is mistaken for a small integer.
    UINT_PTR next = 0x10000;
};

GdiTable& Table()
{
    static GdiTable* table = new GdiTable;
    return *table;
}

} // namespace

HGDIOBJ ZulAddGdiObject(std::shared_ptr<CGdiObject> object, bool stock)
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

std::shared_ptr<CGdiObject> ZulFindGdiObject(HGDIOBJ handle)
{
    if (!handle)
        return nullptr;
    GdiTable& table = Table();
    std::lock_guard<std::mutex> guard(table.lock);
    auto found = table.objects.find(reinterpret_cast<UINT_PTR>(handle));
    return found == table.objects.end() ? nullptr : found->second;
}

bool ZulRemoveGdiObject(HGDIOBJ handle)
{
    std::shared_ptr<CGdiObject> removed;
    GdiTable& table = Table();
    std::lock_guard<std::mutex> guard(table.lock);
    auto found = table.objects.find(reinterpret_cast<UINT_PTR>(handle));
    if (found == table.objects.end())
        return false;
    removed = std::move(found->second);
    table.objects.erase(found);
    return true;
}
