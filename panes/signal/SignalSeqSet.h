// The sequence numbers a signal list holds, to drop duplicates, sorted in a
// deque: numbers mostly come in rising order, history blocks go in at the
// front and the oldest leave first, where a tree paid an allocation and a
// rebalance for each.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

class CSignalSeqSet {
public:
    // FALSE when the number is held already.
    bool Insert(uint32_t nSeq);
    bool Contains(uint32_t nSeq) const;
    // Removes every number of `seqs`, in any order, in one pass.
    void EraseAll(std::vector<uint32_t> seqs);
    void Clear() { m_seqs.clear(); }
    size_t Size() const { return m_seqs.size(); }

private:
    std::deque<uint32_t> m_seqs;
};
