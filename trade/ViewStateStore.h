// The result snapshots that the hosts of the account views keep, so that a
// view made anew shows its last result without a new query. The store is
// emptied when the trading connection drops.
#pragma once

#include "platform/afx.h"

#include <memory>
#include <vector>

class CViewState {
public:
    explicit CViewState(const CString& strKey) : m_strKey(strKey) {}

    // Keeps the key and the two type codes.
    void Reset();
    const CString& GetKey() const { return m_strKey; }

    // Key text of a name and two numbers.
    static CString MakeKey(const CString& strName, int nNumber1, int nNumber2);

    int m_nTypeCode1 = 0;
    int m_nTypeCode2 = 0;
    CString m_strData;
    CString m_strAccount;
    int m_nFilter = kNoFilter;
    SYSTEMTIME m_tmStart {};
    SYSTEMTIME m_tmEnd {};

    static constexpr int kNoFilter = 999;

private:
    CString m_strKey;
};

class CViewStateStore {
public:
    // Every snapshot whose key was made from strName.
    std::vector<CViewState*> FindAll(const CString& strName) const;
    CViewState* Find(const CString& strKey) const;
    // The snapshot already under that key when there is one.
    CViewState* Add(const CString& strKey);
    void RemoveAll() { m_states.clear(); }
    int GetCount() const { return static_cast<int>(m_states.size()); }

private:
    std::vector<std::unique_ptr<CViewState>> m_states;
};
