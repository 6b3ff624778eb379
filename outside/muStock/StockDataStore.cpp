/*
 * Keeps named integers and arrays per entry in memory and merges them with an XML file on Save.
 * The public accessors take the store's lock and call Load, which reads the file on first use and
 * again after SetFolder has raised the shared generation number. Setters and removers alter the
 * memory and note in m_changed which value they touched. Save reads the file once more, lays just
 * those values over it, adopts the result and writes it back, so values written by another
 * terminal in the meantime survive.
 */
#include "outside/muStock/StockDataStore.h"

#include "outside/MULog/MULog.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/PathMap.h"
#include "platform/kernel/AppPaths.h"
#include "platform/kernel/ProfileWriteLock.h"

#include <pugixml.hpp>

#include <filesystem>
#include <sstream>
#include <sys/stat.h>

namespace {

const CMULog s_log;

// Guards g_folder and g_generation, which all stores share; a store's own m_lock covers its
// entries.
std::mutex g_folderLock;
std::string g_folder;
// Raised by SetFolder, so that each store reads its file again.
int g_generation = 0;

// Hands out the folder and its generation under one lock, so a caller cannot pair a new folder
// with an old number.
std::string Folder(int& generation)
{
    std::lock_guard<std::mutex> guard(g_folderLock);
    generation = g_generation;
    // Without a folder set, the data lives below the application's writable root.
    if (g_folder.empty())
        return ZulWritableRoot() + "/User/Data";
    return ZulNativePath(g_folder.c_str());
}

// The value of that name as pFrom has it, or none when it has none.
template <typename TValues>
void CarryValue(const TValues* pFrom, TValues& to, const std::string& name)
{
    // An absent value is erased rather than skipped; that is how a removal made in this store
    // reaches the file. An array is carried whole, so its items replace those in the file instead
    // of being mixed with them.
    if (pFrom != nullptr && pFrom->count(name) != 0)
        to[name] = pFrom->at(name);
    else
        to.erase(name);
}

} // namespace

// Keeps the three pointers without copying the texts, so they must outlive the store; string
// literals do.
CStockDataStore::CStockDataStore(LPCSTR pszFile, LPCSTR pszRoot, LPCSTR pszEntry)
    : m_pszFile(pszFile)
    , m_pszRoot(pszRoot)
    , m_pszEntry(pszEntry)
{
}

// NULL or an empty text returns to the default folder. The generation rises even when the folder
// stays the same, which makes this a way to force a new read. Changes a store has not saved by
// then are dropped at its next use.
void CStockDataStore::SetFolder(LPCSTR pszFolder)
{
    std::lock_guard<std::mutex> guard(g_folderLock);
    g_folder = pszFolder != nullptr ? pszFolder : "";
    ++g_generation;
}

std::string CStockDataStore::FilePath() const
{
    int generation = 0;
    return Folder(generation) + "/" + m_pszFile;
}

// Expects the caller to hold m_lock. The loaded generation starts at -1 and the shared one at 0,
// so the first call reads the file; later calls return early until SetFolder raises the number.
void CStockDataStore::Load()
{
    int generation = 0;
    const std::string path = Folder(generation) + "/" + m_pszFile;
    if (generation == m_nLoadedGeneration)
        return;
    // Noted before the read, so an unreadable file is logged once and not parsed again at every
    // access.
    m_nLoadedGeneration = generation;
    m_changed.clear();
    if (!ReadFile(path, m_entries))
        s_log(MULOG_LEVEL_ERROR).Write("CStockDataStore::Load() %s cannot be read", path.c_str());
}

BOOL CStockDataStore::ReadFile(const std::string& path, std::map<std::string, CEntry>& entries) const
{
    // Emptied first, so after a missing or unreadable file the caller holds no entries rather than
    // old ones.
    entries.clear();
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        return TRUE;
    pugi::xml_document doc;
    if (!doc.load_file(path.c_str()))
        return FALSE;
    // Two elements with the same ID fall into one entry: a later integer of the same name wins,
    // while array items are appended. A missing attribute reads as an empty text or 0.
    for (pugi::xml_node node : doc.child(m_pszRoot).children(m_pszEntry)) {
        CEntry& entry = entries[node.attribute("ID").as_string()];
        for (pugi::xml_node value : node.children("Int"))
            entry.m_ints[value.attribute("Name").as_string()] = value.attribute("Value").as_int();
        for (pugi::xml_node array : node.children("Strings")) {
            std::vector<std::string>& items = entry.m_strings[array.attribute("Name").as_string()];
            for (pugi::xml_node item : array.children("Item"))
                items.push_back(item.text().as_string());
        }
        for (pugi::xml_node array : node.children("Ints")) {
            std::vector<int>& items = entry.m_intArrays[array.attribute("Name").as_string()];
            for (pugi::xml_node item : array.children("Item"))
                items.push_back(item.text().as_int());
        }
    }
    return TRUE;
}

