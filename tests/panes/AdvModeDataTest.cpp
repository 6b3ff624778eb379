/*
 * Checks how the advance/decline settings are read from XML, written back, copied and repaired.
 * Most tests go through the helpers of ModeXml.h, which load a stored mode and compare what is
 * saved again, so the attribute names and their order in the strings are part of what is tested.
 * Font defaults come from the shared system parameters, which the first test sets before it loads.
 */
#include "panes/AdvModeData.h"

#include "base/SysParam.h"
#include "panes/ModeDataClassTable.h"
#include "tests/panes/ModeXml.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The advance/decline tab of the shipped index page, written bare.
const char kShippedTab[] = "<Modes Index=\"0\"><Param Rect=\"1,601,999,999\" Mode=\"3\" SyncID=\"0\"/>"
                           "<Mode Index=\"3\" Init=\"1\"/></Modes>";

} // namespace

TEST(AdvModeData, TheShippedBareTabLoadsWithTheDefaultsAndSavesThemWhole)
{
    EXPECT_EQ(GetModeDataClass(3), RUNTIME_CLASS(CAdvModeData));
    GetSysParam()->SetDefaultFontSize(13);
    GetSysParam()->SetFonts("TextFace", "DigitFace");
    EXPECT_EQ(LoadAndSaveItem(kShippedTab),
        "<Modes><Param Rect=\"1,601,999,999\" Mode=\"3\" SyncID=\"0\"/><Mode Index=\"3\" Init=\"1\" ShowTitle=\"1\" "
        "FontSize=\"13\" TextFontFace=\"TextFace\" DigitFontFace=\"DigitFace\" AdvID=\"1\" Type=\"1\" Overlap=\"0\" "
        "LineWidth=\"2\"/></Modes>");

    std::string strBad = kShippedTab;
    // The 8 is the length of Init="1", so the attribute is put back with an AdvID that is not a
    // number behind it.
    strBad.replace(strBad.find("Init=\"1\""), 8, "Init=\"1\" AdvID=\"x\"");
    EXPECT_EQ(LoadAndSaveItem(strBad.c_str()), "failed");
}

TEST(AdvModeData, AttributesComeBackAsTheyWereWritten)
{
    ExpectWrittenBackAsStored<CAdvModeData>({
        "<Mode Init=\"1\" ShowTitle=\"0\" FontSize=\"20\" TextFontFace=\"T\" DigitFontFace=\"D\" AdvID=\"11\" "
        "Type=\"3\" Overlap=\"1\" LineWidth=\"4\" UseUserFont=\"1\" UseUserSymbol=\"1\"/>",
        "<Mode Init=\"0\" ShowTitle=\"1\" AdvID=\"0\" Type=\"2\" Overlap=\"0\" LineWidth=\"2\"/>",
    });

    CAdvModeData data;
    // Both values are set away from their defaults first; the XML names neither, so the load has
    // to reset them to 0 and 2.
    data.SetOverlap(1);
    data.SetLineWidth(5);
    ASSERT_TRUE(LoadModeXml(data, "<Mode Init=\"0\" ShowTitle=\"1\" AdvID=\"5\" Type=\"1\"/>"));
    EXPECT_EQ(data.GetOverlap(), 0);
    EXPECT_EQ(data.GetLineWidth(), 2);
    EXPECT_EQ(data.GetAdvID(), 5);

    CAdvModeData copy;
    copy.CopyFrom(&data);
    EXPECT_EQ(SaveModeXml(copy), SaveModeXml(data));
}

TEST(AdvModeData, AnUnreadableValueFailsTheLoadAndChangesNothing)
{
    const char* kStored = "<Mode Init=\"1\" ShowTitle=\"0\" FontSize=\"20\" TextFontFace=\"T\" DigitFontFace=\"D\" "
                          "AdvID=\"7\" Type=\"3\" Overlap=\"1\" LineWidth=\"3\"/>";
    // Digits alone are not enough: 9999999999 does not fit a 32-bit int. An empty Type is refused
    // as well.
    ExpectUnreadableValuesChangeNothing<CAdvModeData>(kStored, {
        {"ShowTitle", "yes"}, {"AdvID", "a"}, {"Type", ""}, {"Overlap", "on"}, {"LineWidth", "2px"},
        {"UseUserFont", "9999999999"},
    });
}

TEST(AdvModeData, ValidateRepairsASeriesOutsideOneToTwelve)
{
    // A series out of range resets the type too: 13 with type 2 becomes 1 with type 1, while 12
    // with type 2 stays.
    const struct {
        int nAdvID;
        int nType;
        int nExpectedID;
        int nExpectedType;
    } cases[] = {{0, 2, 1, 1}, {1, 3, 1, 3}, {12, 2, 12, 2}, {13, 2, 1, 1}, {-1, 4, 1, 1}};
    for (const auto& c : cases) {
        CAdvModeData data;
        data.SetAdvID(c.nAdvID);
        data.SetType(c.nType);
        data.Validate();
        EXPECT_EQ(data.GetAdvID(), c.nExpectedID) << c.nAdvID;
        EXPECT_EQ(data.GetType(), c.nExpectedType) << c.nAdvID;
        EXPECT_NE(data.GetFontSize(), 0) << "the base's repairs run too";
    }
}
