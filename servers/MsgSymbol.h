// One subscription of the message service: a MsgID and MsgKey pair, its
// handle in the trading library, its records (numbered from 1 by the server),
// the records the last update changed, the header and the instance text.
#pragma once

#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "platform/afx.h"

class CMsgSymbol {
public:
    CMsgSymbol(int nIndex, int nAccKind, LPCTSTR pszMsgID, LPCTSTR pszMsgKey, LPCTSTR pszAccount, int nAddFlag);
    CMsgSymbol(const CMsgSymbol&) = delete;
    CMsgSymbol& operator=(const CMsgSymbol&) = delete;

    // FALSE for an empty MsgID or MsgKey, or when the library refuses the pair.
    BOOL Open();
    BOOL Close();

    void AddRef() { ++m_nRefCount; }
    void Release();
    BOOL IsReferenced() const { return m_nRefCount > 0; }
    int GetRefCount() const { return m_nRefCount; }

    // Fetches records nIndex .. nIndex + nCount - 1 (from 1); TRUE when one
    // was stored. Records that arrive for the first time are not "changed".
    BOOL UpdateData(int nIndex, int nCount);
    void Clear();
    void MarkAllChanged();
    BOOL IsChanged(int n) const;
    BOOL SetInstData(LPCTSTR psz);
    BOOL SetDynamicInstData(CString str);

    int m_nIndex;
    int m_nAccKind;
    CString m_strMsgID;
    CString m_strMsgKey;
    CString m_strAccName;
    CString m_strAccount;
    int m_nAddFlag;
    void* m_hSymbol;
    MsgHeader m_header;
    int m_nStateValue;
    int m_nReserved;
    int m_nRefCount;
    CStringArray m_arRecords;
    CUIntArray m_arChanged;
    int m_nFirst;
    int m_nCount;
    CString m_strInstData;
};
