// The named price levels the market keeps for a stock, from its earlier
// days: their codes and names, in the order the quote server lists them.
#pragma once

enum SimPriceLevel {
    SIM_LEVEL_PREVCLOSE,
    SIM_LEVEL_PREVHIGH,
    SIM_LEVEL_PREVLOW,
    SIM_LEVEL_MA5,
    SIM_LEVEL_MA20,
    SIM_LEVEL_MA60,
    SIM_LEVEL_HIGH20,
    SIM_LEVEL_LOW20,
    SIM_LEVEL_LIMITUP,
    SIM_LEVEL_LIMITDOWN,
    SIM_LEVEL_COUNT
};

struct SimPriceLevelName {
    const char* m_pszCode;
    const char* m_pszName;
};

inline const SimPriceLevelName* SimPriceLevelNames()
{
    static const SimPriceLevelName names[SIM_LEVEL_COUNT] = {
        {"PC", "昨收"},
        {"PH", "昨高"},
        {"PL", "昨低"},
        {"M5", "5日均價"},
        {"M20", "20日均價"},
        {"M60", "60日均價"},
        {"H20", "20日最高"},
        {"L20", "20日最低"},
        {"UP", "漲停價"},
        {"DN", "跌停價"},
    };
    return names;
}
