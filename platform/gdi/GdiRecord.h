// The base of every GDI object and the process-wide handle table. Internal.
#pragma once

#include "platform/core/Types.h"

#include <atomic>
#include <memory>
#include <utility>

class CGdiRecord {
public:
    explicit CGdiRecord(DWORD type) : m_type(type) {}
    virtual ~CGdiRecord() = default;
    CGdiRecord(const CGdiRecord&) = delete;
    CGdiRecord& operator=(const CGdiRecord&) = delete;

    DWORD Type() const { return m_type; }
    HGDIOBJ Handle() const { return m_handle; }
    bool IsStock() const { return m_stock; }

    // DCs that hold the object selected; such an object cannot be deleted.
    std::atomic<int> m_selections{0};

private:
    friend HGDIOBJ ZulAddGdiObject(std::shared_ptr<CGdiRecord> object, bool stock);
    friend std::shared_ptr<CGdiRecord> ZulFindGdiObject(HGDIOBJ handle);
    friend bool ZulRemoveGdiObject(HGDIOBJ handle);
    DWORD m_type;
    HGDIOBJ m_handle = nullptr;
    bool m_stock = false;
    // Out of the table: what a thread found before is not found again.
    std::atomic<bool> m_removed{false};
};

// Gives the object a new handle, never used before.
HGDIOBJ ZulAddGdiObject(std::shared_ptr<CGdiRecord> object, bool stock = false);
// A pixel bitmap of platform_core found here becomes a GDI bitmap under the same handle.
std::shared_ptr<CGdiRecord> ZulFindGdiObject(HGDIOBJ handle);
// Takes the handle out of the table (the object lives while someone holds it).
bool ZulRemoveGdiObject(HGDIOBJ handle);
// Objects in the table that are not stock objects.
DWORD ZulCountGdiObjects();

template <class T>
std::shared_ptr<T> ZulFindGdiObjectOf(HGDIOBJ handle, DWORD type)
{
    std::shared_ptr<CGdiRecord> object = ZulFindGdiObject(handle);
    if (!object || object->Type() != type)
        return nullptr;
    return std::static_pointer_cast<T>(std::move(object));
}
