/*
 * Checks how the settings of a trade service, written as lists in TradeService.ini, come back
 * through RUVServiceInfo and the deal manager. SetUp writes two services, SIM1 with settings and
 * SIM2 without, then starts ZKProxy2 and resets the cached service information so that the tests
 * see this file. In the lists a semicolon ends an entry and a colon parts its fields. Several
 * entries are doubled, blank or incomplete, and the tests pin down what each of these gives.
 */
#include "trade/RUVServiceInfo.h"

#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "platform/test/ProgramFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// SIM1 names what its reports show; SIM2 names nothing.
class RUVServiceInfoTest : public zultest::CProgramFolderTest {
protected:
    void SetUp() override
    {
        // The Config folder has to exist first, because ofstream creates a file but no folder.
        std::filesystem::create_directories(File("Config"));
        std::ofstream(File("Config/TradeService.ini"))
            << "[TradeService]\nCount=2\n"
               "[TS0]\nID=SIM1\nName=Broker one\n"
               "ActReports=1:7:0:Cancelled:4:已取消; 1:7:5 ;2:8:-1;;x\nSources=1:W:Web;2:W:App;1:AB:Two letters;1::None\n"
               "PriceFormats=3:1;4:12;5:0\n"
               "ViewSettings=12:3:last:60::1;14:::::;x:1\n"
               "Footers=12:40:https://broker.example/f?a=1;14:20:<b>Hi</b>\n"
               "Markets=TW:上市:1:2:0:3;TW:again;OTC\nCurrencies=NTD:台幣;USD\nExchanges=TSE:證交所\n"
               "ExtraConfig=Look:5;7020:Site|https://broker.example:8443/a|0|CMenuCustomHandler;7021:|| x\nBrokerInfo=Code:9800;Name:總公司\nActions=2:改量;1:刪單\nPwdRule=6:12\n"
               "Notices=10002:LoginDBMessage:300:80:https://broker.example/n?a=1;"
               "10001:StartMessage:400:300:<p>Hi</p>;10003:PwdMessage:0:0:file:///etc/passwd\n"
               "[TS1]\nID=SIM2\nName=Broker two\n";
        // The file is complete before ZKPInit and the reset run; service information kept from an
        // earlier test would otherwise answer with old settings.
        ASSERT_TRUE(ZKPInit(NULL, "ZKProxy2", 1));
        ResetTSServiceInfo();
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the cached information goes while ZKProxy2 is
        // still up.
        ResetTSServiceInfo();
        ZKPFini();
    }
};

TEST_F(RUVServiceInfoTest, TakesTheReportSettingsOfTheServicesListEntry)
{
    RUVServiceInfo* pInfo = GetTSServiceInfo("SIM1");
    ASSERT_NE(pInfo, nullptr);
    // The first entry of a code holds; codes and groups not listed show.
    EXPECT_EQ(pInfo->GetReportShowFlag(1, 7), 0);
    // The stored flag is returned as it is, so -1 from "2:8:-1" stays apart from 0 and from the
    // default 1.
    EXPECT_EQ(pInfo->GetReportShowFlag(2, 8), -1);
    EXPECT_EQ(pInfo->GetReportShowFlag(2, 7), 1);
    EXPECT_EQ(pInfo->GetReportShowFlag(3, 8), 1);

    struct Source {
        WORD nKind;
        TCHAR chCode;
        BOOL bFound;
        const char* pszName;
    } const sources[] = {{1, 'W', TRUE, "Web"}, {2, 'W', TRUE, "App"}, {1, 'A', FALSE, "-"}, {3, 'W', FALSE, "-"}};
    for (const Source& c : sources) {
        // A failed lookup must leave the caller's string alone, which the preset "-" shows. Kind
        // and code must both match: 'W' is "Web" for kind 1 and "App" for kind 2, and 'A' does not
        // match the two-letter code "AB".
        CString strName = "-";
        EXPECT_EQ(pInfo->GetSourceName(c.nKind, c.chCode, strName), c.bFound) << c.nKind << c.chCode;
        EXPECT_EQ(strName, c.pszName) << c.nKind << c.chCode;
    }

    // Format 4 asks more than ten decimals: it keeps the default four.
    EXPECT_EQ(pInfo->FormatPrice(12.34, 3), "12.3");
    // Zero decimals round and do not cut: 12.6 becomes 13.
    EXPECT_EQ(pInfo->FormatPrice(12.6, 5), "13");
    EXPECT_EQ(pInfo->FormatPrice(12.34567, 4), "12.3457");
}

