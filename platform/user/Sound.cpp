#include "platform/user/Sound.h"

#include "platform/kernel/AppPaths.h"
#include "platform/res/Resources.h"
#include "platform/user/Backend.h"
#include "platform/user/Window.h"
#include "platform/user/backend/HeadlessBackend.h"

#include <canberra.h>
#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>

namespace {

std::mutex s_lock;
CPlayedSounds s_played;
ca_context* s_pContext = nullptr;
// Each sound plays under its own id, so the next call of it stops this one.
const uint32_t kSoundID = 1;

// libcanberra, opened at the first sound: it brings the codecs and the sound
// servers' drivers with it, which a start that plays nothing need not load.
struct CCanberra {
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_cancel) cancel = nullptr;
    decltype(&ca_context_play) play = nullptr;
};

CCanberra OpenCanberra()
{
    CCanberra api;
    void* pLibrary = ::dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
    if (pLibrary == nullptr)
        return api;
    api.create = reinterpret_cast<decltype(&ca_context_create)>(::dlsym(pLibrary, "ca_context_create"));
    api.cancel = reinterpret_cast<decltype(&ca_context_cancel)>(::dlsym(pLibrary, "ca_context_cancel"));
    api.play = reinterpret_cast<decltype(&ca_context_play)>(::dlsym(pLibrary, "ca_context_play"));
    if (api.create == nullptr || api.cancel == nullptr || api.play == nullptr)
        return CCanberra();
    return api;
}

// The resource's bytes as a file the sound server can read, written once.
std::string ResourceFile(HMODULE hModule, HRSRC hFound, UINT nID)
{
    const DWORD nSize = ::SizeofResource(hModule, hFound);
    const void* pData = ::LockResource(::LoadResource(hModule, hFound));
    if (pData == nullptr || nSize == 0)
        return std::string();
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(ZulWritableRoot()) / "Sounds";
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path path = folder / (std::to_string(nID) + ".wav");
    if (!std::filesystem::exists(path, error) || std::filesystem::file_size(path, error) != nSize) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(static_cast<const char*>(pData), static_cast<std::streamsize>(nSize));
        if (!out)
            return std::string();
    }
    return path.string();
}

// Hands the file to the sound server, which plays it while the caller goes on.
BOOL PlayFile(const std::string& path)
{
    if (path.empty())
        return FALSE;
    std::lock_guard<std::mutex> guard(s_lock);
    static const CCanberra canberra = OpenCanberra();
    if (canberra.create == nullptr)
        return FALSE;
    if (s_pContext == nullptr && canberra.create(&s_pContext) != CA_SUCCESS) {
        s_pContext = nullptr;
        return FALSE;
    }
    canberra.cancel(s_pContext, kSoundID);
    return canberra.play(s_pContext, kSoundID, CA_PROP_MEDIA_FILENAME, path.c_str(), nullptr) == CA_SUCCESS;
}

}

BOOL PlaySound(LPCTSTR pszSound, HMODULE hModule, DWORD fdwSound)
{
    const BOOL bResource = (fdwSound & SND_RESOURCE) == SND_RESOURCE && pszSound != NULL && IS_INTRESOURCE(pszSound);
    const UINT nID = bResource ? static_cast<UINT>(reinterpret_cast<ULONG_PTR>(pszSound)) : 0;
    {
        std::lock_guard<std::mutex> guard(s_lock);
        ++s_played.nCalls;
        s_played.nLastResource = nID;
        s_played.fdwLast = fdwSound;
    }
    // A desktop without a screen has no sound either: the record is all.
    const BOOL bHeadless = dynamic_cast<CHeadlessBackend*>(ZulBackend()) != nullptr;
    if ((fdwSound & SND_FILENAME) == SND_FILENAME && !bResource)
        return pszSound != NULL && (bHeadless || PlayFile(pszSound));
    if (!bResource)
        return FALSE;
    HRSRC hFound = ::FindResource(hModule, pszSound, "WAVE");
    if (hFound == NULL || ::SizeofResource(hModule, hFound) == 0)
        return FALSE;
    return bHeadless || PlayFile(ResourceFile(hModule, hFound, nID));
}

CPlayedSounds GetPlayedSounds()
{
    std::lock_guard<std::mutex> guard(s_lock);
    return s_played;
}
