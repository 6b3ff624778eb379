// The data sets of every alert identifier the adapter knows: one for record
// kind 24 and one for kind 25 each.
#pragma once

#include "panes/signal/SignalDataSet.h"

#include <functional>

class CSignalDataStore {
public:
    // Creates the identifier's data sets unless it has them.
    BOOL Ensure(const CString& strAlertID, BOOL bKeepAll);
    BOOL Process(const SignalCallBackData& msg, SignalItemVector& newItems);
    void ResetID(const CString& strAlertID);
    void ResetAll();
    void Drop(const std::vector<CString>& ids);
    void SetKeepAll(const CString& strAlertID, BOOL bKeepAll);
    BOOL GetItems(const CString& strAlertID, int16_t nKind, SignalItemVector& out) const;
    CSignalDataSetPtr Find(const CString& strAlertID, int16_t nKind) const;

private:
    using CKindSets = std::map<int16_t, CSignalDataSetPtr>;
    BOOL EnsureLocked(const CString& strAlertID, BOOL bKeepAll);
    void ForEachSet(const CString& strAlertID, const std::function<void(CSignalDataSet&)>& fn);

    mutable std::mutex m_lock;
    std::map<CString, CKindSets> m_sets;
};
