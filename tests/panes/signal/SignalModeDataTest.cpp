/*
 * Checks the signal pane's settings: what they save as XML, what they load back, and how they
 * repair or refuse values. Most tests change a settings object, save it with SaveModeXml, load the
 * text into a second object and compare, so a value lost on either way shows up. The alert ids tie
 * much of the rest together, since enabled conditions add ids and the number of ids decides how
 * many lists of column widths there are. EnsureStartColumns has to run after the ids are set and
 * before widths are stored.
 */
#include "panes/signal/SignalModeData.h"

#include "panes/ModeDataClassTable.h"
#include "panes/PaneItem.h"
#include "tests/panes/ModeXml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Copies the ids into standard strings, so that a whole list can be compared, and printed on
// failure, in one check.
std::vector<std::string> IDs(const CSignalModeData& data)
{
    std::vector<std::string> ids;
    for (int i = 0; i < data.GetAlertID()->GetSize(); ++i)
        ids.push_back((*data.GetAlertID())[i].Str());
    return ids;
}

} // namespace

TEST(SignalModeData, TheFrameworkCreatesItForModeEight)
{
    CPaneItem item;
    CModeData* pData = item.CreateModeData(8);
    // The cast checks the class and not just the pointer: a settings object of another mode would
    // give null here.
    ASSERT_NE(dynamic_cast<CSignalModeData*>(pData), nullptr);
    EXPECT_EQ(pData->GetMode(), 8);
}

TEST(SignalModeData, SettingsComeBackByteForByteWithWidthsPerTab)
{
    CSignalModeData data;
    data.SetInitFlag(1);
    data.GetAlertID()->Add("AL000002.TW");
    data.GetExchID()->Add(1);
    data.SetPriceThreshold(50, 5);
    data.SetPriceFilter(1, 5);
    data.SetRotate(1);
    // The fields are market, kind, enabled, values and alert index. The first four are saved as
    // 1,1,1,150,3; the index is not part of the text.
    data.GetCondition()->push_back({1, 1, 1, {150, 3}, -1});
    // Creates the lists first, so that list 1 exists for the widths set on the next line.
    data.EnsureStartColumns();
    data.SetColumnWidths(1, {60, 90, 60, 60, 60, 60, 60, 200});
    const std::string first = SaveModeXml(data);
    // List 1 belongs to the first alert id, which new settings already contain, so the attribute
    // name starts with AL000001.TW.
    EXPECT_NE(first.find("AL000001.TWColumnWidth=\"60,90,60,60,60,60,60,200\""), std::string::npos) << first;
    EXPECT_NE(first.find("Condition=\"1,1,1,150,3\""), std::string::npos) << first;

    CSignalModeData read;
    ASSERT_TRUE(LoadModeXml(read, first.c_str()));
    // Saving the loaded copy must give the same text, which also covers settings that this test
    // does not name.
    EXPECT_EQ(SaveModeXml(read), first);
    ASSERT_EQ(read.GetCondition()->size(), 1u);
    EXPECT_EQ((*read.GetCondition())[0], (*data.GetCondition())[0]);
}

TEST(SignalModeData, BuiltInAlertIdsFollowTheEnabledConditionsByMarket)
{
    CSignalModeData data;
    // Already present before the ids are normalized, to show that the condition for it does not
    // add it a second time.
    data.GetAlertID()->Add("AL000135.TW");
    data.SetCondition({{8, 0, 1, {}, -1}, {1, 1, 1, {150}, -1}, {7, 0, 0, {}, -1}, {1, 0, 1, {3}, -1}});
    data.NormalizeAlertIDs();
    // The ids are ordered by market, 1 before 8, and within a market by their place in the
    // condition list: kind 1 stands before kind 0 there, so 135 comes before 134.
    EXPECT_EQ(IDs(data), (std::vector<std::string>{"AL000001.TW", "AL000135.TW", "AL000134.TW", "AL000064.SH"}));
    EXPECT_EQ((*data.GetCondition())[1].nAlertIndex, 1);
    EXPECT_EQ((*data.GetCondition())[3].nAlertIndex, 2);
    EXPECT_EQ((*data.GetCondition())[0].nAlertIndex, 3);
    // The condition for market 7 is switched off, so it gets no id and keeps -1.
    EXPECT_EQ((*data.GetCondition())[2].nAlertIndex, -1);
    data.EnsureStartColumns();
    // Four ids give five lists, since list 0 comes in addition to one list for each id.
    EXPECT_EQ(data.GetColumnWidths()->size(), 5u);
    EXPECT_EQ(data.GetStartColumns()->GetSize(), 5);
}

TEST(SignalModeData, ValidateTurnsOnTheSwitchesOfListedExchanges)
{
    CSignalModeData data;
    data.SetHKStock(0);
    data.SetHKFutOpt(0);
    data.SetSHShenzhen(0);
    data.GetExchID()->Add(7);
    data.GetExchID()->Add(9);
    data.Validate();
    // Listing the exchanges 7 and 9 is enough to bring back the three switches set to 0 above. The
    // exchange filter must be on too, though the test never sets it.
    EXPECT_TRUE(data.GetHKStock() && data.GetHKFutOpt() && data.GetSHShenzhen() && data.GetFilterByExch());
}

