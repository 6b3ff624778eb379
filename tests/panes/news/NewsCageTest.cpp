/*
 * Checks the headline store and the cage built on it against the simulated data server. The plain
 * tests exercise time parsing and store order with hand-made headlines. The fixture tests first
 * load a cage, then look at its lookups, at what it does with notifications and at the
 * subscriptions it holds. Subscriber and tag-array counts are read from the ZN side, not from the
 * cage, so they show whether each subscription and tag array taken was also given back.
 */
#include "panes/news/NewsCage.h"

#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/MUSProxy/MUSSession.h"
#include "panes/news/NewsProviderList.h"
#include "panes/news/muNewsProviderInfo.h"
#include "tests/panes/news/NewsFixture.h"

#include <string>

namespace {

class NewsCageTest : public CNewsFixture {};

// Clears the whole record first, so each field not set here is 0. Date and title are the same for
// every headline, which leaves provider and serial to tell two of them apart.
NewsHeadline Headline(const char* pszProvider, int nSerial)
{
    NewsHeadline headline;
    memset(&headline, 0, sizeof(headline));
    strcpy(headline.m_szProvider, pszProvider);
    strcpy(headline.m_szDate, "20240614");
    strcpy(headline.m_szTitle, "t");
    headline.m_nSerial = static_cast<short>(nSerial);
    return headline;
}

// Writes each item as provider, serial, colon and stripe, so "SIM2:0 " is serial 2 of SIM with
// stripe 0. One string comparison then checks count, order and stripes together.
std::string Order(const CNewsHeadlineStore& store)
{
    std::string text;
    for (int i = 0; i < store.GetCount(); ++i) {
        const CNewsItem* pItem = store.GetAt(i);
        text += std::string(pItem->GetProvider()) + std::to_string(pItem->GetSerial()) + ":"
            + std::to_string(pItem->m_nStripe) + " ";
    }
    return text;
}

} // namespace

TEST(NewsTimeFromText, WholeDatesOnly)
{
    // Later results are measured from this midnight, so the test does not pin the absolute value.
    const long tMidnight = NewsTimeFromText("20240614", "000000");
    ASSERT_NE(tMidnight, 0);
    // 09:30:15 is 32400 + 1800 + 15 = 34215 seconds after midnight.
    EXPECT_EQ(NewsTimeFromText("20240614", "093015"), tMidnight + 9 * 3600 + 30 * 60 + 15);
    // A time that is one digit short is dropped and the date still counts, while a short date, a
    // year 0000 or a null date makes the whole result 0.
    EXPECT_EQ(NewsTimeFromText("20240614", "09301"), tMidnight);
    EXPECT_EQ(NewsTimeFromText("2024061", "093015"), 0);
    EXPECT_EQ(NewsTimeFromText("00000614", "093015"), 0);
    EXPECT_EQ(NewsTimeFromText(NULL, "093015"), 0);
}

