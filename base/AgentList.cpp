/*
 * Keeps plain pointers to agents, so that a host window can tell them when it is destroyed;
 * nothing here deletes an agent.
 */
#include "base/AgentList.h"

#include "base/MuAgent.h"

BOOL CAgentList::Add(CMuAgent* pAgent)
{
    if (pAgent == NULL)
        return FALSE;
    m_agents.Add(pAgent);
    return TRUE;
}

BOOL CAgentList::Remove(CMuAgent* pAgent)
{
    if (pAgent == NULL)
        return FALSE;
    for (INT_PTR i = 0; i < m_agents.GetSize(); ++i)
        if (m_agents[i] == pAgent) {
            m_agents.RemoveAt(i);
            break;
        }
    return TRUE;
}

void CAgentList::NotifyHostDestroyed(CWnd* pHost)
{
    // OnHostDestroyed must not take entries off this list: the next agent would move into slot i
    // and be skipped.
    for (INT_PTR i = 0; i < m_agents.GetSize(); ++i)
        static_cast<CMuAgent*>(m_agents[i])->OnHostDestroyed(pHost, TRUE);
    m_agents.RemoveAll();
}
