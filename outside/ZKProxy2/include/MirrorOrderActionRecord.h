// One action recorded on an order (its entry, a change, a cancellation, a
// fill), hung under the order's record in the mirror. Members 1 to 3 are
// the base's texts; 4 to 27 follow the proxy's contract order.
#pragma once

#include "outside/ZKProxy2/include/MirrorDetailRecord.h"

class CMirrorOrderActionRecord : public CMirrorDetailRecord {
public:
    enum { FirstMember = 4, LastMember = 27 };

    const CString& Member(int nMember) const
    {
        return nMember == 1 ? m_strText1 : nMember == 2 ? m_strText2 : nMember == 3 ? m_strText3
                                                                                   : m_members[nMember - FirstMember];
    }
    void SetMember(int nMember, const CString& text)
    {
        if (nMember == 1)
            m_strText1 = text;
        else if (nMember == 2)
            m_strText2 = text;
        else if (nMember == 3)
            m_strText3 = text;
        else
            m_members[nMember - FirstMember] = text;
    }

private:
    CString m_members[LastMember - FirstMember + 1];
};
