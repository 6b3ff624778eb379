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

} // namespace
