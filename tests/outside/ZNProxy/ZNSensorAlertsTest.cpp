#include "outside/ZNProxy/ZNSensorAlerts.h"

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/simmarket/SimCalendar.h"
#include "tests/outside/simmarket/ShippedUniverse.h"

#include <gtest/gtest.h>
#include <json/reader.h>

#include <memory>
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

// The events Check queued, taken from the queue.
std::vector<std::pair<int, std::string>> Checked(CZNSensorAlerts& alerts, CSimMarket& market, LONGLONG nNow)
{
    CZNEvents events;
    events.AddMsgEvent(Collect);
    Delivered().clear();
    alerts.Check(nNow, market, SimDefaultAlertRules(), events);
    std::mutex mutex;
    std::unique_lock<std::mutex> lock(mutex);
    events.DeliverMsgEvents(lock);
    return Delivered();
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
