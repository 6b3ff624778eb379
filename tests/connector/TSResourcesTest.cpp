#include "connector/ConnectorStrings.h"
#include "connector/TSResources.h"
#include "connector/XmlElementRef.h"
#include "connector/XmlUtil.h"

#include "platform/core/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TSResources, ErrorTextsAreTheExactBig5Strings)
{
    // Expected texts in UTF-8, converted by iconv rather than by the table.
    const struct {
        UINT id;
        const char* utf8;
    } cases[] = {
        { 4000, "(E002)伺服器回傳錯誤: HTTP狀態碼=[%d]。" },
        { 4001, "(E001)網路錯誤：代碼=[%d]。" },
        { 4002, "(E003)處理錯誤：不正確的資料格式。" },
        { 4003, "(E004)處理錯誤：非預期的資料格式。" },
        { 4004, "(E005)處理錯誤：未定義的錯誤。" },
        { 4005, "(E006)讀取資料錯誤：加密模組。" },
        { 4006, "(E007)讀取資料錯誤：壓縮模組。 " },
        { 4007, "(E008)讀取資料錯誤：解密模組。 " },
        { 4008, "(E009)讀取資料錯誤：未定義的錯誤。" },
        { 2000, "KORVALE" },
        { 2001, "KORVALE" },
        { 2002, "2" },
        { 2003, "200" },
    };
    for (const auto& c : cases) {
        CString big5;
        ASSERT_TRUE(ZulConvert(c.utf8, -1, CP_UTF8, 950, big5, FALSE)) << c.id;
        EXPECT_EQ(LoadConnectorString(c.id), big5) << c.id;
    }
    EXPECT_TRUE(LoadConnectorString(4009).IsEmpty());
}

TEST(TSResources, TextsAreBig5XmlWithCrLf)
{
    const struct {
        UINT id;
        const char* root;
    } cases[] = {
        { IDR_TS_COLORSET, "colorset" },
        { IDR_TS_TRADE_LAYOUT, "YQConfig" },
        { IDR_TS_EMPTY_LAYOUT, "YQConfig" },
        { IDR_TS_EMPTY_LAYOUT2, "YQConfig" },
    };
    for (const auto& c : cases) {
        CString text;
        ASSERT_TRUE(CTSResources::FindText(c.id, text)) << c.id;
        EXPECT_EQ(text.Find("<?xml version='1.0' encoding"), 0) << c.id;
        EXPECT_GE(text.Find("\r\n"), 0) << c.id;
        CString bare = text;
        bare.Replace("\r\n", "");
        EXPECT_LT(bare.Find('\n'), 0) << c.id;
        CXmlElementRef root;
        ASSERT_TRUE(root.LoadText(text)) << c.id;
        EXPECT_STREQ(root.GetElement().name(), c.root);
    }
    CString none;
    EXPECT_FALSE(CTSResources::FindText(3004, none));
}

TEST(TSResources, ColorSetAndLayoutHoldTheirContent)
{
    CString text;
    ASSERT_TRUE(CTSResources::FindText(IDR_TS_COLORSET, text));
    CXmlElementRef colors;
    ASSERT_TRUE(colors.LoadText(text));
    int count = 0;
    for (pugi::xml_node color : colors.GetElement().children("color")) {
        EXPECT_EQ(color.attribute("ID").as_int(), count);
        ++count;
    }
    EXPECT_EQ(count, 46);
    EXPECT_STREQ(SelectNodeTextOr(colors.GetElement(), "/colorset/color[@ID='45']/@Value", ""), "0xAF, 0xC6, 0xD2, 0");

    ASSERT_TRUE(CTSResources::FindText(IDR_TS_TRADE_LAYOUT, text));
    CXmlElementRef layout;
    ASSERT_TRUE(layout.LoadText(text));
    pugi::xml_node root = layout.GetElement();
    EXPECT_STREQ(SelectNodeTextOr(root, "/YQConfig/GroupDocs/@SupportTrade", ""), "191") << "with the Hong Kong group";
    CString big5Stock;
    ASSERT_TRUE(ZulConvert("證  券", -1, CP_UTF8, 950, big5Stock, FALSE));
    EXPECT_EQ(SelectNodeTextOr(root, "/YQConfig/GroupDocs/GroupDoc[@ID='500']/@Description", ""), big5Stock);
    EXPECT_STREQ(SelectNodeTextOr(root, "/YQConfig/GroupDocs/GroupDoc[@ID='500']/View-8/@ViewData", ""), "14");
    EXPECT_STREQ(SelectNodeTextOr(root, "/YQConfig/GroupDocs/GroupDoc[@ID='511']/View-5/View-6/@Footer", ""), "5273");
    EXPECT_EQ(root.select_nodes("/YQConfig/GroupDocs/GroupDoc[@ID='502']/View-0/Strategy").size(), 11u);
    EXPECT_STREQ(SelectNodeTextOr(root, "/YQConfig/GroupDocs/GroupDoc[@ID='509']/@type", ""), "16");
    EXPECT_STREQ(SelectNodeTextOr(root, "/YQConfig/GroupDocs/GroupDoc[@ID='509']/View-3/@Class", ""), "CViewVoskTradeMHK");

    pugi::xpath_node_set book = root.select_nodes("/YQConfig/TradeBook/GroupDoc[@ID='513']/*[@Class]");
    EXPECT_EQ(book.size(), 6u) << "the trade book's views";
    for (const pugi::xpath_node& view : book) {
        const std::string query = std::string("/YQConfig/GroupDocs//*[@Class='") + view.node().attribute("Class").value() + "']";
        EXPECT_TRUE(root.select_node(query.c_str())) << view.node().attribute("Class").value() << " is a view no group offers";
    }
}

// A tab's name is the user's word for the view: no developer's code in Latin
// letters, in every layout the connector ships.
TEST(TSResources, EveryViewsTabNameReadsInChinese)
{
    int nViews = 0;
    for (const UINT id : { IDR_TS_TRADE_LAYOUT, IDR_TS_EMPTY_LAYOUT, IDR_TS_EMPTY_LAYOUT2 }) {
        CString text;
        ASSERT_TRUE(CTSResources::FindText(id, text)) << id;
        CXmlElementRef layout;
        ASSERT_TRUE(layout.LoadText(text)) << id;
        for (const pugi::xpath_node& view : layout.GetElement().select_nodes("//*[@Class][@Description]")) {
            ++nViews;
            const std::string description = ZulBig5ToUtf8(view.node().attribute("Description").value()).GetString();
            EXPECT_EQ(description.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"), std::string::npos)
                << view.node().attribute("Class").value() << ": " << description;
        }
    }
    EXPECT_GT(nViews, 40);
}

} // namespace
