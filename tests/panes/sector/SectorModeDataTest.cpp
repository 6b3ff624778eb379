/*
 * Checks the settings that a sector pane keeps in its Mode element: loading, saving, defaults,
 * limits of the accessors and copying. A typical case loads an element with LoadModeXml, changes
 * some fields, saves with SaveModeXml and compares the whole text or one attribute picked out by
 * Attr. The font case also sets the shared system parameters, which supply a face when the element
 * names none.
 */
#include "panes/sector/SectorModeData.h"

#include "base/SysParam.h"
#include "panes/ModeDataClassTable.h"
#include "panes/PaneItem.h"
#include "panes/sector/SectorModeData_Unused.h"
#include "tests/panes/ModeXml.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What the shipped index page stores for its sector pane.
const char kShipped[] = "<Mode Init=\"1\" ShowTitle=\"1\" GroupID=\"\" GroupIdx=\"1\" GroupSubIdx=\"1,1\" ShowTable=\"1\" "
                        "ShowTab=\"1\" Layout=\"2\" Type=\"1\" SortType=\"0\"/>";

// The leading space and the opening quote are part of the key, so "Type" does not match inside
// "SortType". A missing attribute gives "(none)", which keeps it apart from one saved empty.
std::string Attr(const std::string& xml, const std::string& name)
{
    const std::string key = " " + name + "=\"";
    const size_t at = xml.find(key);
    if (at == std::string::npos)
        return "(none)";
    const size_t start = at + key.size();
    return xml.substr(start, xml.find('"', start) - start);
}

} // namespace

TEST(SectorModeData, ModeNineCreatesTheSectorSettings)
{
    EXPECT_EQ(GetModeDataClass(9), RUNTIME_CLASS(CSectorModeData));
    CPaneItem item;
    CModeData* pData = item.CreateModeData(9);
    ASSERT_NE(dynamic_cast<CSectorModeData*>(pData), nullptr);
    EXPECT_EQ(pData->GetMode(), 9);
    EXPECT_EQ(dynamic_cast<CSectorModeData_Unused*>(pData), nullptr);
}

TEST(SectorModeData, ALoadedPageSavesAndLoadsBackTheSame)
{
    CSectorModeData first;
    ASSERT_TRUE(LoadModeXml(first, kShipped));
    first.SetActiveSymbolID(0, "TSE24.TW");
    first.SetScreenStart(0, 3);
    first.SetShowField(4, 0);
    const std::string saved = SaveModeXml(first);
    CSectorModeData second;
    ASSERT_TRUE(LoadModeXml(second, saved.c_str()));
    EXPECT_EQ(SaveModeXml(second), saved);
    // Three slots are saved, each followed by a comma, so a symbol in slot 0 alone leaves three
    // commas.
    EXPECT_EQ(Attr(saved, "ActiveSymbolID"), "TSE24.TW,,,");
    EXPECT_EQ(Attr(saved, "ShowField"), "1,1,1,1,0,1,1,1");
    EXPECT_EQ(second.GetGroupSubIdx(), "1,1");
}

TEST(SectorModeData, DefaultsDifferBetweenConstructionAndLoading)
{
    CSectorModeData fresh;
    EXPECT_EQ(Attr(SaveModeXml(fresh), "CycleMode"), "0");
    CSectorModeData loaded;
    ASSERT_TRUE(LoadModeXml(loaded, kShipped));
    // The shipped element has no CycleMode, so the 1 comes from the loader's default, while
    // construction leaves 0.
    EXPECT_EQ(loaded.GetCycleMode(), 1);
    EXPECT_EQ(loaded.GetCycleSec(), 5);
    EXPECT_EQ(loaded.GetSortColumn(), -1);
    EXPECT_EQ(loaded.GetCSTabType(), 1);
    EXPECT_EQ(loaded.GetShowChart(), 1);
    EXPECT_TRUE(loaded.HasShownField());
}

TEST(SectorModeData, TheRetiredAreasReadAndSaveAsOff)
{
    CSectorModeData data;
    ASSERT_TRUE(LoadModeXml(data, "<Mode Init=\"1\" ShowTitle=\"1\" GroupID=\"\" ShowTable=\"1\" ShowTab=\"1\" "
                                  "Layout=\"2\" Type=\"1\" SortType=\"0\" ShowIdxInfo=\"1\" ShowScatter=\"1\"/>"));
    // Must come before the getters: reading an area also switches its stored value off, so the
    // same attribute is "1" here and "0" in the later save.
    EXPECT_EQ(Attr(SaveModeXml(data), "ShowIdxInfo"), "1");
    EXPECT_EQ(data.GetShowIdxInfo(), 0);
    EXPECT_EQ(data.GetShowScatter(), 0);
    const std::string saved = SaveModeXml(data);
    EXPECT_EQ(Attr(saved, "ShowIdxInfo"), "0");
    EXPECT_EQ(Attr(saved, "ShowScatter"), "0");
}

