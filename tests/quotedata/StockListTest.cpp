/*
 * Checks the symbol lists that the hub's factory makes over a simulated quote market. A test asks
 * Make for a list by type and identifier, then compares its codes, its stock keys or its answers
 * to notifications. The keys are there after RefreshQuotes and the code table after BuildTable, so
 * the tests call these before they read either. The hub's symbol list manager is the shared store:
 * tests write a user list there and watch whether a list object made from it follows.
 */
#include "quotedata/StockList.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muStock/StockKey.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "quotedata/GroupList.h"
#include "quotedata/StockMgr.h"
#include "quotedata/TickGroupList.h"
#include "tests/quotedata/SimulatedMarket.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// The hub over the simulated market, with its window, as the lists use it.
class StockListTest : public CHeadlessDesktop {
protected:
    // A failed ASSERT leaves SetUp at once and TearDown still runs. The global pointer is set
    // last, so it names the hub only after Init has succeeded.
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ASSERT_TRUE(zultest::StartSimulatedMarket());
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
        ASSERT_TRUE(m_hub.Create(&m_parent, ZUL_IDW_STOCKMGR));
        ASSERT_TRUE(m_hub.Init());
        g_pStockMgr = &m_hub;
    }
    void TearDown() override
    {
        // The steps of SetUp are undone in reverse: the global goes first so that nothing finds
        // the hub through it during Term, and the market ends after the hub and its parent window
        // are gone.
        g_pStockMgr = NULL;
        m_hub.Term();
        m_parent.DestroyWindow();
        ZNFini();
        CHeadlessDesktop::TearDown();
    }
    // The caller owns the list, and a refusal by the factory comes back as nullptr. Tests keep the
    // result in a local, so the list is deleted before TearDown ends the hub it was made from.
    std::unique_ptr<CStockList> Make(int nType, const char* pszID)
    {
        CListID id(nType, pszID);
        CStockList* pList = NULL;
        if (!m_hub.CreateStockList(&id, &pList, TRUE))
            return nullptr;
        return std::unique_ptr<CStockList>(pList);
    }
    // Reads the codes back in row order. FALSE keeps the market suffix, so an entry reads 2330.TW;
    // with TRUE, GetSymbol gives 2330.
    static std::vector<std::string> Codes(const CStockList& list)
    {
        std::vector<std::string> codes;
        for (int i = 0; i < list.GetCount(); ++i) {
            CString strCode;
            list.GetSymbolStr(i, strCode, FALSE);
            codes.push_back(strCode.GetString());
        }
        return codes;
    }
    static ZNSymbolNotify Notify(const char* pszCode)
    {
        ZNSymbolNotify record;
        // Zeroing first keeps the code terminated, because at most 19 characters are copied, and
        // leaves the other fields at 0 for a test to fill in.
        memset(&record, 0, sizeof(record));
        strncpy(record.m_szCode, pszCode, 19);
        return record;
    }

    CWnd m_parent;
    CStockMgr m_hub;
};

// Symbols a test list holds, the first twice.
const char kCodes[] = "2330.TW,2317.TW,2330.TW,0050.TW";

} // namespace

