#include "outside/muTrade/OrderUtil.h"

#include <cmath>

int COrderUtil::Transform(int nProductKind)
{
    switch (nProductKind) {
    case 0:
    case 9:
        return MUT_MARKET_STOCK;
    case 5:
    case 6:
    case 10:
        return MUT_MARKET_FUTOPT;
    default:
        return nProductKind >= 100 && nProductKind <= 199 ? MUT_MARKET_FOREIGN : 0;
    }
}

char COrderUtil::Convert(int nMarket)
{
    switch (nMarket) {
    case MUT_MARKET_STOCK:
        return 'S';
    case MUT_MARKET_FUTOPT:
        return 'F';
    case MUT_MARKET_FOREIGN:
        return 'H';
    default:
        return '\0';
    }
}

int COrderUtil::GetVolUnit(int nMarket, LPCTSTR)
{
    switch (nMarket) {
    case MUT_MARKET_STOCK:
        return 1000;
    case MUT_MARKET_FOREIGN:
        return 100;
    default:
        return 1;
    }
}

namespace {

// A code and its market suffix, apart at the last '.'.
void SplitSuffix(const CString& symbol, CString& code, CString& suffix)
{
    int nDot = symbol.ReverseFind('.');
    code = nDot < 0 ? symbol : symbol.Left(nDot);
    suffix = nDot < 0 ? CString() : symbol.Mid(nDot + 1);
}

// The product letters before a contract's digits.
CString ProductPart(const CString& code)
{
    int n = 0;
    while (n < code.GetLength() && !(code[n] >= '0' && code[n] <= '9'))
        ++n;
    return code.Left(n);
}

}

BOOL COrderUtil::IsTWStockSymbol(LPCTSTR lpszSymbol)
{
    CString code, suffix;
    SplitSuffix(lpszSymbol != NULL ? lpszSymbol : "", code, suffix);
    if (code.IsEmpty() || !(suffix.IsEmpty() || suffix == "TW" || suffix == "TWO"))
        return FALSE;
    for (int i = 0; i < code.GetLength(); ++i) {
        if (code[i] < '0' || code[i] > '9')
            return FALSE;
    }
    return TRUE;
}

CString COrderUtil::FormatSymbolString(const CString& strSymbol, const CString& strSuffix, int nMode)
{
    if (nMode != 1 || strSymbol.IsEmpty() || strSuffix.IsEmpty())
        return strSymbol;
    return strSymbol + "." + strSuffix;
}

BOOL COrderUtil::MakeFutureMProdID(const CString& strSymbol1, const CString& strSymbol2, CString& strOut)
{
    strOut.Empty();
    CString code1, suffix1, code2, suffix2;
    SplitSuffix(strSymbol1, code1, suffix1);
    SplitSuffix(strSymbol2, code2, suffix2);
    CString product = ProductPart(code1);
    if (product.IsEmpty() || product == code1 || suffix1 != suffix2 || ProductPart(code2) != product
        || code2 == product)
        return FALSE;
    strOut = code1 + "/" + code2.Mid(product.GetLength());
    if (!suffix1.IsEmpty())
        strOut += "." + suffix1;
    return TRUE;
}

BOOL COrderUtil::FutureMID2TwoID(const CString& strProdID, CString& strSymbol1, CString& strSymbol2)
{
    strSymbol1.Empty();
    strSymbol2.Empty();
    CString code, suffix;
    SplitSuffix(strProdID, code, suffix);
    const int nSlash = code.Find('/');
    if (nSlash < 0)
        return FALSE;
    const CString code1 = code.Left(nSlash);
    const CString month2 = code.Mid(nSlash + 1);
    const CString product = ProductPart(code1);
    if (product.IsEmpty() || product == code1 || month2.IsEmpty() || !ProductPart(month2).IsEmpty())
        return FALSE;
    const CString strDot = suffix.IsEmpty() ? CString() : "." + suffix;
    strSymbol1 = code1 + strDot;
    strSymbol2 = product + month2 + strDot;
    return TRUE;
}

LONG COrderUtil::Double2Long(double dValue)
{
    const double dWhole = std::round(dValue);
    if (!std::isfinite(dWhole) || dWhole < -2147483648.0 || dWhole > 2147483647.0)
        return 0;
    return static_cast<LONG>(dWhole);
}
