// The alert groups and their records, and the day's values of the symbol table.
#include "outside/muStock/muStockConstants.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "tests/outside/muSymbol/SymbolDialogFixture.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Gives each test its own initialised symbol list on top of the dialog fixture. GoogleTest builds
// a new fixture object for every test, so no groups carry over.
class AlertGroupsTest : public CSymbolDialogFixture {
protected:
    void SetUp() override
    {
        CSymbolDialogFixture::SetUp();
        ASSERT_TRUE(m_lists.Init("", 0, 1, FALSE, nullptr, 0, FALSE));
    }
    // Destroyed with the fixture object, which happens after TearDown has run.
    CMUSymbolListMgr m_lists;
};

// Reads the direction from its byte offset within the record. Copying the bytes avoids reading a
// short through a pointer that may not be aligned for it.
short DirectionOf(const ZNBaseAttr& attr)
{
    short nDirection = -1;
    memcpy(&nDirection, reinterpret_cast<const char*>(&attr) + MU_ALERT_DIRECTION_OFFSET, sizeof(nDirection));
    return nDirection;
}

} // namespace

TEST_F(AlertGroupsTest, OneGroupAMarketNamedByItsWordWithItsAlertsAsTypeTwentyOneRecords)
{
    // A null handle stands for the top level, so this counts the market groups.
    ASSERT_EQ(m_lists.GetGroupCount(MU_GROUP_ALERT, nullptr), 3);
    struct {
        int market;
        const char* name;
        std::vector<std::string> ids;
        // Runs parallel to ids: entry i is the direction of alert i.
        std::vector<short> directions;
    } const cases[] = {
        {1, "台股警示", {"AL000001.TW", "AL000002.TW", "AL000003.TW", "AL000004.TW", "AL000134.TW", "AL000135.TW"},
            {0, 1, 0, 1, 0, 1}},
        {7, "港股警示", {"AL000005.HK", "AL000057.HK", "AL000058.HK"}, {0, 0, 1}},
        {8, "陸股警示", {"AL000006.SH", "AL000064.SH", "AL000065.SH"}, {0, 0, 1}},
    };
    for (int g = 0; g < 3; ++g) {
        const auto& c = cases[g];
        GroupInfo info;
        ASSERT_TRUE(m_lists.GetGroupInfo(MU_GROUP_ALERT, nullptr, g, &info));
        EXPECT_EQ(info.m_nKind, MU_GROUP_ALERT);
        // The group's id is the market number as text, the same number that GetBaseAttrs takes
        // below.
        EXPECT_EQ(std::stoi(info.m_szID), c.market);
        EXPECT_STREQ(info.m_szName, c.name);

        ZNBaseAttr* pAttrs = nullptr;
        int nCount = 0;
        ASSERT_TRUE(m_lists.GetBaseAttrs(c.market, MU_ATTR_ALERT, &pAttrs, &nCount, 1)) << c.market;
        std::vector<std::string> ids;
        std::vector<short> directions;
        for (int i = 0; i < nCount; ++i) {
            // The id is read where the signal pane reads it: from the record's third byte.
            ids.emplace_back(reinterpret_cast<const char*>(&pAttrs[i]) + 2);
            directions.push_back(DirectionOf(pAttrs[i]));
            EXPECT_EQ(pAttrs[i].m_info.m_nExchID, c.market);
            EXPECT_GT(strlen(pAttrs[i].m_info.m_szName), 0u);
        }
        // The caller owns this array and releases it with free, unlike the buffer of
        // ZNGetBaseAttrs, which goes back through ZNFreeBuffer.
        free(pAttrs);
        // Comparing whole lists checks the order and the number of alerts as well as their ids.
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(directions, c.directions);
    }
    // Both outputs start with values that failure must not leave behind, so the null and the 0
    // below show that they were reset.
    ZNBaseAttr* pNone = reinterpret_cast<ZNBaseAttr*>(&m_lists);
    int nNone = 5;
    EXPECT_FALSE(m_lists.GetBaseAttrs(2, MU_ATTR_ALERT, &pNone, &nNone, 1)) << "a market without alerts";
    EXPECT_EQ(pNone, nullptr);
    EXPECT_EQ(nNone, 0);
    // Market 1 does have alerts, so the refusal comes from the type alone.
    EXPECT_FALSE(m_lists.GetBaseAttrs(1, 20, &pNone, &nNone, 1)) << "another type";
}

