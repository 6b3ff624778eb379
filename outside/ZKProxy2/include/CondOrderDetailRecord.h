// One order a futures or options conditional order placed, hung under its
// conditional order record: members 4 to 31 after the base's three texts.
#pragma once

#include "outside/ZKProxy2/include/MirrorDetailRecord.h"

class CCondOrderDetailRecord : public CMirrorDetailRecord {
public:
    enum { FirstMember = 4, LastMember = 31 };

    const CString& Member(int nMember) const { return m_members[nMember - FirstMember]; }
    void SetMember(int nMember, const CString& text) { m_members[nMember - FirstMember] = text; }

private:
    CString m_members[LastMember - FirstMember + 1];
};
