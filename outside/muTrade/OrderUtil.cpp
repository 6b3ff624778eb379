/*
 * Translates between the codes, symbols, times and prices that orders carry and the forms the
 * terminal works with or shows. The functions keep no state of an order; the one thing remembered
 * between calls is a small per-thread store of converted hours, which the time conversions share.
 * Symbols are cut at their market suffix by one helper, on which the stock test, the spread
 * functions and the symbol conversion rest. The price functions read a key's raw integer fields
 * and divide by its scale, and give 0 when there is nothing usable. Input that is missing or
 * unknown mostly gives a neutral result instead of an error.
 */
#include "outside/muTrade/OrderUtil.h"

#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/muTrade/Order.h"
#include "outside/muUtil/StrUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>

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
    // Market 0 lands here too, so the unit is never zero.
    default:
        return 1;
    }
}

namespace {

// A code and its market suffix, apart at the last '.'.
void SplitSuffix(const CString& symbol, CString& code, CString& suffix)
{
    // "2330.TW" gives "2330" and "TW"; a symbol without a dot gives an empty suffix.
    int nDot = symbol.ReverseFind('.');
    code = nDot < 0 ? symbol : symbol.Left(nDot);
    suffix = nDot < 0 ? CString() : symbol.Mid(nDot + 1);
}

// The product letters before a contract's digits.
CString ProductPart(const CString& code)
{
    // A code without digits comes back whole and one that starts with a digit gives an empty text.
    // The spread functions test for both results to refuse such legs.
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
    // An empty suffix leaves the code as it is, so no dot is left hanging at its end.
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
    // The first leg needs letters followed by digits. The last test refuses a second leg that is
    // the product alone, which would leave nothing after the slash.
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
    // ProductPart of the month is empty only if the month starts with a digit, so
    // "FITX202701/FITX202702" is refused: the second product must not be repeated.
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
    // The range is tested after rounding, since a cast of a value outside it is undefined:
    // 2147483647.4 still fits, 2147483647.5 rounds up past the limit and gives 0.
    if (!std::isfinite(dWhole) || dWhole < -2147483648.0 || dWhole > 2147483647.0)
        return 0;
    return static_cast<LONG>(dWhole);
}

namespace {

// A sign, digits and at most one point, with a digit somewhere: what the
// rows show as a number. Exponents and words are not.
BOOL IsPlainNumber(const CString& text)
{
    int i = 0;
    int n = text.GetLength();
    if (i < n && (text[i] == '-' || text[i] == '+'))
        ++i;
    BOOL bDigit = FALSE;
    BOOL bPoint = FALSE;
    for (; i < n; ++i) {
        char ch = text[i];
        if (ch >= '0' && ch <= '9')
            bDigit = TRUE;
        else if (ch == '.' && !bPoint)
            bPoint = TRUE;
        else
            return FALSE;
    }
    return bDigit;
}

}

CString COrderUtil::ConvertNumber(const char* lpszNumber, int nDecimals)
{
    CString text = lpszNumber != NULL ? lpszNumber : "";
    text.Trim();
    // The caller's text goes back untrimmed here. An empty text also leaves at this point, so
    // text[0] below has a character to read.
    if (!IsPlainNumber(text))
        return lpszNumber != NULL ? lpszNumber : "";
    if (nDecimals >= 0) {
        double dValue = strtod(text, NULL);
        text.Format("%.*f", std::min(nDecimals, 12), dValue);
    }
    // A value that rounds to zero shows no sign.
    if (text[0] == '-' && text.SpanIncluding("-0.").GetLength() == text.GetLength())
        text = text.Mid(1);
    // Set for a plus as well as a minus, so that neither is counted as a digit in the grouping.
    // Only the minus is put back at the end: "+1500" shows as "1,500".
    BOOL bNegative = text[0] == '-' || text[0] == '+';
    CString sign = bNegative ? text.Left(1) : CString();
    CString digits = bNegative ? text.Mid(1) : text;
    int nPoint = digits.Find('.');
    CString whole = nPoint < 0 ? digits : digits.Left(nPoint);
    CString rest = nPoint < 0 ? CString() : digits.Mid(nPoint);
    CString grouped;
    for (int i = 0; i < whole.GetLength(); ++i) {
        // A comma goes before a digit when the count from it to the end is a multiple of three: in
        // "1234567" that is at i = 1 (six left) and i = 4 (three left), giving "1,234,567".
        if (i > 0 && (whole.GetLength() - i) % 3 == 0)
            grouped += ',';
        grouped += whole[i];
    }
    return (sign == "-" ? sign : CString()) + grouped + rest;
}

void COrderUtil::ConvertSymbol(const char* lpszSymbol, int nDeal, CString& strSymbol, CString& strDisp)
{
    CString symbol = lpszSymbol != NULL ? lpszSymbol : "";
    symbol.Trim();
    CString code;
    CString suffix;
    SplitSuffix(symbol, code, suffix);
    strDisp = code;
    // An empty symbol leaves here too, or it would become a bare ".TW".
    if (!suffix.IsEmpty() || symbol.IsEmpty()) {
        strSymbol = symbol;
        return;
    }
    switch (nDeal) {
    case 0:
        strSymbol = code + ".TW";
        break;
    case 1:
    case 2:
    case 3:
    case 6:
        strSymbol = code + ".TF";
        break;
    case 4:
        strSymbol = code + ".HK";
        break;
    default:
        strSymbol = code;
        break;
    }
}

CString COrderUtil::ConvertBroker(CString strID, CString strName)
{
    strID.Trim();
    strName.Trim();
    // At least one text is empty here, so joining them gives the other without a stray blank.
    if (strID.IsEmpty() || strName.IsEmpty())
        return strID + strName;
    return strID + " " + strName;
}

time_t COrderUtil::ConvertTime(int nDate, int nTime)
{
    if (nDate <= 0)
        return 0;
    // 93005 splits into hour 9, minute 30 and second 5.
    const int nHour = nTime / 10000;
    const int nMinute = nTime / 100 % 100;
    const int nSecond = nTime % 100;
    // mktime reads the time zone anew at every call; an order list converts
    // many times of the same hours, so each thread keeps the starts of the
    // hours it converted last, with the zone they were converted in. A row
    // converts its date (hour 0) between its times, so one hour is not
    // enough. Zones change their offset on the hour.
    struct CHourStart {
        // No real key is -1, because dates are above zero and only hours 0 to 23 are looked up, so
        // this marks an empty slot.
        long long nKey = -1;
        time_t start = 0;
    };
    thread_local CHourStart s_hours[4];
    thread_local size_t s_nNext = 0;
    thread_local std::string s_strZone;
    // An empty TZ is UTC, an unset one the system's zone.
    const char* pszTZ = getenv("TZ");
    // The "=" in front keeps an empty TZ ("=") apart from an unset one (""), so a change between
    // the two also drops the kept hours.
    const std::string strZone = pszTZ != NULL ? std::string("=") + pszTZ : std::string();
    if (s_strZone != strZone) {
        for (CHourStart& hour : s_hours)
            hour.nKey = -1;
        s_strZone = strZone;
    }
    // Times outside the clock's ranges, such as minute 75, bypass the kept hours and go whole to
    // mktime, which carries the excess into the next hour.
    const bool bPlain = nHour >= 0 && nHour < 24 && nMinute >= 0 && nMinute < 60 && nSecond >= 0 && nSecond < 60;
    // Date 20270105 and hour 9 make the key 2027010509.
    const long long nHourKey = static_cast<long long>(nDate) * 100 + nHour;
    for (const CHourStart& hour : s_hours) {
        if (bPlain && hour.nKey == nHourKey)
            return hour.start + nMinute * 60 + nSecond;
    }
    struct tm tmLocal {};
    tmLocal.tm_year = nDate / 10000 - 1900;
    tmLocal.tm_mon = nDate / 100 % 100 - 1;
    tmLocal.tm_mday = nDate % 100;
    tmLocal.tm_hour = nHour;
    // For a plain time mktime gets the start of the hour, which can be kept; minutes and seconds
    // are added afterwards.
    tmLocal.tm_min = bPlain ? 0 : nMinute;
    tmLocal.tm_sec = bPlain ? 0 : nSecond;
    // A negative value lets mktime find out itself whether daylight saving time applies.
    tmLocal.tm_isdst = -1;
    const time_t t = mktime(&tmLocal);
    if (t == static_cast<time_t>(-1))
        return 0;
    if (!bPlain)
        return t;
    // Slots are overwritten in turn, the longest kept first; a hit does not renew its slot.
    s_hours[s_nNext] = {nHourKey, t};
    s_nNext = (s_nNext + 1) % std::size(s_hours);
    return t + nMinute * 60 + nSecond;
}

long COrderUtil::GetFitPriceLong(CStockKey* pKey, int nBS, int* pDecimals)
{
    // Written before the early return, so the caller gets a decimal count even when the price is
    // 0.
    if (pDecimals != NULL)
        *pDecimals = pKey != NULL ? pKey->GetDecimalPt() : 0;
    if (pKey == NULL || pKey->GetScale() <= 0)
        return 0;
    // A side other than 'B' or 'S' gives 0 and so falls through to the last price.
    int nPrice = nBS == 'B' ? pKey->GetField(MU_FIELD_ASK1) : nBS == 'S' ? pKey->GetField(MU_FIELD_BID1) : 0;
    if (nPrice <= 0 || nPrice == MU_NOVALUE)
        nPrice = pKey->GetField(MU_FIELD_LAST);
    return nPrice <= 0 || nPrice == MU_NOVALUE ? 0 : nPrice;
}

double COrderUtil::GetFitPrice(CStockKey* pKey, int nBS)
{
    const long nPrice = GetFitPriceLong(pKey, nBS, NULL);
    // The key is touched only when the raw price is above zero, which GetFitPriceLong returns only
    // for a key with a positive scale. Raw 12345 at scale 100 gives 123.45.
    return nPrice <= 0 ? 0 : static_cast<double>(nPrice) / pKey->GetScale();
}

double COrderUtil::GetFitPrice3(CStockKey* pKey, int nTradeType)
{
    const int kFixedPriceTrade = 2;
    if (pKey == NULL || pKey->GetScale() <= 0)
        return 0;
    auto usable = [](int nPrice) { return nPrice > 0 && nPrice != MU_NOVALUE; };
    int nPrice = pKey->GetField(MU_FIELD_LAST);
    // Trade type 2 skips the reference price, so without a last price it ends at 0.
    if (!usable(nPrice) && nTradeType != kFixedPriceTrade)
        nPrice = pKey->GetField(MU_FIELD_REF);
    return usable(nPrice) ? static_cast<double>(nPrice) / pKey->GetScale() : 0;
}

double COrderUtil::GetFitPriceFutureM2(CStockKey* pKey, int nBS, int nDeal)
{
    if (nDeal != 3 && nDeal != 6)
        return GetFitPrice(pKey, nBS);
    if (pKey == NULL || pKey->GetScale() <= 0)
        return 0;
    auto traded = [pKey](int nVolumeField) {
        const int nVolume = pKey->GetField(nVolumeField);
        return nVolume > 0 && nVolume != MU_NOVALUE;
    };
    int nPriceField = 0;
    // A side without volume at its best price does not end the search: it drops to the last price,
    // provided the total volume is above zero.
    if (nBS == 'B' && traded(MU_FIELD_ASKVOL1))
        nPriceField = MU_FIELD_ASK1;
    else if (nBS == 'S' && traded(MU_FIELD_BIDVOL1))
        nPriceField = MU_FIELD_BID1;
    else if (traded(MU_FIELD_TOTALVOL))
        nPriceField = MU_FIELD_LAST;
    const int nPrice = nPriceField != 0 ? pKey->GetField(nPriceField) : MU_NOVALUE;
    // Unlike in GetFitPriceLong, zero and negative prices pass: raw -500 at scale 100 gives -5.
    return nPrice == MU_NOVALUE ? 0 : static_cast<double>(nPrice) / pKey->GetScale();
}

CString COrderUtil::OrderCheckErrorString(int nCode, const CString& strSymbol, int)
{
    // The text for codes that have no case below.
    UINT nID = 59590;
    switch (nCode) {
    case ORDER_CHECK_SIDE:
        nID = 37453;
        break;
    case ORDER_CHECK_VOLZERO:
        nID = 37460;
        break;
    case ORDER_CHECK_PRICE:
        nID = 37452;
        break;
    default:
        break;
    }
    CString text = CStrUtil::LoadResourceString(nID);
    return strSymbol.IsEmpty() ? text : strSymbol + " " + text;
}

CString COrderUtil::FormatBSString(char cSide)
{
    return CStrUtil::LoadResourceString(cSide == 'B' ? 37143 : cSide == 'S' ? 37144 : 37142);
}

CString COrderUtil::FormatTTString(int nTradeType)
{
    static const std::pair<int, UINT> kNames[] = { { 0, 37145 }, { 1, 38082 }, { 2, 37147 }, { 5, 61072 },
        { 6, 61074 }, { 8, 61075 }, { 9, 37199 }, { 10, 61073 }, { 11, 38080 } };
    for (const auto& [nType, nID] : kNames)
        if (nType == nTradeType)
            return CStrUtil::LoadResourceString(nID);
    return CString();
}

int COrderUtil::ConvertZKP_OT(int nProxyOrderType)
{
    const int kMarginFamily = 7;
    const int kShortFamily = 8;
    const int kCreditKinds = 6;
    const int kOddCredit = 10;
    const int kDayTrade = 16;
    // Code 9 and those from 11 to 15 match no test and end as 0.
    if ((nProxyOrderType >= 0 && nProxyOrderType <= kCreditKinds) || nProxyOrderType == kOddCredit
        || nProxyOrderType == kDayTrade)
        return nProxyOrderType;
    if (nProxyOrderType == kMarginFamily)
        return 1;
    if (nProxyOrderType == kShortFamily)
        return 2;
    return 0;
}

CTimeMs COrderUtil::ConvertTimeMS(int nDate, int nTime, int nMillis)
{
    if (nDate <= 0)
        return CTimeMs();
    // Through ConvertTime's kept hours; what it cannot convert, the calendar's
    // own conversion answers as before.
    const time_t t = nDate / 10000 >= 1900 ? ConvertTime(nDate, nTime) : 0;
    if (t != 0)
        return CTimeMs(t, nMillis);
    return CTimeMs(nDate / 10000, nDate / 100 % 100, nDate % 100, nTime / 10000, nTime / 100 % 100, nTime % 100,
        nMillis);
}

double COrderUtil::CalculateMatchNet(char cSide, double dPrice, int nQuantity, double dFee, double dTax)
{
    const double dValue = dPrice * nQuantity;
    // Fee and tax lower the result on both sides: 1000 shares at 50 with a fee of 70 give -50070
    // for a buy, and with a tax of 150 as well 49780 for a sale.
    return (cSide == 'B' ? -dValue : dValue) - dFee - dTax;
}

int COrderUtil::PriceDecimals(double dPrice)
{
    const int nMost = 4;
    double dScaled = std::fabs(dPrice);
    // 23.45 is not whole, nor is 234.5, but 2345 is, so the answer is 2. The tolerance absorbs the
    // error of decimals held in binary.
    for (int n = 0; n < nMost; ++n, dScaled *= 10)
        if (std::fabs(dScaled - std::round(dScaled)) < 1e-6)
            return n;
    return nMost;
}
