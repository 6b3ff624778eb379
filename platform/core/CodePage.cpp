#include "platform/core/CodePage.h"

#include "platform/core/LastError.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <map>
#include <string>
#include <utility>

namespace {

const char kReplacementUtf8[] = "\xEF\xBF\xBD";

enum class Charset { Invalid, Utf8, Big5, Gbk };

Charset CharsetOf(UINT codePage)
{
    switch (codePage) {
    case CP_ACP:
    case CP_OEMCP:
    case CP_THREAD_ACP:
    case CP_UTF8: return Charset::Utf8;
    case 950: return Charset::Big5;
    case 936: return Charset::Gbk;
    default: return Charset::Invalid;
    }
}

const char* IconvName(Charset charset)
{
    return charset == Charset::Big5 ? "CP950" : "CP936";
}

// One descriptor per direction per thread; iconv_t is not safe to share.
class IconvCache {
public:
    ~IconvCache()
    {
        for (auto& entry : m_handles)
            iconv_close(entry.second);
    }
    iconv_t Get(const char* to, const char* from)
    {
        auto key = std::make_pair(std::string(to), std::string(from));
        auto found = m_handles.find(key);
        if (found == m_handles.end()) {
            iconv_t handle = iconv_open(to, from);
            if (handle == reinterpret_cast<iconv_t>(-1))
                return handle;
            found = m_handles.emplace(key, handle).first;
        }
        iconv(found->second, nullptr, nullptr, nullptr, nullptr);
        return found->second;
    }

private:
    std::map<std::pair<std::string, std::string>, iconv_t> m_handles;
};

thread_local IconvCache t_iconv;

// Length of the well-formed UTF-8 sequence at p (at most n bytes), 0 if none.
int Utf8SequenceLength(const unsigned char* p, size_t n, char32_t* codePoint)
{
    unsigned char lead = p[0];
    if (lead < 0x80) {
        *codePoint = lead;
        return 1;
    }
    int length;
    char32_t value;
    char32_t minimum;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (n < static_cast<size_t>(length))
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (p[i] & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    *codePoint = value;
    return length;
}

void AppendUtf8(std::string& out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// Well-formed UTF-8 of the input; each byte that starts no valid sequence
// becomes U+FFFD. Returns false when anything was replaced.
bool CleanUtf8(const char* in, size_t n, std::string& out)
{
    bool clean = true;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(in);
    size_t i = 0;
    while (i < n) {
        char32_t codePoint = 0;
        int length = Utf8SequenceLength(p + i, n - i, &codePoint);
        if (length == 0) {
            out += kReplacementUtf8;
            clean = false;
            i += 1;
        } else {
            out.append(in + i, static_cast<size_t>(length));
            i += static_cast<size_t>(length);
        }
    }
    return clean;
}

// Runs iconv over the input; at a byte it cannot take, calls
// onError(position, bytes left, incomplete), which appends a substitute and
// says how many bytes to skip (0 stops).
template <class OnError>
void RunIconv(iconv_t handle, const char* in, size_t n, std::string& out, OnError onError)
{
    char* inPtr = const_cast<char*>(in);
    size_t inLeft = n;
    char buffer[1024];
    while (inLeft > 0) {
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        size_t result = iconv(handle, &inPtr, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<size_t>(outPtr - buffer));
        if (result != static_cast<size_t>(-1))
            continue;
        if (errno == E2BIG)
            continue;
        size_t skip = onError(inPtr, inLeft, errno == EINVAL);
        if (skip == 0 || skip > inLeft)
            break;
        inPtr += skip;
        inLeft -= skip;
        iconv(handle, nullptr, nullptr, nullptr, nullptr);
    }
}

// RunIconv over the whole input, with what is ASCII copied past it: bytes
// below 0x80 are themselves in UTF-8 and in both code pages, and none below
// runEnd is part of a longer character of the input's encoding (0x80 for
// UTF-8; 0x40 for the code pages, whose second bytes start there), so each
// run handed to iconv starts and ends where its walk over the whole would be
// between characters. False if iconv cannot be opened.
template <class OnError>
bool RunIconvPastAscii(const char* to, const char* from, unsigned char runEnd, const char* in, size_t n,
    std::string& out, OnError onError)
{
    iconv_t handle = t_iconv.Get(to, from);
    if (handle == reinterpret_cast<iconv_t>(-1))
        return false;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(in);
    size_t i = 0;
    while (i < n) {
        size_t ascii = i;
        while (ascii < n && bytes[ascii] < 0x80)
            ++ascii;
        out.append(in + i, ascii - i);
        if (ascii == n)
            break;
        size_t end = ascii + 1;
        while (end < n && bytes[end] >= runEnd)
            ++end;
        RunIconv(handle, in + ascii, end - ascii, out, onError);
        i = end;
    }
    return true;
}

// Bytes of a code page to well-formed UTF-8; false when something could not be
// decoded (it is then U+FFFD).
bool DecodeToUtf8(Charset charset, const char* in, size_t n, std::string& out)
{
    if (charset == Charset::Utf8)
        return CleanUtf8(in, n, out);
    bool clean = true;
    RunIconvPastAscii("UTF-8", IconvName(charset), 0x40, in, n, out,
        [&](const char*, size_t left, bool incomplete) -> size_t {
            clean = false;
            out += kReplacementUtf8;
            return incomplete ? left : 1;
        });
    return clean;
}

// Well-formed UTF-8 to a code page; what it lacks becomes defaultChar. False
// when that happened.
bool EncodeFromUtf8(Charset charset, const std::string& in, const char* defaultChar, std::string& out)
{
    if (charset == Charset::Utf8) {
        out += in;
        return true;
    }
    bool clean = true;
    RunIconvPastAscii(IconvName(charset), "UTF-8", 0x80, in.data(), in.size(), out,
        [&](const char* at, size_t left, bool) -> size_t {
            clean = false;
            out += defaultChar;
            char32_t codePoint = 0;
            int length = Utf8SequenceLength(reinterpret_cast<const unsigned char*>(at), left, &codePoint);
            return length > 0 ? static_cast<size_t>(length) : 1;
        });
    return clean;
}

// False when anything could not be decoded or encoded; the result then holds
// U+FFFD for the one and '?' for the other.
bool Convert(Charset from, Charset to, const char* in, size_t n, std::string& out)
{
    std::string utf8;
    bool clean = DecodeToUtf8(from, in, n, utf8);
    return EncodeFromUtf8(to, utf8, "?", out) && clean;
}

void AppendUtf16(std::u16string& out, const std::string& utf8)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8.data());
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t codePoint = 0xFFFD;
        int length = Utf8SequenceLength(p + i, utf8.size() - i, &codePoint);
        i += length > 0 ? static_cast<size_t>(length) : 1;
        if (codePoint >= 0x10000) {
            codePoint -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (codePoint >> 10));
            out += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
        } else {
            out += static_cast<char16_t>(codePoint);
        }
    }
}

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD and makes the result false.
bool Utf16ToUtf8(const char16_t* in, size_t n, std::string& out)
{
    bool clean = true;
    for (size_t i = 0; i < n; ++i) {
        char32_t unit = in[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < n && in[i + 1] >= 0xDC00 && in[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (in[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            AppendUtf8(out, 0xFFFD);
            clean = false;
        } else {
            AppendUtf8(out, unit);
        }
    }
    return clean;
}

// Copies a result out as Win32 does: size 0 asks for the length.
template <class Char>
int Deliver(const std::basic_string<Char>& result, Char* out, int outLen)
{
    int needed = static_cast<int>(result.size());
    if (outLen == 0)
        return needed;
    if (needed > outLen) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(out, result.data(), result.size() * sizeof(Char));
    return needed;
}

} // namespace

int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR multiByteStr, int multiByteLen, LPWSTR wideStr,
                        int wideLen)
{
    Charset charset = CharsetOf(codePage);
    if (charset == Charset::Invalid || !multiByteStr || multiByteLen == 0 || multiByteLen < -1 || wideLen < 0 ||
        (wideLen > 0 && !wideStr) || (wideStr && static_cast<const void*>(wideStr) == multiByteStr)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    DWORD allowed = charset == Charset::Utf8 ? MB_ERR_INVALID_CHARS
                                             : MB_PRECOMPOSED | MB_COMPOSITE | MB_USEGLYPHCHARS | MB_ERR_INVALID_CHARS;
    if ((flags & ~allowed) != 0 || ((flags & MB_PRECOMPOSED) && (flags & MB_COMPOSITE))) {
        SetLastError(ERROR_INVALID_FLAGS);
        return 0;
    }
    size_t length = multiByteLen < 0 ? std::strlen(multiByteStr) + 1 : static_cast<size_t>(multiByteLen);
    std::string utf8;
    if (!DecodeToUtf8(charset, multiByteStr, length, utf8) && (flags & MB_ERR_INVALID_CHARS)) {
        SetLastError(ERROR_NO_UNICODE_TRANSLATION);
        return 0;
    }
    std::u16string wide;
    AppendUtf16(wide, utf8);
    return Deliver(wide, wideStr, wideLen);
}

int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wideStr, int wideLen, LPSTR multiByteStr,
                        int multiByteLen, LPCSTR defaultChar, LPBOOL usedDefaultChar)
{
    Charset charset = CharsetOf(codePage);
    if (charset == Charset::Invalid || !wideStr || wideLen == 0 || wideLen < -1 || multiByteLen < 0 ||
        (multiByteLen > 0 && !multiByteStr) || (multiByteStr && static_cast<const void*>(multiByteStr) == wideStr) ||
        (charset == Charset::Utf8 && (defaultChar || usedDefaultChar))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    DWORD allowed = charset == Charset::Utf8
                        ? WC_ERR_INVALID_CHARS
                        : WC_COMPOSITECHECK | WC_DISCARDNS | WC_SEPCHARS | WC_DEFAULTCHAR | WC_NO_BEST_FIT_CHARS;
    if ((flags & ~allowed) != 0) {
        SetLastError(ERROR_INVALID_FLAGS);
        return 0;
    }
    size_t length = 0;
    if (wideLen < 0) {
        while (wideStr[length])
            ++length;
        ++length;
    } else {
        length = static_cast<size_t>(wideLen);
    }
    std::string utf8;
    bool clean = Utf16ToUtf8(wideStr, length, utf8);
    if (!clean && (flags & WC_ERR_INVALID_CHARS)) {
        SetLastError(ERROR_NO_UNICODE_TRANSLATION);
        return 0;
    }
    std::string result;
    if (charset == Charset::Utf8) {
        result = std::move(utf8);
    } else {
        std::string substitute = defaultChar ? std::string(defaultChar, strnlen(defaultChar, 2)) : std::string("?");
        // A lone surrogate became U+FFFD, which neither code page has: it takes the default too.
        clean = EncodeFromUtf8(charset, utf8, substitute.c_str(), result) && clean;
        if (usedDefaultChar)
            *usedDefaultChar = clean ? FALSE : TRUE;
    }
    return Deliver(result, multiByteStr, multiByteLen);
}

UINT GetACP()
{
    return CP_UTF8;
}

UINT GetOEMCP()
{
    return CP_UTF8;
}

BOOL IsValidCodePage(UINT codePage)
{
    return codePage == CP_UTF8 || codePage == 950 || codePage == 936;
}

BOOL IsDBCSLeadByteEx(UINT codePage, BYTE testChar)
{
    Charset charset = CharsetOf(codePage);
    if (charset == Charset::Big5 || charset == Charset::Gbk)
        return testChar >= 0x81 && testChar <= 0xFE;
    return FALSE;
}

BOOL IsDBCSLeadByte(BYTE testChar)
{
    return IsDBCSLeadByteEx(CP_ACP, testChar);
}

BOOL ZulConvert(LPCSTR in, int len, UINT fromCp, UINT toCp, CString& out, BOOL lossy)
{
    out.Empty();
    Charset from = CharsetOf(fromCp);
    Charset to = CharsetOf(toCp);
    if (from == Charset::Invalid || to == Charset::Invalid || (!in && len != 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::string result;
    if (!Convert(from, to, in, len < 0 ? std::strlen(in) : static_cast<size_t>(len), result) && !lossy) {
        SetLastError(ERROR_NO_UNICODE_TRANSLATION);
        return FALSE;
    }
    out = CString(result);
    return TRUE;
}

CString ZulBig5ToUtf8(const CString& big5)
{
    CString out;
    ZulConvert(big5.GetString(), big5.GetLength(), 950, CP_UTF8, out, TRUE);
    return out;
}

CString ZulUtf8ToBig5(const CString& utf8)
{
    CString out;
    ZulConvert(utf8.GetString(), utf8.GetLength(), CP_UTF8, 950, out, TRUE);
    return out;
}

BOOL ZulIsUtf8(LPCSTR text, int len)
{
    if (!text)
        return len == 0;
    size_t n = len < 0 ? std::strlen(text) : static_cast<size_t>(len);
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    size_t i = 0;
    while (i < n) {
        char32_t codePoint = 0;
        int length = Utf8SequenceLength(p + i, n - i, &codePoint);
        if (length == 0)
            return FALSE;
        i += static_cast<size_t>(length);
    }
    return TRUE;
}

int ZulCompareBig5(LPCSTR a, LPCSTR b)
{
    int result = ZulBig5SortKey(a).compare(ZulBig5SortKey(b));
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

std::string ZulBig5SortKey(LPCSTR text)
{
    const char* utf8 = text ? text : "";
    std::string big5;
    // A leading byte puts every text Big5 holds before those it lacks; both
    // then compare as unsigned bytes, which is the order wanted.
    if (Convert(Charset::Utf8, Charset::Big5, utf8, std::strlen(utf8), big5))
        return '\x01' + big5;
    return '\x02' + std::string(utf8);
}
