#include "pages/PageUrl.h"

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
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildPageAddress(c.nKind, c.pszPath, c.pszQuery), c.pszAddress) << c.nKind;
}

TEST(PageUrlTest, ParseGivesTheKindAndKeepsTheTargetOfTheSchemePart)
{
    struct {
        const char* pszUrl;
        BOOL bParsed;
        int nKind;
        const char* pszScheme;
        const char* pszTarget;
        const char* pszPath;
        const char* pszQuery;
    } const cases[] = {
        {"Page://A?x", TRUE, PAGEURL_PAGE, "Page", "", "A", "x"},
        {"module://7?a?b", TRUE, PAGEURL_MODULE, "module", "", "7", "a?b"},
        {"ohttp://h/p?q=1", TRUE, PAGEURL_OHTTP, "ohttp", "", "h/p", "q=1"},
        {"OHTTPS/news://h", TRUE, PAGEURL_OHTTPS, "OHTTPS", "news", "h", ""},
        {"http-F10://2330", TRUE, PAGEURL_HTTPF10, "http-F10", "", "2330", ""},
        {"http2://a", TRUE, PAGEURL_HTTP2, "http2", "", "a", ""},
        {"ftp://a", TRUE, PAGEURL_OTHER, "ftp", "", "a", ""},
        {"://a", FALSE, PAGEURL_OTHER, "", "", "", ""},
        {"C:\\page.mup", FALSE, PAGEURL_OTHER, "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszUrl);
        CPageUrl url;
        EXPECT_EQ(url.Parse(c.pszUrl), c.bParsed);
        EXPECT_EQ(url.GetKind(), c.nKind);
        EXPECT_EQ(url.GetScheme(), c.pszScheme);
        EXPECT_EQ(url.GetTarget(), c.pszTarget);
        EXPECT_EQ(url.GetPath(), c.pszPath);
        EXPECT_EQ(url.GetQuery(), c.pszQuery);
        EXPECT_EQ(url.GetUrl(), c.pszUrl);
    }
}

} // namespace
