#include "connector/RequestFactory.h"
#include "connector/XMLParser_efTextStatement.h"
#include "connector/XMLParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(RequestFactory, CapabilitiesMarketsAndSubCommands)
{
    struct {
        int caps;
        int market;
        int sub;
        const char* page; // NULL: refused; pages posted in order, blank between
    } const cases[] = {
        { 1, 2, 1, "eOrder.aspx" },
        { 1, 2, 2, "eModifyOrder.aspx" },
        { 1, 2, 49, "eModifyOrder.aspx" },
        { 1, 2, 10, "eMultiOrder.aspx" },
        { 1, 2, 12, "eMultiCancelOrder.aspx" },
        { 1, 2, 6, "eRtPosition.aspx" },
        { 1, 2, 18, "eRtPosition.aspx" },
        { 1, 2, 20, "eQuota.aspx" },
        { 1, 2, 39, "eRtTrans.aspx" },
        { 1, 2, 5, "eTrans.aspx" },
        { 1, 2, 13, "eTransMoney.aspx" },
        { 1, 2, 35, "eTransMoney.aspx" },
        { 1, 2, 43, "eTransMoney.aspx" },
        { 1, 2, 24, "eUnGains.aspx" },
        { 1, 2, 4, "eMatch.aspx" },
        { 1, 2, 23, "eMatch.aspx" },
        { 1, 2, 3, "eQueryAll.aspx" },
        { 1, 2, 11, "eQueryAll.aspx" },
        { 1, 2, 47, "eQueryAll.aspx" },
        { 1, 2, 8, "eQueryHisOrder.aspx" },
        { 1, 2, 32, "eQueryHisOrder.aspx" },
        { 1, 2, 19, "eBankBalance.aspx" },
        { 1, 2, 40, "eBankBalance.aspx" },
        { 1, 2, 21, "eCaveator.aspx" },
        { 1, 2, 48, "eCaveatorGroup.aspx" },
        { 1, 2, 7, "eCredit.aspx ePositionlist.aspx" },
        { 1, 2, 36, "eCredit.aspx ePositionlist.aspx" },
        { 1, 2, 25, "eGains.aspx" },
        { 1, 2, 9, "eHisMatch.aspx" },
        { 1, 2, 41, "eHisMatch.aspx" },
        { 1, 2, 26, "eIavg.aspx" },
        { 1, 2, 27, "eIOrderSet.aspx" },
        { 1, 2, 30, "eIExecute.aspx" },
        { 1, 2, 31, "eIOrderCancel.aspx" },
        { 1, 2, 34, "eIOrderMultiCancel.aspx" },
        { 1, 2, 37, "ePositionlist.aspx" },
        { 1, 2, 38, "ePositionlist.aspx" },
        { 1, 2, 42, "ePositionList.aspx" },
        { 1, 2, 44, "ePayMoney.aspx" },
        { 1, 2, 28, "eIQuery.aspx" },
        { 1, 2, 29, "eIQuery.aspx" },
        { 1, 2, 22, "eQueryTrade.aspx" },
        { 0, 1, 8, "eCASignCheck.aspx" },
        { 0, 1, 9, "eCAStatusCheck.aspx" },
        { 0, 1, 10, "eAccountStatusHtm.aspx" },
        { 0, 1, 11, "eQueryAccountHtm.aspx" },
        { 0, 1, 12, NULL },
        { 1, 3, 1, "eQueryUnderwriting.aspx" },
        { 1, 3, 2, "eCancelUnderwriting.aspx" },
        { 1, 3, 3, "eOrderUnderwriting.aspx" },
        { 1, 3, 4, "eListUnderwriting.aspx" },
        { 1, 3, 5, NULL },
        { 30, 3, 4, NULL },
        { 0, 2, 7, NULL },
        { 0, 2, 1, NULL },
        { 30, 2, 1, NULL },
        { 1, 2, 16, NULL },
        { 1, 2, 17, NULL },
        { 1, 2, 999, NULL },
        { 2, 4, 1, "efOrder.aspx" },
        { 4, 4, 2, "efModifyOrder.aspx" },
        { 8, 4, 47, "efModifyOrder.aspx" },
        { 2, 4, 10, "efMultiOrder.aspx" },
        { 2, 4, 11, "efMultiCancelOrder.aspx" },
        { 2, 4, 4, "efMatch.aspx" },
        { 2, 4, 31, "efMatch.aspx" },
        { 2, 4, 6, "efHisMatch.aspx" },
        { 2, 4, 7, "efPosition.aspx" },
        { 2, 4, 26, "efPosition.aspx" },
        { 2, 4, 43, "efPosition.aspx" },
        { 2, 4, 20, "efClosedPosition.aspx" },
        { 2, 4, 21, "efClosedPosition.aspx" },
        { 2, 4, 24, "efCoverCall.aspx" },
        { 1, 4, 1, NULL },
        { 17, 4, 1, NULL },
        { 2, 4, 3, "efQueryAll.aspx" },
        { 2, 4, 46, "efQueryAll.aspx" },
        { 2, 4, 49, NULL },
        { 16, 5, 7, "eHKRtPosition.aspx" },
        { 15, 5, 7, NULL },
        { 31, 5, 1, "eHKOrder.aspx" },
        { 31, 5, 3, NULL },
        { 0, 6, 1, "eXMultiOrder.aspx" }, // the foreign batches, under any capability
        { 0, 6, 2, "eXMultiCancelOrder.aspx" },
        { 31, 6, 4, NULL },
        { 0, 6, 3, ".aspx" }, // a named page, without its name
        { 31, 0, 1, NULL },
        { 31, 7, 1, NULL },
    };
    for (const auto& c : cases) {
        CPtrArray endpoints;
        BOOL ok = CreateEndpoints(c.caps, c.market, c.sub, endpoints);
        EXPECT_EQ(ok, c.page != NULL) << c.market << "/" << c.sub;
        std::string pages;
        for (INT_PTR i = 0; i < endpoints.GetSize(); ++i)
            pages += (i > 0 ? " " : "") + std::string(static_cast<CXMLParser*>(endpoints[i])->GetPage().GetString());
        EXPECT_EQ(pages, c.page != NULL ? c.page : "") << c.market << "/" << c.sub;
        for (INT_PTR i = 0; i < endpoints.GetSize(); ++i)
            delete static_cast<CXMLParser*>(endpoints[i]);
    }
}

