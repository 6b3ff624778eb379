#include "connector/TSResources.h"
#include "connector/XmlElementRef.h"
#include "connector/XmlUtil.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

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

TEST(XmlUtil, DefaultsTellAbsentFromEmpty)
{
    pugi::xml_document document;
    ASSERT_TRUE(LoadXmlDocument(kSettings, document));
    pugi::xml_node root = document.document_element();
    pugi::xml_node row = root.child("Row");
    EXPECT_EQ(SelectNodeIntOr(root, "Num", 7), 42);
    EXPECT_EQ(SelectNodeIntOr(root, "Empty", 7), 7);
    EXPECT_EQ(SelectNodeIntOr(root, "Missing", 7), 7);
    EXPECT_STREQ(GetNodeTextOr(root.child("Name"), "d"), " \xC3\xD2\xA8\xE9 ");
    EXPECT_STREQ(GetNodeTextOr(root.child("Missing"), "d"), "d");

    CString text;
    GetAttrTextDef(row, "b", text, "d");
    EXPECT_STREQ(text, "");
    GetAttrTextDef(row, "z", text, "d");
    EXPECT_STREQ(text, "d");
    int value = 0;
    GetAttrIntDef(row, "a", value, 9);
    EXPECT_EQ(value, 1);
    GetAttrIntDef(row, "z", value, 9);
    EXPECT_EQ(value, 9);
    EXPECT_EQ(GetAttrIntOr(row, "a", 9), 1);
    EXPECT_EQ(GetAttrIntOr(row, "b", 9), 0);
    EXPECT_EQ(GetAttrIntOr(row, "z", 9), 9);
    EXPECT_DOUBLE_EQ(GetAttrDoubleOr(row, "b", 2.5), 0.0);
    EXPECT_DOUBLE_EQ(GetAttrDoubleOr(row, "z", 2.5), 2.5);
    EXPECT_FLOAT_EQ(GetAttrFloatOr(row, "a", 2.5f), 1.0f);

    char buffer[4] = { 'x', 'x', 'x', 'x' };
    GetAttrToBuffer(row, "c", buffer, 1);
    EXPECT_STREQ(buffer, "\xA4");
    GetAttrToBuffer(row, "z", buffer, 3);
    EXPECT_STREQ(buffer, "");
}

TEST(XmlUtil, SaxAttributesByName)
{
    const char* const attributes[] = { "Code", "12", "Msg", "\xC3\xD2", "Bad", "x", NULL };
    CString text;
    ASSERT_TRUE(GetSaxAttrText(attributes, "Msg", text));
    EXPECT_STREQ(text, "\xC3\xD2");
    EXPECT_FALSE(GetSaxAttrText(attributes, "None", text));
    EXPECT_EQ(GetSaxAttrInt(attributes, "Code"), 12);
    EXPECT_EQ(GetSaxAttrInt(attributes, "Bad"), 0);
    EXPECT_EQ(GetSaxAttrInt(attributes, "None"), 0);
    char buffer[3];
    ASSERT_TRUE(GetSaxAttrToBuffer(attributes, "Code", buffer, 1));
    EXPECT_STREQ(buffer, "1");
    EXPECT_FALSE(GetSaxAttrToBuffer(NULL, "Code", buffer, 1));
}

TEST(XmlUtil, ByteArrayVariantsBothWays)
{
    VARIANT variant;
    VariantInit(&variant);
    BYTE* pBytes = NULL;
    int nLength = -1;
    ASSERT_TRUE(BytesFromVariant(variant, pBytes, nLength));
    EXPECT_EQ(pBytes, nullptr);
    EXPECT_EQ(nLength, 0);

    EXPECT_TRUE(VariantFromBytes(variant, reinterpret_cast<const BYTE*>("ab"), 0));
    EXPECT_EQ(variant.vt, VT_EMPTY);
    ASSERT_TRUE(VariantFromBytes(variant, reinterpret_cast<const BYTE*>("a\0c"), 3));
    EXPECT_EQ(variant.vt, VT_ARRAY | VT_UI1);
    ASSERT_TRUE(BytesFromVariant(variant, pBytes, nLength));
    ASSERT_EQ(nLength, 3);
    EXPECT_EQ(std::memcmp(pBytes, "a\0c\0", 4), 0);
    delete[] pBytes;
    EXPECT_EQ(variant.vt, VT_ARRAY | VT_UI1);
    VariantClear(&variant);

    variant.vt = VT_I4;
    variant.lVal = 5;
    EXPECT_FALSE(BytesFromVariant(variant, pBytes, nLength));
}

TEST(XmlUtil, FilesResourcesAndTheResultStatusLine)
{
    zultest::CTempFolder folder;
    const std::string path = folder.File("doc.xml");
    std::ofstream(path) << kSettings;
    pugi::xml_document document;
    ASSERT_TRUE(LoadXmlDocumentFile(path.c_str(), document));
    EXPECT_FALSE(LoadXmlDocumentFile(folder.File("none.xml").c_str(), document));
    CXmlElementRef fromFile;
    ASSERT_TRUE(fromFile.LoadFile(path.c_str()));
    EXPECT_STREQ(fromFile.GetName(), "TSInitData");

    ASSERT_TRUE(LoadXmlDocumentResource(IDR_TS_TRADE_LAYOUT, document));
    EXPECT_STREQ(document.document_element().name(), "YQConfig");
    EXPECT_FALSE(LoadXmlDocumentResource(3004, document));
    CXmlElementRef fromResource;
    ASSERT_TRUE(fromResource.LoadResource(IDR_TS_COLORSET));
    EXPECT_STREQ(fromResource.GetName(), "colorset");
    EXPECT_FALSE(fromResource.LoadResource(3004));
    EXPECT_STREQ(fromResource.GetName(), "");

    CString line;
    FormatResultStatus(line, "<a/>", 3, "late");
    EXPECT_STREQ(line, "<Result Status='3' Reason='late'><a/></Result>");
    FormatResultStatus(line, "", 0, NULL);
    EXPECT_STREQ(line, "<Result Status='0'></Result>");
}
