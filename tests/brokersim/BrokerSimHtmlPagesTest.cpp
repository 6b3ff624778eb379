/*
 * Asks the simulator for pages directly, without a network, and checks the HTML it gives back and
 * the check of signed launch values. The page tests pass Answer a path, an account and an order
 * desk; it returns whether the page was found and fills in the text in the tested cases either
 * way. SignedQuery builds launch values stamped from the process clock, and LaunchAccount takes
 * them apart again. One test sets the market's clock to tell a moment within the session from the
 * day's close.
 */
#include "brokersim/BrokerSimHtmlPages.h"

#include "brokersim/BrokerSimAccess.h"
#include "brokersim/BrokerSimMarket.h"
#include "brokersim/BrokerSimServicePages.h"
#include "outside/muUtil/EncryptEngine.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimMarket.h"
#include "outside/simmarket/SimUniverse.h"
#include "platform/core/Clock.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Counts matches that do not overlap. The search moves on by the length of PART, which therefore
// must not be empty.
size_t Count(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Base64's own characters as a query carries them.
std::string Escaped(const CString& text)
{
    std::string out;
    // A bare + in a query would be read as a blank and spoil the sealed text; "a+b/c=" becomes
    // "a%2Bb%2Fc%3D".
    for (const char c : std::string(text.GetString()))
        out += c == '+' ? "%2B" : c == '/' ? "%2F" : c == '=' ? "%3D" : std::string(1, c);
    return out;
}

// SignedQuery signs with this unless given another key, and the launch test has LaunchAccount
// check against it.
const char kKey[] = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";

// The stamp the terminal writes, so many minutes from now.
std::string Stamp(int nMinutes = 0)
{
    // The clock counts microseconds, so it is cut to seconds first; Stamp(-11) lies 660 seconds
    // back.
    return CBrokerSimAccess::StampAt(static_cast<time_t>(CProcessClock::WallMicros() / 1000000) + nMinutes * 60);
}

// The five launch values as the terminal signs them under KEY: the digest
// of the key, a, b, d and the account, and the account and token sealed under it.
std::string SignedQuery(const std::string& a, const std::string& b, const std::string& d, const std::string& account,
    const char* token, const std::string& key = kKey)
{
    CEncryptEngine engine;
    engine.Init();
    CString digest;
    // The account is hashed but is not readable in the query: a reader has to open c with the
    // digest in e, then hash again with the account found there and compare. a, b and d go into
    // the query unescaped, so they must hold no reserved characters.
    engine.HashMessage((key + "," + a + "," + b + "," + d + "," + account).c_str(), digest);
    CString sealed;
    engine.EncryptMessage(digest, (account + "\n" + token).c_str(), sealed);
    return "?a=" + a + "&b=" + b + "&c=" + Escaped(sealed) + "&d=" + d + "&e=" + digest.GetString();
}

} // namespace

