// What the option strategy trading view asks of the trade side, on the
// simulated market: the trade record's kind and the base attributes'
// product codes, the futures product groups, the symbol picker's contracts,
// the pooled keys' hold counts and a leg's kind and price in a layout.
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/StrategySymbolDlg.h"
#include "outside/muTrade/StrikeMonth.h"
#include "outside/muTrade/SymbolInfoFutOpt.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/kit/XTPPropExchangeXMLNode.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Connects the simulated market at a fixed time for each test. The helpers look products up in the
// static tables of CStockMgr2, which outlast a test, so TearDown empties them before closing the
// connection. Pool holds are not tracked here: a test that takes one has to let it go itself.
class StrategyLegSupportTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(20240614, 10 * 3600000LL))); }
    void TearDown() override
    {
        CStockMgr2::arrOption.Clean();
        CStockMgr2::arrFutures.Clean();
        ZNFini();
    }

    // Takes the first contract in the product's list, which is the nearest month. An unknown
    // product or one without contracts gives an empty string, so callers can check for that before
    // using the symbol.
    static CString NearContract(LPCSTR pszProduct)
    {
        CStrikeMonth* pContracts = CStockMgr2::arrFutures.LookupFromTargetID(pszProduct);
        return pContracts != nullptr && pContracts->GetFuturesCount() > 0 ? pContracts->GetFutures(0)->GetSymbolID()
                                                                           : CString();
    }
    static CString NearOption()
    {
        CStrikeMonth* pMonths = CStockMgr2::arrOption.LookupFromTargetID("TXO00.TF");
        return pMonths != nullptr && pMonths->GetMonthCount() > 0 ? pMonths->GetMonth(0)->GetAt(0)->GetSymbolID()
                                                                  : CString();
    }
    // Reads the text at byte 458 of the symbol's attribute record, at most 16 bytes, so a code
    // that fills the field needs no terminator. It is copied out before the buffer is freed. A
    // failed query answers "none", which stays distinct from the empty code expected for a stock.
    static std::string ProductCode(LPCSTR pszSymbol)
    {
        char* pRecords = nullptr;
        int nCount = 0;
        if (!ZNGetBaseAttrs(pszSymbol, &pRecords, &nCount, TRUE) || nCount != 1)
            return "none";
        const std::string code(pRecords + 458, strnlen(pRecords + 458, 16));
        ZNFreeBuffer(pRecords);
        return code;
    }
};

} // namespace

TEST_F(StrategyLegSupportTest, TradeRecordsCarryTheKindAndBaseAttributesTheProductCode)
{
    const CString strFITX = NearContract("FITX00.TF");
    const CString strFIMTX = NearContract("FIMTX00.TF");
    const CString strTXO = NearOption();
    ASSERT_FALSE(strFITX.IsEmpty());
    ASSERT_FALSE(strFIMTX.IsEmpty());
    ASSERT_FALSE(strTXO.IsEmpty());
    // Both futures products share kind 6 and are told apart only by their product code, while the
    // stock has kind 1 and no code at all.
    const struct {
        CString strSymbol;
        short nKind;
        const char* pszCode;
    } cases[] = {{strFITX, 6, "FITXN"}, {strFIMTX, 6, "FIMTXN"}, {strTXO, 9, "TXO"}, {"2330.TW", 1, ""}};
    for (const auto& c : cases) {
        BYTE record[96] = {};
        ASSERT_TRUE(ZNGetTradeSymbolInfo2(c.strSymbol, record, sizeof(record))) << c.strSymbol.GetString();
        short nKind = 0;
        // The kind is a two-byte value at the odd offset 91, so it is copied out; a cast pointer
        // would be misaligned. It ends at byte 93, inside the 96-byte record.
        std::memcpy(&nKind, record + 91, sizeof(nKind));
        EXPECT_EQ(nKind, c.nKind) << c.strSymbol.GetString();
        EXPECT_STREQ(reinterpret_cast<const char*>(record + 2), c.strSymbol.GetString());
        EXPECT_EQ(ProductCode(c.strSymbol), c.pszCode) << c.strSymbol.GetString();
    }
}

TEST_F(StrategyLegSupportTest, IndexFuturesAreInGroupV5)
{
    const CString strFITX = NearContract("FITX00.TF");
    // The FITX contract counts as a member although the code passed is FIMTXN, so the answer comes
    // from the shared group and not from equal product codes. The refusals below mostly change one
    // argument of this call at a time, which shows that each of them matters.
    EXPECT_TRUE(CDealMgr::IsInGroup(strFITX, 2, "FIMTXN", "V5"));
    // Spaces around the group name are ignored.
    EXPECT_TRUE(CDealMgr::IsInGroup(NearContract("FIMTX00.TF"), 2, "FIMTXN", " V5 "));
    EXPECT_FALSE(CDealMgr::IsInGroup(strFITX, 2, "FIMTXN", "V6"));
    EXPECT_FALSE(CDealMgr::IsInGroup(strFITX, 3, "FIMTXN", "V5"));
    EXPECT_FALSE(CDealMgr::IsInGroup(strFITX, 2, "TXO", "V5"));
    // An option, an unknown symbol and a null symbol are all turned down with otherwise matching
    // arguments.
    EXPECT_FALSE(CDealMgr::IsInGroup(NearOption(), 2, "FIMTXN", "V5"));
    EXPECT_FALSE(CDealMgr::IsInGroup("NOSUCH.TF", 2, "FIMTXN", "V5"));
    EXPECT_FALSE(CDealMgr::IsInGroup(NULL, 2, "FIMTXN", "V5"));
}

