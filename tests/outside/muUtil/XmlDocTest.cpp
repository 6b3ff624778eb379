#include "outside/muUtil/XmlDoc.h"
#include "outside/muUtil/XmlUtil.h"

#include "platform/core/PathMap.h"
#include "platform/test/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

} // namespace

TEST(XmlDoc, SavesUtf8WithItsOwnDeclarationAndLoadsItBack)
{
    zultest::CTempFolder folder;
    CXmlDoc doc;
    ASSERT_TRUE(doc.LoadString("<?xml version=\"1.0\" encoding=\"big5\"?><Result><Colorset style=\"2\">"
                               "<color ID=\"370\"><BlockData>區塊</BlockData></color></Colorset></Result>"));
    CString path = ZulWindowsPath(folder.File("Out.xml"));
    ASSERT_TRUE(doc.SaveFile(path));
    std::string text = zultest::ReadAll(folder.File("Out.xml"));
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Result>", 0), 0u) << text;
    EXPECT_EQ(text.find("big5"), std::string::npos);

    CXmlDoc back;
    ASSERT_TRUE(back.LoadFile(path));
    pugi::xml_node set = back.SelectSingleNode("/Result/Colorset");
    int style = 0;
    EXPECT_TRUE(CXmlUtil::GetAttr(set, "style", style));
    EXPECT_EQ(style, 2);
    CString block;
    EXPECT_TRUE(CXmlUtil::GetValue(set.child("color"), "BlockData", block));
    EXPECT_EQ(block, "區塊");
    EXPECT_FALSE(CXmlUtil::GetAttr(set, "R", style));
    EXPECT_EQ(CXmlUtil::GetAttr(set, "R"), "");
}

TEST(XmlDoc, FailedLoadsLeaveAnEmptyDocument)
{
    CXmlDoc doc;
    ASSERT_TRUE(doc.LoadString("<Page/>"));
    EXPECT_FALSE(doc.LoadString("<Page>"));
    EXPECT_FALSE(doc.IsLoaded());
    EXPECT_FALSE(doc.GetParseError().IsEmpty());
    EXPECT_FALSE(doc.LoadString(""));
    EXPECT_FALSE(doc.LoadFile("C:\\no\\such\\file.xml"));
    EXPECT_FALSE(doc.SelectSingleNode("/Page"));
    ASSERT_TRUE(doc.LoadString("<Page/>"));
    EXPECT_FALSE(doc.SelectSingleNode("///[bad"));
}

TEST(XmlDoc, SaveReplacesTheFileWhole)
{
    zultest::CTempFolder folder;
    CString path = ZulWindowsPath(folder.File("SysParam.xml"));
    CXmlDoc doc;
    ASSERT_TRUE(doc.LoadString("<SysParam A=\"1\" B=\"a long value that makes the old file longer\"/>"));
    ASSERT_TRUE(doc.SaveFile(path));
    ASSERT_TRUE(doc.LoadString("<SysParam A=\"2\"/>"));
    ASSERT_TRUE(doc.SaveFile(path));
    CXmlDoc back;
    ASSERT_TRUE(back.LoadFile(path));
    EXPECT_EQ(CXmlUtil::GetAttr(back.GetRoot(), "A"), "2");
    EXPECT_FALSE(back.GetRoot().attribute("B"));
}
