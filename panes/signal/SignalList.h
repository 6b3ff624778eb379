// One list of a signal pane: an alert id's signals or "ALL", oldest first by
// time, with the sequence numbers it holds per record kind.
#pragma once

#include "panes/signal/SignalItem.h"
#include "panes/signal/SignalSeqSet.h"

#include <mutex>

class CSignalList {
public:
    explicit CSignalList(const CString& strName);

    const CString& GetName() const { return m_strName; }
    BOOL IsAll() const { return m_strName == "ALL"; }
    void CreateItems();
    BOOL Replace(const SignalItemVector& items);
    // `bInOrder` turns FALSE when the list had to be re-sorted.
    BOOL Append(const SignalItemVector& items, SignalItemVector& added, BOOL& bInOrder);
    BOOL CopyAll(SignalItemVector& out) const;
    // Row 0 is the newest item.
    SignalItemPtr GetItem(int nRow) const;
    int GetCount() const;
    void Clear();
    void SetKeepAll(BOOL bKeepAll);
    BOOL IsKeepAll() const;
    void Trim();

private:
    CSignalSeqSet* SeqsOf(int nKind);
    void TrimLocked(size_t nAbove);
    void SortLocked();

    CString m_strName;
    mutable std::mutex m_lock;
    SignalItemVectorPtr m_pItems;
    CSignalSeqSet m_seqs24;
    CSignalSeqSet m_seqs25;
    BOOL m_bKeepAll = FALSE;
};

using CSignalListPtr = std::shared_ptr<CSignalList>;