TEST_F(RUVServiceInfoTest, AReportCodeGivesAnOrderItsValueNameAndText)
{
    RUVServiceInfo* pInfo = GetTSServiceInfo("SIM1");
    ASSERT_NE(pInfo, nullptr);
    // In "1:7:0:Cancelled:4:已取消" the fields after kind and code are value 0, name, third value 4
    // and text. The third value falls back to 1 when the field, the code or the kind is missing.
    EXPECT_EQ(pInfo->GetActReportThirdValue(1, 7), 4);
    EXPECT_EQ(pInfo->GetActReportThirdValue(2, 8), 1) << "an entry without a third value";
    EXPECT_EQ(pInfo->GetActReportThirdValue(1, 9), 1);
    EXPECT_EQ(pInfo->GetActReportThirdValue(5, 7), 1);
    // The same unlisted code has two defaults: 0 as a report value here, but 1 as a show flag, so
    // that unlisted reports still show.
    EXPECT_EQ(pInfo->GetActReportValue(1, 9), 0);

    COrder order;
    order.m_nStatusCode = 7;
    // Set to something other than the listed 0, so the check below proves that the value was
    // written.
    order.m_nReportValue = 9;
    EXPECT_TRUE(pInfo->ApplyActReportInfo(1, &order));
    EXPECT_EQ(order.m_nReportValue, 0);
    EXPECT_EQ(order.m_strReportName, "Cancelled");
    EXPECT_EQ(order.m_strReportText, "已取消");
    order.m_nStatusCode = 7;
    EXPECT_FALSE(pInfo->ApplyActReportInfo(5, &order)) << "a kind not listed";
    EXPECT_EQ(order.m_strReportName, "Cancelled") << "leaves the order untouched";
    // Kind 1 is listed but code 9 is not. The call fails as it does for an unknown kind, yet it
    // rewrites the order: value 0, the code in two digits as the name, and an empty text.
    order.m_nStatusCode = 9;
    order.m_nReportValue = 3;
    EXPECT_FALSE(pInfo->ApplyActReportInfo(1, &order));
    EXPECT_EQ(order.m_nReportValue, 0);
    EXPECT_EQ(order.m_strReportName, "09");
    EXPECT_EQ(order.m_strReportText, "");
    EXPECT_FALSE(pInfo->ApplyActReportInfo(1, NULL));
}

TEST_F(RUVServiceInfoTest, TakesTheViewLimitsAndFootersOfTheServicesListEntry)
{
    RUVServiceInfo* pInfo = GetTSServiceInfo("SIM1");
    ASSERT_NE(pInfo, nullptr);
    // Fields count from 1 after the view number. "12:3:last:60::1" gives 3, "last", 60, an empty
    // fourth field and 1.
    EXPECT_EQ(pInfo->GetViewSettingValue(12, 1), 3);
    EXPECT_EQ(pInfo->GetViewSettingText(12, 2), "last");
    EXPECT_EQ(pInfo->GetViewSettingValue(12, 3), 60);
    EXPECT_EQ(pInfo->GetViewSettingValue(12, 5), 1);
    EXPECT_EQ(pInfo->GetViewSettingValue(14, 1), -1) << "an empty field sets nothing";
    EXPECT_EQ(pInfo->GetViewSettingValue(13, 1), -1);
    EXPECT_EQ(pInfo->GetViewSettingValue(12, 2), -1) << "field 2 is a text";
    struct {
        int nView;
        int nField;
        const char* pszText;
    } const texts[] = { { 12, 1, "3" }, { 12, 2, "last" }, { 12, 0, "-1" }, { 12, 6, "" }, { 13, 1, "" } };
    for (const auto& c : texts)
        EXPECT_EQ(pInfo->GetViewSettingText(c.nView, c.nField), c.pszText) << c.nView << "/" << c.nField;

    CString strUrl;
    CString strHtml;
    // What follows the second colon is taken whole. It lands in strUrl when it is a web address
    // and in strHtml when it is markup.
    ASSERT_TRUE(DealMgr()->GetFooter("SIM1", 12, strUrl, strHtml));
    EXPECT_EQ(strUrl, "https://broker.example/f?a=1") << "the address keeps its colons";
    EXPECT_EQ(strHtml, "");
    ASSERT_TRUE(DealMgr()->GetFooter("SIM1", 14, strUrl, strHtml));
    EXPECT_EQ(strHtml, "<b>Hi</b>");
    EXPECT_FALSE(DealMgr()->GetFooter("SIM1", 13, strUrl, strHtml));
    // SIM2 is listed but has no Footers line, which counts as having no footer.
    EXPECT_FALSE(DealMgr()->GetFooter("SIM2", 12, strUrl, strHtml));
}

