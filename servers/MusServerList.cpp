/*
 * Finds the login servers and holds them as fixed-size byte records. Load tries the configuration
 * file, then the registry, then the string table, and the last two write the file so that a later
 * start can read it. Each reader empties the list first, so the sources do not mix. SetFolder has
 * to come before Load: without a path the file is neither read nor written.
 */
#include "servers/MusServerList.h"

#include "base/AppRegConfig.h"
#include "base/TextUtil.h"
#include "platform/mfc.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/muUtil/XMLHelper.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/PathMap.h"
#include "platform/win32.h"

#include <cstring>
#include <string>

namespace {
const CMULog s_log;

const int kNameMax = 64;
const int kAddressMax = 128;
const int kPathMax = 260;

void CopyCut(BYTE* pRecord, int nOffset, const char* pszText, int nMax)
{
    // Longer text is cut at nMax bytes. No terminator is written, so the record must have been
    // zeroed beforehand.
    size_t nLength = std::min(std::strlen(pszText), static_cast<size_t>(nMax));
    std::memcpy(pRecord + nOffset, pszText, nLength);
}

const char* Text(const void* pRecord, int nOffset)
{
    return static_cast<const char*>(pRecord) + nOffset;
}

WORD BackupFlag(const void* pRecord)
{
    WORD wBackup = 0;
    // Copying the bytes reads the flag whatever the alignment of its offset.
    std::memcpy(&wBackup, static_cast<const BYTE*>(pRecord) + MUS_SERVER_BACKUP_OFFSET, sizeof wBackup);
    return wBackup;
}

std::string Escaped(const char* pszText)
{
    std::string out;
    // The attributes are written in single quotes, so an apostrophe in a value would end it early;
    // a'b becomes a&apos;b.
    for (const char* p = pszText; *p != '\0'; ++p) {
        switch (*p) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '\'': out += "&apos;"; break;
        case '"': out += "&quot;"; break;
        default: out += *p; break;
        }
    }
    return out;
}
}

// SSL stays on unless the configuration file says otherwise, so a list from the registry or the
// string table of a new object starts with it on.
CMusServerList::CMusServerList() : m_bEnableHostSel(0), m_bEnableSSL(1) {}

CMusServerList::~CMusServerList()
{
    RemoveAll();
}

void CMusServerList::RemoveAll()
{
    // The records were made as BYTE arrays and must be deleted as such, since the array knows them
    // only as untyped pointers.
    for (INT_PTR i = 0; i < m_arrServers.GetSize(); ++i)
        delete[] static_cast<BYTE*>(m_arrServers[i]);
    m_arrServers.RemoveAll();
}

void CMusServerList::SetFolder(CString strFolder)
{
    m_strPath = strFolder + "\\Mus.cfg";
}

BOOL CMusServerList::Load()
{
    if (ReadConfigFile())
        return TRUE;
    if (ReadFromRegistry()) {
        WriteConfigFile();
        DeleteOldRegistryKey();
        return TRUE;
    }
    if (ReadFromStringTable()) {
        WriteConfigFile();
        return TRUE;
    }
    return FALSE;
}

void CMusServerList::CopyTo(CPtrArray* pArray) const
{
    if (pArray == NULL)
        return;
    // The copied pointers stay valid until the list is read again or destroyed. The caller must
    // not delete them, and what pArray already holds is kept.
    for (INT_PTR i = 0; i < m_arrServers.GetSize(); ++i)
        pArray->Add(m_arrServers[i]);
}

BOOL CMusServerList::ReadConfigFile()
{
    RemoveAll();
    pugi::xml_document doc;
    if (m_strPath.IsEmpty() || !CXMLHelper::ParseXMLFile(m_strPath, doc))
        return FALSE;
    pugi::xml_node server = doc.select_node("/Config/Server").node();
    if (!server)
        return FALSE;
    // Without the attribute the former setting is kept.
    if (pugi::xml_attribute ssl = server.attribute("EnableSSL"))
        m_bEnableSSL = static_cast<short>(ssl.as_int());
    for (pugi::xml_node child = server.first_child(); child; child = child.next_sibling()) {
        // Comments and text between the entries are skipped; an element of whatever name is taken
        // as a server.
        if (child.type() != pugi::node_element)
            continue;
        // The trailing parentheses zero the record, which supplies the terminators CopyCut leaves
        // out.
        BYTE* pRecord = new BYTE[MUS_SERVER_RECORD_SIZE]();
        CopyCut(pRecord, MUS_SERVER_NAME_OFFSET, child.attribute("Name").value(), kNameMax);
        CopyCut(pRecord, MUS_SERVER_ADDRESS_OFFSET, child.attribute("IP").value(), kAddressMax);
        CopyCut(pRecord, MUS_SERVER_PATH_OFFSET, child.attribute("Path").value(), kPathMax);
        // A missing attribute reads as an empty text, so an entry without an IP or a Path is
        // dropped here. A missing Name is accepted.
        if (*Text(pRecord, MUS_SERVER_ADDRESS_OFFSET) == '\0' || *Text(pRecord, MUS_SERVER_PATH_OFFSET) == '\0') {
            delete[] pRecord;
            continue;
        }
        WORD wBackup = child.attribute("Backup").value()[0] == '1' ? 1 : 0;
        std::memcpy(pRecord + MUS_SERVER_BACKUP_OFFSET, &wBackup, sizeof wBackup);
        m_arrServers.Add(pRecord);
    }
    // TRUE means that the Server element was found, even if none of its entries was kept; Load
    // then does not try the other sources.
    return TRUE;
}

