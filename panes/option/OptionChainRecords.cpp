#include "panes/option/OptionChainRecords.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Digits after the point; -1 without a point.
int DecimalsOf(const char* psz)
{
    const char* pPoint = strchr(psz, '.');
    return pPoint != NULL ? static_cast<int>(strlen(pPoint + 1)) : -1;
}

long long ScaledStrike(const char* psz, int nDecimals)
{
    if (nDecimals <= 0)
        return atoi(psz);
    const double d = strchr(psz, '.') != NULL ? atof(psz) : atoi(psz);
    return static_cast<long long>(d * std::pow(10.0, nDecimals) + (d >= 0 ? 1e-6 : -1e-6));
}

void CopyCut(char* pDest, size_t nSize, const CString& str)
{
    strncpy(pDest, str, nSize - 1);
    pDest[nSize - 1] = '\0';
}

// A strike is a plain decimal number.
BOOL IsStrikeText(const CString& str)
{
    if (str.IsEmpty())
        return FALSE;
    char* pEnd = NULL;
    strtod(str, &pEnd);
    return pEnd != NULL && *pEnd == '\0';
}

} // namespace

CString FormatSeriesLabel(const SERIESTERMS& terms)
{
    CString str;
    str.Format("%d/%s", terms.nContract, terms.szCode);
    return str;
}

CString FormatMonthLabel(const char* pszLabel, const char* pszKind)
{
    CString strKind(pszKind);
    if (strKind.CompareNoCase("W6") == 0)
        strKind.Empty();
    CString str;
    str.Format("%s%s", pszLabel, static_cast<LPCSTR>(strKind));
    return str;
}

int CompareStrikeTexts(const char* a, const char* b)
{
    const int d = std::max(DecimalsOf(a), DecimalsOf(b));
    const long long na = ScaledStrike(a, d);
    const long long nb = ScaledStrike(b, d);
    return nb < na ? 0 : (nb == na ? 1 : 2);
}

BOOL ParseSeriesAttributes(const CString& strText, SERIESTERMS* pTerms)
{
    // One pass over the entries, as the key's reader takes each: trimmed,
    // named without regard to case, the first of a name standing.
    CString values[6];
    BOOL bFound[6] = {};
    const int nLength = strText.GetLength();
    for (int nStart = 0; nStart <= nLength;) {
        int nEnd = strText.Find(';', nStart);
        if (nEnd < 0)
            nEnd = nLength;
        CString strPart = strText.Mid(nStart, nEnd - nStart);
        strPart.Trim();
        if (strPart.GetLength() >= 3 && (strPart[0] == 'V' || strPart[0] == 'v') && strPart[1] >= '1'
            && strPart[1] <= '6' && strPart[2] == '=') {
            const int i = strPart[1] - '1';
            if (!bFound[i]) {
                bFound[i] = TRUE;
                values[i] = strPart.Mid(3);
            }
        }
        nStart = nEnd + 1;
    }
    if (!bFound[0] || !bFound[1] || !bFound[2] || !IsStrikeText(values[2].Trim()) || !bFound[3])
        return FALSE;
    pTerms->nContract = atoi(values[0]);
    CopyCut(pTerms->szCode, sizeof(pTerms->szCode), values[1]);
    CopyCut(pTerms->szStrike, sizeof(pTerms->szStrike), values[2]);
    pTerms->nCall = values[3].CompareNoCase("C") == 0 ? 1 : 0;
    const BOOL bKind = bFound[4] && bFound[5] && !values[4].IsEmpty() && !values[5].IsEmpty();
    CopyCut(pTerms->szKind, sizeof(pTerms->szKind), bKind ? values[4] + values[5] : CString("W6"));
    return TRUE;
}
