// One account entry the proxy hands to a request. In an order block's order
// list the same entry stands for an order: its order id and market kind.
#pragma once

#include "platform/core/Array.h"
#include "platform/core/String.h"

struct TSAccount {
    CString m_strOrderId;  // 0: an order's block id
    CString m_strAccount;  // 1: sent as u0
    CString m_strBranch;   // 2: sent as u3
    CString m_strPassword; // 3: sent enciphered as u4
    CString m_strUserId;   // 4: sent as u1
    int m_nKind = 0;       // 5: an order's market, 1 securities ("S"), else "F"
    CString m_strType;     // 6: sent as u6, "5" when empty
};

typedef CArray<TSAccount, const TSAccount&> TSAccountList;
