/*
 * Lists the resources of a loaded module and rewrites the raw-data resources of a module folder.
 * An update starts by creating an object in memory, filled from the folder's generated list unless
 * the caller wants to start empty. Changes touch only that object, and the folder is written when
 * the update ends without being discarded. The object's address serves as the update handle, so it
 * lives from BeginUpdateResource to EndUpdateResource, which frees it on success and failure
 * alike.
 */
#include "platform/res/ResourceUpdate.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/PathMap.h"
#include "platform/kernel/Error.h"
#include "platform/res/ResourceModules.h"
#include "platform/res/Resources.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace {

const char kListFile[] = "rcdata.rc";
const char kEntryFolder[] = "rcdata";

// The raw-data resources of a module folder while an update is open, by name key.
struct CResourceUpdate {
    std::string folder;
    // Being ordered by key, the map makes the generated list come out in the same order for the
    // same set of resources.
    std::map<std::string, std::vector<BYTE>> entries;
};

// A file name that keeps the key readable: letters, digits, '.' and '-'
// stay, any other byte becomes "_XX".
std::string EntryFileName(const std::string& key)
{
    // Different keys get different file names because '_' is escaped as well: "A_B" becomes
    // "A_5FB", and the numbered key "#101" becomes "_23101".
    std::string file;
    for (unsigned char ch : key) {
        if (std::isalnum(ch) || ch == '.' || ch == '-') {
            file += static_cast<char>(ch);
        } else {
            // Room for the underscore, two hex digits and the NUL. An unsigned char needs no more
            // than two digits.
            char hex[4];
            std::snprintf(hex, sizeof hex, "_%02X", ch);
            file += hex;
        }
    }
    // "." and ".." name folders.
    return file.find_first_not_of('.') == std::string::npos ? "_" + file : file;
}

// A text of the resource language.
std::string Quoted(const std::string& text)
{
    // A quote is doubled and a backslash escaped, so a"b is written as "a""b" and neither can end
    // the text early.
    std::string quoted = "\"";
    for (char ch : text) {
        if (ch == '"')
            quoted += "\"\"";
        else if (ch == '\\')
            quoted += "\\\\";
        else if (ch == '\n')
            quoted += "\\n";
        else if (ch == '\r')
            quoted += "\\r";
        else if (ch == '\t')
            quoted += "\\t";
        else
            quoted += ch;
    }
    return quoted + "\"";
}

std::string NameInList(const std::string& key)
{
    // A numbered key goes into the list as a bare number, "#101" as 101. A lone "#" has no digits
    // after it and is quoted like other text.
    return key.size() > 1 && key[0] == '#' ? key.substr(1) : Quoted(key);
}

BOOL WriteThroughTemporary(const std::filesystem::path& path, const std::string& bytes)
{
    // Commit is reached only after Create and Write have both succeeded, so a partly written file
    // does not replace the old one.
    CAtomicFile file;
    return file.Create(path.string()) && file.Write(bytes.data(), bytes.size()) && file.Commit();
}

// The entries the folder's list names now; the folder's other resource
// files are not read, so an update never takes over what they declare.
BOOL ReadListedEntries(const std::string& folder, std::map<std::string, std::vector<BYTE>>& entries)
{
    const std::filesystem::path list = std::filesystem::path(folder) / kListFile;
    std::error_code error;
    // A folder without a list simply has no entries yet; its first update starts from there.
    if (!std::filesystem::exists(list, error))
        return TRUE;
    std::ifstream in(list, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    CResourceModule module;
    std::string failure;
    if (!in || !module.LoadText(text.str(), list.string(), folder, failure))
        return FALSE;
    const std::string type = CResourceModule::Key(RT_RCDATA);
    // The bytes are copied into the map because the parsed module ends with this function.
    for (const std::string& name : module.Names(type))
        if (const CResourceEntry* entry = module.FindExact(type, name, 0))
            entries[name] = entry->bytes;
    return TRUE;
}

// The order matters: data files first, then the list that names them, then the removal of
// leftovers. If a step fails before the list is replaced, the old list stays and the files it
// names are still there, though some may already hold new bytes.
BOOL WriteEntries(const CResourceUpdate& update)
{
    const std::filesystem::path folder(update.folder);
    const std::filesystem::path entryFolder = folder / kEntryFolder;
    std::error_code error;
    std::filesystem::create_directories(entryFolder, error);
    if (error)
        return FALSE;
    std::string list = "// Written by the resource update: one raw-data resource per file.\n";
    std::set<std::string> kept;
    for (const auto& entry : update.entries) {
        const std::string file = EntryFileName(entry.first);
        if (!WriteThroughTemporary(entryFolder / file,
                std::string(reinterpret_cast<const char*>(entry.second.data()), entry.second.size())))
            return FALSE;
        kept.insert(file);
        // Key "#101" gives the line: 101 RCDATA "rcdata/_23101".
        list += NameInList(entry.first) + " RCDATA " + Quoted(std::string(kEntryFolder) + "/" + file) + "\n";
    }
    if (!WriteThroughTemporary(folder / kListFile, list))
        return FALSE;
    // Files of removed entries go once the list no longer names them.
    for (const auto& item : std::filesystem::directory_iterator(entryFolder, error))
        if (item.is_regular_file() && kept.count(item.path().filename().string()) == 0)
            std::filesystem::remove(item.path(), error);
    return TRUE;
}

} // namespace

