/*
 * Loads option page settings from XML text, changes them through their setters, and compares the
 * getters and the saved XML with expected values. The fixture puts its own hub into the global
 * manager pointer before a test and takes it out afterwards, so that symbol groups are looked up
 * in lists the test controls. Product checks depend on the info rows that AddCatalogue adds, and
 * some tests first look at the answer without them. The table-driven tests build or reload the
 * settings for each case, so that one case leaves nothing behind for the next.
 */
#include "panes/option/OptionModeData.h"

#include "base/SysParam.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "panes/ModeDataClassTable.h"
#include "panes/PaneItem.h"
#include "quotedata/StockMgr.h"
#include "tests/panes/ModeXml.h"
#include "tests/quotedata/InfoListRows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The mode element of the shipped option page.
const char kShipped[] = "<Mode Index=\"6\" Init=\"1\" SymbolID=\"TXO00.TF\" Type=\"1\" CycleMode=\"0\" "
                        "TitleID=\"49,50,48,78,52,142,137,114,151\"/>";

// The leading space and the following =" make the name match whole: asking for "Type" does not
// find "ShowType". A missing attribute gives "(none)", which can't be confused with one that is
// present but empty.
std::string Attr(const std::string& xml, const std::string& name)
{
    const std::string key = " " + name + "=\"";
    const size_t at = xml.find(key);
    if (at == std::string::npos)
        return "(none)";
    const size_t start = at + key.size();
    return xml.substr(start, xml.find('"', start) - start);
}

std::string Ids(const CUIntArray& ids)
{
    std::string text;
    for (int i = 0; i < ids.GetSize(); ++i)
        text += (i > 0 ? "," : "") + std::to_string(ids[i]);
    return text;
}

// A hub with only the symbol-list manager the group paths are walked in.
class CListsHub : public CStockMgr {
public:
    CListsHub() { m_lists.Init("", 0, 1, FALSE, nullptr, 0, FALSE); }
    // Hands out the same lists that the tests read directly through m_lists, so expected and
    // actual symbols come from one source.
    CMUSymbolListMgr* GetSymbolListMgr() override { return &m_lists; }

    CMUSymbolListMgr m_lists;
};

// Fixture that lends its hub to the global pointer for the length of one test.
class OptionModeDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetSysParam()->SetFonts("", "");
        g_pStockMgr = &m_hub;
    }
    // The hub is a member of the fixture, so the global pointer must be cleared before the fixture
    // is destroyed, or it would dangle.
    void TearDown() override { g_pStockMgr = NULL; }

    // Two products after a row the catalogue cannot use.
    void AddCatalogue()
    {
        // Three cells, so there is no product name or symbol in the fourth and fifth; the product
        // list leaves this row out.
        m_rows.Add(17, {"TAIFEX", "期權", "指數選擇權"});
        m_rows.Add(17, {"TAIFEX", "期權", "指數選擇權", "台指選擇權", "TXO00.TF"});
        m_rows.Add(17, {"TAIFEX", "期權", "股票選擇權", "台積電選擇權", "CDO00.TF"});
    }

    CListsHub m_hub;
    CInfoListRows m_rows;
};

} // namespace

TEST_F(OptionModeDataTest, ModeSixCreatesTheOptionSettings)
{
    EXPECT_EQ(GetModeDataClass(6), RUNTIME_CLASS(COptionModeData));
    CPaneItem item;
    CModeData* pData = item.CreateModeData(6);
    // The cast shows that the item built its object from the class registered for mode 6, not
    // merely some settings that report that mode.
    ASSERT_NE(dynamic_cast<COptionModeData*>(pData), nullptr);
    EXPECT_EQ(pData->GetMode(), 6);
}

