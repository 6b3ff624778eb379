// A futures or options conditional order as the mirror keeps it: text
// members 5 to 42, the list of orders it placed (member 43), text members
// 44 to 52, in the proxy's contract order. Members 25 and 26 hold its
// creation date and time.
#pragma once

#include "outside/ZKProxy2/include/MirrorDetailRecord.h"
#include "outside/ZKProxy2/include/MirrorRecord.h"

#include "platform/core/PtrArray.h"

class CCondOrderRecord : public CMirrorRecord {
public:
    enum { DetailMember = 43, LastMember = 52 };

    CCondOrderRecord() = default;
    CCondOrderRecord(const CCondOrderRecord&) = delete;
    CCondOrderRecord& operator=(const CCondOrderRecord&) = delete;
    ~CCondOrderRecord() override { DeleteMirrorDetails(m_pDetails); }
    int GetIntKey1() const override { return LeadingNumber(Member(25)); }
    int GetIntKey2() const override { return LeadingNumber(Member(26)); }

    const CString& Member(int nMember) const { return const_cast<CCondOrderRecord*>(this)->Text(nMember); }
    void SetMember(int nMember, const CString& text) { Text(nMember) = text; }
    // Creates the list on the first placed order; the record owns them.
    void AddDetail(CMirrorDetailRecord* pDetail) { AddMirrorDetail(m_pDetails, pDetail); }
    const CPtrArray* GetDetails() const { return m_pDetails; }

private:
    CString& Text(int nMember)
    {
        switch (nMember) {
        case 1:
            return m_strAccount;
        case 2:
            return m_strText2;
        case 3:
            return m_strText3;
        case 4:
            return m_strKind;
        default:
            return nMember < DetailMember ? m_before[nMember - 5] : m_after[nMember - DetailMember - 1];
        }
    }

    CString m_before[DetailMember - 5];
    CPtrArray* m_pDetails = NULL; // CCondOrderDetailRecord*
    CString m_after[LastMember - DetailMember];
};
