/*
 * Checks the sector tables, sector indices, exchange letters and volume shares a CStockKey
 * reports, against a simulated market. The fixture connects that market ten hours into 14 June
 * 2024 before a test and afterwards frees the class-wide info tables, then closes the connection.
 * Table tests read rows through the static CStockKey calls, while field tests build keys that have
 * a snapshot loaded, so their volumes hold values. Expected shares are worked out again from the
 * total volumes of the same keys.
 */
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSectors.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockKeyMoneyFlow.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimUniverse.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

class StockKeyMoneyFlowTest : public ::testing::Test {
protected:
    // The time is in milliseconds, so 10 * 3600000 is ten hours. A fatal failure here keeps the
    // test body from running against an unconnected market.
    void SetUp() override { ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(20240614, 10 * 3600000LL))); }
    void TearDown() override
    {
        CStockKey::FreeInfoData();
        ZNFini();
    }

    // Failures are non-fatal because the ASSERT macros need a void function; the key is returned
    // even when its setup or snapshot failed.
    static std::unique_ptr<CStockKey> Key(LPCSTR code)
    {
        auto key = std::make_unique<CStockKey>();
        EXPECT_TRUE(key->Setup(code, 0, nullptr, "ZUL", 1, FALSE)) << code;
        EXPECT_TRUE(key->LoadSnapshot()) << code;
        return key;
    }

    // Joins a row's texts with bars so that one comparison covers the whole row; two empty cells
    // in succession show as three bars.
    static std::string Row(const CPtrArray& rows, INT_PTR i)
    {
        const auto* row = static_cast<const CStringArray*>(rows[i]);
        std::string text;
        for (INT_PTR k = 0; k < row->GetSize(); ++k)
            text += std::string(k > 0 ? "|" : "") + static_cast<LPCTSTR>(row->GetAt(k));
        return text;
    }
};

} // namespace

TEST_F(StockKeyMoneyFlowTest, TableTwentySixListsTheMarketsSectorGroups)
{
    const CPtrArray* rows = CStockKey::GetInfoArray(MU_INFO_MONEYFLOW);
    ASSERT_NE(rows, nullptr);
    // The terms are the group sizes in row order, 19 in all, so the groups begin at rows 0, 7, 9,
    // 11 and 14.
    ASSERT_EQ(rows->GetSize(), 7 + 2 + 2 + 3 + 5);
    EXPECT_EQ(Row(*rows, 0), "台股|1|1|上市類股|1|TSE01.TW|水泥");
    EXPECT_EQ(Row(*rows, 7), "台股|1|1|上櫃類股|2|OTC23.TW|櫃買電子");
    EXPECT_EQ(Row(*rows, 9), "陸股|2|1|滬深指數|1|000001.SH|上證指數");
    EXPECT_EQ(Row(*rows, 13), "港股|3|1|恒生分類指數|1|HSC.HK|工商");
    EXPECT_EQ(Row(*rows, 14), "國際指數|4|0|||TSE.TW|加權指數");
    // A changed table is read again when next asked for.
    const INT_PTR nRows = rows->GetSize();
    // Only the count is carried over this call; the table is asked for again instead of using the
    // earlier pointer.
    CStockKey::SetInfoData(MU_INFO_MONEYFLOW);
    EXPECT_EQ(CStockKey::GetInfoArray(MU_INFO_MONEYFLOW)->GetSize(), nRows);
}

TEST_F(StockKeyMoneyFlowTest, TheSectorIndicesFollowTheirMembers)
{
    CSimUniverse universe;
    ASSERT_TRUE(universe.LoadDefault());
    // Returns a pointer into the universe's own list, or null for an unlisted code, so the list
    // must not change while the result is in use.
    const auto find = [&universe](const char* code) -> const CSimInstrument* {
        for (const CSimInstrument& instrument : universe.m_instruments) {
            if (instrument.m_strCode == code)
                return &instrument;
        }
        return nullptr;
    };
    struct Case {
        const char* code;
        size_t members;
    } cases[] = {{"TSE01.TW", 2}, {"TSE03.TW", 4}, {"TSE15.TW", 3}, {"TSE24.TW", 8}, {"TSE27.TW", 4},
        {"OTC23.TW", 10}, {"OTC24.TW", 8}, {"HSF.HK", 8}, {"HSP.HK", 4}, {"HSC.HK", 9}, {"399106.SZ", 0}};
    for (const Case& c : cases) {
        const CSimInstrument* index = find(c.code);
        ASSERT_NE(index, nullptr) << c.code;
        EXPECT_EQ(index->m_members.size(), c.members) << c.code;
    }
}

TEST_F(StockKeyMoneyFlowTest, SubExchangesNameTheTwoTaiwanMarketsByLetter)
{
    // 2330.TW and 6488.TW share a suffix yet give different letters, so the suffix alone does not
    // decide the exchange.
    struct Case {
        const char* code;
        const char* exchange;
    } cases[] = {{"TSE24.TW", "T"}, {"2330.TW", "T"}, {"OTC23.TW", "O"}, {"6488.TW", "O"}, {"HSF.HK", "HKEX"},
        {"399106.SZ", "SZSE"}};
    for (const Case& c : cases) {
        CString exchange;
        Key(c.code)->GetSubExchange(exchange);
        EXPECT_EQ(exchange, c.exchange) << c.code;
    }
}

TEST_F(StockKeyMoneyFlowTest, VolumeSharesAreOfTheMarketsBaseToday)
{
    std::unique_ptr<CStockKey> base = Key("TSE.TW");
    std::unique_ptr<CStockKey> sector = Key("TSE28.TW");
    CString text;
    const double share = sector->GetDoubleFieldString(MU_FIELD_VOLUMESHARE, text);
    // Starting with 100.0 makes the whole expression floating point; dividing the two integers
    // first would cut the share down to 0.
    const double expected = 100.0 * sector->GetField(MU_FIELD_TOTALVOL) / base->GetField(MU_FIELD_TOTALVOL);
    EXPECT_NEAR(share, expected, 1e-9);
    // The text has two decimals, so it may differ from the exact share by half a hundredth.
    EXPECT_NEAR(atof(text), expected, 0.005);
    CString previous;
    // A missing value would also be non-zero, but its text "--" reads as 0 in atof and fails the
    // check that follows.
    const int value = sector->GetFieldString(MU_FIELD_PREVVOLUMESHARE, previous, 0);
    EXPECT_NE(value, 0);
    EXPECT_GT(atof(previous), 0.0);
    EXPECT_LT(atof(previous), 1.0);
    // Shanghai and Shenzhen share one base of two indices.
    std::unique_ptr<CStockKey> shanghai = Key("000001.SH");
    std::unique_ptr<CStockKey> shenzhen = Key("399106.SZ");
    // The cast makes the addition run in double, so two large volumes cannot overflow an int.
    const double both = shanghai->GetField(MU_FIELD_TOTALVOL) + static_cast<double>(shenzhen->GetField(MU_FIELD_TOTALVOL));
    EXPECT_NEAR(Key("399001.SZ")->GetDoubleFieldString(MU_FIELD_VOLUMESHARE, text),
        100.0 * Key("399001.SZ")->GetField(MU_FIELD_TOTALVOL) / both, 1e-9);
    // A market without a base has no share.
    EXPECT_EQ(Key("TWD.FX")->GetFieldString(MU_FIELD_VOLUMESHARE, text, 0), MU_NOVALUE);
    EXPECT_EQ(text, "--");
}