// A new item's stripe is the opposite of its neighbour's; the others keep theirs.
TEST(NewsHeadlineStore, NewestFirstWithNeighbourStripesAndReplacementInPlace)
{
    CNewsHeadlineStore store;
    struct Add {
        long t;
        const char* provider;
        int serial;
    } adds[] = {{100, "SIM", 1}, {300, "SIM", 2}, {200, "SIM", 3}, {200, "CNA", 4}, {200, "SIM", 5}, {50, "SIM", 6}};
    for (const Add& add : adds) {
        NewsHeadline headline = Headline(add.provider, add.serial);
        store.AddHeadline(1, add.t, "k", &headline);
    }
    // At equal times the order is provider descending, then serial descending: SIM5, SIM3, CNA4.
    // The stripes follow from the order of adding: SIM3 goes in above SIM1:1 and gets 0, CNA4 then
    // also lands right above SIM1:1 and gets 0, and SIM5 lands above SIM3:0 and gets 1. SIM6 goes
    // in last at the end, below SIM1:1, and gets 0.
    EXPECT_EQ(Order(store), "SIM2:0 SIM5:1 SIM3:0 CNA4:0 SIM1:1 SIM6:0 ");

    // Same provider, date, serial and time as a stored item, so the add replaces it: count,
    // position and stripe stay, title and day tag change.
    NewsHeadline again = Headline("SIM", 3);
    strcpy(again.m_szTitle, "new");
    store.AddHeadline(2, 200, "k2", &again);
    EXPECT_EQ(store.GetCount(), 6);
    EXPECT_EQ(Order(store), "SIM2:0 SIM5:1 SIM3:0 CNA4:0 SIM1:1 SIM6:0 ");
    EXPECT_EQ(store.GetAt(2)->GetTitle(), "new");
    EXPECT_EQ(store.GetAt(2)->m_dwDayTag, 2u);
    // The store empties the caller's record when it takes it, so anything still needed from it has
    // to be read before the call.
    EXPECT_EQ(again.m_szTitle[0], '\0');

    store.RemoveProvider("SIM");
    EXPECT_EQ(Order(store), "CNA4:0 ");
    EXPECT_EQ(store.GetAt(1), nullptr);
}

TEST_F(NewsCageTest, ProvidersCategoriesAndHeadlinesComeFromTheServer)
{
    LoadCage();
    EXPECT_EQ(m_cage.GetCategoryCount(), 13);
    NewsCategoryRecord category;
    ASSERT_TRUE(m_cage.GetCategory(1, &category));
    EXPECT_STREQ(category.m_szParent, "TWS");
    // Thirteen categories have the indices 0 to 12, so 13 is the first one out of range.
    EXPECT_FALSE(m_cage.GetCategory(13, &category));
    EXPECT_FALSE(m_cage.GetCategory(0, NULL));

    // The comparison is strict, so the loop also proves that no two neighbours share time,
    // provider and serial.
    for (int i = 1; i < m_cage.GetHeadlineCount(); ++i) {
        const CNewsItem* pNewer = m_cage.GetHeadline(i - 1);
        const CNewsItem* pOlder = m_cage.GetHeadline(i);
        ASSERT_LT(CompareNewsOrder(pNewer->m_tTime, pNewer->m_headline.m_szProvider, pNewer->GetSerial(),
                      pOlder->m_tTime, pOlder->m_headline.m_szProvider, pOlder->GetSerial()),
            0)
            << i;
    }
    const CNewsItem* pNewest = m_cage.GetHeadline(0);
    ASSERT_NE(pNewest->GetTags(), nullptr);
    EXPECT_GE(pNewest->GetTagCount(), 2);

    CString strLatest;
    CString strEarliest;
    ASSERT_TRUE(m_cage.GetLatestNewsDate(strLatest));
    ASSERT_TRUE(m_cage.GetEarliestNewsDate(strEarliest));
    EXPECT_EQ(strLatest, "20240614");
    // Dates are yyyymmdd text, so comparing them as text gives the order of the days.
    EXPECT_LT(strEarliest, strLatest);

    for (int i = 0; i < m_cage.GetHeadlineCount(); i += 7) {
        const CNewsItem* pItem = m_cage.GetHeadline(i);
        EXPECT_EQ(m_cage.FindHeadline(pItem->GetProvider(), pItem->GetDate(), pItem->GetSerial()), i);
    }
    EXPECT_EQ(m_cage.FindHeadline("SIM", "20240614", 999), -1);

    // The detail text comes back in a buffer the caller owns and has to return with ZNFreeBuffer.
    char* pText = NULL;
    int nLength = 0;
    ASSERT_TRUE(m_cage.GetNewsDetail(&pNewest->m_headline, &pText, &nLength));
    EXPECT_GT(nLength, 0);
    ZNFreeBuffer(pText);
}

