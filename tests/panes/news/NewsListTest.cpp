/*
 * Tests the list that copies filtered headlines out of the cage and takes in new ones as they are
 * announced. The filter rules are checked first on single items, then through Load and InsertNew,
 * which apply them to the cage's contents. The list must be attached to a cage before it can load.
 * Its rows are copies with their own stripes and without the cage's tag arrays.
 */
#include "panes/news/NewsList.h"

#include "panes/news/NewsProviderList.h"
#include "tests/panes/news/NewsFixture.h"

#include <string>

namespace {

// Gives each test a list attached to a loaded cage and a filter filled with that cage's providers
// and categories. The filter's switches start off, and the tests turn on the ones they need.
class NewsListTest : public CNewsFixture {
protected:
    void SetUp() override
    {
        CNewsFixture::SetUp();
        LoadCage();
        m_list.Attach(&m_cage);
        ASSERT_TRUE(m_cage.FillProviderList(&m_filter));
    }

    // The first tag of the kind (symbol with ".", category without) of the cage's item.
    static CString FirstTag(const CNewsItem& item, BOOL bSymbol)
    {
        const char* pTags = item.GetTags();
        for (int i = 0; pTags != NULL && i < item.GetTagCount(); ++i) {
            CString strTag(pTags + i * NEWS_TAG_WIDTH, NEWS_TAG_WIDTH);
            strTag.Trim();
            // bSymbol is an int, so it is compared with FALSE first; otherwise a nonzero value
            // other than 1 would not equal the result of the search.
            if ((strTag.Find('.') >= 0) == (bSymbol != FALSE))
                return strTag;
        }
        return CString();
    }

    // Fills the caller's array, sorts it and returns that same array, so it can stand inside a
    // call. The contents remain afterwards: the categories set in one MatchFilter check serve the
    // checks after it.
    static CStringArray& Sorted(CStringArray& values, std::initializer_list<CString> items)
    {
        values.RemoveAll();
        for (const CString& item : items)
            values.Add(item);
        SortStringArray(values);
        return values;
    }

    void ExpectStripesAlternate()
    {
        for (int i = 1; i < m_list.GetCount(); ++i)
            ASSERT_NE(m_list.GetItem(i - 1)->m_nStripe, m_list.GetItem(i)->m_nStripe) << i;
    }

    CNewsList m_list;
    CNewsProviderList m_filter;
    CStringArray m_none;
};

} // namespace

TEST_F(NewsListTest, MatchFilterTakesEachSwitchInTurn)
{
    // Works on the cage's own item, because a copy has no tags to match.
    CNewsItem& item = *m_cage.GetHeadline(0);
    const CString strSymbol = FirstTag(item, TRUE);
    const CString strCategory = FirstTag(item, FALSE);
    ASSERT_FALSE(strSymbol.IsEmpty());
    ASSERT_FALSE(strCategory.IsEmpty());
    const int nOwn = m_filter.FindProvider(item.GetProvider());
    ASSERT_GE(nOwn, 0);
    CStringArray symbols;
    CStringArray categories;
    CStringArray other;
    Sorted(other, {"ZZZ", "0000.TW"});

    EXPECT_TRUE(CNewsList::MatchFilter(item, NULL, m_none, m_none));
    // A switch that is on with nothing selected rejects the item; selecting its provider lets it
    // through.
    m_filter.SetFilterProvider(1);
    EXPECT_FALSE(CNewsList::MatchFilter(item, &m_filter, m_none, m_none));
    m_filter.SelectProvider(nOwn, 1);
    EXPECT_TRUE(CNewsList::MatchFilter(item, &m_filter, m_none, m_none));

    m_filter.SetFilterCat(1);
    EXPECT_FALSE(CNewsList::MatchFilter(item, &m_filter, m_none, other));
    // The item's category stands between two foreign codes, so the match does not depend on it
    // being the first or the last entry.
    EXPECT_TRUE(CNewsList::MatchFilter(item, &m_filter, m_none, Sorted(categories, {"AAA", strCategory, "ZZZ"})));

    m_filter.SetFilterSymbol(1);
    EXPECT_FALSE(CNewsList::MatchFilter(item, &m_filter, other, categories));
    // The extra entry is the symbol with a "1" in front, a longer code that ends like the real
    // one.
    EXPECT_TRUE(CNewsList::MatchFilter(item, &m_filter, Sorted(symbols, {"1" + strSymbol, strSymbol}), categories));

    // With this switch on, an item whose m_dwDayTag is 0 is rejected. The headline from the loaded
    // cage has a nonzero tag and passes.
    m_filter.SetFilterDayTag(1);
    EXPECT_TRUE(CNewsList::MatchFilter(item, &m_filter, symbols, categories));
    CNewsItem copy(item);
    copy.m_dwDayTag = 0;
    EXPECT_FALSE(CNewsList::MatchFilter(copy, &m_filter, symbols, categories));
    // A copy carries no tags, so the tag tests fail on it.
    copy.m_dwDayTag = 1;
    EXPECT_FALSE(CNewsList::MatchFilter(copy, &m_filter, symbols, categories));

    const CString strDate = item.GetDate();
    // Both ends of the range belong to it: the item of 20240614 is in from 20240614 to 20240614,
    // but out of a range that starts on the 15th or ends on the 13th. With the filter at 0 even a
    // range in 2099 lets it in.
    const struct {
        int filter;
        const char* from;
        const char* to;
        BOOL in;
    } dates[] = {
        {0, "20990101", "20990102", TRUE}, {1, "", "", TRUE}, {1, "20240101", "", TRUE},
        {1, "20240614", "20240614", TRUE}, {1, "20240615", "20240620", FALSE}, {1, "20240601", "20240613", FALSE},
    };
    for (const auto& d : dates) {
        m_filter.SetFilterDate(d.filter);
        EXPECT_EQ(CNewsList::IsInDateRange(item, &m_filter, d.from, d.to), d.in) << d.from << "-" << d.to;
    }
}