// Every futures sub-command with a page, under each futures capability;
// the statements the service formats itself come back as text, the others
// as rows, even where one page serves both.
TEST(RequestFactory, EveryFuturesSubCommandHasItsPage)
{
    const struct {
        int sub;
        const char* page;
        bool text;
    } cases[] = {
        { 30, "efQueryTrade.aspx", false },
        { 5, "efQueryHisOrder.aspx", false },
        { 36, "efQueryHisOrder.aspx", false },
        { 37, "efQueryHisOrder.aspx", false },
        { 32, "efIOrderSet.aspx", false },
        { 38, "eIExecute.aspx", false },
        { 39, "eIOrderCancel.aspx", false },
        { 40, "eIOrderMultiCancel.aspx", false },
        { 33, "efIQuery.aspx", false },
        { 34, "efIQuery.aspx", false },
        { 8, "efEquity.aspx", true },
        { 12, "efmergeTrans.aspx", true },
        { 42, "efTrans.aspx", true },
        { 48, "efTrans.aspx", true },
        { 27, "efTrans.aspx", false },
        { 22, "efHisEquity.aspx", false },
        { 23, "efMarginpress.aspx", false },
        { 41, "efQueryMargin.aspx", false },
        { 35, "efPayBankAccount.aspx", false },
        { 25, "efWithdrawAmount.aspx", false },
        { 29, "efWithdrawBankAccount.aspx", false },
        { 13, "efWithdrawApply.aspx", false },
        { 14, "efWithdrawCancel.aspx", false },
        { 9, "efQueryWithdraw.aspx", false },
        { 28, "efQueryHisWithdraw.aspx", false },
        { 18, NULL, false },
        { 19, NULL, false },
        { 0, NULL, false },
        { 49, NULL, false },
    };
    for (int caps : { 2, 4, 8 })
        for (const auto& c : cases) {
            CPtrArray endpoints;
            EXPECT_EQ(CreateEndpoints(caps, TS_MARKET_FUTURE, c.sub, endpoints), c.page != NULL) << c.sub;
            if (c.page == NULL) {
                EXPECT_EQ(endpoints.GetSize(), 0) << c.sub;
                continue;
            }
            ASSERT_EQ(endpoints.GetSize(), 1) << c.sub;
            auto* pEndpoint = static_cast<CXMLParser*>(endpoints[0]);
            EXPECT_STREQ(pEndpoint->GetPage(), c.page) << c.sub;
            EXPECT_EQ(dynamic_cast<CXMLParser_efTextStatement*>(pEndpoint) != nullptr, c.text) << c.sub;
            delete pEndpoint;
        }
    CPtrArray endpoints;
    EXPECT_FALSE(CreateEndpoints(1 | 16, TS_MARKET_FUTURE, 30, endpoints));
}

TEST(RequestFactory, ANamedPageIsItsCommandAndNoOtherAddress)
{
    const struct {
        const char* command;
        const char* page;
    } cases[] = { { "eQueryAll", "eQueryAll.aspx" }, { "e_Gains2", "e_Gains2.aspx" }, { "../eOrder", ".aspx" },
        { "eGains?x=1", ".aspx" }, { "", ".aspx" } };
    for (const auto& c : cases) {
        CPtrArray endpoints;
        ASSERT_TRUE(CreateEndpoints(0, TS_MARKET_CROSS, 3, endpoints));
        auto* pEndpoint = static_cast<CXMLParser*>(endpoints[0]);
        pEndpoint->SetRequestTag(c.command);
        EXPECT_STREQ(pEndpoint->GetPage(), c.page) << c.command;
        delete pEndpoint;
    }
}

TEST(RequestFactory, CapabilityGate)
{
    struct {
        int caps;
        int market;
        BOOL allowed;
    } const cases[] = {
        { 0, 1, TRUE }, { 0, 6, TRUE }, { 0, 2, FALSE }, { 0, 3, FALSE }, { 1, 3, TRUE }, { 4, 4, TRUE },
        { 2, 4, TRUE }, { 8, 4, TRUE }, { 17, 4, FALSE }, { 15, 5, FALSE }, { 16, 5, TRUE }, { -1, 7, FALSE },
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsMarketAllowed(c.caps, c.market), c.allowed) << c.caps << "/" << c.market;
}

} // namespace
