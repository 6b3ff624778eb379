/*
 * Exercises the bar settings from creation by mode number through loading, saving and copying.
 * Their two lists, the bars and the selected ones, are stored as comma-separated numbers, and the
 * tests hold apart a list that is absent, which takes a default, and one that is present but
 * empty, which stays empty. Values and Fill turn the MFC arrays into vectors and back so that
 * whole lists can be compared.
 */
#include "panes/BarModeData.h"

#include "base/SysParam.h"
#include "outside/MULog/MULog.h"
#include "panes/ModeDataClassTable.h"
#include "panes/PaneItem.h"
#include "platform/test/TempFolder.h"
#include "tests/panes/ModeXml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<UINT> Values(CUIntArray& values)
{
    return std::vector<UINT>(values.GetData(), values.GetData() + values.GetSize());
}

// Returns the array it was given, so one array can be refilled inside successive setter calls; the
// old contents go first.
CUIntArray& Fill(CUIntArray& values, const std::vector<UINT>& from)
{
    values.RemoveAll();
    for (UINT nValue : from)
        values.Add(nValue);
    return values;
}

} // namespace

TEST(BarModeData, TheFrameworkCreatesItForModeTwo)
{
    EXPECT_EQ(GetModeDataClass(2), RUNTIME_CLASS(CBarModeData));
    CPaneItem item;
    CModeData* pData = item.CreateModeData(2);
    ASSERT_NE(dynamic_cast<CBarModeData*>(pData), nullptr);
    EXPECT_EQ(pData->GetMode(), 2);
}

TEST(BarModeData, AttributesComeBackAsTheyWereWritten)
{
    ExpectWrittenBackAsStored<CBarModeData>({
        "<Mode Init=\"1\" ShowTitle=\"0\" FontSize=\"20\" TextFontFace=\"T\" DigitFontFace=\"D\" BarID=\"5,3,61\" "
        "Select=\"61,5\" UseUserFont=\"1\" UseUserList=\"1\" UseUserSymbol=\"1\"/>",
        // Empty lists stay empty rather than taking the one-bar default.
        "<Mode Init=\"1\" ShowTitle=\"1\" FontSize=\"14\" TextFontFace=\"T\" DigitFontFace=\"D\" BarID=\"\" Select=\"\"/>",
        // Without Init the fonts read are not written.
        "<Mode Init=\"0\" ShowTitle=\"1\" BarID=\"3\" Select=\"3\"/>",
    });
}

TEST(BarModeData, ABareStoredModeTakesTheDefaults)
{
    GetSysParam()->SetFonts("TextFace", "DigitFace");
    CBarModeData data;
    // This first load leaves other values in every field checked below, so the bare second one
    // must put the defaults back and not just skip what is absent.
    ASSERT_TRUE(LoadModeXml(data, "<Mode Init=\"1\" ShowTitle=\"0\" BarID=\"7,8\" Select=\"8\" FontSize=\"20\"/>"));
    ASSERT_TRUE(LoadModeXml(data, "<Mode Index=\"2\" Init=\"1\"/>"));
    EXPECT_EQ(data.GetShowTitle(), 1);
    EXPECT_EQ(Values(data.GetBarIDs()), std::vector<UINT>{3});
    EXPECT_EQ(Values(data.GetSelect()), std::vector<UINT>{3});
    EXPECT_EQ(data.GetFontSize(), 0);
    EXPECT_EQ(data.GetTextFontFace(), "TextFace");
    EXPECT_EQ(data.GetDigitFontFace(), "DigitFace");
    EXPECT_EQ(data.GetUseUserFont(), 0);
}

TEST(BarModeData, AnUnreadableValueFailsTheLoadAndChangesNothing)
{
    const char* kStored = "<Mode Init=\"1\" ShowTitle=\"0\" FontSize=\"20\" TextFontFace=\"T\" DigitFontFace=\"D\" "
                          "BarID=\"5,3\" Select=\"5\" UseUserList=\"1\"/>";
    ExpectUnreadableValuesChangeNothing<CBarModeData>(kStored, {
        {"ShowTitle", "yes"}, {"BarID", "3,x"}, {"Select", "-"}, {"FontSize", "big"}, {"UseUserSymbol", "1.5"},
    });
}

TEST(BarModeData, TheLogNamesTheUnreadableAttributeAndItsText)
{
    zultest::CTempFolder folder;
    ASSERT_TRUE(MULogInit(folder.Path().c_str(), 0, MULOG_DEFAULT_LEVELS, FALSE, FALSE, 7));
    CBarModeData data;
    EXPECT_FALSE(LoadModeXml(data, "<Mode Init=\"1\" ShowTitle=\"1\" BarID=\"3,x\" Select=\"3\"/>"));
    // The log is closed before the folder's text is searched, so the search sees the finished log.
    MULogFini();
    EXPECT_NE(folder.AllText().find("CBarModeData::Load() - mode 2: attribute \"BarID\" has the unreadable value "
                                    "\"3,x\""),
        std::string::npos)
        << folder.AllText();
}

TEST(BarModeData, CopiesAndSettersReplaceTheListsWholly)
{
    CBarModeData source;
    source.SetShowTitle(0);
    CUIntArray ids;
    source.SetBarIDs(Fill(ids, {5, 7}));
    // The same array is refilled with 7 here, so the bar list stays 5, 7 only if SetBarIDs took a
    // copy of the numbers.
    source.SetSelect(Fill(ids, {7}));
    source.SetFontSize(18);

    CBarModeData copy;
    copy.CopyFrom(&source);
    EXPECT_EQ(Values(copy.GetBarIDs()), (std::vector<UINT>{5, 7}));
    EXPECT_EQ(Values(copy.GetSelect()), std::vector<UINT>{7});
    EXPECT_EQ(copy.GetShowTitle(), 0);
    EXPECT_EQ(copy.GetFontSize(), 18);
    // Growing the copy's list must leave the source at two entries, which shows that the lists are
    // not shared.
    copy.GetBarIDs().Add(9);
    EXPECT_EQ(source.GetBarIDs().GetSize(), 2);

    copy.SetBarIDs(Fill(ids, {}));
    EXPECT_EQ(copy.GetBarIDs().GetSize(), 0);
    // The setter is handed its own list; emptying the target before reading the argument would
    // lose the 7.
    copy.SetSelect(copy.GetSelect());
    EXPECT_EQ(Values(copy.GetSelect()), std::vector<UINT>{7});

    // A plain CModeData carries no bar settings, so copying from it has to leave the font size at
    // 18.
    CModeData other;
    copy.CopyFrom(&other);
    EXPECT_EQ(copy.GetFontSize(), 18) << "settings of another mode are not copied";
}
