#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/TradeColor.h"

#include "platform/mfc/Wnd.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

TEST(DealMgrTest, ColoursComeFromTheLanguagePacksText)
{
    CTradeColor colors;
    EXPECT_FALSE(colors.SetColor("no colours here\n"));
    EXPECT_FALSE(colors.SetColor(NULL));
    ASSERT_TRUE(colors.SetColor("Buy=FF3232\r\n# comment\nSell = 275CC8\nBad=12345G\nShort=FFF\n"));
    EXPECT_EQ(colors.GetCount(), 2);
    EXPECT_EQ(colors.GetColor("Buy", 0), RGB(0xFF, 0x32, 0x32));
    EXPECT_EQ(colors.GetColor("Sell", 0), RGB(0x27, 0x5C, 0xC8));
    EXPECT_EQ(colors.GetColor("Bad", 7), 7u);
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
    int nValue = -1;
    EXPECT_TRUE(mgr.GetParam(11, nValue));
    EXPECT_EQ(nValue, 0);
    EXPECT_FALSE(mgr.GetParam(12, nValue));
    mgr.SetMsgstate(100);
    mgr.Term();
    EXPECT_FALSE(mgr.IsInit());
    EXPECT_FALSE(mgr.GetParam(11, nValue));
    EXPECT_EQ(mgr.GetMsgstate(), 0);

    TradeDefaultSetting setting;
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
    int bFound = -1;
    EXPECT_EQ(mgr.GetLotSize("2330.TW", &bFound), 1000);
    EXPECT_TRUE(bFound);
    EXPECT_EQ(mgr.GetLotSize("FITX202701.TF", &bFound), 0);
    EXPECT_FALSE(bFound);
    EXPECT_FALSE(mgr.GetTradeSetting()->GetPriceToOrder());
    mgr.GetTradeSetting()->SetPriceToOrder(TRUE);
    EXPECT_TRUE(mgr.GetTradeSetting()->GetPriceToOrder());
}

TEST(DealMgrTest, SavedTradeSettingsComeBackAtTheNextLoad)
{
    zultest::CTempFolder folder;
    CDealMgr mgr;
    CTradePriceSetting setting;
    EXPECT_FALSE(mgr.SaveTradeSetting(setting)) << "no setting folder yet";
    ASSERT_TRUE(mgr.LoadSetting(folder.Path().c_str()));
    setting.SetPriceToOrder(TRUE);
    setting.SetStockBarType(2);
    setting.SetBTWhere(1);
    setting.SetSTOCKClearType(0x400);
    setting.SetFUTOPTClearType(1);
    ASSERT_TRUE(mgr.SaveTradeSetting(setting));
    EXPECT_EQ(mgr.GetTradeSetting()->GetStockBarType(), 2) << "the live settings take them at once";

    CDealMgr again;
    ASSERT_TRUE(again.LoadSetting(folder.Path().c_str()));
    const CTradePriceSetting* pLoaded = again.GetTradeSetting();
    EXPECT_TRUE(pLoaded->GetPriceToOrder());
    EXPECT_EQ(pLoaded->GetStockBarType(), 2);
    EXPECT_EQ(pLoaded->GetBTWhere(), 1);
    EXPECT_EQ(pLoaded->GetSTOCKClearType(), 0x400);
    EXPECT_EQ(pLoaded->GetFUTOPTClearType(), 1);
}