TEST_F(RUVServiceInfoTest, TakesTheMarketsCurrenciesRulesAndNoticesOfTheServicesListEntry)
{
    RUVServiceInfo* pInfo = GetTSServiceInfo("SIM1");
    ASSERT_NE(pInfo, nullptr);
    COrder order;
    // The part after the dot picks the market, so "2330.TW" finds the entry "TW:上市:1:2:0:3" and
    // not the later "TW:again".
    order.SetSymbol("2330.TW");
    EXPECT_TRUE(pInfo->ApplyMarketInfo(&order, TRUE));
    EXPECT_EQ(order.m_strMarketName, "上市") << "the first entry of a code holds";
    EXPECT_EQ(order.m_anMarketValue[0], 1);
    EXPECT_EQ(order.m_anMarketValue[1], 2);
    order.SetSymbol("6488.OTC");
    EXPECT_TRUE(pInfo->ApplyMarketInfo(&order, FALSE));
    EXPECT_EQ(order.m_strMarketName, "OTC") << "a market without a name is named by its code";
    // The entry "OTC" has no numbers, and the 1 left by the previous call on the same order has to
    // be overwritten with -1.
    EXPECT_EQ(order.m_anMarketValue[0], -1);
    order.m_strCurrency = "NTD";
    pInfo->ApplyCurrencyName(&order);
    EXPECT_EQ(order.m_strCurrencyName, "台幣");
    // The same suffix is looked up in the Exchanges list here, where TSE is known although Markets
    // does not have it.
    order.SetSymbol("2330.TSE");
    EXPECT_TRUE(pInfo->ApplyExchangeName(&order));
    EXPECT_EQ(order.m_strExchangeName, "證交所");

    CDealMgr* pDealMgr = DealMgr();
    std::map<CString, CString> values;
    ASSERT_TRUE(pDealMgr->GetBrokerInfo("SIM1", values));
    EXPECT_EQ(values["Name"], "總公司");
    ASSERT_TRUE(pDealMgr->GetExtraConfig("SIM1", values));
    EXPECT_EQ(values["Look"], "5");
    // Only the first colon parts the key from its value, so the address and its port stay in one
    // piece.
    EXPECT_EQ(values["7020"], "Site|https://broker.example:8443/a|0|CMenuCustomHandler") << "an address keeps its ':'";
    // An extra value is split again at '|', counting from 1. In "|| x" the first two fields are
    // empty and the third is "x" without its blank. Field 0, a field past the end and an ID not
    // listed all give an empty string.
    const struct {
        int nID;
        int nField;
        const char* text;
    } fields[] = {{7020, 1, "Site"}, {7020, 2, "https://broker.example:8443/a"}, {7020, 4, "CMenuCustomHandler"},
        {7020, 5, ""}, {7020, 0, ""}, {7021, 2, ""}, {7021, 3, "x"}, {7021, 4, ""}, {7022, 2, ""}};
    for (const auto& f : fields)
        EXPECT_EQ(pInfo->GetExtraConfigField(f.nID, f.nField), CString(f.text)) << f.nID << " field " << f.nField;
    std::map<int, CString> actions;
    ASSERT_TRUE(pDealMgr->GetActionList("SIM1", actions));
    EXPECT_EQ(actions.size(), 2u);
    // Actions are found by their number; the list in the file has 2 before 1.
    EXPECT_EQ(actions[1], "刪單");
    int nFirst = -1;
    int nSecond = -1;
    ASSERT_TRUE(pDealMgr->GetPwdSetting("SIM1", nFirst, nSecond));
    EXPECT_EQ(nFirst, 6);
    EXPECT_EQ(nSecond, 12);
    // A listed service without a rule succeeds with 0 and 0; only an ID that is not listed makes
    // the call fail. Callers have to tell these two answers apart.
    ASSERT_TRUE(pDealMgr->GetPwdSetting("SIM2", nFirst, nSecond));
    EXPECT_EQ(nFirst + nSecond, 0) << "no rule";
    EXPECT_FALSE(pDealMgr->GetPwdSetting("NONE", nFirst, nSecond));
    EXPECT_EQ(pDealMgr->GetSupportTrade("SIM1"),
        MUT_SUPPORT_STOCK | MUT_SUPPORT_FUTURES | MUT_SUPPORT_OPTIONS | MUT_SUPPORT_HKSTOCK | 0x20)
        << "the service type's trade kinds (0x20 the emerging stocks), without its login-bar bit";
    EXPECT_EQ(pDealMgr->GetSupportTrade("NONE"), 0);

    // Kind and key must both fit, so 10001 with "LoginDBMessage" is not found. 10003 is listed,
    // but its file: address is not accepted and it counts as not found too.
    struct {
        int nKind;
        const char* pszKey;
        BOOL bFound;
        const char* pszUrl;
        const char* pszHtml;
        int nWidth;
    } const notices[] = {
        { 10002, "LoginDBMessage", TRUE, "https://broker.example/n?a=1", "", 300 },
        { 10001, "StartMessage", TRUE, "", "<p>Hi</p>", 400 },
        { 10003, "PwdMessage", FALSE, "", "", 0 },
        { 10001, "LoginDBMessage", FALSE, "", "", 0 },
    };
    for (const auto& c : notices) {
        // Preset to junk because a miss has to clear the outputs here: both strings become empty
        // and the width 0. GetSourceName, in contrast, leaves its output as it was.
        CString strUrl = "x";
        CString strHtml = "x";
        int nWidth = -1;
        int nHeight = -1;
        EXPECT_EQ(pDealMgr->GetHtmlTextMessage("SIM1", c.nKind, c.pszKey, strUrl, strHtml, nWidth, nHeight), c.bFound)
            << c.pszKey;
        EXPECT_EQ(strUrl, c.pszUrl) << c.pszKey;
        EXPECT_EQ(strHtml, c.pszHtml) << c.pszKey;
        EXPECT_EQ(nWidth, c.nWidth) << c.pszKey;
    }
}

