#include "brokersim/BrokerSim.h"
#include "brokersim/BrokerSimAccess.h"
#include "brokersim/BrokerSimCrypto.h"
#include "brokersim/BrokerSimLoad.h"
#include "brokersim/BrokerSimMarket.h"
#include "brokersim/BrokerSimProcess.h"
#include "brokersim/BrokerSimStore.h"

#include "platform/core/Clock.h"
#include "platform/test/ChildProcess.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <pugixml.hpp>

#include <atomic>
#include <csignal>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

const char kClock[] = "202612281000,0";
const char kStock[] = "9800001";
const char kFutures[] = "F9800001";
const char kHK[] = "H9800001";
// The service acts only for the accounts a request proves: the token is made
// as the connector makes it, with this salt.
const char kSecrets[] = "{7D3A1E52-6B0C-4F8E-9A21-5C4D3B2A1F00}\nRestartSalt1234\n";
const char kSalt[] = "RestartSalt1234";

std::string Post(int nPort, const std::string& page, httplib::Params form)
{
    // The connector stamps by the process's clock, which the service started
    // from this program keeps too.
    const std::string stamp = CBrokerSimAccess::StampAt(static_cast<time_t>(CProcessClock::WallMicros() / 1000000));
    const std::string u0 = form.find("u0")->second;
    form.emplace("t0", stamp);
    form.emplace("t1", CBrokerSimCrypto::Sha1Base64(u0 + stamp + kSalt).substr(0, 16));
    httplib::Client client("127.0.0.1", nPort);
    httplib::Result result = client.Post("/ts/" + page, form);
    return result ? std::to_string(result->status) + " " + result->body : std::string("no answer");
}

pugi::xml_node FirstRow(pugi::xml_document& doc, const std::string& answer)
{
    const std::string body = answer.substr(answer.find(' ') + 1);
    doc.load_buffer(body.data(), body.size());
    return doc.child("Result").child("Data").child("Row");
}

// A day of every kind the store keeps: stock orders that rest, fill, change
// and are cancelled, in one order and in a batch, a futures order that
// fills, a Hong Kong order, a withdrawal application.
void Trade(int nPort)
{
    const std::string resting = BrokerSimRestingPrice("2330.TW", kClock);
    auto stock = [&](const char* priceType, const std::string& price) {
        return Post(nPort, "eOrder.aspx",
            { { "u0", kStock }, { "p0", kStock }, { "p1", "0" }, { "p2", "0" }, { "p3", "B" }, { "p4", "2330.TW" },
                { "p5", "1" }, { "p6", priceType }, { "p7", price }, { "p9", "Z1" }, { "p12", "0" } });
    };
    stock("4", "0");
    pugi::xml_document placed;
    pugi::xml_node row = FirstRow(placed, stock("0", resting));
    Post(nPort, "eModifyOrder.aspx",
        { { "u0", kStock }, { "p0", "1" }, { "p1", row.attribute("TDate").value() },
            { "p4", row.attribute("OID").value() }, { "p5", row.attribute("OrderNo").value() }, { "p9", "1" },
            { "p13", resting } });
    pugi::xml_document batch;
    row = FirstRow(batch,
        Post(nPort, "eMultiOrder.aspx",
            { { "u0", kStock }, { "p0", "2" }, { "p1", std::string(kStock) + "|x|0|0|B|2330.TW|2|0|" + resting },
                { "p2", std::string(kStock) + "|x|0|0|B|2317.TW|1|4|0" } }));
    Post(nPort, "eMultiCancelOrder.aspx",
        { { "u0", kStock }, { "p0", "1" },
            { "p1",
                std::string(kStock) + "|" + row.attribute("TDate").value() + "|0|0|" + row.attribute("OID").value()
                    + "|" + row.attribute("OrderNo").value() } });

    CBrokerSimMarket market;
    LONGLONG nStart = 0;
    double dSpeed = 0;
    ASSERT_TRUE(CBrokerSimMarket::ParseClock(kClock, &nStart, &dSpeed));
    market.SetClock(nStart, dSpeed);
    Post(nPort, "efOrder.aspx",
        { { "u0", kFutures }, { "p0", kFutures }, { "p1", "0" }, { "p2", market.NearFuture("FITX") }, { "p3", "S" },
            { "p4", "4" }, { "p5", "0" }, { "p6", "1" }, { "p7", "2" }, { "p8", "I" }, { "p12", "Z2" } });
    CBrokerSimMarket::Symbol quote;
    ASSERT_TRUE(market.Find("0700.HK", &quote));
    Post(nPort, "eHKOrder.aspx",
        { { "u0", kHK }, { "p0", "1" }, { "p1", "0700.HK" }, { "p2", "0" }, { "p3", "B" }, { "p4", "1" },
            { "p6", std::to_string(quote.nLotSize) } });
    Post(nPort, "efWithdrawApply.aspx",
        { { "u0", kFutures }, { "p0", "NTD" }, { "p1", "1000" }, { "p2", "8120012" }, { "p3", "00123456789012" } });
}

