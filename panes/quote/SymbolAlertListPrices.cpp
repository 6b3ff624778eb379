/*
 * Turns integer prices into text with no more decimals than the price's tick needs. The spread
 * rules are copied into m_spreadRules, where GetTickSize looks for the band that holds the price
 * and derives both the tick and the number of decimals. FormatPrice then cuts and prints the
 * price, and GetPriceText joins the two steps. The rules have to be set first: without a matching
 * one the tick is 1 and the decimals are not reduced.
 */
#include "panes/quote/SymbolAlertListWnd.h"

#include "outside/ZNProxy/ZNProxy.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

long long PowerOfTen(int n)
{
    long long v = 1;
    // Stops at 10^18, the largest power of ten a long long holds; a negative n gives 1.
    for (int i = 0; i < n && i < 18; ++i)
        v *= 10;
    return v;
}

} // namespace

void CSymbolAlertListWnd::SetSpreadRules(const ZNSpreadRule* pRules, int nCount)
{
    m_spreadRules.clear();
    for (int i = 0; pRules != nullptr && i < nCount; ++i) {
        ZNSpreadRule rule = pRules[i];
        // An upper bound of -1 means no bound; as INT_MAX it is what GetTickSize tests for.
        for (ZNSpreadBand& band : rule.m_bands)
            if (band.m_nUpper == -1)
                band.m_nUpper = INT_MAX;
        m_spreadRules.push_back(rule);
    }
}

void CSymbolAlertListWnd::LoadSpreadRules()
{
    ZNSpreadRule* pRules = nullptr;
    int nCount = 0;
    const BOOL bLoaded = ZNGetSpreadRule(&pRules, &nCount);
    SetSpreadRules(bLoaded ? pRules : nullptr, bLoaded ? nCount : 0);
    // Freed after SetSpreadRules has made its copies, and also when loading failed.
    if (pRules != nullptr)
        ZNFreeBuffer(pRules);
}

int CSymbolAlertListWnd::GetTickSize(int* p, int* pSymbolType, int*, int* pDecimals, int* pRuleNo, int* pPrecision)
{
    long long t = 1;
    int s = 0;
    long long fp = 1;
    long long fb = 1;
    int b = 0;
    if (*pSymbolType != 0) {
        b = *pDecimals;
        const ZNSpreadRule* pRule = nullptr;
        if (*pRuleNo != 0)
            for (const ZNSpreadRule& rule : m_spreadRules)
                if (rule.m_nRule == *pRuleNo) {
                    pRule = &rule;
                    break;
                }
        if (pRule != nullptr) {
            // s is how many more decimals the price has than the rule. Price 12345 with 3 decimals
            // against a 2-decimal rule gives s = 1 and fb = 10, so a band from 1000 to 2000 is
            // tested as 10000 to 20000. A tick of 5 there becomes 50 in price units, shown with 2
            // decimals.
            s = *pDecimals - pRule->m_nDecimals;
            if (s > 0)
                fb = PowerOfTen(s);
            else if (s < 0)
                fp = PowerOfTen(-s);
            // Bounds up to INT_MAX times a power of ten: compared in 64 bits.
            const long long price = fp * static_cast<long long>(*p);
            t = 1;
            long long lower = 0;
            for (int j = 0; j < pRule->m_nBands && j < ZN_SPREAD_BANDS; ++j) {
                const ZNSpreadBand& band = pRule->m_bands[j];
                // A band includes its lower bound and excludes its upper one; an open band is
                // taken without testing the lower.
                if (band.m_nUpper == INT_MAX || (price >= fb * lower && price < fb * band.m_nUpper)) {
                    t = band.m_nTick & 0xFFFF;
                    break;
                }
                lower = band.m_nUpper;
            }
        }
    }
    int n = 0;
    // Each trailing zero of the tick saves a decimal: a tick of 10 in the example above needs 1,
    // not 2.
    for (long long v = t; v != 0 && v % 10 == 0; v /= 10)
        ++n;
    *pPrecision = std::max(b - s - n, 0);
    const long long tick = t * fb / fp;
    return tick == 0 ? 1 : static_cast<int>(std::min<long long>(tick, INT_MAX));
}

void CSymbolAlertListWnd::FormatPrice(int* p, int nDecimals, int nPrecision, CString& strText)
{
    long long v = *p;
    // Digits beyond the precision are cut towards zero, not rounded: 12349 with 3 decimals and
    // precision 2 prints 12.34. The small addend keeps a pow result just under a whole number from
    // losing one in the cast.
    const long long q = static_cast<long long>(std::pow(10.0, nDecimals - nPrecision) + 0.0001);
    if (q > 0)
        v -= v % q;
    const double dDivisor = nDecimals >= 0 && nDecimals <= 9 ? static_cast<double>(PowerOfTen(nDecimals)) : 1;
    double d = static_cast<double>(v) / dDivisor;
    d += d >= 0 ? 0.000001 : -0.000001;
    char szText[128];
    snprintf(szText, sizeof(szText), "%.*f", nPrecision, d);
    strText = szText;
}

void CSymbolAlertListWnd::GetPriceText(CString& strText, int* p, int* pSymbolType, int* pMarket, int* pDecimals,
    int* pRuleNo)
{
    int nPrecision = 0;
    GetTickSize(p, pSymbolType, pMarket, pDecimals, pRuleNo, &nPrecision);
    FormatPrice(p, *pDecimals, nPrecision, strText);
}
