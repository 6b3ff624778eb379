#include "platform/kernel/Registry.h"

#include "platform/core/FileSystem.h"
#include "platform/kernel/AppPaths.h"
#include "platform/kernel/Error.h"
#include "platform/kernel/RegistryStore.h"

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

// An open key: the hive it lives in, the key and the access asked for.
struct KeyHandle {
    std::shared_ptr<CRegistryStore> store;
    CRegistryStore::Key key;
    REGSAM access = KEY_ALL_ACCESS;
};

// MAXIMUM_ALLOWED: whatever the key allows, which here is everything.
const REGSAM kMaximumAllowed = 0x02000000;

std::mutex g_lock;
std::map<ULONG_PTR, KeyHandle> g_handles;
// Handles are never reused, so a stale one fails instead of reaching another key.
ULONG_PTR g_nextHandle = 0x1000;
std::shared_ptr<CRegistryStore> g_currentUser;
std::shared_ptr<CRegistryStore> g_localMachine;
// The damaged store set aside that the user has not been told of yet.
std::string g_untoldSetAside;

// The hive of a root, reopened when the folders have moved.
std::shared_ptr<CRegistryStore> Hive(std::shared_ptr<CRegistryStore>& cached, const std::string& folder,
                                     const char* name, bool mayCreate)
{
    std::string file = folder + "/" + name;
    if (!cached || cached->File() != file) {
        if (mayCreate)
            ZulCreateFolderTree(folder.c_str());
        cached = CRegistryStore::Open(file, mayCreate);
        if (cached && !cached->SetAsideAs().empty())
            g_untoldSetAside = cached->SetAsideAs();
    }
    return cached;
}

LSTATUS Resolve(HKEY hKey, KeyHandle* out)
{
    std::lock_guard<std::mutex> hold(g_lock);
    if (hKey == HKEY_CURRENT_USER)
        *out = KeyHandle{Hive(g_currentUser, ZulWritableRoot() + "/Registry", "HKCU.db", true),
                         CRegistryStore::Key(), KEY_ALL_ACCESS};
    else if (hKey == HKEY_LOCAL_MACHINE)
        *out = KeyHandle{Hive(g_localMachine, ZulShareFolder() + "/Registry", "HKLM.db", false),
                         CRegistryStore::Key(), KEY_ALL_ACCESS};
    else {
        auto it = g_handles.find(reinterpret_cast<ULONG_PTR>(hKey));
        if (it == g_handles.end())
            return ERROR_INVALID_HANDLE;
        *out = it->second;
    }
    if (out->store == nullptr)
        return ERROR_INVALID_HANDLE;
    return out->store->IsDamaged() ? ERROR_BADDB : ERROR_SUCCESS;
}

HKEY NewHandle(const KeyHandle& key)
{
    std::lock_guard<std::mutex> hold(g_lock);
    ULONG_PTR id = g_nextHandle;
    g_nextHandle += 4;
    g_handles[id] = key;
    return reinterpret_cast<HKEY>(id);
}

bool IsRoot(HKEY hKey)
{
    return hKey == HKEY_CLASSES_ROOT || hKey == HKEY_CURRENT_USER || hKey == HKEY_LOCAL_MACHINE ||
           hKey == HKEY_USERS || hKey == HKEY_PERFORMANCE_DATA || hKey == HKEY_CURRENT_CONFIG;
}

// "a\\B\\c" as its components; empty ones (a doubled or trailing '\') are skipped.
std::vector<std::string> Split(LPCTSTR subKey)
{
    std::vector<std::string> components;
    if (subKey == nullptr)
        return components;
    std::string component;
    for (const char* p = subKey;; ++p) {
        if (*p == '\\' || *p == '\0') {
            if (!component.empty())
                components.push_back(component);
            component.clear();
            if (*p == '\0')
                break;
        } else {
            component.push_back(*p);
        }
    }
    return components;
}

std::string Below(const std::string& key, LPCTSTR subKey)
{
    std::string path = key;
    for (const std::string& component : Split(subKey))
        path = path.empty() ? CRegistryStore::Fold(component) : path + "\\" + CRegistryStore::Fold(component);
    return path;
}

bool Allows(const KeyHandle& key, REGSAM right)
{
    return (key.access & kMaximumAllowed) != 0 || (key.access & right) == right;
}

