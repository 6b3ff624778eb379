// Named queries and certificate checks through a trading-system object: what
// the object hands its connector (Big5 texts, the layout as the page, the
// accounts with the kept password) and how the connector's Big5 result XML
// comes back as UTF-8 records and data.
#include "outside/ZKProxy2/ZKPOrderRecordRead.h"
#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/ZKProxy2/ZKSimCAPlugin.h"
#include "outside/ZKProxy2/ZKTSObject.h"
#include "outside/muUtil/RequestTracker.h"
#include "platform/kernel/KernelObject.h"
#include "platform/core/Time.h"
#include "platform/kernel/Sync.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

const char kBig5Name[] = "\xA5\x78\xBF\x6E"; // 台積
const char kUtf8Name[] = "台積";

// A connector that records the last request and answers a scripted result.
class CFakeGateway : public ITSGateway {
public:
    void Term() override { }
    int GetServiceName(char* pszBuffer) override { return pszBuffer != NULL ? (strcpy(pszBuffer, "Fake"), 1) : 0; }
    int GetServiceId(char* pszBuffer) override { return pszBuffer != NULL ? (strcpy(pszBuffer, "FAKE"), 1) : 0; }
    int Init(const char*) override { return 1; }
    int SetProxyInfo(const char*, const char*, const char*, const char*) override { return 1; }
    int Request(int nMarket, int nSubCmd, const TSAccountList* pAccounts, const TSCertificate* pCertificate,
        TSParamRows* pRows, CStringArray*, CString* pResult, MirrorResult*) override
    {
        m_nMarket = nMarket;
        m_nSubCmd = nSubCmd;
        m_strTagAtRequest = m_strTag;
        m_accounts.Copy(*pAccounts);
        m_certificate = *pCertificate;
        m_row.RemoveAll();
        if (pRows->GetSize() > 0)
            m_row.Copy(pRows->GetRow(0));
        *pResult = m_strReply;
        return 1;
    }
    int PrepareSocketRequest(int, int, const TSAccountList*, const TSCertificate*, TSParamRows*, CStringArray*,
        SocketRequest*, CString*, MirrorResult*) override
    {
        return 0;
    }
    int RequestBlocks(int, int, const char*, const TSAccountList*, TSParamRows*, TSBlockMap*, CString*,
        MirrorResult*) override
    {
        return 0;
    }
    int PrepareSocketBlocks(int, int, const char*, const TSAccountList*, TSParamRows*, TSBlockMap*, SocketRequest*,
        CString*, MirrorResult*) override
    {
        return 0;
    }
    int ParseSocketReply(int, int, SocketRequest*, CString*, MirrorResult*) override { return 0; }
    int GetSocketOrder() override { return 0; }
    void CheckTradeConnection(int) override { }
    int IsResetDue(int) override { return 0; }
    HBITMAP LoadLogo() override { return NULL; }
    const char* GetResourceText(int) override { return NULL; }
    void SetCapabilities(int) override { }
    void GetCapabilities(int* pnFlags) override { *pnFlags = 0; }
    void SetClockOffset(int) override { }
    void SetNote(const char*) override { }
    void SetRequestTag(const char* pszTag) override { m_strTag = pszTag; }
    void SetRequestLists(const CStringArray&, const CStringArray&, const char*) override { }
    int LoadResourceTexts() override { return 0; }
    int GetMusEncrypt() override { return 0; }
    CString GetMusEncryptMethod() override { return CString(); }
    int GetStockOrderExpireTime() override { return 0; }
    int GetFutureOrderExpireTime() override { return 0; }
    CString GetServiceValue1() override { return CString(); }
    void SetLotSizeProvider(ILotSizeProvider*) override { }
    CString GetServiceValue2() override { return CString(); }
    void SetSimulation(int) override { }

    CString m_strReply;
    CString m_strTag;
    CString m_strTagAtRequest;
    int m_nMarket = 0;
    int m_nSubCmd = 0;
    TSAccountList m_accounts;
    TSCertificate m_certificate;
    CStringArray m_row;
};

class TradeQueryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CZKTradeService service;
        service.m_strTSID = "KOR";
        service.m_strName = "Sim";
        m_object = CTSPtr<CZKTSObject>::Adopt(new CZKTSObject(service, &m_gateway));
        ZKP_ACCOUNT_INFO account {};
        ZKPPutInt(account.data, ZKP_ACC_KIND_OFFSET, ZKP_ACCKIND_STOCK);
        ZKPPutText(account.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE, "9801234");
        ZKPPutText(account.data, ZKP_ACC_PASSWORD_OFFSET, ZKP_ACC_PASSWORD_SIZE, "pw1234");
        ASSERT_TRUE(m_object->AddAccount(&account));
        ASSERT_TRUE(m_tracker.Init(reinterpret_cast<HWND>(static_cast<intptr_t>(0x5A5B)), 1));
    }

    void TearDown() override
    {
        m_tracker.Fini();
        m_object->Detach();
    }

    // The request's account as a query sends it: number, key and kind, no password.
    static ZKP_ACCOUNT_INFO QueryAccount()
    {
        ZKP_ACCOUNT_INFO account {};
        ZKPPutText(account.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE, "9801234");
        ZKPPutText(account.data, ZKP_ACC_TRADEKEY_OFFSET, ZKP_ACC_TRADEKEY_SIZE, "9A95");
        ZKPPutText(account.data, ZKP_ACC_REQKIND_OFFSET, 2, "5");
        return account;
    }

    CTSPtr<ITSResult> Run(ITSRequest* pRequest)
    {
        ZKP_NOTIFYPARAM notify = m_tracker.GetNotifyParam();
        EXPECT_GE(pRequest->Call(&notify), 0);
        int nCode = -1;
        EXPECT_TRUE(m_tracker.Wait(pRequest, 120, &nCode));
        EXPECT_EQ(nCode, 0);
        CTSPtr<ITSResult> result;
        EXPECT_TRUE(pRequest->GetResult(&result));
        return result;
    }

    CFakeGateway m_gateway;
    CTSPtr<CZKTSObject> m_object;
    CRequestTracker m_tracker;
};

} // namespace

TEST_F(TradeQueryTest, NamedQueryComesBackAsUtf8)
{
    m_gateway.m_strReply = CString("<?xml version='1.0' encoding='big5' ?>\r\n<Result Code='0'>\r\n\t<Data>\r\n"
                                   "\t\t<ServerTime>20261218093000</ServerTime>\r\n"
                                   "<Info><Data><Row StockID='2330' StockName='")
        + kBig5Name + "' Qty='1000' /></Data></Info>\t\t<Records>\r\n\t\t\t<Record  F0='2330'  F1='" + kBig5Name
        + "'  F2='550' />\r\n\t\t</Records>\r\n\t</Data>\r\n</Result>";

    CTSPtr<ITSParam> param;
    ASSERT_EQ(ZKPCreateTSParam(&param), 1);
    ASSERT_TRUE(param->SetCount(2));
    EXPECT_TRUE(param->SetString(0, kUtf8Name));
    EXPECT_TRUE(param->SetInt(1, 20261218));
    EXPECT_FALSE(param->SetString(2, "out of range"));

    CTSPtr<ITSRequest> request;
    ASSERT_EQ(ZKPRequest_MIXQueryData(m_object.Get(), &request, "eUnGains2", param.Get()), 1);
    ZKP_ACCOUNT_INFO account = QueryAccount();
    ASSERT_GE(request->SetAccountInfo(&account), 0);
    CTSPtr<ITSResult> result = Run(request.Get());
    ASSERT_TRUE(result);

    EXPECT_EQ(m_gateway.m_nMarket, 6);
    EXPECT_EQ(m_gateway.m_nSubCmd, 3);
    EXPECT_EQ(m_gateway.m_strTagAtRequest, "eUnGains2");
    EXPECT_EQ(m_gateway.m_strTag, "");
    ASSERT_EQ(m_gateway.m_row.GetSize(), 2);
    EXPECT_EQ(m_gateway.m_row[0], kBig5Name);
    EXPECT_EQ(m_gateway.m_row[1], "20261218");
    ASSERT_EQ(m_gateway.m_accounts.GetSize(), 1);
    EXPECT_EQ(m_gateway.m_accounts[0].m_strAccount, "9801234");
    EXPECT_EQ(m_gateway.m_accounts[0].m_strBranch, "9A95");
    EXPECT_EQ(m_gateway.m_accounts[0].m_strPassword, "pw1234");
    EXPECT_EQ(m_gateway.m_accounts[0].m_strType, "5");

    EXPECT_EQ(result->GetResultCode(), 0);
    EXPECT_EQ(result->GetTime(), "20261218093000");
    EXPECT_NE(result->GetData().Find(CString("StockName=\"") + kUtf8Name + "\""), -1) << result->GetData().GetString();
    EXPECT_NE(result->GetRawText().Find("encoding='utf-8'"), -1);
    ASSERT_EQ(result->GetRecordCount(), 1);
    CStringArray fields;
    ASSERT_TRUE(result->GetRecord(0, fields));
    ASSERT_EQ(fields.GetSize(), 3);
    EXPECT_EQ(fields[0], "2330");
    EXPECT_EQ(fields[1], kUtf8Name);
    EXPECT_EQ(fields[2], "550");
    EXPECT_FALSE(result->GetRecord(1, fields));
}

