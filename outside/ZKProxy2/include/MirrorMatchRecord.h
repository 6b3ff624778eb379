// One securities fill of the day, as the fills query leaves it in the
// mirror. Member 1 (the base's account text) holds "AID"; members 5 to 24
// follow the proxy's contract order.
#pragma once

#include "outside/ZKProxy2/include/MirrorRecord.h"

#include <cstdlib>

class CMirrorMatchRecord : public CMirrorRecord {
public:
    enum { FirstMember = 5, LastMember = 24 };

    int GetIntKey1() const override { return LeadingNumber(Member(15)); }
    int GetIntKey2() const override { return LeadingNumber(Member(16)); }
    int GetIntKey3() const override { return LeadingNumber(Member(15)); }
    int GetIntKey4() const override { return LeadingNumber(Member(16)); }
    double GetFloatKey1() const override { return std::strtod(Member(24).GetString(), NULL); }
    int GetNumber() const override { return 1; }
    // "Account_TT_StockID_OrderNo_OMID_TDate", only with an order number and
    // a fill id.
    int GetKeys(CStringArray& keys) const override
    {
        keys.RemoveAll();
        if (Member(14).IsEmpty() || Member(20).IsEmpty())
            return 0;
        CString key;
        key.Format("%s_%s_%s_%s_%s_%s", m_strAccount.GetString(), Member(6).GetString(), Member(7).GetString(),
            Member(14).GetString(), Member(20).GetString(), Member(5).GetString());
        keys.Add(key);
        return 1;
    }

    const CString& Member(int nMember) const { return m_members[nMember - FirstMember]; }
    void SetMember(int nMember, const CString& text) { m_members[nMember - FirstMember] = text; }

private:
    CString m_members[LastMember - FirstMember + 1];
};
