/*
 * Checks how CEffectModeData, the settings of mode 16, get their values and keep them through a
 * save. Values come from three places with different defaults: the constructor, loading XML, and a
 * parameter string. The tests load a Mode element, save it and compare the text or the getters, so
 * what is lost or altered on the way shows up. The init flag and the symbol lock are the two
 * switches that change what saving writes and what a parameter may overwrite.
 */
#include "charts/compare/EffectModeData.h"

#include "base/SysParam.h"
#include "panes/ModeDataClassTable.h"
#include "tests/panes/ModeXml.h"

#include <gtest/gtest.h>

namespace {

// Nearly each value differs from what a bare element loads, such as CycleTime 9 against 3 and
// RangeType 7 against 0, so an attribute that is skipped cannot pass for one that was read.
const char kStored[] = "<Mode Init=\"1\" SymbolID=\"2330.TW\" OthersID=\"2317.TW,2454.TW,0050.TW,,,,\" "
                       "FreqType=\"1\" RangeMode=\"2\" RangeType=\"7\" HistDate=\"20250102\" "
                       "StartDate=\"20240315\" EndDate=\"20250630\" Rotate=\"1\" CycleTime=\"9\" LineWidth=\"2\" "
                       "DrawGrid=\"0\" ShowSymbolID=\"0\" LockSymbol=\"1\" DrawTitle=\"0\" HidePrice=\"1\"/>";

int YMD(const CTime& t)
{
    return t.GetYear() * 10000 + t.GetMonth() * 100 + t.GetDay();
}

} // namespace

TEST(EffectModeData, IsTheSettingsClassOfModeSixteen)
{
    EXPECT_EQ(GetModeDataClass(16), RUNTIME_CLASS(CEffectModeData));
    CEffectModeData data;
    EXPECT_EQ(data.GetMode(), 16);
    // These are the constructor's values. Loading an element without the attributes replaces them,
    // with 0 for the range type and 3 for the cycle time.
    EXPECT_EQ(data.GetRangeType(), 5);
    EXPECT_EQ(data.GetCycleTime(), 5);
    const CTime now = CTime::GetCurrentTime();
    EXPECT_EQ(YMD(data.GetHistDate()), (now.GetYear() - 1) * 10000 + now.GetMonth() * 100 + now.GetDay());
    EXPECT_EQ(YMD(data.GetEndDate()), YMD(now));
}

TEST(EffectModeData, LoadSaveLoadIsByteIdentical)
{
    CEffectModeData first;
    ASSERT_TRUE(LoadModeXml(first, kStored));
    // The first save is the reference, not kStored, whose attribute order and set need not match
    // what saving writes. A second load and save must then reproduce it byte for byte.
    const std::string strSaved = SaveModeXml(first);
    CEffectModeData second;
    ASSERT_TRUE(LoadModeXml(second, strSaved.c_str()));
    EXPECT_EQ(SaveModeXml(second), strSaved);

    EXPECT_EQ(second.GetSymbol(), "2330.TW");
    CStringArray others;
    second.GetOthersID(others);
    // A comma ends an entry and does not separate two: three symbols and six commas make six
    // entries, the last three empty.
    ASSERT_EQ(others.GetSize(), 6);
    EXPECT_EQ(others[0], "2317.TW");
    EXPECT_EQ(others[2], "0050.TW");
    EXPECT_TRUE(others[5].IsEmpty());
    EXPECT_EQ(second.GetFreqType(), 1);
    EXPECT_EQ(second.GetRangeMode(), 2);
    EXPECT_EQ(YMD(second.GetStartDate()), 20240315);
    EXPECT_EQ(YMD(second.GetEndDate()), 20250630);
    EXPECT_EQ(second.GetLockSymbol(), 1);

    CEffectModeData copy;
    copy.CopyFrom(&second);
    // Comparing the saved text covers every field that saving writes, so a field left out of
    // CopyFrom shows up if its value is not the default.
    EXPECT_EQ(SaveModeXml(copy), strSaved);
}

