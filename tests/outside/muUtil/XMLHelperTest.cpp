#include "outside/muUtil/XMLHelper.h"

#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace

TEST(XMLHelperTest, DeclaredChineseEncodingsReadAsUtf8)
{
    zultest::CTempFolder folder;
    const struct {
        const char* pszFile;
        std::string bytes;
        const char* pszName;
    } cases[] = {
        { "big5.xml", "<?xml version=\"1.0\" encoding=\"big5\"?><Stock Name=\"\xA5\x78\xBF\x6E\"/>", "台積" },
        { "gb.xml", "<?xml version='1.0' encoding='GB2312'?><Stock Name=\"\xCC\xA8\xBB\xFD\"/>", "台积" },
        { "utf8.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?><Stock Name=\"台積\"/>", "台積" },
        { "bare.xml", "<Stock Name=\"台積\"/>", "台積" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszFile);
        WriteBytes(folder.File(c.pszFile), c.bytes);
        pugi::xml_document doc;
        ASSERT_TRUE(CXMLHelper::ParseXMLFile(folder.File(c.pszFile).c_str(), doc));
        EXPECT_STREQ(doc.child("Stock").attribute("Name").value(), c.pszName);
    }
}

TEST(XMLHelperTest, AnyFaultGivesFalseAndAnEmptyDocument)
{
    zultest::CTempFolder folder;
    WriteBytes(folder.File("broken.xml"), "<Stock Name=\"2330\">");
    // A lone lead byte is no Big5 text.
    WriteBytes(folder.File("badbig5.xml"), "<?xml version=\"1.0\" encoding=\"big5\"?><Stock Name=\"\xA5\"/>");
    pugi::xml_document doc;
    doc.append_child("Stale");
    for (const std::string& path : { folder.File("missing.xml"), folder.File("broken.xml"), folder.File("badbig5.xml") }) {
        EXPECT_FALSE(CXMLHelper::ParseXMLFile(path.c_str(), doc)) << path;
        EXPECT_FALSE(doc.first_child()) << path;
    }
    EXPECT_FALSE(CXMLHelper::ParseXMLFile("", doc));
    EXPECT_FALSE(CXMLHelper::ParseXMLFile(NULL, doc));
}
