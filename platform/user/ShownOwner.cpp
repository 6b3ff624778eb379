#include "platform/user/ShownOwner.h"

#include "platform/user/WindowTable.h"
#include "platform/user/WindowTree.h"

namespace {

// Whether RECORD is OWNED or owned by it, however far down.
bool OwnedBy(const CWindowRecord* record, HWND owned)
{
    for (int depth = 0; record != nullptr && depth < 64; ++depth) {
        if (record->m_hwnd == owned)
            return true;
        auto owner = ZulFindWindowRecord(record->m_owner);
        record = owner != nullptr ? owner->TopLevel() : nullptr;
    }
    return false;
}

bool Stands(const CWindowRecord* record, HWND owned)
{
    return record->IsAlive() && !record->m_destroying && !record->m_messageOnly && ZulIsShown(record)
        && (owned == nullptr || !OwnedBy(record, owned));
}

} // namespace

HWND ZulShownOwner(HWND owner, HWND owned)
{
    auto record = ZulFindWindowRecord(owner);
    if (record == nullptr || record->IsRoot())
        return nullptr;
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    CWindowRecord* top = record->TopLevel();
    // Owner chains are short; the bound keeps a loop made with SetWindowLongPtr finite.
    for (int depth = 0; top != nullptr && depth < 64; ++depth) {
        if (Stands(top, owned))
            return top->m_hwnd;
        auto next = ZulFindWindowRecord(top->m_owner);
        top = next != nullptr ? next->TopLevel() : nullptr;
    }
    // Menus, tips and tool windows are no place to stay above.
    const DWORD notAPlace = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
    for (auto& candidate : ZulDesktopRecord()->m_children) {
        if (candidate->m_threadId == record->m_threadId && (candidate->m_style & WS_CAPTION) == WS_CAPTION
            && (candidate->m_exStyle & notAPlace) == 0 && Stands(candidate.get(), owned))
            return candidate->m_hwnd;
    }
    return nullptr;
}
