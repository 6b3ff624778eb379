/*
 * Turns a comma-separated list into stored frequency bytes and prints them back without
 * separators.
 */
#include "tools/HistTA.h"

#include <cstdlib>

void CHistTA::ParseFreqTypes(LPCTSTR lpszTypes)
{
    // Only the first 127 characters count; Tokenize makes nPos negative once no token is left.
    const CString strTypes = CString(lpszTypes).Left(127);
    int nPos = 0;
    for (CString strToken = strTypes.Tokenize(",", nPos); nPos >= 0; strToken = strTypes.Tokenize(",", nPos))
        m_freqTypes.Add(static_cast<BYTE>(std::atoi(strToken)));
}

CString CHistTA::FormatFreqs() const
{
    CString strFreqs;
    for (INT_PTR i = 0; i < m_freqTypes.GetSize(); ++i)
        strFreqs.AppendFormat("%d", m_freqTypes[i]);
    return strFreqs;
}
