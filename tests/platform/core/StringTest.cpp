#include "platform/core/String.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include <cstring>

namespace {

const char kBig5[] = "\xA5\x5C\xAF\xE0\xA1\x40"; // 許 (trail byte '\'), 能, full-width space
const char kTsmc[] = "\xE5\x8F\xB0\xE7\xA9\x8D\xE9\x9B\xBB"; // 台積電 in UTF-8

} // namespace

TEST(String, MidLeftRightClampLikeMfc)
{
    const CString text("abcdef");
    struct {
        int first;
        int count;
        const char* expected;
    } mids[] = {
        {0, 3, "abc"}, {-2, 3, "abc"}, {4, 10, "ef"}, {6, 1, ""}, {9, 2, ""}, {2, -1, ""}, {1, INT32_MAX, "bcdef"},
    };
    for (const auto& row : mids) {
        SCOPED_TRACE(testing::Message() << "Mid(" << row.first << ", " << row.count << ")");
        EXPECT_EQ(text.Mid(row.first, row.count), row.expected);
    }
    EXPECT_EQ(text.Mid(-1), "abcdef");
    EXPECT_EQ(text.Mid(3), "def");
    EXPECT_EQ(text.Mid(7), "");
    EXPECT_EQ(text.Left(2), "ab");
    EXPECT_EQ(text.Left(-1), "");
    EXPECT_EQ(text.Left(99), "abcdef");
    EXPECT_EQ(text.Right(2), "ef");
    EXPECT_EQ(text.Right(-3), "");
    EXPECT_EQ(text.Right(99), "abcdef");
}

TEST(String, FindAtEdgePositions)
{
    const CString text("a,b,,c");
    EXPECT_EQ(text.Find(','), 1);
    EXPECT_EQ(text.Find(',', 2), 3);
    EXPECT_EQ(text.Find(',', 5), -1);
    EXPECT_EQ(text.Find(',', 6), -1);
    EXPECT_EQ(text.Find(',', 100), -1);
    EXPECT_EQ(text.Find(',', -1), -1);
    EXPECT_EQ(text.Find('z'), -1);
    EXPECT_EQ(text.Find(",,"), 3);
    EXPECT_EQ(text.Find("c", 5), 5);
    EXPECT_EQ(text.Find("", 6), 6);
    EXPECT_EQ(text.Find("c", 7), -1);
    EXPECT_EQ(text.Find(static_cast<LPCTSTR>(nullptr)), -1);
    EXPECT_EQ(text.ReverseFind(','), 4);
    EXPECT_EQ(text.ReverseFind('z'), -1);
    EXPECT_EQ(text.FindOneOf("cb"), 2);
    EXPECT_EQ(text.FindOneOf("xyz"), -1);
    EXPECT_EQ(CString().Find('a'), -1);
    EXPECT_EQ(CString().Find(""), 0);
}

TEST(String, TokenizeAsCStringT)
{
    const CString text(",,one, two,,three,");
    int start = 0;
    const char* expected[] = {"one", " two", "three"};
    for (const char* token : expected) {
        EXPECT_EQ(text.Tokenize(",", start), token);
        EXPECT_GT(start, 0);
    }
    EXPECT_EQ(text.Tokenize(",", start), "");
    EXPECT_EQ(start, -1);

    start = 100;
    EXPECT_EQ(text.Tokenize(",", start), "");
    EXPECT_EQ(start, -1);

    start = 0;
    EXPECT_EQ(CString(",,,").Tokenize(",", start), "");
    EXPECT_EQ(start, -1);

    // No delimiters: the rest of the text, the position left as it was.
    start = 2;
    EXPECT_EQ(CString("abcd").Tokenize("", start), "cd");
    EXPECT_EQ(start, 2);
}

