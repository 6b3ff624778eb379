#include "platform/kernel/IniFile.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/CodePage.h"
#include "platform/core/PathMap.h"
#include "platform/kernel/Error.h"
#include "platform/kernel/ProfileCache.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

std::atomic<UINT> g_defaultLegacyCodePage{950};

const char kBom[] = "\xEF\xBB\xBF";
const size_t npos = static_cast<size_t>(-1);

std::string Trim(const std::string& text)
{
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool Same(const CString& a, LPCTSTR b)
{
    return a.CompareNoCase(b ? b : "") == 0;
}

DWORD ErrorOfErrno(int error)
{
    switch (error) {
    case ENOENT:
        return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
        return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
        return ERROR_ACCESS_DENIED;
    case ENOSPC:
        return ERROR_DISK_FULL;
    default:
        return ERROR_GEN_FAILURE;
    }
}

} // namespace

CIniFile::CIniFile() : m_legacyCodePage(g_defaultLegacyCodePage.load())
{
}

void CIniFile::SetDefaultLegacyCodePage(UINT codePage)
{
    g_defaultLegacyCodePage = codePage;
}

UINT CIniFile::GetDefaultLegacyCodePage()
{
    return g_defaultLegacyCodePage.load();
}

CIniFile::Line CIniFile::Parse(const std::string& text)
{
    Line line;
    line.text = text;
    std::string trimmed = Trim(text);
    if (trimmed.empty() || trimmed[0] == ';')
        return line;
    if (trimmed[0] == '[') {
        size_t close = trimmed.find(']');
        line.kind = Kind::Section;
        line.name = CString(Trim(trimmed.substr(1, close == std::string::npos ? std::string::npos : close - 1)));
        return line;
    }
    size_t equals = trimmed.find('=');
    if (equals == std::string::npos)
        return line;
    line.kind = Kind::Entry;
    line.name = CString(Trim(trimmed.substr(0, equals)));
    line.value = CString(Trim(trimmed.substr(equals + 1)));
    return line;
}

BOOL CIniFile::Load(LPCTSTR lpszPath)
{
    m_path = lpszPath ? lpszPath : "";
    m_lines.clear();
    m_bom = false;
    std::string native = ZulNativePath(m_path);
    int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        SetLastError(ErrorOfErrno(errno));
        return FALSE;
    }
    std::string bytes;
    char buffer[65536];
    ssize_t got;
    while ((got = ::read(fd, buffer, sizeof(buffer))) > 0)
        bytes.append(buffer, static_cast<size_t>(got));
    int readError = errno;
    ::close(fd);
    if (got < 0) {
        SetLastError(ErrorOfErrno(readError));
        return FALSE;
    }
    LoadText(bytes);
    return TRUE;
}

void CIniFile::LoadText(const std::string& bytes)
{
    m_lines.clear();
    std::string text = bytes;
    m_bom = text.compare(0, 3, kBom) == 0;
    if (m_bom)
        text.erase(0, 3);
    if (!ZulIsUtf8(text.data(), static_cast<int>(text.size()))) {
        CString utf8;
        ZulConvert(text.data(), static_cast<int>(text.size()), m_legacyCodePage, CP_UTF8, utf8, TRUE);
        text = utf8.Str();
    }
    size_t firstBreak = text.find('\n');
    m_crlf = firstBreak == std::string::npos || (firstBreak > 0 && text[firstBreak - 1] == '\r');
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string eol;
        if (end != std::string::npos) {
            eol = "\n";
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
                eol = "\r\n";
            }
        }
        m_lines.push_back(Parse(line));
        m_lines.back().eol = eol;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
}

const char* CIniFile::EndFor(const std::string& text) const
{
    return m_crlf || (!text.empty() && text.back() == '\r') ? "\r\n" : "\n";
}

CIniFile::Line CIniFile::NewLine(const std::string& text) const
{
    Line line = Parse(text);
    line.eol = EndFor(text);
    return line;
}

std::string CIniFile::GetText() const
{
    std::string text = m_bom ? kBom : "";
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const Line& line = m_lines[i];
        text += line.text;
        // A last line without an end gets one when lines follow it now.
        text += line.eol.empty() && i + 1 < m_lines.size() ? EndFor(line.text) : line.eol;
    }
    return text;
}

BOOL CIniFile::Save() const
{
    return SaveAs(m_path);
}

BOOL CIniFile::SaveAs(LPCTSTR lpszPath) const
{
    std::string text = GetText();
    CAtomicFile file;
    if (!file.Create(ZulNativePath(lpszPath)) || !file.Write(text.data(), text.size()) || !file.Commit()) {
        int error = errno;
        file.Discard();
        SetLastError(ErrorOfErrno(error));
        return FALSE;
    }
    ZulForgetProfile(ZulNativePath(lpszPath));
    return TRUE;
}

size_t CIniFile::FindSection(LPCTSTR lpszSection, size_t from) const
{
    for (size_t i = from; i < m_lines.size(); ++i) {
        if (m_lines[i].kind == Kind::Section && Same(m_lines[i].name, lpszSection))
            return i;
    }
    return npos;
}

size_t CIniFile::SectionEnd(size_t header) const
{
    size_t i = header + 1;
    while (i < m_lines.size() && m_lines[i].kind != Kind::Section)
        ++i;
    return i;
}

