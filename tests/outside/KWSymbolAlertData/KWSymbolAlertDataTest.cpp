#include "outside/KWSymbolAlertData/KWSymbolAlertData.h"

#include "outside/MuAlert/MuAlertConditions.h"
#include "outside/MuAlert/MuAlertMgr.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "panes/signal/StrategyAlertRec.h"
#include "platform/core/PathMap.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <filesystem>
#include <memory>

namespace {

class KWSymbolAlertDataTest : public CHeadlessDesktop {
protected:
    void TearDown() override
    {
        FiniKWSymbolAlertMgr();
        FinitKWSymbolAlertData();
        CHeadlessDesktop::TearDown();
    }

    CMuAlertMgr m_alertMgr { TRUE };
};

} // namespace

TEST_F(KWSymbolAlertDataTest, DailyResetsAndAlertTextsAreCountedUntilTheEnd)
{
    EXPECT_EQ(GetIKWSymbolAlertData(), nullptr);
    EXPECT_EQ(GetIKWSymbolAlertDataHandle(), nullptr);
    EXPECT_FALSE(InitKWSymbolAlertData(NULL));
    ASSERT_TRUE(InitKWSymbolAlertData(&m_alertMgr));
    IKWSymbolAlertDataHandle* pHandle = GetIKWSymbolAlertDataHandle();
    IKWSymbolAlertData* pData = GetIKWSymbolAlertData();
    ASSERT_NE(pHandle, nullptr);
    ASSERT_NE(pData, nullptr);

    pHandle->ResetDaily();
    pHandle->ResetDaily();
    EXPECT_EQ(pHandle->GetResetCount(), 2);
    EXPECT_TRUE(pData->OnAlertMessage("2330.TW 600"));
    EXPECT_FALSE(pData->OnAlertMessage(""));
    EXPECT_EQ(pData->GetAlertMessageCount(), 1);
    EXPECT_FALSE(pHandle->AddAlertRecord(NULL));
    EXPECT_EQ(pHandle->GetAlertCount(), 0);
    EXPECT_TRUE(pHandle->AddAlertRecord(std::make_shared<CStrategyAlertRec>()));
    EXPECT_EQ(pHandle->GetAlertCount(), 1);
    pHandle->RemoveAllAlerts();
    EXPECT_EQ(pHandle->GetAlertCount(), 0);
    EXPECT_EQ(pHandle->GetAlertName("A1"), "");

    CKWStrategyStoreHandle store;
    EXPECT_FALSE(pData->GetStrategyStoreClient(store));
    EXPECT_TRUE(store.IsEmpty());

    // A second start keeps what was counted; a logout forgets the user's texts.
    ASSERT_TRUE(InitKWSymbolAlertData(&m_alertMgr));
    EXPECT_EQ(GetIKWSymbolAlertDataHandle(), pHandle);
    LogoutKWSymbolAlertData();
    EXPECT_EQ(pData->GetAlertMessageCount(), 0);
    EXPECT_EQ(pHandle->GetResetCount(), 2);

    FinitKWSymbolAlertData();
    EXPECT_EQ(GetIKWSymbolAlertDataHandle(), nullptr);
    ASSERT_TRUE(InitKWSymbolAlertData(&m_alertMgr));
    EXPECT_EQ(GetIKWSymbolAlertDataHandle()->GetResetCount(), 0);
}