TEST(BrokerSimHtmlPages, ASymbolPageShowsItsNameAndTwentyDays)
{
    CBrokerSimMarket market;
    CBrokerSimHtmlPages pages(market);
    CBrokerSimBook book(market);
    CBrokerSimOrderDesk desk(market, book);
    std::string page;
    ASSERT_TRUE(pages.Answer("/html/symbol/info.htm?s=2330.TW|2:TWSE,TW50", "", desk, page));
    EXPECT_NE(page.find("<title>2330.TW 台積電</title>"), std::string::npos);
    EXPECT_NE(page.find("成交"), std::string::npos);
    // The header row and twenty days.
    EXPECT_EQ(Count(page, "<tr>"), 21u);

    // found is what Answer returns, text what the page must hold; a page not found still says so
    // in its text. The suffix matters to the industry page: 2330.TW is listed under TSE24.TW, a
    // bare 2330 under TSE23.TW. A token request with nothing after __QVC__ is an answered page
    // that reports failure.
    struct {
        const char* path;
        bool found;
        const char* text;
    } const cases[] = {
        {"/html/symbol/info.htm?s=NOSUCH", false, "Not found"},
        {"/html/symbol/other.htm", false, "Not found"},
        {"/html/tick/page.htm?p=11&t=2&st=0&s=2330.TW", true, "<h2>基本資料 台積電 2330.TW</h2>"},
        {"/html/symbol/baseinfo.htm?id=TW&s=2317.TW&c=", true, "<h2>基本資料 鴻海 2317.TW</h2>"},
        {"/html/symbol/baseinfo.htm?id=TW&s=NOSUCH&c=", false, "Not found"},
        {"/html/tick/page.htm?p=40&t=-1&st=-1&s=TSE.TW", true, "除權息"},
        {"/html/tick/page.htm?p=99&t=2&st=0&s=2330.TW", false, "Not found"},
        {"/html/tick/page.htm?p=11&t=2&st=0&s=NOSUCH", false, "Not found"},
        {"/html/symbol/industry.htm?s=2330.TW", true, "<h3>半導體 TSE24.TW</h3>"},
        {"/html/symbol/industry.htm?s=2330", true, "<h3>電子 TSE23.TW</h3>"},
        {"/html/symbol/industry.htm?s=TSE24.TW", true, "<td>2330.TW</td><td>台積電</td>"},
        {"/html/symbol/industry.htm?s=NOSUCH", false, "Not found"},
        {"/html/symbol/group.htm?g=G04510&i=G14510064", true, "<td>2330.TW</td><td>台積電</td>"},
        {"/html/symbol/group.htm?g=G04510&i=G99999999", false, "Not found"},
        {"/html/report/stock.htm", true, "證券帳務"},
        {"/html/report/future.htm", true, "無委託"},
        {"/html/store/token.htm?k=K&u=__QVC__abc%3D&a=A", true, R"("Success":true,"Result":{"token":"SIMTOKEN")"},
        {"/html/store/token.htm?k=K&u=__QVC__&a=A", true, R"("Success":false)"},
        {"/html/store/home.htm?t=SIMTOKEN", true, "雲端策略中心"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pages.Answer(c.path, "", desk, page), c.found) << c.path;
        EXPECT_NE(page.find(c.text), std::string::npos) << c.path;
    }
}

// On a Sunday the market replays Thursday's session: at 09:07 of it the pages
// tell the trades so far, not the day's end, and load again to follow it.
TEST(BrokerSimHtmlPages, TheInformationPagesShowTheMarketAsItStandsOnItsClock)
{
    CBrokerSimMarket market;
    CBrokerSimHtmlPages pages(market);
    CBrokerSimBook book(market);
    CBrokerSimOrderDesk desk(market, book);
    // The second argument is milliseconds into the day: 9 * 60 + 7 = 547 minutes, or 32820000 ms.
    const LONGLONG nAt = SimUtcMillis(20261231, (9 * 60 + 7) * 60000LL);
    market.SetClock(nAt, 0);
    double dLast = 0;
    ASSERT_TRUE(market.LastTrade("2330.TW", nAt, &dLast));
    CSimUniverse universe;
    ASSERT_TRUE(universe.LoadDefault());
    // A second market for the same day, built apart from the one behind the pages, supplies the
    // day's final close to compare with.
    CSimMarket replayed(universe, 1, 20261231);
    CSimBar whole;
    ASSERT_TRUE(replayed.GetDailyBar(replayed.Find("2330.TW"), 20261231, whole));
    // The bar holds prices in hundredths: 98000 is 980.00.
    const double dClose = static_cast<double>(whole.m_nClose) / 100;
    // Were the two prices equal, the checks below could not tell a page of this moment from one of
    // the day's end.
    ASSERT_NE(dClose, dLast) << "a moment whose figures differ from the day's end";
    CBrokerSimMarket::Symbol symbol;
    ASSERT_TRUE(market.Find("2330.TW", &symbol));
    char szLast[32];
    std::snprintf(szLast, sizeof szLast, "成交 <b>%.2f</b> 漲跌 %.2f ", dLast, dLast - symbol.dRefPrice);
    std::string page;
    ASSERT_TRUE(pages.Answer("/html/symbol/info.htm?s=2330.TW", "", desk, page));
    EXPECT_NE(page.find(szLast), std::string::npos) << page;
    EXPECT_NE(page.find("<meta http-equiv=\"refresh\""), std::string::npos);
    // The daily table may hold finished days only, so it ends with the 30th while the session of
    // the 31st still runs.
    EXPECT_EQ(page.find("<td>20261231</td>"), std::string::npos) << "the day is not over";
    EXPECT_NE(page.find("<td>20261230</td>"), std::string::npos);

    char szMember[64];
    std::snprintf(szMember, sizeof szMember, "<td>台積電</td><td>%.2f</td>", dLast);
    ASSERT_TRUE(pages.Answer("/html/symbol/industry.htm?s=TSE24.TW", "", desk, page));
    // The member list must show the same last trade as the symbol's own page, as both follow one
    // market clock.
    EXPECT_NE(page.find(szMember), std::string::npos) << page;
    EXPECT_NE(page.find("<meta http-equiv=\"refresh\""), std::string::npos);

    // After the close the day is whole.
    market.SetClock(SimUtcMillis(20261231, 15 * 3600000LL), 0);
    // From here on the close is expected where the price of 09:07 stood before.
    std::snprintf(szLast, sizeof szLast, "成交 <b>%.2f</b>", dClose);
    ASSERT_TRUE(pages.Answer("/html/symbol/info.htm?s=2330.TW", "", desk, page));
    EXPECT_NE(page.find(szLast), std::string::npos) << page;
}

