/*
 * Loads and saves single pane items and checks the result as XML text or through the item's
 * getters. The first two tests send markup through a load-and-save helper, once for an ordinary
 * tab and once, with TRUE, for the default item, whose rules differ. The later ones build items in
 * code and follow what the save calls write and how a symbol's tools pass through a text command.
 */
#include "panes/PaneItem.h"

#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muUtil/XmlDoc.h"
#include "panes/ModeData.h"
#include "tests/panes/ModeXml.h"
#include "tests/panes/PaneDesktop.h"
#include "tests/panes/KeptModeClasses.h"

#include <gtest/gtest.h>

#include <string>

// The pages here carry made-up settings of every mode.
const CKeptModeClasses kKeptModes;

TEST(PaneItem, ATabKeepsItsParamAndTheModeItShows)
{
    // Only the mode that Param names is kept: with Mode 4, the element for Index 7 is dropped.
    // Mode 17 is out of range, so it comes back as 0 without its element, and the empty
    // ToolDataCommand is not written. A Param without SyncID, or no Param at all, fails.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"<Modes><Param Rect=\"1,2,3,4\" Mode=\"4\" SyncID=\"2\" PaneName=\"a\"/><Mode Index=\"7\" F=\"1\"/>"
         "<Mode Index=\"4\" Init=\"1\"><Col W=\"5\"/></Mode></Modes>",
            "<Modes><Param Rect=\"1,2,3,4\" Mode=\"4\" SyncID=\"2\" PaneName=\"a\"/>"
            "<Mode Index=\"4\" Init=\"1\"><Col W=\"5\"/></Mode></Modes>"},
        {"<Modes><Param Rect=\"0,0,1,1\" Mode=\"17\" SyncID=\"-1\" ToolDataCommand=\"\"/>"
         "<Mode Index=\"17\"/></Modes>",
            "<Modes><Param Rect=\"0,0,1,1\" Mode=\"0\" SyncID=\"-1\"/></Modes>"},
        {"<Modes><Param Rect=\"0,0,1,1\" Mode=\"5\" SyncID=\"-1\"/></Modes>",
            "<Modes><Param Rect=\"0,0,1,1\" Mode=\"5\" SyncID=\"-1\"/></Modes>"},
        {"<Modes><Param Rect=\"0,0,1,1\" Mode=\"5\"/></Modes>", "failed"},
        {"<Modes/>", "failed"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.out, LoadAndSaveItem(c.in)) << c.in;
}

