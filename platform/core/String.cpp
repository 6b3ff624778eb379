#include "platform/core/String.h"

#include "platform/core/FormatEngine.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace {

std::atomic<CString::StringLoader> g_stringLoader{nullptr};

const char kWhitespace[] = " \t\r\n\v\f";

// MFC's constructors take MAKEINTRESOURCE(id) in place of a text and load
// the string of that id.
bool IsResourceId(const void* text)
{
    return text != nullptr && reinterpret_cast<std::uintptr_t>(text) <= 0xFFFF;
}

UINT ResourceId(const void* text)
{
    return static_cast<UINT>(reinterpret_cast<std::uintptr_t>(text));
}

const char* OrEmpty(LPCSTR text)
{
    return text != nullptr ? text : "";
}

char FoldAscii(char ch)
{
    return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
}

int CompareBytes(const char* a, const char* b)
{
    int result = std::strcmp(a, b);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

int CompareBytesNoCase(const char* a, const char* b)
{
    for (;; ++a, ++b) {
        auto x = static_cast<unsigned char>(FoldAscii(*a));
        auto y = static_cast<unsigned char>(FoldAscii(*b));
        if (x != y)
            return x < y ? -1 : 1;
        if (x == 0)
            return 0;
    }
}

} // namespace

CString::CString(LPCSTR text)
{
    if (IsResourceId(text))
        LoadString(ResourceId(text));
    else if (text != nullptr)
        m_str = text;
}

CString::CString(LPCSTR text, int length)
{
    if (text != nullptr && length > 0)
        m_str.assign(text, static_cast<size_t>(length));
}

CString::CString(const unsigned char* text) : CString(reinterpret_cast<LPCSTR>(text)) {}

CString::CString(char ch, int repeat)
{
    if (repeat > 0)
        m_str.assign(static_cast<size_t>(repeat), ch);
}

CString::CString(LPCWSTR text)
{
    if (IsResourceId(text))
        LoadString(ResourceId(text));
    else
        AppendUtf16AsUtf8(m_str, text, -1);
}

CString::CString(LPCWSTR text, int length)
{
    if (length > 0)
        AppendUtf16AsUtf8(m_str, text, length);
}

CString& CString::operator=(LPCSTR text)
{
    // The text may point into this string.
    if (text == nullptr)
        m_str.clear();
    else
        m_str.assign(text);
    return *this;
}

CString& CString::operator=(const unsigned char* text)
{
    return *this = reinterpret_cast<LPCSTR>(text);
}

CString& CString::operator=(char ch)
{
    m_str.assign(1, ch);
    return *this;
}

CString& CString::operator=(LPCWSTR text)
{
    std::string utf8;
    AppendUtf16AsUtf8(utf8, text, -1);
    m_str.swap(utf8);
    return *this;
}

CString& CString::operator+=(const CString& text)
{
    m_str += text.m_str;
    return *this;
}

CString& CString::operator+=(LPCSTR text)
{
    if (text != nullptr)
        m_str.append(text);
    return *this;
}

CString& CString::operator+=(char ch)
{
    m_str.push_back(ch);
    return *this;
}

CString& CString::operator+=(LPCWSTR text)
{
    AppendUtf16AsUtf8(m_str, text, -1);
    return *this;
}

void CString::Append(LPCSTR text)
{
    *this += text;
}

void CString::Append(LPCSTR text, int length)
{
    if (text != nullptr && length > 0)
        m_str.append(text, static_cast<size_t>(length));
}

void CString::Append(const CString& text)
{
    m_str += text.m_str;
}

void CString::AppendChar(char ch)
{
    m_str.push_back(ch);
}

int CString::Compare(LPCTSTR text) const
{
    return CompareBytes(m_str.c_str(), OrEmpty(text));
}

int CString::CompareNoCase(LPCTSTR text) const
{
    return CompareBytesNoCase(m_str.c_str(), OrEmpty(text));
}

