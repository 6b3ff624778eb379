#include "outside/ZNProxy/ZNSensorAlerts.h"

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/ZNProxy/ZNStrategyMessages.h"
#include "outside/simmarket/SimCalendar.h"
#include "tests/outside/simmarket/ShippedUniverse.h"

#include <gtest/gtest.h>
#include <json/reader.h>
#include <pugixml.hpp>

#include <cstring>
#include <memory>
#include <set>
#include <string>

namespace {

const LONG kDate = 20240614;

std::vector<std::pair<int, std::string>>& Delivered()
{
    static std::vector<std::pair<int, std::string>> s_events;
    return s_events;
}

void Collect(int nType, const void* pData, int nLen)
{
    Delivered().emplace_back(nType, std::string(static_cast<const char*>(pData), static_cast<size_t>(nLen)));
}

// The events Check queued of one type (0: all), taken from the queue.
std::vector<std::pair<int, std::string>> Checked(CZNSensorAlerts& alerts, CSimMarket& market, LONGLONG nNow,
    int nType = ZN_MSGEVENT_ALERTREC)
{
    CZNEvents events;
    events.AddMsgEvent(Collect);
    Delivered().clear();
    alerts.Check(nNow, market, SimDefaultAlertRules(), events);
    std::mutex mutex;
    std::unique_lock<std::mutex> lock(mutex);
    events.DeliverMsgEvents(lock);
    std::vector<std::pair<int, std::string>> kept;
    for (const auto& event : Delivered())
        if (nType == 0 || event.first == nType)
            kept.push_back(event);
    return kept;
}

// A strategy message's kind and XML, after its id.
std::pair<std::string, std::string> Unframed(const std::string& strEvent)
{
    const auto* pLength = reinterpret_cast<const unsigned char*>(strEvent.data() + 3);
    const size_t nID = pLength[0] | (pLength[1] << 8) | (pLength[2] << 16) | (static_cast<size_t>(pLength[3]) << 24);
    std::string strXml = strEvent.substr(7 + nID);
    strXml.resize(std::strlen(strXml.c_str()));
    return {strEvent.substr(0, 3), strXml};
}

Json::Value Parsed(const std::string& strRecord)
{
    const std::string strJson = strRecord.substr(2 + CZNSensorAlerts::ID_LENGTH);
    Json::Value root;
    std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    EXPECT_TRUE(reader->parse(strJson.c_str(), strJson.c_str() + strlen(strJson.c_str()), &root, nullptr));
    return root;
}

} // namespace

TEST(ZNSensorAlerts, EachHitOfTheDayIsSentOnceAsTheQuoteServerSendsIt)
{
    CSimMarket market(ShippedUniverse(), 7, kDate);
    CZNSensorAlerts alerts;
    const LONGLONG nMorning = SimUtcMillis(kDate, 10 * 3600000LL);
    const auto first = Checked(alerts, market, nMorning);
    ASSERT_FALSE(first.empty());
    for (const auto& event : first) {
        EXPECT_EQ(event.first, ZN_MSGEVENT_ALERTREC);
        EXPECT_EQ(event.second.substr(0, 2), "02");
    }
    const std::string& strRecord = first.front().second;
    CString strID(strRecord.substr(2, CZNSensorAlerts::ID_LENGTH).c_str());
    strID.Trim();
    const Json::Value root = Parsed(strRecord);
    EXPECT_EQ(root["SensorID"].asString(), std::string(strID));
    EXPECT_EQ(root["Time"].asString().substr(0, 9), "20240614-");
    EXPECT_GT(root["Price"].asDouble(), 0);
    EXPECT_LT(root["Bid"].asDouble(), root["Ask"].asDouble());
    EXPECT_TRUE(root["BSType"].asInt() == 1 || root["BSType"].asInt() == 2);
    EXPECT_FALSE(root["Msg"].asString().empty());

    // Within the pause nothing is looked at; later only the new hits go.
    EXPECT_TRUE(Checked(alerts, market, nMorning + 4000).empty());
    const auto later = Checked(alerts, market, nMorning + 3600000LL);
    for (const auto& event : later)
        EXPECT_GE(Parsed(event.second)["TriggerTime_ms"].asString(), Parsed(first.back().second)["TriggerTime_ms"].asString());

    // The same seed and date give the same alerts; a new day starts again.
    CSimMarket again(ShippedUniverse(), 7, kDate);
    CZNSensorAlerts fresh;
    EXPECT_EQ(Checked(fresh, again, nMorning), first);
    const LONG nNextDay = SimNextTradingDay(kDate);
    EXPECT_FALSE(Checked(alerts, market, SimUtcMillis(nNextDay, 10 * 3600000LL)).empty());
}

TEST(ZNSensorAlerts, AStrategyRulesHitsAndTheOpenGoOutAsStrategyMessages)
{
    CSimMarket market(ShippedUniverse(), 7, kDate);
    CZNSensorAlerts alerts;
    const auto messages = Checked(alerts, market, SimUtcMillis(kDate, 11 * 3600000LL), ZN_MSGEVENT_ALERTMSG);
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(Unframed(messages.front().second),
        std::make_pair(std::string("003"), std::string(R"(<YZMarketMsg Type="1"/>)")));
    std::set<std::string> strategyIDs;
    for (const CSimAlertRule& rule : SimDefaultAlertRules())
        if (rule.m_bStrategy)
            strategyIDs.insert(static_cast<LPCTSTR>(rule.m_strID));
    ASSERT_FALSE(strategyIDs.empty());
    for (size_t i = 1; i < messages.size(); ++i) {
        const auto [strKind, strXml] = Unframed(messages[i].second);
        EXPECT_EQ(strKind, "002");
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(strXml.c_str()));
        const pugi::xml_node message = document.child("YZMsg");
        EXPECT_EQ(message.attribute("Type").as_int(), 1);
        EXPECT_EQ(strategyIDs.count(message.child("SensorID").attribute("val").as_string()), 1u);
        EXPECT_GT(message.child("Price").attribute("val").as_double(), 0);
        EXPECT_EQ(std::string(message.child("Time").attribute("val").as_string()).substr(0, 9), "20240614-");
    }
    // The record form never carries a strategy rule's hits.
    CZNSensorAlerts records;
    for (const auto& event : Checked(records, market, SimUtcMillis(kDate, 11 * 3600000LL))) {
        CString strID(event.second.substr(2, CZNSensorAlerts::ID_LENGTH).c_str());
        EXPECT_EQ(strategyIDs.count(static_cast<LPCTSTR>(strID.Trim())), 0u);
    }
    // The open is told once a day.
    for (const auto& event : Checked(alerts, market, SimUtcMillis(kDate, 12 * 3600000LL), ZN_MSGEVENT_ALERTMSG))
        EXPECT_EQ(Unframed(event.second).first, "002");
}