TEST_F(StockListTest, ExplicitCodesMakeOneEntryEachAndNotificationsFindTheirRows)
{
    auto pList = Make(5, kCodes);
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(Codes(*pList), (std::vector<std::string> {"2330.TW", "2317.TW", "2330.TW", "0050.TW"}));
    EXPECT_TRUE(pList->ContainsCode("2317.TW"));
    EXPECT_FALSE(pList->ContainsCode("1101.TW"));
    char szCode[32];
    // The answer is the length of the text written, 4 for 2330. Index 9 is past the four entries
    // and gives 0.
    EXPECT_EQ(pList->GetSymbol(0, szCode, TRUE), 4);
    EXPECT_STREQ(szCode, "2330");
    EXPECT_EQ(pList->GetSymbol(9, szCode, FALSE), 0);

    pList->BuildTable();
    CArray<int> indices;
    ZNSymbolNotify record = Notify("2330.TW");
    // The result carries the first matching row in its high word and 1 in its low word. Two rows
    // match here and the low word is still 1, so it is no count; the rows themselves come through
    // the index array.
    EXPECT_EQ(pList->OnDataNotify(4, &record, &indices, NULL), 0 * 65536 + 1);
    ASSERT_EQ(indices.GetSize(), 2);
    EXPECT_EQ(indices[0], 0);
    EXPECT_EQ(indices[1], 2);
    record = Notify("0050.TW");
    // 0050.TW stands in row 3, which gives 3 * 65536 + 1 = 196609. The index array may be NULL.
    EXPECT_EQ(pList->OnDataNotify(5, &record, NULL, NULL), 3 * 65536 + 1);
    record = Notify("1101.TW");
    EXPECT_EQ(pList->OnDataNotify(3, &record, NULL, NULL), 0);

    // The codes go to the server as one text.
    std::unique_ptr<char[]> pCodes(pList->GetCodeString(NULL));
    // The repeated 2330.TW is sent as well: the text has the same four codes in the same order as
    // the list was made from.
    EXPECT_STREQ(pCodes.get(), kCodes);
}

TEST_F(StockListTest, KindsTwoAndOneResetTheKeysOfTheirExchange)
{
    // The two codes belong to different exchanges, so the second entry shows whether a change for
    // TWSE spills over to a neighbour.
    auto pList = Make(5, "2330.TW,0700.HK");
    ASSERT_NE(pList, nullptr);
    pList->BuildTable();
    ASSERT_TRUE(pList->RefreshQuotes(NULL, TRUE));
    ASSERT_NE(pList->GetStockKey(0), nullptr);

    ZNExchSymbolChange change;
    memset(&change, 0, sizeof(change));
    strncpy(change.m_szCodes[0], "2330.TW", 19);
    change.m_nExchID = ZN_EXCH_TWSE;
    // The record has room for ten codes. The list ignores a record that claims eleven, even though
    // its first code is one of the list's own, whereas the hub's own handler cuts such a count to
    // ten.
    change.m_nCount = 11;
    CArray<int> indices;
    EXPECT_EQ(pList->OnDataNotify(2, &change, &indices, NULL), 0) << "eleven codes change nothing";
    EXPECT_NE(pList->GetStockKey(0), nullptr);

    change.m_nCount = 1;
    EXPECT_EQ(pList->OnDataNotify(2, &change, &indices, NULL), 1);
    ASSERT_EQ(indices.GetSize(), 1);
    EXPECT_EQ(indices[0], 0);
    EXPECT_NE(pList->GetStockKey(0), nullptr) << "a new key from the base attributes";
    EXPECT_NE(pList->GetStockKey(1), nullptr);

    short nExch = ZN_EXCH_TWSE;
    EXPECT_EQ(pList->OnDataNotify(1, &nExch, NULL, NULL), 1);
    // Kind 1 names an exchange instead of codes and leaves its entries without a key, while kind 2
    // above put a new key in place of the old one.
    EXPECT_EQ(pList->GetStockKey(0), nullptr);
    EXPECT_NE(pList->GetStockKey(1), nullptr);
}

TEST_F(StockListTest, RefreshQuotesFillsEveryKeyFromOneRequest)
{
    auto pList = Make(5, "2330.TW,2317.TW,0050.TW");
    ASSERT_NE(pList, nullptr);
    // The keys are made by this call, and the loop checks that no entry was left without a valid
    // quote and a last price.
    EXPECT_TRUE(pList->RefreshQuotes(NULL, FALSE));
    for (int i = 0; i < pList->GetCount(); ++i) {
        CStockKey* pKey = pList->GetStockKey(i);
        ASSERT_NE(pKey, nullptr) << i;
        EXPECT_TRUE(pKey->IsQuoteValid()) << i;
        EXPECT_NE(pKey->GetField(MU_FIELD_LAST), MU_NOVALUE) << i;
    }
    CStockKey* pFirst = pList->GetStockKey(0);
    EXPECT_TRUE(pList->RefreshQuotes(NULL, FALSE));
    // The comparison is by address: a second refresh that made new keys with equal values would
    // normally fail here. Code that holds a key pointer depends on this.
    EXPECT_EQ(pList->GetStockKey(0), pFirst) << "valid quotes keep their keys";
}

