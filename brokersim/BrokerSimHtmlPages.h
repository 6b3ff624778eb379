// The information pages the terminal's HTML server serves, under /html/:
// a symbol's page from the simulated market on the market's clock (its name,
// its day as it stands and the 20 daily bars before), its industry page (the
// sector indices it is a member of, each with its members' day as it stands),
// both loading again every few seconds, the same under the caption of a tick pane's
// information page, a stock's company profile, and the account pages of the
// orders the order desk holds.
#pragma once

#include "brokersim/BrokerSimOrderDesk.h"
#include "outside/simmarket/SimTypes.h"

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

class CBrokerSimMarket;
class CSimMarket;
struct CSimSectorRow;
class CSimUniverse;

class CBrokerSimHtmlPages {
public:
    // The pages tell the market as MARKET's clock has it.
    explicit CBrokerSimHtmlPages(const CBrokerSimMarket& market);
    ~CBrokerSimHtmlPages();

    // The page of PATH (with its query); false with a 404 text for an
    // unknown page or symbol. The account pages list the orders of ACCOUNT,
    // which the request proved (by its token, or its signed launch values).
    bool Answer(const std::string& path, const std::string& account, const CBrokerSimOrderDesk& desk,
        std::string& page);

private:
    // The market's instrument of SYMBOL, loading the market at first; -1 when unknown.
    int FindSymbol(const std::string& symbol, LONG today);
    bool IndustryPage(const std::string& symbol, std::string& page);
    // A symbol group's item and its members.
    bool GroupPage(const std::string& group, const std::string& item, std::string& page);
    // CAPTION, when given, heads the page in place of the symbol's name.
    bool SymbolPage(const std::string& symbol, std::string& page, const char* caption = nullptr);
    // The caption of a tick information page number; null for an unknown one.
    static const char* TickPageCaption(const std::string& number);
    static std::string AccountPage(const char* title, const std::vector<CBrokerSimOrderDesk::Order>& orders);
    // The web trade pages: the parameters the terminal sent, but for the signed ones.
    static std::string TradePage(const char* title, const std::string& query);
    // The mini web pages: the orders of the account the signed launch values
    // named, or only those with fills; an error page without one.
    static std::string SignedAccountPage(
        bool bFills, const std::string& query, const std::string& account, const CBrokerSimOrderDesk& desk);
    static std::string WarrantSearchPage();
    // A stock's company profile; false for another kind of symbol.
    bool ProfilePage(const std::string& symbol, const std::string& func, std::string& page);
    std::vector<std::pair<int, const CSimSectorRow*>> IndustriesOf(int index) const;
    // The symbol's day as it stands at NOW: its trades so far today, else the
    // last trading day before; false when it has neither.
    bool DayAt(int index, LONGLONG now, CSimBar& bar);
    // The daily bars of the 20 trading days before today.
    std::vector<CSimBar> RecentBars(int index, LONG today) const;
    static std::string BarTable(const std::vector<CSimBar>& bars, int decimals);

    const CBrokerSimMarket& m_market;
    std::mutex m_mutex;
    std::unique_ptr<CSimUniverse> m_pUniverse;
    std::unique_ptr<CSimMarket> m_pMarket;
};
