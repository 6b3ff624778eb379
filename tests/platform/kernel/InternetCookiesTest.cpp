#include "platform/core/Clock.h"
#include "platform/kernel/Error.h"
#include "platform/kernel/InternetCookies.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class InternetCookiesTest : public ::testing::Test {
protected:
    void SetUp() override { ZulClearInternetCookies(); }
    void TearDown() override
    {
        ZulClearInternetCookies();
        CProcessClock::Reset();
    }

    // The cookie text for the address, or "<none>" with ERROR_NO_MORE_ITEMS.
    static std::string Get(const char* url, const char* name = nullptr)
    {
        char buffer[512] = {};
        DWORD size = sizeof buffer;
        if (!InternetGetCookie(url, name, buffer, &size))
            return GetLastError() == ERROR_NO_MORE_ITEMS ? "<none>" : "<error>";
        return buffer;
    }
};

TEST_F(InternetCookiesTest, CookiesGoToTheirHostAndPath)
{
    ASSERT_TRUE(InternetSetCookie("http://Html.Sim", "root", "r"));
    ASSERT_TRUE(InternetSetCookie("http://html.sim/news/today/page.htm", "news", "n"));
    ASSERT_TRUE(InternetSetCookie("http://html.sim/x", NULL, "deep=d; path=/news/today/"));
    ASSERT_TRUE(InternetSetCookie("http://sub.html.sim/", NULL, "wide=w; domain=.html.sim"));
    ASSERT_TRUE(InternetSetCookie("https://html.sim/", NULL, "safe=s; secure"));

    struct Case {
        const char* url;
        const char* expected;
    } cases[] = {
        {"http://html.sim", "root=r; wide=w"},
        {"HTTP://HTML.SIM:8080/a?b=/news", "root=r; wide=w"},
        {"https://user@html.sim/", "root=r; wide=w; safe=s"},
        {"http://html.sim/news/today", "news=n; root=r; wide=w"},
        {"http://html.sim/news/today/x.htm", "deep=d; news=n; root=r; wide=w"},
        {"http://html.sim/news/todayx", "root=r; wide=w"},
        {"http://html.sim/newsroom", "root=r; wide=w"},
        {"http://sub.html.sim/", "wide=w"},
        {"http://a.sub.html.sim/news/today", "wide=w"},
        {"http://other.sim/", "<none>"},
        {"http://xhtml.sim/", "<none>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Get(c.url), c.expected) << c.url;
    EXPECT_EQ(Get("http://html.sim/news/today/", "news"), "news=n");
}

TEST_F(InternetCookiesTest, SettingAgainReplacesInPlaceAndAPastDateRemoves)
{
    ASSERT_TRUE(InternetSetCookie("http://html.sim/", "a", "1"));
    ASSERT_TRUE(InternetSetCookie("http://html.sim/", "b", "2"));
    ASSERT_TRUE(InternetSetCookie("http://html.sim/", "a", "3; expires=Thu, 01-Jan-2099 00:00:00 GMT"));
    EXPECT_EQ(Get("http://html.sim/"), "a=3; b=2");
    ASSERT_TRUE(InternetSetCookie("http://html.sim/", NULL, "a=gone; expires=Thu, 01 Jan 1970 00:00:00 GMT"));
    EXPECT_EQ(Get("http://html.sim/"), "b=2");
    ASSERT_TRUE(InternetSetCookie("http://html.sim/", NULL, "b=x; max-age=0"));
    EXPECT_EQ(Get("http://html.sim/"), "<none>");
}

TEST_F(InternetCookiesTest, ACookieWithADateLastsUntilItAndASessionCookieStays)
{
    // 2026-03-04 12:00:00 UTC.
    CProcessClock::SetWall(1772625600LL * 1000000);
    ASSERT_TRUE(InternetSetCookie("http://html.sim/", "dated", "1; expires=Wednesday, 04-Mar-26 12:00:30 GMT"));
    ASSERT_TRUE(InternetSetCookie("http://html.sim/", "aged", "1; max-age=10"));
    ASSERT_TRUE(InternetSetCookie("http://html.sim/", "session", "1; expires=not a date"));
    EXPECT_EQ(Get("http://html.sim/"), "dated=1; aged=1; session=1");
    CProcessClock::Advance(11LL * 1000000);
    EXPECT_EQ(Get("http://html.sim/"), "dated=1; session=1");
    CProcessClock::Advance(20LL * 1000000);
    EXPECT_EQ(Get("http://html.sim/"), "session=1");
}

TEST_F(InternetCookiesTest, SizesAndErrors)
{
    ASSERT_TRUE(InternetSetCookie("http://html.sim/", NULL, "a=1"));
    ASSERT_TRUE(InternetSetCookie("http://html.sim/", NULL, "b=2"));

    DWORD size = 0;
    ASSERT_TRUE(InternetGetCookie("http://html.sim/", NULL, NULL, &size));
    EXPECT_EQ(size, 9u);
    char small[8] = {};
    size = sizeof small;
    EXPECT_FALSE(InternetGetCookie("http://html.sim/", NULL, small, &size));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(size, 9u);
    char exact[9] = {};
    size = sizeof exact;
    ASSERT_TRUE(InternetGetCookie("http://html.sim/", NULL, exact, &size));
    EXPECT_STREQ(exact, "a=1; b=2");
    EXPECT_EQ(size, 8u);

    EXPECT_FALSE(InternetGetCookie("http://html.sim/", NULL, exact, NULL));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    const char* badAddresses[] = {"", "html.sim/a", "http:///a", "://html.sim"};
    for (const char* url : badAddresses) {
        EXPECT_FALSE(InternetSetCookie(url, "a", "1")) << url;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER)) << url;
    }
    EXPECT_FALSE(InternetSetCookie("http://html.sim/", NULL, "c=3; domain=other.sim"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_FALSE(InternetSetCookie("http://html.sim/", "c", NULL));
    EXPECT_EQ(Get("http://html.sim/"), "a=1; b=2");
}

} // namespace
