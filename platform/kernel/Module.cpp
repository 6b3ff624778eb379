#include "platform/kernel/Module.h"

#include "platform/core/PathMap.h"
#include "platform/kernel/Error.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <dirent.h>
#include <dlfcn.h>
#include <link.h>
#include <map>
#include <mutex>
#include <set>
#include <strings.h>
#include <unistd.h>
#include <vector>

namespace {

// Handles are the loader's own; the table knows which ones we handed out, so
// that a stale or foreign value fails instead of reaching dlsym or dlclose.
struct CModuleTable {
    std::mutex mutex;
    std::map<void*, int> loadCounts;
    std::set<void*> known;
};

CModuleTable& Modules()
{
    static CModuleTable table;
    return table;
}

void* ProgramHandle()
{
    static void* handle = dlopen(nullptr, RTLD_NOW);
    return handle;
}

std::string ProgramPath()
{
    std::string path(4096, '\0');
    ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    path.resize(length > 0 ? static_cast<size_t>(length) : 0);
    return path;
}

bool EndsWithNoCase(const std::string& text, const char* suffix)
{
    size_t length = std::strlen(suffix);
    return text.size() >= length && strcasecmp(text.c_str() + text.size() - length, suffix) == 0;
}

// The file names a module name may have on disk.
std::vector<std::string> FileNames(const std::string& name)
{
    if (EndsWithNoCase(name, ".so") || name.find(".so.") != std::string::npos)
        return {name};
    std::string stem = EndsWithNoCase(name, ".dll") ? name.substr(0, name.size() - 4) : name;
    return {"lib" + stem + ".so", stem + ".so"};
}

// The entry of FOLDER named NAME, matched without case when no exact match exists.
std::string FindInFolder(const std::string& folder, const std::string& name)
{
    std::string exact = folder + "/" + name;
    if (access(exact.c_str(), F_OK) == 0)
        return exact;
    std::string found;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir)) {
            if (strcasecmp(entry->d_name, name.c_str()) == 0) {
                found = folder + "/" + entry->d_name;
                break;
            }
        }
        closedir(dir);
    }
    return found;
}

std::string Absolute(const std::string& path)
{
    if (!path.empty() && path[0] == '/')
        return path;
    char cwd[4096];
    if (getcwd(cwd, sizeof(cwd)) == nullptr)
        return path;
    return std::string(cwd) + "/" + path;
}

// Paths to hand to dlopen, in search order; bare names go to the loader's own search.
std::vector<std::string> Candidates(LPCTSTR moduleName)
{
    std::string text(moduleName);
    size_t slash = text.find_last_of("/\\");
    std::string file = slash == std::string::npos ? text : text.substr(slash + 1);
    std::vector<std::string> names = FileNames(file);

    std::vector<std::string> folders;
    if (slash != std::string::npos) {
        std::string folder = text.substr(0, slash);
        folders.push_back(folder.empty() ? "/" : Absolute(ZulNativePath(folder.c_str())));
    } else {
        std::string programFolder = ZulProgramFolder();
        folders.push_back(programFolder);
        size_t parent = programFolder.rfind('/');
        if (parent != std::string::npos)
            folders.push_back(programFolder.substr(0, parent) + "/lib");
    }

    std::vector<std::string> candidates;
    for (const std::string& folder : folders)
        for (const std::string& name : names) {
            std::string path = FindInFolder(folder, name);
            if (!path.empty())
                candidates.push_back(path);
        }
    if (slash == std::string::npos)
        candidates.insert(candidates.end(), names.begin(), names.end());
    return candidates;
}

bool IsKnown(void* handle)
{
    if (handle == ProgramHandle())
        return true;
    CModuleTable& table = Modules();
    std::lock_guard<std::mutex> lock(table.mutex);
    return table.known.count(handle) != 0;
}

} // namespace

// Resource modules: the hook set by the resource layer, asked first.
namespace {

std::atomic<const ZUL_MODULEHOOKS*> g_moduleHooks{nullptr};

const ZUL_MODULEHOOKS* ModuleHooks()
{
    return g_moduleHooks.load(std::memory_order_acquire);
}

} // namespace

void ZulSetModuleHooks(const ZUL_MODULEHOOKS* hooks)
{
    g_moduleHooks.store(hooks, std::memory_order_release);
}

