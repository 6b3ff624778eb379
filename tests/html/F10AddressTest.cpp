// The F10 address forms: what is requested for a document's address, what
// the document keeps of a requested one, and the symbol list all F10 views
// share.
#include "html/F10ProfileView.h"

#include <gtest/gtest.h>

namespace {

// The two prefixes differ in nothing but the scheme, so a row can give its query alone and still
// check that a conversion swaps the scheme and leaves host and path untouched.
constexpr const char* kF10 = "http-F10://127.0.0.1/html/symbol/profile.htm?";
constexpr const char* kHttp = "http://127.0.0.1/html/symbol/profile.htm?";

CString F10(const char* pszQuery)
{
    return CString(kF10) + pszQuery;
}

CString Http(const char* pszQuery)
{
    return CString(kHttp) + pszQuery;
}

} // namespace

TEST(F10Address, TheRequestDropsTheListAndSharesIt)
{
    struct Case {
        const char* pszQuery;
        const char* pszRequest;
        const char* pszShared;
    };
    // The rows run in order, and the last depends on the one before: an address without a list
    // leaves the shared one alone, so G4 is still expected there. The third row shows that the
    // "2," before a list is dropped when the list is shared, and the fourth that ";SetSymbolToDoc"
    // goes with the list.
    const Case cases[] = {
        {"@symbolid=2330|G1&@funcid=5", "@symbolid=2330&@funcid=5", "G1"},
        {"@symbolid=2330|G2", "@symbolid=2330", "G2"},
        {"@symbolid=2330|2,G3", "@symbolid=2330", "G3"},
        {"@symbolid=2330|G4;SetSymbolToDoc&@funcid=1", "@symbolid=2330&@funcid=1", "G4"},
        {"@symbolid=2317&amp;x=1", "@symbolid=2317&x=1", "G4"},
    };
    CF10ProfileView view;
    for (const Case& c : cases) {
        CString strAddr = F10(c.pszQuery);
        view.ToRequestAddress(strAddr);
        view.CutListID(strAddr);
        EXPECT_EQ(strAddr, Http(c.pszRequest)) << c.pszQuery;
        EXPECT_EQ(CF10ProfileView::GetSharedListID(), c.pszShared) << c.pszQuery;
    }
    // A list last is left for the cut; one before other parameters is kept whole.
    CString strAddr = F10("@symbolid=2330|G5");
    // The conversion alone changes the scheme and leaves the trailing "|G5" in place. CutListID is
    // not called, so G5 is not shared.
    view.ToRequestAddress(strAddr);
    EXPECT_EQ(strAddr, Http("@symbolid=2330|G5"));
    strAddr = Http("@symbolid=2330|2,G6&@funcid=2");
    // Unlike the cut above, taking a list from between parameters keeps its "2," prefix: "|2,G6"
    // is shared as "2,G6".
    view.TakeListID(strAddr);
    EXPECT_EQ(strAddr, Http("@symbolid=2330&@funcid=2"));
    EXPECT_EQ(CF10ProfileView::GetSharedListID(), "2,G6");
    // The previous list is the one shared before this call. It is G4 and not G5, as G5 was
    // converted but never cut.
    EXPECT_EQ(view.GetPreviousListID(), "G4");
}

TEST(F10Address, TheDocumentKeepsTheF10FormWithTheSharedList)
{
    CF10ProfileView view;
    // ToF10Address is static and reads the list from shared state, so G1 is put there first
    // through the same convert and cut a request uses. The check is an ASSERT because the rows
    // below mean nothing without it.
    CString strShared = F10("@symbolid=1101|G1");
    view.ToRequestAddress(strShared);
    view.CutListID(strShared);
    ASSERT_EQ(CF10ProfileView::GetSharedListID(), "G1");
    struct Case {
        const char* pszQuery;
        const char* pszF10;
    };
    // The list goes directly behind the symbol, whether "&", "@" or the end of the address
    // follows. A list already present wins over the shared G1, and an address without a symbol
    // gets the scheme change alone.
    const Case cases[] = {
        {"@symbolid=2330&@funcid=5", "@symbolid=2330|G1&@funcid=5"},
        {"@symbolid=2330", "@symbolid=2330|G1"},
        {"@symbolid=2330@funcid=5", "@symbolid=2330|G1@funcid=5"},
        {"@symbolid=2330|G9", "@symbolid=2330|G9"},
        {"x=1", "x=1"},
    };
    for (const Case& c : cases) {
        CString strAddr = Http(c.pszQuery);
        CF10ProfileView::ToF10Address(strAddr);
        EXPECT_EQ(strAddr, F10(c.pszF10)) << c.pszQuery;
    }
    CString strAddr = "@symbolid=2330";
    // An empty list is refused, so no bare "|" is left behind the symbol.
    EXPECT_FALSE(CF10ProfileView::InsertListID(strAddr, ""));
    EXPECT_EQ(strAddr, "@symbolid=2330");
}

