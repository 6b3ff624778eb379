// One futures or options fill of the day, as the fills query leaves it in
// the mirror. Member 1 (the base's account text) holds "AID"; members 5 to 30
// follow the proxy's contract order.
#pragma once

#include "outside/ZKProxy2/include/MirrorRecord.h"

class CFutMatchRecord : public CMirrorRecord {
public:
    enum { FirstMember = 5, LastMember = 30 };

    int GetIntKey1() const override { return LeadingNumber(Member(5)); }
    int GetIntKey2() const override { return LeadingNumber(Member(21)); }
    int GetIntKey3() const override { return LeadingNumber(Member(30)); }
    int GetIntKey4() const override { return LeadingNumber(Member(21)); }
    // "AID_ProductType_CommID_CommID2_OrderNo_OMID_TDate", only with an order
    // number and a fill id.
    int GetKeys(CStringArray& keys) const override
    {
        keys.RemoveAll();
        if (Member(20).IsEmpty() || Member(26).IsEmpty())
            return 0;
        CString key;
        key.Format("%s_%s_%s_%s_%s_%s_%s", m_strAccount.GetString(), Member(6).GetString(), Member(7).GetString(),
            Member(15).GetString(), Member(20).GetString(), Member(26).GetString(), Member(5).GetString());
        keys.Add(key);
        return 1;
    }

    const CString& Member(int nMember) const { return m_members[nMember - FirstMember]; }
    void SetMember(int nMember, const CString& text) { m_members[nMember - FirstMember] = text; }

private:
    CString m_members[LastMember - FirstMember + 1];
};
