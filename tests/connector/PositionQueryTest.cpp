// The real-time positions query: its arithmetic on fixture rows, and the
// test service's starting book read through the connector as the proxy
// drives it.
#include "connector/TradeResult.h"
#include "connector/XMLParser_RtPosition.h"
#include "outside/ZKProxy2/include/MirrorPositionRecord.h"
#include "tests/connector/ConnectorRoundTrip.h"

#include <pugixml.hpp>

#include <map>

namespace {

using conntest::ReplyOf;

class CFixedLots : public ILotSizeProvider {
public:
    int GetLotSize(const char*, int* pFound) override
    {
        *pFound = 1;
        return 1000;
    }
};

// Field number to text, per record in order.
typedef std::map<int, std::string> Fields;

std::vector<Fields> RecordFields(const CString& xml)
{
    pugi::xml_document document;
    std::vector<Fields> records;
    if (!document.load_string(xml.GetString()))
        return records;
    for (pugi::xpath_node record : document.select_nodes("//Records/Record")) {
        Fields fields;
        for (pugi::xml_attribute attribute : record.node().attributes())
            fields[std::atoi(attribute.name() + 1)] = attribute.value();
        records.push_back(fields);
    }
    return records;
}

CMirrorPositionRecord& Position(MirrorResult& mirror, INT_PTR nIndex)
{
    return *static_cast<CMirrorPositionRecord*>(mirror.m_records[nIndex]);
}

struct Parsed {
    BOOL bOk = FALSE;
    std::vector<Fields> records;
};

Parsed Parse(int nFullRows, const char* rows, MirrorResult* pMirror, ILotSizeProvider* pLots = nullptr)
{
    CXMLParser_RtPosition parser(nFullRows);
    if (pLots != nullptr)
        parser.SetLotSizeProvider(pLots);
    CTradeResult result;
    result.SetMirror(pMirror);
    Parsed parsed;
    parsed.bOk = parser.ParseReply(ReplyOf(rows), &result);
    parsed.records = RecordFields(result.GetXml());
    return parsed;
}

} // namespace

TEST(PositionQuery, FullRowsComputeTheCurrentQuantities)
{
    CFixedLots lots;
    struct {
        const char* row;
        bool bLots;
        std::map<int, std::string> wanted;
    } cases[] = {
        { "Type='1' StockID='A' Qty0Info1='1000' Qty0Info4='200' Qty0Info5='300'", false,
            { { 3, "900" }, { 26, "0" } } },
        { "Type='1' StockID='A' Qty2Info1='1000' Qty2Info4='200' Qty2Info5='300'", false, { { 15, "1100" } } },
        { "Type='1' StockID='A' Qty1Info1='500' Qty1Info4='x' Qty1Info5='100'", false, { { 9, "400" } } },
        // Type 5 folds both families into whole lots and an odd remainder.
        { "Type='5' StockID='A' Qty0Info1='1500' Qty3Info1='1250'", true, { { 3, "2000" }, { 21, "750" } } },
        { "Type='5' StockID='A' Qty0Info1='500' Qty3Info5='750'", true, { { 3, "-1000" }, { 21, "750" } } },
        { "Type='1' StockID='A' Qty0Info1='1500' Qty3Info1='1250'", true, { { 3, "1500" }, { 21, "1250" } } },
        // Without a trading unit the families stay apart.
        { "Type='5' StockID='A' Qty0Info1='1500' Qty3Info1='1250'", false, { { 3, "1500" }, { 21, "1250" } } },
    };
    for (const auto& c : cases) {
        MirrorResult mirror;
        Parsed parsed = Parse(1, (std::string("<Row ") + c.row + " />").c_str(), &mirror, c.bLots ? &lots : nullptr);
        ASSERT_TRUE(parsed.bOk) << c.row;
        ASSERT_EQ(parsed.records.size(), 1u) << c.row;
        for (const auto& field : c.wanted)
            EXPECT_EQ(parsed.records[0][field.first], field.second) << c.row << " F" << field.first;
        ASSERT_EQ(mirror.m_records.GetSize(), 1);
        CMirrorPositionRecord& record = Position(mirror, 0);
        EXPECT_STREQ(record.m_groups[CMirrorPositionRecord::GroupA].m_strCurrent, parsed.records[0][3].c_str());
        EXPECT_STREQ(record.m_groups[CMirrorPositionRecord::GroupD].m_strCurrent, parsed.records[0][21].c_str());
    }
}

TEST(PositionQuery, RowsSortBySymbolAndTheKeyIndexTakesTheLaterRow)
{
    MirrorResult mirror;
    Parsed parsed = Parse(1,
        "<Row Type='1' StockID='2454' StockName='first' /><Row Type='1' StockID='00631L' />"
        "<Row Type='1' StockID='2454' StockName='second' /><Row Type='1' StockID='\xA5\x78' />",
        &mirror);
    ASSERT_TRUE(parsed.bOk);
    std::vector<std::string> symbols;
    for (auto& record : parsed.records)
        symbols.push_back(record[1]);
    EXPECT_EQ(symbols, (std::vector<std::string> { "00631L", "2454", "2454", "\xA5\x78" }));
    ASSERT_EQ(mirror.m_records.GetSize(), 4);
    void* pIndexed = nullptr;
    ASSERT_TRUE(mirror.m_keyIndex.Lookup("_2454", pIndexed));
    EXPECT_STREQ(static_cast<CMirrorPositionRecord*>(pIndexed)->m_strStockName, "second");

    MirrorResult empty;
    Parsed none = Parse(1, "", &empty);
    EXPECT_TRUE(none.bOk);
    EXPECT_TRUE(none.records.empty());
    EXPECT_EQ(empty.m_records.GetSize(), 0);
}