TEST_F(StockListTest, ListKindsTheFactoryMakes)
{
    // Types 0 to 5 are made below: 0 the default list, 1 a user list, 2 a group, 3 a special list,
    // 4 the whole market, 5 explicit codes. Type 7 is refused and gives no list, which differs
    // from a list with no entries.
    auto pEmpty = Make(5, "");
    ASSERT_NE(pEmpty, nullptr) << "an empty code set is a valid list";
    EXPECT_EQ(pEmpty->GetCount(), 0);
    EXPECT_EQ(Make(7, "x"), nullptr);

    auto pUser = Make(0, "");
    ASSERT_NE(pUser, nullptr);
    // The current identifier is the one the request was resolved to: asked for as type 0, the list
    // reports type 1.
    EXPECT_EQ(pUser->GetCurrentID().GetType(), 1) << "the default list resolves to a user list";
    EXPECT_GT(pUser->GetCount(), 0);
    EXPECT_TRUE(pUser->IsUpToDate());

    auto pAll = Make(4, "");
    ASSERT_NE(pAll, nullptr);
    EXPECT_GT(pAll->GetCount(), pUser->GetCount());

    CListID group;
    // The group's identifier is taken from the hub instead of being written out, and pGroup is
    // compared again at the end of the test as the expected replacement for a missing user list.
    ASSERT_TRUE(m_hub.GetDefaultGroupID(m_hub.GetSymbolListMgr(), &group, 1));
    auto pGroup = Make(2, group.GetID());
    ASSERT_NE(pGroup, nullptr);
    EXPECT_NE(dynamic_cast<CGroupList*>(pGroup.get()), nullptr);
    EXPECT_GT(pGroup->GetCount(), 0);
    EXPECT_TRUE(pGroup->IsUpToDate());

    auto pGone = Make(2, "NOSUCH,NONE");
    ASSERT_NE(pGone, nullptr);
    // An unknown group yields an empty list under the identifier asked for. An unknown user list,
    // by contrast, is exchanged for another list at the end of this test.
    EXPECT_EQ(pGone->GetCount(), 0) << "a group that is gone keeps its identifier";
    EXPECT_EQ(pGone->GetListID().GetID(), "NOSUCH,NONE");

    auto pSpecial = Make(3, "NOSUCH");
    ASSERT_NE(pSpecial, nullptr);
    EXPECT_NE(dynamic_cast<CSpecialList*>(pSpecial.get()), nullptr);
    EXPECT_EQ(pSpecial->GetCount(), 0);

    // A user list that does not exist is replaced by the default group.
    auto pMissing = Make(1, "NOSUCH");
    ASSERT_NE(pMissing, nullptr);
    // Here the list identifier itself has changed from type 1 to type 2, so the caller can tell
    // from it that another list was given.
    EXPECT_EQ(pMissing->GetListID().GetType(), 2);
    EXPECT_EQ(Codes(*pMissing), Codes(*pGroup));
}

TEST_F(StockListTest, HeaderLinesOfAUserListAreNotEntries)
{
    // The text before the colon becomes a header and not an entry, so three items in the stored
    // text make two rows.
    ASSERT_TRUE(m_hub.GetSymbolListMgr()->AddSymbolList("H1", 1, "With header", "Group:,2330.TW,2317.TW", FALSE));
    auto pList = Make(1, "H1");
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(Codes(*pList), (std::vector<std::string> {"2330.TW", "2317.TW"}));
    ASSERT_EQ(pList->GetHeaders()->size(), 1u);
    // The position counts entries, not items of the stored text: 0 puts the header in front of the
    // first entry.
    EXPECT_EQ((*pList->GetHeaders())[0].m_nPos, 0);
    EXPECT_EQ((*pList->GetHeaders())[0].m_strText, "Group");
    EXPECT_TRUE(pList->IsUpToDate());

    // Index 0 means the first entry, 2330.TW, although the header stands before it in the stored
    // text. IsUpToDate afterwards shows that the list and the stored text were changed together.
    EXPECT_TRUE(pList->DeleteSymbol("H1", 1, 0));
    EXPECT_EQ(Codes(*pList), (std::vector<std::string> {"2317.TW"}));
    EXPECT_FALSE(pList->ContainsCode("2330.TW"));
    EXPECT_TRUE(pList->IsUpToDate());
}