size_t CIniFile::FindEntry(LPCTSTR lpszSection, LPCTSTR lpszKey) const
{
    for (size_t header = FindSection(lpszSection); header != npos; header = FindSection(lpszSection, header + 1)) {
        size_t end = SectionEnd(header);
        for (size_t i = header + 1; i < end; ++i) {
            if (m_lines[i].kind == Kind::Entry && Same(m_lines[i].name, lpszKey))
                return i;
        }
    }
    return npos;
}

BOOL CIniFile::HasSection(LPCTSTR lpszSection) const
{
    return FindSection(lpszSection) != npos;
}

BOOL CIniFile::GetString(LPCTSTR lpszSection, LPCTSTR lpszKey, CString& value) const
{
    size_t entry = FindEntry(lpszSection, lpszKey);
    if (entry == npos)
        return FALSE;
    value = m_lines[entry].value;
    int length = value.GetLength();
    if (length >= 2 && (value[0] == '"' || value[0] == '\'') && value[length - 1] == value[0])
        value = value.Mid(1, length - 2);
    return TRUE;
}

std::vector<CString> CIniFile::GetSectionNames() const
{
    std::vector<CString> names;
    for (const Line& line : m_lines) {
        if (line.kind != Kind::Section)
            continue;
        bool seen = false;
        for (const CString& name : names)
            seen = seen || Same(name, line.name);
        if (!seen)
            names.push_back(line.name);
    }
    return names;
}

std::vector<CString> CIniFile::GetKeyNames(LPCTSTR lpszSection) const
{
    std::vector<CString> keys;
    for (size_t header = FindSection(lpszSection); header != npos; header = FindSection(lpszSection, header + 1)) {
        for (size_t i = header + 1, end = SectionEnd(header); i < end; ++i) {
            if (m_lines[i].kind == Kind::Entry)
                keys.push_back(m_lines[i].name);
        }
    }
    return keys;
}

std::vector<CString> CIniFile::GetSectionEntries(LPCTSTR lpszSection) const
{
    std::vector<CString> entries;
    for (size_t header = FindSection(lpszSection); header != npos; header = FindSection(lpszSection, header + 1)) {
        for (size_t i = header + 1, end = SectionEnd(header); i < end; ++i) {
            if (m_lines[i].kind == Kind::Entry)
                entries.push_back(m_lines[i].name + "=" + m_lines[i].value);
        }
    }
    return entries;
}

bool CIniFile::SetString(LPCTSTR lpszSection, LPCTSTR lpszKey, LPCTSTR lpszValue)
{
    if (lpszSection == nullptr || lpszKey == nullptr)
        return false;
    if (lpszValue == nullptr)
        return DeleteKey(lpszSection, lpszKey);
    size_t entry = FindEntry(lpszSection, lpszKey);
    if (entry != npos) {
        Line& line = m_lines[entry];
        if (line.value == lpszValue)
            return false;
        // The line keeps its own end, unless a bare LF would take the value's last CR.
        std::string eol = line.eol;
        line = Parse((line.name + "=" + lpszValue).Str());
        line.eol = eol == "\n" && !line.text.empty() && line.text.back() == '\r' ? "\r\n" : eol;
        return true;
    }
    std::string text = std::string(lpszKey) + "=" + lpszValue;
    size_t header = FindSection(lpszSection);
    if (header == npos) {
        // Appended in pieces: GCC 12 at -O3 warns falsely on "[" + string + "]".
        std::string title = "[";
        title += lpszSection;
        title += ']';
        m_lines.push_back(NewLine(title));
        m_lines.push_back(NewLine(text));
        return true;
    }
    // After the section's last entry, before the blank lines that set it off from the next.
    size_t at = SectionEnd(header);
    while (at > header + 1 && Trim(m_lines[at - 1].text).empty())
        --at;
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at), NewLine(text));
    return true;
}

bool CIniFile::DeleteKey(LPCTSTR lpszSection, LPCTSTR lpszKey)
{
    size_t entry = FindEntry(lpszSection, lpszKey);
    if (entry == npos)
        return false;
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(entry));
    return true;
}

bool CIniFile::DeleteSection(LPCTSTR lpszSection)
{
    bool changed = false;
    for (size_t header = FindSection(lpszSection); header != npos; header = FindSection(lpszSection, header)) {
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(header),
                      m_lines.begin() + static_cast<std::ptrdiff_t>(SectionEnd(header)));
        changed = true;
    }
    return changed;
}

bool CIniFile::ReplaceSection(LPCTSTR lpszSection, const std::vector<CString>& lines)
{
    if (lpszSection == nullptr)
        return false;
    size_t header = FindSection(lpszSection);
    // Appended piece by piece: GCC 12 at -O3 warns falsely on "[" + name + "]".
    Line headerLine;
    if (header == npos)
        headerLine = NewLine(std::string("[").append(lpszSection).append("]"));
    else
        headerLine = m_lines[header];
    size_t at = m_lines.size();
    if (header != npos) {
        at = header;
        DeleteSection(lpszSection);
    }
    std::vector<Line> section{headerLine};
    for (const CString& line : lines)
        section.push_back(NewLine(line.Str()));
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at), section.begin(), section.end());
    return true;
}