std::string ZulProgramFolder()
{
    std::string path = ProgramPath();
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

HMODULE LoadLibrary(LPCTSTR lpLibFileName)
{
    return LoadLibraryEx(lpLibFileName, NULL, 0);
}

HMODULE LoadLibraryEx(LPCTSTR lpLibFileName, HANDLE, DWORD dwFlags)
{
    if (lpLibFileName == NULL || *lpLibFileName == '\0') {
        SetLastError(ERROR_INVALID_PARAMETER);
        return NULL;
    }
    if (const ZUL_MODULEHOOKS* hooks = ModuleHooks())
        if (HMODULE module = hooks->pfnLoad(lpLibFileName))
            return module;
    int mode = (dwFlags & DONT_RESOLVE_DLL_REFERENCES) ? RTLD_LAZY : RTLD_NOW;
    for (const std::string& candidate : Candidates(lpLibFileName)) {
        void* handle = dlopen(candidate.c_str(), mode | RTLD_LOCAL);
        if (handle == nullptr)
            continue;
        CModuleTable& table = Modules();
        std::lock_guard<std::mutex> lock(table.mutex);
        ++table.loadCounts[handle];
        table.known.insert(handle);
        return reinterpret_cast<HMODULE>(handle);
    }
    SetLastError(ERROR_MOD_NOT_FOUND);
    return NULL;
}

BOOL FreeLibrary(HMODULE hLibModule)
{
    void* handle = reinterpret_cast<void*>(hLibModule);
    if (handle != nullptr && handle == ProgramHandle())
        return TRUE;
    if (const ZUL_MODULEHOOKS* hooks = ModuleHooks())
        if (hooks->pfnFree(hLibModule))
            return TRUE;
    CModuleTable& table = Modules();
    std::lock_guard<std::mutex> lock(table.mutex);
    auto it = table.loadCounts.find(handle);
    if (it == table.loadCounts.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (--it->second == 0) {
        table.loadCounts.erase(it);
        table.known.erase(handle);
    }
    dlclose(handle);
    return TRUE;
}

FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpProcName)
{
    void* handle = hModule == NULL ? ProgramHandle() : reinterpret_cast<void*>(hModule);
    if (!IsKnown(handle)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return NULL;
    }
    // An ordinal (a value below 0x10000) names no symbol of a shared object.
    if (lpProcName == NULL || reinterpret_cast<UINT_PTR>(lpProcName) < 0x10000) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return NULL;
    }
    void* symbol = dlsym(handle, lpProcName);
    if (symbol == nullptr) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return NULL;
    }
    return reinterpret_cast<FARPROC>(symbol);
}

HMODULE GetModuleHandle(LPCTSTR lpModuleName)
{
    if (lpModuleName == NULL)
        return reinterpret_cast<HMODULE>(ProgramHandle());
    if (const ZUL_MODULEHOOKS* hooks = ModuleHooks())
        if (HMODULE module = hooks->pfnFind(lpModuleName))
            return module;
    for (const std::string& candidate : Candidates(lpModuleName)) {
        void* handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (handle == nullptr)
            continue;
        // RTLD_NOLOAD counted a reference; the loaded copy keeps the handle valid.
        dlclose(handle);
        CModuleTable& table = Modules();
        std::lock_guard<std::mutex> lock(table.mutex);
        table.known.insert(handle);
        return reinterpret_cast<HMODULE>(handle);
    }
    SetLastError(ERROR_MOD_NOT_FOUND);
    return NULL;
}

DWORD GetModuleFileName(HMODULE hModule, LPTSTR lpFilename, DWORD nSize)
{
    void* handle = hModule == NULL ? ProgramHandle() : reinterpret_cast<void*>(hModule);
    std::string path;
    const ZUL_MODULEHOOKS* hooks = ModuleHooks();
    bool resourceModule = hooks != nullptr && handle != ProgramHandle() && hooks->pfnFileName(hModule, path);
    if (!resourceModule) {
        if (!IsKnown(handle)) {
            SetLastError(ERROR_MOD_NOT_FOUND);
            return 0;
        }
        link_map* map = nullptr;
        if (handle != ProgramHandle() && dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map != nullptr &&
            map->l_name != nullptr && *map->l_name != '\0')
            path = Absolute(map->l_name);
        else
            path = ProgramPath();
    }

    CString windowsPath = ZulWindowsPath(path);
    DWORD length = static_cast<DWORD>(windowsPath.GetLength());
    if (lpFilename == NULL && nSize != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (length >= nSize) {
        if (nSize > 0) {
            std::memcpy(lpFilename, windowsPath.GetString(), nSize - 1);
            lpFilename[nSize - 1] = '\0';
        }
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return nSize;
    }
    std::memcpy(lpFilename, windowsPath.GetString(), length + 1);
    return length;
}
