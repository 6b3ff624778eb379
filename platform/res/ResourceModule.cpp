#include "platform/res/ResourceModule.h"

#include "platform/kernel/AsideThread.h"
#include "platform/res/ResourceFile.h"
#include "platform/res/ResourceParser.h"
#include "platform/user/Window.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <utility>

std::string CResourceModule::Key(LPCTSTR typeOrName)
{
    if (typeOrName == nullptr)
        return std::string();
    if (IS_INTRESOURCE(typeOrName))
        return "#" + std::to_string(reinterpret_cast<ULONG_PTR>(typeOrName));
    std::string key(typeOrName);
    // Win32 reads "#123" as the number 123.
    if (key.size() > 1 && key[0] == '#' && std::all_of(key.begin() + 1, key.end(), ::isdigit))
        return "#" + std::to_string(std::strtoul(key.c_str() + 1, nullptr, 10));
    for (char& ch : key)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return key;
}

namespace {

// A pack of some 160 files takes longer to read than Qt to start, which waits
// for it: a folder is read by a thread for each this many of its files, when
// that makes two or more.
const size_t kFilesPerPart = 40;
const size_t kMostParts = 4;

// Parses the files of FILES whose indexes NEXT hands out, until it hands out
// none or one fails.
template <class Next>
BOOL ParseFiles(CResourceModule& module, const std::string& folder, int folderFd,
    const std::vector<std::string>& files, Next next, std::string& error)
{
    CResourceParser parser(module, folder, folderFd);
    for (size_t i = next(); i < files.size(); i = next()) {
        const std::string& name = files[i];
        std::string text;
        if (!CResourceFile::Read(folderFd, name.c_str(), text)) {
            // A folder named like a resource file holds none.
            struct stat info = {};
            if (fstatat(folderFd, name.c_str(), &info, 0) == 0 && S_ISDIR(info.st_mode))
                continue;
            error = folder + "/" + name + ": unreadable";
            return FALSE;
        }
        if (!parser.Parse(text, folder + "/" + name, error))
            return FALSE;
    }
    return TRUE;
}

} // namespace

BOOL CResourceModule::LoadFolder(const std::string& folder, std::string& error)
{
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) {
        error = folder + ": no such folder";
        return FALSE;
    }
    std::vector<std::string> files;
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name.size() > 3 && strcasecmp(name.c_str() + name.size() - 3, ".rc") == 0)
            files.push_back(name);
    }
    std::sort(files.begin(), files.end());
    const int folderFd = dirfd(dir);
    size_t nNext = 0;
    BOOL loaded = LoadInParts(folder, folderFd, files)
        || ParseFiles(*this, folder, folderFd, files, [&nNext] { return nNext++; }, error);
    closedir(dir);
    return loaded;
}

// Without a failure or a resource defined twice, what the files define does
// not hang on the order they are read in. Else this module is left as it
// was: the files are then read in turn, which says what failed where and
// keeps what came before it, as always.
BOOL CResourceModule::LoadInParts(const std::string& folder, int folderFd, const std::vector<std::string>& files)
{
    const size_t nParts = std::min(kMostParts, files.size() / kFilesPerPart);
    if (nParts < 2 || !m_strings.empty() || !m_entries.empty() || m_version)
        return FALSE;
    std::vector<CResourceModule> parts(nParts);
    std::vector<BOOL> parsed(nParts, FALSE);
    std::atomic<size_t> nNext {0};
    auto parse = [&](size_t i) {
        std::string ignored;
        parsed[i] = ParseFiles(parts[i], folder, folderFd, files, [&nNext] { return nNext++; }, ignored);
    };
    std::vector<CAsideThread> aside;
    for (size_t i = 1; i < nParts; ++i)
        aside.emplace_back([&parse, i] { parse(i); });
    parse(0);
    for (CAsideThread& thread : aside)
        thread.join();
    if (std::find(parsed.begin(), parsed.end(), FALSE) != parsed.end())
        return FALSE;
    CResourceModule whole = std::move(parts[0]);
    for (size_t i = 1; i < nParts; ++i) {
        if (!whole.TakeFrom(parts[i]))
            return FALSE;
    }
    *this = std::move(whole);
    return TRUE;
}