TEST_F(TradeQueryTest, FailedAnswerCarriesItsTexts)
{
    struct {
        const char* pszReply;
        int nCode;
        const char* pszErrCode;
        const char* pszDesc;
    } cases[] = {
        { "<?xml version='1.0' encoding='big5' ?><Result Code='8003'><Error><ErrCode>E003</ErrCode>"
          "<Desc>\xA5\x78\xBF\x6E</Desc><ClientError>1</ClientError></Error><Data><ServerTime></ServerTime></Data>"
          "</Result>",
            8003, "E003", kUtf8Name },
        { "not xml at all", ZKP_ERROR_TRANSPORT, "", "The service's answer cannot be read." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszReply);
        m_gateway.m_strReply = c.pszReply;
        CTSPtr<ITSRequest> request;
        ASSERT_EQ(ZKPRequest_MIXQueryData(m_object.Get(), &request, "eGains", NULL), 1);
        CTSPtr<ITSResult> result = Run(request.Get());
        ASSERT_TRUE(result);
        EXPECT_EQ(result->GetResultCode(), c.nCode);
        EXPECT_EQ(result->GetErrorCode(), c.pszErrCode);
        EXPECT_EQ(result->GetErrorText(), c.pszDesc);
        EXPECT_EQ(result->GetRecordCount(), 0);
    }
}

TEST_F(TradeQueryTest, LayoutNamesThatWouldChangeTheAddressAreRefused)
{
    for (const char* pszLayout : { "", "../eOrder", "eGains?x=1", "e Gains", "eGains/..", "%2e%2e" }) {
        CTSPtr<ITSRequest> request;
        EXPECT_EQ(ZKPRequest_MIXQueryData(m_object.Get(), &request, pszLayout, NULL), 0) << pszLayout;
        EXPECT_FALSE(request);
    }
}

// Without a certificate plug-in nothing can sign; the proxy's own signs
// under the signer key.
TEST_F(TradeQueryTest, OnlyAKnownPluginSigns)
{
    ZKP_CASIGNCHECK check {};
    ZKPPutText(check.szSigner, sizeof check.szSigner, "CN=A123456789");
    ZKPPutText(check.szInitSignString, sizeof check.szInitSignString, "20261218-nonce");
    CTSPtr<ITSRequest> request;
    ASSERT_EQ(ZKPRequest_CASignCheck(m_object.Get(), &request, &check), 1);
    EXPECT_EQ(ZKPGetCAObject("{00000000-0000-0000-0000-000000000000}"), nullptr);
    EXPECT_LT(request->Sign(NULL, "CN=A123456789", "key", "{0}"), 0);
    EXPECT_NE(request->GetErrorText(), "");
    EXPECT_EQ(request->Sign(ZKPGetCAObject(ZKP_SIM_CA_CLSID), "CN=A123456789", "key", ZKP_SIM_CA_CLSID), 0);
}

