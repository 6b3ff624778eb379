// CAgentList: the agents a host window handed out. It owns none of them:
// their holders' maps do.
#pragma once

#include "platform/afx.h"

class CMuAgent;
class CWnd;

class CAgentList {
public:
    CAgentList() = default;
    CAgentList(const CAgentList&) = delete;
    CAgentList& operator=(const CAgentList&) = delete;
    ~CAgentList() { m_agents.RemoveAll(); }

    BOOL Add(CMuAgent* pAgent);
    // TRUE also when the agent is not listed; FALSE only for NULL.
    BOOL Remove(CMuAgent* pAgent);
    // Called from the host's destroy handler: every agent is told, in list
    // order, and the list is emptied.
    void NotifyHostDestroyed(CWnd* pHost);

    INT_PTR GetCount() const { return m_agents.GetSize(); }

private:
    CPtrArray m_agents;
};