// Map nodes move across whole; what stays behind is defined on both sides.
BOOL CResourceModule::TakeFrom(CResourceModule& part)
{
    for (auto& [language, strings] : part.m_strings) {
        m_strings[language].merge(strings);
        if (!strings.empty())
            return FALSE;
    }
    for (auto& [type, names] : part.m_entries) {
        auto& byName = m_entries[type];
        byName.merge(names);
        for (auto& [name, languages] : names) {
            byName[name].merge(languages);
            if (!languages.empty())
                return FALSE;
        }
    }
    if (part.m_version) {
        if (m_version)
            return FALSE;
        m_version = std::move(part.m_version);
    }
    return TRUE;
}

BOOL CResourceModule::LoadText(
    const std::string& text, const std::string& fileName, const std::string& folder, std::string& error)
{
    CResourceParser parser(*this, folder);
    return parser.Parse(text, fileName, error);
}

const CString* CResourceModule::FindString(UINT nId, WORD wLanguage) const
{
    for (WORD language : {wLanguage, WORD(0)}) {
        auto table = m_strings.find(language);
        if (table == m_strings.end())
            continue;
        auto it = table->second.find(nId);
        if (it != table->second.end())
            return &it->second;
    }
    for (const auto& table : m_strings) {
        auto it = table.second.find(nId);
        if (it != table.second.end())
            return &it->second;
    }
    return nullptr;
}

const CResourceEntry* CResourceModule::Find(const std::string& type, const std::string& name, WORD wLanguage) const
{
    auto byType = m_entries.find(type);
    if (byType == m_entries.end())
        return nullptr;
    auto byName = byType->second.find(name);
    if (byName == byType->second.end() || byName->second.empty())
        return nullptr;
    for (WORD language : {wLanguage, WORD(0)}) {
        auto it = byName->second.find(language);
        if (it != byName->second.end())
            return it->second.get();
    }
    return byName->second.begin()->second.get();
}

const CResourceEntry* CResourceModule::FindExact(
    const std::string& type, const std::string& name, WORD wLanguage) const
{
    auto byType = m_entries.find(type);
    if (byType == m_entries.end())
        return nullptr;
    auto byName = byType->second.find(name);
    if (byName == byType->second.end())
        return nullptr;
    auto it = byName->second.find(wLanguage);
    return it == byName->second.end() ? nullptr : it->second.get();
}

std::vector<std::string> CResourceModule::Names(const std::string& type) const
{
    std::vector<std::string> names;
    auto byType = m_entries.find(type);
    if (byType != m_entries.end())
        for (const auto& byName : byType->second)
            names.push_back(byName.first);
    return names;
}

BOOL CResourceModule::AddString(WORD wLanguage, UINT nId, CString text)
{
    // A file's strings mostly come in rising order: each goes in at the end.
    std::map<UINT, CString>& table = m_strings[wLanguage];
    const size_t before = table.size();
    table.emplace_hint(table.end(), nId, std::move(text));
    return table.size() != before ? TRUE : FALSE;
}

CResourceEntry* CResourceModule::Add(const std::string& type, const std::string& name, WORD wLanguage)
{
    auto& slot = m_entries[type][name][wLanguage];
    if (slot)
        return nullptr;
    slot = std::make_unique<CResourceEntry>();
    return slot.get();
}

BOOL CResourceModule::SetVersion(const ZUL_VERSIONRECORD& record)
{
    if (m_version)
        return FALSE;
    m_version = record;
    return TRUE;
}

WORD ZulUserLanguage()
{
    const char* value = nullptr;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        value = std::getenv(name);
        if (value != nullptr && *value != '\0')
            break;
    }
    if (value == nullptr)
        return 0;
    std::string locale(value);
    if (locale.rfind("zh", 0) == 0) {
        bool traditional = locale.find("TW") != std::string::npos || locale.find("HK") != std::string::npos ||
            locale.find("MO") != std::string::npos || locale.find("Hant") != std::string::npos;
        return traditional ? 0x0404 : 0x0804;
    }
    if (locale.rfind("en", 0) == 0)
        return 0x0409;
    return 0;
}
