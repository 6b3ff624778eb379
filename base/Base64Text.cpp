/*
 * Converts text to and from Base64 with nettle, working on the string's bytes as they are.
 */
#include "base/Base64Text.h"

#include <nettle/base64.h>

#include <cstring>
#include <string>

CString EncodeBase64Text(const CString& strText)
{
    size_t nLength = static_cast<size_t>(strText.GetLength());
    // The raw encoder writes no terminator; the string supplies it. Four bytes take 8 characters:
    // "abcd" becomes "YWJjZA==".
    std::string out(BASE64_ENCODE_RAW_LENGTH(nLength), '\0');
    base64_encode_raw(out.data(), nLength, reinterpret_cast<const uint8_t*>((LPCTSTR)strText));
    return CString(out.c_str());
}

BOOL DecodeBase64Text(LPCTSTR lpszBase64, CString& strOut)
{
    strOut.Empty();
    if (lpszBase64 == NULL)
        return FALSE;
    size_t nLength = std::strlen(lpszBase64);
    // Padded Base64 comes in groups of four, so a cut-off text is refused before decoding; an
    // empty one passes and gives empty text.
    if (nLength % 4 != 0)
        return FALSE;
    std::string out(BASE64_DECODE_LENGTH(nLength) + 1, '\0');
    base64_decode_ctx ctx;
    base64_decode_init(&ctx);
    size_t nOut = out.size();
    if (!base64_decode_update(&ctx, &nOut, reinterpret_cast<uint8_t*>(out.data()), nLength, lpszBase64)
        || !base64_decode_final(&ctx))
        return FALSE;
    // nOut is now the decoded byte count, 4 for "YWJjZA==", and cuts off the spare buffer space.
    strOut = CString(out.data(), static_cast<int>(nOut));
    return TRUE;
}
