/*
 * Checks the settings object behind the alert list by setting values through its own methods or
 * loading them from stored XML, then reading them back through getters or the XML it writes.
 * Sources are held twice: the configured list is what gets stored, and the effective list is the
 * part of it that can be used at the moment. Most cases run without a strategy store, so source 0
 * is configured but not effective. One test offers a store, which is process-wide state, and
 * withdraws it again before it ends.
 */
#include "panes/tick/RUVModeData.h"

#include "frame/SourceKindHelper.h"
#include "outside/KWSymbolAlertData/KWSymbolAlertData.h"
#include "outside/MuAlert/MuAlertMgr.h"
#include "panes/ModeDataClassTable.h"
#include "tests/outside/KWSymbolAlertData/OfferedStrategyStore.h"
#include "tests/panes/ModeXml.h"

#include <gtest/gtest.h>

namespace {

std::vector<CString> Strings(std::initializer_list<const char*> values)
{
    return std::vector<CString>(values.begin(), values.end());
}

// Another test cuts the first 15 characters, the element name and the Init attribute with the
// space after it, to put its own start in front. A change to that beginning must change the cut as
// well.
const char kFreshXml[] = "<Mode Init=\"0\" ShowTitle=\"1\" LockSymbol=\"0\" Column=\"1\" Type=\"1\" SortField=\"0\" "
                         "StockList=\"0\" TitleList=\"0\" MarqueeData=\"3\" ShowMsg=\"1,1,1\" "
                         "ShowField=\"1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\" ShowHeader=\"1\" "
                         "ShowUpDownSymbol=\"1\" ShowSymbolIDField=\"1\" ShowSymbolnNameField=\"1\" "
                         "SelectField=\"2,3,4,5,6,7,8,9,11,\" CheckField=\"2,3,4,5,6,7,8,9,11,\" "
                         "AlertSelectField=\"2,3,4,6,-1,-8,-3,\" AlertCheckField=\"2,3,4,6,-1,-8,-3,\" "
                         "NameField=\"0\" FirstCol=\"-1\" ColumnWidth=\"0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\" "
                         "AutoCol=\"1\" TriggerSource=\"0,1\" SortColumn=\"-999\" Ascending=\"0\"/>";

} // namespace

TEST(RUVModeData, TheFrameworkCreatesItForModeFiveWithTheAlertListDefaults)
{
    EXPECT_EQ(GetModeDataClass(5), RUNTIME_CLASS(RUVModeData));
    RUVModeData data;
    EXPECT_EQ(data.GetMode(), 5);
    EXPECT_EQ(data.GetUIType(), 1);
    EXPECT_EQ(data.GetColumnWidths().size(), 21U);
    // The frame's column commands set the tile columns and keep the widths.
    EXPECT_EQ(data.GetColumnCount(), 1);
    // Returns true when the count is taken; 0 is refused below.
    EXPECT_TRUE(data.SetColumnCount(3));
    EXPECT_EQ(data.GetColumn(), 3);
    EXPECT_EQ(data.GetColumnWidths().size(), 21U);
    EXPECT_FALSE(data.SetColumnCount(0));
    EXPECT_EQ(data.GetAlertCheckFields(), Strings({"2", "3", "4", "6", "-1", "-8", "-3"}));
    EXPECT_EQ(data.GetSortColumn(), -999);
    // Without the strategy store only the quote server's alerts are there.
    EXPECT_EQ(data.GetTriggerSources(), std::vector<int>({1}));
    EXPECT_EQ(data.GetConfiguredTriggerSources(), std::vector<int>({0, 1}));
}

