// The records a thread found last in a handle table whose handles are never
// given twice: an entry holds while its record is not gone, so a look-up that
// meets it needs neither the table's lock nor its search. Drawing asks for the
// same DC call after call, and a busy hub for the same windows record after
// record. Internal to the platform.
#pragma once

#include "platform/core/Types.h"

#include <cstddef>
#include <memory>

template <class Record, size_t Count, UINT_PTR Step>
class CRecentRecords {
public:
    struct CEntry {
        UINT_PTR handle = 0;
        std::weak_ptr<Record> record;
    };

    // This thread's entry for HANDLE; null while the thread ends, or after the
    // main thread's own destructors ran, when its entries are gone.
    static CEntry* Slot(UINT_PTR handle)
    {
        if (Gone())
            return nullptr;
        thread_local CRecentRecords recent;
        return &recent.m_entries[(handle / Step) % Count];
    }

    ~CRecentRecords() { Gone() = true; }

private:
    static bool& Gone()
    {
        thread_local bool gone = false;
        return gone;
    }

    CEntry m_entries[Count];
};
