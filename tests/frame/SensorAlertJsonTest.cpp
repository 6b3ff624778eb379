/*
 * Feeds JSON texts to ParseSensorAlertJson and checks the record that comes back. The parser
 * returns a record even for text it can't use, so callers tell the outcomes apart by the fields.
 * In a readable object a number that is missing or of the wrong type gets the kJsonNoNumber mark,
 * while unreadable text leaves plain zeros and empty strings.
 */
#include "frame/SensorAlertJson.h"
#include "base/TextUtil.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SensorAlertJsonTest : public CLanguagePackDesktop {};

// Awkward on purpose: a comment inside the JSON, blanks around the date and time, and fractions
// where whole numbers are kept.
const char kFullAlert[] = R"({
    // The server may comment its alerts.
    "Symbol": "2330.TW", "SensorID": "S-17", "Time": " 20240614 - 93015 ",
    "Price": 612.5, "Vol": 30, "Ratio": 1.25, "RatioChange": -0.5, "PreClose": 605,
    "Bid": 612, "Ask": 613, "TotalVol": 18000, "CurrentK_Volume": 120,
    "Uplimit": 665.5, "Downlimit": 544.5, "Msg": "breakout", "BSType": 1.9, "WS": 3.7,
    "TriggerTime_ms": "20240614-34215999", "GIndex": 4.8
})";

TEST_F(SensorAlertJsonTest, AFullAlertFillsEveryField)
{
    std::shared_ptr<CStrategyAlertRec> p = ParseSensorAlertJson(kFullAlert);
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->m_strSymbol, "2330.TW");
    EXPECT_STREQ(p->m_strSensorID, "S-17");
    EXPECT_EQ(p->m_nDate, 20240614);
    EXPECT_EQ(p->m_nTime, 93015);
    const double values[] = {p->m_dPrice, p->m_dVol, p->m_dRatio, p->m_dRatioChange, p->m_dPreClose, p->m_dBid,
        p->m_dAsk, p->m_dTotalVol, p->m_dCurrentKVolume, p->m_dUplimit, p->m_dDownlimit};
    const double expected[] = {612.5, 30, 1.25, -0.5, 605, 612, 613, 18000, 120, 665.5, 544.5};
    for (size_t i = 0; i < std::size(values); ++i)
        EXPECT_DOUBLE_EQ(values[i], expected[i]) << i;
    EXPECT_STREQ(p->m_strMsg, "breakout");
    // Checked first, because two empty strings would also pass the comparison that follows. 1.9 is
    // cut to 1; rounded to 2 it would give the text 64131, as the next test shows.
    EXPECT_FALSE(p->m_strBSType.IsEmpty());
    EXPECT_EQ(p->m_strBSType, LoadResString(64132));
    EXPECT_FALSE(p->m_strWS.IsEmpty());
    EXPECT_EQ(p->m_strWS, LoadResString(63007));
    EXPECT_EQ(p->m_nWS, 3);
    EXPECT_EQ(p->m_nTriggerDate, 20240614);
    // The last three digits are dropped: 34215999 / 1000 = 34215.
    EXPECT_EQ(p->m_nTriggerTime, 34215);
    EXPECT_EQ(p->m_nGroupIndex, 4);
}

TEST_F(SensorAlertJsonTest, MissingOrMistypedMembersGiveTheirMarks)
{
    // The mark as an int field holds it.
    const int kNoInt = static_cast<int>(kJsonNoNumber);
    struct Case {
        const char* json;
        double price;
        const char* symbol;
        // A text id of 0 here stands for an empty string expected.
        UINT bsText;
        UINT wsText;
        int ws;
        int date;
        int triggerTime;
    };
    // A quoted "600" is no number and gives the mark, yet a WS of 0 is a real value with its own
    // text. A Time without a dash gives date 0, and 999 milliseconds give trigger time 0. The last
    // two texts are not objects, so even the price is 0 and not the mark.
    const Case cases[] = {
        {R"({"Symbol":"2317.TW","Price":"600","WS":0,"BSType":2})", kJsonNoNumber, "2317.TW", 64131, 63709, 0, 0, 0},
        {R"({"Symbol":7,"Price":10,"BSType":3,"WS":"1","Time":"20240614"})", 10, "", 0, 0, kNoInt, 0, 0},
        {R"({"Price":null,"TriggerTime_ms":"20240614-999"})", kJsonNoNumber, "", 0, 0, kNoInt, 0, 0},
        {"not json {", 0, "", 0, 0, 0, 0, 0},
        {"[1, 2]", 0, "", 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        std::shared_ptr<CStrategyAlertRec> p = ParseSensorAlertJson(c.json);
        ASSERT_NE(p, nullptr) << c.json;
        EXPECT_DOUBLE_EQ(p->m_dPrice, c.price) << c.json;
        EXPECT_STREQ(p->m_strSymbol, c.symbol) << c.json;
        EXPECT_EQ(p->m_strBSType, c.bsText != 0 ? LoadResString(c.bsText) : CString()) << c.json;
        EXPECT_EQ(p->m_strWS, c.wsText != 0 ? LoadResString(c.wsText) : CString()) << c.json;
        EXPECT_EQ(p->m_nWS, c.ws) << c.json;
        EXPECT_EQ(p->m_nDate, c.date) << c.json;
        EXPECT_EQ(p->m_nTriggerTime, c.triggerTime) << c.json;
    }
}

TEST_F(SensorAlertJsonTest, NumbersNoIntHoldsAndDeepNestingAreAsMissing)
{
    // An int ends at 2147483647, so 3e9 and both 1e300 values can't be converted; a cast would be
    // undefined in C++. They count as missing, while Price, a double beside them, is still read.
    const int kNoInt = static_cast<int>(kJsonNoNumber);
    std::shared_ptr<CStrategyAlertRec> p = ParseSensorAlertJson(R"({"BSType":1e300,"WS":-1e300,"GIndex":3e9,"Price":5})");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_strBSType, CString());
    EXPECT_EQ(p->m_nWS, kNoInt);
    EXPECT_EQ(p->m_nGroupIndex, kNoInt);
    EXPECT_DOUBLE_EQ(p->m_dPrice, 5);
    // Too deep for any alert: refused, never thrown out of the reader.
    for (size_t nDepth : {1000u, 3000u}) {
        // The symbol stands before the nesting, so an empty one shows that nothing of a refused
        // text is kept.
        const std::string strDeep = R"({"Symbol":"2330.TW","x":)" + std::string(nDepth, '[');
        std::shared_ptr<CStrategyAlertRec> pDeep;
        ASSERT_NO_THROW(pDeep = ParseSensorAlertJson(strDeep)) << nDepth;
        EXPECT_STREQ(pDeep->m_strSymbol, "") << nDepth;
    }
}

} // namespace
