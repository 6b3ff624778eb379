/*
 * Walks the chart frequencies through one shared list, whose order, not the numeric values,
 * decides what comes next. Constructing an iterator builds the list, so it is there before a step
 * or an index lookup reads it.
 */
#include "base/FrequencyIter.h"

#include "outside/muUtil/FrequencyUtility.h"

#include <mutex>
#include <vector>

namespace {

std::vector<int>& DisplayOrder()
{
    static std::vector<int> s_order;
    return s_order;
}

void BuildDisplayOrder()
{
    static std::mutex s_lock;
    std::lock_guard<std::mutex> guard(s_lock);
    std::vector<int>& order = DisplayOrder();
    // A full list is not assigned again, which lets the other methods read it without the lock.
    if (order.size() == 17)
        return;
    order = {FREQ_TICK, FREQ_MIN1, FREQ_MIN3, FREQ_MIN5, FREQ_MIN10, FREQ_MIN15, FREQ_MIN30, FREQ_MIN60, FREQ_DAY,
        FREQ_WEEK, FREQ_MONTH, FREQ_ADJ_DAY, FREQ_ADJ_WEEK, FREQ_ADJ_MONTH, FREQ_QUARTER, FREQ_HALFYEAR, FREQ_YEAR};
}

}

CFrequencyIter::CFrequencyIter(int nFreq) : m_nFreq(nFreq)
{
    BuildDisplayOrder();
}

CFrequencyIter CFrequencyIter::Begin()
{
    return CFrequencyIter(FREQ_TICK);
}

CFrequencyIter CFrequencyIter::End()
{
    return CFrequencyIter(FREQ_END);
}

CFrequencyIter& CFrequencyIter::operator++()
{
    int nIndex = GetIndex();
    const std::vector<int>& order = DisplayOrder();
    // The last type has index 16, and 17 < 17 fails, so the end mark follows; an unlisted type has
    // index 17 and ends the same way.
    m_nFreq = nIndex + 1 < static_cast<int>(order.size()) ? order[static_cast<size_t>(nIndex) + 1] : FREQ_END;
    return *this;
}

int CFrequencyIter::GetIndex() const
{
    const std::vector<int>& order = DisplayOrder();
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] == m_nFreq)
            return static_cast<int>(i);
    return static_cast<int>(order.size());
}
