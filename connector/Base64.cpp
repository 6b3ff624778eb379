#include "connector/Base64.h"

#include <nettle/base64.h>

#include <cstring>
#include <string>

BOOL Base64Encode(const BYTE* pData, int nLength, CString& strOut)
{
    if (pData == NULL || nLength < 0)
        return FALSE;
    std::string out(BASE64_ENCODE_RAW_LENGTH(static_cast<size_t>(nLength)), '\0');
    base64_encode_raw(out.data(), static_cast<size_t>(nLength), pData);
    strOut = CString(out);
    return TRUE;
}

// Nettle's decoder stops at the first foreign character; the service's texts
// may hold blanks and line breaks, which are skipped here.
BOOL Base64Decode(LPCTSTR lpszText, BYTE* pBuffer, int* pnLength)
{
    if (lpszText == NULL || pBuffer == NULL || pnLength == NULL)
        return FALSE;
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    int textLength = static_cast<int>(std::strlen(lpszText));
    if (*pnLength < textLength)
        return FALSE;
    int written = 0;
    unsigned int group = 0;
    int count = 0;
    for (const char* p = lpszText; *p != '\0'; ++p) {
        const char* found = std::strchr(kAlphabet, *p);
        if (found == NULL)
            continue;
        group = (group << 6) | static_cast<unsigned int>(found - kAlphabet);
        if (++count == 4) {
            pBuffer[written++] = static_cast<BYTE>(group >> 16);
            pBuffer[written++] = static_cast<BYTE>(group >> 8);
            pBuffer[written++] = static_cast<BYTE>(group);
            group = 0;
            count = 0;
        }
    }
    if (count == 2) {
        pBuffer[written++] = static_cast<BYTE>(group >> 4);
    } else if (count == 3) {
        pBuffer[written++] = static_cast<BYTE>(group >> 10);
        pBuffer[written++] = static_cast<BYTE>(group >> 2);
    }
    *pnLength = written;
    return TRUE;
}