int CString::Collate(LPCTSTR text) const
{
    return Compare(text);
}

int CString::CollateNoCase(LPCTSTR text) const
{
    return CompareNoCase(text);
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    int length = GetLength();
    first = std::clamp(first, 0, length);
    count = std::clamp(count, 0, length - first);
    return CString(m_str.data() + first, count);
}

CString CString::Left(int count) const
{
    return CString(m_str.data(), std::clamp(count, 0, GetLength()));
}

CString CString::Right(int count) const
{
    count = std::clamp(count, 0, GetLength());
    return CString(m_str.data() + (GetLength() - count), count);
}

CString CString::SpanIncluding(LPCTSTR charSet) const
{
    return Left(static_cast<int>(std::strspn(m_str.c_str(), OrEmpty(charSet))));
}

CString CString::SpanExcluding(LPCTSTR charSet) const
{
    return Left(static_cast<int>(std::strcspn(m_str.c_str(), OrEmpty(charSet))));
}

CString& CString::MakeUpper()
{
    for (char& ch : m_str) {
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
    }
    return *this;
}

CString& CString::MakeLower()
{
    for (char& ch : m_str)
        ch = FoldAscii(ch);
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(m_str.begin(), m_str.end());
    return *this;
}

int CString::Replace(char oldCh, char newCh)
{
    if (oldCh == newCh)
        return 0;
    int count = 0;
    for (char& ch : m_str) {
        if (ch == oldCh) {
            ch = newCh;
            ++count;
        }
    }
    return count;
}

int CString::Replace(LPCTSTR oldText, LPCTSTR newText)
{
    size_t oldLength = oldText != nullptr ? std::strlen(oldText) : 0;
    if (oldLength == 0)
        return 0;
    // Either text may point into this string.
    std::string from(oldText, oldLength);
    std::string to(OrEmpty(newText));
    std::string result;
    int count = 0;
    size_t pos = 0;
    for (size_t hit; (hit = m_str.find(from, pos)) != std::string::npos; pos = hit + oldLength) {
        if (count == 0)
            result.reserve(m_str.size());
        result.append(m_str, pos, hit - pos);
        result += to;
        ++count;
    }
    if (count == 0)
        return 0;
    result.append(m_str, pos, std::string::npos);
    m_str.swap(result);
    return count;
}

int CString::Remove(char ch)
{
    auto end = std::remove(m_str.begin(), m_str.end(), ch);
    int count = static_cast<int>(m_str.end() - end);
    m_str.erase(end, m_str.end());
    return count;
}

int CString::Insert(int index, char ch)
{
    index = std::clamp(index, 0, GetLength());
    m_str.insert(static_cast<size_t>(index), 1, ch);
    return GetLength();
}

int CString::Insert(int index, LPCTSTR text)
{
    index = std::clamp(index, 0, GetLength());
    std::string copy(OrEmpty(text));
    m_str.insert(static_cast<size_t>(index), copy);
    return GetLength();
}

int CString::Delete(int index, int count)
{
    int length = GetLength();
    if (index < 0)
        index = 0;
    if (index < length && count > 0)
        m_str.erase(static_cast<size_t>(index), static_cast<size_t>(std::min(count, length - index)));
    return GetLength();
}

CString& CString::Trim()
{
    return TrimRight().TrimLeft();
}

CString& CString::Trim(char target)
{
    return TrimRight(target).TrimLeft(target);
}

CString& CString::Trim(LPCTSTR targets)
{
    return TrimRight(targets).TrimLeft(targets);
}

CString& CString::TrimLeft()
{
    return TrimLeft(kWhitespace);
}

CString& CString::TrimLeft(char target)
{
    size_t first = m_str.find_first_not_of(target);
    m_str.erase(0, first == std::string::npos ? m_str.size() : first);
    return *this;
}