// Each setter writes its own attribute alone, and its getter reads back what
// the saved settings load as.
TEST(SignalModeData, EachAccessorReadsAndWritesItsOwnAttribute)
{
    struct {
        const char* pszAttr;
        // Pointers to members let one loop run the same steps for each attribute, so a new setting
        // needs one more row and no new test.
        void (CSignalModeData::*pSet)(int);
        int (CSignalModeData::*pGet)() const;
    } const cases[] = {{"Type", &CSignalModeData::SetType, &CSignalModeData::GetType},
        {"Speed", &CSignalModeData::SetSpeed, &CSignalModeData::GetSpeed},
        {"ShowTab", &CSignalModeData::SetShowTab, &CSignalModeData::GetShowTab},
        {"Rotate", &CSignalModeData::SetRotate, &CSignalModeData::GetRotate},
        {"CycleTime", &CSignalModeData::SetCycleTime, &CSignalModeData::GetCycleTime},
        {"SymbolList", &CSignalModeData::SetSymbolList, &CSignalModeData::GetSymbolList},
        {"TSE", &CSignalModeData::SetTSE, &CSignalModeData::GetTSE},
        {"OTC", &CSignalModeData::SetOTC, &CSignalModeData::GetOTC},
        {"HKSTOCK", &CSignalModeData::SetHKStock, &CSignalModeData::GetHKStock},
        {"HKFUTOPT", &CSignalModeData::SetHKFutOpt, &CSignalModeData::GetHKFutOpt},
        {"SHSHANGHAI", &CSignalModeData::SetSHShanghai, &CSignalModeData::GetSHShanghai},
        {"SHSHENZHEN", &CSignalModeData::SetSHShenzhen, &CSignalModeData::GetSHShenzhen},
        {"FilterByExch", &CSignalModeData::SetFilterByExch, &CSignalModeData::GetFilterByExch},
        {"ShowDB", &CSignalModeData::SetShowDB, &CSignalModeData::GetShowDB}};
    for (const auto& c : cases) {
        CSignalModeData data;
        const std::string before = SaveModeXml(data);
        (data.*c.pSet)(7);
        const std::string after = SaveModeXml(data);
        // The leading blank makes the whole attribute name match; without it, a longer name that
        // ends in the same letters would do as well.
        const std::string attr = std::string(" ") + c.pszAttr + "=\"7\"";
        EXPECT_NE(after.find(attr), std::string::npos) << c.pszAttr << after;
        CSignalModeData read;
        ASSERT_TRUE(LoadModeXml(read, after.c_str()));
        // Read from the loaded object, so the value has gone through setter, XML and getter.
        EXPECT_EQ((read.*c.pGet)(), 7) << c.pszAttr;
        (read.*c.pSet)((CSignalModeData().*c.pGet)());
        // The line above put the default back. If the text now equals the first save, the setter
        // changed no other attribute.
        EXPECT_EQ(SaveModeXml(read), before) << c.pszAttr;
    }
}

// The arrays handed out are the settings' own; SetCondition replaces the
// whole list, with none or with six records.
TEST(SignalModeData, TheArrayGettersHandOutTheSettingsOwnArrays)
{
    CSignalModeData data;
    // Nothing is handed back to the settings after this change. It can appear in the saved text
    // only if the getter gave out the array itself and not a copy.
    data.GetExchID()->Add(8);
    data.GetAlertID()->Add("AL000002.TW");
    data.GetAlertSelectID()->RemoveAll();
    data.GetCondition()->push_back({7, 0, 1, {20}, -1});
    const std::string saved = SaveModeXml(data);
    EXPECT_NE(saved.find("ExchID=\"8\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("AL000002.TW"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Condition=\"7,0,1,20\""), std::string::npos) << saved;
    EXPECT_EQ(data.GetAlertSelectID()->GetSize(), 0);

    data.SetCondition(std::vector<AlertCondItem>(6));
    EXPECT_EQ(data.GetCondition()->size(), 6u);
    // An empty list must clear the six records and not be taken as "no change".
    data.SetCondition({});
    EXPECT_TRUE(data.GetCondition()->empty());
}