TEST_F(StockListTest, ReloadReadsAListAgainOnlyWhileItKeepsItsName)
{
    CMUSymbolListMgr* pMgr = m_hub.GetSymbolListMgr();
    ASSERT_TRUE(pMgr->AddSymbolList("R1", 1, "Watch", "2330.TW,2317.TW", FALSE));
    auto pList = Make(1, "R1");
    ASSERT_NE(pList, nullptr);
    pList->BuildTable();
    // Adding under the identifier R1 again with the same name replaces the stored codes; the list
    // object still holds the old two until Reload.
    ASSERT_TRUE(pMgr->AddSymbolList("R1", 1, "Watch", "0050.TW,2330.TW,2454.TW", FALSE));
    EXPECT_TRUE(pList->Reload());
    EXPECT_EQ(Codes(*pList), (std::vector<std::string> {"0050.TW", "2330.TW", "2454.TW"}));
    EXPECT_TRUE(pList->ContainsCode("2454.TW"));
    EXPECT_FALSE(pList->ContainsCode("2317.TW"));
    int nRow = -1;
    // BuildTable was called before the change, when 2454.TW was not in the list. Finding it in row
    // 2 shows that Reload renews the table as well, so notifications do not go to old rows.
    ASSERT_TRUE(pList->GetTable()->Lookup("2454.TW", nRow)) << "the table follows the new rows";
    EXPECT_EQ(nRow, 2);

    // Renamed, it is another list: the old one stays as it was.
    ASSERT_TRUE(pMgr->AddSymbolList("R1", 1, "Other", "2317.TW", FALSE));
    // The identifier still matches but the name went from Watch to Other, so Reload refuses and
    // the three codes stay.
    EXPECT_FALSE(pList->Reload());
    EXPECT_EQ(pList->GetCount(), 3);

    // These types answer TRUE with nothing changed in the store, and their number of entries must
    // stay the same, so a reload neither doubles nor drops rows.
    struct {
        int nType;
        const char* pszID;
        BOOL bReloads;
    } const cases[] = {{0, "", TRUE}, {4, "", TRUE}, {5, kCodes, TRUE}};
    for (const auto& c : cases) {
        auto pOther = Make(c.nType, c.pszID);
        ASSERT_NE(pOther, nullptr) << c.nType;
        const int nCount = pOther->GetCount();
        EXPECT_EQ(pOther->Reload(), c.bReloads) << c.nType;
        EXPECT_EQ(pOther->GetCount(), nCount) << c.nType;
    }
    CListID group;
    ASSERT_TRUE(m_hub.GetDefaultGroupID(pMgr, &group, 1));
    auto pGroup = Make(2, group.GetID());
    ASSERT_NE(pGroup, nullptr);
    EXPECT_FALSE(pGroup->Reload()) << "a group is made anew";
}

namespace {

// A hub whose default group is a list that cannot be made either.
class CLoopingStockMgr : public CStockMgr {
public:
    // Answers with another user list that does not exist, so every replacement the factory tries
    // is missing too. The counter tells how often it asked.
    BOOL GetDefaultGroupID(CMUSymbolListMgr* pMgr, CListID* pID, int nFlag) override
    {
        ++m_nAsked;
        pID->SetData(1, "NOSUCH", nFlag);
        return TRUE;
    }
    int m_nAsked = 0;
};

}