// Win32's rule for names: the count in characters with the NUL going in, without it coming out.
LSTATUS CopyName(const std::string& name, LPTSTR buffer, LPDWORD count)
{
    if (buffer == nullptr || count == nullptr)
        return ERROR_INVALID_PARAMETER;
    if (name.size() + 1 > *count)
        return ERROR_MORE_DATA;
    std::memcpy(buffer, name.c_str(), name.size() + 1);
    *count = static_cast<DWORD>(name.size());
    return ERROR_SUCCESS;
}

// Win32's rule for data: a NULL buffer asks for the size; too small a buffer gets
// ERROR_MORE_DATA and the size needed.
LSTATUS CopyData(const std::string& data, LPBYTE buffer, LPDWORD size)
{
    if (size == nullptr)
        return buffer == nullptr ? ERROR_SUCCESS : ERROR_INVALID_PARAMETER;
    DWORD needed = static_cast<DWORD>(data.size());
    if (buffer != nullptr && *size < needed) {
        *size = needed;
        return ERROR_MORE_DATA;
    }
    if (buffer != nullptr && needed > 0)
        std::memcpy(buffer, data.data(), needed);
    *size = needed;
    return ERROR_SUCCESS;
}

void SetFileTime(PFILETIME out, ULONGLONG ticks)
{
    if (out == nullptr)
        return;
    out->dwLowDateTime = static_cast<DWORD>(ticks & 0xffffffffu);
    out->dwHighDateTime = static_cast<DWORD>(ticks >> 32);
}

LSTATUS Open(HKEY hKey, LPCTSTR lpSubKey, REGSAM access, PHKEY phkResult)
{
    if (phkResult == nullptr)
        return ERROR_INVALID_PARAMETER;
    *phkResult = nullptr;
    KeyHandle parent;
    LSTATUS resolved = Resolve(hKey, &parent);
    if (resolved != ERROR_SUCCESS)
        return resolved;
    KeyHandle key{parent.store, CRegistryStore::Key(), access};
    LSTATUS error = key.store->OpenKey(parent.key, Below(parent.key.path, lpSubKey), &key.key);
    if (error != ERROR_SUCCESS)
        return error;
    *phkResult = NewHandle(key);
    return ERROR_SUCCESS;
}

LSTATUS Delete(HKEY hKey, LPCTSTR lpSubKey, bool recursive, bool keep)
{
    KeyHandle parent;
    LSTATUS resolved = Resolve(hKey, &parent);
    if (resolved != ERROR_SUCCESS)
        return resolved;
    if (!parent.store->KeyExists(parent.key))
        return ERROR_KEY_DELETED;
    if (parent.store->IsReadOnly())
        return ERROR_ACCESS_DENIED;
    return parent.store->DeleteKey(Below(parent.key.path, lpSubKey), recursive, keep);
}

} // namespace

LSTATUS RegOpenKeyEx(HKEY hKey, LPCTSTR lpSubKey, DWORD ulOptions, REGSAM samDesired, PHKEY phkResult)
{
    return Open(hKey, lpSubKey, samDesired, phkResult);
}

LSTATUS RegOpenKey(HKEY hKey, LPCTSTR lpSubKey, PHKEY phkResult)
{
    if (phkResult != nullptr && (lpSubKey == nullptr || *lpSubKey == '\0')) {
        KeyHandle key;
        LSTATUS resolved = Resolve(hKey, &key);
        if (resolved != ERROR_SUCCESS)
            return resolved;
        *phkResult = hKey;
        return ERROR_SUCCESS;
    }
    return Open(hKey, lpSubKey, kMaximumAllowed, phkResult);
}

LSTATUS RegCreateKeyEx(HKEY hKey, LPCTSTR lpSubKey, DWORD Reserved, LPTSTR lpClass, DWORD dwOptions,
                       REGSAM samDesired, LPSECURITY_ATTRIBUTES lpSecurityAttributes, PHKEY phkResult,
                       LPDWORD lpdwDisposition)
{
    if (phkResult == nullptr || lpSubKey == nullptr)
        return ERROR_INVALID_PARAMETER;
    *phkResult = nullptr;
    KeyHandle parent;
    LSTATUS resolved = Resolve(hKey, &parent);
    if (resolved != ERROR_SUCCESS)
        return resolved;
    KeyHandle key{parent.store, CRegistryStore::Key(), samDesired};
    bool created = false;
    LSTATUS error = key.store->OpenKey(parent.key, Below(parent.key.path, lpSubKey), &key.key);
    if (error == ERROR_FILE_NOT_FOUND)
        error = parent.store->CreateKey(parent.key, Split(lpSubKey), &key.key, &created);
    if (error != ERROR_SUCCESS)
        return error;
    if (lpdwDisposition != nullptr)
        *lpdwDisposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *phkResult = NewHandle(key);
    return ERROR_SUCCESS;
}