CString& CString::TrimLeft(LPCTSTR targets)
{
    if (targets == nullptr || *targets == '\0')
        return *this;
    size_t first = m_str.find_first_not_of(targets);
    m_str.erase(0, first == std::string::npos ? m_str.size() : first);
    return *this;
}

CString& CString::TrimRight()
{
    return TrimRight(kWhitespace);
}

CString& CString::TrimRight(char target)
{
    size_t last = m_str.find_last_not_of(target);
    m_str.erase(last == std::string::npos ? 0 : last + 1);
    return *this;
}

CString& CString::TrimRight(LPCTSTR targets)
{
    if (targets == nullptr || *targets == '\0')
        return *this;
    size_t last = m_str.find_last_not_of(targets);
    m_str.erase(last == std::string::npos ? 0 : last + 1);
    return *this;
}

// The searches stop at the first NUL, as MFC's do.
int CString::Find(char ch, int start) const
{
    if (start < 0 || start >= GetLength())
        return -1;
    const char* hit = std::strchr(m_str.c_str() + start, ch);
    return hit != nullptr ? static_cast<int>(hit - m_str.c_str()) : -1;
}

int CString::Find(LPCTSTR sub, int start) const
{
    if (sub == nullptr || start < 0 || start > GetLength())
        return -1;
    const char* hit = std::strstr(m_str.c_str() + start, sub);
    return hit != nullptr ? static_cast<int>(hit - m_str.c_str()) : -1;
}

int CString::ReverseFind(char ch) const
{
    const char* hit = std::strrchr(m_str.c_str(), ch);
    return hit != nullptr ? static_cast<int>(hit - m_str.c_str()) : -1;
}

int CString::FindOneOf(LPCTSTR charSet) const
{
    const char* hit = std::strpbrk(m_str.c_str(), OrEmpty(charSet));
    return hit != nullptr ? static_cast<int>(hit - m_str.c_str()) : -1;
}

CString CString::Tokenize(LPCTSTR tokens, int& start) const
{
    int length = GetLength();
    if (start >= 0 && start < length) {
        if (tokens == nullptr || *tokens == '\0')
            return Mid(start);
        const char* place = m_str.c_str() + start;
        int including = static_cast<int>(std::strspn(place, tokens));
        if (start + including < length) {
            int from = start + including;
            int until = static_cast<int>(std::strcspn(place + including, tokens));
            start = from + until + 1;
            return Mid(from, until);
        }
    }
    start = -1;
    return CString();
}

// The text is built in a buffer of the thread, since an argument may be
// this string's own text; a string formatted again and again then keeps its
// own buffer and allocates nothing. Once the thread's objects are destroyed
// (the main thread's go before the static destructors that may still format)
// the caller's own buffer takes its place.
namespace {

const size_t kScratchKeep = 64 * 1024;

thread_local bool t_scratchGone = false;

struct CScratch {
    std::string text;
    ~CScratch() { t_scratchGone = true; }
};

std::string& FormatScratch(std::string& own)
{
    if (t_scratchGone)
        return own;
    thread_local CScratch scratch;
    scratch.text.clear();
    return scratch.text;
}

void TrimScratch(std::string& scratch)
{
    if (scratch.capacity() > kScratchKeep) {
        scratch.clear();
        scratch.shrink_to_fit();
    }
}

} // namespace

void CString::FormatV(LPCTSTR format, va_list args)
{
    std::string own;
    std::string& scratch = FormatScratch(own);
    AppendFormatted(scratch, format, args);
    m_str.assign(scratch);
    TrimScratch(scratch);
}

void CString::AppendFormatV(LPCTSTR format, va_list args)
{
    std::string own;
    std::string& scratch = FormatScratch(own);
    scratch.assign(m_str);
    AppendFormatted(scratch, format, args);
    m_str.assign(scratch);
    TrimScratch(scratch);
}