TEST_F(StockListTest, ADefaultGroupThatAsksAgainEndsTheFactory)
{
    CLoopingStockMgr hub;
    // This hub is a second child of the same parent window, so it takes the next identifier after
    // the fixture's hub.
    ASSERT_TRUE(hub.Create(&m_parent, ZUL_IDW_STOCKMGR + 1));
    ASSERT_TRUE(hub.Init());
    CListID id(1, "NOSUCH");
    CStockList* pList = NULL;
    EXPECT_FALSE(hub.CreateStockList(&id, &pList, TRUE));
    EXPECT_EQ(pList, nullptr);
    // The first NOSUCH is missing, which makes request 1; its answer is missing too, which makes
    // request 2; then the factory gives up instead of going round for ever, and the caller's
    // pointer stays NULL.
    EXPECT_EQ(hub.m_nAsked, 2);
}

TEST_F(StockListTest, FirstSymbolOfAList)
{
    CListID id(5, "0050.TW,2330.TW");
    CString strSymbol;
    EXPECT_TRUE(m_hub.GetListFirstSymbol(strSymbol, &id));
    EXPECT_EQ(strSymbol, "0050.TW");

    // This hub has no window and was not initialised, so it has no list to read from. It leaves a
    // symbol the caller already has, and puts TSE.TW only into an empty string.
    CStockMgr bare;
    CString strKept = "2317.TW";
    EXPECT_FALSE(bare.GetListFirstSymbol(strKept, NULL));
    EXPECT_EQ(strKept, "2317.TW");
    CString strEmpty;
    bare.GetListFirstSymbol(strEmpty, NULL);
    EXPECT_EQ(strEmpty, "TSE.TW");
}

TEST_F(StockListTest, CheckSymbolListByType)
{
    CMUSymbolListMgr* pMgr = m_hub.GetSymbolListMgr();
    // Types 5 and 6 pass with an empty identifier, while an unknown group or special list is
    // refused. An unknown user list passes here and keeps type 1; it is CreateStockList that
    // replaces it with a group.
    struct {
        int nType;
        const char* pszID;
        BOOL bResult;
        int nTypeAfter;
    } cases[] = {
        {5, "", TRUE, 5},
        {6, "", TRUE, 6},
        {2, "x", FALSE, 2},
        {3, "x", FALSE, 3},
        {1, "NOSUCH", TRUE, 1},
    };
    for (const auto& c : cases) {
        CListID id(c.nType, c.pszID);
        EXPECT_EQ(m_hub.CheckSymbolList(pMgr, &id, TRUE), c.bResult) << c.nType;
        EXPECT_EQ(id.GetType(), c.nTypeAfter) << c.nType;
    }
}

// A future's spot comes from its key and its extended attribute; where the
// server keeps nothing the value is the no-value text, one per entry.
TEST_F(StockListTest, KeyAnswersAndExtendedAttributesFollowTheEntries)
{
    std::string strFuture;
    std::vector<SymbolInfo> all;
    m_hub.GetSymbolTableMgr()->GetAllSymbols(all);
    // Takes the first code ending in .TF whose underlying can be fetched, so the test does not
    // depend on which futures the market has.
    for (const SymbolInfo& info : all) {
        std::string strCode = info.m_szCode;
        CString strSpot;
        // The length is tested first, because size() - 3 on a shorter code would wrap round to a
        // huge position.
        if (strCode.size() > 3 && strCode.compare(strCode.size() - 3, 3, ".TF") == 0
            && CStockKey::FetchExtendAttr(strCode.c_str(), ZN_EXTATTR_UNDERLYING, strSpot) != MU_NOVALUE) {
            strFuture = strCode;
            break;
        }
    }
    ASSERT_FALSE(strFuture.empty());
    auto pList = Make(5, ("2330.TW," + strFuture).c_str());
    ASSERT_NE(pList, nullptr);
    CString strSpot;
    // Entry 1 is the future. Before RefreshQuotes its spot is not known and the answer is 0;
    // afterwards it is the length of the text.
    EXPECT_EQ(pList->GetSpotID(strSpot, 1), 0);
    ASSERT_TRUE(pList->RefreshQuotes(NULL, TRUE));
    EXPECT_GT(pList->GetSpotID(strSpot, 1), 0);
    CString strRelation;
    EXPECT_GT(pList->GetRelationID(strRelation, 1), 0);
    EXPECT_EQ(strRelation, strSpot);
    // The list has entries 0 and 1, so index 2 gives 0.
    EXPECT_EQ(pList->GetSpotID(strRelation, 2), 0);

    CStringArray values;
    ASSERT_TRUE(pList->GetExtendAttrs(159, &values));
    ASSERT_EQ(values.GetSize(), 2);
    // The values stand in entry order: 2330.TW has no such attribute and gives the no-value text,
    // the future gives the same spot as its key.
    EXPECT_EQ(values[0], "--");
    EXPECT_EQ(values[1], strSpot);
    values.RemoveAll();
    ASSERT_TRUE(pList->GetExtendAttrs(152, &values));
    ASSERT_EQ(values.GetSize(), 2);
    // Both entries must give the no-value text, and two times two dashes joined make four.
    EXPECT_EQ(values[0] + values[1], "----");
    EXPECT_EQ(pList->NotifyOtherKeys(38, 0), 2);
}

