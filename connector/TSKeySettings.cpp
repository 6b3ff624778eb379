#include "connector/TSKeySettings.h"

#include "platform/kernel/AppPaths.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Longest file accepted: the table, two keys and a path fit many times over.
const off_t kMaxFileSize = 64 * 1024;

bool IsPrintable(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c > 0x7E)
            return false;
    }
    return !text.IsEmpty();
}

bool IsGuidText(const CString& text)
{
    if (text.GetLength() != TSKEYS_GUID_LENGTH)
        return false;
    for (int i = 0; i < text.GetLength(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}

// The whole file, or false when it may not be trusted: it must be a regular
// file of the current user that nobody else can read or write.
bool ReadPrivateFile(LPCTSTR lpszPath, std::string& text)
{
    int fd = open(lpszPath, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    struct stat st;
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0
        && st.st_size <= kMaxFileSize;
    if (ok) {
        text.resize(static_cast<size_t>(st.st_size));
        size_t done = 0;
        while (done < text.size()) {
            ssize_t n = read(fd, &text[done], text.size() - done);
            if (n <= 0)
                break;
            done += static_cast<size_t>(n);
        }
        text.resize(done);
    }
    close(fd);
    return ok;
}

} // namespace

CString CTSKeySettings::GetDefaultPath()
{
    return CString((ZulWritableRoot() + "/Config/tsKOR.keys").c_str());
}

BOOL CTSKeySettings::LoadDefault()
{
    return Load(GetDefaultPath());
}

void CTSKeySettings::Clear()
{
    for (CString& line : m_strLines)
        line.Empty();
    m_bKeyLines = FALSE;
    m_strPasswordKey.Empty();
    m_strCheckSalt.Empty();
    m_strCAFile.Empty();
}

BOOL CTSKeySettings::Load(LPCTSTR lpszPath)
{
    Clear();
    std::string text;
    if (lpszPath == NULL || !ReadPrivateFile(lpszPath, text))
        return FALSE;

    int nLines = 0;
    bool bad = false;
    size_t pos = 0;
    while (pos < text.size() && !bad) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        CString line(text.substr(pos, end - pos));
        pos = end + 1;
        line.TrimRight('\r');
        if (line.IsEmpty() || line[0] == '#')
            continue;
        int eq = line.Find('=');
        if (eq <= 0) {
            bad = true;
            break;
        }
        CString name = line.Left(eq);
        CString value = line.Mid(eq + 1);
        if (name.Left(7) == "KeyLine") {
            CString digits = name.Mid(7);
            int index = digits.IsEmpty() || digits.SpanIncluding("0123456789") != digits ? -1 : atoi(digits);
            if (index < 0 || index >= TSKEYS_LINE_COUNT || digits.GetLength() > 2 || !m_strLines[index].IsEmpty()
                || !IsPrintable(value))
                bad = true;
            else {
                m_strLines[index] = value;
                ++nLines;
            }
        } else if (name == "PasswordKey") {
            bad = !IsGuidText(value);
            m_strPasswordKey = value;
        } else if (name == "CheckSalt") {
            bad = value.GetLength() != TSKEYS_SALT_LENGTH || !IsPrintable(value);
            m_strCheckSalt = value;
        } else if (name == "CAFile")
            m_strCAFile = value;
        else
            bad = true;
    }
    if (bad || (nLines != 0 && nLines != TSKEYS_LINE_COUNT)) {
        Clear();
        return FALSE;
    }
    m_bKeyLines = nLines == TSKEYS_LINE_COUNT;
    return TRUE;
}

CString CTSKeySettings::GetKeyLine(int nIndex) const
{
    if (!m_bKeyLines)
        return CString();
    int i = nIndex % TSKEYS_LINE_COUNT;
    return m_strLines[i < 0 ? i + TSKEYS_LINE_COUNT : i];
}