BOOL EnumResourceNames(HMODULE hModule, LPCTSTR lpType, ENUMRESNAMEPROC lpEnumFunc, LONG_PTR lParam)
{
    // The shared pointer keeps the module's data alive while the callbacks run.
    std::shared_ptr<const CResourceModule> module = CResourceModules::Get(hModule);
    if (!module || lpType == nullptr || lpEnumFunc == nullptr) {
        SetLastError(module ? ERROR_INVALID_PARAMETER : ERROR_RESOURCE_DATA_NOT_FOUND);
        return FALSE;
    }
    const std::vector<std::string> names = module->Names(CResourceModule::Key(lpType));
    if (names.empty()) {
        SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
        return FALSE;
    }
    for (const std::string& name : names) {
        // The callback gets a writable pointer, so it is given a copy. That copy lasts for this
        // one call, and a callback that wants to keep the name has to copy it.
        std::string text = name;
        LPTSTR lpName = name.size() > 1 && name[0] == '#'
            ? MAKEINTRESOURCE(static_cast<WORD>(std::stoul(name.substr(1))))
            : text.data();
        if (!lpEnumFunc(hModule, lpType, lpName, lParam)) {
            SetLastError(ERROR_RESOURCE_ENUM_USER_STOP);
            return FALSE;
        }
    }
    return TRUE;
}

HANDLE BeginUpdateResource(LPCTSTR pFileName, BOOL bDeleteExistingResources)
{
    if (pFileName == nullptr || *pFileName == '\0') {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto update = std::make_unique<CResourceUpdate>();
    update->folder = ZulNativePath(pFileName);
    std::error_code error;
    if (!std::filesystem::is_directory(update->folder, error)) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return nullptr;
    }
    // When existing resources are to be deleted, the list is not read. The map stays empty, and
    // ending the update leaves just the entries added in between.
    if (!bDeleteExistingResources && !ReadListedEntries(update->folder, update->entries)) {
        SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
        return nullptr;
    }
    // From here the handle owns the object; the early returns above free it through the
    // unique_ptr.
    return reinterpret_cast<HANDLE>(update.release());
}

BOOL UpdateResource(HANDLE hUpdate, LPCTSTR lpType, LPCTSTR lpName, WORD, LPVOID lpData, DWORD cb)
{
    // The handle has to come from BeginUpdateResource and must not have been ended yet, because it
    // is used directly as a pointer.
    auto* update = reinterpret_cast<CResourceUpdate*>(hUpdate);
    if (update == nullptr || lpType == nullptr || lpName == nullptr) {
        SetLastError(update == nullptr ? ERROR_INVALID_HANDLE : ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Keys are compared because a type can arrive as a number packed into the pointer or as text,
    // so the pointers themselves say nothing about equality.
    if (CResourceModule::Key(lpType) != CResourceModule::Key(RT_RCDATA)) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return FALSE;
    }
    const std::string name = CResourceModule::Key(lpName);
    if (lpData == nullptr || cb == 0) {
        // Removing a name that is not there also succeeds.
        update->entries.erase(name);
        return TRUE;
    }
    const BYTE* bytes = static_cast<const BYTE*>(lpData);
    // The data is copied, so the caller may free its buffer at once. A second call for the same
    // name replaces the first, and the language argument plays no part.
    update->entries[name].assign(bytes, bytes + cb);
    return TRUE;
}

BOOL EndUpdateResource(HANDLE hUpdate, BOOL fDiscard)
{
    // Takes the object back from the handle, so it is freed on each way out. The handle is dead
    // afterwards, even when writing failed, and the update cannot be retried with it.
    std::unique_ptr<CResourceUpdate> update(reinterpret_cast<CResourceUpdate*>(hUpdate));
    if (!update) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (fDiscard)
        return TRUE;
    if (!WriteEntries(*update)) {
        SetLastError(ERROR_WRITE_FAULT);
        return FALSE;
    }
    return TRUE;
}
