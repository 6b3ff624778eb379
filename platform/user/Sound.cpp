#include "platform/user/Sound.h"

#include "platform/res/Resources.h"
#include "platform/user/Window.h"

#include <mutex>

namespace {

std::mutex s_lock;
CPlayedSounds s_played;

}

BOOL PlaySound(LPCTSTR pszSound, HMODULE hModule, DWORD fdwSound)
{
    const BOOL bResource = (fdwSound & SND_RESOURCE) == SND_RESOURCE && pszSound != NULL && IS_INTRESOURCE(pszSound);
    {
        std::lock_guard<std::mutex> guard(s_lock);
        ++s_played.nCalls;
        s_played.nLastResource = bResource ? static_cast<UINT>(reinterpret_cast<ULONG_PTR>(pszSound)) : 0;
        s_played.fdwLast = fdwSound;
    }
    if (!bResource)
        return FALSE;
    HRSRC hFound = ::FindResource(hModule, pszSound, "WAVE");
    return hFound != NULL && ::SizeofResource(hModule, hFound) > 0;
}

CPlayedSounds GetPlayedSounds()
{
    std::lock_guard<std::mutex> guard(s_lock);
    return s_played;
}
