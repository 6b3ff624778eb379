#include "platform/core/String.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <thread>

namespace {

template <class... Args>
CString Fmt(LPCTSTR format, const Args&... args)
{
    CString text;
    text.Format(format, args...);
    return text;
}

CString FmtV(LPCTSTR format, ...)
{
    va_list args;
    va_start(args, format);
    CString text;
    text.FormatV(format, args);
    va_end(args);
    return text;
}

struct Case {
    CString actual;
    const char* expected;
};

void ExpectCases(const Case* cases, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(testing::Message() << "case " << i << ": expected \"" << cases[i].expected << "\"");
        EXPECT_STREQ(cases[i].actual.GetString(), cases[i].expected);
    }
}

enum Plain { kPlainThree = 3 };
enum class Scoped : short { Minus = -2 };

} // namespace

TEST(StringFormat, IntegerModifiersFollowMsvcSizes)
{
    const Case cases[] = {
        {Fmt("%ld", static_cast<LONG>(-1)), "-1"},
        {Fmt("%li", static_cast<LONG>(-5)), "-5"},
        {Fmt("%lu", static_cast<DWORD>(0xFFFFFFFF)), "4294967295"},
        {Fmt("%lx", static_cast<DWORD>(0xDEADBEEF)), "deadbeef"},
        {Fmt("%lX", static_cast<DWORD>(0xDEADBEEF)), "DEADBEEF"},
        {Fmt("%lo", static_cast<DWORD>(8)), "10"},
        {Fmt("%I64d", static_cast<LONGLONG>(-9000000000LL)), "-9000000000"},
        {Fmt("%I64u", static_cast<ULONGLONG>(UINT64_MAX)), "18446744073709551615"},
        {Fmt("%I64x", static_cast<ULONGLONG>(0x123456789ABULL)), "123456789ab"},
        {Fmt("%I64X", static_cast<ULONGLONG>(0x123456789ABULL)), "123456789AB"},
        {Fmt("%12I64d|", static_cast<LONGLONG>(-9000000000LL)), " -9000000000|"},
        {Fmt("%I32d", static_cast<INT32>(-7)), "-7"},
        {Fmt("%Id", static_cast<INT_PTR>(-1)), "-1"},
        {Fmt("%Iu", static_cast<SIZE_T>(1) << 40), "1099511627776"},
        {Fmt("%lld", LLONG_MIN), "-9223372036854775808"},
        {Fmt("%llu", ULLONG_MAX), "18446744073709551615"},
        {Fmt("%zd", static_cast<SSIZE_T>(-3)), "-3"},
        {Fmt("%zu", static_cast<size_t>(1) << 33), "8589934592"},
        {Fmt("%hd", 70000), "4464"},
        {Fmt("%hu", -1), "65535"},
        {Fmt("%hhd", 200), "-56"},
        {Fmt("%hhu", 300), "44"},
        {Fmt("%d %u", -1, -1), "-1 4294967295"},
        {Fmt("%d/%d", kPlainThree, Scoped::Minus), "3/-2"},
    };
    ExpectCases(cases, std::size(cases));
}

TEST(StringFormat, FlagsWidthAndPrecision)
{
    const Case cases[] = {
        {Fmt("%+d|% d", 5, 5), "+5| 5"},
        {Fmt("%#x|%#o", 255, 8), "0xff|010"},
        {Fmt("%-6d|", 42), "42    |"},
        {Fmt("%06d", -42), "-00042"},
        {Fmt("%.4d", 7), "0007"},
        {Fmt("%*d", 5, 42), "   42"},
        {Fmt("%*d|", -5, 42), "42   |"},
        {Fmt("%.*f", 2, 2.5), "2.50"},
        {Fmt("%.*d", -1, 7), "7"},
        {Fmt("%08.3f", 3.14159), "0003.142"},
        {Fmt("%-*.*s|", 6, 2, "abcdef"), "ab    |"},
    };
    ExpectCases(cases, std::size(cases));
}

TEST(StringFormat, FloatingPointAsGlibcPrintsIt)
{
    const Case cases[] = {
        {Fmt("%f", 1.5), "1.500000"},
        {Fmt("%lf", 1.5), "1.500000"},
        {Fmt("%Lf", 2.5), "2.500000"},
        {Fmt("%e", 12345.678), "1.234568e+04"},
        {Fmt("%E", 12345.678), "1.234568E+04"},
        {Fmt("%g|%G", 0.0001, 1e-10), "0.0001|1E-10"},
        {Fmt("%a", 1.0), "0x1p+0"},
        {Fmt("%.2f", 0.125f), "0.12"},
        {Fmt("%F", 1e300 * 1e300), "INF"},
    };
    ExpectCases(cases, std::size(cases));
}

