/*
 * Checks the page checksum, a hex string folded from the text after the root's start tag, against
 * fixed sums and between differently written pages.
 */
#include "pages/layout/PageCheckSum.h"

#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muUtil/XmlDoc.h"

#include <gtest/gtest.h>

namespace {

CString SumOfParsed(const char* pszXml)
{
    CXmlDoc doc;
    EXPECT_TRUE(doc.LoadString(pszXml)) << pszXml;
    IAttrSet* pSet = CXmlAttrSet::Create(doc.GetRoot(), FALSE);
    CString strSum = ComputePageCheckSum(CXmlAttrSet::RawXmlOf(pSet));
    pSet->Release();
    return strSum;
}

} // namespace

TEST(PageCheckSum, BytesAfterTheStartTagAreFoldedSigned)
{
    // Bytes are XORed into a four-byte word, lowest byte first: abcd gives 64636261, and e (65)
    // meets 61 again and leaves 04. Blanks, line ends and quotes are skipped.
    const struct {
        const char* text;
        const char* sum;
    } cases[] = {
        {"<Page Version=\"109\" CheckSum=\"1\">abc", "636261"},
        {"<Page>abcde", "64636204"},
        {"<Page>", "0000"},
        {"<Page>\xA4\x40", "ffffbfa4"},
        {"<Page> a\tb\r\nc'\"", "636261"},
        // 中 is E4 B8 AD: each byte counts as a negative value.
        {"<Page>\xE4\xB8\xAD", "ffad47e4"},
        {"no tag", ""},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.sum, ComputePageCheckSum(c.text)) << c.text;
}

TEST(PageCheckSum, LayoutQuotesAndRootAttributesChangeNothing)
{
    CString strSum = SumOfParsed("<Page Version=\"109\"><Pages Index=\"0\"><Param Size=\"1,1\"/></Pages></Page>");
    EXPECT_EQ(strSum, SumOfParsed("<Page Version='103' CheckSum='x'>\n\t<Pages Index='0'>\n\t\t<Param Size='1,1' />\n\t</Pages>\n</Page>\n"));
    // Unlike the root's attributes, a changed Index below it counts.
    EXPECT_NE(strSum, SumOfParsed("<Page><Pages Index=\"1\"><Param Size=\"1,1\"/></Pages></Page>"));
}
