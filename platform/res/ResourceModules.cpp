#include "platform/res/ResourceModules.h"

#include "platform/core/PathMap.h"
#include "platform/kernel/AppPaths.h"
#include "platform/kernel/Error.h"
#include "platform/kernel/Module.h"
#include "platform/res/Resources.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <strings.h>
#include <sys/stat.h>

namespace {

struct CLoadedModule {
    std::shared_ptr<const CResourceModule> module;
    std::string pack;
    std::string path;
    int refs = 0;
};

struct CModuleTable {
    std::mutex mutex;
    std::map<HMODULE, std::unique_ptr<CLoadedModule>> byHandle;
    std::shared_ptr<const CResourceModule> program;
};

CModuleTable& Table()
{
    static CModuleTable table;
    return table;
}

std::shared_ptr<const CResourceModule> ReadPack(const std::string& folder, const char* what)
{
    auto module = std::make_shared<CResourceModule>();
    std::string error;
    if (!module->LoadFolder(folder, error)) {
        std::fprintf(stderr, "%s: %s\n", what, error.c_str());
        return nullptr;
    }
    return module;
}

// A language pack by its library name, or a folder of resource files by its
// path: the key its loads share, the folder and the module's file name.
struct CPackName {
    std::string key;
    std::string folder;
    std::string path;
};

BOOL PackNameOf(LPCTSTR name, CPackName& pack)
{
    if (LPCTSTR packFolder = ZulResourcePackOf(name)) {
        pack.key = packFolder;
        pack.folder = ZulResourceFolder() + "/" + packFolder;
        std::string file(name);
        size_t slash = file.find_last_of("/\\");
        file = slash == std::string::npos ? file : file.substr(slash + 1);
        if (file.size() < 4 || strcasecmp(file.c_str() + file.size() - 4, ".dll") != 0)
            file += ".dll";
        pack.path = pack.folder + "/" + file;
        return TRUE;
    }
    if (name == nullptr || *name == '\0')
        return FALSE;
    std::string folder = ZulNativePath(name);
    struct stat info = {};
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return FALSE;
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    pack.key = "folder:" + folder;
    pack.folder = folder;
    pack.path = folder;
    return TRUE;
}

// Packs are named after their pack folder, so two loads of one pack share a handle.
HMODULE LoadPack(LPCTSTR name)
{
    CPackName pack;
    if (!PackNameOf(name, pack))
        return nullptr;
    CModuleTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    for (auto& entry : table.byHandle)
        if (entry.second->pack == pack.key) {
            ++entry.second->refs;
            return entry.first;
        }
    std::shared_ptr<const CResourceModule> module = ReadPack(pack.folder, "LoadLibrary");
    if (!module) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    auto loaded = std::make_unique<CLoadedModule>();
    loaded->module = module;
    loaded->pack = pack.key;
    loaded->path = pack.path;
    loaded->refs = 1;
    HMODULE handle = reinterpret_cast<HMODULE>(loaded.get());
    table.byHandle.emplace(handle, std::move(loaded));
    return handle;
}

HMODULE FindPack(LPCTSTR name)
{
    CPackName pack;
    if (!PackNameOf(name, pack))
        return nullptr;
    CModuleTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    for (auto& entry : table.byHandle)
        if (entry.second->pack == pack.key)
            return entry.first;
    return nullptr;
}

BOOL FreePack(HMODULE module)
{
    CModuleTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    auto it = table.byHandle.find(module);
    if (it == table.byHandle.end())
        return FALSE;
    if (--it->second->refs == 0)
        table.byHandle.erase(it);
    return TRUE;
}

BOOL PackFileName(HMODULE module, std::string& path)
{
    CModuleTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    auto it = table.byHandle.find(module);
    if (it == table.byHandle.end())
        return FALSE;
    path = it->second->path;
    return TRUE;
}

bool SamePath(const std::string& a, const std::string& b)
{
    return strcasecmp(ZulNativePath(a.c_str()).c_str(), ZulNativePath(b.c_str()).c_str()) == 0;
}

BOOL LoadVersion(LPCTSTR fileName, ZUL_VERSIONRECORD& record)
{
    std::shared_ptr<const CResourceModule> module;
    {
        CModuleTable& table = Table();
        std::lock_guard<std::mutex> lock(table.mutex);
        for (auto& entry : table.byHandle)
            if (SamePath(entry.second->path, fileName))
                module = entry.second->module;
    }
    if (!module) {
        char program[4096];
        DWORD length = GetModuleFileName(NULL, program, sizeof program);
        if (length > 0 && length < sizeof program && SamePath(program, fileName))
            module = CResourceModules::Get(NULL);
    }
    if (!module || module->Version() == nullptr)
        return FALSE;
    record = *module->Version();
    return TRUE;
}

const ZUL_MODULEHOOKS kHooks = {LoadPack, FindPack, FreePack, PackFileName};

// Installed as the window library loads, so every program that links it
// reads its resources without a set-up call.
struct CInstaller {
    CInstaller()
    {
        ZulSetModuleHooks(&kHooks);
        CString::SetStringLoader(ZulLoadResourceString);
        SetFileVersionLoader(LoadVersion);
    }
} g_installer;

} // namespace

std::shared_ptr<const CResourceModule> CResourceModules::Get(HMODULE hModule)
{
    CModuleTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    if (hModule != NULL) {
        auto it = table.byHandle.find(hModule);
        if (it != table.byHandle.end())
            return it->second->module;
        if (hModule != GetModuleHandle(NULL))
            return nullptr;
    }
    if (!table.program) {
        table.program = ReadPack(ZulResourceFolder() + "/app", "program resources");
        if (!table.program)
            table.program = std::make_shared<CResourceModule>();
    }
    return table.program;
}

LPCTSTR ZulResourcePackOf(LPCTSTR lpLibFileName)
{
    if (lpLibFileName == nullptr)
        return nullptr;
    std::string file(lpLibFileName);
    size_t slash = file.find_last_of("/\\");
    if (slash != std::string::npos)
        file = file.substr(slash + 1);
    if (file.size() > 4 && strcasecmp(file.c_str() + file.size() - 4, ".dll") == 0)
        file.resize(file.size() - 4);
    if (strcasecmp(file.c_str(), "muVersion") == 0)
        return "TW";
    if (strcasecmp(file.c_str(), "muVersionTWCN") == 0)
        return "CN";
    return nullptr;
}

std::string ZulResourceFolder()
{
    if (const char* given = std::getenv("ZUL_RESOURCES"))
        if (*given != '\0')
            return ZulNativePath(given);
    return ZulShareFolder() + "/../resources";
}