// Each market's group has a sub-group per alert kind (price alerts, then
// volume alerts), found as "group,sub-group", listing the alerts' ids.
TEST_F(AlertGroupsTest, EachGroupListsItsAlertsBySubGroupOfTheirKind)
{
    struct {
        const char* pszGroup;
        std::vector<std::string> subGroups;
        // ids[k] lists the members of subGroups[k]. For market 1 the four and the two together are
        // the six alerts expected in the test above.
        std::vector<std::vector<std::string>> ids;
    } const cases[] = {
        {"1", {"價格警示", "量能警示"},
            {{"AL000001.TW", "AL000002.TW", "AL000003.TW", "AL000004.TW"}, {"AL000134.TW", "AL000135.TW"}}},
        {"7", {"價格警示", "量能警示"}, {{"AL000005.HK"}, {"AL000057.HK", "AL000058.HK"}}},
    };
    for (const auto& c : cases) {
        HANDLE hGroup = nullptr;
        ASSERT_TRUE(m_lists.GetGroupHandle(MU_GROUP_ALERT, c.pszGroup, &hGroup, TRUE));
        ASSERT_EQ(m_lists.GetGroupCount(MU_GROUP_ALERT, hGroup), static_cast<int>(c.subGroups.size()));
        for (int k = 0; k < m_lists.GetGroupCount(MU_GROUP_ALERT, hGroup); ++k) {
            GroupInfo sub;
            ASSERT_TRUE(m_lists.GetGroupInfo(MU_GROUP_ALERT, hGroup, k, &sub));
            EXPECT_EQ(std::string(sub.m_szName), c.subGroups[static_cast<size_t>(k)]);
            HANDLE hSub = nullptr;
            // The path joins the group's id and the sub-group's id, such as "1," followed by the
            // id just read, so a sub-group found by position must also be found by path.
            ASSERT_TRUE(m_lists.GetGroupHandle(MU_GROUP_ALERT, (std::string(c.pszGroup) + "," + sub.m_szID).c_str(), &hSub, TRUE));
            std::vector<std::string> ids;
            for (int m = 0; m < m_lists.GetGroupSymbolCount(hSub); ++m) {
                SymbolInfo member;
                ASSERT_TRUE(m_lists.GetGroupSymbolInfo(hSub, m, &member));
                ids.emplace_back(member.m_szCode);
            }
            EXPECT_EQ(ids, c.ids[static_cast<size_t>(k)]) << c.pszGroup << "," << sub.m_szID;
        }
    }
}

TEST_F(AlertGroupsTest, TheDaysLimitsComeFromTheQuoteServerAndTheAverageVolumeFromTheDirectory)
{
    CSymbolTableMgr* pTable = m_lists.GetSymbolTableMgr();
    ASSERT_NE(pTable, nullptr);
    long nDate = 0, nUp = 0, nDown = 0;
    // The limits carry a date of their own, still Friday's.
    ASSERT_TRUE(pTable->LookUpSymbolGetValue(MU_LOOKUP_LIMITDATE, "2330.TW", "", nDate));
    EXPECT_EQ(nDate, 20240614);
    // The code is found without its market suffix too.
    ASSERT_TRUE(pTable->LookUpSymbolGetValue(MU_LOOKUP_LIMITUP, "2330", "", nUp));
    ASSERT_TRUE(pTable->LookUpSymbolGetValue(MU_LOOKUP_LIMITDOWN, "2330.TW", "", nDown));
    char* pRecords = nullptr;
    int nCount = 0;
    ASSERT_TRUE(ZNGetBaseAttrs("2330.TW", &pRecords, &nCount, FALSE));
    ZNBaseAttr attr;
    // The buffer is plain bytes, so the first record is copied into a proper object before the
    // buffer is released.
    memcpy(&attr, pRecords, sizeof(attr));
    ZNFreeBuffer(pRecords);
    // Taiwan's limits lie a tenth either side of the reference.
    EXPECT_GT(nUp, attr.m_nRef + attr.m_nRef / 20);
    // A twentieth is half the expected distance, which leaves room for rounding to price steps.
    // With a reference of 1000 the limits must lie above 1050 and below 950, and a tenth puts them
    // near 1100 and 900.
    EXPECT_LT(nDown, attr.m_nRef - attr.m_nRef / 20);
    long nUnknown = -7;
    EXPECT_FALSE(pTable->LookUpSymbolGetValue(MU_LOOKUP_LIMITUP, "NOSUCH.TW", "", nUnknown));
    // A failed lookup leaves the output as it was, so a caller can set a default beforehand.
    EXPECT_EQ(nUnknown, -7);

    long nVolume = 0;
    ASSERT_TRUE(pTable->LookUpSymbolGetExAttr(MU_EXATTR_AVGVOLUME, "2330.TW", "", nVolume));
    EXPECT_GT(nVolume, 0);
    long nSmall = 0;
    ASSERT_TRUE(pTable->LookUpSymbolGetExAttr(MU_EXATTR_AVGVOLUME, "6488.TW", "", nSmall));
    EXPECT_NE(nSmall, nVolume) << "each symbol its own";
    EXPECT_FALSE(pTable->LookUpSymbolGetExAttr(MU_EXATTR_AVGVOLUME, "NOSUCH.TW", "", nUnknown));
    EXPECT_FALSE(pTable->LookUpSymbolGetExAttr(177, "2330.TW", "", nUnknown));
    EXPECT_FALSE(pTable->LookUpSymbolGetValue(MU_EXATTR_AVGVOLUME, "2330.TW", "", nUnknown))
        << "an extra attribute, not a table value";
}
