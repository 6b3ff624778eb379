/*
 * Turns bytes into zero-terminated text without apostrophes, and back. The encoder subtracts one
 * offset from every byte, writes that offset first and escapes the few results that are still not
 * allowed; the decoder adds it again.
 */
#include "pages/store/BlobText.h"

int EncodeBlobText(const BYTE* pIn, int n, BYTE* pOut)
{
    if (n <= 0) {
        pOut[0] = 'x';
        pOut[1] = 0;
        return 1;
    }
    int count[256] = {};
    for (int i = 0; i < n; i++)
        count[pIn[i]]++;
    // An offset costs one extra byte for each input byte it turns into 0, 1 or an apostrophe. The
    // search starts at 1 and skips the apostrophe because the offset itself is part of the text.
    int nBest = 1;
    int nBestCost = n * 3 + 1;
    for (int e = 1; e < 256; e++) {
        if (e == '\'')
            continue;
        int nCost = count[e] + count[(e + 1) & 0xff] + count[(e + '\'') & 0xff];
        if (nCost < nBestCost) {
            nBestCost = nCost;
            nBest = e;
            if (nCost == 0)
                break;
        }
    }
    int j = 0;
    pOut[j++] = static_cast<BYTE>(nBest);
    for (int i = 0; i < n; i++) {
        // With offset 1, byte 0 wraps to 255 and is written as is, while byte 40 becomes 39, the
        // apostrophe, and is written as 1, 3.
        int x = (pIn[i] - nBest) & 0xff;
        if (x == 0) {
            pOut[j++] = 1;
            pOut[j++] = 1;
        } else if (x == 1) {
            pOut[j++] = 1;
            pOut[j++] = 2;
        } else if (x == '\'') {
            pOut[j++] = 1;
            pOut[j++] = 3;
        } else {
            pOut[j++] = static_cast<BYTE>(x);
        }
    }
    pOut[j] = 0;
    return j;
}

int DecodeBlobText(const BYTE* pIn, BYTE* pOut)
{
    // An empty text has no offset byte: its terminator ends it.
    if (*pIn == 0)
        return 0;
    int e = *pIn++;
    int i = 0;
    int c;
    while ((c = *pIn++) != 0) {
        if (c == 1) {
            // A 1 opens a two-byte escape. A text that ends right after it yields 0 here and is
            // refused with -1; the bytes decoded before it are already written.
            c = *pIn++;
            if (c == 1)
                c = 0;
            else if (c == 2)
                c = 1;
            else if (c == 3)
                c = '\'';
            else
                return -1;
        }
        // The offset byte was read first, so writing stays behind reading and decoding in place
        // works.
        pOut[i++] = static_cast<BYTE>((c + e) & 0xff);
    }
    return i;
}