TEST_F(KWSymbolAlertDataTest, AlertManagerWatchesOnlyWithItsConnectionRecord)
{
    ASSERT_TRUE(InitKWSymbolAlertData(&m_alertMgr));
    IKWApp* pApp = reinterpret_cast<IKWApp*>(&m_alertMgr);
    EXPECT_FALSE(InitKWSymbolAlertMgr(NULL, pApp));
    EXPECT_FALSE(InitKWSymbolAlertMgr(GetIKWSymbolAlertData(), NULL));
    EXPECT_EQ(GetIKWSymbolAlertMgr(), nullptr);
    ASSERT_TRUE(InitKWSymbolAlertMgr(GetIKWSymbolAlertData(), pApp));
    IKWSymbolAlertMgr* pMgr = GetIKWSymbolAlertMgr();
    ASSERT_NE(pMgr, nullptr);

    EXPECT_FALSE(pMgr->Enable(1));
    CStringArray info;
    info.SetSize(KWSAM_CONN_COUNT - 1);
    EXPECT_FALSE(pMgr->SetConnectInfo(info, "1,2"));
    info.SetSize(KWSAM_CONN_COUNT);
    info[KWSAM_CONN_APPID] = "ZUL";
    info[KWSAM_CONN_QUOTESERVER] = "sim:";
    ASSERT_TRUE(pMgr->SetConnectInfo(info, "1,2"));
    ASSERT_TRUE(pMgr->Enable(1));
    EXPECT_TRUE(pMgr->IsEnabled());
    CStringArray kept;
    CString exchAuth;
    ASSERT_TRUE(pMgr->GetConnectInfo(kept, exchAuth));
    EXPECT_EQ(kept[KWSAM_CONN_QUOTESERVER], "sim:");
    EXPECT_EQ(exchAuth, "1,2");

    FiniKWSymbolAlertMgr();
    EXPECT_EQ(GetIKWSymbolAlertMgr(), nullptr);
}

TEST_F(KWSymbolAlertDataTest, APriceAlertThatFiresIsKeptAndMarksItsSymbol)
{
    const LONGLONG nNine = SimUtcMillis(20240614, 9 * 3600000LL);
    ASSERT_TRUE(ZNSimConnect(7, nNine));
    CSimEvent trade;
    trade.m_nKind = SIM_EVENT_TICK;
    trade.m_nSymbol = ZNSimFindSymbol("2330.TW");
    trade.m_nTime = nNine + 1000;
    trade.m_nPrice = 104500;
    trade.m_nVolume = 1;
    trade.m_nTotalVolume = 1;
    ZNSimInjectEvent(trade);
    ZNSimSync();

    const zultest::CTempFolder temp;
    const std::filesystem::path folder = temp.Path();
    CMuAlertCondition condition;
    condition.strSymbol = "2330";
    condition.dPrice = 1040;
    ASSERT_TRUE(SaveAlertConditions(ZulWindowsPath(folder.string()), {condition}));

    ASSERT_TRUE(InitKWSymbolAlertData(&m_alertMgr));
    IKWSymbolAlertData* pData = GetIKWSymbolAlertData();
    EXPECT_FALSE(pData->HasSymbolAlert("2330.TW"));
    ASSERT_TRUE(m_alertMgr.Init(ZulWindowsPath(folder.string()), "zulKOR", NULL, ""));
    EXPECT_EQ(GetIKWSymbolAlertDataHandle()->GetAlertCount(), 1);
    EXPECT_EQ(m_alertMgr.GetAlertHistory().size(), 1u);
    EXPECT_TRUE(pData->HasSymbolAlert("2330.TW"));
    EXPECT_FALSE(pData->HasSymbolAlert("2317.TW"));
    EXPECT_FALSE(pData->HasSymbolAlert(""));
    SymbolAlertRecordList records;
    ASSERT_EQ(pData->GetSymbolAlerts("2330.TW", records), 1) << "it joins the symbol's alerts of the day";
    EXPECT_EQ(records[0]->m_nTime, 90001);
    EXPECT_EQ(records[0]->m_strText, m_alertMgr.GetAlertHistory().front().strText);
    EXPECT_EQ(pData->GetSymbolAlerts("2317.TW", records), 0);
    LogoutKWSymbolAlertData();
    EXPECT_FALSE(pData->HasSymbolAlert("2330.TW"));
    EXPECT_EQ(pData->GetSymbolAlerts("2330.TW", records), 0);

    m_alertMgr.Fini();
    ZNFini();
}
