/*
 * Loads a small colour resource from a temporary folder and checks how CColorSet reads it, picks
 * styles, maps list IDs and fills the picker groups. The suite writes the script and the XML once
 * and points ZUL_RESOURCES at them; each test then loads the pack, makes it the resource handle
 * and calls LoadConfig, in that order. The loaded tables are shared by all CColorSet objects,
 * while the selected style belongs to the object. The last test covers CReportColorScheme, which
 * needs none of this.
 */
#include "base/ColorSet.h"
#include "base/ReportColorScheme.h"
#include "base/SysParam.h"

#include "platform/gdi/GdiObjects.h"
#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

namespace {

// One resource for the whole program: the tables are the process's and
// are never cleared, so every edge case sits in this one file.
const char* const kColorSetXml = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<Result>
  <Colorset style="0">
    <color ID="20" R="1" G="2" B="3"/>
    <color ID="21" R="10" G="10" B="10"/>
    <color ID="24" R="24" G="24" B="24"/>
    <color ID="618" R="256" G="257" B="258"/>
    <color ID="619" R="9" G="9" B="9"/>
    <color ID="27" R="9" G="9"/>
    <color ID="370" R="1" G="1" B="1"/>
    <color ID="382"><BlockData>sheet 382</BlockData></color>
  </Colorset>
  <Colorset style="2">
    <color ID="20" R="200" G="200" B="200"/>
    <color ID="370"><BlockData>sheet 370</BlockData></color>
  </Colorset>
  <Colorset style="0">
    <color ID="21" R="11" G="11" B="11"/>
  </Colorset>
  <Colorset style="6">
    <color ID="20" R="66" G="66" B="66"/>
  </Colorset>
  <SelectSymbolColor>
    <First>
      <Color List="0" RGB="(255,0,0)"/>
      <Color List="1" RGB="(0,255,0)"/>
      <Color List="5" RGB="(9,9,9)"/>
      <Color List="3" RGB="(0,0,255)"/>
      <Other List="4" RGB="(8,8,8)"/>
    </First>
    <Second>
      <Color List="0" RGB="(1,2,3)"/>
    </Second>
  </SelectSymbolColor>
</Result>
)xml";

class ColorSetTest : public CHeadlessDesktop {
protected:
    static void SetUpTestSuite()
    {
        s_resources = new zultest::CTempFolder;
        mkdir(s_resources->File("TW").c_str(), 0700);
        // Resource 141 of type XML leads to the file written next. No 142 is defined, which the
        // failing LoadConfig below relies on.
        std::ofstream(s_resources->File("TW/colorsets.rc")) << "141 XML \"colorset.xml\"\n";
        std::ofstream(s_resources->File("TW/colorset.xml")) << kColorSetXml;
        // Has to be set before any SetUp loads the pack, so that its resources come from this
        // folder.
        setenv("ZUL_RESOURCES", s_resources->Path().c_str(), 1);
    }
    static void TearDownTestSuite()
    {
        unsetenv("ZUL_RESOURCES");
        delete s_resources;
        s_resources = nullptr;
    }

    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_hPack = ::LoadLibrary("muVersion");
        ASSERT_NE(m_hPack, nullptr);
        AfxSetResourceHandle(m_hPack);
        // Runs for every test. The tables are not cleared in between, but loading the same XML
        // over them again leaves the same values.
        ASSERT_TRUE(CColorSet::LoadConfig(COLORSET_RESOURCE_ID));
    }
    void TearDown() override
    {
        // The handle is reset before the module is freed, so it does not point at an unloaded
        // pack.
        AfxSetResourceHandle(NULL);
        ::FreeLibrary(m_hPack);
        CHeadlessDesktop::TearDown();
    }

    static zultest::CTempFolder* s_resources;
    HMODULE m_hPack = NULL;
};

zultest::CTempFolder* ColorSetTest::s_resources = nullptr;

}