TEST_F(NewsListTest, CollectTagsComparesWholeItems)
{
    CNewsItem& item = *m_cage.GetHeadline(1);
    const CString strSymbol = FirstTag(item, TRUE);
    // The list already holds a longer code that contains the symbol. For 2330.TW it holds
    // "12330.TW", and the result must be "12330.TW,2330.TW". A plain text search would take the
    // symbol as present and leave it out.
    item.m_strSymbols = "1" + strSymbol;
    item.m_strCodes.Empty();
    CNewsList::CollectTags(item);
    EXPECT_EQ(item.m_strSymbols, "1" + strSymbol + "," + strSymbol);
    const CString strCodes = item.m_strCodes;
    EXPECT_FALSE(strCodes.IsEmpty());
    // Collecting again adds nothing, so the call can be repeated on the same item.
    CNewsList::CollectTags(item);
    EXPECT_EQ(item.m_strSymbols, "1" + strSymbol + "," + strSymbol);
    EXPECT_EQ(item.m_strCodes, strCodes);
}

TEST_F(NewsListTest, LoadCopiesTheFilteredHeadlinesNewestFirst)
{
    ASSERT_TRUE(m_list.Load(NULL, m_none, m_none, "", "", -1));
    EXPECT_EQ(m_list.GetCount(), m_cage.GetHeadlineCount());
    // The copy has no tag handle, which leaves the array with the cage's item. The symbols were
    // collected as text and stay readable in the copy.
    EXPECT_EQ(m_list.GetItem(0)->m_headline.m_hTags, 0u);
    EXPECT_FALSE(m_list.GetItem(0)->m_strSymbols.IsEmpty());
    ExpectStripesAlternate();

    // A limit of 0 gives an empty list and still counts as success, unlike the detached list at
    // the end.
    ASSERT_TRUE(m_list.Load(NULL, m_none, m_none, "", "", 0));
    EXPECT_EQ(m_list.GetCount(), 0);

    m_filter.SetFilterProvider(1);
    m_filter.SelectProvider(m_filter.FindProvider("CNA"), 1);
    // The limit counts headlines that pass the filter: ten of CNA, not the CNA ones among the
    // first ten. The stripes must alternate between the rows kept, whatever lay between them in
    // the cage.
    ASSERT_TRUE(m_list.Load(&m_filter, m_none, m_none, "", "", 10));
    ASSERT_EQ(m_list.GetCount(), 10);
    for (int i = 0; i < m_list.GetCount(); ++i)
        EXPECT_EQ(m_list.GetItem(i)->GetProvider(), "CNA");
    ExpectStripesAlternate();

    NewsHeadline headline;
    ASSERT_TRUE(m_list.GetHeadline(3, &headline));
    EXPECT_EQ(m_list.FindHeadline(&headline), 3);
    EXPECT_FALSE(m_list.GetHeadline(10, &headline));
    const NewsNotifyRecord notify = NotifyOf(*m_list.GetItem(3));
    EXPECT_TRUE(m_list.IsHeadlineAt(3, &notify));
    EXPECT_FALSE(m_list.IsHeadlineAt(2, &notify));

    CNewsList detached;
    EXPECT_FALSE(detached.Load(NULL, m_none, m_none, "", "", -1));
}

