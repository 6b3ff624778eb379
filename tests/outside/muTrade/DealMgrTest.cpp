/*
 * Drives the trade manager's own work: colours, parameters, units, fee and tax estimates, settings
 * kept on disk, and the credit orders an account allows. Managers are built inside each test, so
 * settings reach a second one only through the folder given to LoadSetting. The fee and tax rates,
 * the ZUL_HOME variable and the started proxy belong to the whole process instead, so the tests
 * that change them put them back at their end.
 */
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/OrderHelper.h"
#include "outside/muTrade/TradeBarStock.h"
#include "outside/muTrade/TradeColor.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZKProxy2/ZKRecordText.h"

#include "platform/core/PathMap.h"
#include "platform/kernel/AppPaths.h"
#include "platform/mfc/Wnd.h"
#include "platform/test/TempFolder.h"

#include "tests/quotedata/SimulatedMarket.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

TEST(DealMgrTest, ColoursComeFromTheLanguagePacksText)
{
    CTradeColor colors;
    EXPECT_FALSE(colors.SetColor("no colours here\n"));
    EXPECT_FALSE(colors.SetColor(NULL));
    // A line counts when its value is six hex digits: the CRLF ending and the spaces around the
    // equals sign do no harm. The comment line, 12345G with its G and the three-digit FFF are
    // passed over, which leaves Buy and Sell, a count of 2.
    ASSERT_TRUE(colors.SetColor("Buy=FF3232\r\n# comment\nSell = 275CC8\nBad=12345G\nShort=FFF\n"));
    EXPECT_EQ(colors.GetCount(), 2);
    EXPECT_EQ(colors.GetColor("Buy", 0), RGB(0xFF, 0x32, 0x32));
    EXPECT_EQ(colors.GetColor("Sell", 0), RGB(0x27, 0x5C, 0xC8));
    // A name that was not stored gives back the caller's second argument, here 7.
    EXPECT_EQ(colors.GetColor("Bad", 7), 7u);
    // A text without one readable colour is refused and leaves the two colours already held in
    // place.
    EXPECT_FALSE(colors.SetColor("Bad=XYZ"));
    EXPECT_EQ(colors.GetCount(), 2);
}

TEST(DealMgrTest, StartsWithAFrameAndForgetsItsSettingsAtTheEnd)
{
    CDealMgr mgr;
    CWnd frame;
    EXPECT_FALSE(mgr.Init(NULL, 0, "", 1));
    ASSERT_TRUE(mgr.Init(&frame, 0, "", 1));
    ASSERT_TRUE(mgr.SetParam(DealMgrParam { 11, 0 }));
    // Starts at -1 because the stored value is 0: only a real write by GetParam can make the next
    // check pass.
    int nValue = -1;
    EXPECT_TRUE(mgr.GetParam(11, nValue));
    EXPECT_EQ(nValue, 0);
    EXPECT_FALSE(mgr.GetParam(12, nValue));
    mgr.SetMsgstate(100);
    mgr.InitTaxAndFee();
    mgr.Term();
    EXPECT_FALSE(mgr.IsInit());
    EXPECT_FALSE(mgr.GetParam(11, nValue));
    EXPECT_EQ(mgr.GetMsgstate(), 0);
    EXPECT_FALSE(mgr.IsTaxAndFeeInit()) << "a later session reads its own rates";

    TradeDefaultSetting setting;
    // The 5 is put there so that the 0 expected below proves the call overwrites the caller's
    // field rather than leaving it.
    setting.m_nValues[MUT_TDS_KEEP_LOGINBAR] = 5;
    ASSERT_TRUE(mgr.GetTradeDefault(setting));
    EXPECT_EQ(setting.m_nValues[MUT_TDS_KEEP_LOGINBAR], 0);
    EXPECT_EQ(setting.m_nValues[0], 'N');
    EXPECT_EQ(mgr.GetAccountSupportTrade(), 0);
}

