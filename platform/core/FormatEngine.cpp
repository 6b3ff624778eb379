#include "platform/core/FormatEngine.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <locale.h>

namespace {

// Length modifiers as MSVC reads them; "l" on an integer is 32 bits there.
enum class Size { None, Char, Short, Long, Int32, Int64, Pointer, Double, Narrow, Wide };

struct Directive {
    bool left = false;
    bool plus = false;
    bool space = false;
    bool alt = false;
    bool zero = false;
    int width = 0;
    int precision = -1;
    Size size = Size::None;
};

const int kMaxField = 100000000;

int ReadNumber(const char*& p)
{
    int value = 0;
    while (*p >= '0' && *p <= '9') {
        if (value < kMaxField)
            value = value * 10 + (*p - '0');
        ++p;
    }
    return value;
}

// Rebuilds a glibc conversion for snprintf; width and precision go in as
// digits, so no "*" argument is passed twice.
void BuildDirective(char* out, const Directive& directive, bool withSigns, const char* modifier, char conversion)
{
    char* p = out;
    *p++ = '%';
    if (directive.left)
        *p++ = '-';
    if (withSigns && directive.plus)
        *p++ = '+';
    if (withSigns && directive.space)
        *p++ = ' ';
    if (withSigns && directive.alt)
        *p++ = '#';
    if (withSigns && directive.zero)
        *p++ = '0';
    if (directive.width > 0)
        p += std::snprintf(p, 12, "%d", directive.width);
    if (directive.precision >= 0)
        p += std::snprintf(p, 13, ".%d", directive.precision);
    while (*modifier)
        *p++ = *modifier++;
    *p++ = conversion;
    *p = '\0';
}

template <class T>
void AppendPrintf(std::string& out, const char* directive, T value)
{
    char buffer[256];
    int length = std::snprintf(buffer, sizeof(buffer), directive, value);
    if (length <= 0)
        return;
    if (static_cast<size_t>(length) < sizeof(buffer)) {
        out.append(buffer, static_cast<size_t>(length));
        return;
    }
    size_t old = out.size();
    out.resize(old + static_cast<size_t>(length));
    std::snprintf(&out[old], static_cast<size_t>(length) + 1, directive, value);
}

// Strings and characters are padded here, as MSVC does: with '0' when the
// flag asks for it, which glibc would not do.
void AppendPadded(std::string& out, const Directive& directive, const char* text, size_t length)
{
    size_t width = directive.width > 0 ? static_cast<size_t>(directive.width) : 0;
    size_t padding = width > length ? width - length : 0;
    if (!directive.left)
        out.append(padding, directive.zero ? '0' : ' ');
    out.append(text, length);
    if (directive.left)
        out.append(padding, ' ');
}

void AppendNarrowString(std::string& out, const Directive& directive, const char* text)
{
    if (text == nullptr)
        text = "(null)";
    size_t length = directive.precision >= 0 ? strnlen(text, static_cast<size_t>(directive.precision)) : std::strlen(text);
    AppendPadded(out, directive, text, length);
}

bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Encodes in place and pads afterwards, so that no temporary string is made.
void AppendUtf16Padded(std::string& out, const Directive& directive, LPCWSTR text, int units)
{
    size_t old = out.size();
    AppendUtf16AsUtf8(out, text, units);
    size_t length = out.size() - old;
    size_t width = directive.width > 0 ? static_cast<size_t>(directive.width) : 0;
    if (width <= length)
        return;
    if (directive.left)
        out.append(width - length, ' ');
    else
        out.insert(old, width - length, directive.zero ? '0' : ' ');
}

// The precision counts UTF-16 units of the argument, never splitting a pair.
// Nothing past the precision is read: the argument may end there without a NUL.
void AppendWideString(std::string& out, const Directive& directive, LPCWSTR text)
{
    if (text == nullptr)
        text = u"(null)";
    int units = 0;
    while ((directive.precision < 0 || units < directive.precision) && text[units] != 0)
        ++units;
    if (units > 0 && units == directive.precision && IsHighSurrogate(text[units - 1]))
        --units;
    AppendUtf16Padded(out, directive, text, units);
}

void AppendInteger(std::string& out, const Directive& directive, char conversion, va_list& args)
{
    bool isSigned = conversion == 'd' || conversion == 'i';
    bool wide = directive.size == Size::Int64 || directive.size == Size::Pointer;
    char format[48];
    BuildDirective(format, directive, true, "ll", conversion);
    if (isSigned) {
        long long value = wide ? va_arg(args, long long) : va_arg(args, int);
        if (directive.size == Size::Char)
            value = static_cast<signed char>(value);
        else if (directive.size == Size::Short)
            value = static_cast<short>(value);
        AppendPrintf(out, format, value);
    } else {
        unsigned long long value = wide ? va_arg(args, unsigned long long) : va_arg(args, unsigned int);
        if (directive.size == Size::Char)
            value = static_cast<unsigned char>(value);
        else if (directive.size == Size::Short)
            value = static_cast<unsigned short>(value);
        AppendPrintf(out, format, value);
    }
}

void AppendConversion(std::string& out, const Directive& directive, char conversion, va_list& args)
{
    switch (conversion) {
    case 'd':
    case 'i':
    case 'u':
    case 'o':
    case 'x':
    case 'X':
        AppendInteger(out, directive, conversion, args);
        break;
    case 'e':
    case 'E':
    case 'f':
    case 'F':
    case 'g':
    case 'G':
    case 'a':
    case 'A': {
        // MSVC's long double is a double: "%Lf" reads a double too. The
        // program may have set a locale, but its numbers keep the C locale's
        // decimal point, as on Windows where the CRT stays in "C".
        char format[48];
        BuildDirective(format, directive, true, "", conversion);
        double value = va_arg(args, double);
        static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
        locale_t previous = uselocale(cLocale);
        AppendPrintf(out, format, value);
        uselocale(previous);
        break;
    }
    case 'p': {
        Directive pointer = directive;
        pointer.precision = 2 * static_cast<int>(sizeof(void*));
        char format[48];
        BuildDirective(format, pointer, false, "ll", 'X');
        auto value = static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(va_arg(args, void*)));
        AppendPrintf(out, format, value);
        break;
    }
    case 'c':
    case 'C': {
        bool wide = directive.size == Size::Wide || directive.size == Size::Long || (conversion == 'C' && directive.size != Size::Narrow && directive.size != Size::Short);
        int value = va_arg(args, int);
        if (wide) {
            char16_t unit = static_cast<char16_t>(value);
            AppendUtf16Padded(out, directive, &unit, 1);
        } else {
            char ch = static_cast<char>(value);
            AppendPadded(out, directive, &ch, 1);
        }
        break;
    }
    case 's':
    case 'S': {
        bool wide = directive.size == Size::Wide || directive.size == Size::Long || (conversion == 'S' && directive.size != Size::Narrow && directive.size != Size::Short);
        if (wide)
            AppendWideString(out, directive, va_arg(args, LPCWSTR));
        else
            AppendNarrowString(out, directive, va_arg(args, const char*));
        break;
    }
    default:
        break;
    }
}