// Series 1 counts only within the record's room for series, and only for an
// entry whose default ticks were just updated.
TEST_F(StockListTest, SeriesOneUpdateNeedsUpdatedTicksAndSeriesOneListed)
{
    auto pList = Make(5, "2330.TW,2317.TW");
    ASSERT_NE(pList, nullptr);
    ASSERT_TRUE(pList->RefreshQuotes(NULL, TRUE));
    CStockKey* pKey = pList->GetStockKey(0);
    ASSERT_NE(pKey, nullptr);
    // The update sent below is placed at the end of the ticks, so entry 0 needs its snapshot with
    // at least one tick. Entry 1 gets neither and serves as the case whose ticks are not updated.
    ASSERT_TRUE(pKey->LoadSnapshot());
    ASSERT_GT(pKey->GetTickCount(), 0);
    ZNSymbolNotify rebuilt = Notify("2330.TW");
    rebuilt.m_rebuilt.m_nList = 1;
    // The rebuilt part starts at the present tick count, just after the ticks already held.
    // Accepting this notification is what sets the key's updated state that the cases rely on.
    rebuilt.m_rebuilt.m_nFirst = pKey->GetTickCount();
    ASSERT_NE(pKey->OnZNSDataNotify(6, &rebuilt), 0);
    ASSERT_TRUE(pKey->IsDefaultTickUpdated());

    // With {5, 1} and count 2 the walk reaches the 1; with count 1 it stops after the 5.
    // Twenty-five entries of 5 fill the room, so a count of 40 must end there and find no 1.
    struct Case {
        const char* name;
        int nIndex;
        std::vector<short> series;
        int nCount;
        BOOL bExpected;
    } cases[] = {
        {"series 1 listed", 0, {5, 1}, 2, TRUE},
        {"other series only", 0, {5, 50}, 2, FALSE},
        {"series 1 past the count", 0, {5, 1}, 1, FALSE},
        {"a count past the record's room", 0, std::vector<short>(25, 5), 40, FALSE},
        {"ticks not updated", 1, {1}, 1, FALSE},
        {"out of range", 2, {1}, 1, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZNSymbolNotify record = Notify("2330.TW");
        // Right after the room for series: a walk past it would read a 1.
        record.m_nExchID = 1;
        record.m_lists.m_nCount = c.nCount;
        for (size_t i = 0; i < c.series.size(); ++i)
            record.m_lists.m_nLists[i] = c.series[i];
        EXPECT_EQ(pList->HasSeriesOneUpdate(c.nIndex, &record), c.bExpected);
    }
    // A missing record gives FALSE, even for the entry whose ticks are updated.
    EXPECT_FALSE(pList->HasSeriesOneUpdate(0, NULL));
}