TEST(StringFormat, StringsAndCharacters)
{
    const char* nullText = nullptr;
    LPCWSTR nullWide = nullptr;
    // A precision may cover the whole buffer, with no NUL after it; its last
    // unit the first half of a pair.
    std::unique_ptr<WCHAR[]> halfPair(new WCHAR[2]{u'a', 0xD83D});
    const Case cases[] = {
        {Fmt("%s", nullText), "(null)"},
        {Fmt("%5.2s|", nullText), "   (n|"},
        {Fmt("%.10s", nullText), "(null)"},
        {Fmt("%S", nullWide), "(null)"},
        {Fmt("%.3s", "abcdef"), "abc"},
        {Fmt("%-8s|", "ab"), "ab      |"},
        {Fmt("%05s", "ab"), "000ab"},
        {Fmt("%hs", "narrow"), "narrow"},
        {Fmt("%S", u"台積電"), "\xE5\x8F\xB0\xE7\xA9\x8D\xE9\x9B\xBB"},
        {Fmt("%ls|%ws", u"é", u"x"), "\xC3\xA9|x"},
        {Fmt("%8S|", u"台積"), "  \xE5\x8F\xB0\xE7\xA9\x8D|"},
        {Fmt("%.2S|", u"a\U0001F600"), "a|"},
        {Fmt("%.3S", u"a\U0001F600"), "a\xF0\x9F\x98\x80"},
        {Fmt("%.2ls|", halfPair.get()), "a|"},
        {Fmt("%c%3c|%-2c|", 'A', 'B', 'C'), "A  B|C |"},
        {Fmt("%C", static_cast<WCHAR>(u'台')), "\xE5\x8F\xB0"},
        {Fmt("%lc", static_cast<WCHAR>(0xE9)), "\xC3\xA9"},
        {Fmt("%hC", 'n'), "n"},
        {Fmt("[%s]", "\xA5\x5C\xAF\xE0\xA1\x40"), "[\xA5\x5C\xAF\xE0\xA1\x40]"},
    };
    ExpectCases(cases, std::size(cases));
}

TEST(StringFormat, PointersPercentAndOddConversions)
{
    int count = 123;
    const Case cases[] = {
        {Fmt("%p", reinterpret_cast<void*>(0x1234)), "0000000000001234"},
        {Fmt("%p", static_cast<void*>(nullptr)), "0000000000000000"},
        {Fmt("%p", reinterpret_cast<void*>(0xABCDEF0123456789ULL)), "ABCDEF0123456789"},
        {Fmt("%18p|", reinterpret_cast<void*>(0xFF)), "  00000000000000FF|"},
        {Fmt("100%%"), "100%"},
        {Fmt("a%nb%d", &count, 5), "ab5"},
        {Fmt("%y%d", 3), "%y3"},
        {Fmt("%-5k|"), "%-5k|"},
        {Fmt("abc%"), "abc%"},
        {Fmt("x%-5"), "x%-5"},
    };
    ExpectCases(cases, std::size(cases));
    EXPECT_EQ(count, 123);
}

TEST(StringFormat, CStringArgumentsAndSelfReference)
{
    CString key("key");
    const CString value("v");
    EXPECT_EQ(Fmt("[%s]=%s", key, value), "[key]=v");

    CString text("x");
    text.AppendFormat("%s%s", text, text);
    EXPECT_EQ(text, "xxx");
    text.Format("<%s>", text);
    EXPECT_EQ(text, "<xxx>");
    text.AppendFormat("%d", 7);
    EXPECT_EQ(text, "<xxx>7");
}

TEST(StringFormat, LongOutputAndFormatV)
{
    EXPECT_EQ(Fmt("%300d", 1).GetLength(), 300);
    EXPECT_EQ(Fmt("%-300d|", 1).Right(2), " |");
    CString longText('z', 5000);
    CString out = Fmt("<%s>", longText);
    EXPECT_EQ(out.GetLength(), 5002);
    EXPECT_EQ(out.Mid(1, 5000), longText);
    EXPECT_EQ(Fmt("%1000.0f", 1.0).GetLength(), 1000);

    EXPECT_EQ(FmtV("%ld-%I64d-%s", static_cast<LONG>(-2), static_cast<LONGLONG>(1) << 40, "end"), "-2-1099511627776-end");
}

// The main thread's objects are destroyed before the static destructors,
// which may still format: a late object of a thread stands for them.
TEST(StringFormat, FormatsAfterTheThreadsOwnObjectsAreGone)
{
    CString late;
    std::thread([&late] {
        struct CLate {
            CString* pText;
            ~CLate() { pText->Format("%s %d", "late", 7); }
        };
        // Made before the thread's format buffer, so destroyed after it;
        // a long text leaves the buffer on the heap.
        thread_local CLate last{&late};
        (void)last;
        EXPECT_EQ(Fmt("%s", CString('x', 100)).GetLength(), 100);
    }).join();
    EXPECT_STREQ(late, "late 7");
}