bool IsConversion(char ch)
{
    return ch != '\0' && std::strchr("diuoxXeEfFgGaApcCsS", ch) != nullptr;
}

void AppendFormattedList(std::string& out, const char* format, va_list& args)
{
    const char* p = format;
    while (*p) {
        const char* percent = std::strchr(p, '%');
        if (percent == nullptr) {
            out.append(p);
            return;
        }
        out.append(p, static_cast<size_t>(percent - p));
        p = percent + 1;

        Directive directive;
        for (;; ++p) {
            if (*p == '-')
                directive.left = true;
            else if (*p == '+')
                directive.plus = true;
            else if (*p == ' ')
                directive.space = true;
            else if (*p == '#')
                directive.alt = true;
            else if (*p == '0')
                directive.zero = true;
            else
                break;
        }
        if (*p == '*') {
            int width = va_arg(args, int);
            if (width < 0) {
                directive.left = true;
                width = width == INT32_MIN ? kMaxField : -width;
            }
            directive.width = width < kMaxField ? width : kMaxField;
            ++p;
        } else {
            directive.width = ReadNumber(p);
        }
        if (*p == '.') {
            ++p;
            if (*p == '*') {
                int precision = va_arg(args, int);
                directive.precision = precision < 0 ? -1 : (precision < kMaxField ? precision : kMaxField);
                ++p;
            } else {
                directive.precision = ReadNumber(p);
            }
        }

        switch (*p) {
        case 'h':
            ++p;
            if (*p == 'h') {
                directive.size = Size::Char;
                ++p;
            } else {
                directive.size = (*p == 's' || *p == 'S' || *p == 'c' || *p == 'C') ? Size::Narrow : Size::Short;
            }
            break;
        case 'l':
            ++p;
            if (*p == 'l') {
                directive.size = Size::Int64;
                ++p;
            } else {
                directive.size = Size::Long;
            }
            break;
        case 'w':
            directive.size = Size::Wide;
            ++p;
            break;
        case 'L':
        case 'q':
        case 'j':
            directive.size = Size::Int64;
            ++p;
            break;
        case 'z':
        case 't':
            directive.size = Size::Pointer;
            ++p;
            break;
        case 'I':
            ++p;
            if (p[0] == '6' && p[1] == '4') {
                directive.size = Size::Int64;
                p += 2;
            } else if (p[0] == '3' && p[1] == '2') {
                directive.size = Size::Int32;
                p += 2;
            } else {
                directive.size = Size::Pointer;
            }
            break;
        default:
            break;
        }

        char conversion = *p;
        if (conversion == '\0') {
            out.append(percent);
            return;
        }
        ++p;
        if (conversion == '%')
            out.push_back('%');
        else if (conversion == 'n')
            (void)va_arg(args, void*);
        else if (IsConversion(conversion))
            AppendConversion(out, directive, conversion, args);
        else
            out.append(percent, static_cast<size_t>(p - percent));
    }
}

} // namespace

void AppendFormatted(std::string& out, LPCTSTR format, va_list args)
{
    if (format == nullptr)
        return;
    va_list copy;
    va_copy(copy, args);
    AppendFormattedList(out, format, copy);
    va_end(copy);
}

void AppendCodePoint(std::string& out, char32_t codePoint)
{
    if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF)
        codePoint = 0xFFFD;
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

void AppendUtf16AsUtf8(std::string& out, LPCWSTR text, int length)
{
    if (text == nullptr)
        return;
    if (length < 0) {
        length = 0;
        while (text[length] != 0)
            ++length;
    }
    out.reserve(out.size() + static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) {
        char16_t unit = text[i];
        if (IsHighSurrogate(unit) && i + 1 < length && IsLowSurrogate(text[i + 1])) {
            char32_t codePoint = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (static_cast<char32_t>(text[i + 1]) - 0xDC00);
            AppendCodePoint(out, codePoint);
            ++i;
        } else {
            AppendCodePoint(out, unit);
        }
    }
}
