#include "outside/KWSymbolAlertData/KWSymbolAlertWorker.h"

#include "outside/KWSymbolAlertData/KWSymbolAlertData.h"
#include "outside/MuAlert/MuAlertMgr.h"
#include "tests/outside/KWSymbolAlertData/OfferedStrategyStore.h"
#include "panes/signal/StrategyAlertRec.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <set>
#include <thread>

namespace {

// What a sink was told, in order: "A<sequence>", "S<state>", "R", "H<handle>:<count>".
class CRecordingSink : public ISymbolAlertSink {
public:
    int OnAlert(SymbolAlertRecordPtr pRecord) override
    {
        if (m_bRemoved)
            m_bCalledAfterRemoval = true;
        Note("A" + std::to_string(pRecord->m_nSequence));
        if (m_pGate != nullptr)
            m_pGate->wait();
        return 0;
    }
    int OnServiceState(int nState) override
    {
        if (m_bRemoved)
            m_bCalledAfterRemoval = true;
        Note("S" + std::to_string(nState));
        return 0;
    }
    int OnServiceReset() override
    {
        Note("R");
        return 0;
    }
    int OnSymbolHistory(int, CString, const SymbolAlertRecordList&) override { return 0; }
    int OnHistory(int nHandle, const SymbolAlertRecordList& records) override
    {
        std::string strNote = "H" + std::to_string(nHandle) + ":";
        for (size_t i = 0; i < records.size(); ++i)
            strNote += (i > 0 ? "," : "") + std::to_string(records[i]->m_nSequence);
        Note(strNote);
        return 0;
    }
    int OnSettingsChanged(int) override { return 0; }

    static std::vector<std::string> HistorySequences(const std::string& strCall)
    {
        std::vector<std::string> sequences;
        std::string strRest = strCall.substr(strCall.find(':') + 1);
        for (size_t nComma; !strRest.empty(); strRest = nComma == std::string::npos ? "" : strRest.substr(nComma + 1)) {
            nComma = strRest.find(',');
            sequences.push_back(strRest.substr(0, nComma));
        }
        return sequences;
    }

    std::vector<std::string> Calls()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }

    std::shared_future<void>* m_pGate = nullptr;
    std::atomic<bool> m_bRemoved {false};
    std::atomic<bool> m_bCalledAfterRemoval {false};

private:
    void Note(const std::string& strCall)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back(strCall);
    }

    std::mutex m_mutex;
    std::vector<std::string> m_calls;
};

SymbolAlertRecordPtr Alert(LPCTSTR lpszSymbol, int nDirection)
{
    auto p = std::make_shared<SymbolAlertRecord>();
    p->m_strSymbol = lpszSymbol;
    p->m_nDirection = nDirection;
    return p;
}

using Calls = std::vector<std::string>;

} // namespace

TEST(KWSymbolAlertWorker, ASinkHearsLaterAlertsLiveAndEarlierOnesInItsHistory)
{
    CKWSymbolAlertWorker worker;
    CRecordingSink sink;
    EXPECT_FALSE(worker.Push(nullptr));
    worker.Push(Alert("2330.TW", 1));
    worker.Push(Alert("2317.TW", 2));
    worker.AddSink(&sink);
    const int nHandle = worker.RequestHistory(&sink);
    EXPECT_EQ(nHandle, 1);
    worker.Push(Alert("2330.tw", 0));
    worker.Flush();
    const Calls calls = sink.Calls();
    EXPECT_EQ(calls, (Calls {"H1:1,2", "A3", "S2"}));
    EXPECT_FALSE(worker.CancelRequest(nHandle));
    // Added again, the sink starts over: its history is the whole day.
    worker.AddSink(&sink);
    worker.RequestHistory(&sink);
    worker.Flush();
    EXPECT_EQ(sink.Calls().back(), "H2:1,2,3");

    EXPECT_EQ(worker.CountOf("2330.TW", 0), 2);
    EXPECT_EQ(worker.CountOf("2330.TW", 1), 1);
    EXPECT_EQ(worker.CountOf("2330.TW", 2), 0);
    EXPECT_EQ(worker.CountOf("2317.TW", 2), 1);
    EXPECT_EQ(worker.CountOf("", 0), 0);
    EXPECT_EQ(worker.CountOf("2330.TW", 3), 0);
    SymbolAlertRecordList records;
    ASSERT_EQ(worker.AlertsOf("2330.TW", records), 2);
    EXPECT_EQ(records[0]->m_nSequence, 1) << "oldest first, the symbol in any case";
    EXPECT_EQ(records[1]->m_nSequence, 3);
    EXPECT_EQ(worker.AlertsOf("", records), 0);
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(worker.RequestHistory(nullptr), 0);
    worker.RemoveSink(&sink);
}

