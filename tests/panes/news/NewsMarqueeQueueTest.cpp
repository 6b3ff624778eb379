/*
 * Tests the queue that feeds the news ticker and the row array that holds display texts of
 * headlines. The queue draws on a headline list, keeps the latest ten as its history and falls
 * back on that history when it has no list. The row array copies its texts from a headline list or
 * from raw symbol records and remembers which of the two a row came from.
 */
#include "panes/news/NewsMarqueeQueue.h"

#include "panes/news/NewsList.h"
#include "panes/news/NewsRowArray.h"
#include "tests/panes/news/NewsFixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class NewsMarqueeQueueTest : public CNewsFixture {
protected:
    void SetUp() override
    {
        CNewsFixture::SetUp();
        LoadCage();
        m_list.Attach(&m_cage);
        const CStringArray none;
        ASSERT_TRUE(m_list.Load(NULL, none, none, "", "", 25));
        ASSERT_EQ(m_list.GetCount(), 25);
    }

    CNewsList m_list;
};

} // namespace

TEST_F(NewsMarqueeQueueTest, AnEmptyQueueGivesTheNewestFirstAndKeepsNine)
{
    CNewsMarqueeQueue queue;
    NewsMarqueeEntry entry;
    ASSERT_TRUE(queue.GetNext(&entry, &m_list));
    EXPECT_EQ(entry.strTitle, m_list.GetItem(0)->GetTitle());
    // Ten headlines are taken from the list of 25 and one is handed out at once, which leaves
    // nine.
    EXPECT_EQ(queue.GetQueueCount(), 9);
    EXPECT_FALSE(queue.GetNext(NULL, &m_list));
}

TEST_F(NewsMarqueeQueueTest, NewHeadlinesQueueOldestFirstAndTheLatestTenStay)
{
    CNewsMarqueeQueue queue;
    queue.TakeNewHeadlines(&m_list);
    EXPECT_EQ(queue.GetQueueCount(), 10);
    EXPECT_EQ(queue.GetHistoryCount(), 10);
    NewsMarqueeEntry entry;
    ASSERT_TRUE(queue.GetNext(&entry, &m_list));
    EXPECT_EQ(entry.strTitle, m_list.GetItem(0)->GetTitle());
    // Nothing newer: taking again adds nothing.
    queue.TakeNewHeadlines(&m_list);
    EXPECT_EQ(queue.GetQueueCount(), 9);
    // Without a list the history is shown again.
    while (queue.GetNext(&entry, &m_list) && queue.GetQueueCount() > 0) {
    }
    // Without a list the ten headlines of the history are queued again and one is handed out.
    // After Reset there is no history either, so GetNext fails.
    ASSERT_TRUE(queue.GetNext(&entry, NULL));
    EXPECT_EQ(queue.GetQueueCount(), 9);
    queue.Reset();
    EXPECT_EQ(queue.GetHistoryCount(), 0);
    EXPECT_FALSE(queue.GetNext(&entry, NULL));
}

TEST_F(NewsMarqueeQueueTest, RowsCutTheirTextsAndKeepTheirSource)
{
    CNewsRowArray rows;
    CNewsItem* pItem = m_list.GetItem(0);
    // A title of 83 characters is longer than a row takes; it is cut to 80. The change is made in
    // the list's copy, not in the cage.
    memset(pItem->m_headline.m_szTitle, 'T', 83);
    pItem->m_headline.m_szTitle[83] = '\0';
    ASSERT_TRUE(rows.LoadHeadlines(&m_list));
    ASSERT_EQ(rows.GetCount(), 25);
    NewsRow row;
    ASSERT_TRUE(rows.GetRow(0, &row));
    EXPECT_EQ(strlen(row.szTitle), 80u);
    EXPECT_EQ(rows.FindRow(&row), 0);
    EXPECT_TRUE(rows.InsertHeadlines(&m_list, 0));
    EXPECT_EQ(rows.GetCount(), 25);
    // Puts the list's first two headlines in front, 25 + 2 = 27 rows. The list has not changed, so
    // row 0 has the same content as before and is still found first.
    EXPECT_TRUE(rows.InsertHeadlines(&m_list, 2));
    EXPECT_EQ(rows.GetCount(), 27);
    EXPECT_EQ(rows.FindRow(&row), 0);
    // The list has 25 headlines and cannot supply 26.
    EXPECT_FALSE(rows.InsertHeadlines(&m_list, 26));

    CNewsRowArray symbolRows;
    // Two records back to back, the second left all zero. The symbol is read from offset 0 and the
    // title from offset 44.
    char records[2 * NEWS_SYMBOL_RECORD_SIZE] = {};
    strcpy(records, "2330.TW");
    strcpy(records + 20, "SIM");
    strcpy(records + 44, "results");
    ASSERT_TRUE(symbolRows.LoadSymbolNews(records, 2));
    EXPECT_EQ(symbolRows.FindFirstRowOfSource(TRUE), -1);
    EXPECT_EQ(symbolRows.FindFirstRowOfSource(FALSE), 0);
    ASSERT_TRUE(symbolRows.GetRow(0, &row));
    EXPECT_STREQ(row.szSymbol, "2330.TW");
    EXPECT_STREQ(row.szTitle, "results");
    EXPECT_FALSE(symbolRows.LoadSymbolNews(NULL, 1));
    const int nUpdates = ZNGetNewsUpdateCount();
    symbolRows.Reset();
    EXPECT_EQ(symbolRows.GetCount(), 0);
    EXPECT_EQ(ZNGetNewsUpdateCount(), nUpdates + 1);
}