// Every page that tells an account's orders, fills, holdings, positions or
// money, by page and account.
std::map<std::string, std::string> Queries(int nPort)
{
    const std::pair<const char*, const char*> queries[] = { { "eQueryAll.aspx", kStock }, { "eMatch.aspx", kStock },
        { "eQueryHisOrder.aspx", kStock }, { "eHisMatch.aspx", kStock }, { "eQueryTrade.aspx", kStock },
        { "eRtPosition.aspx", kStock }, { "eUnGains.aspx", kStock }, { "eRtTrans.aspx", kStock },
        { "eTrans.aspx", kStock }, { "eCreditAll.aspx", kStock }, { "eGains.aspx", kStock },
        { "efQueryAll.aspx", kFutures }, { "efMatch.aspx", kFutures }, { "efHisMatch.aspx", kFutures },
        { "efQueryHisOrder.aspx", kFutures }, { "efQueryTrade.aspx", kFutures }, { "efPosition.aspx", kFutures },
        { "efClosedPosition.aspx", kFutures }, { "efEquity.aspx", kFutures }, { "efHisEquity.aspx", kFutures },
        { "efQueryWithdraw.aspx", kFutures }, { "eHKQueryAll.aspx", kHK }, { "eHKMatch.aspx", kHK },
        { "eHKRtPosition.aspx", kHK } };
    std::map<std::string, std::string> answers;
    for (const auto& query : queries)
        answers[std::string(query.first) + " " + query.second]
            = Post(nPort, query.first, { { "u0", query.second }, { "p0", "20261201" }, { "p1", "20261231" } });
    return answers;
}

// The first 32 bytes of a log: its salts change each time it is started over.
std::string LogHeader(const std::string& path)
{
    char header[32] = {};
    std::ifstream(path + "-wal", std::ios::binary).read(header, sizeof(header));
    return std::string(header + 16, 8);
}

} // namespace

// A program that starts the service and is killed before it stops it, as a
// test program ended by its timeout is.
ZUL_TEST_CHILD(StartsTheServiceAndIsKilled)
{
    CBrokerSimProcess service;
    if (args.size() != 2 || !service.Start(CBrokerSimProcess::BesideThisProgram(), { "--store", args[0] }))
        return 2;
    std::ofstream(args[1]) << service.GetPid();
    raise(SIGKILL);
    return 3;
}

