// The symbol directory of the key and symbol libraries: the shipped universe
// with the contracts listed today, read from the same file the quote server
// serves, so symbols and attributes are known before (and without) a connection.
#pragma once

#include "outside/muStock/muStockConstants.h"
#include "outside/simmarket/SimInstrument.h"
#include "platform/core/String.h"

class CSimMarket;

#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

class CStockCatalog {
public:
    static CStockCatalog& Instance();

    // Loads once for the quote server's date; before it runs, for the date
    // its clock will start on. FALSE when the universe cannot be read.
    BOOL Load();
    // Loads again when the date moved on, so the day's contracts are listed.
    BOOL Refresh();
    void Free();
    BOOL IsLoaded() const { return m_bLoaded; }
    LONG GetDate() const { return m_nDate; }
    // How many times the universe was read for a listing.
    int GetReadCount() const { return m_nReads; }

    struct CEntry {
        BaseAttr m_attr;
        std::vector<CSimTickBand> m_bands;
        int m_nLimitPercent = 0;
        // Shares one unit of its volume stands for.
        LONG m_nVolumeShares = 1;
        // The usual volume of a day, in trading units.
        LONGLONG m_nDailyVolume = 0;
        // Earnings a share in price units; 0: none.
        LONGLONG m_nEarnings = 0;
        std::vector<CSimSession> m_sessions;
        // The universe's tags (index memberships, boards); futures and options
        // carry their product.
        std::vector<CString> m_tags;
        // The market's trading state character and the local minute it ends
        // (SimStateAt).
        int m_nState = 0;
        int m_nStateUntil = 0;
    };

    const CEntry* Find(LPCTSTR code) const;
    // The name the market's industry table gives a sector index; empty for a
    // code it does not list.
    CString GetIndustryName(LPCTSTR code) const;
    // The name of the index a tag of an exchange (any for -1) follows, its
    // code being the tag before its market's suffix: the industry table's
    // name, else the index's own; empty without such an index.
    CString GetIndexName(LPCTSTR tag, int exchID) const;
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    const CEntry& GetAt(int index) const { return m_entries[static_cast<size_t>(index)]; }

    static CString GetExchName(int exchID);
    static int GetExchID(LPCTSTR exchName);

private:
    void Add(const CSimMarket& market, const CSimInstrument& instrument);
    LONG Today() const;

    mutable std::recursive_mutex m_lock;
    BOOL m_bLoaded = FALSE;
    LONG m_nDate = 0;
    int m_nReads = 0;
    // The market's hours, which its clock starts by.
    std::vector<CSimSession> m_marketSessions;
    std::vector<CEntry> m_entries;
    std::unordered_map<std::string, int> m_byCode;
    std::unordered_map<std::string, CString> m_industryNames;
};
