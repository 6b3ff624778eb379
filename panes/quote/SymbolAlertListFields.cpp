/*
 * Turns a field number and an alert record into the cell text and a whole-number value for the
 * alert list. GetFieldText is the centre: it puts in the default text, fetches the symbol's cached
 * attributes, then lets the case for the field replace the text and return a number. Attributes,
 * names and colours are looked up on first need and kept in member caches keyed by symbol. Prices
 * come back as integers scaled by the symbol's decimals, plain text fields as their length, and a
 * field with nothing to show as kNoValue.
 */
#include "panes/quote/SymbolAlertListWnd.h"

#include "base/TextUtil.h"
#include "base/QuoteFieldUtil.h"
#include "base/SymbolInput.h"
#include "base/QuoteFieldColors.h"
#include "outside/KWSymbolAlertData/KWSymbolAlertData.h"
#include "outside/muSymbol/SymbolTableMgr.h"
#include "quotedata/StockMgr.h"

#include <cmath>
#include <cstdlib>

namespace {

const int kNoValue = ALERTLIST_NO_VALUE;
const UINT kDefaultText = 39128;
const UINT kMarketOrderText = 64900;
// Marks a missing number in a record. The amount and ratio cases compare with it exactly before
// they format anything.
const double kNoNumber = -2147483648.0;
// A bid or ask equal to this is not a price: the positive value shows the market order text, the
// negative one shows "--".
const int kMarketOrder = 999999999;

CSymbolTableMgr* SymbolTable()
{
    return g_pStockMgr != NULL ? g_pStockMgr->GetSymbolTableMgr() : NULL;
}

// The result indexes m_nameCaches, which needs a slot for each case here, 0 to 4. The -1 makes
// GetSymbolName return before it touches the array.
int NameCacheIndex(int nField)
{
    switch (nField) {
    case 2: return 0;
    case 155: return 1;
    case 156: return 2;
    case 157: return 3;
    case 164: return 4;
    default: return -1;
    }
}

CString FormatTime(int t)
{
    CString strText;
    // The time packs hours, minutes and seconds as decimal digits: 93005 splits into 9, 930 % 100
    // = 30 and 5, giving 09:30:05.
    strText.Format("%02d:%02d:%02d", t / 10000, t / 100 % 100, t % 100);
    return strText;
}

} // namespace

int CSymbolAlertListWnd::ScaleValue(double dValue, int nDecimals) const
{
    // The cast below truncates, and a binary fraction may sit just under the intended value, so a
    // tenth of the last decimal place is added first. For 12.34 with 2 decimals, 100 * (12.34 +
    // 0.001) is 1234.1, which becomes 1234.
    const double dScale = std::pow(10.0, nDecimals);
    return static_cast<int>(dScale * (dValue + std::pow(10.0, -(nDecimals + 1))));
}

// Fills the cache entry on first use and returns a pointer into the cache. Without a symbol table
// it returns null and stores nothing, so a later call tries again.
const CSymbolAlertListWnd::CSymbolAttrs* CSymbolAlertListWnd::GetSymbolAttrs(const CString& strSymbol)
{
    auto it = m_attrCache.find(strSymbol);
    if (it != m_attrCache.end())
        return &it->second;
    CSymbolTableMgr* pTable = SymbolTable();
    if (pTable == NULL)
        return nullptr;
    CSymbolAttrs attrs;
    pTable->LookUpSymbolGetInt(1005, strSymbol, "", attrs.nDecimals);
    pTable->LookUpSymbolGetInt(110, strSymbol, "", attrs.nType);
    pTable->LookUpSymbolGetInt(111, strSymbol, "", attrs.nMarket);
    pTable->LookUpSymbolGetInt(112, strSymbol, "", attrs.nExchange);
    pTable->LookUpSymbolGetInt(1006, strSymbol, "", attrs.nPriceKind);
    // This pair of type and exchange has a fixed unit and skips the look-up.
    if (attrs.nType == 16 && attrs.nExchange == 12) {
        attrs.nTradeUnit = 100;
    } else {
        long lUnit = 1;
        pTable->LookUpSymbolGetValue(186, strSymbol, "", lUnit);
        // The floor of 1 matters to GetFieldText, which divides quantities by this unit.
        attrs.nTradeUnit = std::max(static_cast<int>(lUnit), 1);
    }
    return &m_attrCache.emplace(strSymbol, attrs).first->second;
}

