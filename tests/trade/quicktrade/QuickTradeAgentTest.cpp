#include "base/AgentMap.h"
#include "trade/quicktrade/OrderAgent.h"
#include "trade/quicktrade/QuickTradeWnd.h"
#include "trade/quicktrade/SymbolAgent.h"
#include "trade/quicktrade/TradeAgent.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Counts its deletions, so that a purge is seen to delete exactly once.
class CCountedAgent : public CTradeAgent {
public:
    CCountedAgent(CQuickTradeWnd* pOwner, int* pDeleted) : CTradeAgent(pOwner), m_pDeleted(pDeleted) {}
    ~CCountedAgent() override { ++*m_pDeleted; }

private:
    int* m_pDeleted;
};

TEST(QuickTradeAgent, KindsAndClassNames)
{
    struct {
        const char* name;
        int kind;
    } cases[] = {{"CTradeAgent", 1}, {"COrderAgent", 2}, {"CSymbolAgent", 3}, {"CMuAgent", 0}};
    for (const auto& c : cases) {
        CRuntimeClass* pClass = CRuntimeClass::FromName(c.name);
        ASSERT_NE(pClass, nullptr) << c.name;
        std::unique_ptr<CObject> pObject(pClass->CreateObject());
        auto* pAgent = dynamic_cast<CMuAgent*>(pObject.get());
        ASSERT_NE(pAgent, nullptr) << c.name;
        EXPECT_EQ(pAgent->GetKind(), c.kind) << c.name;
        // Made by class name, it has no host to reach.
        EXPECT_FALSE(pAgent->Unregister()) << c.name;
    }
}

TEST(QuickTradeAgent, AHostsDestructionDetachesItsAgentsAndTheHolderPurgesThem)
{
    int nDeleted = 0;
    CAgentMap holder;
    auto pHost = std::make_unique<CQuickTradeWnd>();
    auto* pTrade = new CCountedAgent(pHost.get(), &nDeleted);
    auto* pOrder = new COrderAgent(pHost.get());
    ASSERT_TRUE(holder.Add(pTrade));
    ASSERT_TRUE(holder.Add(pOrder));
    pHost->GetAgentList().Add(pTrade);
    pHost->GetAgentList().Add(pOrder);

    // A second live agent of a kind is refused and stays with the caller.
    auto pSecond = std::make_unique<CTradeAgent>(pHost.get());
    EXPECT_FALSE(holder.Add(pSecond.get()));
    EXPECT_EQ(holder.Get(1), pTrade);
    EXPECT_FALSE(holder.Add(NULL));

    pHost.reset();
    EXPECT_EQ(pTrade->IsDetached(), 1);
    EXPECT_EQ(nDeleted, 0);
    EXPECT_EQ(holder.Get(1), nullptr);
    EXPECT_EQ(nDeleted, 1);
    EXPECT_EQ(holder.Get(1), nullptr);
    EXPECT_EQ(nDeleted, 1);

    // The purge frees the kind for a new agent.
    CQuickTradeWnd other;
    auto* pNew = new CSymbolAgent(&other);
    EXPECT_TRUE(holder.Add(pNew));
    EXPECT_EQ(holder.Get(3), pNew);
    EXPECT_TRUE(holder.Add(new COrderAgent(&other)));
    EXPECT_EQ(holder.GetCount(), 2);
}

TEST(QuickTradeAgent, AHolderDestroyedFirstTakesItsAgentsOffTheHostsList)
{
    CQuickTradeWnd host;
    {
        CAgentMap holder;
        auto* pSymbol = new CSymbolAgent(&host);
        holder.Add(pSymbol);
        host.GetAgentList().Add(pSymbol);
        EXPECT_EQ(host.GetAgentList().GetCount(), 1);
        holder.UnregisterAll();
        EXPECT_EQ(host.GetAgentList().GetCount(), 0);
        // Still stored: only the map deletes.
        EXPECT_EQ(holder.Get(3), pSymbol);
        holder.DeleteAll();
        EXPECT_EQ(holder.GetCount(), 0);
    }
    // An agent that is not listed: nothing changes, still TRUE.
    CSymbolAgent stranger(&host);
    EXPECT_TRUE(host.GetAgentList().Remove(&stranger));
    EXPECT_FALSE(host.GetAgentList().Remove(NULL));
    EXPECT_FALSE(host.GetAgentList().Add(NULL));
}

TEST(QuickTradeAgent, AnotherHostsDestructionLeavesTheAgentAttached)
{
    CQuickTradeWnd host;
    CQuickTradeWnd other;
    CTradeAgent agent(&host);
    EXPECT_FALSE(agent.OnHostDestroyed(&other, TRUE));
    EXPECT_TRUE(agent.IsAttached());
    EXPECT_TRUE(agent.OnHostDestroyed(&host, TRUE));
    EXPECT_FALSE(agent.IsAttached());
    // Detached, it no longer reaches its host.
    host.GetAgentList().Add(&agent);
    EXPECT_FALSE(agent.Unregister());
    EXPECT_EQ(host.GetAgentList().GetCount(), 1);
    host.GetAgentList().Remove(&agent);

    CAgentMap map;
    EXPECT_TRUE(map.Remove(7));
}

}
