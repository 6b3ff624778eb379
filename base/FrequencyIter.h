// The one way windows walk the 17 chart frequency types, in display order.
#pragma once

#include "platform/core/Types.h"

class CFrequencyIter {
public:
    explicit CFrequencyIter(int nFreq);

    static CFrequencyIter Begin();
    // The end mark, 18.
    static CFrequencyIter End();

    int operator*() const { return m_nFreq; }
    bool operator!=(const CFrequencyIter& other) const { return m_nFreq != other.m_nFreq; }
    // The next type in display order; the end mark after the last one or
    // for a type not in the list.
    CFrequencyIter& operator++();
    // Position in display order from 0; 17 for a type not in the list.
    int GetIndex() const;

private:
    int m_nFreq;
};
