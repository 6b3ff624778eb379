/*
 * Ages symbols through four sets: Add files one under the receiving slot, Rotate empties the
 * oldest slot and advances the index. The two locks are never held together.
 */
#include "panes/signal/SignalCueRing.h"

void CSignalCueRing::Add(const CString& strSymbol)
{
    int nSlot = 0;
    {
        std::lock_guard<std::mutex> guard(m_indexLock);
        nSlot = ReceivingSlot();
    }
    std::lock_guard<std::mutex> guard(m_slotLock);
    for (int i = 0; i < 4; ++i) {
        if (i != nSlot)
            m_slots[static_cast<size_t>(i)].erase(strSymbol);
    }
    m_slots[static_cast<size_t>(nSlot)].insert(strSymbol);
}

void CSignalCueRing::Rotate(std::set<CString>& expired)
{
    // Emptied first, because the swap puts its content into the slot that receives next.
    expired.clear();
    int nSlot = 0;
    {
        std::lock_guard<std::mutex> guard(m_indexLock);
        nSlot = m_nIndex;
        m_nIndex = (m_nIndex + 1) % 4;
    }
    std::lock_guard<std::mutex> guard(m_slotLock);
    expired.swap(m_slots[static_cast<size_t>(nSlot)]);
}

void CSignalCueRing::Clear()
{
    {
        std::lock_guard<std::mutex> guard(m_slotLock);
        for (auto& slot : m_slots)
            slot.clear();
    }
    std::lock_guard<std::mutex> guard(m_indexLock);
    m_nIndex = 0;
}
