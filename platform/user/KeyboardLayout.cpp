#include "platform/user/KeyboardLayout.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// US English until something else is activated.
constexpr ULONG_PTR kDefaultLayout = 0x04090409;

thread_local ULONG_PTR t_activeLayout = kDefaultLayout;

BOOL IsLayoutID(LPCSTR psz)
{
    if (psz == nullptr || std::strlen(psz) != KL_NAMELENGTH - 1)
        return FALSE;
    for (int i = 0; i < KL_NAMELENGTH - 1; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(psz[i])))
            return FALSE;
    return TRUE;
}

} // namespace

HKL LoadKeyboardLayout(LPCSTR pszKLID, UINT Flags)
{
    if (!IsLayoutID(pszKLID))
        return nullptr;
    const ULONG_PTR nID = std::strtoul(pszKLID, nullptr, 16);
    // The language in the low word; a layout of its own language's keyboard repeats it.
    const ULONG_PTR nLanguage = nID & 0xFFFF;
    const ULONG_PTR nHandle = (nID >> 16) != 0 ? nID : (nLanguage << 16) | nLanguage;
    HKL hkl = reinterpret_cast<HKL>(nHandle);
    if ((Flags & KLF_ACTIVATE) != 0)
        ActivateKeyboardLayout(hkl, 0);
    return hkl;
}

HKL ActivateKeyboardLayout(HKL hkl, UINT)
{
    if (hkl == nullptr)
        return nullptr;
    const ULONG_PTR nPrevious = t_activeLayout;
    t_activeLayout = reinterpret_cast<ULONG_PTR>(hkl);
    return reinterpret_cast<HKL>(nPrevious);
}

HKL GetKeyboardLayout(DWORD)
{
    return reinterpret_cast<HKL>(t_activeLayout);
}

BOOL GetKeyboardLayoutName(LPSTR pszKLID)
{
    if (pszKLID == nullptr)
        return FALSE;
    const ULONG_PTR nLayout = t_activeLayout;
    const ULONG_PTR nLanguage = nLayout & 0xFFFF;
    // A layout of its own language's keyboard is named by the language alone.
    const ULONG_PTR nName = (nLayout >> 16) == nLanguage ? nLanguage : nLayout;
    std::snprintf(pszKLID, KL_NAMELENGTH, "%08lX", static_cast<unsigned long>(nName));
    return TRUE;
}