TEST_F(OptionModeDataTest, TheShippedPageSavesAndLoadsBackTheSame)
{
    COptionModeData first;
    ASSERT_TRUE(LoadModeXml(first, kShipped));
    EXPECT_EQ(Ids(*first.GetTitleIDs()), "49,50,48,78,52,142,137,114,151");
    EXPECT_EQ(first.GetCycleMode(), 0);
    first.SetActiveItem("1,202406");
    first.SetSeparator(0, 300, 800, 304);
    first.SetSort(11, 50, 2);
    CUIntArray widths;
    widths.Add(60);
    widths.Add(72);
    first.SetPutGridColWidths(widths);
    const std::string saved = SaveModeXml(first);
    COptionModeData second;
    ASSERT_TRUE(LoadModeXml(second, saved.c_str()));
    // Comparing two saved texts covers each attribute that is written: one that is saved but not
    // loaded back would be missing or different in the second text.
    EXPECT_EQ(SaveModeXml(second), saved);
    EXPECT_EQ(Attr(saved, "Separator"), "0,300,800,304");
    EXPECT_EQ(Ids(*second.GetPutGridColWidths()), "60,72");
    EXPECT_EQ(second.GetLoadedSymbolID(), "TXO00.TF");
}

TEST_F(OptionModeDataTest, DefaultsOfConstructionAndOfLoading)
{
    COptionModeData fresh;
    EXPECT_EQ(Ids(*fresh.GetTitleIDs()), "49,50,48,78,51,52");
    EXPECT_EQ(fresh.GetCycleSec(), 5);
    COptionModeData loaded;
    // The three required attributes are given and the optional ones left out, so the values below
    // are what loading falls back on. A sort column or first column of -1 means none is set.
    ASSERT_TRUE(LoadModeXml(loaded, "<Mode Init=\"1\" SymbolID=\"\" Type=\"2\" CycleMode=\"1\"/>"));
    EXPECT_EQ(Ids(*loaded.GetTitleIDs()), "49,50,48,78,51,52");
    EXPECT_EQ(loaded.GetCycleSec(), 5);
    EXPECT_EQ(loaded.GetType(), 2);
    EXPECT_EQ(loaded.GetSortColumn(), -1);
    EXPECT_EQ(loaded.GetFirstCol(), -1);
    EXPECT_EQ(loaded.GetGridAlign(), 1);
    EXPECT_EQ(loaded.GetShowType(), 1);
    EXPECT_TRUE(loaded.GetSeparator().IsRectNull());
}

TEST_F(OptionModeDataTest, AMissingRequiredAttributeFailsKeepingWhatWasReadBeforeIt)
{
    // Reading goes SymbolID, Type, CycleMode and then the optional ones, and stops at the first
    // required one that is missing. In the second case the new symbol is taken, Type stays 1 and
    // CycleSec 30 is not reached, so 9 remains.
    struct {
        const char* pszXml;
        const char* pszSymbol;
        int nType;
    } cases[] = {
        {"<Mode Type=\"2\" CycleMode=\"0\" CycleSec=\"30\"/>", "OLD.TF", 1},
        {"<Mode SymbolID=\"TXO00.TF\" CycleMode=\"0\" CycleSec=\"30\"/>", "TXO00.TF", 1},
        {"<Mode SymbolID=\"TXO00.TF\" Type=\"2\" CycleSec=\"30\"/>", "TXO00.TF", 2},
    };
    for (const auto& c : cases) {
        COptionModeData data;
        // A complete load first gives the object known old values, so that those not overwritten
        // by the failed load can be recognised.
        ASSERT_TRUE(LoadModeXml(data, "<Mode SymbolID=\"OLD.TF\" Type=\"1\" CycleMode=\"1\" CycleSec=\"9\"/>"));
        EXPECT_FALSE(LoadModeXml(data, c.pszXml)) << c.pszXml;
        CString strSymbol;
        data.GetSymbolID(&strSymbol);
        EXPECT_EQ(strSymbol, c.pszSymbol) << c.pszXml;
        EXPECT_EQ(data.GetType(), c.nType) << c.pszXml;
        EXPECT_EQ(data.GetCycleSec(), 9) << c.pszXml;
    }
}

