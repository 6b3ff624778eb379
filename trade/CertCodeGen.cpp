/*
 * Two ways to turn a login id and a moment into a code: one appends a weighted digit sum to the
 * id, the other keeps only a reduced number.
 */
#include "trade/CertCodeGen.h"

#include <cstdlib>

CString CCertCodeByTime::MakeCode(LPCTSTR pszID, const CTime& now) const
{
    const CString strID(pszID != nullptr ? pszID : "");
    long long nValue = 0;
    if (strID.GetLength() >= 4) {
        const CString strDigits = strID.Right(4);
        const int parts[] = {now.GetMonth(), now.GetDay(), now.GetMinute(), now.GetSecond()};
        // With id A1234 on 5 March at 10:20:30 the sum is 1x3 + 2x5 + 3x20 + 4x30 = 193, giving
        // A1234193.
        for (int i = 0; i < 4; ++i)
            nValue += static_cast<long long>(strDigits[i] - '0') * parts[i];
    }
    CString strCode;
    strCode.Format("%s%lld", strID.GetString(), nValue);
    return strCode;
}

CString CCertCodeByDate::MakeCode(LPCTSTR pszID, const CTime& now) const
{
    const CString strID(pszID != nullptr ? pszID : "");
    if (m_nDivisor <= 0 || m_nModulus <= 0)
        return CString();
    const long long nDate = static_cast<long long>(now.GetYear()) * 10000 + now.GetMonth() * 100 + now.GetDay();
    const long long nNumber = strID.GetLength() > 1 ? std::atoll(strID.Mid(1)) : 0;
    CString strCode;
    strCode.Format("%lld", (nDate + nNumber) / m_nDivisor % m_nModulus);
    return strCode;
}