TEST_F(NewsCageTest, NotificationsAreTakenInOrStopped)
{
    LoadCage();
    // The return value tells whether the notification goes on to the windows. Kinds 17, 18 and 19
    // stop here when they carry no record, whereas 12 and 23 go on without one.
    const struct {
        UINT kind;
        BOOL withData;
        BOOL forwarded;
    } cases[] = {
        {12, FALSE, TRUE}, {17, FALSE, FALSE}, {18, FALSE, FALSE}, {19, FALSE, FALSE},
        {13, TRUE, FALSE}, {20, TRUE, FALSE}, {23, FALSE, TRUE},
    };
    NewsNotifyRecord notify = NotifyOf(*m_cage.GetHeadline(0));
    for (const auto& c : cases)
        EXPECT_EQ(m_cage.OnNewsNotify(c.kind, c.withData ? &notify : NULL), c.forwarded) << c.kind;

    // A notification for a provider the cage does not hold makes it load the providers again. CNA
    // is removed beforehand so that its return shows the reload.
    NewsNotifyRecord unknown = notify;
    strcpy(unknown.m_szProvider, "XX");
    m_cage.RemoveProviders("CNA");
    EXPECT_EQ(m_cage.FindProvider("CNA"), nullptr);
    EXPECT_TRUE(m_cage.OnNewsNotify(18, &unknown));
    EXPECT_NE(m_cage.FindProvider("CNA"), nullptr);
}

TEST_F(NewsCageTest, SubscriptionsStayBalancedAndTagsAreFreedOnce)
{
    LoadCage();
    const char* kCodes[] = {"SIM", "CNA", "MOPS"};
    for (const char* pszCode : kCodes)
        EXPECT_EQ(ZNGetNewsSubscriberCount(pszCode), 1) << pszCode;

    // The same headline is announced three times. Each time it replaces the stored one, so the
    // tag-array count below must still equal the number of headlines.
    NewsNotifyRecord notify = NotifyOf(*m_cage.GetHeadline(0));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(m_cage.OnNewsNotify(17, &notify));
    // Kind 16 carries a provider code instead of a notify record.
    char szCode[] = "CNA";
    EXPECT_TRUE(m_cage.OnNewsNotify(16, szCode));
    for (const char* pszCode : kCodes)
        EXPECT_EQ(ZNGetNewsSubscriberCount(pszCode), 1) << pszCode;
    EXPECT_EQ(ZNGetNewsTagArrayCount(), m_cage.GetHeadlineCount());

    m_cage.RemoveProviders(NULL);
    for (const char* pszCode : kCodes)
        EXPECT_EQ(ZNGetNewsSubscriberCount(pszCode), 0) << pszCode;
    EXPECT_EQ(ZNGetNewsTagArrayCount(), 0);
}

// A window's subscriptions come on top of the entries' own; a remove it
// never added leaves the server as it was, and the cage takes what is left
// with it.
TEST_F(NewsCageTest, WindowSubscriptionsAreCountedPerProvider)
{
    const char* kCodes[] = {"SIM", "CNA", "MOPS"};
    {
        // This cage lives in its own block, so its destructor has run before the counts are
        // checked for 0 at the end.
        CNewsCage cage;
        ASSERT_TRUE(cage.ReloadCategories());
        cage.ReloadProviders(NULL);
        cage.AddNews("SIM");
        cage.AddNews("SIM");
        cage.AddNews("OTHER");
        // One subscription from the provider's own entry plus two from AddNews. GetNewsRefCount
        // counts just the latter, and a code without an entry stays at 0.
        EXPECT_EQ(ZNGetNewsSubscriberCount("SIM"), 3);
        EXPECT_EQ(cage.GetNewsRefCount("SIM"), 2);
        EXPECT_EQ(cage.GetNewsRefCount("OTHER"), 0);

        cage.RemoveNews("CNA");
        EXPECT_EQ(ZNGetNewsSubscriberCount("CNA"), 1);
        // Each of these two calls counts for all three providers, so SIM goes from 3 to 5 and CNA
        // and MOPS from 1 to 3.
        cage.AddNews(NULL);
        cage.AddNews("");
        EXPECT_EQ(ZNGetNewsSubscriberCount("SIM"), 5);
        EXPECT_EQ(ZNGetNewsSubscriberCount("CNA"), 3);
        EXPECT_EQ(ZNGetNewsSubscriberCount("MOPS"), 3);

        cage.RemoveNews(NULL);
        EXPECT_EQ(ZNGetNewsSubscriberCount("SIM"), 4);
        EXPECT_EQ(ZNGetNewsSubscriberCount("MOPS"), 2);
        // The first call takes the last window subscription of MOPS, from 2 to 1. The second finds
        // none left and must not take the entry's own.
        cage.RemoveNews("MOPS");
        cage.RemoveNews("MOPS");
        EXPECT_EQ(ZNGetNewsSubscriberCount("MOPS"), 1);
        EXPECT_EQ(cage.GetNewsRefCount("MOPS"), 0);
        // A reload keeps the windows' subscriptions.
        cage.ReloadProviders(NULL);
        EXPECT_EQ(ZNGetNewsSubscriberCount("SIM"), 4);
    }
    for (const char* pszCode : kCodes)
        EXPECT_EQ(ZNGetNewsSubscriberCount(pszCode), 0) << pszCode;
}

