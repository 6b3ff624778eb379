#include "platform/res/Accelerators.h"

#include "platform/kernel/Error.h"
#include "platform/res/ResourceModules.h"
#include "platform/res/Resources.h"
#include "platform/user/Input.h"

#include <mutex>
#include <set>
#include <vector>

namespace {

struct CAcceleratorTable {
    std::vector<ACCEL> entries;
};

// Only handles handed out here reach a table.
struct CAcceleratorTables {
    std::mutex mutex;
    std::set<CAcceleratorTable*> live;
};

CAcceleratorTables& Tables()
{
    static CAcceleratorTables tables;
    return tables;
}

HACCEL NewTable(std::vector<ACCEL> entries)
{
    auto* table = new CAcceleratorTable{std::move(entries)};
    CAcceleratorTables& tables = Tables();
    std::lock_guard<std::mutex> lock(tables.mutex);
    tables.live.insert(table);
    return reinterpret_cast<HACCEL>(table);
}

bool Copy(HACCEL hAccel, std::vector<ACCEL>& entries)
{
    auto* table = reinterpret_cast<CAcceleratorTable*>(hAccel);
    CAcceleratorTables& tables = Tables();
    std::lock_guard<std::mutex> lock(tables.mutex);
    if (tables.live.count(table) == 0)
        return false;
    entries = table->entries;
    return true;
}

bool Down(int vk)
{
    return (GetKeyState(vk) & 0x8000) != 0;
}

} // namespace

HACCEL LoadAccelerators(HINSTANCE hInstance, LPCTSTR lpTableName)
{
    HRSRC found = FindResource(hInstance, lpTableName, RT_ACCELERATOR);
    if (found == nullptr)
        return nullptr;
    const ACCEL* first = static_cast<const ACCEL*>(LockResource(LoadResource(hInstance, found)));
    size_t count = SizeofResource(hInstance, found) / sizeof(ACCEL);
    return NewTable(std::vector<ACCEL>(first, first + count));
}

HACCEL CreateAcceleratorTable(LPACCEL paccel, int cAccel)
{
    if (paccel == nullptr || cAccel <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return NewTable(std::vector<ACCEL>(paccel, paccel + cAccel));
}

BOOL DestroyAcceleratorTable(HACCEL hAccel)
{
    auto* table = reinterpret_cast<CAcceleratorTable*>(hAccel);
    CAcceleratorTables& tables = Tables();
    std::lock_guard<std::mutex> lock(tables.mutex);
    if (tables.live.erase(table) == 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    delete table;
    return TRUE;
}

int CopyAcceleratorTable(HACCEL hAccelSrc, LPACCEL lpAccelDst, int cAccelEntries)
{
    std::vector<ACCEL> entries;
    if (!Copy(hAccelSrc, entries)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    if (lpAccelDst == nullptr)
        return static_cast<int>(entries.size());
    int count = std::min(cAccelEntries, static_cast<int>(entries.size()));
    for (int i = 0; i < count; ++i)
        lpAccelDst[i] = entries[static_cast<size_t>(i)];
    return count;
}

int TranslateAccelerator(HWND hWnd, HACCEL hAccTable, LPMSG lpMsg)
{
    std::vector<ACCEL> entries;
    if (lpMsg == nullptr || !Copy(hAccTable, entries))
        return 0;
    UINT message = lpMsg->message;
    bool keyDown = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    bool character = message == WM_CHAR || message == WM_SYSCHAR;
    if (!keyDown && !character)
        return 0;
    bool alt = message == WM_SYSKEYDOWN || message == WM_SYSCHAR || Down(VK_MENU);
    for (const ACCEL& accel : entries) {
        if (accel.fVirt & FVIRTKEY) {
            if (!keyDown || accel.key != static_cast<WORD>(lpMsg->wParam))
                continue;
            if (((accel.fVirt & FSHIFT) != 0) != Down(VK_SHIFT) ||
                ((accel.fVirt & FCONTROL) != 0) != Down(VK_CONTROL) || ((accel.fVirt & FALT) != 0) != alt)
                continue;
        } else {
            if (!character || accel.key != static_cast<WORD>(lpMsg->wParam))
                continue;
            if (((accel.fVirt & FALT) != 0) != alt)
                continue;
        }
        SendMessage(hWnd, WM_COMMAND, MAKEWPARAM(accel.cmd, 1), 0);
        return 1;
    }
    return 0;
}
