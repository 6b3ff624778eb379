/*
 * Stores one agent per kind and deletes it when it is removed, replaced after detaching, or
 * dropped with the map. Get does the clearing of detached agents, and Add relies on it to free the
 * slot.
 */
#include "base/AgentMap.h"

#include "base/MuAgent.h"

CAgentMap::CAgentMap() : m_agents(10)
{
    // The table size has to be set while the map is still empty.
    m_agents.InitHashTable(17);
}

BOOL CAgentMap::Add(CMuAgent* pAgent)
{
    if (pAgent == NULL)
        return FALSE;
    int nKind = pAgent->GetKind();
    // Get deletes a detached agent of this kind, so only a live one blocks the new agent.
    if (Get(nKind) != NULL)
        return FALSE;
    m_agents.SetAt(nKind, pAgent);
    return TRUE;
}

CMuAgent* CAgentMap::Get(int nKind)
{
    CMuAgent* pAgent = NULL;
    if (!m_agents.Lookup(nKind, pAgent))
        return NULL;
    if (pAgent != NULL && pAgent->IsDetached() == 0)
        return pAgent;
    m_agents.RemoveKey(nKind);
    delete pAgent;
    return NULL;
}

void CAgentMap::UnregisterAll()
{
    // Unregister must leave this map unchanged, because the loop is walking its entries.
    for (auto* pPair = m_agents.PGetFirstAssoc(); pPair != NULL; pPair = m_agents.PGetNextAssoc(pPair))
        if (pPair->value != NULL)
            pPair->value->Unregister();
}

void CAgentMap::DeleteAll()
{
    for (auto* pPair = m_agents.PGetFirstAssoc(); pPair != NULL; pPair = m_agents.PGetNextAssoc(pPair))
        delete pPair->value;
    m_agents.RemoveAll();
}

BOOL CAgentMap::Remove(int nKind)
{
    CMuAgent* pAgent = NULL;
    if (m_agents.Lookup(nKind, pAgent)) {
        m_agents.RemoveKey(nKind);
        delete pAgent;
    }
    return TRUE;
}