void CStockDataStore::Changed(const CString& strKey, EKind kind, LPCSTR pszName)
{
    // Records which value changed, not what it became; Save looks up the state at that time. Being
    // a set, it holds a value once however often it is altered.
    m_changed.emplace(strKey.GetString(), kind, pszName);
}

// On FALSE nValue is left as it was, so a caller can preset a default.
BOOL CStockDataStore::GetInt(const CString& strKey, LPCSTR pszName, int& nValue)
{
    std::lock_guard<std::mutex> guard(m_lock);
    Load();
    auto entry = m_entries.find(strKey.GetString());
    if (pszName == nullptr || entry == m_entries.end())
        return FALSE;
    auto found = entry->second.m_ints.find(pszName);
    if (found == entry->second.m_ints.end())
        return FALSE;
    nValue = found->second;
    return TRUE;
}

// Alters the memory alone; the file follows at the next Save.
BOOL CStockDataStore::SetInt(const CString& strKey, LPCSTR pszName, int nValue)
{
    if (strKey.IsEmpty() || pszName == nullptr || *pszName == '\0')
        return FALSE;
    std::lock_guard<std::mutex> guard(m_lock);
    Load();
    m_entries[strKey.GetString()].m_ints[pszName] = nValue;
    Changed(strKey, kInts, pszName);
    return TRUE;
}

BOOL CStockDataStore::RemoveInt(const CString& strKey, LPCSTR pszName)
{
    std::lock_guard<std::mutex> guard(m_lock);
    Load();
    if (pszName == nullptr)
        return FALSE;
    // Noted even when this store has no such value, because another terminal may have written it
    // since, and Save then removes it from the file too. The result tells just whether it was held
    // here.
    Changed(strKey, kInts, pszName);
    auto entry = m_entries.find(strKey.GetString());
    return entry != m_entries.end() && entry->second.m_ints.erase(pszName) > 0;
}

BOOL CStockDataStore::AddString(const CString& strKey, LPCSTR pszName, LPCSTR pszValue)
{
    if (strKey.IsEmpty() || pszName == nullptr || *pszName == '\0' || pszValue == nullptr)
        return FALSE;
    std::lock_guard<std::mutex> guard(m_lock);
    Load();
    m_entries[strKey.GetString()].m_strings[pszName].push_back(pszValue);
    Changed(strKey, kStrings, pszName);
    return TRUE;
}

// The member pointer selects the text or the integer arrays, so one search serves both. The caller
// must hold m_lock and finish with the returned pointer before releasing it.
template <typename T>
const std::vector<T>* CStockDataStore::FindArray(
    const CString& strKey, LPCSTR pszName, std::map<std::string, std::vector<T>> CEntry::*pArrays)
{
    Load();
    auto entry = m_entries.find(strKey.GetString());
    if (pszName == nullptr || entry == m_entries.end())
        return nullptr;
    auto found = (entry->second.*pArrays).find(pszName);
    return found == (entry->second.*pArrays).end() ? nullptr : &found->second;
}

BOOL CStockDataStore::GetString(const CString& strKey, LPCSTR pszName, int nIndex, CString& strValue)
{
    std::lock_guard<std::mutex> guard(m_lock);
    const std::vector<std::string>* pItems = FindArray(strKey, pszName, &CEntry::m_strings);
    // Indexes count from 0; one outside the array gives FALSE and leaves strValue alone.
    if (pItems == nullptr || nIndex < 0 || nIndex >= static_cast<int>(pItems->size()))
        return FALSE;
    strValue = (*pItems)[static_cast<size_t>(nIndex)].c_str();
    return TRUE;
}

int CStockDataStore::GetStringCount(const CString& strKey, LPCSTR pszName)
{
    std::lock_guard<std::mutex> guard(m_lock);
    const std::vector<std::string>* pItems = FindArray(strKey, pszName, &CEntry::m_strings);
    return pItems == nullptr ? 0 : static_cast<int>(pItems->size());
}

BOOL CStockDataStore::AddArrayInt(const CString& strKey, LPCSTR pszName, int nValue)
{
    if (strKey.IsEmpty() || pszName == nullptr || *pszName == '\0')
        return FALSE;
    std::lock_guard<std::mutex> guard(m_lock);
    Load();
    m_entries[strKey.GetString()].m_intArrays[pszName].push_back(nValue);
    Changed(strKey, kIntArrays, pszName);
    return TRUE;
}

