#include "panes/option/OptionChainRecords.h"

#include "outside/muStock/StockKey.h"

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
    CString strValue;
    if (!CStockKey::ParseExtAttr(strText, "V1", strValue))
        return FALSE;
    pTerms->nContract = atoi(strValue);
    if (!CStockKey::ParseExtAttr(strText, "V2", strValue))
        return FALSE;
    CopyCut(pTerms->szCode, sizeof(pTerms->szCode), strValue);
    if (!CStockKey::ParseExtAttr(strText, "V3", strValue) || !IsStrikeText(strValue.Trim()))
        return FALSE;
    CopyCut(pTerms->szStrike, sizeof(pTerms->szStrike), strValue);
    if (!CStockKey::ParseExtAttr(strText, "V4", strValue))
        return FALSE;
    pTerms->nCall = strValue.CompareNoCase("C") == 0 ? 1 : 0;
    CString strV5;
    CString strV6;
    const BOOL bKind = CStockKey::ParseExtAttr(strText, "V5", strV5) && CStockKey::ParseExtAttr(strText, "V6", strV6)
        && !strV5.IsEmpty() && !strV6.IsEmpty();
    CopyCut(pTerms->szKind, sizeof(pTerms->szKind), bKind ? strV5 + strV6 : CString("W6"));
    return TRUE;
}
