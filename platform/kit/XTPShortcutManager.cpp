#include "platform/kit/XTPShortcutManager.h"

#include "platform/mfc/ModuleState.h"
#include "platform/user/Window.h"
#include "platform/user/Input.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CXTPShortcutManager, CCmdTarget)

namespace {

constexpr DWORD kShortcutsVersion = 1;

// Stored entries: ACCEL's fields at fixed widths.
struct CStoredAccel {
    WORD fVirt;
    WORD key;
    WORD cmd;
};

CString KeyName(WORD key, BOOL bVirtual)
{
    CString strKey;
    if (!bVirtual) {
        strKey.Format("%c", static_cast<char>(key));
        return strKey;
    }
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) {
        strKey.Format("%c", static_cast<char>(key));
    } else if (key >= VK_F1 && key <= VK_F24) {
        strKey.Format("F%d", key - VK_F1 + 1);
    } else {
        switch (key) {
        case VK_DELETE:
            return "Del";
        case VK_INSERT:
            return "Ins";
        case VK_RETURN:
            return "Enter";
        case VK_ESCAPE:
            return "Esc";
        case VK_SPACE:
            return "Space";
        case VK_TAB:
            return "Tab";
        case VK_BACK:
            return "Backspace";
        case VK_HOME:
            return "Home";
        case VK_END:
            return "End";
        case VK_PRIOR:
            return "PgUp";
        case VK_NEXT:
            return "PgDn";
        default:
            strKey.Format("0x%02X", key);
        }
    }
    return strKey;
}

} // namespace

CXTPShortcutManager::CXTPShortcutManager() : m_hDefault(nullptr) {}

CXTPShortcutManager::~CXTPShortcutManager()
{
    if (m_hDefault != nullptr)
        ::DestroyAcceleratorTable(m_hDefault);
}

void CXTPShortcutManager::SetDefaultAccelerator(HACCEL hAccel)
{
    if (m_hDefault != nullptr)
        ::DestroyAcceleratorTable(m_hDefault);
    m_hDefault = nullptr;
    int nCount = hAccel != nullptr ? ::CopyAcceleratorTable(hAccel, nullptr, 0) : 0;
    std::vector<ACCEL> table(static_cast<size_t>(std::max(nCount, 0)));
    if (nCount > 0) {
        ::CopyAcceleratorTable(hAccel, table.data(), nCount);
        m_hDefault = ::CreateAcceleratorTable(table.data(), nCount);
    }
    Reset();
}

BOOL CXTPShortcutManager::SetAccelerators(UINT nIDResource)
{
    HACCEL hAccel = ::LoadAccelerators(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDResource));
    if (hAccel == nullptr)
        hAccel = ::LoadAccelerators(AfxGetInstanceHandle(), MAKEINTRESOURCE(nIDResource));
    if (hAccel == nullptr)
        return FALSE;
    SetDefaultAccelerator(hAccel);
    return TRUE;
}

void CXTPShortcutManager::Reset()
{
    m_table.clear();
    int nCount = m_hDefault != nullptr ? ::CopyAcceleratorTable(m_hDefault, nullptr, 0) : 0;
    if (nCount <= 0)
        return;
    m_table.resize(static_cast<size_t>(nCount));
    ::CopyAcceleratorTable(m_hDefault, m_table.data(), nCount);
}

BOOL CXTPShortcutManager::TranslateAccelerator(HWND hwndTarget, MSG* pMsg) const
{
    const ACCEL* pAccel = hwndTarget != nullptr ? FindShortcut(pMsg) : nullptr;
    if (pAccel == nullptr)
        return FALSE;
    ::SendMessage(hwndTarget, WM_COMMAND, MAKEWPARAM(pAccel->cmd, 1), 0);
    return TRUE;
}

const ACCEL* CXTPShortcutManager::FindShortcut(const MSG* pMsg) const
{
    if (m_table.empty() || pMsg == nullptr)
        return nullptr;
    if (pMsg->message != WM_KEYDOWN && pMsg->message != WM_SYSKEYDOWN)
        return nullptr;
    BYTE fState = 0;
    if ((::GetKeyState(VK_SHIFT) & 0x8000) != 0)
        fState |= FSHIFT;
    if ((::GetKeyState(VK_CONTROL) & 0x8000) != 0)
        fState |= FCONTROL;
    if ((HIWORD(pMsg->lParam) & KF_ALTDOWN) != 0)
        fState |= FALT;
    for (const ACCEL& accel : m_table) {
        if ((accel.fVirt & FVIRTKEY) == 0 || accel.key != static_cast<WORD>(pMsg->wParam))
            continue;
        if ((accel.fVirt & (FSHIFT | FCONTROL | FALT)) == fState)
            return &accel;
    }
    return nullptr;
}

CString CXTPShortcutManager::Format(const ACCEL& accel)
{
    CString strText;
    if ((accel.fVirt & FCONTROL) != 0)
        strText += "Ctrl+";
    if ((accel.fVirt & FSHIFT) != 0)
        strText += "Shift+";
    if ((accel.fVirt & FALT) != 0)
        strText += "Alt+";
    strText += KeyName(accel.key, (accel.fVirt & FVIRTKEY) != 0);
    return strText;
}

BOOL CXTPShortcutManager::FindDefaultAccelerator(UINT nCmd, CString& strShortcut) const
{
    for (const ACCEL& accel : m_table)
        if (accel.cmd == nCmd) {
            strShortcut = Format(accel);
            return TRUE;
        }
    return FALSE;
}

void CXTPShortcutManager::Save(std::vector<BYTE>& data) const
{
    data.resize(sizeof(DWORD) + m_table.size() * sizeof(CStoredAccel));
    DWORD dwVersion = kShortcutsVersion;
    std::memcpy(data.data(), &dwVersion, sizeof(dwVersion));
    for (size_t i = 0; i < m_table.size(); ++i) {
        CStoredAccel stored = {m_table[i].fVirt, m_table[i].key, m_table[i].cmd};
        std::memcpy(data.data() + sizeof(DWORD) + i * sizeof(stored), &stored, sizeof(stored));
    }
}

BOOL CXTPShortcutManager::Load(const std::vector<BYTE>& data)
{
    DWORD dwVersion = 0;
    if (data.size() < sizeof(dwVersion) || (data.size() - sizeof(dwVersion)) % sizeof(CStoredAccel) != 0)
        return FALSE;
    std::memcpy(&dwVersion, data.data(), sizeof(dwVersion));
    if (dwVersion != kShortcutsVersion)
        return FALSE;
    size_t nCount = (data.size() - sizeof(dwVersion)) / sizeof(CStoredAccel);
    std::vector<ACCEL> table(nCount);
    for (size_t i = 0; i < nCount; ++i) {
        CStoredAccel stored = {};
        std::memcpy(&stored, data.data() + sizeof(DWORD) + i * sizeof(stored), sizeof(stored));
        table[i].fVirt = static_cast<BYTE>(stored.fVirt);
        table[i].key = stored.key;
        table[i].cmd = stored.cmd;
    }
    m_table = table;
    return TRUE;
}
