// The whole history of one alert identifier and record kind, in time order,
// without duplicates. History blocks that arrive with a gap before the
// oldest listed item wait in a staging list until a block touches the list.
#pragma once

#include "panes/signal/SignalItem.h"
#include "panes/signal/SignalSeqSet.h"

#include <mutex>

class CSignalDataSet {
public:
    // Cut back from above the band's top to its bottom.
    static constexpr size_t TRIM_ABOVE = 10100;
    static constexpr size_t KEEP = 10000;

    CSignalDataSet();

    // Caches the identifier's name and makes both lists.
    void Init(const CString& strAlertID);
    // Takes a data message; the new items go to `newItems`. FALSE when
    // nothing is to be published.
    BOOL Process(const SignalCallBackData& msg, SignalItemVector& newItems);
    // 0 ignore, 1 append, 2 stage, 3 stage and merge, 4 insert, 5 new day.
    int Classify(const SignalCallBackData& msg);
    void Reset();
    void SetKeepAll(BOOL bKeepAll);
    BOOL GetItems(SignalItemVector& out) const;
    int GetState() const;
    size_t GetStagedCount() const;

private:
    CSignalMessageHeader BuildHeader(const SignalCallBackData& msg);
    BOOL TakeRecords(const SignalCallBackData& msg, const CSignalMessageHeader& header, SignalItemVector& into,
        SignalItemVector* pAlso);
    void TrimMain(size_t nAbove);
    BOOL IsKeepAll() const;

    mutable std::mutex m_listLock;
    int m_nState = 0;
    SignalItemVectorPtr m_pMain;
    SignalItemVectorPtr m_pStaging;
    CSignalSeqSet m_seqs;
    std::mutex m_nameLock;
    std::map<CString, CString> m_names;
    CSignalMarketTexts m_marketTexts;
    mutable std::mutex m_flagLock;
    BOOL m_bKeepAll = FALSE;
};

using CSignalDataSetPtr = std::shared_ptr<CSignalDataSet>;
