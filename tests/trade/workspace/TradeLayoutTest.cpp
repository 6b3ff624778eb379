/*
 * Checks how a layout is cut out of a connector's text for a trade type, and when that text is
 * asked for again. Load asks its CLayoutBuilder once for the layout part and once for the menu
 * part; the builders here answer with fixed texts. The results agree with types being bit masks:
 * 14 is 8+4+2, so it shares no bit with 1 but does with 2, 7 and 15. LoadText takes a layout part
 * directly, without a builder or a type.
 */
#include "trade/workspace/TradeLayout.h"

#include "outside/muTrade/LayoutBuilder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A connector text of two groups (securities 500, futures 501) and a menu of
// a securities and a futures item; counts what it is asked.
class CCountingBuilder : public CLayoutBuilder {
public:
    // An empty string leaves the SupportTrade attribute out of the text. The pointer must not be
    // null.
    explicit CCountingBuilder(const char* pszSupportTrade) : m_strSupportTrade(pszSupportTrade) {}
    int m_nAsked = 0;

protected:
    // The service asked for is ignored, so SIM1 and SIM2 get the same text and a rise in the count
    // can only mean a new load.
    CString GetServiceText(LPCTSTR) override
    {
        ++m_nAsked;
        std::string text = "<?xml version='1.0'?><YQConfig><GroupDocs InitDoc=\"500\"";
        if (!m_strSupportTrade.empty())
            text += " SupportTrade=\"" + m_strSupportTrade + "\"";
        text += "><GroupDoc type=\"1\" ID=\"500\"/><GroupDoc type=\"14\" ID=\"501\"/></GroupDocs>"
                "<TradeMenu2007><MenuItem Text=\"S\" type=\"1\"/><MenuItem Text=\"F\" type=\"14\"/></TradeMenu2007>"
                "</YQConfig>";
        return CString(text.c_str());
    }

private:
    std::string m_strSupportTrade;
};

// Joins the captions of the top-level items in document order; entries nested in a popup are not
// visited.
std::string MenuTexts(const CTradeLayout& layout)
{
    std::string texts;
    for (pugi::xml_node item : layout.GetMenuNode()->GetSectionNode().child("TradeMenu2007").children("MenuItem"))
        texts += item.attribute("Text").as_string();
    return texts;
}

TEST(TradeLayout, TheSameTypeAndServiceLoadOnceAndEachPartKeepsWhatServesTheType)
{
    CCountingBuilder builder("");
    CTradeLayout layout;
    ASSERT_TRUE(layout.Load(1, "SIM1", &builder));
    EXPECT_EQ(builder.m_nAsked, 2) << "the layout part and the menu part";
    EXPECT_TRUE(layout.FindGroupDoc(500));
    EXPECT_FALSE(layout.FindGroupDoc(501)) << "a futures group for a securities service";
    EXPECT_EQ(MenuTexts(layout), "S");
    EXPECT_EQ(layout.GetSupportTrade(), -1);
    EXPECT_EQ(layout.GetLoadedType(), 1);
    ASSERT_TRUE(layout.Load(1, "SIM1", &builder));
    EXPECT_EQ(builder.m_nAsked, 2) << "a second load asks no builder";
    // The type is the same as before, so it is the new service id that makes the layout load
    // again.
    ASSERT_TRUE(layout.Load(1, "SIM2", &builder));
    EXPECT_EQ(builder.m_nAsked, 4) << "another service asks again";
    // Type 7 is 4+2+1 and meets both 1 and 14. Group 501, cut away by the earlier loads, is back
    // because the text was read anew.
    ASSERT_TRUE(layout.Load(7, "SIM2", &builder));
    EXPECT_TRUE(layout.FindGroupDoc(501));
    EXPECT_EQ(MenuTexts(layout), "SF");
}

TEST(TradeLayout, TheLayoutsOwnSupportTradeChoosesTheMenuPart)
{
    CCountingBuilder builder("2");
    CTradeLayout layout;
    ASSERT_TRUE(layout.Load(1, "SIM1", &builder));
    EXPECT_EQ(layout.GetSupportTrade(), 2);
    EXPECT_TRUE(layout.FindGroupDoc(500)) << "the layout part is cut for the asked type";
    // The menu is cut for 2 and not for the asked type 1: 2 and 1 share no bit, so S goes, while 2
    // and 14 do, so F stays.
    EXPECT_EQ(MenuTexts(layout), "F");
}

