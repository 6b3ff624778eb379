// The chart's view of a headline list: the cage's headlines of a stock's
// codes between two dates, copied out, found again and merged when announced.
#include "panes/news/NewsItemList.h"

#include "panes/news/NewsProviderList.h"
#include "tests/panes/news/NewsFixture.h"

namespace {

// Attaches the list to a loaded cage and picks one symbol that is sure to have news: the first
// symbol tag of the newest headline.
class NewsItemListTest : public CNewsFixture {
protected:
    void SetUp() override
    {
        CNewsFixture::SetUp();
        LoadCage();
        m_list.Attach(&m_cage);
        ASSERT_TRUE(m_cage.FillProviderList(&m_providers));
        // The symbol of the cage's newest headline.
        const CNewsItem& newest = *m_cage.GetHeadline(0);
        const char* pTags = newest.GetTags();
        // Tags are cut out by width, not by a terminator, and are padded with blanks, hence the
        // Trim. A dot marks a symbol, and the loop ends at the first one.
        for (int i = 0; pTags != NULL && i < newest.GetTagCount() && m_strSymbol.IsEmpty(); ++i) {
            CString strTag(pTags + i * NEWS_TAG_WIDTH, NEWS_TAG_WIDTH);
            strTag.Trim();
            if (strTag.Find('.') >= 0)
                m_strSymbol = strTag;
        }
        ASSERT_FALSE(m_strSymbol.IsEmpty());
        m_ids.Add(m_strSymbol);
    }
    // The cage's headlines of the day tagged with the symbol.
    std::vector<int> Tagged()
    {
        std::vector<int> found;
        for (int i = 0; i < m_cage.GetHeadlineCount(); ++i) {
            CNewsItem& stored = *m_cage.GetHeadline(i);
            // The comma list of symbols is built from the tags by this call, so it has to come
            // before the search.
            CNewsList::CollectTags(stored);
            // Commas around both sides force a whole-item match: "330.TW" is not found in
            // ",2330.TW,".
            if (stored.GetDate() == m_strDay && ("," + stored.m_strSymbols + ",").Find("," + m_strSymbol + ",") >= 0)
                found.push_back(i);
        }
        return found;
    }

    CNewsItemList m_list;
    CNewsProviderList m_providers;
    CStringArray m_ids;
    CStringArray m_work;
    CString m_strSymbol;
    const CString m_strDay = "20240614";
};

} // namespace

TEST_F(NewsItemListTest, FillTakesTheSymbolsHeadlinesOfTheDates)
{
    const std::vector<int> tagged = Tagged();
    ASSERT_FALSE(tagged.empty());
    // The last argument limits the number of headlines. With -1 there is no limit, and with 1
    // below a single headline is kept.
    ASSERT_TRUE(m_list.Fill(&m_providers, &m_ids, &m_work, m_strDay, m_strDay, -1));
    ASSERT_EQ(m_list.GetCount(), static_cast<int>(tagged.size()));
    for (int i = 0; i < m_list.GetCount(); ++i) {
        NewsHeadline item;
        ASSERT_TRUE(m_list.GetAt(i, &item));
        // Row i must be the i-th tagged headline of the cage, so the copy keeps the cage's order.
        EXPECT_EQ(memcmp(&item.m_szTitle, &m_cage.GetHeadline(tagged[static_cast<size_t>(i)])->m_headline.m_szTitle,
                      sizeof(item.m_szTitle)),
            0);
        EXPECT_EQ(m_list.Find(&item), i);
    }
    NewsHeadline none {};
    EXPECT_FALSE(m_list.GetAt(m_list.GetCount(), &none));
    EXPECT_EQ(m_list.Find(&none), -1);

    // Dates without headlines are no failure: Fill succeeds and leaves the list empty.
    EXPECT_TRUE(m_list.Fill(&m_providers, &m_ids, &m_work, "20200101", "20200102", -1));
    EXPECT_EQ(m_list.GetCount(), 0);
    EXPECT_TRUE(m_list.Fill(&m_providers, &m_ids, &m_work, m_strDay, m_strDay, 1));
    EXPECT_EQ(m_list.GetCount(), 1);
}

TEST_F(NewsItemListTest, MergeAddsAnAnnouncedHeadlineOfTheSymbolOnce)
{
    const std::vector<int> tagged = Tagged();
    ASSERT_FALSE(tagged.empty());
    ASSERT_TRUE(m_list.Fill(&m_providers, &m_ids, &m_work, m_strDay, m_strDay, -1));
    // Refers to the cage's own item, which stays valid when the list is emptied below.
    const CNewsItem& newest = *m_cage.GetHeadline(tagged.front());
    NewsHeadline first;
    ASSERT_TRUE(m_list.GetAt(0, &first));
    // Emptied, then told of its newest headline: it comes back, but once.
    m_list.RemoveAll();
    const NewsNotifyRecord notify = NotifyOf(newest);
    // Merge returns TRUE when the headline was added. The second call finds it in the list already
    // and returns FALSE.
    EXPECT_TRUE(m_list.Merge(&notify, &m_providers, &m_ids, &m_work, m_strDay, m_strDay, -1));
    EXPECT_FALSE(m_list.Merge(&notify, &m_providers, &m_ids, &m_work, m_strDay, m_strDay, -1));
    EXPECT_EQ(m_list.GetCount(), 1);
    EXPECT_EQ(m_list.Find(&first), 0);
    // Another symbol's filter or another day leaves it out.
    m_list.RemoveAll();
    CStringArray other;
    // A code the headline is not tagged with. The same notification that was merged before is now
    // turned down, first by the symbol and then by the dates.
    other.Add("0000.TW");
    EXPECT_FALSE(m_list.Merge(&notify, &m_providers, &other, &m_work, m_strDay, m_strDay, -1));
    EXPECT_FALSE(m_list.Merge(&notify, &m_providers, &m_ids, &m_work, "20200101", "20200102", -1));
    EXPECT_EQ(m_list.GetCount(), 0);
}