TEST(String, SpansReplaceRemoveInsertDelete)
{
    const CString number("123abc456");
    EXPECT_EQ(number.SpanIncluding("0123456789"), "123");
    EXPECT_EQ(number.SpanExcluding("abc"), "123");
    EXPECT_EQ(number.SpanIncluding("x"), "");

    CString text("a-b-c");
    EXPECT_EQ(text.Replace("-", "--"), 2);
    EXPECT_EQ(text, "a--b--c");
    EXPECT_EQ(text.Replace("--", ""), 2);
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(text.Replace("", "x"), 0);
    EXPECT_EQ(text.Replace("zz", "x"), 0);
    EXPECT_EQ(text.Replace('b', 'B'), 1);
    EXPECT_EQ(text.Replace('B', 'B'), 0);
    EXPECT_EQ(text, "aBc");
    EXPECT_EQ(text.Replace(text, "[" + text + "]"), 1);
    EXPECT_EQ(text, "[aBc]");
    CString overlap("aaaa");
    EXPECT_EQ(overlap.Replace("aa", "b"), 2);
    EXPECT_EQ(overlap, "bb");

    CString removal("x.y.z");
    EXPECT_EQ(removal.Remove('.'), 2);
    EXPECT_EQ(removal, "xyz");

    CString edit("ace");
    EXPECT_EQ(edit.Insert(1, 'b'), 4);
    EXPECT_EQ(edit.Insert(-5, "<"), 5);
    EXPECT_EQ(edit.Insert(99, ">"), 6);
    EXPECT_EQ(edit, "<abce>");
    EXPECT_EQ(edit.Delete(4, 99), 4);
    EXPECT_EQ(edit, "<abc");
    EXPECT_EQ(edit.Delete(-1), 3);
    EXPECT_EQ(edit.Delete(10), 3);
    EXPECT_EQ(edit.Delete(1, -1), 3);
    EXPECT_EQ(edit, "abc");
}

TEST(String, TrimWhitespaceAndSets)
{
    CString text(" \t\r\n\v\fword \f\n");
    EXPECT_EQ(text.Trim(), "word");
    CString left("  x  ");
    EXPECT_EQ(left.TrimLeft(), "x  ");
    EXPECT_EQ(left.TrimRight(), "x");
    CString set("*-x-*");
    EXPECT_EQ(set.Trim("*-"), "x");
    CString single("..x..");
    EXPECT_EQ(single.TrimRight('.'), "..x");
    EXPECT_EQ(single.TrimLeft('.'), "x");
    CString all("   ");
    EXPECT_EQ(all.Trim(), "");
    // 0xA0 is not ASCII whitespace and may end a character.
    CString high("\xA1\x40\xA0");
    EXPECT_EQ(high.Trim(), "\xA1\x40\xA0");
}

TEST(String, CaseAndComparisonTouchOnlyAscii)
{
    CString big5(kBig5);
    EXPECT_EQ(big5.MakeUpper(), kBig5);
    EXPECT_EQ(big5.MakeLower(), kBig5);
    CString mixed("ab\xC3\xA9Z");
    EXPECT_EQ(mixed.MakeUpper(), "AB\xC3\xA9Z");
    EXPECT_EQ(mixed.MakeLower(), "ab\xC3\xA9z");

    EXPECT_EQ(CString("ABC").CompareNoCase("abc"), 0);
    EXPECT_EQ(CString("\xC3\xA9").CompareNoCase("\xC3\x89"), 1);
    EXPECT_LT(CString("abc").CompareNoCase("ABD"), 0);
    EXPECT_LT(CString("abc").Compare("abd"), 0);
    EXPECT_GT(CString("\xA1").Compare("a"), 0);
    EXPECT_LT(CString("[").CompareNoCase("A"), 0); // folds to lower case, as _stricmp
    EXPECT_EQ(CString("x").Compare("x"), 0);
    EXPECT_GT(CString("x").Compare(nullptr), 0);
    EXPECT_TRUE(CString("a") < "b");
    EXPECT_TRUE("b" > CString("a"));
    EXPECT_TRUE(CString("\x7F") < CString("\x80"));
    EXPECT_TRUE(CString("a") != CString("A"));
    EXPECT_TRUE("a" == CString("a"));
}