TEST(F10Address, SymbolLinksOfBothForms)
{
    CF10ProfileView view;
    // G7 becomes the shared list here. The new-form rows that name no list expect it back.
    CString strAddr = F10("@symbolid=1101|G7");
    view.ToRequestAddress(strAddr);
    view.CutListID(strAddr);
    struct Case {
        const char* pszQuery;
        BOOL bNew;
        BOOL bFound;
        const char* pszSymbol;
        const char* pszList;
    };
    // In the new form the list ends at "&" or ";", and a missing one is replaced by the shared G7.
    // The old form keeps the rest of the text after the bar, so "2330|G2&c=3" gives the list
    // "G2&c=3", and it takes no shared list. It can also return FALSE with the symbol already
    // filled in, as "b=2330" shows, so a caller must test the result and not the string.
    const Case cases[] = {
        {"@symbolid=2330|G1&@funcid=5", TRUE, TRUE, "2330", "G1"},
        {"@symbolid=2330|G1;SetSymbolToDoc", TRUE, TRUE, "2330", "G1"},
        {"@symbolid=2330&x=1", TRUE, TRUE, "2330", "G7"},
        {"@symbolid=2330;@funcid=5", TRUE, TRUE, "2330", "G7"},
        {"x=1", TRUE, FALSE, "", ""},
        {"a=1&b=2330|G2&c=3", FALSE, TRUE, "2330", "G2&c=3"},
        {"b=2330", FALSE, FALSE, "2330", ""},
        {"x=1", FALSE, FALSE, "", ""},
    };
    for (const Case& c : cases) {
        CString strSymbol;
        CString strList;
        const BOOL bFound = c.bNew ? CF10ProfileView::SplitSymbolLink(c.pszQuery, strSymbol, strList)
                                   : CF10ProfileView::SplitOldSymbolLink(c.pszQuery, strSymbol, strList);
        EXPECT_EQ(bFound, c.bFound) << c.pszQuery;
        EXPECT_EQ(strSymbol, c.pszSymbol) << c.pszQuery;
        EXPECT_EQ(strList, c.pszList) << c.pszQuery;
    }
}

TEST(F10Address, AnEmptySymbolLinkTakesThePageParameter)
{
    // The page parameter is the tail after ";PG,". When the symbol is empty, the tail's symbol and
    // list move into it and the tail is removed. The address must stay as it was, tail included,
    // when it already names a symbol, when the tail has nothing before its bar, or when there is
    // no tail.
    struct Case {
        const char* pszIn;
        BOOL bFilled;
        const char* pszOut;
    } const cases[] = {
        {"http-F10://h/p.htm?@symbolid=&@funcid=1;PG,2330.TW|1:L1", TRUE,
            "http-F10://h/p.htm?@symbolid=2330.TW|1:L1&@funcid=1"},
        {"http-F10://h/p.htm?@symbolid=;PG,2317.TW", TRUE, "http-F10://h/p.htm?@symbolid=2317.TW"},
        {"http-F10://h/p.htm?@symbolid=2454.TW&@funcid=1;PG,2330.TW|1:L1", FALSE,
            "http-F10://h/p.htm?@symbolid=2454.TW&@funcid=1;PG,2330.TW|1:L1"},
        {"http-F10://h/p.htm?@symbolid=&@funcid=1;PG,|1:L1", FALSE, "http-F10://h/p.htm?@symbolid=&@funcid=1;PG,|1:L1"},
        {"http-F10://h/p.htm?@symbolid=&@funcid=1", FALSE, "http-F10://h/p.htm?@symbolid=&@funcid=1"},
    };
    for (const Case& c : cases) {
        CString strAddr = c.pszIn;
        EXPECT_EQ(CF10ProfileView::FillSymbolLink(strAddr), c.bFilled) << c.pszIn;
        EXPECT_EQ(strAddr, c.pszOut) << c.pszIn;
    }
}
