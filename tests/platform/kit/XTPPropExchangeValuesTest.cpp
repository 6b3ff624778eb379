/*
 * Checks how typed values and runtime classes travel through the XML property exchange in both
 * directions. A table pairs small XML texts with reader functions; each reader starts from a stale
 * value and turns the call's result and the value read into one string to compare. Further tests
 * write values and read them back from the same store, and check which stored class names are
 * accepted.
 */
#include "platform/kit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Counts constructor calls of the test classes, to show that looking up a class by its name
// creates no object.
int g_nConstructed = 0;

class CTestViewBase : public CObject {
    DECLARE_DYNCREATE(CTestViewBase)
public:
    CTestViewBase() { ++g_nConstructed; }
};
IMPLEMENT_DYNCREATE(CTestViewBase, CObject)

class CTestOrderView : public CTestViewBase {
    DECLARE_DYNCREATE(CTestOrderView)
};
IMPLEMENT_DYNCREATE(CTestOrderView, CTestViewBase)

class CTestBarLayout : public CObject {
    DECLARE_DYNCREATE(CTestBarLayout)
public:
    CTestBarLayout() { ++g_nConstructed; }
};
IMPLEMENT_DYNCREATE(CTestBarLayout, CObject)

// One section's text, loaded.
class CLoaded {
public:
    // TRUE puts the exchange in loading mode. The check inside is an EXPECT, because a fatal
    // assertion cannot be used in a constructor.
    explicit CLoaded(const char* pszXml) : m_px(TRUE, pugi::xml_node(), "V")
    {
        EXPECT_TRUE(m_px.LoadFromString(pszXml));
    }
    CXTPPropExchange* Get() { return &m_px; }

private:
    CXTPPropExchangeXMLNode m_px;
};

struct ValueCase {
    const char* name;
    const char* xml;
    // Loads the value "v" and tells what it read and what the call returned.
    std::function<std::string(CXTPPropExchange*)> read;
    const char* expected;
};

// The Text overloads turn a value into the form used in the table. Reader picks one by the value's
// type; BOOL is an int and so uses this one.
CString Text(int n)
{
    CString s;
    s.Format("%d", n);
    return s;
}
CString Text(DWORD dw)
{
    CString s;
    s.Format("%u", dw);
    return s;
}
CString Text(double d)
{
    CString s;
    s.Format("%g", d);
    return s;
}
CString Text(const POINT& pt)
{
    CString s;
    s.Format("%d,%d", pt.x, pt.y);
    return s;
}
CString Text(const SIZE& sz)
{
    CString s;
    s.Format("%d,%d", sz.cx, sz.cy);
    return s;
}
CString Text(const CString& str)
{
    return str;
}
CString Text(const COleDateTime& t)
{
    // A date that is not valid prints as "null", which lets the table tell a cleared time from the
    // stale one.
    return t.GetStatus() == COleDateTime::valid ? t.Format("%Y-%m-%d %H:%M:%S") : CString("null");
}

// Reads "v" with one PX_ function into a value that starts out stale.
template <class T, class D>
std::function<std::string(CXTPPropExchange*)> Reader(BOOL (*px)(CXTPPropExchange*, LPCTSTR, T&, D), T stale, D def)
{
    // The stale value differs from the default, so a call that leaves the value untouched shows
    // up: a missing int must give -1, not 99.
    return [px, stale, def](CXTPPropExchange* pPX) {
        T value = stale;
        BOOL bOk = px(pPX, "v", value, def);
        return std::string(bOk ? "ok " : "bad ") + Text(value).GetString();
    };
}