void CString::FormatRaw(LPCTSTR format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::AppendFormatRaw(LPCTSTR format, ...)
{
    va_list args;
    va_start(args, format);
    AppendFormatV(format, args);
    va_end(args);
}

LPTSTR CString::GetBuffer()
{
    return m_str.data();
}

LPTSTR CString::GetBuffer(int minLength)
{
    if (minLength > GetLength())
        m_str.resize(static_cast<size_t>(minLength));
    return m_str.data();
}

LPTSTR CString::GetBufferSetLength(int length)
{
    m_str.resize(static_cast<size_t>(std::max(length, 0)));
    return m_str.data();
}

void CString::ReleaseBuffer(int newLength)
{
    if (newLength < 0)
        newLength = static_cast<int>(std::strlen(m_str.c_str()));
    m_str.resize(static_cast<size_t>(newLength));
}

void CString::FreeExtra()
{
    m_str.shrink_to_fit();
}

void CString::Preallocate(int length)
{
    if (length > 0)
        m_str.reserve(static_cast<size_t>(length));
}

BOOL CString::LoadString(UINT id)
{
    StringLoader loader = g_stringLoader.load(std::memory_order_acquire);
    if (loader == nullptr)
        return FALSE;
    CString text;
    if (!loader(id, text))
        return FALSE;
    m_str.swap(text.m_str);
    return TRUE;
}

void CString::SetStringLoader(StringLoader loader)
{
    g_stringLoader.store(loader, std::memory_order_release);
}

CString operator+(const CString& a, const CString& b)
{
    CString result;
    result.Preallocate(a.GetLength() + b.GetLength());
    result += a;
    result += b;
    return result;
}

CString operator+(const CString& a, LPCTSTR b)
{
    CString result(a);
    result += b;
    return result;
}

CString operator+(LPCTSTR a, const CString& b)
{
    CString result(a);
    result += b;
    return result;
}

CString operator+(const CString& a, char b)
{
    CString result(a);
    result += b;
    return result;
}

CString operator+(char a, const CString& b)
{
    CString result(a);
    result += b;
    return result;
}

bool operator==(const CString& a, const CString& b)
{
    return a.Compare(b) == 0;
}
bool operator==(const CString& a, LPCTSTR b)
{
    return a.Compare(b) == 0;
}
bool operator==(LPCTSTR a, const CString& b)
{
    return b.Compare(a) == 0;
}
bool operator!=(const CString& a, const CString& b)
{
    return a.Compare(b) != 0;
}
bool operator!=(const CString& a, LPCTSTR b)
{
    return a.Compare(b) != 0;
}
bool operator!=(LPCTSTR a, const CString& b)
{
    return b.Compare(a) != 0;
}
bool operator<(const CString& a, const CString& b)
{
    return a.Compare(b) < 0;
}
bool operator<(const CString& a, LPCTSTR b)
{
    return a.Compare(b) < 0;
}
bool operator<(LPCTSTR a, const CString& b)
{
    return b.Compare(a) > 0;
}
bool operator>(const CString& a, const CString& b)
{
    return a.Compare(b) > 0;
}
bool operator>(const CString& a, LPCTSTR b)
{
    return a.Compare(b) > 0;
}
bool operator>(LPCTSTR a, const CString& b)
{
    return b.Compare(a) < 0;
}
bool operator<=(const CString& a, const CString& b)
{
    return a.Compare(b) <= 0;
}
bool operator<=(const CString& a, LPCTSTR b)
{
    return a.Compare(b) <= 0;
}
bool operator<=(LPCTSTR a, const CString& b)
{
    return b.Compare(a) >= 0;
}
bool operator>=(const CString& a, const CString& b)
{
    return a.Compare(b) >= 0;
}
bool operator>=(const CString& a, LPCTSTR b)
{
    return a.Compare(b) >= 0;
}
bool operator>=(LPCTSTR a, const CString& b)
{
    return b.Compare(a) <= 0;
}

std::strong_ordering operator<=>(const CString& a, const CString& b)
{
    return a.Compare(b) <=> 0;
}

std::strong_ordering operator<=>(const CString& a, LPCTSTR b)
{
    return a.Compare(b) <=> 0;
}

namespace {

// Decodes one UTF-8 character at text; a byte that does not start a valid
// sequence stands for itself, one byte long.
int DecodeUtf8(const unsigned char* text, size_t available, char32_t& codePoint)
{
    unsigned char lead = text[0];
    int length;
    char32_t value;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
    } else {
        codePoint = lead;
        return 1;
    }
    if (available < static_cast<size_t>(length)) {
        codePoint = lead;
        return 1;
    }
    for (int i = 1; i < length; ++i) {
        if ((text[i] & 0xC0) != 0x80) {
            codePoint = lead;
            return 1;
        }
        value = (value << 6) | (text[i] & 0x3F);
    }
    bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
    if (overlong || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        codePoint = lead;
        return 1;
    }
    codePoint = value;
    return length;
}

struct Range {
    char32_t first;
    char32_t last;
};

const Range kZeroWidth[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x0610, 0x061A}, {0x064B, 0x065F},
    {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200B, 0x200F}, {0x20D0, 0x20FF}, {0x302A, 0x302D},
    {0x3099, 0x309A}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0xFEFF, 0xFEFF},
};