TEST(String, Big5BytesSurviveCopyMidAndFind)
{
    CString text(kBig5);
    CString copy = text;
    CString moved = std::move(copy);
    EXPECT_EQ(moved.GetLength(), 6);
    EXPECT_EQ(std::memcmp(moved.GetString(), kBig5, 7), 0);
    EXPECT_EQ(moved.Find('\\'), 1);
    EXPECT_EQ(moved.Find("\xA1\x40"), 4);
    EXPECT_EQ(moved.Mid(2, 2), "\xAF\xE0");
    EXPECT_EQ(moved.Left(1) + moved.Mid(1), kBig5);
    EXPECT_EQ(moved[5], '\x40');

    CString built;
    built += kBig5;
    built += '\xA5';
    built.Append("\x5C", 1);
    EXPECT_EQ(built, "\xA5\x5C\xAF\xE0\xA1\x40\xA5\x5C");
}

TEST(String, Utf16BecomesUtf8)
{
    EXPECT_EQ(CString(u"台積電"), kTsmc);
    EXPECT_EQ(CString(u"a\U0001F600b"), "a\xF0\x9F\x98\x80" "b");
    const char16_t lone[] = {u'x', 0xD800, u'y', 0xDC00, 0};
    EXPECT_EQ(CString(lone), "x\xEF\xBF\xBDy\xEF\xBF\xBD");
    const char16_t cutPair[] = {0xD83D, 0xDE00, 0};
    EXPECT_EQ(CString(cutPair, 1), "\xEF\xBF\xBD");
    EXPECT_EQ(CString(static_cast<LPCWSTR>(nullptr)), "");

    CString text("<");
    text += u"é";
    EXPECT_EQ(text, "<\xC3\xA9");
    text = u"\u00A9";
    EXPECT_EQ(text, "\xC2\xA9");
}

TEST(String, ConstructionFromNullAndCounts)
{
    EXPECT_TRUE(CString(static_cast<LPCSTR>(nullptr)).IsEmpty());
    EXPECT_EQ(CString("abcdef", 3), "abc");
    EXPECT_EQ(CString("abc", -1), "");
    EXPECT_EQ(CString('-', 3), "---");
    EXPECT_EQ(CString('-', -3), "");
    CString withNul("a\0b", 3);
    EXPECT_EQ(withNul.GetLength(), 3);
    CString assigned("x");
    assigned = static_cast<LPCSTR>(nullptr);
    EXPECT_TRUE(assigned.IsEmpty());
    CString self("abcdef");
    self = self.GetString() + 2;
    EXPECT_EQ(self, "cdef");
    self.Insert(0, self.GetString() + 2);
    EXPECT_EQ(self, "efcdef");
}

TEST(String, BufferAccess)
{
    CString text;
    char* buffer = text.GetBuffer(16);
    std::strcpy(buffer, "hello");
    text.ReleaseBuffer();
    EXPECT_EQ(text, "hello");
    EXPECT_EQ(text.GetLength(), 5);

    buffer = text.GetBuffer();
    buffer[0] = 'J';
    text.ReleaseBuffer(3);
    EXPECT_EQ(text, "Jel");

    buffer = text.GetBufferSetLength(5);
    std::memcpy(buffer, "12345", 5);
    text.ReleaseBuffer(5);
    EXPECT_EQ(text, "12345");

    text.GetBuffer(2);
    text.ReleaseBuffer();
    EXPECT_EQ(text, "12345");

    text.Preallocate(1000);
    EXPECT_GE(text.GetAllocLength(), 1000);
    text.FreeExtra();
    EXPECT_LT(text.GetAllocLength(), 1000);
    EXPECT_EQ(text, "12345");
}

namespace {

BOOL TestLoader(UINT id, CString& out)
{
    if (id == 101) {
        out = "%s has %d";
        return TRUE;
    }
    return FALSE;
}

struct LoaderScope {
    LoaderScope() { CString::SetStringLoader(TestLoader); }
    ~LoaderScope() { CString::SetStringLoader(nullptr); }
};

} // namespace

