// The check codes of the brokerage's certificate pages: made from the
// service's login id and the time the page is asked for.
#pragma once

#include "platform/afx.h"

class CCertCodeGen {
public:
    virtual ~CCertCodeGen() = default;
    virtual CString MakeCode(LPCTSTR pszID, const CTime& now) const = 0;
};

// The id followed by d1 x month + d2 x day + d3 x minute + d4 x second, the
// digits d1 to d4 the id's last four characters (an id shorter than four
// has none).
class CCertCodeByTime : public CCertCodeGen {
public:
    CString MakeCode(LPCTSTR pszID, const CTime& now) const override;
};

// (yyyymmdd + the id's number after its first character) / divisor, then
// modulo the modulus: the two values the service shares with its page.
class CCertCodeByDate : public CCertCodeGen {
public:
    CCertCodeByDate(long long nDivisor, long long nModulus) : m_nDivisor(nDivisor), m_nModulus(nModulus) {}
    // Empty for a divisor or modulus that is not positive.
    CString MakeCode(LPCTSTR pszID, const CTime& now) const override;

private:
    long long m_nDivisor;
    long long m_nModulus;
};