LSTATUS RegCreateKey(HKEY hKey, LPCTSTR lpSubKey, PHKEY phkResult)
{
    if (phkResult != nullptr && (lpSubKey == nullptr || *lpSubKey == '\0'))
        return RegOpenKey(hKey, lpSubKey, phkResult);
    return RegCreateKeyEx(hKey, lpSubKey, 0, nullptr, REG_OPTION_NON_VOLATILE, kMaximumAllowed, nullptr,
                          phkResult, nullptr);
}

LSTATUS RegCloseKey(HKEY hKey)
{
    if (IsRoot(hKey))
        return ERROR_SUCCESS;
    std::lock_guard<std::mutex> hold(g_lock);
    return g_handles.erase(reinterpret_cast<ULONG_PTR>(hKey)) > 0 ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LSTATUS RegFlushKey(HKEY hKey)
{
    KeyHandle key;
    LSTATUS resolved = Resolve(hKey, &key);
    if (resolved != ERROR_SUCCESS)
        return resolved;
    return key.store->Flush();
}

LSTATUS RegQueryValueEx(HKEY hKey, LPCTSTR lpValueName, LPDWORD lpReserved, LPDWORD lpType, LPBYTE lpData,
                        LPDWORD lpcbData)
{
    if (lpData != nullptr && lpcbData == nullptr)
        return ERROR_INVALID_PARAMETER;
    KeyHandle key;
    LSTATUS resolved = Resolve(hKey, &key);
    if (resolved != ERROR_SUCCESS)
        return resolved;
    if (!Allows(key, KEY_QUERY_VALUE))
        return ERROR_ACCESS_DENIED;
    DWORD type = REG_NONE;
    std::string data;
    LSTATUS error = key.store->GetValue(key.key, lpValueName ? lpValueName : "", &type, &data);
    if (error != ERROR_SUCCESS)
        return error;
    if (lpType != nullptr)
        *lpType = type;
    return CopyData(data, lpData, lpcbData);
}

LSTATUS RegSetValueEx(HKEY hKey, LPCTSTR lpValueName, DWORD Reserved, DWORD dwType, const BYTE* lpData,
                      DWORD cbData)
{
    if (lpData == nullptr && cbData > 0)
        return ERROR_INVALID_PARAMETER;
    KeyHandle key;
    LSTATUS resolved = Resolve(hKey, &key);
    if (resolved != ERROR_SUCCESS)
        return resolved;
    if (!Allows(key, KEY_SET_VALUE))
        return ERROR_ACCESS_DENIED;
    std::string data = lpData ? std::string(reinterpret_cast<const char*>(lpData), cbData) : std::string();
    // Callers often pass strlen() as the size; readers expect the NUL to be there.
    if ((dwType == REG_SZ || dwType == REG_EXPAND_SZ) && (data.empty() || data.back() != '\0'))
        data.push_back('\0');
    return key.store->SetValue(key.key, lpValueName ? lpValueName : "", dwType, data);
}

LSTATUS RegDeleteValue(HKEY hKey, LPCTSTR lpValueName)
{
    KeyHandle key;
    LSTATUS resolved = Resolve(hKey, &key);
    if (resolved != ERROR_SUCCESS)
        return resolved;
    if (!Allows(key, KEY_SET_VALUE))
        return ERROR_ACCESS_DENIED;
    return key.store->DeleteValue(key.key, lpValueName ? lpValueName : "");
}

LSTATUS RegEnumKeyEx(HKEY hKey, DWORD dwIndex, LPTSTR lpName, LPDWORD lpcchName, LPDWORD lpReserved,
                     LPTSTR lpClass, LPDWORD lpcchClass, PFILETIME lpftLastWriteTime)
{
    KeyHandle key;
    LSTATUS resolved = Resolve(hKey, &key);
    if (resolved != ERROR_SUCCESS)
        return resolved;
    if (!Allows(key, KEY_ENUMERATE_SUB_KEYS))
        return ERROR_ACCESS_DENIED;
    std::string name;
    ULONGLONG written = 0;
    LSTATUS error = key.store->EnumKey(key.key, dwIndex, &name, &written);
    if (error != ERROR_SUCCESS)
        return error;
    error = CopyName(name, lpName, lpcchName);
    if (error != ERROR_SUCCESS)
        return error;
    if (lpClass != nullptr && lpcchClass != nullptr && *lpcchClass > 0)
        *lpClass = '\0';
    if (lpcchClass != nullptr)
        *lpcchClass = 0;
    SetFileTime(lpftLastWriteTime, written);
    return ERROR_SUCCESS;
}

LSTATUS RegEnumKey(HKEY hKey, DWORD dwIndex, LPTSTR lpName, DWORD cchName)
{
    return RegEnumKeyEx(hKey, dwIndex, lpName, &cchName, nullptr, nullptr, nullptr, nullptr);
}

LSTATUS RegEnumValue(HKEY hKey, DWORD dwIndex, LPTSTR lpValueName, LPDWORD lpcchValueName,
                     LPDWORD lpReserved, LPDWORD lpType, LPBYTE lpData, LPDWORD lpcbData)
{
    if (lpData != nullptr && lpcbData == nullptr)
        return ERROR_INVALID_PARAMETER;
    KeyHandle key;
    LSTATUS resolved = Resolve(hKey, &key);
    if (resolved != ERROR_SUCCESS)
        return resolved;
    if (!Allows(key, KEY_QUERY_VALUE))
        return ERROR_ACCESS_DENIED;
    std::string name;
    std::string data;
    DWORD type = REG_NONE;
    LSTATUS error = key.store->EnumValue(key.key, dwIndex, &name, &type, &data);
    if (error != ERROR_SUCCESS)
        return error;
    error = CopyName(name, lpValueName, lpcchValueName);
    if (error != ERROR_SUCCESS)
        return error;
    if (lpType != nullptr)
        *lpType = type;
    return CopyData(data, lpData, lpcbData);
}

LSTATUS RegQueryInfoKey(HKEY hKey, LPTSTR lpClass, LPDWORD lpcchClass, LPDWORD lpReserved, LPDWORD lpcSubKeys,
                        LPDWORD lpcbMaxSubKeyLen, LPDWORD lpcbMaxClassLen, LPDWORD lpcValues,
                        LPDWORD lpcbMaxValueNameLen, LPDWORD lpcbMaxValueLen, LPDWORD lpcbSecurityDescriptor,
                        PFILETIME lpftLastWriteTime)
{
    KeyHandle key;
    LSTATUS resolved = Resolve(hKey, &key);
    if (resolved != ERROR_SUCCESS)
        return resolved;
    CRegistryStore::KeyInfo info;
    LSTATUS error = key.store->QueryInfo(key.key, &info);
    if (error != ERROR_SUCCESS)
        return error;
    if (lpClass != nullptr && lpcchClass != nullptr && *lpcchClass > 0)
        *lpClass = '\0';
    for (LPDWORD zero : {lpcchClass, lpcbMaxClassLen, lpcbSecurityDescriptor}) {
        if (zero != nullptr)
            *zero = 0;
    }
    const std::pair<LPDWORD, DWORD> answers[] = {{lpcSubKeys, info.subKeys},
                                                 {lpcbMaxSubKeyLen, info.maxSubKeyLen},
                                                 {lpcValues, info.values},
                                                 {lpcbMaxValueNameLen, info.maxValueNameLen},
                                                 {lpcbMaxValueLen, info.maxValueLen}};
    for (const auto& answer : answers) {
        if (answer.first != nullptr)
            *answer.first = answer.second;
    }
    SetFileTime(lpftLastWriteTime, info.lastWrite);
    return ERROR_SUCCESS;
}

LSTATUS RegDeleteKey(HKEY hKey, LPCTSTR lpSubKey)
{
    if (lpSubKey == nullptr)
        return ERROR_INVALID_PARAMETER;
    return Delete(hKey, lpSubKey, false, false);
}

LSTATUS RegDeleteTree(HKEY hKey, LPCTSTR lpSubKey)
{
    return Delete(hKey, lpSubKey, true, lpSubKey == nullptr);
}

DWORD SHDeleteKey(HKEY hKey, LPCTSTR pszSubKey)
{
    return static_cast<DWORD>(Delete(hKey, pszSubKey, true, pszSubKey == nullptr || *pszSubKey == '\0'));
}

std::string ZulTakeRegistrySetAside()
{
    KeyHandle root;
    Resolve(HKEY_CURRENT_USER, &root);
    std::lock_guard<std::mutex> hold(g_lock);
    std::string aside;
    aside.swap(g_untoldSetAside);
    return aside;
}
