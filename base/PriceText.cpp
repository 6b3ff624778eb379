/*
 * Scales an integer price down by a power of ten and prints it: 12345 with scale 2 and 2 decimals
 * gives "123.45", or "123*45" when the base is not 10.
 */
#include "base/PriceText.h"

#include <cstdio>

int PowerOfTen(int n)
{
    if (n < 0 || n > 9)
        return 1;
    int v = 1;
    for (int i = 0; i < n; ++i)
        v *= 10;
    return v;
}

void FormatPriceText(int nValue, int nBase, int nScale, int nDecimals, CString* pText)
{
    if (pText == NULL)
        return;
    const double d = static_cast<double>(nValue) / PowerOfTen(nScale);
    char szText[64];
    snprintf(szText, sizeof(szText), "%.*f", nDecimals > 3 ? 4 : (nDecimals < 0 ? 0 : nDecimals), d);
    *pText = szText;
    if (nBase != 10)
        pText->Replace('.', '*');
}
