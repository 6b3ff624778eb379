#include "connector/TradeResult.h"

#include <gtest/gtest.h>

namespace {

CStringArray& Fill(CStringArray& list, std::initializer_list<const char*> texts)
{
    list.RemoveAll();
    for (const char* text : texts)
        list.Add(text);
    return list;
}

const char kHead[] = "<?xml version='1.0' encoding='big5' ?>\r\n";

TEST(TradeResult, SuccessWithoutDataHasEmptyServerTime)
{
    CTradeResult result;
    EXPECT_STREQ(result.GetXml(),
        CString(kHead) + "<Result Code='0'>\r\n\t<Data>\r\n\t\t<ServerTime></ServerTime>\r\n\t</Data>\r\n</Result>");
    EXPECT_EQ(result.ReturnValue(), 1);
}

TEST(TradeResult, FailureWritesErrorPartAndCopiesIntoMirror)
{
    MirrorResult mirror;
    CTradeResult result;
    result.SetMirror(&mirror);
    result.SetCode(8003, 1);
    result.SetErrCodeNumber(8003);
    result.SetDesc("a<b");
    result.SetServerTime("20261219 093000");
    result.SetResetParts("261219", "020000");
    EXPECT_STREQ(result.GetXml(),
        CString(kHead)
            + "<Result Code='8003'>\r\n\t<Error>\r\n\t\t<ErrCode>8003</ErrCode>\r\n\t\t<Desc>a&lt;b</Desc>\r\n"
              "\t\t<ClientError>1</ClientError>\r\n\t</Error>\r\n\t<Data>\r\n"
              "\t\t<ServerTime>20261219 093000</ServerTime>\r\n\t</Data>\r\n</Result>");
    EXPECT_EQ(result.ReturnValue(), 0);
    EXPECT_STREQ(mirror.m_strCode, "8003");
    EXPECT_STREQ(mirror.m_strClientError, "1");
    EXPECT_STREQ(mirror.m_strErrCode, "8003");
    EXPECT_STREQ(mirror.m_strDesc, "a&lt;b");
    EXPECT_STREQ(mirror.m_strServerTime, "20261219 093000");
    EXPECT_STREQ(mirror.m_strResetSecond, "020000");
}

TEST(TradeResult, EchoWritesOnlyTheRequest)
{
    CTradeResult result;
    CStringArray echo;
    result.SetEcho(100, Fill(echo, { "20", "3", "A1", "x&y" }));
    EXPECT_STREQ(result.GetXml(),
        "<Request Cmd='20' SubCmd= '3'>\r\n\t<ParametersArray Count='1'>\r\n\t\t<Parameters Count='2'>\r\n"
        "\t\t\t<P0>A1</P0>\r\n\t\t\t<P1>x&amp;y</P1>\r\n\t\t</Parameters>\r\n\t</ParametersArray>\r\n</Request>\r\n");
    EXPECT_EQ(result.ReturnValue(), 2);
}

TEST(TradeResult, DataPartEscapesFieldsAndNestsDetails)
{
    CTradeResult result;
    CStringArray fields;
    result.SetInfo("<b>i</b>");
    result.SetServerTime("<t>");
    result.SetSummaryFields(Fill(fields, { "9" }));
    result.AddRecordFromList(Fill(fields, { "a<b", "\xA4\x41" }));
    auto* pRecord = new CTradeResult::Record;
    Fill(pRecord->fields, { "r" });
    auto* pDetail = new CStringArray;
    Fill(*pDetail, { "d'" });
    pRecord->details.Add(pDetail);
    result.AddRecord(pRecord);
    EXPECT_STREQ(result.GetXml(),
        CString(kHead)
            + "<Result Code='0'>\r\n\t<Data>\r\n\t\t<ServerTime>&lt;t&gt;</ServerTime>\r\n"
              "\t\t<Info><b>i</b></Info>\r\n"
              "\t\t<Summary   F0='9'  />\r\n"
              "\t\t<Records>\r\n"
              "\t\t\t<Record   F0='a&lt;b'  F1='\xA4\x41'  />\r\n"
              "\t\t\t<Record   F0='r'  >\r\n\t\t\t\t<Detail  F0='d&apos;'  />\r\n\t\t\t</Record>\r\n"
              "\t\t</Records>\r\n\t</Data>\r\n</Result>");
}

TEST(TradeResult, RawTextsReplaceGeneratedElementsAndSurviveReset)
{
    CTradeResult result;
    CStringArray fields;
    result.AddRecordFromList(Fill(fields, { "gone" }));
    result.SetRawRecords("\t\t<Records>R</Records>\r\n");
    result.SetRawSummary("<S/>");
    result.SetCode(8200, 0);
    result.Reset();
    EXPECT_EQ(result.GetCode(), 0);
    EXPECT_STREQ(result.GetXml(),
        CString(kHead)
            + "<Result Code='0'>\r\n\t<Data>\r\n\t\t<ServerTime></ServerTime>\r\n<S/>"
              "\t\t<Records>R</Records>\r\n\t</Data>\r\n</Result>");
}

TEST(TradeResult, OrderBlocksLeaveOutEmptyBlocksAndKeepLongLines)
{
    CTradeResult result;
    CStringArray fields;
    ASSERT_EQ(result.AddOrderBlock("A'1", "S"), 1);
    ASSERT_EQ(result.AddOrderBlock("B2", "F"), 1);
    auto* pRecord = new CTradeResult::Record;
    CString longText('x', 3000);
    Fill(pRecord->fields, { "o1", longText });
    result.CurrentBlockRecords()->Add(pRecord);
    CString xml = result.GetXml();
    EXPECT_LT(xml.Find("A&apos;1"), 0);
    EXPECT_GE(xml.Find("<OrderBlocks>\r\n<OrderBlock id='B2' mk='F'>\r\n<Record  F0='o1'  F1='" + longText
                  + "'  />\r\n</OrderBlock>\r\n</OrderBlocks>\r\n"),
        0);

    CTradeResult empty;
    ASSERT_EQ(empty.AddOrderBlock("C", "S"), 1);
    EXPECT_GE(empty.GetXml().Find("<OrderBlocks>\r\n</OrderBlocks>\r\n"), 0);
    EXPECT_EQ(CTradeResult().GetXml().Find("OrderBlocks"), -1);
}

TEST(TradeResult, MirrorItemsAndBlocksNeedAMirror)
{
    CTradeResult result;
    EXPECT_EQ(result.AddMirrorBlock(), 0);
    EXPECT_EQ(result.GetMirrorItem(0), nullptr);
    MirrorResult mirror;
    result.SetMirror(&mirror);
    EXPECT_EQ(result.GetMirrorItem(-1), nullptr);
    auto* pFirst = new CMirrorRecord;
    auto* pLast = new CMirrorRecord;
    mirror.m_records.Add(pFirst);
    mirror.m_records.Add(pLast);
    EXPECT_EQ(result.GetMirrorItem(0), pFirst);
    EXPECT_EQ(result.GetMirrorItem(-1), pLast);
    EXPECT_EQ(result.GetMirrorItem(5), pLast);
    EXPECT_EQ(result.AddMirrorBlock(), 1);
    ASSERT_EQ(mirror.m_blocks.GetSize(), 1);
    EXPECT_TRUE(static_cast<MirrorBlock*>(mirror.m_blocks[0])->m_strId.IsEmpty());
}

TEST(GrowBuffer, GrowsInWholeStepsAndKeepsBytes)
{
    CGrowBuffer buffer(4, 0);
    EXPECT_EQ(buffer.GetCapacity(), 4);
    buffer.Append("abc", -1);
    buffer.AppendByte('\0');
    buffer.Append("d", 1);
    EXPECT_EQ(buffer.GetCapacity(), 4 + 1024);
    EXPECT_EQ(buffer.GetLength(), 5);
    EXPECT_EQ(CString(buffer.GetText(), buffer.GetLength()), CString("abc\0d", 5));
    buffer.Reset();
    EXPECT_EQ(buffer.GetHighWater(), 0);
    EXPECT_EQ(buffer.GetCapacity(), 4 + 1024);
    buffer.AppendFormat("%s-%d", CString("n"), 7);
    EXPECT_STREQ(buffer.GetText(), "n-7");
}

} // namespace
