/*
 * Turns a raw price that may fall between two price steps into text, scaled by the symbol's
 * decimal places.
 */
#include "panes/tick/TickPriceText.h"

#include "outside/muStock/StockAttr.h"

#include <cmath>
#include <cstdlib>

void FormatSpreadPrice(CStockAttr* pAttr, double dValue, CString& strText)
{
    if (pAttr == NULL)
        return;
    int nDigits = 0;
    pAttr->FindSpread(static_cast<int>(dValue), &nDigits);
    CString strFormat;
    // The format is built at run time: nDigits 2 gives "%.3f", so with two decimal places 1234.5
    // becomes 12.345.
    strFormat.Format("%s%d%s", "%.", nDigits + 1, "f");
    strText.Format(strFormat, dValue / std::pow(10.0, pAttr->GetDecimalPt()));
}

void FormatFinePrice(CStockAttr* pAttr, double dValue, CString& strText)
{
    if (pAttr == NULL)
        return;
    CString strPrice;
    pAttr->GetPriceString(static_cast<int>(dValue), strPrice, 0);
    FormatSpreadPrice(pAttr, dValue, strText);
    CString strSigned;
    pAttr->GetPriceString(static_cast<int>(dValue), strSigned, 2);
    // Compared as numbers, so 12.340 equals 12.34 and the symbol's own text wins.
    if (std::atof(strText) == std::atof(strSigned))
        strText = strPrice;
}
