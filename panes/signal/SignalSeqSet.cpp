/*
 * Keeps a sorted deque of distinct numbers, found by binary search, with a shortcut that appends a
 * number above the current last one.
 */
#include "panes/signal/SignalSeqSet.h"

#include <algorithm>

bool CSignalSeqSet::Insert(uint32_t nSeq)
{
    if (m_seqs.empty() || m_seqs.back() < nSeq) {
        m_seqs.push_back(nSeq);
        return true;
    }
    const auto place = std::lower_bound(m_seqs.begin(), m_seqs.end(), nSeq);
    if (place != m_seqs.end() && *place == nSeq)
        return false;
    m_seqs.insert(place, nSeq);
    return true;
}

bool CSignalSeqSet::Contains(uint32_t nSeq) const
{
    return std::binary_search(m_seqs.begin(), m_seqs.end(), nSeq);
}

void CSignalSeqSet::EraseAll(std::vector<uint32_t> seqs)
{
    if (seqs.empty())
        return;
    // Sorted so that one forward walk can match both sequences: erasing {7, 3} from 3, 5, 7 leaves
    // 5.
    std::sort(seqs.begin(), seqs.end());
    auto gone = seqs.begin();
    const auto kept = std::remove_if(m_seqs.begin(), m_seqs.end(), [&](uint32_t nSeq) {
        while (gone != seqs.end() && *gone < nSeq)
            ++gone;
        return gone != seqs.end() && *gone == nSeq;
    });
    m_seqs.erase(kept, m_seqs.end());
}