TEST(BrokerSimHtmlPages, TheWarrantSearchFormStoresItsCriteriaAndSendsLists)
{
    CBrokerSimMarket market;
    CBrokerSimHtmlPages pages(market);
    CBrokerSimBook book(market);
    CBrokerSimOrderDesk desk(market, book);
    std::string page;
    ASSERT_TRUE(pages.Answer("/html/warrant/search.htm", "", desk, page));
    // The page is searched as source text, where the & of a link inside an attribute is written
    // &amp;.
    EXPECT_NE(page.find("zulext:SetNamedValue?WarrantSearch&amp;"), std::string::npos);
    EXPECT_NE(page.find("zulext:SetSymbolList?"), std::string::npos);
    EXPECT_NE(page.find("zulext:ExtraCallE?"), std::string::npos);
}

TEST(BrokerSimHtmlPages, TheMoneyMarketFilterPagesShowTheirFilterAndOfferEachChoiceAsAWholeFilter)
{
    CBrokerSimMarket market;
    CBrokerSimHtmlPages pages(market);
    CBrokerSimBook book(market);
    CBrokerSimOrderDesk desk(market, book);
    std::string page;
    // The filter f has three parts split by "-": the term 10,1,90, the categories 1,3 and the
    // kinds 2. The links carry the same parts split by & instead, and each link holds the whole
    // filter as it would be after the click.
    ASSERT_TRUE(pages.Answer("/html/zulweb/muv1.aspx?a=S&c=10&f=10,1,90-1,3-2", "", desk, page));
    // Category 2 added to the shown ones; kind 2 taken off; the term range whole.
    EXPECT_NE(page.find("zulext:ExtraCallA?10,1,90&amp;1,2,3&amp;2\">□ 附買回"), std::string::npos);
    // A filled box marks a choice in force, so its link takes the choice off; kind 2 was the only
    // one, which leaves the last part empty.
    EXPECT_NE(page.find("zulext:ExtraCallA?10,1,90&amp;1,3&amp;\">■ 賣出"), std::string::npos);
    // The whole term range is written by leaving out the upper end: 10,1 instead of 10,1,90.
    EXPECT_NE(page.find("zulext:ExtraCallA?10,1&amp;1,3&amp;2\">□ 全部天期"), std::string::npos);
    EXPECT_NE(page.find("■ 1-90 天"), std::string::npos);
    // Without f the page starts from a filter of its own. The link of a category in force leaves
    // 1,2,3,4, the others still chosen. Page 12 calls ExtraCallC where page 10 calls ExtraCallA,
    // and 11 is refused.
    ASSERT_TRUE(pages.Answer("/html/zulweb/muv1.aspx?a=S&c=12", "", desk, page));
    EXPECT_NE(page.find("zulext:ExtraCallC?10,1,180&amp;1,2,3,4&amp;1,2\">■ 銀行承兌匯票"), std::string::npos);
    EXPECT_NE(page.find("chgTradeDateChange"), std::string::npos);
    EXPECT_FALSE(pages.Answer("/html/zulweb/muv1.aspx?a=S&c=11", "", desk, page));
}