TEST(PaneItem, TheDefaultItemNeedsItsOwnModeAndWritesOnlyInitialisedModes)
{
    // The modes come back in index order, 6, 7, 4, 9 becoming 4, 6, 9, and a missing Init counts
    // as 1. Unlike a tab, this item fails when Param names mode 4 and no element carries it; mode
    // 0 needs none.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        // Every mode round-trips, the one marked not in use is dropped.
        {"<Page><Param Rect=\"0,0,0,0\" Mode=\"4\" SyncID=\"-1\"/><Mode Index=\"6\" Init=\"1\" A=\"x\"/>"
         "<Mode Index=\"7\" Init=\"0\" B=\"y\"/><Mode Index=\"4\" Init=\"1\"><Col W=\"5\"/></Mode>"
         "<Mode Index=\"9\" C=\"z\"/></Page>",
            "<Page><Param Rect=\"0,0,0,0\" Mode=\"4\" SyncID=\"-1\"/><Mode Index=\"4\" Init=\"1\"><Col W=\"5\"/>"
            "</Mode><Mode Index=\"6\" Init=\"1\" A=\"x\"/><Mode Index=\"9\" Init=\"1\" C=\"z\"/></Page>"},
        {"<Page><Param Rect=\"0,0,0,0\" Mode=\"4\" SyncID=\"-1\"/><Mode Index=\"2\" Init=\"1\"/></Page>", "failed"},
        {"<Page><Param Rect=\"0,0,0,0\" Mode=\"0\" SyncID=\"-1\"/></Page>",
            "<Page><Param Rect=\"0,0,0,0\" Mode=\"0\" SyncID=\"-1\"/></Page>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.out, LoadAndSaveItem(c.in, TRUE)) << c.in;
}

TEST(PaneItem, SettingsNotInUseAreNotSavedAndParametersReachTheActiveMode)
{
    CPaneItem item;
    item.SetMode(5);
    item.CreateModeData(5);
    CXmlDoc out;
    out.LoadString("<Modes/>");
    IAttrSet* pOut = CXmlAttrSet::Create(out.GetRoot(), TRUE);
    // The mode's data exists but was never initialised, so the save succeeds with Param alone.
    EXPECT_TRUE(item.SaveActiveMode(pOut, 109));
    EXPECT_EQ(std::string(CXmlAttrSet::RawXmlOf(pOut)),
        "<Modes><Param Rect=\"0,0,0,0\" Mode=\"5\" SyncID=\"-1\"/></Modes>");
    pOut->Release();

    EXPECT_EQ(item.GetModeData(0), nullptr);
    // A second create for the same mode gives null and leaves the first data in place; GetModeData
    // is the way to reach it.
    EXPECT_EQ(item.CreateModeData(5), nullptr);
    EXPECT_EQ(item.GetModeData(5)->GetMode(), 5);
    item.SetDefault();
    EXPECT_EQ(item.ClearAllNonUserSettings(), 16);
}

class PaneItemListTest : public CPaneDesktop {};

TEST_F(PaneItemListTest, TwoTabsOfOneListWriteItOnce)
{
    CPaneItem first;
    CPaneItem second;
    CPaneItem unlisted;
    for (CPaneItem* pItem : {&first, &second}) {
        pItem->SetMode(4);
        dynamic_cast<CSymbolModeData*>(pItem->CreateModeData(4))->m_listID.SetData(6, "Mine", 0);
    }
    unlisted.SetMode(5);
    unlisted.CreateModeData(5);
    CXmlDoc out;
    out.LoadString("<SymbolList><A/><B/><C/></SymbolList>");
    // One map goes through all the calls, which is how the second tab learns that list 6 is
    // already written: A gets ListID, B stays bare. C stays bare because its item was given no
    // list. The calls return TRUE either way.
    CMapStringToPtr seen;
    const char* names[] = {"A", "B", "C"};
    CPaneItem* items[] = {&first, &second, &unlisted};
    for (int i = 0; i < 3; ++i) {
        IAttrSet* pSet = CXmlAttrSet::Create(out.GetRoot().child(names[i]), TRUE);
        EXPECT_TRUE(items[i]->SaveListID(pSet, &seen));
        EXPECT_TRUE(items[i]->SaveTitle(pSet, &seen));
        pSet->Release();
    }
    EXPECT_FALSE(first.SaveListID(NULL, NULL));
    IAttrSet* pAll = CXmlAttrSet::Create(out.GetRoot(), FALSE);
    EXPECT_EQ(std::string(CXmlAttrSet::RawXmlOf(pAll)),
        "<SymbolList><A ListID=\"" + std::string(CListID(6, "Mine").GetStringForList()) + "\"/><B/><C/></SymbolList>");
    pAll->Release();
}

TEST(PaneItem, ToolsAreKeptOnceAndComeBackThroughTheToolCommand)
{
    CPaneItem item;
    item.SetToolSymbol("2330.TW");
    CToolRecord line;
    line.nToolID = 3;
    line.nFrequency = 8;
    line.strSubChart = "1002,5,10,20,1";
    line.anchors[0] = {20240603, 0, 600.5, 12};
    line.anchors[1] = {20240610, 0, 612.25, 17};
    CToolRecord box = line;
    box.nToolID = 19;
    // Punctuation that could clash with separators in the command text has to survive the trip
    // into the copy below.
    box.text.strText = "a;b,c|[x]";
    item.AddTool(line);
    item.AddTool(line);
    item.AddTool(box);
    // Three adds leave two tools, because a record equal to one already held is not added again.
    ASSERT_EQ(item.GetToolCount(), 2);
    EXPECT_FALSE(item.GetToolDataCommand().IsEmpty());

    // A copy keeps the command, not the tools, and loads them for its symbol.
    CPaneItem copy(item);
    EXPECT_EQ(copy.GetToolCount(), 0);
    copy.SetToolSymbol("2330.TW");
    EXPECT_EQ(copy.GetToolList(), item.GetToolList());
    copy.SetToolSymbol("2317.TW");
    EXPECT_EQ(copy.GetToolCount(), 0);
    // Another symbol's tools join the text; this symbol's stay in it.
    copy.AddTool(line);
    copy.SetToolSymbol("2330.TW");
    EXPECT_EQ(copy.GetToolList(), item.GetToolList());
    copy.SetToolSymbol("2317.TW");
    EXPECT_EQ(copy.GetToolCount(), 1);

    // These are positions in the list, not tool ids: removing position 0 takes the line and leaves
    // the box, tool 19.
    const int first[] = {0};
    EXPECT_EQ(item.RemoveTools(first, 1), 1);
    ASSERT_EQ(item.GetToolCount(), 1);
    EXPECT_EQ(item.GetToolList()[0].nToolID, 19);
    item.AddTool(line);
    // NULL with a count of 0 removes everything, here the box and the line added again, and the
    // command empties with it.
    EXPECT_EQ(item.RemoveTools(NULL, 0), 2);
    EXPECT_EQ(item.GetToolCount(), 0);
    EXPECT_TRUE(item.GetToolDataCommand().IsEmpty());
}
