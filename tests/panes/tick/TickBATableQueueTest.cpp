/*
 * Puts a key with a broker queue under the bid/ask table and checks how many lines the queue takes
 * and when it scrolls. OpenQueue swaps the pane's key for the fixture's own, lets the table ask
 * for the queue, hands the records to the key and only then refreshes the table. The formatting of
 * broker numbers and the lookup of their firms are static and need no window.
 */
#include "panes/tick/TickBATableWnd.h"
#include "panes/tick/TickModeData.h"
#include "tests/panes/tick/HKQueueDesktop.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class TickBATableQueueTest : public CHKQueueDesktop {
protected:
    // 0700.HK as a symbol with a broker queue, on a key of the test's own.
    CTickBATableWnd* OpenQueue(int nHeight)
    {
        CTickBATableWnd* pTable = Open<CTickBATableWnd>("0700.HK", 460, nHeight);
        if (pTable == nullptr)
            return nullptr;
        BaseAttr attr = m_pPane->GetStockKey()->GetBaseAttr();
        // Only the subtype differs from the pane's own symbol; the rest of the attributes is
        // copied.
        attr.m_nSubType = 2;
        EXPECT_TRUE(m_key.Setup("0700.HK", 0, &attr, "ZUL", 1, FALSE));
        m_pPane->UseKey(&m_key);
        m_pPane->m_data.SetLayoutOverride(1);
        // The key and the layout have to be in place first, because the table takes up its symbol
        // here.
        pTable->OnSymbolChange();
        // The key takes the queue alone: each load asks for the queue again,
        // and the market answers every request.
        DeliverRecords([this](int nKind, BYTE* pRecord) { m_key.OnZNSDataNotify(nKind, pRecord); });
        pTable->OnRefresh();
        return pTable;
    }
    void TearDown() override
    {
        // The pane points at m_key, which as a member of this class is destroyed before the base
        // class's members. The pane lets go of it while both still exist.
        if (m_pPane != nullptr)
            m_pPane->UseKey(NULL);
        CHKQueueDesktop::TearDown();
    }

    CStockKey m_key;
};

} // namespace

TEST_F(TickBATableQueueTest, ALevelTakesTheLongerSidesBrokersAndTwoLines)
{
    ScriptQueue({{12, 1205, 12345}, {4600}}, {{2001}});
    CTickBATableWnd* pTable = OpenQueue(400);
    ASSERT_NE(pTable, nullptr);
    ASSERT_TRUE(pTable->IsTableType());
    // The first level has 3 bids against 1 ask, the second 1 bid against none, so the lines are 3
    // and 1, and with two more for each level 8 in all.
    ASSERT_EQ(pTable->GetQueueLines().GetSize(), 2);
    EXPECT_EQ(pTable->GetQueueLines()[0], 3u);
    EXPECT_EQ(pTable->GetQueueLines()[1], 1u);
    EXPECT_EQ(pTable->GetQueueLineCount(), (3 + 2) + (1 + 2));
    pTable->Invalidate();
    pTable->UpdateWindow();
    SaveWindowPng(pTable->GetSafeHwnd(), "panes/tick-ba-queue");
    // Short of room the lines scroll, both halves together.
    pTable->MoveWindow(0, 0, 460, 80, TRUE);
    EXPECT_TRUE(pTable->NeedsScroll());
}

TEST_F(TickBATableQueueTest, BrokerNumbersHaveFourDigitsAndFindTheirRange)
{
    const struct {
        int nBroker;
        const char* pszText;
    } numbers[] = {{12, "0012"}, {1205, "1205"}, {12345, "12345"}};
    for (const auto& c : numbers)
        EXPECT_EQ(CTickBATableWnd::BrokerNumberText(c.nBroker), c.pszText) << c.nBroker;
    CPtrArray list;
    std::vector<std::unique_ptr<CStringArray>> entries;
    // Each entry is low number, high number, firm. The list holds only pointers; the vector owns
    // the arrays.
    for (const auto& range : {std::vector<const char*>{"0010", "0019", "十方證券"}, {"1200", "1299", "中環證券"}}) {
        entries.push_back(std::make_unique<CStringArray>());
        for (const char* psz : range)
            entries.back()->Add(psz);
        list.Add(entries.back().get());
    }
    const CStringArray* pEntry = CTickBATableWnd::FindBrokerByCode(&list, "12");
    ASSERT_NE(pEntry, nullptr);
    EXPECT_EQ(std::string(pEntry->GetAt(2)), "十方證券");
    // As text 12345 would sort between 1200 and 1299; it must still find nothing.
    EXPECT_EQ(CTickBATableWnd::FindBrokerByCode(&list, "12345"), nullptr);
    EXPECT_EQ(CTickBATableWnd::FindBrokerByCode(NULL, "0012"), nullptr);
}