TEST(SectorModeData, AccessorRules)
{
    CSectorModeData data;
    data.SetSortColumn(4);
    // The sort column reads as -1 while the sort type is 0; with type 1 the column set comes back.
    EXPECT_EQ(data.GetSortColumn(), -1);
    data.SetSortType(1)->SetSortColumn(4);
    EXPECT_EQ(data.GetSortColumn(), 4);
    // The flags run from 0 to 7. Reading past them gives 0, and setting one at -1 changes nothing.
    EXPECT_EQ(data.GetShowField(8), 0);
    data.SetShowField(-1, 0);
    EXPECT_TRUE(data.HasShownField());
    for (int i = 0; i < 8; ++i)
        data.SetShowField(i, 0);
    EXPECT_FALSE(data.HasShownField());

    CSectorModeData loaded;
    ASSERT_TRUE(LoadModeXml(loaded, "<Mode Init=\"1\" ShowTitle=\"1\" GroupID=\"\" ShowTable=\"1\" ShowTab=\"1\" "
                                    "Layout=\"2\" Type=\"1\" SortType=\"0\" ActiveSymbolID=\"A,\" ScreenStart=\"7\"/>"));
    EXPECT_EQ(loaded.GetActiveSymbolID(0), "A");
    EXPECT_EQ(loaded.GetActiveSymbolID(2), "");
    EXPECT_EQ(loaded.GetScreenStart(0), 7u);
    EXPECT_EQ(loaded.GetScreenStart(1), 0u);
    loaded.SetActiveSymbolID(2, "C");
    // Slot 3 is past the last of the three, so "D" is dropped and the save gives "A,,C,". The sort
    // state at 5 is ignored likewise.
    loaded.SetActiveSymbolID(3, "D");
    EXPECT_EQ(Attr(SaveModeXml(loaded), "ActiveSymbolID"), "A,,C,");
    loaded.SetSortState(5, 1);
    EXPECT_EQ(Attr(SaveModeXml(loaded), "SortState"), "0,0,0");
}

TEST(SectorModeData, FontsAreWrittenOnlyWithInitAndAValue)
{
    GetSysParam()->SetFonts("TextFace", "DigitFace");
    struct Case {
        const char* pszLoad;
        const char* pszFontSize;
        const char* pszFace;
    } cases[] = {
        {"<Mode Init=\"1\" FontSize=\"20\" TextFontFace=\"T\" ShowTitle=\"1\" GroupID=\"\" ShowTable=\"1\" ShowTab=\"1\" "
         "Layout=\"2\" Type=\"1\" SortType=\"0\"/>", "20", "T"},
        {"<Mode Init=\"0\" FontSize=\"20\" TextFontFace=\"T\" ShowTitle=\"1\" GroupID=\"\" ShowTable=\"1\" ShowTab=\"1\" "
         "Layout=\"2\" Type=\"1\" SortType=\"0\"/>", "(none)", "(none)"},
        {"<Mode Init=\"1\" ShowTitle=\"1\" GroupID=\"\" ShowTable=\"1\" ShowTab=\"1\" Layout=\"2\" Type=\"1\" "
         "SortType=\"0\"/>", "(none)", "TextFace"},
    };
    // With Init 0 neither font attribute is saved, even though both were loaded. With Init 1 a
    // missing size stays out, while a missing face is filled from the system's text face.
    for (const Case& c : cases) {
        CSectorModeData data;
        ASSERT_TRUE(LoadModeXml(data, c.pszLoad)) << c.pszLoad;
        const std::string saved = SaveModeXml(data);
        EXPECT_EQ(Attr(saved, "FontSize"), c.pszFontSize) << c.pszLoad;
        EXPECT_EQ(Attr(saved, "TextFontFace"), c.pszFace) << c.pszLoad;
    }
}

TEST(SectorModeData, APageWithoutAnAttributeOfNoDefaultFailsKeepingWhatWasRead)
{
    for (const char* pszMissing : {"ShowTitle", "Layout", "Type", "SortType"}) {
        std::string xml = kShipped;
        const std::string key = std::string(" ") + pszMissing + "=\"";
        const size_t at = xml.find(key);
        // Cuts from the space before the name through the closing quote, so the rest stays well
        // formed.
        xml.erase(at, xml.find('"', at + key.size()) + 1 - at);
        CSectorModeData data;
        // 5 does not occur in the shipped element, so a field still at 5 was never read. ShowTitle
        // becomes 1 even when a later attribute makes the load fail, and stays 5 only when it is
        // the missing one.
        data.SetShowTitle(5)->SetLayout(5)->SetType(5)->SetSortType(5);
        EXPECT_FALSE(LoadModeXml(data, xml.c_str())) << pszMissing;
        EXPECT_EQ(std::string(pszMissing) == "ShowTitle" ? 5 : 1, data.GetShowTitle()) << pszMissing;
    }
}

TEST(SectorModeData, CopiesCarryEveryFieldAndTheUnusedClassCopiesAlike)
{
    CSectorModeData source;
    ASSERT_TRUE(LoadModeXml(source, kShipped));
    // These values differ from the shipped ones, so a field left out of the copy would show in the
    // saved text.
    source.SetType(3)->SetChartRotate(1)->SetDynamic(2);
    source.SetGroupIdx("3");
    source.SetActiveSymbolID(1, "X");
    CSectorModeData copy;
    copy.CopyFrom(&source);
    EXPECT_EQ(SaveModeXml(copy), SaveModeXml(source));
    CSectorModeData_Unused unused;
    unused.CopyFrom(&source);
    EXPECT_EQ(SaveModeXml(unused), SaveModeXml(source));
    // Copying an object onto itself must leave its fields as they are.
    unused.CopyFrom(&unused);
    EXPECT_EQ(unused.GetType(), 3);
}
