/*
 * Checks that a user pane's settings survive saving, loading and copying, and which addresses its
 * HTML window agrees to load. The settings go through XML text in both directions, so attributes
 * the class does not read can be followed as well. A bare element shows the defaults. The address
 * checks call static functions and need no window.
 */
#include "html/user/UserHtmlSink.h"
#include "html/user/UserPaneModeData.h"

#include "panes/ModeDataClassTable.h"
#include "tests/panes/ModeXml.h"

#include <gtest/gtest.h>

TEST(UserPaneModeData, AddressAndScrollBarsComeBackWithTheAttributesItDoesNotRead)
{
    // Mode number 13 must lead to this class, or a saved user pane would load with other settings.
    EXPECT_EQ(GetModeDataClass(13), RUNTIME_CLASS(CUserPaneModeData));
    CUserPaneModeData data;
    ASSERT_TRUE(LoadModeXml(data, "<Mode Init=\"1\" LinkAddr=\"https://example.org/a\" ShowScroll=\"0\" Other=\"7\"/>"));
    EXPECT_EQ(data.GetLinkAddr(), "https://example.org/a");
    EXPECT_EQ(data.GetShowScroll(), 0);
    const std::string strSaved = SaveModeXml(data);
    // An attribute the class does not know is written back unchanged instead of being lost on
    // saving.
    EXPECT_NE(strSaved.find("Other=\"7\""), std::string::npos);
    EXPECT_NE(strSaved.find("LinkAddr=\"https://example.org/a\""), std::string::npos);
    EXPECT_NE(strSaved.find("ShowScroll=\"0\""), std::string::npos);

    CUserPaneModeData bare;
    // With no attributes but Init, each getter falls back to its default.
    ASSERT_TRUE(LoadModeXml(bare, "<Mode Init=\"1\"/>"));
    EXPECT_EQ(bare.GetLinkAddr(), "about:blank");
    EXPECT_EQ(bare.GetShowScroll(), 1);
    EXPECT_EQ(bare.GetWFilterParam(), "");
    EXPECT_EQ(bare.GetActiveItem(), 25220);
    EXPECT_EQ(bare.GetCollapse(), 0);
    EXPECT_EQ(bare.GetPreClient(), CRect());
}

TEST(UserPaneModeData, TheBarsStateAndTheWarrantFilterComeBackAndCopy)
{
    CUserPaneModeData data;
    data.SetWFilterParam("kind=call;days=30");
    // Setting an empty filter is ignored, so the earlier text stays.
    data.SetWFilterParam("");
    EXPECT_EQ(data.GetWFilterParam(), "kind=call;days=30");
    data.SetActiveItem(25221);
    data.SetCollapse(1);
    // The four numbers are left, top, right and bottom, not a width and height, as the CRect below
    // confirms.
    data.SetPreClient(3, 4, 230, 400);
    CUserPaneModeData loaded;
    ASSERT_TRUE(LoadModeXml(loaded, SaveModeXml(data).c_str()));
    CUserPaneModeData copy;
    // The copy is taken from the loaded object, so a value lost in loading fails for both.
    copy.CopyFrom(&loaded);
    for (const CUserPaneModeData* p : {&loaded, &copy}) {
        EXPECT_EQ(p->GetWFilterParam(), "kind=call;days=30");
        EXPECT_EQ(p->GetActiveItem(), 25221);
        EXPECT_EQ(p->GetCollapse(), 1);
        EXPECT_EQ(p->GetPreClient(), CRect(3, 4, 230, 400));
    }
}

TEST(UserHtmlSink, OnlyWebPagesProgramFilesAndTheBlankPageLoad)
{
    struct Case {
        const char* pszUrl;
        BOOL bAllowed;
    };
    const Case cases[] = {
        {"about:blank", TRUE},
        {"https://example.org/x", TRUE},
        {"HTTP://example.org/", TRUE},
        {"file:///opt/zul/html/a.htm", TRUE},
        {"file:///opt/zul/../etc/passwd", FALSE},
        {"file:///etc/passwd", FALSE},
        {"javascript:alert(1)", FALSE},
        {"ftp://example.org/", FALSE},
        {"", FALSE},
    };
    // The scheme is compared without regard to case, and a file must lie under the given program
    // folder. A path that starts there but climbs out with ".." is refused, as is an empty
    // address.
    for (const Case& c : cases)
        EXPECT_EQ(CUserHtmlSink::IsAllowedAddress(c.pszUrl, "/opt/zul"), c.bAllowed) << c.pszUrl;
    // A refused address turns into the blank page, so the caller still gets something it can load.
    EXPECT_EQ(CUserHtmlSink::CheckedAddress("javascript:alert(1)"), "about:blank");
}