// East Asian Wide and Fullwidth blocks.
const Range kDoubleWidth[] = {
    {0x1100, 0x115F}, {0x231A, 0x231B}, {0x2329, 0x232A}, {0x2E80, 0x303E}, {0x3041, 0x33FF},
    {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xA000, 0xA4CF}, {0xA960, 0xA97F}, {0xAC00, 0xD7A3},
    {0xF900, 0xFAFF}, {0xFE10, 0xFE19}, {0xFE30, 0xFE6F}, {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6},
    {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

template <size_t N>
bool InRanges(const Range (&ranges)[N], char32_t codePoint)
{
    for (const Range& range : ranges) {
        if (codePoint < range.first)
            return false;
        if (codePoint <= range.last)
            return true;
    }
    return false;
}

int ColumnsOf(char32_t codePoint)
{
    if (codePoint < 0x300)
        return 1;
    if (InRanges(kZeroWidth, codePoint))
        return 0;
    return InRanges(kDoubleWidth, codePoint) ? 2 : 1;
}

} // namespace

int Utf8DisplayWidth(LPCTSTR text)
{
    if (text == nullptr)
        return 0;
    auto p = reinterpret_cast<const unsigned char*>(text);
    size_t remaining = std::strlen(text);
    int columns = 0;
    while (remaining > 0) {
        char32_t codePoint;
        int length = DecodeUtf8(p, remaining, codePoint);
        columns += ColumnsOf(codePoint);
        p += length;
        remaining -= static_cast<size_t>(length);
    }
    return columns;
}

CString Utf8LeftBytes(const CString& text, int maxBytes)
{
    auto p = reinterpret_cast<const unsigned char*>(text.GetString());
    size_t size = static_cast<size_t>(text.GetLength());
    size_t limit = static_cast<size_t>(std::max(maxBytes, 0));
    size_t end = 0;
    while (end < size) {
        char32_t codePoint;
        size_t length = static_cast<size_t>(DecodeUtf8(p + end, size - end, codePoint));
        if (end + length > limit)
            break;
        end += length;
    }
    return text.Left(static_cast<int>(end));
}

CString Utf8LeftColumns(const CString& text, int maxColumns)
{
    auto p = reinterpret_cast<const unsigned char*>(text.GetString());
    size_t size = static_cast<size_t>(text.GetLength());
    size_t end = 0;
    int columns = 0;
    while (end < size) {
        char32_t codePoint;
        int length = DecodeUtf8(p + end, size - end, codePoint);
        int width = ColumnsOf(codePoint);
        if (columns + width > maxColumns)
            break;
        columns += width;
        end += static_cast<size_t>(length);
    }
    return text.Left(static_cast<int>(end));
}