TEST(String, LoadStringGoesThroughTheLoader)
{
    CString text("kept");
    EXPECT_FALSE(text.LoadString(101));
    EXPECT_EQ(text, "kept");
    EXPECT_FALSE(text.Format(101u, "x", 1));
    EXPECT_EQ(text, "kept");

    LoaderScope scope;
    EXPECT_FALSE(text.LoadString(102));
    EXPECT_EQ(text, "kept");
    EXPECT_TRUE(text.Format(101u, CString("list"), 3));
    EXPECT_EQ(text, "list has 3");
    EXPECT_TRUE(text.LoadString(101));
    EXPECT_EQ(text, "%s has %d");
    EXPECT_EQ(CString(reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(101))), "%s has %d");
}

TEST(String, Utf8CuttingKeepsWholeCharacters)
{
    const CString mixed = CString("A") + kTsmc + "b"; // 1 + 3 * 3 + 1 bytes, 1 + 3 * 2 + 1 columns
    EXPECT_EQ(Utf8DisplayWidth(mixed), 8);
    EXPECT_EQ(Utf8DisplayWidth("e\xCC\x81"), 1);
    EXPECT_EQ(Utf8DisplayWidth("\xEF\xBC\xA1"), 2); // full-width A
    EXPECT_EQ(Utf8DisplayWidth(kBig5), 6);
    EXPECT_EQ(Utf8DisplayWidth(nullptr), 0);

    struct {
        int limit;
        const char* bytes;
        const char* columns;
    } rows[] = {
        {-1, "", ""},
        {0, "", ""},
        {1, "A", "A"},
        {2, "A", "A"},
        {3, "A", "A\xE5\x8F\xB0"},
        {4, "A\xE5\x8F\xB0", "A\xE5\x8F\xB0"},
        {6, "A\xE5\x8F\xB0", "A\xE5\x8F\xB0\xE7\xA9\x8D"},
        {7, "A\xE5\x8F\xB0\xE7\xA9\x8D", "A\xE5\x8F\xB0\xE7\xA9\x8D\xE9\x9B\xBB"},
        {10, "A\xE5\x8F\xB0\xE7\xA9\x8D\xE9\x9B\xBB", "A\xE5\x8F\xB0\xE7\xA9\x8D\xE9\x9B\xBB" "b"},
        {99, "A\xE5\x8F\xB0\xE7\xA9\x8D\xE9\x9B\xBB" "b", "A\xE5\x8F\xB0\xE7\xA9\x8D\xE9\x9B\xBB" "b"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "limit " << row.limit);
        EXPECT_EQ(Utf8LeftBytes(mixed, row.limit), row.bytes);
        EXPECT_EQ(Utf8LeftColumns(mixed, row.limit), row.columns);
    }
    // A combining mark stays with its letter; bytes of a broken sequence count one by one.
    EXPECT_EQ(Utf8LeftColumns("e\xCC\x81x", 1), "e\xCC\x81");
    EXPECT_EQ(Utf8LeftBytes("ab\xE5\x8F", 3), "ab\xE5");
}

TEST(String, PairsAndOrderedKeysCompareByContent)
{
    // Two equal texts in different buffers: a pointer comparison would tell them apart.
    CString a1("2330.TW"), a2("2330.TW"), b("2317.TW");
    EXPECT_TRUE(std::make_pair(a1, b) == std::make_pair(a2, b));
    EXPECT_FALSE(std::make_pair(a1, b) < std::make_pair(a2, b));
    EXPECT_TRUE(std::make_pair(b, a1) < std::make_pair(a2, a1));
    std::map<std::pair<CString, CString>, int> keys;
    keys[{a1, b}] = 1;
    keys[{a2, b}] = 2;
    EXPECT_EQ(keys.size(), 1u);
    EXPECT_EQ((a1 <=> CString("2330.TX")), std::strong_ordering::less);
}