TEST_F(TradeQueryTest, CallerMayWaitOnItsOwnEvent)
{
    m_gateway.m_strReply = "<?xml version='1.0' encoding='big5' ?><Result Code='0'><Data><ServerTime/></Data></Result>";
    CTSPtr<ITSRequest> request;
    ASSERT_EQ(ZKPRequest_MIXQueryData(m_object.Get(), &request, "eGains", NULL), 1);
    HANDLE hEvent = CreateEvent(NULL, FALSE, FALSE, NULL);
    ASSERT_NE(hEvent, nullptr);
    ZKP_CALLINFO call { 0, 0, hEvent };
    ASSERT_GE(request->Call(&call), 0);
    EXPECT_EQ(WaitForSingleObject(hEvent, 10000), WAIT_OBJECT_0);
    CTSPtr<ITSResult> result;
    ASSERT_TRUE(request->GetResult(&result));
    EXPECT_EQ(result->GetResultCode(), 0);
    EXPECT_FALSE(request->IsPending());
    request = CTSPtr<ITSRequest>();
    CloseHandle(hEvent);
}

TEST_F(TradeQueryTest, DetachedObjectAnswersWithoutItsConnector)
{
    m_object->Detach();
    CTSPtr<ITSRequest> request;
    ASSERT_EQ(ZKPRequest_MIXQueryData(m_object.Get(), &request, "eGains", NULL), 1);
    CTSPtr<ITSResult> result = Run(request.Get());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->GetResultCode(), ZKP_ERROR_TRANSPORT);
    EXPECT_EQ(m_gateway.m_nMarket, 0);
}

// A fill's time is kept as local seconds since the epoch, the same as the
// local calendar gives for every fill of a page, however they follow.
TEST(ZKRecordTextTest, FillTimesAreTheirLocalSeconds)
{
    const struct {
        int nDate;
        int nTime;
    } fills[] = {
        { 20240614, 90000 }, { 20240614, 90159 }, { 20240614, 95959 }, { 20240614, 100000 },
        { 20240614, 93000 }, { 20240615, 93000 }, { 20240614, 235959 }, { 20240310, 23000 },
        { 20241103, 13000 }, { 20240614, 0 },
    };
    for (const auto& fill : fills) {
        SCOPED_TRACE(fill.nTime);
        CStringArray fields;
        fields.SetSize(20);
        fields[9] = CString(std::to_string(fill.nDate).c_str());
        fields[10] = CString(std::to_string(fill.nTime).c_str());
        fields[15] = "M1";
        ZKP_QUERYMATCH_RECORD record;
        ASSERT_TRUE(ZKPReadOrderRecord(fields, record));
        long long nSeconds = 0;
        memcpy(&nSeconds, record.data + ZKP_QM_TIMEMS_OFFSET, sizeof nSeconds);
        const CTime local(fill.nDate / 10000, fill.nDate / 100 % 100, fill.nDate % 100, fill.nTime / 10000,
            fill.nTime / 100 % 100, fill.nTime % 100);
        EXPECT_EQ(nSeconds, static_cast<long long>(local.GetTime()));
    }
}

