// An INI file read and written with Windows' profile rules: sections and keys
// without case, spaces around keys and values trimmed, the first of duplicate
// keys wins, ';' starts a comment, lines without '=' are not entries. Text is
// held as UTF-8; a file that is not UTF-8 is read in the legacy code page
// (950, or 936 for the CN language). Saving writes UTF-8 and keeps the other
// lines, comments, order and line ends as they were: a UTF-8 file loaded and
// saved unchanged keeps its bytes.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <string>
#include <vector>

class CIniFile {
public:
    CIniFile();

    // A missing or unreadable file leaves the INI empty and answers FALSE with
    // the last error set.
    BOOL Load(LPCTSTR lpszPath);
    void LoadText(const std::string& bytes);
    // Through a temporary file renamed over the target.
    BOOL Save() const;
    BOOL SaveAs(LPCTSTR lpszPath) const;
    std::string GetText() const;
    const CString& GetPath() const { return m_path; }

    void SetLegacyCodePage(UINT codePage) { m_legacyCodePage = codePage; }
    // The code page of INIs created from now on; follows the language setting.
    static void SetDefaultLegacyCodePage(UINT codePage);
    static UINT GetDefaultLegacyCodePage();

    BOOL HasSection(LPCTSTR lpszSection) const;
    // The value as GetPrivateProfileString gives it: a pair of quotes around it removed.
    BOOL GetString(LPCTSTR lpszSection, LPCTSTR lpszKey, CString& value) const;
    std::vector<CString> GetSectionNames() const;
    std::vector<CString> GetKeyNames(LPCTSTR lpszSection) const;
    // The section's entries as "key=value".
    std::vector<CString> GetSectionEntries(LPCTSTR lpszSection) const;

    // Each answers whether the file changed.
    bool SetString(LPCTSTR lpszSection, LPCTSTR lpszKey, LPCTSTR lpszValue);
    bool DeleteKey(LPCTSTR lpszSection, LPCTSTR lpszKey);
    bool DeleteSection(LPCTSTR lpszSection);
    // The section's lines become LINES ("key=value" each).
    bool ReplaceSection(LPCTSTR lpszSection, const std::vector<CString>& lines);

private:
    enum class Kind { Other, Section, Entry };
    struct Line {
        std::string text;
        // The line's own end as read ("\r\n", "\n", or none at the end of
        // the file), so that a file saved unchanged keeps its bytes.
        std::string eol;
        Kind kind = Kind::Other;
        CString name;
        CString value;
    };

    static Line Parse(const std::string& text);
    // The end of a line made here: as the file's first line ends, or CR LF
    // for a text that ends in CR itself, so that reading keeps its CR.
    const char* EndFor(const std::string& text) const;
    Line NewLine(const std::string& text) const;
    // The index after the last line of the section whose header is at HEADER.
    size_t SectionEnd(size_t header) const;
    size_t FindSection(LPCTSTR lpszSection, size_t from = 0) const;
    size_t FindEntry(LPCTSTR lpszSection, LPCTSTR lpszKey) const;

    std::vector<Line> m_lines;
    CString m_path;
    UINT m_legacyCodePage;
    bool m_bom = false;
    bool m_crlf = true;
};
