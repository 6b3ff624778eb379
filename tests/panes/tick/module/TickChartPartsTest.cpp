// The engine's session times and its benchmark keys.
#include "panes/tick/module/TickBenchmarkKeys.h"

#include "tests/panes/tick/module/ModuleChartDesktop.h"

namespace {

class TickChartPartsTest : public CTickPaneDesktop {
protected:
    // Returns a key that the fixture owns until the test ends, or NULL when the manager knows no
    // such symbol. Callers must not delete it.
    CStockKey* Key(const char* pszSymbol)
    {
        CStockKey* pKey = NULL;
        if (!m_pStockMgr->CreateStockKey(pszSymbol, &pKey, TRUE))
            return NULL;
        m_keys.emplace_back(pKey);
        return pKey;
    }

    CTickModeData m_data;
    std::vector<std::unique_ptr<CStockKey>> m_keys;
};

TEST_F(TickChartPartsTest, SessionsComeFromTheTradeTimesWithTheCloseMargin)
{
    // Times are seconds of the day. 58020 is 16:07, the 16:00 close plus 7 minutes, and 58200 is
    // 16:10. The noon close, 43200, gets no margin. 49020 is 13:30 plus 7 minutes.
    const struct {
        const char* pszSymbol;
        BOOL bBenchmark;
        int anOpen[2];
        int anClose[2];
    } cases[] = {
        // Only the day's last close keeps the margin: 7 minutes, 10 with benchmarks shown.
        {"0700.HK", FALSE, {34200, 46800}, {43200, 58020}},
        {"0700.HK", TRUE, {34200, 46800}, {43200, 58200}},
        {"2330.TW", FALSE, {32400, 0}, {49020, 0}},
        // An index keeps the longer margin.
        {"HSI.HK", FALSE, {34200, 46800}, {43200, 58200}},
    };
    for (const auto& c : cases) {
        CTickSessionTime sessions;
        // The settings are shared by all cases, so each case sets the flag again.
        m_data.SetShowBenchmark(c.bBenchmark);
        sessions.Attach(Key(c.pszSymbol), &m_data);
        // -1 is no time of day, so a slot left unwritten shows up, also for the symbol with one
        // session, whose second slot must become 0.
        int anOpen[2] = {-1, -1};
        int anClose[2] = {-1, -1};
        ASSERT_TRUE(sessions.GetSessions(anOpen, anClose)) << c.pszSymbol;
        EXPECT_EQ(anOpen[0], c.anOpen[0]) << c.pszSymbol;
        EXPECT_EQ(anOpen[1], c.anOpen[1]) << c.pszSymbol;
        EXPECT_EQ(anClose[0], c.anClose[0]) << c.pszSymbol;
        EXPECT_EQ(anClose[1], c.anClose[1]) << c.pszSymbol;
    }
    CTickSessionTime bare;
    int anOpen[2] = {-1, -1};
    int anClose[2] = {-1, -1};
    EXPECT_FALSE(bare.GetSessions(anOpen, anClose));
    EXPECT_EQ(anOpen[0], -1) << "nothing attached: nothing written";
    // Without a key or settings the shorter margin applies.
    EXPECT_EQ(bare.GetCloseMargin(), 7);
}

TEST_F(TickChartPartsTest, TheCheckedBenchmarksBecomeKeysInListOrder)
{
    CCheckSymbolList* pList = m_data.GetBenchmarkList(0);
    ASSERT_NE(pList, nullptr);
    // Added unchecked, at the indexes 0, 1 and 2 that SetChecked uses below.
    for (const char* pszSymbol : {"HSI.HK", "2330.TW", "0005.HK"})
        pList->Add(pszSymbol, FALSE);
    CTickBenchmarkKeys benchmarks;
    benchmarks.Attach(NULL, &m_data);
    CPtrArray keys;
    benchmarks.LoadKeys(&keys);
    EXPECT_EQ(keys.GetSize(), 0) << "no mark, no key";

    pList->SetChecked(2, TRUE);
    benchmarks.LoadKeys(&keys);
    ASSERT_EQ(keys.GetSize(), 1);
    CString strID;
    static_cast<CStockKey*>(keys[0])->GetID(strID, 0);
    EXPECT_STREQ(strID, "0005.HK");

    // A reload destroys the keys it replaces (the sanitizer sees any left).
    pList->SetChecked(0, TRUE);
    // HSI.HK was checked after 0005.HK but comes first, because the keys follow the list and not
    // the order of checking.
    benchmarks.LoadKeys(&keys);
    ASSERT_EQ(keys.GetSize(), 2);
    static_cast<CStockKey*>(keys[0])->GetID(strID, 0);
    EXPECT_STREQ(strID, "HSI.HK");
    // The array holds plain pointers and does not delete them itself, so the keys must be cleared
    // before it goes out of scope.
    CTickBenchmarkKeys::ClearKeys(&keys);
    EXPECT_EQ(keys.GetSize(), 0);

    // An unknown symbol adds nothing at all, not even a null entry.
    EXPECT_FALSE(CTickBenchmarkKeys::AddKey("NOSUCH.XX", &keys));
    EXPECT_EQ(keys.GetSize(), 0);
}

} // namespace
