// A Hong Kong broker queue window alone in a tick pane, over the simulated
// market, with queues of the test's own for list 9 of its symbol.
#pragma once

#include "outside/muStock/StockKey.h"
#include "tests/panes/tick/HKQueueRows.h"
#include "tests/panes/tick/TickQuoteBoardDesktop.h"

#include <vector>

// The key library's number for list 9 of a Hong Kong symbol.
const int kHKQueueList = 29;

class CHKQueueDesktop : public CTickQuoteBoardDesktop {
protected:
    void Script(const char* pszSymbol, int nList, const std::vector<int>& values)
    {
        const std::vector<ZNListRow> rows = HKQueueRows(values);
        ASSERT_TRUE(ZNSimSetTickList(pszSymbol, nList, rows.data(), static_cast<int>(rows.size()), TRUE));
        Deliver();
    }

    // List 9 of 0700.HK from the brokers of each level, best first; 0 lots and
    // a five-value tail of 1 to 5 a side.
    void ScriptQueue(const std::vector<std::vector<int>>& bids, const std::vector<std::vector<int>>& asks)
    {
        std::vector<int> values = {static_cast<int>(bids.size()), static_cast<int>(asks.size())};
        int nPrice = 40000;
        for (const auto* pSide : {&bids, &asks})
            for (const std::vector<int>& level : *pSide)
                values.insert(values.end(), {nPrice += 20, 100, static_cast<int>(level.size())});
        for (const auto* pSide : {&bids, &asks})
            for (const std::vector<int>& level : *pSide)
                values.insert(values.end(), level.begin(), level.end());
        for (int nSide = 0; nSide < 2; ++nSide)
            for (int i = 1; i <= 5; ++i)
                values.push_back(i + 10 * nSide);
        Script("0700.HK", kHKQueueList, values);
    }

    // One bid level of N brokers numbered from 1000.
    static std::vector<std::vector<int>> Brokers(int n)
    {
        std::vector<int> level;
        for (int i = 0; i < n; ++i)
            level.push_back(1000 + i);
        return {level};
    }

    static std::vector<std::string> Texts(const CStringArray& texts)
    {
        std::vector<std::string> out;
        for (INT_PTR i = 0; i < texts.GetSize(); ++i)
            out.emplace_back(texts[i]);
        return out;
    }
};
