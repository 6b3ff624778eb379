/*
 * Reads and writes texts, integers and doubles at byte offsets in fixed-size records; the record
 * overloads add the offset to the base and trust the caller that the field lies inside.
 */
#include "outside/ZKProxy2/ZKRecordText.h"

#include <cstring>

void ZKPPutText(char* pField, int nSize, LPCTSTR lpszText)
{
    if (pField == NULL || nSize <= 0)
        return;
    memset(pField, 0, nSize);
    int nLength = lpszText == NULL ? 0 : static_cast<int>(strlen(lpszText));
    // One byte stays free for the NUL, then the cut backs off UTF-8 continuation bytes. With nSize
    // 5, "abc" plus a three-byte character starts at length 4, steps back to 3 and stores "abc".
    if (nLength >= nSize) {
        nLength = nSize - 1;
        while (nLength > 0 && (static_cast<unsigned char>(lpszText[nLength]) & 0xC0) == 0x80)
            --nLength;
    }
    if (nLength > 0)
        memcpy(pField, lpszText, nLength);
}

void ZKPPutText(BYTE* pRecord, int nOffset, int nSize, LPCTSTR lpszText)
{
    ZKPPutText(reinterpret_cast<char*>(pRecord + nOffset), nSize, lpszText);
}

CString ZKPGetText(const char* pField, int nSize)
{
    if (pField == NULL || nSize <= 0)
        return CString();
    const void* pEnd = memchr(pField, '\0', nSize);
    int nLength = pEnd == NULL ? nSize : static_cast<int>(static_cast<const char*>(pEnd) - pField);
    return CString(pField, nLength);
}

CString ZKPGetText(const BYTE* pRecord, int nOffset, int nSize)
{
    return ZKPGetText(reinterpret_cast<const char*>(pRecord + nOffset), nSize);
}

void ZKPPutInt(BYTE* pRecord, int nOffset, int nValue)
{
    memcpy(pRecord + nOffset, &nValue, sizeof nValue);
}

int ZKPGetInt(const BYTE* pRecord, int nOffset)
{
    int nValue = 0;
    // The bytes are copied because an offset need not be aligned for an int.
    memcpy(&nValue, pRecord + nOffset, sizeof nValue);
    return nValue;
}

void ZKPPutDouble(BYTE* pRecord, int nOffset, double dValue)
{
    memcpy(pRecord + nOffset, &dValue, sizeof dValue);
}

double ZKPGetDouble(const BYTE* pRecord, int nOffset)
{
    double dValue = 0;
    memcpy(&dValue, pRecord + nOffset, sizeof dValue);
    return dValue;
}