TEST_F(ColorSetTest, StylesComeFromTheResourceAndUnknownOnesStayBlack)
{
    CColorSet set;
    // The tables are already filled here, but this object has not selected a style, so it answers
    // black.
    EXPECT_EQ(set.GetColor(20), 0u);
    // A load that fails leaves the tables as they were: style 0 can still be selected after it.
    EXPECT_FALSE(CColorSet::LoadConfig(142));

    ASSERT_TRUE(set.SelectStyle(0));
    EXPECT_EQ(set.GetColor(20), RGB(1, 2, 3));
    // The later element of a style overwrites only what it names.
    EXPECT_EQ(set.GetColor(21), RGB(11, 11, 11));
    // Index 24 appears only in the first element for style 0 and survives the second one.
    EXPECT_EQ(set.GetColor(24), RGB(24, 24, 24));
    // Each part keeps its low byte: 256, 257 and 258 become 0, 1 and 2. 618 is the last index; 619
    // is in the XML too but reads as 0.
    EXPECT_EQ(set.GetColor(618), RGB(0, 1, 2));
    // Without B, or with RGB on a text index, nothing changes.
    EXPECT_EQ(set.GetColor(27), 0u);
    EXPECT_EQ(set.GetColor(370), 0u);
    EXPECT_EQ(set.GetBlock370(), "");
    EXPECT_EQ(set.GetBlock382(), "sheet 382");
    EXPECT_EQ(set.GetColor(619), 0u);
    EXPECT_EQ(set.GetColor(-1), 0u);

    // Reads a style without selecting it. -1 gives the colour of style 0, which is selected at
    // this point, and 6 lies past the last style, so its element in the XML has no effect.
    EXPECT_EQ(set.GetStyleColor(20, 2), RGB(200, 200, 200));
    EXPECT_EQ(set.GetStyleColor(20, -1), RGB(1, 2, 3));
    EXPECT_EQ(set.GetStyleColor(20, 6), 0u);
    EXPECT_EQ(set.GetStyleColor(619, 0), 0u);
    // Valid styles that the XML does not mention stay black.
    for (int nStyle : {1, 3, 4, 5})
        EXPECT_EQ(set.GetStyleColor(20, nStyle), 0u) << nStyle;

    set.SelectStyle(2);
    EXPECT_EQ(set.GetBlock370(), "sheet 370");
    // An unknown style falls back to style 0 instead of keeping style 2, whose colour 20 is
    // RGB(200, 200, 200).
    set.SelectStyle(7);
    EXPECT_EQ(set.GetColor(20), RGB(1, 2, 3));
}

TEST_F(ColorSetTest, StoredStyleAndAlternateMode)
{
    CColorSet set;
    EXPECT_EQ(set.GetStyle(), 0);
    // SetStyle alone is enough for the cursor IDs, which follow the stored style; SelectStyle is
    // not called for them.
    set.SetStyle(3);
    EXPECT_EQ(set.GetStyle(), 3);
    EXPECT_EQ(set.GetStyleCursorId(), 994);
    EXPECT_EQ(set.GetStyleCursorId2(), 998);
    EXPECT_EQ(set.GetToolCursorBase(), 12060);
    set.SetStyle(1);
    EXPECT_EQ(set.GetStyleCursorId(), 993);
    EXPECT_EQ(set.GetToolCursorBase(), 12030);
    // An unknown style is stored as 0, not ignored: the value before it was 1.
    set.SetStyle(9);
    EXPECT_EQ(set.GetStyle(), 0);

    set.SetStyle(2);
    set.SelectStyle(2);
    // In alternate mode GetStyle answers with the alternate style, here 0. After 5 it gives 2
    // again, the style set and selected above.
    set.SetAltMode(TRUE);
    set.SetAltStyle(0);
    EXPECT_EQ(set.GetStyle(), 0);
    set.SetAltStyle(5);
    EXPECT_EQ(set.GetStyle(), 2);
}

