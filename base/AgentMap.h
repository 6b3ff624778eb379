// CAgentMap: the agents a holder window keeps, by kind. It owns them; an
// agent whose host has gone is deleted by the next look-up of its kind.
#pragma once

#include "platform/afx.h"

class CMuAgent;

class CAgentMap {
public:
    CAgentMap();
    CAgentMap(const CAgentMap&) = delete;
    CAgentMap& operator=(const CAgentMap&) = delete;
    ~CAgentMap() { DeleteAll(); }

    // FALSE for NULL or while a live agent of the kind is stored; the agent
    // then stays with the caller. Otherwise the map owns it.
    BOOL Add(CMuAgent* pAgent);
    // NULL when none is stored or the stored one was detached (it is deleted).
    CMuAgent* Get(int nKind);
    // Each live agent takes itself off its host's list; all stay stored.
    void UnregisterAll();
    void DeleteAll();
    // Deletes the kind's agent, if any. Always TRUE.
    BOOL Remove(int nKind);

    INT_PTR GetCount() const { return m_agents.GetCount(); }

private:
    CMap<int, int, CMuAgent*, CMuAgent*> m_agents;
};