TEST(DealMgrTest, OnlySecuritiesHaveUnitsAndLots)
{
    CDealMgr mgr;
    const CTradeUnitConverter* pUnits = mgr.GetTradeUnitConverter("2330.TW");
    ASSERT_NE(pUnits, nullptr);
    EXPECT_EQ(pUnits->GetQuerySmallUnit(), "股");
    EXPECT_EQ(pUnits->GetQueryBigUnit(), "張");
    EXPECT_EQ(mgr.GetTradeUnitConverter("FITX202701.TF"), nullptr);
    // The flag is set both ways: it turns true with the lot of 1000, and the future then has to
    // turn it false again along with a size of 0.
    int bFound = -1;
    EXPECT_EQ(mgr.GetLotSize("2330.TW", &bFound), 1000);
    EXPECT_TRUE(bFound);
    EXPECT_EQ(mgr.GetLotSize("FITX202701.TF", &bFound), 0);
    EXPECT_FALSE(bFound);
    EXPECT_FALSE(mgr.GetTradeSetting()->GetPriceToOrder());
    mgr.GetTradeSetting()->SetPriceToOrder(TRUE);
    EXPECT_TRUE(mgr.GetTradeSetting()->GetPriceToOrder());
}

TEST(DealMgrTest, TradeTypesKeepTheirTradeDatesUnderTheirMarketsKind)
{
    // 100 and 199 are two ends of one group that shares kind 100, and 200 falls back to kind 0, as
    // the securities types do. Types 5 to 8 and 10 go to kind 3, while 9 and 11, on either side of
    // 10, stay at 0.
    const struct {
        int nTradeType;
        int nDateKind;
    } cases[] = { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 4, 0 }, { 9, 0 }, { 11, 0 }, { 5, 3 }, { 6, 3 }, { 7, 3 },
        { 8, 3 }, { 10, 3 }, { 100, 100 }, { 199, 100 }, { 200, 0 } };
    for (const auto& c : cases)
        EXPECT_EQ(CDealMgr::ConvertTT2TDateType(c.nTradeType), c.nDateKind) << c.nTradeType;
}

// The login's rates where it gives readable ones, else the market's, read
// whenever a view asks.
TEST(DealMgrTest, FeesAndTaxesAreEstimatedAtTheLoginsRatesOrTheMarkets)
{
    // Each amount is the rate times 1,000,000, so the market's rates show as 1425 (0.001425) and
    // 3000 (0.003), and a login's fee of 0.0006 as 600. Text that is no number, a negative rate
    // and a rate of 1.5 fall back to the market's, while blanks around 0.002 are accepted and give
    // 2000. Fee and tax fall back separately: the last row takes the market's fee but the login's
    // tax.
    const struct {
        const char* pszFee;
        const char* pszTax;
        double dFee;
        double dTax;
    } cases[] = {
        { "", "", 1425, 3000 },
        { "0.0006", "0.0015", 600, 1500 },
        { "abc", "-0.1", 1425, 3000 },
        { "1.5", " 0.002 ", 1425, 2000 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszFee);
        COrderHelper::SetFeeSpec(c.pszFee);
        COrderHelper::SetTaxSpec(c.pszTax);
        CDealMgr mgr;
        EXPECT_FALSE(mgr.IsTaxAndFeeInit());
        mgr.InitTaxAndFee();
        EXPECT_TRUE(mgr.IsTaxAndFeeInit());
        EXPECT_DOUBLE_EQ(mgr.EstimateFee(1000000), c.dFee);
        EXPECT_DOUBLE_EQ(mgr.EstimateTax('S', 1000000), c.dTax);
        EXPECT_DOUBLE_EQ(mgr.EstimateTax('B', 1000000), 0) << "a buy pays no tax";
        // The same manager is initialised a second time, so a rate kept from the first call would
        // show here: 0.0005 of 1,000,000 is 500.
        COrderHelper::SetFeeSpec("0.0005");
        mgr.InitTaxAndFee();
        EXPECT_DOUBLE_EQ(mgr.EstimateFee(1000000), 500) << "a later login's rate is read again";
    }
    // The rates are static in COrderHelper and outlive the managers above, so they are emptied
    // both for the check below and for later tests. At the market's rate 1000 would cost 1.425,
    // which the minimum lifts to 20.
    COrderHelper::SetFeeSpec("");
    COrderHelper::SetTaxSpec("");
    CDealMgr mgr;
    mgr.InitTaxAndFee();
    EXPECT_DOUBLE_EQ(mgr.EstimateFee(1000), 20) << "at least the minimum";
}

