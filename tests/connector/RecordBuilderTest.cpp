#include "connector/RecordBuilder.h"
#include "connector/XMLParser.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// An endpoint that refuses the rows and details a test names, and sorts by
// the attribute "N".
class CRowsEndpoint : public CXMLParser {
public:
    BOOL OnRowEnd(pugi::xml_node row, int, int, CRecordBuilder& builder) override
    {
        if (CString(row.attribute("Drop").value()) == "1")
            return FALSE;
        builder.SetField(9, builder.GetExtra(0) + "!");
        return TRUE;
    }
    BOOL OnDetailEnd(pugi::xml_node detail, int, int, int, CRecordBuilder&) override
    {
        return CString(detail.attribute("Drop").value()) != "1";
    }
    int CompareRows(const int*, pugi::xml_node first, pugi::xml_node second) override
    {
        return std::atoi(first.attribute("N").value()) - std::atoi(second.attribute("N").value());
    }
};

const FieldMapEntry kMap[] = {
    { "OrderNo", 0, 1, -1 },
    { "Qty", 1, 0, -1 },
    { "Note", 1, -1, 0 },
    { "Skip", 1, -1, -1 },
    { "", 0, -1, -1 },
};

const FieldMapEntry kDetailMap[] = {
    { "P", 1, 0, -1 },
    { "", 0, -1, -1 },
};

struct Parsed {
    BOOL ok;
    CString text;
};

Parsed ParseRows(const char* xml, int nMode, const FieldMapEntry* pDetails = NULL, int nOrder = 0)
{
    pugi::xml_document document;
    document.load_string(xml);
    CRowsEndpoint endpoint;
    CRecordBuilder builder(TRUE);
    if (nOrder != 0)
        builder.SetSort(&endpoint, TRUE, nOrder);
    BOOL ok = builder.Parse(document, kMap, &endpoint, nMode, pDetails);
    return { ok, builder.GetText() };
}

TEST(RecordBuilder, RowsBecomeNumberedFields)
{
    struct {
        const char* what;
        const char* xml;
        int mode;
        const FieldMapEntry* details;
        const char* text;
    } const cases[] = {
        { "fields, extras and escaping",
            "<Result><Data><Row OrderNo='A&apos;1' Qty='5&amp;6' Note='n' Skip='s'/></Data></Result>", 1, NULL,
            "<Records><Record F1='A&apos;1' F0='5&amp;6' F9='n!'  /></Records>" },
        { "every escaped character, and the first of a repeated attribute",
            "<Result><Data><Row OrderNo='1' Note='&lt;&gt;&amp;&quot;&apos;x' OrderNo='2'/></Data></Result>", 1, NULL,
            "<Records><Record F1='1' F0='' F9='&lt;&gt;&amp;&quot;&apos;x!'  /></Records>" },
        { "a missing required attribute drops only its row",
            "<Result><Data><Row Qty='1'/><Row OrderNo='B' Qty='2'/></Data></Result>", 1, NULL,
            "<Records><Record F1='B' F0='2' F9='!'  /></Records>" },
        { "a row refused at its end is left out",
            "<Result><Data><Row OrderNo='A' Drop='1'/><Row OrderNo='B'/></Data></Result>", 1, NULL,
            "<Records><Record F1='B' F0='' F9='!'  /></Records>" },
        { "details inside their record",
            "<Result><Data><Row OrderNo='A'><Detail><Subrow P='1'/><Subrow P='2' Drop='1'/></Detail>"
            "<Detail><Subrow P='&lt;'/></Detail></Row></Data></Result>",
            1, kDetailMap,
            "<Records><Record F1='A' F0='' F9='!'  ><Detail F0='1'  /><Detail F0='&lt;'  /></Record></Records>" },
        { "a row whose details are all refused closes alone",
            "<Result><Data><Row OrderNo='A'><Detail><Subrow P='1' Drop='1'/></Detail></Row></Data></Result>", 1,
            kDetailMap, "<Records><Record F1='A' F0='' F9='!'  /></Records>" },
        { "summary of one row", "<Result><Data><Row OrderNo='A' Qty='1'/></Data></Result>", 2, NULL,
            "<Summary F1='A' F0='1' F9='!'  />" },
        { "summary of two rows writes nothing",
            "<Result><Data><Row OrderNo='A'/><Row OrderNo='B'/></Data></Result>", 2, NULL, "" },
        { "no Data", "<Result/>", 1, NULL, "" },
        { "no rows", "<Result><Data/></Result>", 1, NULL, "" },
    };
    for (const auto& c : cases) {
        Parsed parsed = ParseRows(c.xml, c.mode, c.details);
        EXPECT_TRUE(parsed.ok) << c.what;
        EXPECT_STREQ(parsed.text, c.text) << c.what;
    }
    EXPECT_FALSE(ParseRows("<Result><Data><Row OrderNo='A'/></Data></Result>", 3).ok);
}

TEST(RecordBuilder, SortsRowsBothWays)
{
    const char* xml = "<Result><Data><Row OrderNo='b' N='2'/><Row OrderNo='c' N='3'/><Row OrderNo='a' N='1'/>"
                      "<Row OrderNo='d' N='4'/></Data></Result>";
    CString ascending = ParseRows(xml, 1, NULL, 1).text;
    CString descending = ParseRows(xml, 1, NULL, -1).text;
    EXPECT_LT(ascending.Find("'a'"), ascending.Find("'b'"));
    EXPECT_LT(ascending.Find("'b'"), ascending.Find("'c'"));
    EXPECT_LT(ascending.Find("'c'"), ascending.Find("'d'"));
    EXPECT_LT(descending.Find("'d'"), descending.Find("'c'"));
    EXPECT_LT(descending.Find("'b'"), descending.Find("'a'"));
    CString unsorted = ParseRows(xml, 1, NULL, 5).text;
    EXPECT_LT(unsorted.Find("'b'"), unsorted.Find("'a'"));
}

} // namespace
