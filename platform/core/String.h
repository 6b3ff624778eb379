// CString: a byte string with MFC's interface. In the program its texts are
// UTF-8; the connector keeps Big5 bytes in it untouched. Positions and lengths
// count bytes, as MFC's multibyte CString does.
#pragma once

#include "platform/core/Types.h"

#include <compare>
#include <cstdarg>
#include <string>
#include <type_traits>

class CString;

namespace zul_detail {
// Variadic Format calls take CString arguments where MFC code passes them to
// "%s"; they travel through C varargs as their character pointer.
template <class T>
inline decltype(auto) FormatArg(const T& value)
{
    if constexpr (std::is_enum_v<T>)
        return static_cast<std::underlying_type_t<T>>(value);
    else
        return value;
}
inline const char* FormatArg(const CString& value);
} // namespace zul_detail

class CString {
public:
    CString() = default;
    CString(const CString& other) = default;
    CString(CString&& other) noexcept = default;
    // MAKEINTRESOURCE(id) in place of a text loads string id, as in MFC.
    CString(LPCSTR text);
    CString(LPCSTR text, int length);
    CString(const unsigned char* text);
    CString(char ch, int repeat = 1);
    // UTF-16 text becomes UTF-8.
    CString(LPCWSTR text);
    CString(LPCWSTR text, int length);
    explicit CString(const std::string& text) : m_str(text) {}

    CString& operator=(const CString& other) = default;
    CString& operator=(CString&& other) noexcept = default;
    CString& operator=(LPCSTR text);
    CString& operator=(const unsigned char* text);
    CString& operator=(char ch);
    CString& operator=(LPCWSTR text);

    // Length and access: no allocation.
    int GetLength() const { return static_cast<int>(m_str.size()); }
    bool IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }
    char GetAt(int index) const { return m_str[static_cast<size_t>(index)]; }
    void SetAt(int index, char ch) { m_str[static_cast<size_t>(index)] = ch; }
    char operator[](int index) const { return m_str[static_cast<size_t>(index)]; }
    operator LPCTSTR() const { return m_str.c_str(); }
    LPCTSTR GetString() const { return m_str.c_str(); }
    const std::string& Str() const { return m_str; }

    CString& operator+=(const CString& text);
    CString& operator+=(LPCSTR text);
    CString& operator+=(char ch);
    CString& operator+=(LPCWSTR text);
    void Append(LPCSTR text);
    void Append(LPCSTR text, int length);
    void Append(const CString& text);
    void AppendChar(char ch);

    // Byte-wise comparison (strcmp); the NoCase forms fold ASCII letters only.
    int Compare(LPCTSTR text) const;
    int CompareNoCase(LPCTSTR text) const;
    int Collate(LPCTSTR text) const;
    int CollateNoCase(LPCTSTR text) const;

    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString SpanIncluding(LPCTSTR charSet) const;
    CString SpanExcluding(LPCTSTR charSet) const;

    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();

    int Replace(char oldCh, char newCh);
    int Replace(LPCTSTR oldText, LPCTSTR newText);
    int Remove(char ch);
    int Insert(int index, char ch);
    int Insert(int index, LPCTSTR text);
    int Delete(int index, int count = 1);

    CString& Trim();
    CString& Trim(char target);
    CString& Trim(LPCTSTR targets);
    CString& TrimLeft();
    CString& TrimLeft(char target);
    CString& TrimLeft(LPCTSTR targets);
    CString& TrimRight();
    CString& TrimRight(char target);
    CString& TrimRight(LPCTSTR targets);

    int Find(char ch, int start = 0) const;
    int Find(LPCTSTR sub, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(LPCTSTR charSet) const;
    CString Tokenize(LPCTSTR tokens, int& start) const;

    // printf-style formatting with MSVC's rules: "%ld"/"%lu" are 32-bit,
    // "%I64d"/"%I64u" 64-bit, "%s" of NULL prints "(null)", "%S" is UTF-16.
    template <class... Args>
    void Format(LPCTSTR format, const Args&... args)
    {
        FormatRaw(format, zul_detail::FormatArg(args)...);
    }
    template <class... Args>
    void AppendFormat(LPCTSTR format, const Args&... args)
    {
        AppendFormatRaw(format, zul_detail::FormatArg(args)...);
    }
    // The format string comes from the string table of the resource layer.
    template <class... Args>
    BOOL Format(UINT formatId, const Args&... args)
    {
        CString format;
        if (!format.LoadString(formatId))
            return FALSE;
        FormatRaw(format.GetString(), zul_detail::FormatArg(args)...);
        return TRUE;
    }
    void FormatV(LPCTSTR format, va_list args);
    void AppendFormatV(LPCTSTR format, va_list args);

    LPTSTR GetBuffer();
    LPTSTR GetBuffer(int minLength);
    LPTSTR GetBufferSetLength(int length);
    // A negative length takes the text up to its first NUL.
    void ReleaseBuffer(int newLength = -1);
    void FreeExtra();
    void Preallocate(int length);
    int GetAllocLength() const { return static_cast<int>(m_str.capacity()); }
    LPTSTR LockBuffer() { return GetBuffer(); }
    void UnlockBuffer() {}

    // A string of the current resource module's string table; FALSE when the
    // id is not there or no resource layer is loaded.
    BOOL LoadString(UINT id);
    using StringLoader = BOOL (*)(UINT id, CString& out);
    static void SetStringLoader(StringLoader loader);

    friend CString operator+(const CString& a, const CString& b);
    friend CString operator+(const CString& a, LPCTSTR b);
    friend CString operator+(LPCTSTR a, const CString& b);
    friend CString operator+(const CString& a, char b);
    friend CString operator+(char a, const CString& b);

private:
    void FormatRaw(LPCTSTR format, ...);
    void AppendFormatRaw(LPCTSTR format, ...);

    std::string m_str;
};

typedef CString CStringA;

bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, LPCTSTR b);
bool operator==(LPCTSTR a, const CString& b);
bool operator!=(const CString& a, const CString& b);
bool operator!=(const CString& a, LPCTSTR b);
bool operator!=(LPCTSTR a, const CString& b);
bool operator<(const CString& a, const CString& b);
bool operator<(const CString& a, LPCTSTR b);
bool operator<(LPCTSTR a, const CString& b);
bool operator>(const CString& a, const CString& b);
bool operator>(const CString& a, LPCTSTR b);
bool operator>(LPCTSTR a, const CString& b);
bool operator<=(const CString& a, const CString& b);
bool operator<=(const CString& a, LPCTSTR b);
bool operator<=(LPCTSTR a, const CString& b);
bool operator>=(const CString& a, const CString& b);
bool operator>=(const CString& a, LPCTSTR b);
bool operator>=(LPCTSTR a, const CString& b);
// Without it, C++20's comparisons of std::pair and the like would order two
// CStrings by their character pointers, through the LPCTSTR conversion.
std::strong_ordering operator<=>(const CString& a, const CString& b);
std::strong_ordering operator<=>(const CString& a, LPCTSTR b);

namespace zul_detail {
inline const char* FormatArg(const CString& value)
{
    return value.GetString();
}
} // namespace zul_detail

// Display helpers for UTF-8 text: cut at whole characters, measure in display
// columns (a CJK character is 2 wide).
int Utf8DisplayWidth(LPCTSTR text);
CString Utf8LeftBytes(const CString& text, int maxBytes);
CString Utf8LeftColumns(const CString& text, int maxColumns);
