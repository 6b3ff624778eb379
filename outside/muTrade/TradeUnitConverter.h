// CTradeUnitConverter: the volume units of a securities symbol as the query
// views name them: the small unit (shares) and the big one (board lots).
#pragma once

#include "platform/core/String.h"

class CTradeUnitConverter {
public:
    CTradeUnitConverter(LPCTSTR lpszSmallUnit, LPCTSTR lpszBigUnit)
        : m_strSmallUnit(lpszSmallUnit)
        , m_strBigUnit(lpszBigUnit)
    {
    }

    const CString& GetQuerySmallUnit() const { return m_strSmallUnit; }
    const CString& GetQueryBigUnit() const { return m_strBigUnit; }

private:
    CString m_strSmallUnit;
    CString m_strBigUnit;
};
