// A store that cannot be written: what a client is told was taken is in the
// file, and what it is told was refused is not.
#include "brokersim/BrokerSim.h"

#include "outside/Zpak2/Zpak2.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

// A cash buy at the market, which fills at once.
const char kFilledOrder[] = "u0=A1&p0=A1&p1=0&p2=0&p3=B&p4=2330.TW&p5=2&p6=4&p7=0&p8=&p9=Z1&p10=&p11=&p12=0";
const char kRefused[] = "<Error Code='E500'";

std::string PlaceOrder(int nPort)
{
    httplib::Client client("127.0.0.1", nPort);
    client.set_decompress(false);
    httplib::Result result = client.Post("/ts/eOrder.aspx", kFilledOrder, "application/x-www-form-urlencoded");
    if (!result)
        return "no answer";
    LPBYTE pOut = nullptr;
    DWORD dwLength
        = Zpak2A(reinterpret_cast<const BYTE*>(result->body.data()), static_cast<DWORD>(result->body.size()), &pOut);
    std::string text(reinterpret_cast<const char*>(pOut), dwLength);
    Zpak2Free(pOut);
    return text;
}

class BrokerSimSaveTest : public testing::Test {
protected:
    void StartOn(int nSaveDeadlineMs)
    {
        CBrokerSimLimits limits;
        limits.nSaveDeadlineMs = nSaveDeadlineMs;
        m_pSim = std::make_unique<CBrokerSim>(limits);
        std::string error;
        ASSERT_TRUE(m_pSim->SetStore(m_path, &error)) << error;
        LONGLONG nAt = 0;
        ASSERT_TRUE(SimParseLocalMinute("202612281000", &nAt));
        m_pSim->Market().SetClock(nAt, 0);
        ASSERT_TRUE(m_pSim->Start());
    }

    // The orders of A1 a service started again on the store answers with.
    std::vector<CBrokerSimOrderDesk::Order> KeptOrders()
    {
        m_pSim.reset();
        CBrokerSim again;
        std::string error;
        EXPECT_TRUE(again.SetStore(m_path, &error)) << error;
        return again.GetDeskOrders("A1");
    }

    zultest::CTempFolder m_folder;
    const std::string m_path = m_folder.File("SimBroker.db");
    std::unique_ptr<CBrokerSim> m_pSim;
};

} // namespace

// Past the deadline every waiting request is refused, and so is every later
// one, the disk back or not, until a start reads what the file holds.
TEST_F(BrokerSimSaveTest, RequestsWhoseChangesCannotBeKeptAreRefusedAndLeaveNothing)
{
    StartOn(200);
    const std::string first = PlaceOrder(m_pSim->GetPort());
    ASSERT_NE(first.find("OrderNo='"), std::string::npos) << first;
    ASSERT_TRUE(m_pSim->Store().SetReadOnly(true));
    std::vector<std::string> answers(3);
    std::vector<std::thread> clients;
    for (std::string& answer : answers)
        clients.emplace_back([this, &answer] { answer = PlaceOrder(m_pSim->GetPort()); });
    for (std::thread& client : clients)
        client.join();
    for (const std::string& answer : answers) {
        EXPECT_NE(answer.find(kRefused), std::string::npos) << answer;
        EXPECT_EQ(answer.find("OrderNo='"), std::string::npos) << answer;
    }
    ASSERT_TRUE(m_pSim->Store().SetReadOnly(false));
    const std::string later = PlaceOrder(m_pSim->GetPort());
    EXPECT_NE(later.find(kRefused), std::string::npos) << later;

    const std::vector<CBrokerSimOrderDesk::Order> kept = KeptOrders();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_NE(first.find("OrderNo='" + kept[0].strOrderNo + "'"), std::string::npos) << first;
    EXPECT_EQ(kept[0].fills.size(), 1u);
}

// A disk that comes back within the deadline: the answer waits for it, and
// what it told is in the file with its fill.
TEST_F(BrokerSimSaveTest, ASaveThatFailsForAMomentIsTriedAgainBeforeTheAnswer)
{
    StartOn(10 * 1000);
    ASSERT_TRUE(m_pSim->Store().SetReadOnly(true));
    std::thread disk([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        m_pSim->Store().SetReadOnly(false);
    });
    const std::string answer = PlaceOrder(m_pSim->GetPort());
    disk.join();
    ASSERT_NE(answer.find("OrderNo='"), std::string::npos) << answer;

    const std::vector<CBrokerSimOrderDesk::Order> kept = KeptOrders();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_NE(answer.find("OrderNo='" + kept[0].strOrderNo + "'"), std::string::npos) << answer;
    EXPECT_EQ(kept[0].fills.size(), 1u);
}
