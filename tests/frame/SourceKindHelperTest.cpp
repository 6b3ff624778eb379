/*
 * Checks which source kinds the helper offers as two global settings change: the strategy store
 * client on offer and the query server's name. Each case sets both and then asks the helper
 * afresh, so no case depends on the one before.
 */
#include "frame/SourceKindHelper.h"
#include "outside/KWSymbolAlertData/KWSymbolAlertData.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSSession.h"
#include "outside/MuAlert/MuAlertMgr.h"
#include "tests/outside/KWSymbolAlertData/OfferedStrategyStore.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

namespace {

// Its address is not an empty string, yet the helper has to treat it as none.
class CAddresslessStore : public COfferedStrategyStore {
public:
    CString GetAddress() override { return "amp;"; }
};

class SourceKindHelperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(InitKWSymbolAlertData(&m_alertMgr));
        CMUSSession& session = CMUSSession::Get();
        std::lock_guard<std::mutex> guard(session.m_lock);
        session.StartSession("u1");
    }
    void TearDown() override
    {
        // Both settings are global and would otherwise carry over into the next test.
        OfferKWStrategyStoreClient(NULL);
        MUSSimSetQueryServer(NULL, 0);
        FinitKWSymbolAlertData();
        CMUSSession& session = CMUSSession::Get();
        std::lock_guard<std::mutex> guard(session.m_lock);
        session.EndSession();
    }
    static std::vector<int> Available()
    {
        std::vector<int> available;
        GetSourceKindHelper(NULL).FillKinds(available);
        return available;
    }

    // Handed over by pointer in SetUp; as a member it lives until FinitKWSymbolAlertData has run.
    CMuAlertMgr m_alertMgr {TRUE};
};

// The store's source needs the store with an address, and no query server
// named by the login server.
TEST_F(SourceKindHelperTest, TheStoreSourceIsOfferedOnlyWithoutAQueryServerAndWithTheStoresAddress)
{
    // Locals offered by pointer: the last case offers NULL, so neither is still on offer when the
    // test body ends.
    COfferedStrategyStore store;
    CAddresslessStore addressless;
    // Kind 1 is expected in every case, kind 0 only in the first.
    struct {
        IKWStrategyStoreClient* pStore;
        const char* pszQueryServer;
        std::vector<int> expected;
    } const cases[] = {
        {&store, "", {0, 1}},
        {&store, "10.0.0.1", {1}},
        {&addressless, "", {1}},
        {NULL, "", {1}},
    };
    for (const auto& c : cases) {
        OfferKWStrategyStoreClient(c.pStore);
        MUSSimSetQueryServer(c.pszQueryServer, 2);
        EXPECT_EQ(Available(), c.expected) << c.pszQueryServer;
    }
    EXPECT_FALSE(GetSourceKindHelper(NULL).IsKindAvailable(2));
}

} // namespace
