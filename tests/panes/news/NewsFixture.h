// The simulated data server at a moment of a trading day when every headline
// of the day has appeared, and a cage loaded from it.
#pragma once

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/simmarket/SimMarket.h"
#include "outside/simmarket/SimUniverse.h"
#include "panes/news/NewsCage.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

class CNewsFixture : public CHeadlessDesktop {
protected:
    static constexpr LONG kDay = 20240614;
    static constexpr ULONGLONG kSeed = 7;

    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        CSimUniverse universe;
        std::string error;
        ASSERT_TRUE(universe.LoadDefault(&error)) << error;
        CSimMarket market(universe, kSeed, kDay);
        std::vector<CSimNews> news;
        market.GetNews(kDay, news);
        ASSERT_GT(news.size(), 20u);
        // Connects at a time 60000 past the last headline of the list, so that headline is out
        // already. The size check above also keeps back() off an empty vector.
        ASSERT_TRUE(ZNSimConnect(kSeed, news.back().m_nTime + 60000));
        ZNSimSync();
    }

    void TearDown() override
    {
        // The cage gives back its subscriptions and tag arrays while the library is still running,
        // so this has to come before ZNFini.
        m_cage.RemoveProviders(NULL);
        ZNFini();
        CHeadlessDesktop::TearDown();
    }

    // An ASSERT in here leaves just this helper with the test marked as failed; the calling test
    // goes on.
    void LoadCage()
    {
        ASSERT_TRUE(m_cage.ReloadCategories());
        m_cage.ReloadProviders(NULL);
        ASSERT_EQ(m_cage.GetProviderCount(), 3);
        ASSERT_GT(m_cage.GetHeadlineCount(), 20);
    }

    // Announces nCount headlines, starting at the item's own serial. The copies take the size of
    // the record's fields, so the headline's fields must be at least as long.
    static NewsNotifyRecord NotifyOf(const CNewsItem& item, int nCount = 1)
    {
        NewsNotifyRecord notify;
        memset(&notify, 0, sizeof(notify));
        memcpy(notify.m_szProvider, item.m_headline.m_szProvider, sizeof(notify.m_szProvider));
        memcpy(notify.m_szDate, item.m_headline.m_szDate, sizeof(notify.m_szDate));
        notify.m_nStart = item.GetSerial();
        notify.m_nCount = nCount;
        return notify;
    }

    CNewsCage m_cage;
};
