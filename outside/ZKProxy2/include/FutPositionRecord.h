// One futures or options position of one contract and side, as the position
// query leaves it in the mirror: members 5 to 38 in the proxy's contract
// order. Its values and keys are the base's.
#pragma once

#include "outside/ZKProxy2/include/MirrorRecord.h"

class CFutPositionRecord : public CMirrorRecord {
public:
    enum { FirstMember = 5, LastMember = 38 };

    const CString& Member(int nMember) const { return m_members[nMember - FirstMember]; }
    void SetMember(int nMember, const CString& text) { m_members[nMember - FirstMember] = text; }

private:
    CString m_members[LastMember - FirstMember + 1];
};