TEST(PositionQuery, ShortRowsFillOnlyTheMirror)
{
    CFixedLots lots;
    MirrorResult mirror;
    Parsed parsed = Parse(0,
        "<Row Type='1' StockID='2882' StockName='N' Qty2Info1='100' Qty2Info4='30' Qty2Info5='50' Qty0Info1='100'"
        " Qty0Info4='30' Qty0Info5='50' Cost='10' RefPrice='20' AMT='30' />"
        "<Row Type='5' StockID='2330' Qty0Info2='2500' Qty3Info2='300' Qty0Info1='1000' Qty3Info1='2500' />",
        &mirror, &lots);
    ASSERT_TRUE(parsed.bOk);
    ASSERT_EQ(parsed.records.size(), 2u);
    for (auto& record : parsed.records)
        EXPECT_EQ(record.rbegin()->first, 2);
    ASSERT_EQ(mirror.m_records.GetSize(), 2);
    CMirrorPositionRecord& shortRow = Position(mirror, 1);
    EXPECT_STREQ(shortRow.m_strStockID, "2882");
    EXPECT_STREQ(shortRow.m_groups[CMirrorPositionRecord::GroupC].m_strCurrent, "120");
    EXPECT_STREQ(shortRow.m_groups[CMirrorPositionRecord::GroupA].m_strCurrent, "80");
    EXPECT_STREQ(shortRow.m_strText32, "0");
    EXPECT_STREQ(shortRow.m_strAmount, "30");
    CMirrorPositionRecord& oddRow = Position(mirror, 0);
    EXPECT_STREQ(oddRow.m_groups[CMirrorPositionRecord::GroupA].m_strInfo2, "2000");
    EXPECT_STREQ(oddRow.m_groups[CMirrorPositionRecord::GroupD].m_strInfo2, "800");
    EXPECT_STREQ(oddRow.m_groups[CMirrorPositionRecord::GroupA].m_strCurrent, "3000");
    EXPECT_STREQ(oddRow.m_groups[CMirrorPositionRecord::GroupD].m_strCurrent, "500");

    MirrorResult unsplit;
    Parse(0, "<Row Type='5' StockID='2330' Qty0Info2='2500' Qty3Info2='300' />", &unsplit);
    ASSERT_EQ(unsplit.m_records.GetSize(), 1);
    EXPECT_STREQ(Position(unsplit, 0).m_groups[CMirrorPositionRecord::GroupA].m_strInfo2, "2500");
    EXPECT_STREQ(Position(unsplit, 0).m_groups[CMirrorPositionRecord::GroupD].m_strInfo2, "300");
}

namespace {

class PositionRoundTrip : public conntest::CConnectorRoundTrip {
protected:
    PositionRoundTrip() : CConnectorRoundTrip(1) {}

    int Query(int nSub, CString& result, MirrorResult* pMirror)
    {
        TSAccountList accounts;
        accounts.Add(Account());
        TSCertificate certificate;
        TSParamRows rows;
        rows.AddRow();
        return m_pGateway->Request(2, nSub, &accounts, &certificate, &rows, nullptr, &result, pMirror);
    }
};

} // namespace

TEST_F(PositionRoundTrip, TheServicesStartingBookComesBackByFamily)
{
    StartService(CBrokerSim::TlsOff, 0);
    MirrorResult mirror;
    CString result;
    ASSERT_EQ(Query(6, result, &mirror), 1) << result.GetString();
    EXPECT_EQ(m_sim.GetLastRequest().strPage, "eRtPosition.aspx");
    std::vector<Fields> records = RecordFields(result);
    ASSERT_EQ(records.size(), 4u) << result.GetString();
    struct {
        const char* symbol;
        const char* name; // Big5
        int nField;
        const char* quantity;
    } wanted[] = {
        { "2317.TW", "\xC2\x45\xAE\xFC", 3, "2000" },
        { "2330.TW", "\xA5\x78\xBF\x6E\xB9\x71", 3, "3000" },
        { "2454.TW", "\xC1\x70\xB5\x6F\xAC\xEC", 9, "1000" },
        { "2882.TW", "\xB0\xEA\xAE\xF5\xAA\xF7", 15, "2000" },
    };
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i][1], wanted[i].symbol);
        EXPECT_EQ(records[i][28], wanted[i].name) << wanted[i].symbol;
        EXPECT_EQ(records[i][wanted[i].nField], wanted[i].quantity) << wanted[i].symbol;
        EXPECT_GT(std::atof(records[i][29].c_str()), 0.0) << wanted[i].symbol;
        EXPECT_FALSE(records[i][30].empty()) << wanted[i].symbol;
    }
    EXPECT_EQ(records[0][21], "300");
    EXPECT_EQ(records[1][21], "0");
    void* pIndexed = nullptr;
    EXPECT_TRUE(mirror.m_keyIndex.Lookup("_2330.TW", pIndexed));

    MirrorResult shortMirror;
    ASSERT_EQ(Query(18, result, &shortMirror), 1) << result.GetString();
    ASSERT_EQ(shortMirror.m_records.GetSize(), 4);
    EXPECT_STREQ(Position(shortMirror, 3).m_groups[CMirrorPositionRecord::GroupC].m_strCurrent, "2000");
}
