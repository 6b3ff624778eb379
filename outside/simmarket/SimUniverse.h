// The shipped universe of the simulated market (share/simmarket/universe.json):
// the instruments that always trade, the futures and option products whose
// contracts the market lists for its date, and the news templates.
#pragma once

#include "outside/simmarket/SimInstrument.h"

#include <string>
#include <vector>

// A futures or option product; the market lists its contracts.
struct CSimProduct {
    CString m_strProduct;
    CString m_strName;
    CString m_strUnderlying;
    // Where the contracts list and the suffix of their codes.
    CString m_strExchange = "TAIFEX";
    CString m_strSuffix = "TF";
    BOOL m_bOption = FALSE;
    int m_nMonths = 2;
    int m_nDecimals = 0;
    std::vector<CSimTickBand> m_ticks;
    int m_nLimitPercent = 10;
    std::vector<CSimSession> m_sessions;
    LONG m_nMultiplier = 1;
    double m_dActivity = 1;
    LONGLONG m_nDailyVolume = 1000;
    double m_dBasis = 0;
    // Options: strike step in index points, strikes each side, the
    // at-the-money volatility and the surface around it.
    LONGLONG m_nStrikeStep = 100;
    int m_nStrikes = 8;
    double m_dVolatility = 0.2;
    CSimVolSurface m_surface;
    // Options: the quote library's option catalogue files the product under
    // a group and a subgroup with an item name; empty when not catalogued.
    CString m_strCatalogueGroup;
    CString m_strCatalogueSubgroup;
    CString m_strCatalogueName;
};

// One member of a money-flow sector group, as the quote library's
// information table 26 lists it: a group without subgroups has flag "0" and
// empty subgroup texts.
struct CSimSectorRow {
    CString m_strGroupName;
    CString m_strGroupID;
    CString m_strSubgroupFlag;
    CString m_strSubgroupName;
    CString m_strSubgroupID;
    CString m_strCode;
    CString m_strName;
};

// An entry of the information lists 8, 10, 11 and 24: a named daily figure
// the market walks from m_dBase.
struct CSimInfoEntry {
    int m_nList = 0;
    CString m_strGroup;
    CString m_strCode;
    CString m_strName;
    double m_dBase = 100;
    // How a chart labels the entry's values (the option chooser hands it on).
    int m_nLabelType = 0;
};

// A group of the quote server's symbol groups (industries, concepts and the
// like) with its items, each naming its member symbols.
struct CSimGroupItem {
    CString m_strCode;
    CString m_strName;
    std::vector<int> m_members;
};

struct CSimSymbolGroup {
    CString m_strCode;
    CString m_strName;
    std::vector<CSimGroupItem> m_items;
};

class CSimUniverse {
public:
    // Reads a universe file; FALSE with a reason in *error when it is not one.
    BOOL Load(const std::string& path, std::string* error = nullptr);
    // The shipped file (simmarket/universe.json of the install).
    BOOL LoadDefault(std::string* error = nullptr);

    // The market's hours, by which it runs live or replays a day: its first
    // instrument's sessions, widened by those of the futures exchange's
    // products, so that it runs live while either trades.
    std::vector<CSimSession> MarketHours() const;
    // Where a replayed day starts: the first instrument's open, where the
    // stocks' quotes begin (-1 without an instrument).
    int ReplayOpen() const;

    // The first date the market has a history for.
    LONG m_nAnchor = 20100104;
    // The yearly rate option prices are discounted at.
    double m_dRate = 0;
    std::vector<CSimInstrument> m_instruments;
    std::vector<CSimProduct> m_products;
    // The sector groups in table order.
    std::vector<CSimSectorRow> m_sectors;
    // The symbol groups in file order; members by instrument index.
    std::vector<CSimSymbolGroup> m_groups;
    // The information lists' entries, by list in file order.
    std::vector<CSimInfoEntry> m_infoEntries;
    int m_nNewsPerDay = 0;
    int m_nNewsFirst = 0;
    int m_nNewsLast = 0;
    // "{name}" and "{code}" stand for a stock's.
    std::vector<std::string> m_headlines;
};