TEST(TradeLayout, TheMenuOffersNoGroupTheLayoutLeftOut)
{
    // The layout serves all kinds, the service securities only: the futures
    // group is cut from the layout, so its entries go from the menu too.
    struct CWideMenu : CLayoutBuilder {
        CString GetServiceText(LPCTSTR) override
        {
            // SupportTrade 15 meets the type of every menu item here, so type alone would drop
            // none of them. The first number of a Url is a group's ID, and entries go when that
            // group is not in the layout. "0,0" names no group of this text.
            return "<YQConfig><GroupDocs SupportTrade=\"15\"><GroupDoc type=\"1\" ID=\"500\"/>"
                   "<GroupDoc type=\"14\" ID=\"501\"/></GroupDocs><TradeMenu2007>"
                   "<MenuItem Text=\"S\" type=\"1\"><MenuItem Text=\"s0\" Url=\"500,0\"/></MenuItem>"
                   "<MenuItem Text=\"F\" type=\"14\"><MenuItem Text=\"f0\" Url=\"501,0\"/></MenuItem>"
                   "<MenuItem Text=\"B\" type=\"15\"><MenuItem Text=\"b0\" Url=\"500,8\"/>"
                   "<MenuItem Text=\"b1\" Url=\"501,5\"/><MenuItem Text=\"FB\" type=\"14\">"
                   "<MenuItem Text=\"fb\" Url=\"501,5\"/></MenuItem></MenuItem>"
                   "<MenuItem Text=\"W\" Url=\"0,0\" Class=\"CMenuCustomHandler\"/></TradeMenu2007>"
                   "<Trade><PopupMenu Text=\"P\"><MenuItem Text=\"p\" Url=\"501,1\"/></PopupMenu></Trade></YQConfig>";
        }
    } builder;
    CTradeLayout layout;
    ASSERT_TRUE(layout.Load(1, "SIM1", &builder));
    ASSERT_FALSE(layout.FindGroupDoc(501));
    pugi::xml_node menu = layout.GetMenuNode()->GetSectionNode().child("TradeMenu2007");
    EXPECT_EQ(MenuTexts(layout), "SBW") << "the futures popup, emptied, is gone; a web entry stays";
    pugi::xml_node book = menu.find_child_by_attribute("MenuItem", "Text", "B");
    std::string texts;
    for (pugi::xml_node item : book.children("MenuItem"))
        texts += item.attribute("Text").as_string();
    // b1 points at 501 and goes. The nested popup FB goes as well, once its one entry fb is gone.
    EXPECT_EQ(texts, "b0");
    // The Trade section itself stays although its one popup was emptied and removed.
    ASSERT_TRUE(layout.GetMenuNode()->GetSectionNode().child("Trade"));
    EXPECT_FALSE(layout.GetMenuNode()->GetSectionNode().child("Trade").child("PopupMenu")) << "the classic menu alike";
}

TEST(TradeLayout, ATextWithoutALayoutPartLeavesTheLayoutAsItWas)
{
    struct CNoLayout : CLayoutBuilder {
        CString GetServiceText(LPCTSTR) override { return "<YQConfig><TradeMenu2007/></YQConfig>"; }
    } empty;
    CTradeLayout layout;
    ASSERT_TRUE(layout.LoadText("<GroupDocs><GroupDoc ID=\"500\"/></GroupDocs>"));
    EXPECT_FALSE(layout.Load(1, "SIM1", &empty));
    EXPECT_TRUE(layout.FindGroupDoc(500));
    // LoadText records no type and the failed Load leaves none behind, so the value is still -1.
    EXPECT_EQ(layout.GetLoadedType(), -1);
    // The element is left open, so the text does not parse and the earlier layout is kept.
    EXPECT_FALSE(layout.LoadText("<GroupDocs>"));
    EXPECT_TRUE(layout.FindGroupDoc(500));
    // A text that does not parse gives an empty menu part.
    EXPECT_EQ(CLayoutBuilder::CutMenuXML("not xml", 1), "");
}

// A connector's text nested far deeper than any layout is still cut, not
// run off the stack.
TEST(TradeLayout, ALayoutNestedDeeperThanTheStackIsCut)
{
    const int nDepth = 200000;
    std::string text = "<YQConfig><GroupDocs>";
    for (int i = 0; i < nDepth; ++i)
        text += "<a>";
    // Both groups stand below 200000 open elements, so the cut has to get to the innermost level
    // to drop type 2 and keep type 1.
    text += "<GroupDoc type=\"2\"/><GroupDoc type=\"1\" ID=\"kept\"/>";
    for (int i = 0; i < nDepth; ++i)
        text += "</a>";
    text += "</GroupDocs><Menu><MenuItem type=\"2\"/></Menu></YQConfig>";
    // Copied into a std::string because the returned CString is gone after this statement.
    const std::string cut = static_cast<LPCTSTR>(CLayoutBuilder::CutLayoutXML(text.c_str(), 1));
    EXPECT_EQ(cut.find("type=\"2\""), std::string::npos);
    EXPECT_NE(cut.find("ID=\"kept\""), std::string::npos);
    // The one item is of type 2 and is dropped; its emptied Menu section stays, inside a TradeMenu
    // root.
    EXPECT_EQ(static_cast<LPCTSTR>(CLayoutBuilder::CutMenuXML(text.c_str(), 1)), std::string("<TradeMenu><Menu/></TradeMenu>"));
}

} // namespace
