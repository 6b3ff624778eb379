/*
 * Saves a basket's order rows from one layout and reads them back into another, against a
 * simulated service whose accounts each test sets. ExchangeSavedOrders with FALSE writes the
 * MutOrders file in the program folder and with TRUE reads it. Both layouts load the same text, so
 * what differs after a read came through that file. The service list has to be on disk before
 * ZKPInit, and the service object is let go before ZKPFini.
 */
#include "trade/workspace/TradeLayout.h"

#include "base/FileUtil.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/DealMgr.h"
#include "platform/core/PathMap.h"
#include "platform/kernel/AppPaths.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Group 500's basket (View-2) with a row of the service's account A1 and
// one of a foreign account, and a bar default that was left filled in;
// group 501 gives no "ViewCount", so its view has no saved rows.
const char kLayout[] = "<GroupDocs CompactMode=\"1\"><GroupDoc ID=\"500\" ViewCount=\"3\"><View-0/>"
                       "<View-2><TradeBar><TradeStock><Order Symbol=\"2330.TW\" Qty=\"5\" BS=\"66\"/></TradeStock>"
                       "</TradeBar><Orders><Order Account=\"a1\" Symbol=\"2330.TW\" Qty=\"3\" Price=\"600\" "
                       "PriceType=\"1\"/><Order Account=\"Z9\" Symbol=\"2317.TW\" Qty=\"1\"/></Orders></View-2>"
                       "</GroupDoc><GroupDoc ID=\"501\"><View-0><Orders><Order Account=\"A1\"/></Orders></View-0>"
                       "</GroupDoc></GroupDocs>";

class TradeLayoutSavedOrdersTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        // A std::string cannot be made from a null pointer, so ZUL_HOME has to be set by the time
        // this runs.
        const std::string strConfig = std::string(getenv("ZUL_HOME")) + "/Config";
        std::filesystem::create_directories(strConfig);
        ZulResetAppPaths();
        // The stream is a temporary, closed at the end of the statement, so the list is complete
        // before ZKPInit.
        std::ofstream(strConfig + "/TradeService.ini") << "[TradeService]\nCount=1\n[TS0]\nID=SIM1\nName=Broker one\n";
        ASSERT_TRUE(ZKPInit(NULL, "ZKProxy2", 1));
        ASSERT_TRUE(DealMgr()->SetActService(0));
        m_object = DealMgr()->GetTSObject("SIM1");
        ASSERT_TRUE(m_object);
        m_object->ResetAccounts();
        // The program folder is kept from the first test of the process.
        std::filesystem::create_directories(ZulNativePath(GetAppPath()));
        m_strFile = GetAppPath() + "\\MutOrders";
        // The program folder outlives a test, so a file left by an earlier one would spoil the
        // check that nothing was saved. Removing a missing file is no error.
        std::filesystem::remove(ZulNativePath(m_strFile));
    }
    void TearDown() override
    {
        // TearDown also runs when an ASSERT stopped SetUp early, and then there is no object.
        if (m_object)
            m_object->ResetAccounts();
        // The fixture's members live on past TearDown, so the reference is dropped by hand while
        // the proxy is still up.
        m_object = CTSPtr<ITSObject>();
        ZKPFini();
        CLanguagePackDesktop::TearDown();
    }
    // A failed ASSERT in here leaves this helper, not the test that called it.
    void AddAccount(const char* pszID)
    {
        ZKP_ACCOUNT_INFO info {};
        ZKPPutInt(info.data, ZKP_ACC_KIND_OFFSET, 1);
        ZKPPutText(info.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE, pszID);
        ASSERT_TRUE(m_object->AddAccount(&info));
    }
    // The node is a handle into the layout's document: edits through it change the layout, and it
    // must not outlive it. A missing group or view gives an empty node.
    static pugi::xml_node Basket(const CTradeLayout& layout)
    {
        return layout.FindGroupDoc(500).child("View-2");
    }
    CTSPtr<ITSObject> m_object;
    CString m_strFile;
};

