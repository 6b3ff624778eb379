/*
 * Ranks version texts character by character: "1.2" becomes "102", below "103".
 */
#include "base/VersionUtil.h"

BOOL CompareVersion(CString strA, CString strB, BOOL* pbEqual)
{
    strA.Replace(".", "0");
    strB.Replace(".", "0");
    if (pbEqual != NULL)
        *pbEqual = strA == strB;
    return strA.Compare(strB) > 0;
}