TEST_F(StrategyLegSupportTest, ThePickerListsTheOptionMonthsAndTheFuturesContracts)
{
    const std::vector<CSymbolInfoFutOpt*> options = CStrategySymbolDlg::CollectSymbols(MUT_STRATEGY_DEAL_OPTION);
    CStrikeMonth* pMonths = CStockMgr2::arrOption.LookupFromTargetID("TXO00.TF");
    ASSERT_NE(pMonths, nullptr);
    // The expected total is added up from the same table, so the test doesn't fix how many strikes
    // the market lists: three months of 20 series would have to give 60 entries.
    int nCount = 0;
    for (int i = 0; i < pMonths->GetMonthCount(); ++i)
        nCount += pMonths->GetMonth(i)->GetCount();
    ASSERT_EQ(static_cast<int>(options.size()), nCount);
    EXPECT_EQ(options.front()->GetSymbolID(), NearOption());
    for (const CSymbolInfoFutOpt* pInfo : options)
        EXPECT_TRUE(pInfo->IsOption());
    const std::vector<CSymbolInfoFutOpt*> futures = CStrategySymbolDlg::CollectSymbols(MUT_STRATEGY_DEAL_FUTURES);
    // Contracts are grouped by product with the nearest first, so indexes 0 and 1 are FITX and 2
    // and 3 are FIMTX. The two checks below rely on that.
    ASSERT_EQ(futures.size(), 4u) << "two months of FITX and of FIMTX";
    EXPECT_EQ(futures[0]->GetSymbolID(), NearContract("FITX00.TF"));
    EXPECT_EQ(futures[2]->GetSymbolID(), NearContract("FIMTX00.TF"));
    // A value with neither the option nor the futures kind selects nothing.
    EXPECT_TRUE(CStrategySymbolDlg::CollectSymbols(0).empty());
    EXPECT_EQ(CStrategySymbolDlg::RowText(*futures[0]), futures[0]->GetSymbolID() + "  " + futures[0]->GetName());
}

TEST_F(StrategyLegSupportTest, AKeysHoldCountCoversEveryHoldOfIt)
{
    EXPECT_EQ(StockMgr()->GetStockKeyRefCount(nullptr), 0);
    ASSERT_TRUE(StockMgr()->AddPoolStockKey("2330.TW", 0));
    CStockKey* pKey = StockMgr()->GetPoolStockKey("2330.TW");
    EXPECT_EQ(StockMgr()->GetStockKeyRefCount(pKey), 1);
    // Adding a symbol that is already pooled raises the count on the same key, so each add needs
    // its own delete.
    ASSERT_TRUE(StockMgr()->AddPoolStockKey("2330.TW", 0));
    EXPECT_EQ(StockMgr()->GetStockKeyRefCount(pKey), 2);
    CString strText;
    EXPECT_GT(StockMgr()->GetPriceNow("2330.TW", &strText), 0.0);
    EXPECT_FALSE(strText.IsEmpty());
    // The text still holds the price of 2330.TW from the call above, so finding it empty shows
    // that the failed look-up cleared it.
    EXPECT_EQ(StockMgr()->GetPriceNow("2317.TW", &strText), 0.0) << "not pooled";
    EXPECT_TRUE(strText.IsEmpty());
    StockMgr()->DelPoolStockKey("2330.TW");
    EXPECT_EQ(StockMgr()->GetStockKeyRefCount(pKey), 1);
    // Lets go of the last hold and drops the key, so pKey must not be used from here on.
    StockMgr()->DelPoolStockKey("2330.TW");
    EXPECT_EQ(StockMgr()->GetPoolStockKey("2330.TW"), nullptr);
}

TEST_F(StrategyLegSupportTest, ALegKeepsItsKindAndCurrentPriceThroughALayout)
{
    COrder order;
    order.SetLegKind(2);
    order.SetCurrentPrice(123.5);
    order.m_dwFlags = MUT_OF_STRATEGY;
    order.SetSymbol("TXO202406C9000.TF");
    // FALSE makes the node store and TRUE makes it load, so the same DoPropExchange serves both
    // directions.
    CXTPPropExchangeXMLNode store(FALSE, pugi::xml_node(), "Order");
    order.DoPropExchange(&store);
    CXTPPropExchangeXMLNode load(TRUE, pugi::xml_node(), "Order");
    // Loads from the XML text and not from the first node, so the values really pass through their
    // written form.
    ASSERT_TRUE(load.LoadFromString(store.GetXML()));
    COrder read;
    read.DoPropExchange(&load);
    EXPECT_EQ(read.GetLegKind(), 2);
    // The leg kind set through SetLegKind is also what m_nDeal holds after loading.
    EXPECT_EQ(read.m_nDeal, 2);
    EXPECT_DOUBLE_EQ(read.GetCurrentPrice(), 123.5);
    EXPECT_EQ(read.m_dwFlags, static_cast<DWORD>(MUT_OF_STRATEGY));
    EXPECT_EQ(read.GetSymbol(), "TXO202406C9000.TF");
}