TEST_F(NewsListTest, InsertNewFindsItsPlaceOnceAndTrims)
{
    m_filter.SetFilterProvider(1);
    m_filter.SelectProvider(m_filter.FindProvider("SIM"), 1);
    ASSERT_TRUE(m_list.Load(&m_filter, m_none, m_none, "", "", 6));
    ASSERT_EQ(m_list.GetCount(), 6);
    // Kept to be compared by address. The item may be gone after the trim, so the pointer is not
    // followed again.
    const CNewsItem* pOldest = m_list.GetItem(5);

    // Looks for a headline of another provider whose time lies strictly between rows 1 and 2, so
    // its place in the list is known to be row 2.
    int nBetween = -1;
    for (int i = 0; i < m_cage.GetHeadlineCount() && nBetween < 0; ++i) {
        const CNewsItem* pItem = m_cage.GetHeadline(i);
        if (pItem->GetProvider() != "SIM" && pItem->m_tTime < m_list.GetItem(1)->m_tTime
            && pItem->m_tTime > m_list.GetItem(2)->m_tTime)
            nBetween = i;
    }
    ASSERT_GE(nBetween, 0);
    const NewsNotifyRecord between = NotifyOf(*m_cage.GetHeadline(nBetween), 3);
    // The filter still lets just SIM through, so nothing is inserted and the result is 0.
    EXPECT_EQ(m_list.InsertNew(&between, &m_filter, m_none, m_none, "", "", -1), 0);
    // The record spans three serials, yet one headline comes in, the one m_nStart names. The list
    // grows from 6 to 7, and the limit of 6 then drops the oldest row.
    ASSERT_EQ(m_list.InsertNew(&between, NULL, m_none, m_none, "", "", 6), 1);
    ASSERT_EQ(m_list.GetCount(), 6);
    EXPECT_TRUE(m_list.IsHeadlineAt(2, &between));
    EXPECT_NE(m_list.GetItem(2)->m_nStripe, m_list.GetItem(3)->m_nStripe);
    for (int i = 0; i < m_list.GetCount(); ++i)
        EXPECT_NE(m_list.GetItem(i), pOldest) << i;

    // Records the stripes as one string, so that announcing the same headline again can be shown
    // to change neither the count nor a single stripe.
    std::string stripes;
    for (int i = 0; i < m_list.GetCount(); ++i)
        stripes += std::to_string(m_list.GetItem(i)->m_nStripe);
    EXPECT_EQ(m_list.InsertNew(&between, NULL, m_none, m_none, "", "", -1), 0);
    EXPECT_EQ(m_list.GetCount(), 6);
    std::string after;
    for (int i = 0; i < m_list.GetCount(); ++i)
        after += std::to_string(m_list.GetItem(i)->m_nStripe);
    EXPECT_EQ(after, stripes);

    const NewsNotifyRecord newest = NotifyOf(*m_list.GetItem(0));
    NewsNotifyRecord missing = newest;
    // The cage has no headline with this serial, so there is nothing to insert.
    missing.m_nStart = 999;
    EXPECT_EQ(m_list.InsertNew(&missing, NULL, m_none, m_none, "", "", -1), 0);
    EXPECT_EQ(m_list.InsertNew(NULL, NULL, m_none, m_none, "", "", -1), 0);
}

TEST_F(NewsListTest, SelectedCategoryCodesAreAppendedSorted)
{
    // Selected in descending order to show that the codes come out sorted.
    m_filter.SelectCategory(5, 1);
    m_filter.SelectCategory(2, 1);
    CStringArray codes;
    ASSERT_TRUE(m_list.GetSelectedCategoryCodes(&m_filter, codes));
    // The second call adds to the array instead of replacing it, so each code is there twice. A
    // caller that wants a fresh result has to empty the array first.
    ASSERT_TRUE(m_list.GetSelectedCategoryCodes(&m_filter, codes));
    ASSERT_EQ(codes.GetSize(), 4);
    EXPECT_EQ(codes[0], "IND01");
    EXPECT_EQ(codes[1], "IND01");
    EXPECT_EQ(codes[2], "TWS02");
    EXPECT_FALSE(m_list.GetSelectedCategoryCodes(NULL, codes));
}