TEST(KWSymbolAlertWorker, ACancelledRequestIsNeverAnsweredAndAResetEmptiesTheDay)
{
    CKWSymbolAlertWorker worker;
    CRecordingSink sink;
    std::promise<void> open;
    std::shared_future<void> gate = open.get_future().share();
    sink.m_pGate = &gate;
    worker.AddSink(&sink);
    worker.Push(Alert("2330.TW", 1));
    // The worker waits inside the sink while the request comes and goes.
    const int nHandle = worker.RequestHistory(&sink);
    EXPECT_TRUE(worker.CancelRequest(nHandle));
    worker.Announce(5);
    worker.Reset();
    open.set_value();
    worker.Flush();
    EXPECT_EQ(sink.Calls(), (Calls {"A1", "S2", "S5", "R"}));
    EXPECT_EQ(worker.GetDayCount(), 0);
    worker.Resend();
    worker.Flush();
    EXPECT_EQ(sink.Calls().back(), "R");
    worker.RemoveSink(&sink);
}

TEST(KWSymbolAlertWorker, NoCallReachesASinkOnceItIsRemovedAndNoAlertReachesItTwice)
{
    CKWSymbolAlertWorker worker;
    for (int nRound = 0; nRound < 20; ++nRound) {
        CRecordingSink sink;
        std::thread pusher([&worker] {
            for (int i = 0; i < 200; ++i)
                worker.Push(Alert("2330.TW", i % 3));
        });
        worker.AddSink(&sink);
        worker.RequestHistory(&sink);
        std::this_thread::sleep_for(std::chrono::microseconds(200 * nRound));
        worker.RemoveSink(&sink);
        sink.m_bRemoved = true;
        pusher.join();
        worker.Flush();
        EXPECT_FALSE(sink.m_bCalledAfterRemoval) << nRound;
        std::set<std::string> alerts;
        for (const std::string& strCall : sink.Calls()) {
            if (strCall[0] == 'A') {
                EXPECT_TRUE(alerts.insert(strCall.substr(1)).second) << nRound << " " << strCall;
            }
            if (strCall[0] != 'H')
                continue;
            for (const std::string& strSequence : sink.HistorySequences(strCall))
                EXPECT_TRUE(alerts.insert(strSequence).second) << nRound << " history " << strSequence;
        }
    }
}

class KWSymbolAlertDataServiceTest : public CHeadlessDesktop {
protected:
    void TearDown() override
    {
        FinitKWSymbolAlertData();
        CHeadlessDesktop::TearDown();
    }

    CMuAlertMgr m_alertMgr {TRUE};
};

TEST_F(KWSymbolAlertDataServiceTest, TheQuoteServersRecordsReachTheSinksThroughTheConverter)
{
    ASSERT_TRUE(InitKWSymbolAlertData(&m_alertMgr));
    IKWSymbolAlertData* pData = GetIKWSymbolAlertData();
    IKWSymbolAlertDataHandle* pHandle = GetIKWSymbolAlertDataHandle();
    CRecordingSink sink;
    ASSERT_TRUE(pData->AddSink(&sink));
    auto pRecord = std::make_shared<CStrategyAlertRec>();
    pRecord->m_strSymbol = "2330.TW";
    // Without a converter the record is only counted.
    EXPECT_TRUE(pHandle->AddAlertRecord(pRecord));
    SetKWSymbolAlertConverter([](const CStrategyAlertRec& record) {
        SymbolAlertRecordPtr p = Alert(record.m_strSymbol, 1);
        p->m_strSource = "quote server";
        return p;
    });
    EXPECT_TRUE(pHandle->AddAlertRecord(pRecord));
    EXPECT_EQ(pHandle->GetAlertCount(), 2);
    pData->AnnouncePending(7);
    pHandle->ResetDaily();
    FlushKWSymbolAlertData();
    EXPECT_EQ(sink.Calls(), (Calls {"A1", "S2", "S7", "R"}));
    EXPECT_EQ(pData->GetSymbolAlertCount("2330.TW", 0), 0);
    pData->Refresh(0);
    FlushKWSymbolAlertData();
    EXPECT_EQ(sink.Calls().back(), "R");
    EXPECT_TRUE(pData->RemoveSink(&sink));

    // The strategy store is there while it is offered.
    CKWStrategyStoreHandle store;
    EXPECT_FALSE(pData->GetStrategyStoreClient(store));
    COfferedStrategyStore offered;
    OfferKWStrategyStoreClient(&offered);
    EXPECT_TRUE(pData->GetStrategyStoreClient(store));
    EXPECT_EQ(offered.m_nRefs, 2);
    store.Reset();
    OfferKWStrategyStoreClient(NULL);
    EXPECT_EQ(offered.m_nRefs, 0);
    EXPECT_FALSE(pData->GetStrategyStoreClient(store));
}