TEST(RUVModeData, StoredSettingsComeBackByteForByte)
{
    ExpectWrittenBackAsStored<RUVModeData>({
        "<Mode Init=\"1\" FontSize=\"18\" TextFontFace=\"T\" DigitFontFace=\"D\" ListID=\"1:\" ShowTitle=\"0\" "
        "LockSymbol=\"1\" Column=\"3\" Type=\"2\" UIType=\"0\" SortField=\"1\" StockList=\"4\" TitleList=\"2\" "
        "MarqueeData=\"6\" ShowMsg=\"1,0,1\" ShowField=\"0,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,0\" "
        "ShowHeader=\"0\" ShowUpDownSymbol=\"0\" ShowSymbolIDField=\"0\" ShowSymbolnNameField=\"1\" "
        "SelectField=\"2,5,\" CheckField=\"5,\" AlertSelectField=\"2,-9,\" AlertCheckField=\"-9,\" NameField=\"3\" "
        "UseUserFont=\"1\" UseUserList=\"1\" UseUserSymbol=\"1\" FilterProd=\"1\" FirstCol=\"2\" "
        "ColumnWidth=\"40,0,55\" AutoCol=\"0\" TriggerSource=\"1\" SortColumn=\"48\" Ascending=\"1\"/>",
        kFreshXml,
    });
}

TEST(RUVModeData, AbsentAttributesTakeTheirDefaults)
{
    RUVModeData data;
    data.SetMarqueeData(2);
    data.SetColumnWidth(0, 30, FALSE);
    // The negative code -2 is dropped from the select list, and the check list, which is absent,
    // takes what the select list ended up with.
    ASSERT_TRUE(LoadModeXml(data, "<Mode Init=\"1\" SelectField=\"3,-2,5,\"/>"));
    EXPECT_EQ(data.GetSelectFields(), Strings({"3", "5"}));
    EXPECT_EQ(data.GetCheckFields(), Strings({"3", "5"}));
    // The alert lists default to the list read, negative codes kept.
    EXPECT_EQ(data.GetAlertCheckFields(), Strings({"3", "-2", "5"}));
    // A level never stored reads as 4; widths never stored stay.
    EXPECT_EQ(data.GetMarqueeData(), 4);
    EXPECT_EQ(data.GetColumnWidths()[0], 30U);

    RUVModeData bare;
    // With no list stored at all, the plain list falls back to nine codes and the alert list to
    // the same nine followed by -1 to -9.
    ASSERT_TRUE(LoadModeXml(bare, "<Mode Init=\"1\"/>"));
    EXPECT_EQ(bare.GetSelectFields(), Strings({"2", "3", "4", "5", "6", "7", "8", "9", "11"}));
    EXPECT_EQ(bare.GetAlertSelectFields(),
        Strings({"2", "3", "4", "5", "6", "7", "8", "9", "11", "-1", "-2", "-3", "-4", "-5", "-6", "-7", "-8", "-9"}));
    EXPECT_EQ(bare.GetUIType(), 1);
}

TEST(RUVModeData, AnUnreadableValueChangesNothing)
{
    // Skipping 15 characters leaves the text from ShowTitle on, so the new start can carry Init 1
    // and a ListID.
    const std::string strStored = std::string("<Mode Init=\"1\" ListID=\"0:\" ") + (kFreshXml + 15);
    ExpectUnreadableValuesChangeNothing<RUVModeData>(strStored.c_str(),
        {{"ShowTitle", "x"}, {"MarqueeData", "fast"}, {"ColumnWidth", "a,b"}, {"StockList", "?"}});
}

TEST(RUVModeData, TriggerSourcesKeepAnUnavailableConfiguredSource)
{
    struct CCase {
        const char* pszStored;
        std::vector<int> configured;
        std::vector<int> effective;
    };
    // Text without any entry falls back to both sources, and the unreadable x counts as 0, so
    // "1,x" is configured as 1 then 0. Source 0 drops out of each effective list because no store
    // is offered here.
    const CCase cases[] = {
        {"1", {1}, {1}},
        {",,,", {0, 1}, {1}},
        {"0", {0}, {}},
        {"1,x", {1, 0}, {1}},
    };
    for (const CCase& c : cases) {
        RUVModeData data;
        data.ParseTriggerSources(c.pszStored);
        data.UpdateEffectiveTriggerSources();
        EXPECT_EQ(data.GetConfiguredTriggerSources(), c.configured) << c.pszStored;
        EXPECT_EQ(data.GetTriggerSources(), c.effective) << c.pszStored;
    }

    RUVModeData data;
    // Source 0 cannot be chosen while it is unavailable, so a selection leaves it configured:
    // choosing 1 gives 0 and 1, choosing nothing gives 0 alone.
    data.SetSelectedSources({1});
    EXPECT_EQ(data.GetConfiguredTriggerSources(), std::vector<int>({0, 1}));
    data.SetSelectedSources({});
    EXPECT_EQ(data.GetConfiguredTriggerSources(), std::vector<int>({0}));
    EXPECT_TRUE(data.GetTriggerSources().empty());
    EXPECT_NE(SaveModeXml(data).find("TriggerSource=\"0\""), std::string::npos);
}