TEST_F(OptionModeDataTest, PagingPeriodsOutsideTheirRangeValidateToThree)
{
    // Periods from 3 to 180 are kept, both ends included. One that is too long is not cut to the
    // upper end: 200 becomes 3, just as 2 and -1 do.
    const struct {
        int nSec;
        int nValid;
    } cases[] = {{2, 3}, {3, 3}, {180, 180}, {200, 3}, {-1, 3}, {10, 10}};
    for (const auto& c : cases) {
        COptionModeData data;
        data.SetCycleSec(c.nSec);
        data.Validate();
        EXPECT_EQ(data.GetCycleSec(), c.nValid) << c.nSec;
    }
}

TEST_F(OptionModeDataTest, ValidatingRewritesTheOldExchangeSuffix)
{
    COptionModeData data;
    ASSERT_TRUE(LoadModeXml(data, "<Mode SymbolID=\"2330.TE\" Type=\"1\" CycleMode=\"1\"/>"));
    // Validate replaces the suffix .TE by .TW and leaves the code before the dot alone.
    data.Validate();
    CString strSymbol;
    data.GetSymbolID(&strSymbol);
    EXPECT_EQ(strSymbol, "2330.TW");
}

TEST_F(OptionModeDataTest, FontsAndSwitchesAreSavedOnlyWhenSet)
{
    COptionModeData data;
    data.SetFontSize(12);
    data.SetTextFontFace("Sans");
    std::string saved = SaveModeXml(data);
    EXPECT_EQ(Attr(saved, "FontSize"), "(none)");
    EXPECT_EQ(Attr(saved, "UseUserFont"), "(none)");
    // With the init flag and the user font flag both set, the font attributes are written. The
    // user list switch was not touched and stays out of the XML.
    data.SetInitFlag(1);
    data.SetUseUserFont(1);
    saved = SaveModeXml(data);
    EXPECT_EQ(Attr(saved, "FontSize"), "12");
    EXPECT_EQ(Attr(saved, "TextFontFace"), "Sans");
    EXPECT_EQ(Attr(saved, "UseUserFont"), "1");
    EXPECT_EQ(Attr(saved, "UseUserList"), "(none)");
}

TEST_F(OptionModeDataTest, ParametersSetTheSymbolOrASubgroupsFirstSymbol)
{
    HANDLE hSub = NULL;
    SymbolInfo first;
    // The expected symbol is read from the lists themselves, so the test does not depend on which
    // stock comes first in the subgroup.
    ASSERT_TRUE(m_hub.m_lists.GetGroupHandle(1, "TWSE,TW50", &hSub, TRUE));
    ASSERT_TRUE(m_hub.m_lists.GetGroupSymbolInfo(hSub, 0, &first));
    // The symbol ends at the first ';' or '|', and a parameter with nothing before it changes
    // nothing. Text with a number before a comma is a path of market, group and subgroup, matched
    // without regard to case; a path that is incomplete or not found keeps the old symbol. Without
    // that number, as in ",abc", the text is taken as a symbol.
    const struct {
        const char* pszParam;
        CString strSymbol;
    } cases[] = {
        {"TXO00.TF;1,2", "TXO00.TF"},
        {";TXO00.TF", "KEPT.TF"},
        {"", "KEPT.TF"},
        {"TXO00.TF|more", "TXO00.TF"},
        {",abc", ",abc"},
        {"1,上市,tw50", first.m_szCode},
        {"1,上市,NOSUCH", "KEPT.TF"},
        {"1,NOSUCH,TW50", "KEPT.TF"},
        {"1,上市", "KEPT.TF"},
    };
    for (const auto& c : cases) {
        COptionModeData data;
        ASSERT_TRUE(LoadModeXml(data, "<Mode SymbolID=\"KEPT.TF\" Type=\"1\" CycleMode=\"1\"/>"));
        data.SetParam(c.pszParam, 0);
        CString strSymbol;
        data.GetSymbolID(&strSymbol);
        EXPECT_EQ(strSymbol, c.strSymbol) << c.pszParam;
    }
}