// The launch values name the account only when the install's key signed
// it, with a stamp of the last ten minutes: no other key, no other account
// sealed under a seen signature, no old stamp.
TEST(BrokerSimHtmlPages, TheLaunchValuesNameTheAccountTheInstallsKeySigned)
{
    const std::string signedQuery = SignedQuery("guest", "B1", Stamp(), "4100001", "token-1");
    // Takes a, b and c from a query stamped a minute earlier and d and e from the current one, so
    // c was sealed under a digest other than the one in e.
    std::string otherSeal = SignedQuery("guest", "B1", Stamp(-1), "4100001", "token-1");
    otherSeal = otherSeal.substr(0, otherSeal.find("&d=")) + signedQuery.substr(signedQuery.find("&d="));
    std::string changedName = signedQuery;
    // "?a=guest" is eight characters; only the last letter of the name changes, and the digest
    // stays that of guest.
    changedName.replace(0, 8, "?a=guesu");
    // Another account sealed under the signature the terminal sent.
    CEncryptEngine engine;
    engine.Init();
    const std::string digest = signedQuery.substr(signedQuery.find("&e=") + 3);
    CString resealed;
    // This seal opens with the digest in e, as it was made with it. It must fail all the same,
    // because that digest was computed over 4100001 and not over 4100002.
    engine.EncryptMessage(digest.c_str(), "4100002\ntoken-1", resealed);
    const std::string otherAccount = signedQuery.substr(0, signedQuery.find("&c=")) + "&c=" + Escaped(resealed)
        + signedQuery.substr(signedQuery.find("&d="));
    // An empty account means the query must be refused. Stamps 9 minutes off pass and 11 minutes
    // off fail, both into the past and into the future. b and the token may be empty, a and the
    // account may not. A value given twice, a shortened stamp and a missing c are refused too, the
    // first two although their signature is genuine.
    const struct {
        std::string query;
        const char* account;
    } cases[] = {
        { signedQuery, "4100001" },
        { SignedQuery("guest", "", Stamp(9), "4100001", ""), "4100001" },
        { SignedQuery("guest", "", Stamp(-9), "9810-0000001", ""), "9810-0000001" },
        { SignedQuery("guest", "B1", Stamp(-11), "4100001", "token-1"), "" },
        { SignedQuery("guest", "B1", Stamp(11), "4100001", "token-1"), "" },
        { SignedQuery("guest", "B1", "199901011000", "4100001", "token-1"), "" },
        { SignedQuery("guest", "B1", Stamp(), "4100001", "token-1", "9B3C2A61-7E4D-4f18-A5C0-3D6E81F2B947"), "" },
        { SignedQuery("guest", "B1", Stamp(), "", "token-1"), "" },
        { SignedQuery("", "B1", Stamp(), "4100001", "token-1"), "" },
        { otherAccount, "" },
        { changedName, "" },
        { otherSeal, "" },
        { signedQuery + "&a=guest", "" },
        { SignedQuery("guest", "B1", Stamp().substr(0, 10), "4100001", "token-1"), "" },
        { "?a=guest&b=B1&c=XYZ&d=" + Stamp() + "&e=KEY", "" },
        { "?a=guest&b=B1&d=" + Stamp() + "&e=KEY", "" },
    };
    for (const auto& c : cases) {
        // Starts with a value no case expects, so a refusal passes only if LaunchAccount empties
        // the account. substr(1) drops the leading question mark.
        std::string account = "unset";
        EXPECT_EQ(CBrokerSimServicePages::LaunchAccount(c.query.substr(1), kKey, &account), *c.account != '\0')
            << c.query;
        EXPECT_EQ(account, c.account) << c.query;
    }
    std::string account;
    EXPECT_FALSE(CBrokerSimServicePages::LaunchAccount(signedQuery.substr(1), "", &account)) << "no key, no account";
}

TEST(BrokerSimHtmlPages, TheMiniWebPagesListTheSignedAccountsOrdersForTheirItem)
{
    CBrokerSimMarket market;
    CBrokerSimHtmlPages pages(market);
    CBrokerSimBook book(market);
    CBrokerSimOrderDesk desk(market, book);
    // The account counts only as Answer's own argument: acc=4100001 in the query leaves the
    // visitor not logged in. The item has to fit the page as well, since match.htm lists fills for
    // item 2 and shows the failed login for item 1. That page still counts as found, so Answer
    // returns true throughout.
    struct {
        std::string path;
        const char* account;
        const char* title;
    } cases[] = {
        {"/html/trade/query.htm?item=1", "4100001", "委託查詢"},
        {"/html/trade/match.htm?item=2", "4100001", "成交回報"},
        {"/html/trade/match.htm?item=1", "4100001", "登入失敗"},
        {"/html/trade/query.htm?item=1", "", "登入失敗"},
        {"/html/trade/query.htm?item=1&acc=4100001", "", "登入失敗"},
    };
    for (const auto& c : cases) {
        std::string page;
        ASSERT_TRUE(pages.Answer(c.path, c.account, desk, page)) << c.path;
        // No order is placed in this test, so the title alone tells which page was chosen.
        EXPECT_NE(page.find(std::string("<title>") + c.title), std::string::npos) << c.path;
    }
}