CString CSymbolAlertListWnd::GetSymbolName(int nField, const CString& strSymbol)
{
    const int nCache = NameCacheIndex(nField);
    if (nCache < 0)
        return CString();
    auto& cache = m_nameCaches[static_cast<size_t>(nCache)];
    auto it = cache.find(strSymbol);
    if (it != cache.end())
        return it->second;
    CString strName;
    if (nField == 2) {
        // The key comes from the symbol: with none the look-up answers the symbol itself.
        strName = GetSymbolDisplayNameEx(strSymbol, "", FALSE, TRUE);
    } else if (CSymbolTableMgr* pTable = SymbolTable()) {
        pTable->LookUpSymbolGetString(nField, strSymbol, "", strName);
    }
    cache[strSymbol] = strName;
    return strName;
}

// Returns the exchange code and writes its name through pName. On failure it returns 0 and leaves
// pName alone, so the default text set by GetFieldText stays in the cell.
int CSymbolAlertListWnd::GetExchangeName(const CString& strSymbol, CString* pName)
{
    CSymbolTableMgr* pTable = SymbolTable();
    int nExchange = 0;
    if (pTable == NULL || strSymbol.IsEmpty() || !pTable->LookUpSymbolGetInt(112, strSymbol, "", nExchange))
        return 0;
    pTable->LookUpSymbolGetString(112, strSymbol, "", *pName);
    return nExchange;
}

COLORREF CSymbolAlertListWnd::GetSymbolColor(CDC* pDC, CColorSet* pColors, const CString& strSymbol)
{
    // A null DC gets white before the cache is read or written, so such a call leaves no entry
    // behind.
    if (pDC == nullptr)
        return RGB(255, 255, 255);
    auto it = m_colorCache.find(strSymbol);
    if (it != m_colorCache.end())
        return it->second;
    const COLORREF cr = GetSymbolColor2(strSymbol, pColors);
    m_colorCache[strSymbol] = cr;
    return cr;
}

// Picks the printf format for one double. Symbols of type 12 are decided by market first and then
// by field, and a field with no rule gets an empty format; other types use their decimals.
CString CSymbolAlertListWnd::GetNumberFormat(int nField, int nSymbolType, int nMarket, int nDecimals, double dValue)
{
    CString strFormat;
    if (nSymbolType != 12) {
        // The doubled percent sign comes out as a single one: 2 decimals give "%.2f".
        strFormat.Format("%%.%df", nDecimals);
        return strFormat;
    }
    if (nMarket == 602)
        return "%.0f";
    const double x = std::fabs(dValue);
    // Three decimals are used when the first three are not all zero: 12.5 gives 12500 % 1000 = 500
    // and shows as 12.500, while 12 shows as 12.
    if (nField == 51 || nField == 52)
        return static_cast<long long>(x * 1000) % 1000 != 0 ? "%.3f" : "%.0f";
    if (nField == 78 || nField == -5)
        return "%.2f";
    return CString();
}

// Shortens a quantity for a narrow cell. The caller must already have divided by the trade unit
// where that is wanted: nTradeUnit is tested here but not applied. A null record, a negative value
// or a missing unit leaves the default text.
void CSymbolAlertListWnd::FormatVolume(int, int nTradeUnit, int, int, double dValue, CString* pText,
    const SymbolAlertRecord* pRecord)
{
    *pText = LoadResString(kDefaultText);
    if (pRecord == nullptr || dValue < 0)
        return;
    if (dValue == 0) {
        *pText = "0";
        return;
    }
    if (nTradeUnit == 0 || nTradeUnit == kNoValue)
        return;
    // 9999 stays as it is, 12000 becomes 12K, 12345 becomes 12.3K and 2400000 becomes 2M. The
    // million test has to come before the K tests, or 2400000 would show as 2400K.
    if (dValue >= 1000000)
        pText->Format("%.0fM", dValue / 1000000);
    else if (dValue < 10000)
        pText->Format("%.0f", dValue);
    else if (std::fmod(dValue, 1000) == 0)
        pText->Format("%.0fK", dValue / 1000);
    else
        pText->Format("%.1fK", dValue / 1000);
}