// Whoever waits for the killed program's output is not held by the service it
// started: the service has gone with it.
TEST(BrokerSimProcessTest, TheServiceGoesWithTheProgramThatStartedIt)
{
    zultest::CTempFolder folder;
    const std::string pidFile = folder.File("service.pid");
    const pid_t child = zultest::SpawnChild("StartsTheServiceAndIsKilled", { folder.File("brokersim.db"), pidFile });
    ASSERT_EQ(zultest::WaitChild(child), 128 + SIGKILL);
    int nService = 0;
    std::ifstream(pidFile) >> nService;
    ASSERT_GT(nService, 0);
    auto running = [nService] {
        std::ifstream stat("/proc/" + std::to_string(nService) + "/stat");
        std::string pid, name, state;
        return static_cast<bool>(stat >> pid >> name >> state) && state != "Z";
    };
    for (int i = 0; i < 1000 && running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(running());
    if (running())
        kill(nService, SIGKILL);
}

// A service started again on its store, after it was killed with -9 and
// after it was stopped, answers every query as it did before.
TEST(BrokerSimRestart, EveryQueryIsAnsweredAsBeforeTheRestart)
{
    zultest::CTempFolder folder;
    const std::string secrets = folder.File("secrets.txt");
    std::ofstream(secrets) << kSecrets;
    std::filesystem::permissions(secrets, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const std::vector<std::string> args { "--store", folder.File("brokersim.db"), "--clock", kClock, "--secrets",
        secrets };
    CBrokerSimProcess service;
    ASSERT_TRUE(service.Start(CBrokerSimProcess::BesideThisProgram(), args));
    Trade(service.GetPort());
    const std::map<std::string, std::string> before = Queries(service.GetPort());
    // A query moves nothing: the same questions asked twice are answered the same.
    ASSERT_EQ(Queries(service.GetPort()), before);
    for (const auto& answer : before) {
        EXPECT_EQ(answer.second.substr(0, 4), "200 ") << answer.first;
        EXPECT_GT(answer.second.size(), 60u) << answer.first;
    }
    EXPECT_NE(before.at(std::string("eQueryAll.aspx ") + kStock).find("State='30'"), std::string::npos)
        << "a cancelled order";
    EXPECT_NE(before.at(std::string("eMatch.aspx ") + kStock).find("2317.TW"), std::string::npos)
        << "the batch's fill";
    EXPECT_NE(before.at(std::string("efQueryWithdraw.aspx ") + kFutures).find("<Row"), std::string::npos)
        << "the withdrawal";

    service.Kill();
    ASSERT_TRUE(service.Start(CBrokerSimProcess::BesideThisProgram(), args));
    for (const auto& answer : Queries(service.GetPort()))
        EXPECT_EQ(answer.second, before.at(answer.first)) << "after a kill: " << answer.first;
    EXPECT_EQ(service.Stop(), 0);
    ASSERT_TRUE(service.Start(CBrokerSimProcess::BesideThisProgram(), args));
    for (const auto& answer : Queries(service.GetPort()))
        EXPECT_EQ(answer.second, before.at(answer.first)) << "after a stop: " << answer.first;
}

// A store of many parts, read on many threads, gives each account back its
// orders and fills in the order they came, though later writes moved some of
// them in the file; a part that does not read is refused by its name.
TEST(BrokerSimRestart, ManyPartsComeBackInTheirOrder)
{
    zultest::CTempFolder folder;
    const std::string path = folder.File("brokersim.db");
    const std::string resting = BrokerSimRestingPrice("2330.TW", kClock);
    const std::string accounts[] = { "9800011", "9800012", "9800013" };
    std::map<std::string, std::vector<std::string>> ordersBefore;
    std::map<std::string, std::vector<std::string>> fillsBefore;
    auto orders = [](CBrokerSim& sim, const std::string& account) {
        std::vector<std::string> rows;
        for (const CBrokerSimOrderDesk::Order& order : sim.GetDeskOrders(account))
            rows.push_back(order.strOrderNo + " " + order.strState + " " + std::to_string(order.fills.size()) + " "
                + std::to_string(order.actions.size()));
        return rows;
    };
    auto fills = [](CBrokerSim& sim, const std::string& account) {
        std::vector<std::string> rows;
        for (const CBrokerSimBook::PastFill& fill : sim.Book().GetFills(account))
            rows.push_back(fill.strOrderNo + " " + std::to_string(fill.nShares));
        return rows;
    };
    {
        CBrokerSim sim;
        std::string error;
        ASSERT_TRUE(sim.SetStore(path, &error)) << error;
        LONGLONG nStart = 0;
        double dSpeed = 0;
        ASSERT_TRUE(CBrokerSimMarket::ParseClock(kClock, &nStart, &dSpeed));
        sim.Market().SetClock(nStart, dSpeed);
        ASSERT_TRUE(sim.Start());
        for (int nRound = 0; nRound < 12; ++nRound) {
            for (const std::string& account : accounts) {
                httplib::Params batch { { "u0", account }, { "p0", "60" } };
                for (int i = 1; i <= 60; ++i)
                    batch.emplace("p" + std::to_string(i),
                        account + "|x|0|0|B|2330.TW|1|" + (i % 2 != 0 ? "0|" + resting : std::string("4|0")));
                pugi::xml_document placed;
                FirstRow(placed, Post(sim.GetPort(), "eMultiOrder.aspx", batch));
                // Every third resting order is cancelled, and so written again after the later ones.
                httplib::Params cancel { { "u0", account } };
                int nRow = 0;
                int nAt = 0;
                for (pugi::xml_node row : placed.child("Result").child("Data").children("Row"))
                    if (std::strcmp(row.attribute("State").value(), "10") == 0 && nAt++ % 3 == 0)
                        cancel.emplace("p" + std::to_string(++nRow),
                            account + "|" + row.attribute("TDate").value() + "|0|0|" + row.attribute("OID").value()
                                + "|" + row.attribute("OrderNo").value());
                cancel.emplace("p0", std::to_string(nRow));
                Post(sim.GetPort(), "eMultiCancelOrder.aspx", cancel);
            }
        }
        for (const std::string& account : accounts) {
            ordersBefore[account] = orders(sim, account);
            fillsBefore[account] = fills(sim, account);
            ASSERT_GT(ordersBefore[account].size(), 700u);
        }
    }
    CBrokerSim again;
    std::string error;
    ASSERT_TRUE(again.SetStore(path, &error)) << error;
    for (const std::string& account : accounts) {
        EXPECT_EQ(orders(again, account), ordersBefore[account]) << account;
        EXPECT_EQ(fills(again, account), fillsBefore[account]) << account;
    }

    const std::string torn = folder.File("torn.db");
    {
        CBrokerSimStore store;
        ASSERT_TRUE(store.Open(torn, &error)) << error;
        ASSERT_TRUE(store.Save({ { "state", "<State />" }, { "order/9800011/0000000001", "<Desk><Order Key=" } }));
    }
    CBrokerSim other;
    EXPECT_FALSE(other.SetStore(torn, &error));
    EXPECT_EQ(error, "the kept order/9800011/0000000001 does not read");
}

// Saves that never pause still let the log be copied into the file and
// started over, so that it does not grow for as long as the service runs.
TEST(BrokerSimRestart, UnderSteadySavesTheLogIsStartedOver)
{
    zultest::CTempFolder folder;
    const std::string path = folder.File("brokersim.db");
    CBrokerSimStore store;
    std::string error;
    ASSERT_TRUE(store.Open(path, &error)) << error;
    std::atomic<bool> bStop(false);
    std::vector<std::thread> writers;
    for (int nWriter = 0; nWriter < 4; ++nWriter) {
        writers.emplace_back([&, nWriter] {
            for (int i = 0; !bStop; ++i)
                store.WaitKept(store.Queue({ { "order/" + std::to_string(nWriter) + "/" + std::to_string(i),
                                   std::string(600, 'o') } }),
                    CBrokerSimLimits().nSaveDeadlineMs);
        });
    }
    std::set<std::string> headers;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    while (std::chrono::steady_clock::now() < end) {
        headers.insert(LogHeader(path));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    bStop = true;
    for (std::thread& writer : writers)
        writer.join();
    EXPECT_GE(headers.size(), 4u) << "the log was started over " << headers.size() - 1 << " times in 4 s";
    // And what was copied reads back.
    EXPECT_EQ(store.Load("order/0/0"), std::string(600, 'o'));
}

// The brokerage's time never runs back: started again at an earlier moment of
// the day its store has lived, it resumes where it left; at a later one it
// starts there; on a clock before the store's last trading day it does not
// start at all.
TEST(BrokerSimRestart, AStartEarlierOnTheStoresDayResumesWhereItLeft)
{
    zultest::CTempFolder folder;
    const std::string secrets = folder.File("secrets.txt");
    std::ofstream(secrets) << kSecrets;
    std::filesystem::permissions(secrets, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    auto args = [&](const char* pszClock) {
        return std::vector<std::string> { "--store", folder.File("brokersim.db"), "--clock", pszClock, "--secrets",
            secrets };
    };
    auto serverTime = [](int nPort) {
        const std::string answer = Post(nPort, "eQueryAll.aspx", { { "u0", kStock } });
        const size_t at = answer.find("ServerTime='");
        return at == std::string::npos ? answer : answer.substr(at + 12, 15);
    };
    const struct {
        const char* pszClock;
        bool bStarts;
        const char* pszTime;
    } starts[] = {
        { "202701051000,0", true, "20270105 100000" },
        { "202701050945,0", true, "20270105 100000" },
        { "202701051100,0", true, "20270105 110000" },
        { "202701041000,0", false, "" },
        { "202701060900,0", true, "20270106 090000" },
        { "202701051200,0", false, "" },
    };
    for (const auto& start : starts) {
        CBrokerSimProcess service;
        ASSERT_EQ(service.Start(CBrokerSimProcess::BesideThisProgram(), args(start.pszClock)), start.bStarts)
            << start.pszClock;
        if (!start.bStarts)
            continue;
        EXPECT_EQ(serverTime(service.GetPort()), start.pszTime) << start.pszClock;
        EXPECT_EQ(service.Stop(), 0);
    }
}