CString CMusServerList::GetOldRegistryPath()
{
    return CAppRegConfig::GetUserKeyPath() + "\\Mus";
}

BOOL CMusServerList::ReadFromRegistry()
{
    RemoveAll();
    HKEY hKey = NULL;
    if (::RegOpenKeyEx(HKEY_LOCAL_MACHINE, GetOldRegistryPath(), 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return FALSE;
    for (int i = 0; i < 2; ++i) {
        char szValue[512] = {};
        DWORD dwType = 0;
        // One byte is held back from the query, so the text ends in a zero even when the stored
        // value has none. A value longer than 511 bytes fails the query and is passed over.
        DWORD cbValue = sizeof(szValue) - 1;
        if (::RegQueryValueEx(hKey, i == 0 ? "Primary" : "Backup", NULL, &dwType, reinterpret_cast<BYTE*>(szValue),
                &cbValue)
                == ERROR_SUCCESS
            && dwType == REG_SZ)
            AddServer(szValue, i == 0);
    }
    ::RegCloseKey(hKey);
    // The count decides, because AddServer also returns TRUE for an entry it could not split.
    return m_arrServers.GetSize() > 0;
}

BOOL CMusServerList::ReadFromStringTable()
{
    RemoveAll();
    AddServer(LoadResString(65001), TRUE);
    AddServer(LoadResString(65002), FALSE);
    return m_arrServers.GetSize() > 0;
}

BOOL CMusServerList::AddServer(CString strEntry, BOOL bPrimary)
{
    if (strEntry.IsEmpty())
        return FALSE;
    // The first slash divides the entry: "host/a/b" gives the address "host" and the path "a/b".
    // The name stays empty.
    int nSlash = strEntry.Find('/');
    if (nSlash < 0)
        return TRUE;
    BYTE* pRecord = new BYTE[MUS_SERVER_RECORD_SIZE]();
    CopyCut(pRecord, MUS_SERVER_ADDRESS_OFFSET, strEntry.Left(nSlash), kAddressMax);
    CopyCut(pRecord, MUS_SERVER_PATH_OFFSET, strEntry.Mid(nSlash + 1), kPathMax);
    WORD wBackup = bPrimary ? 0 : 1;
    std::memcpy(pRecord + MUS_SERVER_BACKUP_OFFSET, &wBackup, sizeof wBackup);
    m_arrServers.Add(pRecord);
    return TRUE;
}

BOOL CMusServerList::WriteConfigFile()
{
    if (m_strPath.IsEmpty())
        return FALSE;
    std::string text = "<?xml version='1.0' encoding='UTF-8' ?>\r\n<Config>\r\n";
    text += "<Server EnableHostSel='" + std::to_string(m_bEnableHostSel == 1 ? 1 : 0) + "' EnableSSL='"
        + std::to_string(m_bEnableSSL == 1 ? 1 : 0) + "' >\r\n";
    for (INT_PTR i = 0; i < m_arrServers.GetSize(); ++i) {
        const void* pRecord = m_arrServers[i];
        text += "<Mus Name='" + Escaped(Text(pRecord, MUS_SERVER_NAME_OFFSET)) + "' IP='"
            + Escaped(Text(pRecord, MUS_SERVER_ADDRESS_OFFSET)) + "' Path='"
            + Escaped(Text(pRecord, MUS_SERVER_PATH_OFFSET)) + "' Backup='" + std::to_string(BackupFlag(pRecord))
            + "' />\r\n";
    }
    text += "</Server>\r\n</Config>";
    CAtomicFile file;
    // The steps depend on one another and stop at the first failure, which is logged with the
    // path.
    if (!file.Create(ZulNativePath(m_strPath)) || !file.Write(text.data(), text.size()) || !file.Commit()) {
        s_log(MULOG_LEVEL_ERROR).Write("CMusServerList::WriteConfigFile() - %s cannot be written", (LPCTSTR)m_strPath);
        return FALSE;
    }
    return TRUE;
}

void CMusServerList::DeleteOldRegistryKey()
{
    HKEY hKey = NULL;
    // When the key cannot be opened for writing, the old values simply stay.
    if (::RegOpenKeyEx(HKEY_LOCAL_MACHINE, GetOldRegistryPath(), 0, KEY_WRITE, &hKey) != ERROR_SUCCESS)
        return;
    ::RegDeleteValue(hKey, "Primary");
    ::RegDeleteValue(hKey, "Backup");
    ::RegCloseKey(hKey);
}
