/*
 * Table-driven checks of the address builders, CPageUrl and ReadLinkAddress, from plain text up to
 * link XML. An address is read as a kind, "://", a path and an optional query after "?", and the
 * kind may carry a target after a slash. Most tests of the object first parse a known address, so
 * that what a refused call leaves behind can be told from a fresh object. The last two go through
 * an attribute set over an XML document, first reading links and then writing one and reading it
 * back.
 */
#include "pages/PageUrl.h"

#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muUtil/XmlDoc.h"

#include <gtest/gtest.h>

namespace {

TEST(PageUrlTest, BuildsAddressesByKindWithTheQueryOnlyWhenThereIsOne)
{
    struct {
        int nKind;
        const char* pszPath;
        const char* pszQuery;
        const char* pszAddress;
    } const cases[] = {
        {PAGEURL_PAGE, "", "", "page://"},
        {PAGEURL_MODULE, "0", "", "module://0"},
        {PAGEURL_HTTP, "a/b", "x=1", "http://a/b?x=1"},
        {PAGEURL_OHTTP, "a", "q", "http://a?q"},
        {PAGEURL_OHTTPS, "a", "q", "https://a?q"},
        {PAGEURL_HTTP2, "a", "", "http2://a"},
        {PAGEURL_HTTPF10, "a", "", ""},
        {PAGEURL_OTHER, "a", "", ""},
        {8, "a", "", ""},
        {-1, "a", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildPageAddress(c.nKind, c.pszPath, c.pszQuery), c.pszAddress) << c.nKind;
    EXPECT_EQ(BuildHelpAddress("x", ""), "ohttp/help://x");
    EXPECT_EQ(BuildHelpAddress("x", "k=1"), "ohttp/help://x?k=1");
}

// Every text is parsed into an address that held "ohttp/news://7?q", so a
// failed parse shows what it left alone.
TEST(PageUrlTest, ParseGivesTheKindOrLeavesTheAddressAsItWas)
{
    // Target, path and query are all filled here, so each getter has a value that a failed parse
    // could lose.
    const char* const pszBefore = "ohttp/news://7?q";
    struct {
        const char* pszText;
        int nKind;
        const char* pszUrl;
        const char* pszTarget;
        const char* pszPath;
        const char* pszQuery;
    } const cases[] = {
        {"PAGE://a?b", PAGEURL_PAGE, "PAGE://a?b", "", "a", "b"},
        {"page://a?b?c", PAGEURL_PAGE, "page://a?b?c", "", "a", "b?c"},
        {"page://", PAGEURL_PAGE, "page://", "", "", ""},
        {"ohttp/help://x", PAGEURL_OHTTP, "ohttp/help://x", "help", "x", ""},
        {"OHTTPS/a/b://h", PAGEURL_OHTTPS, "OHTTPS/a/b://h", "a/b", "h", ""},
        {"module://17?2330", PAGEURL_MODULE, "module://17?2330", "", "17", "2330"},
        {"Http://h/p?x=1", PAGEURL_HTTP, "Http://h/p?x=1", "", "h/p", "x=1"},
        {"HTTP-f10://2330", PAGEURL_HTTPF10, "HTTP-f10://2330", "", "2330", ""},
        {"http2://a", PAGEURL_HTTP2, "http2://a", "", "a", ""},
        {"page:/a", 0, pszBefore, "news", "7", "q"},
        {"ftp://a", 0, pszBefore, "news", "7", "q"},
        {"httpf10://a", 0, pszBefore, "news", "7", "q"},
        {"://a", 0, pszBefore, "news", "7", "q"},
        {"", 0, pszBefore, "news", "7", "q"},
        {"C:\\page.mup", 0, pszBefore, "news", "7", "q"},
        {"ftp/main://a", 0, pszBefore, "main", "7", "q"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszText);
        CPageUrl url;
        ASSERT_EQ(url.Parse(pszBefore), PAGEURL_OHTTP);
        EXPECT_EQ(url.Parse(c.pszText), c.nKind);
        // Parse returns 0 on failure, but the object still reports the kind of the address it
        // kept.
        EXPECT_EQ(url.GetKind(), c.nKind != 0 ? c.nKind : PAGEURL_OHTTP);
        EXPECT_EQ(url.GetUrl(), c.pszUrl);
        EXPECT_EQ(url.GetTarget(), c.pszTarget);
        EXPECT_EQ(url.GetPath(), c.pszPath);
        EXPECT_EQ(url.GetQuery(), c.pszQuery);
    }
}

TEST(PageUrlTest, SetTakesOnlyTheKindsItCanWriteBack)
{
    struct {
        int nKind;
        BOOL bSet;
        const char* pszUrl;
    } const cases[] = {
        {PAGEURL_PAGE, TRUE, "page://a?q"},
        {PAGEURL_HTTP, TRUE, "http://a?q"},
        {PAGEURL_MODULE, TRUE, "module://a?q"},
        {PAGEURL_HTTP2, TRUE, "http2://a?q"},
        {PAGEURL_OTHER, FALSE, "ohttp/help://x"},
        {PAGEURL_OHTTP, FALSE, "ohttp/help://x"},
        {PAGEURL_OHTTPS, FALSE, "ohttp/help://x"},
        {PAGEURL_HTTPF10, FALSE, "ohttp/help://x"},
        {8, FALSE, "ohttp/help://x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nKind);
        CPageUrl url;
        url.Parse("ohttp/help://x");
        // The extra text is no part of the address and has to outlive both an accepted and a
        // refused Set.
        url.SetExtra("state");
        EXPECT_EQ(url.Set(c.nKind, "a", "q"), c.bSet);
        EXPECT_EQ(url.GetUrl(), c.pszUrl);
        EXPECT_EQ(url.GetKind(), c.bSet ? c.nKind : PAGEURL_OHTTP);
        EXPECT_EQ(url.GetPath(), c.bSet ? "a" : "x");
        EXPECT_EQ(url.GetExtra(), "state");
    }
}

TEST(PageUrlTest, ClearEmptiesTheAddressButKeepsItsTarget)
{
    CPageUrl url;
    url.Parse("ohttp/help://x?y");
    url.SetExtra("state");
    // Taken before Clear, so the copy shows that clearing one object does not reach the other's
    // address or extra text.
    CPageUrl copy = url;
    url.Clear();
    EXPECT_EQ(url.GetKind(), PAGEURL_OTHER);
    // The joined text is empty only if each of the four parts is.
    EXPECT_EQ(url.GetUrl() + url.GetPath() + url.GetQuery() + url.GetExtra(), "");
    EXPECT_EQ(url.GetTarget(), "help");
    EXPECT_EQ(copy.GetExtra(), "state");
    // This matches although the copy has the target "help" and the text has none: the target word
    // takes no part in the comparison.
    EXPECT_TRUE(copy.IsSameTargetText("ohttp://X?Y"));
}

TEST(PageUrlTest, SameTargetIsTheKindPathAndQueryWhateverTheirCase)
{
    // The last two rows hold addresses that do not parse. Such an object matches nothing, not even
    // another made from the same text.
    struct {
        const char* pszA;
        const char* pszB;
        BOOL bSame;
    } const cases[] = {
        {"page://Abc?Q", "PAGE://aBC?q", TRUE},
        {"ohttp/news://a", "ohttp://a", TRUE},
        {"page://a?b", "page://a", FALSE},
        {"page://a", "module://a", FALSE},
        {"http://a", "ohttp://a", FALSE},
        {"page://a?b", "page://a?c", FALSE},
        {"ftp://a", "ftp://a", FALSE},
        {"", "", FALSE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pszA) + " " + c.pszB);
        CPageUrl a;
        CPageUrl b;
        a.Parse(c.pszA);
        b.Parse(c.pszB);
        // The answer must not depend on which side asks, nor on whether the other side is an
        // object or text.
        EXPECT_EQ(a.IsSameTarget(b), c.bSame);
        EXPECT_EQ(b.IsSameTarget(a), c.bSame);
        EXPECT_EQ(a.IsSameTargetText(c.pszB), c.bSame);
    }
}

TEST(PageUrlTest, ALinkLoadsOnlyAtVersion100WithAParamThatParses)
{
    // The version must be exactly 100, so 99, 101 and a missing attribute are all refused, even
    // with a good address.
    struct {
        const char* pszXml;
        BOOL bLoads;
    } const cases[] = {
        {"<Link Version=\"100\"><Param Url=\"page://a?b\"/></Link>", TRUE},
        {"<Link Version=\"101\"><Param Url=\"page://a?b\"/></Link>", FALSE},
        {"<Link Version=\"99\"><Param Url=\"page://a?b\"/></Link>", FALSE},
        {"<Link><Param Url=\"page://a?b\"/></Link>", FALSE},
        {"<Link Version=\"100\"/>", FALSE},
        {"<Link Version=\"100\"><Param/></Link>", FALSE},
        {"<Link Version=\"100\"><Param Url=\"ftp://a\"/></Link>", FALSE},
        {"<Link Version=\"100\"><Param Url=\"page:/a\"/></Link>", FALSE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszXml);
        CXmlDoc doc;
        ASSERT_TRUE(doc.LoadString(c.pszXml));
        IAttrSet* pLink = CXmlAttrSet::Create(doc.GetRoot(), FALSE);
        CPageUrl url;
        // With an address already held, a failed Load can be seen to empty it, where a failed
        // Parse would have kept it.
        url.Parse("module://7");
        EXPECT_EQ(url.Load(pLink), c.bLoads);
        // A failed load leaves no earlier address behind.
        EXPECT_EQ(url.GetUrl(), c.bLoads ? "page://a?b" : "");
        // ReadLinkAddress writes its output only on success, so the caller's earlier text survives
        // a failure.
        CString strUrl = "kept";
        EXPECT_EQ(ReadLinkAddress(pLink, strUrl), c.bLoads);
        EXPECT_EQ(strUrl, c.bLoads ? "page://a?b" : "kept");
        pLink->Release();
    }
    CString strUrl;
    EXPECT_FALSE(ReadLinkAddress(NULL, strUrl));
}

TEST(PageUrlTest, ASavedLinkLoadsBackTheSameAddress)
{
    CXmlDoc doc;
    ASSERT_TRUE(doc.LoadString("<Link/>"));
    // The set is created with TRUE for writing, and with FALSE below and above where it is only
    // read.
    IAttrSet* pWrite = CXmlAttrSet::Create(doc.GetRoot(), TRUE);
    CPageUrl url;
    url.Parse("module://17?2330");
    ASSERT_TRUE(url.Save(pWrite));
    pWrite->Release();
    // Starting from a bare Link element, Save has to add both the version that Load insists on and
    // the Param child with the address.
    EXPECT_EQ(doc.GetRoot().attribute("Version").as_int(), 100);
    EXPECT_STREQ(doc.GetRoot().child("Param").attribute("Url").as_string(), "module://17?2330");

    IAttrSet* pRead = CXmlAttrSet::Create(doc.GetRoot(), FALSE);
    CPageUrl loaded;
    EXPECT_TRUE(loaded.Load(pRead));
    pRead->Release();
    EXPECT_TRUE(loaded.IsSameTarget(url));
    EXPECT_EQ(loaded.GetUrl(), url.GetUrl());
    EXPECT_FALSE(url.Save(NULL));
}

} // namespace