TEST_F(NewsCageTest, FetchingPastTheDayRaisesItsCount)
{
    LoadCage();
    CmuNewsProviderInfo* pEntry = m_cage.FindProvider("SIM");
    ASSERT_NE(pEntry, nullptr);
    const int nDay = pEntry->FindDay("20240614");
    ASSERT_GE(nDay, 0);
    const int nCount = pEntry->GetDay(nDay)->m_nCount;
    const int nStored = m_cage.GetHeadlineCount();
    // Starting at count + 2 and asking for three reaches count + 4: with 40 headlines that is 42,
    // 43 and 44, and the day's count becomes 44. The fetch succeeds although nothing new is
    // stored.
    EXPECT_TRUE(pEntry->FetchHeadlines(nDay, nCount + 2, 3));
    EXPECT_EQ(pEntry->GetDay(nDay)->m_nCount, nCount + 4);
    EXPECT_EQ(m_cage.GetHeadlineCount(), nStored);
    EXPECT_FALSE(pEntry->FetchHeadlines(nDay, 1, 0));
    EXPECT_FALSE(pEntry->FetchHeadlines(99, 1, 1));
}

TEST_F(NewsCageTest, OnlyEntitledProvidersReachTheWindowsUnlessNoneIs)
{
    LoadCage();
    CMUSSession& session = CMUSSession::Get();
    {
        // The session is changed under its lock, and the block ends before FillProviderList is
        // called. A std::mutex is not recursive, so it must not be held across code that may lock
        // it again.
        std::lock_guard<std::mutex> guard(session.m_lock);
        session.StartSession("tester");
    }
    CNewsProviderList list;
    ASSERT_TRUE(m_cage.FillProviderList(&list));
    ASSERT_EQ(list.GetProviderCount(), 2);
    EXPECT_EQ(list.GetProviderCode(0), "SIM");
    EXPECT_EQ(list.GetProviderCode(1), "CNA");
    EXPECT_EQ(list.GetCategoryCount(), 13);
    EXPECT_EQ(list.IsProviderSelected(0), 0);

    {
        std::lock_guard<std::mutex> guard(session.m_lock);
        // This value matches none of the cage's providers, and then all three are listed instead
        // of an empty list.
        session.m_values[LIF_NEWS] = "OTHER";
    }
    ASSERT_TRUE(m_cage.FillProviderList(&list));
    EXPECT_EQ(list.GetProviderCount(), 3);
    {
        // The session object is shared by the whole process, so it is ended here for the tests
        // that follow.
        std::lock_guard<std::mutex> guard(session.m_lock);
        session.EndSession();
    }
    EXPECT_FALSE(m_cage.FillProviderList(NULL));
}
