// One Hong Kong fill of the day, as the fills query leaves it in the mirror.
// Member 1 (the base's account text) holds "AID"; members 23 and 24 hold the
// update date and time, its first two values.
#pragma once

#include "outside/ZKProxy2/include/MirrorRecord.h"

class CHKMatchRecord : public CMirrorRecord {
public:
    enum { FirstMember = 5, LastMember = 26 };

    int GetIntKey1() const override { return LeadingNumber(Member(23)); }
    int GetIntKey2() const override { return LeadingNumber(Member(24)); }

    const CString& Member(int nMember) const { return m_members[nMember - FirstMember]; }
    void SetMember(int nMember, const CString& text) { m_members[nMember - FirstMember] = text; }

private:
    CString m_members[LastMember - FirstMember + 1];
};
