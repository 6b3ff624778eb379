// One position of one symbol, as the position queries leave it in the
// mirror. Members follow the proxy's contract order.
#pragma once

#include "outside/ZKProxy2/include/MirrorRecord.h"

// The six texts of one quantity family, in the record's order.
struct MirrorQuantityGroup {
    CString m_strInfo1;
    CString m_strCurrent;
    CString m_strInfo2;
    CString m_strInfo4;
    CString m_strInfo3;
    CString m_strInfo5;
};

class CMirrorPositionRecord : public CMirrorRecord {
public:
    // Groups A to D hold the reply's families Qty0 to Qty3.
    enum { GroupA, GroupB, GroupC, GroupD, GroupCount };

    int GetKeys(CStringArray& keys) const override
    {
        keys.RemoveAll();
        if (m_strStockID.IsEmpty())
            return 0;
        CString key;
        key.Format("%s_%s", m_strAccount.GetString(), m_strStockID.GetString());
        keys.Add(key);
        return 1;
    }

    // m_strAccount (1), m_strText2 (2), m_strText3 (3) and m_strKind (4)
    // come from the base.
    CString m_strType;
    CString m_strStockID;
    CString m_strStockName;
    MirrorQuantityGroup m_groups[GroupCount];
    CString m_strText32;
    CString m_strCost;
    CString m_strRefPrice;
    CString m_strAmount;
};
