/*
 * Keeps named values in memory and in a file of "name=Base64" lines. Load replaces the map with
 * what the file holds, and Save writes the whole map back, so a change needs Load, Set and Save in
 * that order. Store and Fetch do this with a temporary object for a single name.
 */
#include "base/SecretStore.h"

#include "base/Base64Text.h"
#include "outside/MULog/MULog.h"
#include "platform/core/AtomicFile.h"
#include "platform/kernel/AppPaths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace {
const CMULog s_log;

BOOL IsValidName(LPCTSTR lpszName)
{
    // The name is written as it is, so a '=' or a line break in it would make its line read back
    // as something else.
    if (lpszName == NULL || *lpszName == '\0')
        return FALSE;
    for (const char* p = lpszName; *p != '\0'; ++p)
        if (*p == '=' || *p == '\r' || *p == '\n')
            return FALSE;
    return TRUE;
}
}

std::string CSecretStore::GetDefaultPath()
{
    return ZulWritableRoot() + "/Config/Secrets.dat";
}

CSecretStore::CSecretStore(const std::string& strPath) : m_strPath(strPath.empty() ? GetDefaultPath() : strPath) {}

BOOL CSecretStore::Load()
{
    m_values.clear();
    struct stat st = {};
    if (::stat(m_strPath.c_str(), &st) != 0)
        return FALSE;
    // The file must be a regular one, owned by the effective user and closed to group and others:
    // mode 0600 passes, 0640 is ignored.
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        s_log(MULOG_LEVEL_ERROR).Write("CSecretStore::Load() - %s is not the user's private file: ignored",
            m_strPath.c_str());
        return FALSE;
    }
    std::ifstream in(m_strPath);
    if (!in)
        return FALSE;
    std::string line;
    while (std::getline(in, line)) {
        // Files with CRLF line ends are read too.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The first '=' ends the name; any later ones are Base64 padding and belong to the value.
        size_t nEquals = line.find('=');
        if (nEquals == std::string::npos || nEquals == 0)
            continue;
        CString strValue;
        if (DecodeBase64Text(line.substr(nEquals + 1).c_str(), strValue) && !strValue.IsEmpty())
            m_values[line.substr(0, nEquals)] = strValue;
    }
    return TRUE;
}

BOOL CSecretStore::Save()
{
    std::string strFolder = m_strPath.substr(0, m_strPath.rfind('/'));
    // Makes only the last folder level, so its parent has to exist; a folder already there is
    // fine.
    if (!strFolder.empty() && ::mkdir(strFolder.c_str(), 0700) != 0 && errno != EEXIST)
        return FALSE;
    std::string strText;
    for (const auto& [name, value] : m_values)
        strText += name + "=" + (LPCTSTR)EncodeBase64Text(value) + "\n";
    // The mode is set before the first byte is written, and it is the one Load asks for.
    CAtomicFile file;
    // A replaced file keeps its mode: the new one is made private before it takes the name.
    if (!file.Create(m_strPath) || ::fchmod(file.GetDescriptor(), S_IRUSR | S_IWUSR) != 0
        || !file.Write(strText.data(), strText.size()) || !file.Commit()) {
        s_log(MULOG_LEVEL_ERROR).Write("CSecretStore::Save() - %s cannot be written", m_strPath.c_str());
        return FALSE;
    }
    return TRUE;
}

CString CSecretStore::Get(LPCTSTR lpszName) const
{
    // An empty result means the name is absent: Set erases on an empty value and Load skips empty
    // ones.
    auto it = lpszName != NULL ? m_values.find(lpszName) : m_values.end();
    return it != m_values.end() ? it->second : CString();
}

void CSecretStore::Set(LPCTSTR lpszName, LPCTSTR lpszValue)
{
    if (!IsValidName(lpszName))
        return;
    if (lpszValue == NULL || *lpszValue == '\0')
        m_values.erase(lpszName);
    else
        m_values[lpszName] = lpszValue;
}

BOOL CSecretStore::Store(LPCTSTR lpszName, LPCTSTR lpszValue)
{
    CSecretStore store;
    // The result is not needed: with no file yet, the store simply starts empty.
    store.Load();
    // An unchanged value costs no write, and removing an absent name succeeds without creating a
    // file.
    if (store.Get(lpszName) == CString(lpszValue != NULL ? lpszValue : ""))
        return TRUE;
    store.Set(lpszName, lpszValue);
    return store.Save();
}

CString CSecretStore::Fetch(LPCTSTR lpszName)
{
    CSecretStore store;
    store.Load();
    return store.Get(lpszName);
}
