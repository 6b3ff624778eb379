// The total of one futures or options contract and side over the day's open
// positions, as the today's-trading query leaves it in the mirror: members
// 5 to 30 in the proxy's contract order. Its values and keys are the base's.
#pragma once

#include "outside/ZKProxy2/include/MirrorRecord.h"

class CFutPositionTotalRecord : public CMirrorRecord {
public:
    enum { FirstMember = 5, LastMember = 30 };

    const CString& Member(int nMember) const { return m_members[nMember - FirstMember]; }
    void SetMember(int nMember, const CString& text) { m_members[nMember - FirstMember] = text; }

private:
    CString m_members[LastMember - FirstMember + 1];
};
