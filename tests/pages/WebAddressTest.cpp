/*
 * Checks IsValidWebAddress against accepted and refused addresses.
 */
#include "pages/WebAddress.h"

#include <gtest/gtest.h>

#include <string>

TEST(WebAddress, NeedsASchemeAHostAndNoBlanks)
{
    struct Case {
        std::string url;
        BOOL bValid;
    } const cases[] = {
        {"http://www.example.com", TRUE},
        {"http://host:8080/a/b?x=1&y=2#top", TRUE},
        {"http://10.0.0.1/index.html", TRUE},
        {"http-F10://host/page", TRUE},
        {"http://" + std::string(2040, 'a'), TRUE},
        {"http://" + std::string(2041, 'a'), FALSE},
        {"", FALSE},
        {"http://", FALSE},
        {"http:///path", FALSE},
        {"http://a b/c", FALSE},
        {"http://host/a\tb", FALSE},
        {"http://host:port/", FALSE},
        {"www.example.com", FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidWebAddress(c.url.c_str()), c.bValid) << c.url;
}