const auto ReadInt = Reader(PX_Int, 99, -1);
// T is deduced from the function and from the stale value, and the two must agree, hence the DWORD
// cast: a plain 99 would be an int and not compile.
const auto ReadDWord = Reader(PX_DWord, DWORD(99), DWORD(7));
const auto ReadBool = Reader(PX_Bool, 5, TRUE);
const auto ReadDouble = Reader(PX_Double, 99.0, 0.5);
const auto ReadPoint = Reader(PX_Point, POINT {99, 99}, POINT {-1, -1});
const auto ReadSize = Reader(PX_Size, SIZE {99, 99}, SIZE {0, 0});
const auto ReadString = Reader(PX_String, CString("stale"), static_cast<LPCTSTR>("Unkown"));

std::string ReadTime(CXTPPropExchange* pPX)
{
    // Starts as a valid date, so "null" in the result means that the call itself cleared it. No
    // default is passed here.
    COleDateTime t(2020, 1, 1, 0, 0, 0);
    BOOL bOk = PX_DateTime(pPX, "v", t);
    return std::string(bOk ? "ok " : "bad ") + Text(t).GetString();
}

// A missing value counts as success and gives the default. An unreadable one such as "12x" fails,
// but the default is still written, so the result is "bad -1". A DWORD of "-1" wraps around to
// 4294967295.
const ValueCase kValues[] = {
    {"int", "<V v=\"-12\"/>", ReadInt, "ok -12"},
    {"int as element", "<V><v> 42 </v></V>", ReadInt, "ok 42"},
    {"int missing", "<V/>", ReadInt, "ok -1"},
    {"int unreadable", "<V v=\"12x\"/>", ReadInt, "bad -1"},
    {"dword of -1", "<V v=\"-1\"/>", ReadDWord, "ok 4294967295"},
    {"dword missing", "<V/>", ReadDWord, "ok 7"},
    {"bool 0", "<V v=\"0\"/>", ReadBool, "ok 0"},
    {"bool word", "<V v=\"False\"/>", ReadBool, "ok 0"},
    {"bool missing", "<V/>", ReadBool, "ok 1"},
    {"double", "<V v=\"0.0015\"/>", ReadDouble, "ok 0.0015"},
    {"double missing", "<V/>", ReadDouble, "ok 0.5"},
    {"point", "<V v=\"501,3\"/>", ReadPoint, "ok 501,3"},
    {"point missing", "<V/>", ReadPoint, "ok -1,-1"},
    {"point without comma", "<V v=\"5013\"/>", ReadPoint, "bad -1,-1"},
    {"size", "<V v=\"16, 15\"/>", ReadSize, "ok 16,15"},
    {"string empty", "<V v=\"\"/>", ReadString, "ok "},
    {"string missing", "<V/>", ReadString, "ok Unkown"},
    {"time", "<V v=\"2024-01-02 13:30:00\"/>", ReadTime, "ok 2024-01-02 13:30:00"},
    {"time missing", "<V/>", ReadTime, "ok null"},
    {"time unreadable", "<V v=\"2024-13-40 00:00:00\"/>", ReadTime, "bad null"},
};

} // namespace

TEST(XTPPropExchangeValues, MissingValuesTakeTheirDefaultsAndUnreadableOnesFail)
{
    for (const ValueCase& value : kValues) {
        SCOPED_TRACE(value.name);
        CLoaded loaded(value.xml);
        EXPECT_EQ(value.read(loaded.Get()), value.expected);
    }
}

