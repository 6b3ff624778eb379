/*
 * Checks how a menu tree is built from XML: which elements become entries, where separators land,
 * how attributes are read and how deep popups may nest. Both tests parse a document, pass its root
 * to BuildMenuItems and walk the resulting children by index.
 */
#include "pages/MenuItemDef.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <string>

namespace {

// Nine elements give six places. The first item and B lack a usable address, one popup lacks a
// caption, and Other is no menu element, so these four vanish. The separator is element 2 but only
// one entry precedes it, so place 1 is filled with a null that callers of GetChild must expect.
TEST(MenuItemDef, EntriesFollowTheElementRules)
{
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(R"(<Menu>
  <MenuItem Text="dropped, no address"/>
  <PopupMenu Text="kept, though empty"/>
  <MenuItem Text=""/>
  <MenuItem Text="A" Url="page://a" Code="007" ExtType="1" ExtParam="x%s"/>
  <MenuItem Text="B" Url="://b"/>
  <MenuItem Text="C" Url="http://c" Code="7a"/>
  <PopupMenu><MenuItem Text="no caption popup" Url="page://p"/></PopupMenu>
  <PopupMenu Text="P"><MenuItem Text="D" Url="page://d"/></PopupMenu>
  <Other Text="E" Url="page://e"/>
</Menu>)"));
    CTopMenuDef menu;
    menu.BuildMenuItems(doc.document_element());

    // The separator stands at its element's position; the dropped item
    // before it leaves an empty slot.
    ASSERT_EQ(menu.GetChildCount(), 6);
    ASSERT_NE(menu.GetChild(0), nullptr);
    EXPECT_EQ(menu.GetChild(0)->GetChildCount(), 0);
    EXPECT_EQ(menu.GetChild(1), nullptr);
    CString str;
    ASSERT_NE(menu.GetChild(2), nullptr);
    EXPECT_TRUE(menu.GetChild(2)->GetAttr("Text", str));
    EXPECT_EQ(str, "");

    const CMenuItemDef* pA = menu.GetChild(3);
    int n = 0;
    // The leading zeros do not make the number octal, and 007 reads as 7.
    ASSERT_TRUE(pA->GetIntAttr("Code", n));
    EXPECT_EQ(n, 7);
    ASSERT_TRUE(pA->GetIntAttr("ExtType", n));
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(pA->GetAttr("ExtParam", str));
    EXPECT_EQ(str, "x%s");

    const CMenuItemDef* pC = menu.GetChild(4);
    EXPECT_TRUE(pC->GetAttr("Url", str));
    EXPECT_EQ(str, "http://c");
    // A number followed by other characters is refused as a whole, not read as 7.
    EXPECT_FALSE(pC->GetIntAttr("Code", n));

    const CMenuItemDef* pP = menu.GetChild(5);
    EXPECT_TRUE(pP->GetAttr("Text", str));
    EXPECT_EQ(str, "P");
    ASSERT_EQ(pP->GetChildCount(), 1);
    EXPECT_TRUE(pP->GetChild(0)->GetAttr("Url", str));
    EXPECT_EQ(str, "page://d");
}

// Each level a popup and an item; the popups beyond the bound are dropped,
// the items above them kept.
TEST(MenuItemDef, PopupsNestNoDeeperThanTheBound)
{
    const int nLevels = 100000;
    std::string xml = "<Menu>";
    // The item comes before the popup at each level, so the walk below finds the item at place 0
    // and the next level at place 1.
    for (int i = 0; i < nLevels; ++i)
        xml += "<MenuItem Text=\"I\" Url=\"page://i\"/><PopupMenu Text=\"P\">";
    for (int i = 0; i < nLevels; ++i)
        xml += "</PopupMenu>";
    xml += "</Menu>";
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(xml.c_str()));
    CTopMenuDef menu;
    menu.BuildMenuItems(doc.document_element());

    int nDepth = 0;
    // The top menu counts as the first level, so a bound of 3 would mean it and two popups below
    // it. The last level has only its item, which ends the walk.
    for (const CMenuItemDef* pLevel = &menu; pLevel != nullptr; ++nDepth) {
        ASSERT_GE(pLevel->GetChildCount(), 1);
        CString str;
        EXPECT_TRUE(pLevel->GetChild(0)->GetAttr("Url", str));
        pLevel = pLevel->GetChildCount() > 1 ? pLevel->GetChild(1) : nullptr;
    }
    EXPECT_EQ(nDepth, CMenuItemDef::kMaxMenuDepth);
}

} // namespace
