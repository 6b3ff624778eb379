// One Hong Kong stock position, as the position query leaves it in the
// mirror: members 5 to 15, the stock name as the service sent it. Its values
// and keys are the base's.
#pragma once

#include "outside/ZKProxy2/include/MirrorRecord.h"

class CHKPositionRecord : public CMirrorRecord {
public:
    enum { FirstMember = 5, LastMember = 15 };

    const CString& Member(int nMember) const { return m_members[nMember - FirstMember]; }
    void SetMember(int nMember, const CString& text) { m_members[nMember - FirstMember] = text; }

private:
    CString m_members[LastMember - FirstMember + 1];
};
