/*
 * Checks that the volatility a key derives from an option's last trade leads back to that trade's
 * price. For the June 2024 calls and puts it loads a key, attaches and refreshes the key of the
 * underlying, and feeds the shown volatility with spot, strike and time into SimOptionValues.
 * Series that have no volatility are skipped, so a final count makes sure that enough were
 * compared.
 */
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimOption.h"

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

// Splits a yyyymmdd number: 20240614 gives year 124 since 1900, month 5 counted from zero and day
// 14. Using UTC keeps the distance between two noons a whole number of days, whatever the local
// clock changes.
time_t Noon(int nDate)
{
    struct tm day = {};
    day.tm_year = nDate / 10000 - 1900;
    day.tm_mon = nDate / 100 % 100 - 1;
    day.tm_mday = nDate % 100;
    day.tm_hour = 12;
    return timegm(&day);
}

// Collects the codes found for a prefix, copying them out before the block is freed. Records lie
// ZN_FINDSYMBOL_SIZE bytes apart with the code two bytes in; a failed search gives an empty list.
std::vector<std::string> Codes(const char* pszPrefix)
{
    char* block = nullptr;
    int count = 0;
    std::vector<std::string> codes;
    if (ZNFindSymbol(pszPrefix, &block, &count, nullptr, FALSE, 0)) {
        for (int i = 0; i < count; ++i)
            codes.emplace_back(block + i * ZN_FINDSYMBOL_SIZE + 2);
    }
    ZNFreeBuffer(block);
    return codes;
}

} // namespace

// The volatility a series' last trade implies prices that trade again under
// the market's one formula, to within the rounding of the shown volatility.
TEST(StockKeyOptionFigures, TheImpliedVolatilityRepricesTheLastTrade)
{
    ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(20240614, 11 * 3600000LL)));
    int nChecked = 0;
    for (const char* pszSide : {"TXO202406C", "TXO202406P"}) {
        for (const std::string& code : Codes(pszSide)) {
            auto key = std::make_unique<CStockKey>();
            ASSERT_TRUE(key->Setup(code.c_str(), 0, nullptr, "ZUL", 1, FALSE)) << code;
            ASSERT_TRUE(key->LoadSnapshot());
            // The underlying's key has to be attached before UpdateOtherQuote can refresh it, and
            // the volatility needs its price.
            ASSERT_TRUE(key->SetUpInnerValueStockKey(0, ""));
            ASSERT_TRUE(key->UpdateOtherQuote());
            CString strText;
            const int nVolatility = key->GetOPTVolatilityString(strText);
            if (nVolatility == MU_NOVALUE) {
                EXPECT_EQ(strText, "--");
                continue;
            }
            const CStockKey* pSpot = key->GetRelatedStockKey();
            ASSERT_NE(pSpot, nullptr);
            int nSpot = pSpot->GetField(MU_FIELD_LAST);
            // An underlying that has not traded is priced at its reference instead.
            if (nSpot == MU_NOVALUE || nSpot <= 0)
                nSpot = pSpot->GetField(MU_FIELD_REF);
            CSimOptionInput input;
            input.m_dUnderlying = static_cast<double>(nSpot) / pSpot->GetScale();
            input.m_dStrike = key->GetStrike();
            // Calendar days over 365: five days to expiry give 5 / 365, about 0.0137 years.
            input.m_dYears = difftime(Noon(key->GetExpiry()), Noon(key->GetTradingDate())) / 86400.0 / 365.0;
            input.m_bCall = key->GetCallPut() == 1;
            input.m_bForward = TRUE;
            // The value counts hundredths of a percent, so 1850 means 18.50% and becomes 0.185.
            input.m_dVolatility = nVolatility / 10000.0;
            const CSimOptionValues values = SimOptionValues(input);
            const double dLast = static_cast<double>(key->GetField(MU_FIELD_LAST)) / key->GetScale();
            // Rounding to 0.0001 moves the volatility by at most 0.00005, and vega turns that into
            // the largest price error; 1e-6 covers floating point noise.
            EXPECT_NEAR(values.m_dPrice, dLast, values.m_dVega * 0.00005 + 1e-6) << code << " " << strText;
            ++nChecked;
        }
    }
    // Without this the test would pass even if no series had a volatility.
    EXPECT_GT(nChecked, 4);
    ZNFini();
}