int CSymbolAlertListWnd::GetFieldText(const SymbolAlertRecordPtr& pRecord, int nField, CString* pText, int nSign)
{
    *pText = LoadResString(kDefaultText);
    if (pRecord == nullptr || pRecord->m_strSymbol.IsEmpty() || SymbolTable() == NULL)
        return kNoValue;
    const SymbolAlertRecord& r = *pRecord;
    const CSymbolAttrs* pAttrs = GetSymbolAttrs(r.m_strSymbol);
    if (pAttrs == nullptr)
        return kNoValue;
    // Works on a copy of the cache entry, so nothing below can alter the cached attributes.
    const CSymbolAttrs a = *pAttrs;
    int d = a.nDecimals;
    // The cast drops the fraction, so the check sees whole numbers: 12.34 is tested as 12.
    auto valid = [&](double x) { return IsValidPrice(static_cast<LONG>(x), a.nType, a.nMarket) != FALSE; };
    // GetPriceText takes its arguments by address, so it gets local copies of the type, market and
    // rule. d is passed directly, so the scaled value must be worked out before this call.
    auto priceText = [&](int nScaled) {
        int nType = a.nType;
        int nMarket = a.nMarket;
        int nRule = a.nPriceKind;
        GetPriceText(*pText, &nScaled, &nType, &nMarket, &d, &nRule);
    };
    // nKind is the record kind whose quantity is shown undivided. For other kinds without a
    // qualifier the text is divided by the trade unit: 5000000 with a unit of 1000 shows as 5000,
    // but the returned value is still 5000000. Symbols of type 12 skip both the division and the K
    // and M shortening.
    auto volume = [&](double v, int nKind) {
        if (v < 0)
            return kNoValue;
        const int nValue = static_cast<int>(v);
        const CString strFormat = GetNumberFormat(nField, a.nType, a.nMarket, d, v);
        if (r.m_nKind == nKind || r.m_strQualifier.IsEmpty()) {
            if (a.nType == 12) {
                if (v != 0)
                    pText->Format(strFormat, v);
                else
                    *pText = "0";
                return v != 0 ? nValue : 0;
            }
            FormatVolume(nField, a.nTradeUnit, a.nType, a.nMarket,
                r.m_nKind == nKind ? v : v / a.nTradeUnit, pText, &r);
            return nValue;
        }
        if (a.nType == 12) {
            if (v == kNoNumber)
                *pText = "--";
            else if (v != 0)
                pText->Format(strFormat, v);
            else
                *pText = "0";
            return nValue;
        }
        FormatVolume(nField, a.nTradeUnit, a.nType, a.nMarket, v, pText, &r);
        return nValue;
    };
    switch (nField) {
    case 1:
        *pText = r.m_strSymbol;
        return pText->GetLength();
    case 2: case 155: case 156: case 157: case 164:
        *pText = GetSymbolName(nField, r.m_strSymbol);
        return pText->GetLength();
    case 6:
        if (!valid(r.m_dRefPrice))
            return kNoValue;
        pText->Format("%f", r.m_dRefPrice);
        return ScaleValue(r.m_dRefPrice, d);
    case 47: case -9: {
        const int t = nField == 47 ? r.m_nTime : r.m_nTime2;
        if (t <= 0)
            return kNoValue;
        *pText = FormatTime(t);
        return t;
    }
    case 48: {
        if (!valid(r.m_dPrice))
            return kNoValue;
        const int nScaled = ScaleValue(r.m_dPrice, d);
        priceText(nScaled);
        return nScaled;
    }
    case 49: case 50: {
        const double b = nField == 49 ? r.m_dBid : r.m_dAsk;
        // Both market order values are tested before the price check, so they get their own text
        // whatever IsValidPrice makes of them.
        if (b == kMarketOrder) {
            *pText = LoadResString(kMarketOrderText);
            return kNoValue;
        }
        if (b == -kMarketOrder) {
            *pText = "--";
            return kNoValue;
        }
        if (!valid(b))
            return kNoValue;
        if (b >= 0) {
            const int nScaled = ScaleValue(b, d);
            priceText(nScaled);
            return nScaled;
        }
        // Below zero the small nudge is subtracted, as the cast truncates towards zero: -1.50 with
        // 2 decimals gives 100 * -1.501 = -150.1, which becomes -150.
        const int nScaled = static_cast<int>(std::pow(10.0, d) * (b - std::pow(10.0, -(d + 1))));
        if (nScaled == -kMarketOrder)
            *pText = "--";
        else
            priceText(nScaled);
        return nScaled;
    }
    case 78: {
        if (!valid(r.m_dPrice) || !valid(r.m_dRefPrice))
            return kNoValue;
        const double x = r.m_dPrice - r.m_dRefPrice;
        RUVModeData* pData = GetPaneData();
        // Drops the minus sign from the text when the pane shows up and down symbols and the
        // caller passes nSign as 0. The returned value is worked out from the signed difference.
        const BOOL bUnsigned = nSign == 0 && pData != nullptr && pData->GetShowUpDownSymbol() != 0;
        pText->Format(GetNumberFormat(78, a.nType, a.nMarket, d, x), bUnsigned ? std::fabs(x) : x);
        return ScaleValue(x, d);
    }
    case 79: {
        // The zero test protects the division below. A price of 10.5 against a reference of 10
        // shows as +5.00.
        if (!valid(r.m_dPrice) || !valid(r.m_dRefPrice) || r.m_dRefPrice == 0)
            return kNoValue;
        const double p = (r.m_dPrice - r.m_dRefPrice) / r.m_dRefPrice * 100;
        pText->Format(p > 0 ? "+%.2f" : "%.2f", p);
        return ScaleValue(p, d);
    }
    case 51:
        return volume(r.m_dVolume, 4);
    case 52:
        return volume(r.m_dQuantity2, 5);
    case 112: {
        const int nValue = GetExchangeName(r.m_strSymbol, pText);
        return nValue;
    }
    case 186:
        pText->Format("%d", a.nTradeUnit);
        return a.nTradeUnit;
    case 1005:
        // Returns the decimals as the value and leaves the default text in the cell.
        return d;
    case -1:
        *pText = r.m_strAlertName;
        return pText->GetLength();
    case -2: {
        // The alert data gives the count for the current tab; the count in the record is used when
        // there is no alert data.
        const int nCount = m_pAlertData != nullptr ? m_pAlertData->GetSymbolAlertCount(r.m_strSymbol, m_nCurTab)
                                                   : r.m_nCount;
        pText->Format("%d", nCount);
        return nCount;
    }
    case -3:
        *pText = r.m_strText;
        return pText->GetLength();
    case -7:
        *pText = r.m_strText2;
        return pText->GetLength();
    case -8:
        *pText = r.m_strText3;
        return pText->GetLength();
    case -4: {
        const double q = r.m_dQuantity3;
        if (q < 0 || r.m_strQualifier.IsEmpty())
            return kNoValue;
        // The text is in trade units except for type 12, while the returned value stays undivided.
        if (a.nType == 12)
            pText->Format("%d", static_cast<int>(q));
        else
            FormatVolume(nField, a.nTradeUnit, a.nType, a.nMarket, q / a.nTradeUnit, pText, &r);
        return static_cast<int>(q);
    }
    case -5:
        if (r.m_strQualifier.IsEmpty() || r.m_dAmount == kNoNumber)
            return kNoValue;
        pText->Format(GetNumberFormat(-5, a.nType, a.nMarket, d, r.m_dAmount), r.m_dAmount);
        return static_cast<int>(std::pow(10.0, d) * r.m_dAmount);
    case -6:
        if (r.m_strQualifier.IsEmpty() || r.m_dRatio == kNoNumber)
            return kNoValue;
        // The ratio is stored as a fraction: 0.05 shows as 5.00.
        pText->Format("%.2f", r.m_dRatio * 100);
        return static_cast<int>(r.m_dRatio);
    default:
        return kNoValue;
    }
}
