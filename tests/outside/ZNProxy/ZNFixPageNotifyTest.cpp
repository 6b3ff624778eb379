// Kind 24 over the simulated market: each new server minute of the session
// tells every page that its heading row, which shows that minute, changed,
// and every field page that its quote fields did.
#include "outside/ZNProxy/ZNFixPages.h"

#include "outside/ZNProxy/ZNFieldPages.h"
#include "tests/outside/ZNProxy/ZNSessionDesktop.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

class ZNFixPageNotifyTest : public CZNSessionDesktop {
protected:
    std::vector<ZNFixPageNotify> Changes()
    {
        std::vector<ZNFixPageNotify> changes;
        TakeNotices([&](int kind, const BYTE* record) {
            if (kind != ZNS_SymbolFixPageChange)
                return;
            ZNFixPageNotify notify;
            memcpy(&notify, record, sizeof notify);
            changes.push_back(notify);
        });
        return changes;
    }
    static std::string Heading(int nPage)
    {
        std::string row(ZN_FIXPAGE_COLUMNS, ' ');
        EXPECT_EQ(ZNReadFixPage(nPage, 0, ZN_FIXPAGE_COLUMNS, row.data()), ZN_FIXPAGE_COLUMNS);
        return row;
    }
};

} // namespace

TEST_F(ZNFixPageNotifyTest, ANewMinuteRewritesEachPagesHeading)
{
    EXPECT_NE(Heading(100).find("10:00"), std::string::npos) << Heading(100);
    ZNSimAdvance(20000);
    EXPECT_TRUE(Changes().empty()) << "the same minute";

    ZNSimAdvance(15000);
    // The field pages tell their quote fields, one a pair.
    std::vector<ZNFixPageNotify> changes;
    size_t nFieldPages = 0;
    for (const ZNFixPageNotify& change : Changes()) {
        if (change.m_nPageID < ZN_FIELDPAGE_FIRST) {
            changes.push_back(change);
            continue;
        }
        ++nFieldPages;
        EXPECT_STREQ(change.m_szRanges, "4,1;5,1;8,1;9,1") << change.m_szCode;
        EXPECT_EQ(ZNFieldPageID(change.m_szCode), change.m_nPageID) << change.m_szCode;
    }
    EXPECT_GT(nFieldPages, 0u);
    ASSERT_EQ(changes.size(), 13u);
    EXPECT_STREQ(changes.front().m_szCode, "0100.HK");
    EXPECT_EQ(changes.front().m_nPageID, 100);
    EXPECT_STREQ(changes.back().m_szCode, "0112.HK");
    for (const ZNFixPageNotify& change : changes)
        EXPECT_STREQ(change.m_szRanges, "0,80") << change.m_szCode;
    EXPECT_NE(Heading(100).find("10:01"), std::string::npos) << Heading(100);
}