TEST_F(ColorSetTest, ListIdsAndUserColourLists)
{
    CColorSet set;
    EXPECT_FALSE(set.HasListIds());
    // Starts at 7, so the -1 shows that a failed lookup writes the position too.
    int nPosition = 7;
    EXPECT_FALSE(set.LookupListIndex(12, &nPosition));
    EXPECT_EQ(nPosition, -1);
    CStringArray ids;
    ids.Add("12");
    ids.Add("30");
    set.SetListIds(ids);
    EXPECT_TRUE(set.HasListIds());
    // The IDs go in as texts and are looked up as numbers; the result is the place in the list, so
    // 30 is at 1.
    EXPECT_TRUE(set.LookupListIndex(30, &nPosition));
    EXPECT_EQ(nPosition, 1);

    // The first number is the count, 6, and the six colours follow it, so the last one at index 5
    // is 6. A text that does not have this form gives an empty list.
    GetSysParam()->SetFieldColorList("6,1,2,3,4,5,6");
    GetSysParam()->SetSymbolColorList("bad");
    set.ReloadFieldColors();
    set.ReloadSymbolColors();
    ASSERT_EQ(set.GetFieldColors()->GetSize(), 6);
    EXPECT_EQ(set.GetFieldColors()->GetAt(5), 6u);
    EXPECT_EQ(set.GetSymbolColors()->GetSize(), 0);
    // The parameters outlive this test's own objects, so the lists are emptied again for whatever
    // runs next.
    GetSysParam()->SetFieldColorList("");
    GetSysParam()->SetSymbolColorList("");
}

TEST_F(ColorSetTest, PickerGroupsSkipMisnumberedEntries)
{
    CColorSet set;
    // The 1s tell an entry that was written, even with CLR_NONE, from one left alone.
    COLORREF colors[4] = {1, 1, 1, 1};
    // A Color element counts only if its List number equals its place in the group. The third says
    // 5 at place 2 and is skipped; the fourth says 3 at place 3 and goes into the next free slot,
    // colors[2]. The Other element adds nothing although its number fits.
    set.LoadSelectSymbolColors(4, colors, 0);
    EXPECT_EQ(colors[0], RGB(255, 0, 0));
    EXPECT_EQ(colors[1], RGB(0, 255, 0));
    EXPECT_EQ(colors[2], RGB(0, 0, 255));
    // A short group: the rest have no colour.
    EXPECT_EQ(colors[3], CLR_NONE);

    COLORREF second[1] = {1};
    set.LoadSelectSymbolColors(1, second, 1);
    EXPECT_EQ(second[0], RGB(1, 2, 3));
    // For a group that does not exist the array is left untouched, not filled with CLR_NONE.
    COLORREF none[1] = {1};
    set.LoadSelectSymbolColors(1, none, 5);
    EXPECT_EQ(none[0], 1u);
}

TEST(ReportColorScheme, LightAndDarkTables)
{
    CReportColorScheme scheme;
    // A new object starts with scheme 1, the light table; 0 is the dark one.
    EXPECT_EQ(scheme.GetScheme(), 1);
    struct {
        int id;
        COLORREF light;
        COLORREF dark;
    } cases[] = {
        {1, RGB(0, 0, 0), RGB(255, 255, 255)},
        {2, RGB(241, 242, 242), RGB(36, 36, 36)},
        {3, RGB(255, 0, 0), RGB(255, 0, 0)},
        {4, RGB(0, 192, 0), RGB(0, 192, 0)},
        {5, RGB(0, 0, 0), RGB(255, 255, 255)},
        {36, RGB(255, 0, 0), RGB(255, 0, 0)},
        {42, RGB(0, 0, 0), RGB(255, 255, 255)},
        {98, RGB(0, 140, 0), RGB(0, 196, 0)},
        {144, RGB(0, 144, 213), RGB(0, 255, 255)},
        {198, RGB(0, 140, 0), RGB(255, 162, 252)},
        {270, RGB(51, 102, 255), RGB(51, 102, 255)},
        {300, RGB(0, 0, 0), RGB(255, 255, 255)},
    };
    for (const auto& c : cases) {
        scheme.SetScheme(1);
        EXPECT_EQ(scheme.GetColor(c.id), c.light) << c.id;
        scheme.SetScheme(0);
        EXPECT_EQ(scheme.GetColor(c.id), c.dark) << c.id;
    }
    // The loop ended on scheme 0, so reading 1 here shows that an unknown number selects the light
    // table and does not keep the current one.
    scheme.SetScheme(5);
    EXPECT_EQ(scheme.GetScheme(), 1);
}