TEST_F(OptionModeDataTest, SymbolsAreCheckedAgainstTheCatalogueProducts)
{
    COptionModeData data;
    // Without catalogue rows even a good product symbol is refused.
    EXPECT_FALSE(data.CheckSymbol("TXO00.TF", FALSE, FALSE));
    AddCatalogue();
    CString strList;
    ASSERT_TRUE(COptionModeData::GetOptionProductList(&strList));
    // A comma follows each symbol, the last one too.
    EXPECT_EQ(strList, "TXO00.TF,CDO00.TF,");
    // A bare product code such as "CDO" is accepted and stored as given, not completed to
    // "CDO00.TF". With bTestOnly the answer is the same but the stored symbol stays.
    const struct {
        const char* pszSymbol;
        BOOL bTestOnly;
        BOOL bAccepted;
        const char* pszStored;
    } cases[] = {
        {"TXO00.TF", FALSE, TRUE, "TXO00.TF"},
        {"CDO", FALSE, TRUE, "CDO"},
        {"CDO00.TF", TRUE, TRUE, "KEPT.TF"},
        {"2330.TW", FALSE, FALSE, "KEPT.TF"},
        {"", FALSE, FALSE, "KEPT.TF"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(LoadModeXml(data, "<Mode SymbolID=\"KEPT.TF\" Type=\"1\" CycleMode=\"1\"/>"));
        EXPECT_EQ(data.CheckSymbol(c.pszSymbol, FALSE, c.bTestOnly), c.bAccepted) << c.pszSymbol;
        CString strSymbol;
        data.GetSymbolID(&strSymbol);
        EXPECT_EQ(strSymbol, c.pszStored) << c.pszSymbol;
    }
}

TEST_F(OptionModeDataTest, APageWithoutAProductTakesTheCataloguesFirst)
{
    COptionModeData data;
    CString strSymbol;
    EXPECT_FALSE(data.GetSymbolID(&strSymbol));
    AddCatalogue();
    EXPECT_TRUE(data.GetSymbolID(&strSymbol));
    EXPECT_EQ(strSymbol, "TXO00.TF");
    data.ResetActiveSymbol();
    EXPECT_TRUE(data.GetSymbolID(&strSymbol));
    // Clearing and then resetting still ends with a product, because the catalogue has one to
    // offer.
    data.ClearActiveSymbol();
    data.ResetActiveSymbol();
    EXPECT_TRUE(data.GetSymbolID(&strSymbol));
}

TEST_F(OptionModeDataTest, CopyingKeepsTheTargetsInitFlagUnlessCopiedWhole)
{
    COptionModeData source;
    ASSERT_TRUE(LoadModeXml(source, kShipped));
    source.SetInitFlag(1);
    COptionModeData target;
    // Assignment copies the settings but leaves the target's init flag at 0; CopyFrom below brings
    // the flag along as well.
    target = source;
    EXPECT_EQ(target.GetInitFlag(), 0);
    EXPECT_EQ(Ids(*target.GetTitleIDs()), "49,50,48,78,52,142,137,114,151");
    EXPECT_EQ(target.GetLoadedSymbolID(), "TXO00.TF");
    COptionModeData whole;
    whole.CopyFrom(&source);
    EXPECT_EQ(whole.GetInitFlag(), 1);
    EXPECT_EQ(SaveModeXml(whole), SaveModeXml(source));
}

TEST_F(OptionModeDataTest, SettingsNeverSetUpForgetFontsAndWidths)
{
    COptionModeData data;
    CUIntArray widths;
    widths.Add(50);
    data.SetCallGridColWidths(widths);
    data.SetFontSize(14);
    // The init flag protects the widths: the first call keeps them, and after the flag goes back
    // to 0 the second empties them and sets the font size to 0.
    data.SetInitFlag(1);
    data.ClearNonUserSettings();
    EXPECT_EQ(data.GetCallGridColWidths()->GetSize(), 1);
    data.SetInitFlag(0);
    data.ClearNonUserSettings();
    EXPECT_EQ(data.GetCallGridColWidths()->GetSize(), 0);
    EXPECT_EQ(data.GetFontSize(), 0);
}
