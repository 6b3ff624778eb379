// The option chain at a day's size: the market lists its index options 100
// strikes each side of the money (2 x 201 series a month) and an option pane
// of 1280 x 1000 shows the front month, while 10,000 trade ticks a second
// spread over that month's calls and puts come down the quote road
// (QuoteRoad.h, with its counters) to the pane and, last, the road's end;
// beside the floor of the same ticks handed past the hub.
#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "platform/kernel/AppPaths.h"
#include "tests/panes/option/TestOptionPane.h"

#include "bench/panes/option/OptionPaneOpen.h"
#include "bench/panes/quote/QuoteRoad.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

const int kStrikesEachSide = 100;

class COptionChainRoad : public quoteroad::CRoad {
protected:
    // The shipped universe with the index options' strikes widened.
    void PrepareHome(const char* pszFolder) override
    {
        std::ifstream in(ZulShareFolder() + "/simmarket/universe.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string universe = text.str();
        const size_t nProduct = universe.find("\"product\": \"TXO\"");
        const std::string strStrikes = "\"strikes\": 8,";
        const size_t nStrikes = universe.find(strStrikes, nProduct);
        if (nProduct == std::string::npos || nStrikes == std::string::npos)
            return;
        universe.replace(nStrikes, strStrikes.size(), "\"strikes\": " + std::to_string(kStrikesEachSide) + ",");
        const std::filesystem::path folder = std::filesystem::path(pszFolder) / "simmarket";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "universe.json") << universe;
    }

    BOOL OpenPanes(CStockMgr&, std::vector<CString>& codes) override
    {
        if (!OpenBenchOptionPane(m_parent, m_pPane, 1280, 1000))
            return FALSE;
        const CHAINGROUP* pGroup = m_pPane->GetCurGroup();
        if (pGroup == NULL)
            return FALSE;
        for (const std::vector<SERIESREC*>* pList : {&pGroup->calls, &pGroup->puts}) {
            for (const SERIESREC* pSeries : *pList) {
                if (!pSeries->IsPlaceholder())
                    codes.push_back(pSeries->szSymbol);
            }
        }
        m_nSeries = static_cast<int>(codes.size());
        return m_nSeries >= 2 * (2 * kStrikesEachSide + 1);
    }
    CStockKey* RowKey(const CString& strSymbol) override { return m_pPane->GetSeriesPool()->GetPoolStockKey(strSymbol); }
    int Rows() const override { return m_nSeries; }
    int ShownRows() override { return 2 * m_pPane->GetVisibleRows(); }

private:
    CWnd m_parent;
    zultest::CTestOptionPane* m_pPane = nullptr;
    int m_nSeries = 0;
};

[[maybe_unused]] const bool g_bRegistered = quoteroad::RegisterRoad(
    "BM_OptionChainOfTwoHundredStrikes", "BM_FloorPastTheHub", [] { return new COptionChainRoad; });

} // namespace
