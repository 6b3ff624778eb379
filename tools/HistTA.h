// A TA entry of a schedule group: the bar frequencies fetched for it and
// when that last completed.
#pragma once

#include "platform/core/ByteArray.h"
#include "platform/core/String.h"

#include <atomic>
#include <ctime>

class CHistSchGroup;

class CHistTA {
public:
    CHistTA(int nID, CHistSchGroup* pGroup) : m_nID(nID), m_pGroup(pGroup) {}

    // Comma-separated frequency type numbers, appended in their order.
    void ParseFreqTypes(LPCTSTR lpszTypes);
    // The types one after the other: 1 and 5 give "15".
    CString FormatFreqs() const;

    int m_nID;
    CByteArray m_freqTypes;
    CHistSchGroup* m_pGroup;
    // -1 until a download of the entry completes; a download's thread sets it.
    std::atomic<time_t> m_tLastDuty { -1 };
};