TEST_F(RUVServiceInfoTest, AServiceWithoutSettingsOrNotListedHasTheDefaults)
{
    EXPECT_EQ(GetTSServiceInfo(""), nullptr);
    // Only the empty ID gives a null pointer. An unlisted ID still gets an object that answers
    // with defaults, and Load is what tells it from a listed one.
    for (const char* pszTSID : {"SIM2", "NONE"}) {
        RUVServiceInfo* pInfo = GetTSServiceInfo(pszTSID);
        ASSERT_NE(pInfo, nullptr) << pszTSID;
        EXPECT_EQ(pInfo->GetReportShowFlag(1, 7), 1);
        CString strName;
        EXPECT_FALSE(pInfo->GetSourceName(1, 'W', strName));
        // Without a format the price keeps its own two decimals, and no zeros are added to fill it
        // up.
        EXPECT_EQ(pInfo->FormatPrice(12.34, 3), "12.34");
    }
    EXPECT_TRUE(GetTSServiceInfo("SIM2")->Load());
    EXPECT_FALSE(GetTSServiceInfo("NONE")->Load());
}

} // namespace

TEST_F(RUVServiceInfoTest, TheCacheAnswersTheServicesSwitchesMarketsAndRulesWithTheirDefaults)
{
    RUVServiceInfo* pInfo = GetTSServiceInfo("SIM1");
    ASSERT_NE(pInfo, nullptr);
    CMarketInfo market;
    ASSERT_TRUE(pInfo->FindMarket("TW", market));
    EXPECT_EQ(market.m_strName, "上市");
    // The last number of "TW:上市:1:2:0:3" is the order type.
    EXPECT_EQ(market.m_nOrderType, 3);
    EXPECT_FALSE(pInfo->FindMarket("HK", market));
    EXPECT_EQ(pInfo->GetCurrencyName("NTD"), "台幣");
    // A currency that is not listed is named by its own code.
    EXPECT_EQ(pInfo->GetCurrencyName("JPY"), "JPY");
    EXPECT_EQ(pInfo->GetActReportValue(2, 8), -1);
    EXPECT_EQ(pInfo->GetActReportValue(2, 9), 0) << "a code not listed";
    CString strText = "x";
    EXPECT_FALSE(pInfo->GetExtraConfigEntry(2, strText)) << "TradeBar is not set";
    EXPECT_FALSE(pInfo->GetExtraConfigEntry(6, strText));
    // Neither failed call above may touch the caller's string.
    EXPECT_EQ(strText, "x");
    int nFirst = 0;
    int nSecond = 0;
    EXPECT_TRUE(pInfo->GetPwdSetting(&nFirst, &nSecond));
    EXPECT_EQ(nFirst, 6);
    EXPECT_EQ(nSecond, 12);
    EXPECT_EQ(pInfo->GetActions().size(), 2u);
    std::map<CString, CString> broker;
    EXPECT_FALSE(pInfo->GetBrokerInfo(NULL));
    ASSERT_TRUE(pInfo->GetBrokerInfo(&broker));
    EXPECT_EQ(broker["Code"], "9800");
    EXPECT_EQ(FormatValue(1.5, 2), "1.50");
    // A negative count of decimals gives six, as "%f" does without a precision.
    EXPECT_EQ(FormatValue(1.5, -1), "1.500000");

    // Sets a value in memory only; entry 5 is the one with the key "Logout", so it is found there
    // at once.
    pInfo->SetExtraConfig("Logout", "https://broker.example/out");
    ASSERT_TRUE(pInfo->GetExtraConfigEntry(5, strText));
    EXPECT_EQ(strText, "https://broker.example/out");
    pInfo->Clear();
    // Clear does not read the file again: the rule is 0 and 0 now although the file still says
    // 6:12, and the call succeeds as it does for a service without a rule.
    EXPECT_TRUE(pInfo->GetPwdSetting(&nFirst, &nSecond));
    EXPECT_EQ(nFirst + nSecond, 0);
    EXPECT_TRUE(pInfo->GetActions().empty());
}