TEST_F(TradeLayoutSavedOrdersTest, ABasketKeepsItsOwnAccountsRowsEmptiedThroughLogoutAndLogin)
{
    CTradeLayout before;
    ASSERT_TRUE(before.LoadText(kLayout));
    EXPECT_FALSE(before.ExchangeSavedOrders(FALSE, nullptr)) << "no accounts: nothing is saved";
    EXPECT_FALSE(FileExists(m_strFile));
    AddAccount("A1");
    ASSERT_TRUE(before.ExchangeSavedOrders(FALSE, nullptr));
    // Saving also cleans the bar default of the layout in memory: Qty goes from 5 to 0, and BS, a
    // character code, from 66 to 'N', which is 78.
    pugi::xml_node bar = Basket(before).child("TradeBar").child("TradeStock").child("Order");
    EXPECT_EQ(bar.attribute("Qty").as_int(-1), 0);
    EXPECT_EQ(bar.attribute("BS").as_int(), 'N') << "a saved bar default has no side";
    EXPECT_STREQ(bar.attribute("Symbol").as_string(""), "") << "nor a symbol";

    CTradeLayout after;
    ASSERT_TRUE(after.LoadText(kLayout));
    // The basket now holds three rows, a1, Z9 and A1. The read has to clear them and put back the
    // one saved row.
    Basket(after).child("Orders").append_child("Order").append_attribute("Account").set_value("A1");
    ASSERT_TRUE(after.ExchangeSavedOrders(TRUE, nullptr));
    struct Row {
        std::string account;
        std::string symbol;
        int nQty;
        double dPrice;
        int nPriceType;
    };
    // The fallback of -1 tells a missing attribute from one that was set to zero.
    std::vector<Row> rows;
    for (pugi::xml_node order : Basket(after).child("Orders").children("Order"))
        rows.push_back({order.attribute("Account").as_string(), order.attribute("Symbol").as_string(),
            order.attribute("Qty").as_int(-1), order.attribute("Price").as_double(-1),
            order.attribute("PriceType").as_int(-1)});
    ASSERT_EQ(rows.size(), 1u) << "the foreign row and the basket's own rows are gone";
    // The row keeps its own spelling: "a1" was matched to account "A1" without regard to case. Its
    // quantity 3, price 600 and price type 1 come back as zeros.
    EXPECT_EQ(rows[0].account, "a1");
    EXPECT_EQ(rows[0].symbol, "2330.TW");
    EXPECT_EQ(rows[0].nQty, 0);
    EXPECT_EQ(rows[0].dPrice, 0.0);
    EXPECT_EQ(rows[0].nPriceType, 0);
    EXPECT_EQ(after.FindGroupDoc(501).child("View-0").child("Orders").children("Order").begin()->attribute("Account")
                  .as_string(),
        std::string("A1"))
        << "a view the pass does not count keeps its rows";

    // This overwrites the good file with a text whose two elements are left open.
    std::ofstream(ZulNativePath(m_strFile)) << "<YQConfig><View-2-500>";
    EXPECT_FALSE(after.ExchangeSavedOrders(TRUE, nullptr));
    EXPECT_EQ(Basket(after).child("Orders").children("Order").begin()->attribute("Account").as_string(),
        std::string("a1"))
        << "a text that does not parse changes nothing";
}

// The login server takes a service's accounts before its logout is told:
// a service still logged in keeps its rows then, though it lists no
// accounts, but a login without accounts puts none back.
TEST_F(TradeLayoutSavedOrdersTest, ALogoutToldAfterTheAccountsWentKeepsTheRows)
{
    CTradeLayout before;
    ASSERT_TRUE(before.LoadText(kLayout));
    // No account has been added, so the connection state alone lets this save through; without it
    // the same call returned FALSE in the test above.
    DealMgr()->SetConnState(2, "SIM1");
    EXPECT_TRUE(before.ExchangeSavedOrders(FALSE, nullptr));
    DealMgr()->SetConnState(0, "SIM1");
    ASSERT_TRUE(FileExists(m_strFile));

    CTradeLayout after;
    ASSERT_TRUE(after.LoadText(kLayout));
    // The file is there but no account is, so the read is refused. The same layout succeeds once
    // A1 is added, which shows that the refusal left the file in place.
    EXPECT_FALSE(after.ExchangeSavedOrders(TRUE, nullptr));
    AddAccount("A1");
    ASSERT_TRUE(after.ExchangeSavedOrders(TRUE, nullptr));
    const pugi::xml_node orders = Basket(after).child("Orders");
    ASSERT_EQ(std::distance(orders.children("Order").begin(), orders.children("Order").end()), 1);
    EXPECT_STREQ(orders.child("Order").attribute("Account").as_string(), "a1");
}

} // namespace
