// Which symbols got a cue in which of the last four cue-timer periods: a
// symbol is given back by the fourth rotation after the period of its last
// cue began, three to four periods after it.
#pragma once

#include "platform/core/String.h"

#include <array>
#include <mutex>
#include <set>

class CSignalCueRing {
public:
    // The symbol leaves every other period.
    void Add(const CString& strSymbol);
    // The oldest period's symbols; that period receives from now on.
    void Rotate(std::set<CString>& expired);
    void Clear();

private:
    int ReceivingSlot() const { return m_nIndex == 0 ? 3 : m_nIndex - 1; }

    std::mutex m_slotLock;
    std::array<std::set<CString>, 4> m_slots;
    std::mutex m_indexLock;
    int m_nIndex = 0;
};
