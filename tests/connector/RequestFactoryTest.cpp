#include "connector/RequestFactory.h"
#include "connector/XMLParser.h"

#include <gtest/gtest.h>

namespace {

TEST(RequestFactory, CapabilitiesMarketsAndSubCommands)
{
    struct {
        int caps;
        int market;
        int sub;
        const char* page; // NULL: refused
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
        { 2, 4, 9, NULL }, // the other futures queries are not built yet
        { 2, 4, 12, NULL },
        { 2, 4, 49, NULL },
        { 16, 5, 7, "eHKRtPosition.aspx" },
        { 15, 5, 7, NULL },
        { 31, 5, 1, NULL }, // the other Hong Kong and the cross-market pages are not built yet
        { 31, 5, 25, NULL },
        { 31, 6, 1, NULL },
        { 0, 6, 3, ".aspx" }, // a named page, without its name
        { 31, 0, 1, NULL },
        { 31, 7, 1, NULL },
    };
    for (const auto& c : cases) {
        CPtrArray endpoints;
        BOOL ok = CreateEndpoints(c.caps, c.market, c.sub, endpoints);
        EXPECT_EQ(ok, c.page != NULL) << c.market << "/" << c.sub;
        EXPECT_EQ(endpoints.GetSize(), c.page != NULL ? 1 : 0);
        if (c.page != NULL && endpoints.GetSize() == 1) {
            EXPECT_STREQ(static_cast<CXMLParser*>(endpoints[0])->GetPage(), c.page);
        }
        for (INT_PTR i = 0; i < endpoints.GetSize(); ++i)
            delete static_cast<CXMLParser*>(endpoints[i]);
    }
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