// The whole object comes back after a restart; a broken file gives the
// defaults, and a failed write keeps the file that was there.
TEST(DealMgrTest, SavedTradeSettingsComeBackAtTheNextLoad)
{
    zultest::CTempFolder folder;
    CDealMgr mgr;
    CTradePriceSetting setting;
    // LoadSetting is what tells the manager its folder, so a save before it has nowhere to write
    // and returns false.
    EXPECT_FALSE(mgr.SaveTradeSetting(setting)) << "no setting folder yet";
    ASSERT_TRUE(mgr.LoadSetting(ZulWindowsPath(folder.Path())));
    EXPECT_EQ(mgr.GetTradeSetting()->GetSafeSetting()->GetSTOCKOrder(), MUT_SAFE_CONFIRM_CANCEL)
        << "a new user is asked before a cancel";
    // The values are spread over the object, its per-type settings and its nested safe settings,
    // so that a member left out of the file makes the comparison after the reload fail.
    setting.SetPriceToOrder(TRUE);
    setting.SetStockBarType(2);
    setting.SetBTWhere(1);
    setting.SetSTOCKClearType(0x400);
    setting.SetFUTOPTClearType(1);
    setting.SetOPTIONClearType(0x2332);
    setting.SetHKClearType(0x4302);
    setting.SetSettlement(0);
    setting.GetTPSettingType(0)->SetDefPieces(12);
    setting.GetTPSettingType(0)->SetDefBuySell(ZK_BS_SELL);
    setting.GetTPSettingType(5)->SetBarPriceType(2);
    setting.GetTPSettingType(4)->SetShowBarRTPrice(FALSE);
    CTradeSafeSetting* pSafe = setting.GetSafeSetting();
    pSafe->SetSTOCKSetting(0x31);
    pSafe->SetSTOCKVOL(499);
    pSafe->SetTFXDetailSet(2);
    pSafe->SetHKSettleCurType(1);
    CStringArray symbols;
    symbols.Add("2330");
    // The ampersand, angle brackets and quotes have a meaning in XML, so this entry comes back
    // whole only if they are escaped on writing and restored on reading.
    symbols.Add("2317 & <\"x\">");
    pSafe->SetArNoProd(symbols);
    ASSERT_TRUE(mgr.SaveTradeSetting(setting));
    EXPECT_EQ(mgr.GetTradeSetting()->GetStockBarType(), 2) << "the live settings take them at once";

    CDealMgr again;
    ASSERT_TRUE(again.LoadSetting(ZulWindowsPath(folder.Path())));
    EXPECT_TRUE(*again.GetTradeSetting() == setting);

    const std::string file = folder.File("TradeSetting.xml");
    std::string text;
    {
        std::ifstream in(file);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Half of the text leaves the XML elements unclosed. LoadSetting still returns true for such a
    // file, so a caller cannot tell it from a first start by the result.
    std::ofstream(file, std::ios::trunc) << text.substr(0, text.size() / 2);
    CDealMgr broken;
    ASSERT_TRUE(broken.LoadSetting(ZulWindowsPath(folder.Path())));
    EXPECT_TRUE(*broken.GetTradeSetting() == CTradePriceSetting()) << "a truncated file gives the defaults";
}

TEST(DealMgrTest, AFailedSaveKeepsTheOldFile)
{
    zultest::CTempFolder folder;
    CDealMgr mgr;
    ASSERT_TRUE(mgr.LoadSetting(ZulWindowsPath(folder.Path())));
    CTradePriceSetting setting;
    setting.SetBTWhere(1);
    ASSERT_TRUE(mgr.SaveTradeSetting(setting));
    ::chmod(folder.Path().c_str(), 0500);
    // The folder is read-only for this save, so no new file can be created in it. The mode is
    // given back before the reload, which also lets the temporary folder be emptied.
    setting.SetBTWhere(2);
    const BOOL bSaved = mgr.SaveTradeSetting(setting);
    ::chmod(folder.Path().c_str(), 0700);
    // Permission bits do not bind root, for whom the save may succeed. The value expected after
    // the reload therefore follows the result: 2 if it was saved, else the earlier 1.
    if (::geteuid() != 0) {
        EXPECT_FALSE(bSaved);
    }
    CDealMgr again;
    ASSERT_TRUE(again.LoadSetting(ZulWindowsPath(folder.Path())));
    EXPECT_EQ(again.GetTradeSetting()->GetBTWhere(), bSaved ? 2 : 1);
}

TEST(DealMgrTest, ALoginWithACreditSecuritiesAccountOffersCreditOrders)
{
    zultest::CTempFolder home;
    const char* pszOldHome = getenv("ZUL_HOME");
    // The old value is copied before setenv, which may invalidate the pointer getenv returned. The
    // null test on that pointer is still needed at the end, to tell an unset variable from an
    // empty one.
    const std::string strOldHome = pszOldHome != nullptr ? pszOldHome : "";
    setenv("ZUL_HOME", home.Path().c_str(), 1);
    // The application paths are reset after each change of ZUL_HOME, so that they are worked out
    // again from the new value. The service list is written under that home before the proxy
    // starts.
    ZulResetAppPaths();
    std::filesystem::create_directories(home.Path() + "/Config");
    std::ofstream(home.Path() + "/Config/TradeService.ini")
        << "[TradeService]\nCount=1\n[TS0]\nID=SIM1\nName=Broker one\n";
    ASSERT_TRUE(zultest::StartSimulatedMarket());
    ASSERT_TRUE(ZKPInit(NULL, "ZKProxy2", 1));
    // The credit flag counts for a securities account only: a futures account carrying the same
    // flag of 1 offers no credit orders.
    struct {
        int kind;
        int credit;
        int creditType;
    } cases[] = {
        { ZKP_ACCKIND_STOCK, 0, 0 },
        { ZKP_ACCKIND_STOCK, 1, MUT_CREDIT_MARGIN | MUT_CREDIT_SHORT },
        { ZKP_ACCKIND_FUTOPT, 1, 0 },
    };
    for (const auto& c : cases) {
        CDealMgr mgr;
        ASSERT_TRUE(mgr.SetActService(0));
        CTSPtr<ITSObject> object = mgr.GetTSObject("SIM1");
        ASSERT_TRUE(object);
        ZKP_ACCOUNT_INFO info {};
        // The account record is a plain byte block, so its fields are written at their offsets;
        // the rest stays zero from the initialiser.
        ZKPPutInt(info.data, ZKP_ACC_KIND_OFFSET, c.kind);
        ZKPPutText(info.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE, "1000001");
        ZKPPutInt(info.data, ZKP_ACC_CREDIT_OFFSET, c.credit);
        ASSERT_TRUE(object->AddAccount(&info));
        ASSERT_TRUE(mgr.UpdateAccount("SIM1"));
        EXPECT_EQ(mgr.GetCreditType(), c.creditType) << c.kind << " " << c.credit;
        // The logout takes the accounts, and with them the credit orders.
        object->ResetAccounts();
        // The manager takes the change over when UpdateAccount is called, so the call is repeated
        // after the accounts are dropped. It succeeds for a known service even with no accounts
        // left.
        ASSERT_TRUE(mgr.UpdateAccount("SIM1"));
        EXPECT_EQ(mgr.GetCreditType(), 0);
    }
    EXPECT_FALSE(CDealMgr().UpdateAccount("NONE"));
    ZKPFini();
    ZNFini();
    if (pszOldHome != nullptr)
        setenv("ZUL_HOME", strOldHome.c_str(), 1);
    else
        unsetenv("ZUL_HOME");
    ZulResetAppPaths();
}
