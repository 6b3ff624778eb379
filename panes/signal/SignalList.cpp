/*
 * Holds one list of signal items by time, cut back to a fixed length unless it is told to keep
 * everything. Replace and Append feed it, and in lists other than "ALL" they skip items whose
 * sequence number the list already holds. One mutex guards the vector, the two sequence sets and
 * the keep-all flag. It is not recursive, so SortLocked, TrimLocked and SeqsOf rely on the
 * caller's lock and must not take it again. Append needs the vector to exist, through CreateItems
 * or an earlier Replace.
 */
#include "panes/signal/SignalList.h"

#include "panes/signal/SignalDataSet.h"

#include <algorithm>

CSignalList::CSignalList(const CString& strName)
    : m_strName(strName)
{
}

void CSignalList::CreateItems()
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_pItems)
        m_pItems = std::make_shared<SignalItemVector>();
}

// The pointer leads into this object, so it is used only while the lock is held. Any other kind
// gives null, and such items stay out of every list but "ALL".
CSignalSeqSet* CSignalList::SeqsOf(int nKind)
{
    if (nKind == SIGNAL_KIND_PRICE)
        return &m_seqs24;
    if (nKind == SIGNAL_KIND_VOLUME)
        return &m_seqs25;
    return nullptr;
}

void CSignalList::SortLocked()
{
    std::sort(m_pItems->begin(), m_pItems->end(),
        [](const SignalItemPtr& a, const SignalItemPtr& b) { return a->m_nTime < b->m_nTime; });
}

// Tests against `nAbove` but cuts down to KEEP, so `nAbove` must not be below KEEP or the
// subtraction would wrap.
void CSignalList::TrimLocked(size_t nAbove)
{
    if (!m_pItems || m_pItems->size() <= nAbove)
        return;
    const auto cut = m_pItems->begin() + static_cast<std::ptrdiff_t>(m_pItems->size() - CSignalDataSet::KEEP);
    std::vector<uint32_t> gone24;
    std::vector<uint32_t> gone25;
    // The numbers of the items about to go are gathered first, because the sets must match the
    // vector: a number left behind would keep its signal from being taken again.
    for (auto it = m_pItems->begin(); it != cut; ++it) {
        if ((*it)->m_nKind == SIGNAL_KIND_PRICE)
            gone24.push_back(static_cast<uint32_t>((*it)->m_nSeq));
        else if ((*it)->m_nKind == SIGNAL_KIND_VOLUME)
            gone25.push_back(static_cast<uint32_t>((*it)->m_nSeq));
    }
    m_seqs24.EraseAll(std::move(gone24));
    m_seqs25.EraseAll(std::move(gone25));
    m_pItems->erase(m_pItems->begin(), cut);
}

// For an alert's own list this merges: with 5 and 6 held, items 4, 5 and 6 add only 4. Only "ALL"
// is really replaced. An empty input changes nothing.
BOOL CSignalList::Replace(const SignalItemVector& items)
{
    if (items.empty())
        return FALSE;
    std::lock_guard<std::mutex> lock(m_lock);
    if (IsAll()) {
        m_pItems = std::make_shared<SignalItemVector>(items);
    } else {
        auto fresh = std::make_shared<SignalItemVector>();
        for (const SignalItemPtr& item : items) {
            CSignalSeqSet* seqs = item ? SeqsOf(item->m_nKind) : nullptr;
            if (seqs && seqs->Insert(static_cast<uint32_t>(item->m_nSeq)))
                fresh->push_back(item);
        }
        if (m_pItems)
            fresh->insert(fresh->end(), m_pItems->begin(), m_pItems->end());
        m_pItems = fresh;
    }
    SortLocked();
    if (!m_bKeepAll)
        TrimLocked(CSignalDataSet::TRIM_ABOVE);
    return TRUE;
}

BOOL CSignalList::Append(const SignalItemVector& items, SignalItemVector& added, BOOL& bInOrder)
{
    if (items.empty())
        return FALSE;
    std::lock_guard<std::mutex> lock(m_lock);
    bInOrder = TRUE;
    added.clear();
    if (!m_pItems)
        return FALSE;
    // Reserving may move the elements, so it has to come before `first` and `last` are bound to
    // them below.
    if (items.size() > 1)
        m_pItems->reserve(m_pItems->size() + items.size());
    bool bResort = false;
    if (!m_pItems->empty()) {
        const SignalItemPtr& first = m_pItems->front();
        const SignalItemPtr& last = m_pItems->back();
        if (!first || !last || !items.front() || !items.back())
            return FALSE;
        if (items.front()->m_nTradeDate < first->m_nTradeDate)
            return FALSE;
        // A newer trade date starts the list afresh. The sets are emptied with it, or numbers used
        // again on the new day would be taken for duplicates.
        if (items.front()->m_nTradeDate > last->m_nTradeDate) {
            m_pItems->clear();
            m_seqs24.Clear();
            m_seqs25.Clear();
        } else {
            // A full list turns away a batch that ends no later than its oldest item, which
            // trimming would drop again.
            if (!m_bKeepAll && m_pItems->size() >= CSignalDataSet::KEEP && items.back()->m_nTime <= first->m_nTime)
                return FALSE;
            // Small disorder is tolerated to save a sort: with a last time of 34210, a batch
            // starting at 34202 is simply appended, while one starting at 34195 has the list
            // sorted.
            bResort = last->m_nTime - items.front()->m_nTime > 10;
        }
    }
    for (const SignalItemPtr& item : items) {
        if (!item)
            continue;
        if (!IsAll()) {
            CSignalSeqSet* seqs = SeqsOf(item->m_nKind);
            if (!seqs || !seqs->Insert(static_cast<uint32_t>(item->m_nSeq)))
                continue;
        }
        added.push_back(item);
        m_pItems->push_back(item);
    }
    if (bResort) {
        bInOrder = FALSE;
        SortLocked();
    }
    if (!m_bKeepAll)
        TrimLocked(CSignalDataSet::TRIM_ABOVE);
    // TRUE does not mean that something was added: when every item was a duplicate, `added` is
    // empty.
    return TRUE;
}

BOOL CSignalList::CopyAll(SignalItemVector& out) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_pItems)
        return FALSE;
    out = *m_pItems;
    return TRUE;
}

SignalItemPtr CSignalList::GetItem(int nRow) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_pItems || nRow < 0 || static_cast<size_t>(nRow) >= m_pItems->size())
        return nullptr;
    // Items lie oldest first, so rows count from the back: of 5 items, row 0 is index 4 and row 4
    // is index 0.
    return (*m_pItems)[m_pItems->size() - static_cast<size_t>(nRow) - 1];
}

int CSignalList::GetCount() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_pItems ? static_cast<int>(m_pItems->size()) : 0;
}

// The vector itself stays, so Append still works afterwards.
void CSignalList::Clear()
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_pItems)
        m_pItems->clear();
    m_seqs24.Clear();
    m_seqs25.Clear();
}

void CSignalList::SetKeepAll(BOOL bKeepAll)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_bKeepAll = bKeepAll;
}

BOOL CSignalList::IsKeepAll() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_bKeepAll;
}

// Cuts to KEEP at once, even while the list is set to keep everything.
void CSignalList::Trim()
{
    std::lock_guard<std::mutex> lock(m_lock);
    TrimLocked(CSignalDataSet::KEEP);
}
