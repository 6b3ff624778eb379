// One Hong Kong order of the day, as the day's-orders query leaves it in the
// mirror. Member 1 (the base's account text) holds "AID"; members 17 and 18
// hold the creation date and time, its first two values.
#pragma once

#include "outside/ZKProxy2/include/MirrorRecord.h"

class CHKOrderRecord : public CMirrorRecord {
public:
    enum { FirstMember = 5, LastMember = 33 };

    int GetIntKey1() const override { return LeadingNumber(Member(17)); }
    int GetIntKey2() const override { return LeadingNumber(Member(18)); }

    const CString& Member(int nMember) const { return m_members[nMember - FirstMember]; }
    void SetMember(int nMember, const CString& text) { m_members[nMember - FirstMember] = text; }

private:
    CString m_members[LastMember - FirstMember + 1];
};