TEST(RUVModeData, MarqueeLevelsOutsideTheRangeAreRefused)
{
    RUVModeData data;
    // Returns the level it replaces, or -1 when the level is refused and the old one stays. The
    // default is 3, so setting 5 returns 3 and setting 0 then returns 5.
    EXPECT_EQ(data.SetMarqueeData(7), -1);
    EXPECT_EQ(data.GetMarqueeData(), 3);
    EXPECT_EQ(data.SetMarqueeData(5), 3);
    EXPECT_EQ(data.SetMarqueeData(0), 5);
    data.SetStockList(-1).SetTitleList(-2);
    EXPECT_EQ(data.GetStockList(), 0);
    EXPECT_EQ(data.GetTitleList(), 0);
    // There are 21 show flags, so index 21 is the first one past the end and reads as 0.
    EXPECT_EQ(data.GetShowField(21), 0);
    // Only indexes 0 to 2 exist; the write to 3 must not spill into the last flag.
    data.SetShowMsg(3, 0);
    EXPECT_EQ(data.GetShowMsg(2), 1);
}

TEST(RUVModeData, ACopyHoldsEverySetting)
{
    RUVModeData data;
    data.SetUIType(0).SetSortField(1).SetFirstCol(4);
    data.SetColumnWidth(2, 50, TRUE);
    data.SetSort(48, 1);
    data.SetCurrentItemText("item");
    data.SetSelectedSources({});
    RUVModeData copy;
    copy.CopyFrom(&data);
    EXPECT_EQ(SaveModeXml(copy), SaveModeXml(data));
    // Passing TRUE adds 6 to the width given, so 50 is held as 56, while the FALSE used in the
    // defaults test keeps 30 as 30.
    EXPECT_EQ(copy.GetColumnWidths()[2], 56U);
    EXPECT_EQ(copy.GetCurrentItemText(), "item");
    EXPECT_TRUE(copy.GetTriggerSources().empty());
}

TEST(RUVModeData, TheStrategyStoreSourceIsUsedWhileTheStoreIsOffered)
{
    CMuAlertMgr alertMgr(TRUE);
    ASSERT_TRUE(InitKWSymbolAlertData(&alertMgr));
    COfferedStrategyStore store;
    OfferKWStrategyStoreClient(&store);
    const CSourceKindHelper& helper = GetSourceKindHelper(NULL);
    EXPECT_TRUE(helper.IsKindAvailable(0));
    EXPECT_FALSE(helper.IsKindAvailable(2));
    RUVModeData data;
    EXPECT_EQ(data.GetTriggerSources(), std::vector<int>({0, 1}));
    // Chosen away while offered, the source stays away once it is back.
    data.SetSelectedSources({1});
    EXPECT_EQ(data.GetConfiguredTriggerSources(), std::vector<int>({1}));
    OfferKWStrategyStoreClient(NULL);
    // Source 0 was deselected while it could be chosen, so nothing is left to preserve and the
    // configured list becomes empty, unlike the selection made without a store above.
    data.SetSelectedSources({});
    EXPECT_TRUE(data.GetConfiguredTriggerSources().empty());
    std::vector<int> available;
    EXPECT_TRUE(helper.FillKinds(available));
    EXPECT_EQ(available, std::vector<int>({1}));
    FinitKWSymbolAlertData();
}
