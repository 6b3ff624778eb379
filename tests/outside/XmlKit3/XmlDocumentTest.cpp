#include "outside/XmlKit3/XmlDocument.h"

#include "platform/core/PathMap.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using PugiXmlKit::CXmlAttribute;
using PugiXmlKit::CXmlDocument;
using PugiXmlKit::CXmlNode;

TEST(XmlKit3, WritesIndentedDocumentsAndReadsThemBack)
{
    zultest::CTempFolder folder;
    const CString strPath = ZulWindowsPath(folder.File("Rule.xml"));
    CXmlDocument doc;
    doc.AppendDeclaration("1.0");
    CXmlNode rule = doc.AppendChild("Setting").AppendChild("InitRule");
    ASSERT_FALSE(rule.IsNull());
    EXPECT_TRUE(rule.AppendAttribute("ver").SetValue("1.0"));
    EXPECT_TRUE(rule.AppendAttribute("value").SetValue(1));
    ASSERT_TRUE(doc.SaveFile(strPath, "  ", pugi::format_indent));
    EXPECT_EQ(zultest::ReadAll(folder.File("Rule.xml")),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Setting>\n  <InitRule ver=\"1.0\" value=\"1\" />\n</Setting>\n");

    CXmlDocument back;
    ASSERT_EQ(back.LoadFile(strPath), 0);
    EXPECT_EQ(back.DocumentElement().Name(), "Setting");
    CXmlAttribute value = back.SelectSingleNode("/Setting/InitRule").Attribute("value");
    EXPECT_EQ(value.Value(), "1");
    EXPECT_TRUE(value.SetValue("2"));
    EXPECT_EQ(back.SelectSingleNode("//InitRule").Attribute("value").Value(), "2");
}

// Missing pieces and bad input answer null, empty or a non-zero status, so
// one check at the end of a chain is enough.
TEST(XmlKit3, MissingNodesAndBadInputAnswerNullOrAStatus)
{
    zultest::CTempFolder folder;
    CXmlDocument doc;
    EXPECT_EQ(doc.LoadFile(ZulWindowsPath(folder.File("none.xml"))), pugi::status_file_not_found);
    EXPECT_EQ(doc.LoadFile(""), pugi::status_file_not_found);
    std::ofstream(folder.File("bad.xml")) << "<Setting><InitRule value='1'></Setting>";
    EXPECT_NE(doc.LoadFile(ZulWindowsPath(folder.File("bad.xml"))), 0);
    EXPECT_TRUE(doc.DocumentElement().IsNull());

    ASSERT_EQ(doc.LoadString("<Setting><InitRule value='7'/></Setting>"), 0);
    const struct {
        const char* xpath;
    } misses[] = {{"/Setting/Other"}, {"/Setting/InitRule["}, {""}};
    for (const auto& miss : misses) {
        CXmlNode node = doc.SelectSingleNode(miss.xpath);
        EXPECT_TRUE(node.IsNull()) << miss.xpath;
        EXPECT_TRUE(node.Attribute("value").IsNull()) << miss.xpath;
        EXPECT_EQ(node.Attribute("value").Value(), "") << miss.xpath;
        EXPECT_TRUE(node.AppendChild("x").IsNull()) << miss.xpath;
        EXPECT_FALSE(node.AppendAttribute("x").SetValue("y")) << miss.xpath;
    }
    EXPECT_TRUE(doc.SelectSingleNode(NULL).IsNull());
    EXPECT_TRUE(doc.SelectSingleNode("/Setting/InitRule").Attribute("missing").IsNull());
    EXPECT_FALSE(doc.SaveFile(""));
}
