// One action line under a conditional order, as the conditional-order query
// leaves it in the mirror: the base's three texts, then members 4 to 29,
// the reply's detail fields 0 to 25 in order.
#pragma once

#include "outside/ZKProxy2/include/MirrorDetailRecord.h"

class CMirrorOrderDetailRecord : public CMirrorDetailRecord {
public:
    enum { FirstMember = 4, LastMember = 29 };

    const CString& Member(int nMember) const { return m_members[nMember - FirstMember]; }
    void SetMember(int nMember, const CString& text) { m_members[nMember - FirstMember] = text; }

private:
    CString m_members[LastMember - FirstMember + 1];
};