TEST(XTPPropExchangeValues, WrittenValuesReadBackAsTheyWere)
{
    // FALSE makes this a store for writing. Compact mode puts the values in attributes, as the
    // expected text below shows.
    CXTPPropExchangeXMLNode store(FALSE, pugi::xml_node(), "V");
    store.SetCompactMode(TRUE);
    int n = -5;
    DWORD dw = 0xFFFFFFFF;
    BOOL b = TRUE;
    // One third has no exact binary or short decimal form. It is written with 17 significant
    // digits, enough for a double to read back exactly.
    double d = 1.0 / 3.0;
    POINT pt = {-1, 7};
    SIZE sz = {32, 24};
    COleDateTime t(2024, 1, 2, 9, 0, 0);
    PX_Int(&store, "n", n);
    PX_DWord(&store, "dw", dw);
    PX_Bool(&store, "b", b);
    PX_Double(&store, "d", d);
    PX_Point(&store, "pt", pt);
    PX_Size(&store, "sz", sz);
    PX_DateTime(&store, "t", t);
    EXPECT_STREQ(store.GetXML(), "<V n=\"-5\" dw=\"4294967295\" b=\"1\" d=\"0.33333333333333331\" pt=\"-1,7\" "
                                 "sz=\"32,24\" t=\"2024-01-02 09:00:00\"/>");

    // The same store is switched to loading, so the values now come from what was just written.
    store.SetLoading(TRUE);
    int n2 = 0;
    DWORD dw2 = 0;
    double d2 = 0;
    PX_Int(&store, "n", n2);
    PX_DWord(&store, "dw", dw2);
    PX_Double(&store, "d", d2);
    EXPECT_EQ(n2, -5);
    EXPECT_EQ(dw2, 0xFFFFFFFFu);
    EXPECT_EQ(d2, d);
}

TEST(XTPPropExchangeValues, RuntimeClassTakesOnlyRegisteredClassesOfTheExpectedBase)
{
    struct ClassCase {
        const char* xml;
        BOOL bOk;
        CRuntimeClass* pExpected;
    };
    // The expected base and classes derived from it are accepted. An unknown name, an unrelated
    // class and CObject, which lies above the base, are refused and give null. A missing name
    // succeeds with the base itself.
    const ClassCase kClasses[] = {
        {"<V Class=\"CTestOrderView\"/>", TRUE, RUNTIME_CLASS(CTestOrderView)},
        {"<V Class=\"CTestViewBase\"/>", TRUE, RUNTIME_CLASS(CTestViewBase)},
        {"<V Class=\"CNoSuchView\"/>", FALSE, nullptr},
        {"<V Class=\"CTestBarLayout\"/>", FALSE, nullptr},
        {"<V Class=\"CObject\"/>", FALSE, nullptr},
        {"<V/>", TRUE, RUNTIME_CLASS(CTestViewBase)},
    };
    g_nConstructed = 0;
    for (const ClassCase& c : kClasses) {
        SCOPED_TRACE(c.xml);
        CLoaded loaded(c.xml);
        // Starts as a class that is no row's expected answer, so a pointer left unchanged is
        // noticed.
        CRuntimeClass* pClass = RUNTIME_CLASS(CTestBarLayout);
        EXPECT_EQ(PX_RuntimeClass(loaded.Get(), "Class", pClass, RUNTIME_CLASS(CTestViewBase)), c.bOk);
        EXPECT_EQ(pClass, c.pExpected);
    }
    // Without an expected base no stored name is taken.
    CLoaded named("<V Class=\"CTestOrderView\"/>");
    // Starts as the very class named in the XML, so the null below shows that the refusal cleared
    // the pointer.
    CRuntimeClass* pClass = RUNTIME_CLASS(CTestOrderView);
    EXPECT_FALSE(PX_RuntimeClass(named.Get(), "Class", pClass, nullptr));
    EXPECT_EQ(pClass, nullptr);
    // Still zero after all the lookups above: classes were found and compared without creating
    // objects.
    EXPECT_EQ(g_nConstructed, 0);

    CXTPPropExchangeXMLNode store(FALSE, pugi::xml_node(), "V");
    store.SetCompactMode(TRUE);
    CRuntimeClass* pStored = RUNTIME_CLASS(CTestOrderView);
    // When storing, the class is written by its name, in the same form that the loading cases
    // read.
    PX_RuntimeClass(&store, "Class", pStored, RUNTIME_CLASS(CTestViewBase));
    EXPECT_STREQ(store.GetXML(), "<V Class=\"CTestOrderView\"/>");
}