BOOL CStockDataStore::GetArrayInt(const CString& strKey, LPCSTR pszName, int nIndex, int& nValue)
{
    std::lock_guard<std::mutex> guard(m_lock);
    const std::vector<int>* pItems = FindArray(strKey, pszName, &CEntry::m_intArrays);
    if (pItems == nullptr || nIndex < 0 || nIndex >= static_cast<int>(pItems->size()))
        return FALSE;
    nValue = (*pItems)[static_cast<size_t>(nIndex)];
    return TRUE;
}

BOOL CStockDataStore::RemoveArrayInts(const CString& strKey, LPCSTR pszName)
{
    std::lock_guard<std::mutex> guard(m_lock);
    Load();
    if (pszName == nullptr)
        return FALSE;
    Changed(strKey, kIntArrays, pszName);
    auto entry = m_entries.find(strKey.GetString());
    return entry != m_entries.end() && entry->second.m_intArrays.erase(pszName) > 0;
}

BOOL CStockDataStore::RemoveStrings(const CString& strKey, LPCSTR pszName)
{
    std::lock_guard<std::mutex> guard(m_lock);
    Load();
    if (pszName == nullptr)
        return FALSE;
    Changed(strKey, kStrings, pszName);
    auto entry = m_entries.find(strKey.GetString());
    return entry != m_entries.end() && entry->second.m_strings.erase(pszName) > 0;
}

BOOL CStockDataStore::Save()
{
    std::lock_guard<std::mutex> guard(m_lock);
    // If the folder was changed since the last use, this reads the new folder's file and drops
    // pending changes, so they are not written to the wrong place.
    Load();
    const std::string path = FilePath();
    // The error is not looked at here; a folder that could not be made shows when the file is
    // created below.
    std::error_code error;
    std::filesystem::create_directories(path.substr(0, path.rfind('/')), error);
    // Taken before the file is read again and held until the function returns, so reading, merging
    // and writing form one step among writers that use this lock.
    CProfileWriteLock writeLock(path);
    std::map<std::string, CEntry> saved;
    // A file that cannot be read is replaced by what this store holds.
    if (ReadFile(path, saved)) {
        // If the file now has A=5 and B=2, and this store set A to 1 but never touched B, the
        // result is A=1 and B=2.
        for (const auto& [key, kind, name] : m_changed) {
            const auto own = m_entries.find(key);
            const CEntry* pOwn = own == m_entries.end() ? nullptr : &own->second;
            CEntry& entry = saved[key];
            if (kind == kInts)
                CarryValue(pOwn != nullptr ? &pOwn->m_ints : nullptr, entry.m_ints, name);
            else if (kind == kStrings)
                CarryValue(pOwn != nullptr ? &pOwn->m_strings : nullptr, entry.m_strings, name);
            else
                CarryValue(pOwn != nullptr ? &pOwn->m_intArrays : nullptr, entry.m_intArrays, name);
        }
        m_entries = std::move(saved);
    }
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = doc.append_child(m_pszRoot);
    for (const auto& entry : m_entries) {
        // Removing the last value leaves an empty entry, and so does merging the removal of an
        // unknown one; neither gets an element in the file.
        if (entry.second.m_ints.empty() && entry.second.m_strings.empty() && entry.second.m_intArrays.empty())
            continue;
        pugi::xml_node node = root.append_child(m_pszEntry);
        node.append_attribute("ID") = entry.first.c_str();
        for (const auto& value : entry.second.m_ints) {
            pugi::xml_node item = node.append_child("Int");
            item.append_attribute("Name") = value.first.c_str();
            item.append_attribute("Value") = value.second;
        }
        for (const auto& array : entry.second.m_strings) {
            pugi::xml_node strings = node.append_child("Strings");
            strings.append_attribute("Name") = array.first.c_str();
            for (const std::string& text : array.second)
                strings.append_child("Item").text() = text.c_str();
        }
        for (const auto& array : entry.second.m_intArrays) {
            pugi::xml_node ints = node.append_child("Ints");
            ints.append_attribute("Name") = array.first.c_str();
            for (int nValue : array.second)
                ints.append_child("Item").text() = nValue;
        }
    }
    // The document is built completely in memory, so the atomic file receives finished bytes in a
    // single write.
    std::ostringstream text;
    doc.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    const std::string bytes = text.str();
    CAtomicFile file;
    if (!file.Create(path) || !file.Write(bytes.data(), bytes.size()) || !file.Commit()) {
        s_log(MULOG_LEVEL_ERROR).Write("CStockDataStore::Save() %s cannot be written", path.c_str());
        return FALSE;
    }
    // Cleared only after the commit. A failed save returns earlier and keeps the list, so the next
    // Save carries the same changes again.
    m_changed.clear();
    return TRUE;
}