TEST(EffectModeData, ABareTabTakesTheLoadDefaults)
{
    CEffectModeData data;
    ASSERT_TRUE(LoadModeXml(data, "<Mode Init=\"1\"/>"));
    EXPECT_EQ(data.GetCycleTime(), 3);
    EXPECT_EQ(data.GetRangeType(), 0);
    EXPECT_EQ(data.GetShowSymbolID(), 1);
    EXPECT_EQ(data.GetDrawTitle(), 1);
    const CTime today = CTime::GetCurrentTime();
    EXPECT_EQ(YMD(data.GetHistDate()), YMD(today));
    // The start is cut to midnight before 365 days are taken off. It is a count of days, not the
    // same date a year ago: across a 29 February the two differ by one.
    const CTime yearBack = CTime(today.GetYear(), today.GetMonth(), today.GetDay(), 0, 0, 0) - CTimeSpan(365, 0, 0, 0);
    EXPECT_EQ(YMD(data.GetStartDate()), YMD(yearBack));
    // Without attributes the end date falls on the same day as the start, while the history date
    // above is today.
    EXPECT_EQ(YMD(data.GetEndDate()), YMD(yearBack));
}

TEST(EffectModeData, WithoutInitOnlyTheListsPeriodAndDatesAreWritten)
{
    CEffectModeData data;
    ASSERT_TRUE(LoadModeXml(data, kStored));
    // The flag is cleared after a full load, so the values are still in the object and only the
    // writing of them stops.
    data.SetInitFlag(0);
    const std::string strSaved = SaveModeXml(data);
    EXPECT_EQ(strSaved.find("SymbolID"), std::string::npos);
    EXPECT_EQ(strSaved.find("LineWidth"), std::string::npos);
    EXPECT_EQ(strSaved.find("UseUserFont"), std::string::npos);
    EXPECT_NE(strSaved.find("OthersID"), std::string::npos);
    EXPECT_NE(strSaved.find("RangeType=\"7\""), std::string::npos);
    EXPECT_NE(strSaved.find("StartDate=\"20240315\""), std::string::npos);
}

TEST(EffectModeData, DateTextsAreCutByPosition)
{
    EXPECT_EQ(YMD(CEffectModeData::ParseDate("20240229")), 20240229);
    // Four characters are the year, two the month and the rest the day, so the lone last digit 1
    // is day 1.
    EXPECT_EQ(YMD(CEffectModeData::ParseDate("2024031")), 20240301);
    // A text too short to hold a month and day gives today.
    EXPECT_EQ(YMD(CEffectModeData::ParseDate("2024")), YMD(CTime::GetCurrentTime()));
}

TEST(EffectModeData, ParametersSetTheSymbolUnlessItIsLocked)
{
    CEffectModeData data;
    // The symbol ends at the bar, which is not part of it.
    data.SetParam("2317.TW|", FALSE);
    EXPECT_EQ(data.GetSymbol(), "2317.TW");
    // With nothing before the semicolon there is no symbol to set, so the old one stays.
    data.SetParam(";2330.TW", FALSE);
    EXPECT_EQ(data.GetSymbol(), "2317.TW");
    data.SetLockSymbol(1);
    // The lock holds only when the second argument is TRUE; the same text with FALSE replaces the
    // symbol of a locked object.
    data.SetParam("2330.TW", TRUE);
    EXPECT_EQ(data.GetSymbol(), "2317.TW");
    data.SetParam("2330.TW", FALSE);
    EXPECT_EQ(data.GetSymbol(), "2330.TW");
    EXPECT_FALSE(data.AcceptListType(3));
    EXPECT_TRUE(data.AcceptListType(5));
    EXPECT_EQ(data.GetListID(0), data.GetListID(1));
}

TEST(EffectModeData, APageTabOfTheModeLoads)
{
    // The Param element names mode 16 and the Mode element carries the same number as its index,
    // so this goes through the loading of a whole page item and not only the settings class.
    const char kTab[] = "<Modes Index=\"0\"><Param Rect=\"1,1,999,999\" Mode=\"16\" SyncID=\"0\"/>"
                        "<Mode Index=\"16\" Init=\"1\" SymbolID=\"2330.TW\" OthersID=\"2317.TW,2454.TW,0050.TW,,,,\" "
                        "WatchListID=\"\" FreqType=\"0\" RangeMode=\"0\" RangeType=\"5\"/></Modes>";
    EXPECT_NE(LoadAndSaveItem(kTab), "failed");
}