TEST(ZKRecordTextTest, TextsAreCutAtWholeCharactersAndZeroPadded)
{
    struct {
        const char* pszText;
        int nSize;
        const char* pszStored;
    } cases[] = {
        { "9801234", 8, "9801234" },
        { "98012345", 8, "9801234" },
        { "台積電", 10, "台積電" },
        { "台積電", 9, "台積" },
        { "台積電", 8, "台積" },
        { "a台", 3, "a" },
        { "", 4, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszText);
        BYTE record[16];
        memset(record, 0x7F, sizeof record);
        ZKPPutText(record, 2, c.nSize, c.pszText);
        EXPECT_EQ(ZKPGetText(record, 2, c.nSize), c.pszStored);
        for (int i = 2 + static_cast<int>(strlen(c.pszStored)); i < 2 + c.nSize; ++i)
            EXPECT_EQ(record[i], 0) << i;
        EXPECT_EQ(record[2 + c.nSize], 0x7F);
    }
    // A field without its NUL is read to its end, never past it.
    BYTE full[4] = { 'A', 'B', 'C', 'D' };
    EXPECT_EQ(ZKPGetText(full, 0, 4), "ABCD");
}

TEST_F(TradeQueryTest, DealGainAndPastFillKindsReadTheirPagesRecords)
{
    auto answer = [this](const char* pszRecord) {
        m_gateway.m_strReply = CString("<?xml version='1.0' encoding='big5' ?><Result Code='0'><Data><Records>")
            + pszRecord + "</Records></Data></Result>";
    };
    ZKP_ACCOUNT_INFO account = QueryAccount();
    CTSPtr<ITSRequest> request;

    answer("<Record F0='20261228' F2='2330.TW' F3='x' F5='0' F6='2' F7='550.5' F8='3' F9='-1650' F26='093015' />");
    ZKP_QUERYTRANS deals;
    ZKPPutText(deals.szSymbol, sizeof deals.szSymbol, "2330.TW");
    ASSERT_EQ(ZKPRequest_RtTrans(m_object.Get(), &request, &deals), 1);
    ASSERT_GE(request->SetAccountInfo(&account), 0);
    CTSPtr<ITSResult> result = Run(request.Get());
    EXPECT_EQ(m_gateway.m_nMarket, 2);
    EXPECT_EQ(m_gateway.m_nSubCmd, 39);
    ASSERT_EQ(m_gateway.m_row.GetSize(), 3);
    EXPECT_EQ(m_gateway.m_row[2], "2330.TW");
    CTSPtr<ITSResultRtTrans> rtTrans;
    ASSERT_EQ(ZKPResult_RtTrans(result.Get(), &rtTrans), 1);
    ASSERT_EQ(rtTrans->GetCount(), 1);
    const BYTE* pDeal = rtTrans->GetRecord(0)->data;
    EXPECT_EQ(ZKPGetText(pDeal, ZKP_RTT_SYMBOL_OFFSET, ZKP_RTT_SYMBOL_SIZE), "2330.TW");
    EXPECT_EQ(ZKPGetInt(pDeal, ZKP_RTT_SIDE_OFFSET), 2);
    EXPECT_EQ(ZKPGetInt(pDeal, ZKP_RTT_QTY_OFFSET), 3);
    EXPECT_EQ(ZKPGetInt(pDeal, ZKP_RTT_TIME_OFFSET), 93015);
    double dNet = 0;
    memcpy(&dNet, pDeal + ZKP_RTT_AMOUNTS_OFFSET, sizeof dNet);
    EXPECT_DOUBLE_EQ(dNet, -1650);
    ZKP_FILTER_INFO other;
    ZKPPutText(other.szText1, sizeof other.szText1, "2317.TW");
    ASSERT_EQ(ZKPResult_RtTrans(result.Get(), &rtTrans, &other), 1);
    EXPECT_EQ(rtTrans->GetCount(), 0);

    // The deals between dates name no symbol name nor time: those read empty.
    answer("<Record F0='20261228' F1='O' F2='6488.TWO' F3='0' F6='1000' F7='412.5' F8='412500' F18='-413087' />");
    ZKP_QUERYTRANS span;
    ASSERT_EQ(ZKPRequest_QueryTrans(m_object.Get(), &request, &span), 1);
    ASSERT_GE(request->SetAccountInfo(&account), 0);
    result = Run(request.Get());
    EXPECT_EQ(m_gateway.m_nSubCmd, 5);
    CTSPtr<ITSResultQueryTrans> trans;
    ASSERT_EQ(ZKPResult_QueryTrans(result.Get(), &trans), 1);
    ASSERT_EQ(trans->GetCount(), 1);
    const BYTE* pTrans = trans->GetRecord(0)->data;
    EXPECT_EQ(ZKPGetText(pTrans, ZKP_RTT_CATEGORY_OFFSET, ZKP_RTT_CATEGORY_SIZE), "O");
    EXPECT_EQ(ZKPGetText(pTrans, ZKP_RTT_NAME_OFFSET, ZKP_RTT_NAME_SIZE), "");
    EXPECT_EQ(ZKPGetInt(pTrans, ZKP_RTT_TIME_OFFSET), 0);
    EXPECT_EQ(ZKPGetInt(pTrans, ZKP_RTT_QTY_OFFSET), 1000);
    EXPECT_DOUBLE_EQ(ZKPGetDouble(pTrans, ZKP_RTT_AMOUNTS_OFFSET), -413087) << "the net";

    answer("<Record F1='2330.TW' F2='x' F3='0' F7='2000' F9='500' F10='1200' />");
    ZKP_UNGAINS_INFO gains;
    ASSERT_EQ(ZKPRequest_UnGains(m_object.Get(), &request, &gains), 1);
    ASSERT_GE(request->SetAccountInfo(&account), 0);
    result = Run(request.Get());
    EXPECT_EQ(m_gateway.m_nSubCmd, 24);
    CTSPtr<ITSResultUnGains> unGains;
    ASSERT_EQ(ZKPResult_UnGains(result.Get(), &unGains), 1);
    ASSERT_EQ(unGains->GetCount(), 1);
    const BYTE* pGain = unGains->GetRecord(0)->data;
    EXPECT_EQ(ZKPGetText(pGain, ZKP_UG_SYMBOL_OFFSET, ZKP_UG_SYMBOL_SIZE), "2330.TW");
    EXPECT_EQ(ZKPGetInt(pGain, ZKP_UG_QTY_OFFSET), 2000);
    double dGain = 0;
    memcpy(&dGain, pGain + ZKP_UG_GAIN_OFFSET, sizeof dGain);
    EXPECT_DOUBLE_EQ(dGain, 1200);

    answer("<Record F0='20261228' F1='0' F2='FITXA7' F4='1' F5='23150' F6='2' F7='FITXB7' F9='2' F12='F0001' "
           "F13='093015' />");
    ZKP_TFX_QUERYHISMATCH_INFO past;
    ASSERT_EQ(ZKPRequest_TFXQueryHisMatch(m_object.Get(), &request, &past), 1);
    ASSERT_GE(request->SetAccountInfo(&account), 0);
    result = Run(request.Get());
    EXPECT_EQ(m_gateway.m_nMarket, 4);
    EXPECT_EQ(m_gateway.m_nSubCmd, 6);
    CTSPtr<ITSResultTFXQueryHisMatch> hisMatch;
    ASSERT_EQ(ZKPResult_TFXQueryHisMatch(result.Get(), &hisMatch), 1);
    ASSERT_EQ(hisMatch->GetCount(), 1);
    EXPECT_EQ(ZKPGetInt(hisMatch->GetRecord(0)->data, ZKP_TFHM_TRADETYPE_OFFSET), 10) << "a spread";
    const BYTE* pFill = hisMatch->GetRecord(0)->data;
    EXPECT_EQ(ZKPGetInt(pFill, ZKP_TFHM_SIDE_OFFSET), 1);
    EXPECT_EQ(ZKPGetInt(pFill, ZKP_TFHM_SIDE2_OFFSET), 2);
    EXPECT_EQ(ZKPGetText(pFill, ZKP_TFHM_ORDERNO_OFFSET, ZKP_TFHM_ORDERNO_SIZE), "F0001");
}