// The widths of each tab are saved: none without an alert id, one list for
// one id, and for three ids list 0 with one list named after each id.
TEST(SignalModeData, EachTabsWidthsAreSavedUnderItsAlertsName)
{
    const struct {
        std::vector<const char*> ids;
        size_t nLists;
    } kCases[] = {{{}, 0}, {{"AL000002.TW"}, 1}, {{"AL000002.TW", "AL000003.TW", "AL000004.TW"}, 4}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.ids.size());
        CSignalModeData data;
        // Removes the id that new settings start with, so that the counts 0, 1 and 3 are exact.
        data.GetAlertID()->RemoveAll();
        for (const char* pszID : c.ids)
            data.GetAlertID()->Add(pszID);
        data.EnsureStartColumns();
        // Stops the test on a wrong count, because the loop below writes to each list by its
        // index.
        ASSERT_EQ(data.GetColumnWidths()->size(), c.nLists);
        // Each list gets a width of its own, 50 for list 0 up to 53 for list 3, so widths saved
        // under the wrong name are noticed.
        for (size_t i = 0; i < c.nLists; ++i)
            data.SetColumnWidths(static_cast<int>(i), {static_cast<UINT>(50 + i)});
        const std::string saved = SaveModeXml(data);
        size_t nWritten = 0;
        // The search text is also the end of names such as AL000004.TWColumnWidth, so named and
        // unnamed lists are both counted.
        for (size_t at = saved.find("ColumnWidth=\""); at != std::string::npos; at = saved.find("ColumnWidth=\"", at + 1))
            ++nWritten;
        EXPECT_EQ(nWritten, c.nLists) << saved;
        if (c.nLists > 1) {
            // The leading blank picks out the attribute without an id in its name, which is list
            // 0. The third id has list 3, hence 53.
            EXPECT_NE(saved.find(" ColumnWidth=\"50\""), std::string::npos) << saved;
            EXPECT_NE(saved.find("AL000004.TWColumnWidth=\"53\""), std::string::npos) << saved;
        }
    }
}

// A field order of seven entries loads as 0 to 7 with the shown fields 2 to
// 6; a condition without values is not written, "1,0" reads as market 1,
// kind 0, off and without values.
TEST(SignalModeData, ShortStoredListsLoadAsTheirDefaults)
{
    CSignalModeData data;
    CUIntArray order;
    // Seven entries with 2 missing. The setter takes them as they are; the defaults come back on
    // loading.
    for (UINT n : {0u, 1u, 7u, 6u, 5u, 4u, 3u})
        order.Add(n);
    data.SetAllFieldSort(order);
    CUIntArray shown;
    shown.Add(3);
    data.SetSelectField(shown);
    data.SetCondition({{1, 0, 1, {}, -1}, {7, 1, 0, {150}, -1}});
    const std::string saved = SaveModeXml(data);
    // The text begins with the second condition, so the first, which has no values, was left out.
    EXPECT_NE(saved.find("Condition=\"7,1,0,150\""), std::string::npos) << saved;
    CSignalModeData read;
    ASSERT_TRUE(LoadModeXml(read, saved.c_str()));
    EXPECT_EQ(read.GetAllFieldSort()->GetSize(), 8);
    // In the stored order 7 stood at this position, so a 2 shows that the whole order was replaced
    // and not just filled up.
    EXPECT_EQ((*read.GetAllFieldSort())[2], 2u);
    EXPECT_EQ(read.GetSelectField()->GetSize(), 5);

    read.ConditionFromText("1,0");
    // One condition had been loaded before, so a count of one shows that the text replaces the
    // list instead of adding to it.
    ASSERT_EQ(read.GetCondition()->size(), 1u);
    EXPECT_EQ((*read.GetCondition())[0], (AlertCondItem{1, 0, 0, {}, -1}));
}

// The filter markets are 0 to 5: outside them a getter says -1 and a setter
// changes nothing.
TEST(SignalModeData, FilterMarketsOutsideTheSixAreRefused)
{
    CSignalModeData data;
    // The nearest values outside 0 to 5, one on each side.
    for (int nSlot : {-1, 6}) {
        data.SetPriceThreshold(9, nSlot);
        data.SetAvgVolThreshold(9, nSlot);
        data.SetPriceFilter(1, nSlot);
        data.SetAvgVolFilter(1, nSlot);
        EXPECT_EQ(data.GetPriceThreshold(nSlot), -1);
        EXPECT_EQ(data.GetAvgVolThreshold(nSlot), -1);
        EXPECT_EQ(data.GetPriceFilter(nSlot), -1);
        EXPECT_EQ(data.GetAvgVolFilter(nSlot), -1);
    }
    CSignalModeData untouched;
    // The getters refuse these slots as well and could not reveal a stray write, so the saved text
    // is compared with that of untouched settings.
    EXPECT_EQ(SaveModeXml(data), SaveModeXml(untouched));
    data.SetAvgVolThreshold(40, CSignalModeData::SLOT_HK);
    // A valid slot still takes a value, so the refusals above do not come from setters that do
    // nothing.
    EXPECT_EQ(data.GetAvgVolThreshold(CSignalModeData::SLOT_HK), 40);
}

// A shared page keeps the watch list only when it is the user's own.
TEST(SignalModeData, AWatchListNotTheUsersOwnIsDroppedForSharing)
{
    for (int bOwn : {0, 1}) {
        CSignalModeData data;
        data.SetUseUserList(bOwn);
        data.SetListID(CListID(2, "G01"));
        data.ClearNonUserSettings();
        // The user's own list keeps type 2 and its id G01. Otherwise the list falls back to type 1
        // with an empty id, so nothing of the former list goes along with the shared page.
        EXPECT_EQ(data.GetListID(1)->GetType(), bOwn ? 2 : 1) << bOwn;
        EXPECT_EQ(data.GetListID(1)->GetID(), bOwn ? CString("G01") : CString()) << bOwn;
    }
}
