#include "connector/XmlElementRef.h"
#include "connector/XmlUtil.h"

#include <gtest/gtest.h>

namespace {

const char kSettings[] = "<?xml version='1.0' encoding='big5' ?>\r\n"
                         "<TSInitData><Name> \xC3\xD2\xA8\xE9 </Name><Neg>-5</Neg><Empty/><Num>0042</Num><Pad> 5</Pad>"
                         "<Big>99999999999</Big><Row a='1' b='' c='\xA4\x41'/></TSInitData>";

TEST(XmlUtil, SelectNodeKeepsBig5BytesAndBlanks)
{
    CXmlElementRef root;
    ASSERT_TRUE(root.LoadText(kSettings));
    CString text;
    ASSERT_TRUE(SelectNodeText(root.GetElement(), "/TSInitData/Name", text));
    EXPECT_STREQ(text, " \xC3\xD2\xA8\xE9 ");
    EXPECT_FALSE(SelectNodeText(root.GetElement(), "/TSInitData/Missing", text));
    EXPECT_FALSE(SelectNodeText(root.GetElement(), "/TSInitData/[", text));
    EXPECT_FALSE(SelectNodeText(pugi::xml_node(), "/TSInitData/Name", text));
    EXPECT_STREQ(SelectNodeTextOr(root.GetElement(), "/TSInitData/Empty", "d"), "d");
    EXPECT_STREQ(SelectNodeTextOr(root.GetElement(), "/TSInitData/Num", "d"), "0042");
}

TEST(XmlUtil, SelectNodeIntAcceptsDigitsAlone)
{
    CXmlElementRef root;
    ASSERT_TRUE(root.LoadText(kSettings));
    struct {
        const char* path;
        BOOL ok;
        int value;
    } const cases[] = {
        { "/TSInitData/Num", TRUE, 42 },
        { "/TSInitData/Empty", TRUE, 0 },
        { "/TSInitData/Neg", FALSE, 7 },
        { "/TSInitData/Name", FALSE, 7 },
        { "/TSInitData/Pad", FALSE, 7 },
        { "/TSInitData/Big", FALSE, 7 },
        { "/TSInitData/Missing", FALSE, 7 },
    };
    for (const auto& c : cases) {
        int value = 7;
        EXPECT_EQ(SelectNodeInt(root.GetElement(), c.path, value), c.ok) << c.path;
        EXPECT_EQ(value, c.value) << c.path;
    }
}

TEST(XmlUtil, AttributesTellAbsentFromEmpty)
{
    pugi::xml_document doc;
    ASSERT_TRUE(LoadXmlDocument(kSettings, doc));
    pugi::xml_node row = doc.select_node("/TSInitData/Row").node();
    CString text = "x";
    EXPECT_TRUE(GetAttrText(row, "b", text));
    EXPECT_STREQ(text, "");
    EXPECT_FALSE(GetAttrText(row, "z", text));
    EXPECT_STREQ(GetAttrOr(row, "z", "def"), "def");
    EXPECT_STREQ(GetAttrOr(row, "c", "def"), "\xA4\x41");
    int n = 0;
    EXPECT_TRUE(GetAttrInt(row, "a", n));
    EXPECT_EQ(n, 1);
    EXPECT_EQ(GetAttrChar(row, "c"), '\xA4');
    EXPECT_EQ(GetAttrChar(row, "b"), '\0');
    EXPECT_EQ(GetAttrChar(row, "z"), '\0');
}

TEST(XmlUtil, LoadRefusesEmptyAndMalformedTexts)
{
    CXmlElementRef root;
    EXPECT_FALSE(root.LoadText(""));
    EXPECT_FALSE(root.LoadText(NULL));
    EXPECT_FALSE(root.LoadText("<a><b></a>"));
    EXPECT_FALSE(root.IsLoaded());
    pugi::xml_document doc;
    EXPECT_FALSE(LoadXmlDocument("not xml <", doc));
}

TEST(XmlUtil, EscapeReplacesFiveCharactersAmpersandFirst)
{
    EXPECT_STREQ(XmlEscapedCopy("a&amp;b"), "a&amp;amp;b");
    EXPECT_STREQ(XmlEscapedCopy("<\"x'>"), "&lt;&quot;x&apos;&gt;");
    EXPECT_STREQ(XmlEscapedCopy("\xC3\xD2\xA4\x41"), "\xC3\xD2\xA4\x41");
}

} // namespace
