/*
 * Works out what an order's fields mean for display, checking and pricing, and stores and reloads
 * those fields. The deal (m_nDeal) and trade type (m_nTradeType) steer most of it: they choose the
 * volume unit, the unit's name, the volume limit and whether a second leg is shown. IsValid runs
 * the checks before a send and relies on CheckVolValid, which in turn combines GetVolUnit with
 * GetMaxVol. The Hong Kong price functions share one spread table, and stepping a price is built
 * on fitting it. DoPropExchange runs the same calls for loading and saving, with small helpers for
 * types that need converting.
 */
#include "outside/muTrade/Order.h"

#include "outside/muTrade/OrderUtil.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/kit/XTPPropExchange.h"
#include "platform/kit/XTPPropExchangeValues.h"

#include <algorithm>
#include <cmath>
#include <iterator>

int COrder::GetVolUnit() const
{
    // The order's own lot size wins over everything else, even for an order counted in shares.
    if (m_nVolUnit > 0)
        return m_nVolUnit;
    // A securities order counted in shares shows its shares.
    if ((m_nDeal == 0 || m_nDeal == 5) && GetVolUnitType() != 1)
        return 1;
    return COrderUtil::GetVolUnit(m_nMarket, m_strSymbol);
}

int COrder::MergeOptFutID(int nMarket, LPCTSTR lpszOptID, LPCTSTR lpszFutID, CString& strOut, LPCTSTR lpszSeparator)
{
    // The result is cleared before the inputs are read, so neither id may point into strOut's own
    // text. After a failure strOut is empty.
    strOut.Empty();
    CString optID = lpszOptID != NULL ? lpszOptID : "";
    CString futID = lpszFutID != NULL ? lpszFutID : "";
    if (nMarket != MUT_MARKET_FUTOPT || (optID.IsEmpty() && futID.IsEmpty()))
        return MUT_MERGE_FAILED;
    // With one part empty the concatenation is simply the other part, so no separator is left
    // dangling.
    if (optID.IsEmpty() || futID.IsEmpty()) {
        strOut = optID + futID;
        return MUT_MERGE_OK;
    }
    CString separator = lpszSeparator != NULL && *lpszSeparator != '\0' ? lpszSeparator : "/";
    strOut = optID + separator + futID;
    return MUT_MERGE_OK;
}

namespace {

BOOL IsSide(int nSide)
{
    return nSide == 'B' || nSide == 'S';
}

}

int COrder::MergeOptFutID(CString& strOut, char*, int nDeal, const CString& strSymbol1, int nSide1,
    const CString& strSymbol2, int nSide2)
{
    // Cleared first, so strOut must be a different object from both symbols.
    strOut.Empty();
    if (strSymbol1.IsEmpty() || strSymbol2.IsEmpty())
        return MUT_MERGE_FAILED;
    // A futures spread leaves here before the sides are looked at, so nSide1 and nSide2 matter
    // only for deal 3.
    if (nDeal == 6)
        return COrderUtil::MakeFutureMProdID(strSymbol1, strSymbol2, strOut) ? MUT_MERGE_OK : MUT_MERGE_FAILED;
    if (nDeal != 3 || !IsSide(nSide1) || !IsSide(nSide2))
        return MUT_MERGE_FAILED;
    int nDot1 = strSymbol1.ReverseFind('.');
    int nDot2 = strSymbol2.ReverseFind('.');
    // The suffix keeps its dot, so it can be appended unchanged at the end. Two symbols without a
    // dot both give an empty suffix and count as the same market.
    CString suffix1 = nDot1 < 0 ? CString() : strSymbol1.Mid(nDot1);
    CString suffix2 = nDot2 < 0 ? CString() : strSymbol2.Mid(nDot2);
    if (suffix1 != suffix2)
        return MUT_MERGE_FAILED;
    CString code1 = nDot1 < 0 ? strSymbol1 : strSymbol1.Left(nDot1);
    CString code2 = nDot2 < 0 ? strSymbol2 : strSymbol2.Left(nDot2);
    strOut.Format("%s%c/%s%c%s", code1.GetString(), nSide1, code2.GetString(), nSide2, suffix1.GetString());
    return MUT_MERGE_OK;
}

int COrder::GetVolUnitType() const
{
    // Odd lots (trade types 1 and 11), emerging stocks (trade type 9 or
    // market kind 5) and Hong Kong shares, which the Hong Kong desk reports as
    // securities orders, are counted in shares.
    const BOOL bShares = m_nDeal == 5 || m_nTradeType == 1 || m_nTradeType == 9 || m_nTradeType == 11
        || m_strSymbol.Right(3).CompareNoCase(".HK") == 0;
    // Only deal 0 can give 1. Contracts and foreign securities give 0 whatever their trade type
    // is.
    return m_nDeal == 0 && !bShares ? 1 : 0;
}

CString COrder::GetVolUnitTypeString() const
{
    switch (m_nDeal) {
    case 0:
    case 5:
        // Deal 5 shares this case but ends as shares, because GetVolUnitType gives 1 for deal 0
        // alone.
        return GetVolUnitType() == 1 ? "張" : "股";
    case 4:
        return "股";
    case 1:
    case 2:
    case 3:
    case 6:
        return "口";
    default:
        return CString();
    }
}

// The anonymous union has no initializer in the class, so it is zeroed here. The 24 ints cover the
// same storage as the 12 doubles, so clearing the ints clears both views.
COrder::COrder() : m_anExt {} { }

namespace {

// "2330.TW" as its code and its market suffix.
void SplitCode(const CString& symbol, CString& code, CString& suffix)
{
    // The last dot splits the symbol, so a code may contain earlier dots. Here the suffix loses
    // its dot, unlike in MergeOptFutID.
    int nDot = symbol.ReverseFind('.');
    code = nDot < 0 ? symbol : symbol.Left(nDot);
    suffix = nDot < 0 ? CString() : symbol.Mid(nDot + 1);
}

CString LegText(const CString& symbol, const CString& disp, int nMode)
{
    CString code;
    CString suffix;
    SplitCode(disp.IsEmpty() ? symbol : disp, code, suffix);
    return COrderUtil::FormatSymbolString(code, suffix, nMode);
}

}

CString COrder::FormatSymbolString(int nMode) const
{
    CString text = LegText(m_strSymbol, m_strSymbolDisp, nMode);
    // The trade type, not the deal, decides whether the second leg is shown. Each leg falls back
    // to its plain symbol on its own when its display form is empty.
    if ((m_nTradeType == 8 || m_nTradeType == 10) && !m_strSymbol2.IsEmpty())
        text += "/" + LegText(m_strSymbol2, m_strSymbolDisp2, nMode);
    return text;
}

CString COrder::FormatOTString(int nCreditType, int nShowCash, int) const
{
    // Type 16 lies outside the 0 to 6 range tested next, so it has to be handled first.
    if (m_nOrderType == 16)
        return CStrUtil::LoadResourceString(48009);
    if (m_nOrderType < 0 || m_nOrderType > 6)
        return CString();
    // Type 0 is left blank only when both arguments are 0; either one being nonzero brings out
    // string 48000.
    if (m_nOrderType == 0 && nCreditType == 0 && nShowCash == 0)
        return CString();
    return CStrUtil::LoadResourceString(48000 + m_nOrderType);
}

int COrder::GetMaxVol(CStockKey*) const
{
    switch (m_nDeal) {
    case 0:
        return m_nTradeType == 1 || m_nTradeType == 11 ? 999 : 499;
    case 1:
    case 2:
    case 3:
    case 6:
        return 1000;
    default:
        return 1000000;
    }
}

int COrder::CheckVolValid(CStockKey* pKey) const
{
    if (m_nQty <= 0)
        return ORDER_CHECK_VOLZERO;
    // Only these two trade types are measured in lots; for the rest the quantity is compared as it
    // stands. With a unit of 1000, 499000 shares are 499 lots and pass, while 500000 are 500 and
    // exceed the limit of 499.
    int nUnit = m_nDeal == 0 && (m_nTradeType == 0 || m_nTradeType == 2) ? GetVolUnit() : 1;
    // The lower bound of 1 keeps a zero unit from causing a division by zero.
    return m_nQty / std::max(nUnit, 1) > GetMaxVol(pKey) ? ORDER_CHECK_VOLMAX : ORDER_CHECK_OK;
}

// The first failed check decides the code. Success is 1 and the failures are nonzero too, so
// compare the result with ORDER_CHECK_OK instead of testing it as a truth value.
int COrder::IsValid() const
{
    if (m_strSymbol.IsEmpty())
        return ORDER_CHECK_NOSYMBOL;
    if (m_nBS != 'B' && m_nBS != 'S')
        return ORDER_CHECK_SIDE;
    int nVol = CheckVolValid(NULL);
    if (nVol != ORDER_CHECK_OK)
        return nVol;
    // Only a limit order needs a positive price. Combinations (deals 3 and 6) are exempt, since
    // the net price of two legs can be zero or negative.
    if (m_nPriceType == 0 && m_dPrice <= 0 && m_nDeal != 3 && m_nDeal != 6)
        return ORDER_CHECK_PRICE;
    return ORDER_CHECK_OK;
}

BOOL COrder::CalcHoldPrice(double dPrice, double& dValue) const
{
    // Set before the check, so a FALSE return also overwrites the caller's value with 0.
    dValue = 0;
    if (m_nQty <= 0)
        return FALSE;
    dValue = dPrice * m_nQty;
    return TRUE;
}

namespace {

// Upper bounds of the Hong Kong spread table's bands and their spreads.
const double kHKBands[][2] = {{0.25, 0.001}, {0.5, 0.005}, {10, 0.01}, {20, 0.02}, {100, 0.05}, {200, 0.1},
    {500, 0.2}, {1000, 0.5}, {2000, 1}, {5000, 2}, {1e300, 5}};

double SpreadHK(double dPrice)
{
    // The bands must stay in ascending order, because the first bound above the price wins. A
    // bound belongs to the band above it: 0.25 has a spread of 0.005, not 0.001.
    for (const auto& band : kHKBands)
        if (dPrice < band[0])
            return band[1];
    return kHKBands[std::size(kHKBands) - 1][1];
}

} // namespace

double COrder::FitPriceHK(double dPrice)
{
    if (dPrice <= 0)
        return 0;
    for (const auto& band : kHKBands)
        if (dPrice < band[0]) {
            // Counts whole spreads: 10.03 / 0.02 is 501.5, which floors to 501 and gives 10.02.
            // The small addition keeps a price already on the table from dropping a step when its
            // quotient comes out just below a whole number.
            double dSteps = std::floor(dPrice / band[1] + 1e-7);
            return dSteps * band[1];
        }
    return dPrice;
}

double COrder::StepPriceHK(double dPrice, int nSteps)
{
    // Fitting first puts the start on the table, so nSteps of 0 just returns the fitted price. At
    // most one of the two loops below runs.
    double dStepped = FitPriceHK(dPrice);
    // Half a step past the next price, so that the fitting's rounding down
    // lands on it.
    for (; nSteps > 0; --nSteps)
        dStepped = FitPriceHK(dStepped + SpreadHK(dStepped) * 1.5);
    // The spread is taken just below the price, because at a band's edge the step down belongs to
    // the lower band. From 20 it is 0.02, so 19.99 is fitted to 19.98; the spread at 20 itself,
    // 0.05, would give 19.975 and land on 19.96. The loop ends early at 0.
    for (; nSteps < 0 && dStepped > 0; ++nSteps)
        dStepped = FitPriceHK(dStepped - SpreadHK(dStepped * (1 - 1e-9)) * 0.5);
    return dStepped;
}

int COrder::CalcPricePT4HK(CStockKey* pKey, double& dPrice, BOOL bBuy) const
{
    // A NULL key counts as a best price of 0, so it leaves by the same return as a key without a
    // price.
    double dBest = pKey != NULL ? COrderUtil::GetFitPrice(pKey, bBuy ? 'B' : 'S') : 0;
    if (dBest <= 0)
        return 0;
    dPrice = FitPriceHK(dBest);
    return 1;
}

// The order's own terms, such as symbol, side, price and quantity, are kept. A result of 0 means
// no success yet, as 1 is success.
void COrder::ResetNewOrderResData()
{
    m_nResult = 0;
    m_strOrderNo.Empty();
    m_strOrderSeq.Empty();
    m_strMessage.Empty();
    m_nMatchQty = 0;
    m_nCancelQty = 0;
    m_nChangeQty = 0;
    m_dMatchPrice = 0;
}

namespace {

void PX_Time(CXTPPropExchange* pPX, LPCTSTR pszName, time_t& tValue)
{
    long nValue = static_cast<long>(tValue);
    PX_Long(pPX, pszName, nValue, 0);
    tValue = static_cast<time_t>(nValue);
}

// Stored as two entries, the seconds under the name and the milliseconds under the name with "Ms"
// added, such as "Time3" and "Time3Ms".
void PX_TimeMs(CXTPPropExchange* pPX, LPCTSTR pszName, CTimeMs& tmValue)
{
    time_t t = tmValue.GetTime().GetTime();
    int nMillis = tmValue.GetMillis();
    PX_Time(pPX, pszName, t);
    PX_Int(pPX, CString(pszName) + "Ms", nMillis, 0);
    if (pPX->IsLoading())
        tmValue = CTimeMs(t, nMillis);
}

void PX_Variant(CXTPPropExchange* pPX, LPCTSTR pszName, std::variant<std::monostate, double>& vValue)
{
    BOOL bHas = std::holds_alternative<double>(vValue);
    double dValue = bHas ? std::get<double>(vValue) : 0.0;
    // The separate "Set" entry tells a stored 0 from no value at all. On loading it replaces bHas,
    // which then decides below whether the variant gets the figure or stays empty.
    PX_Bool(pPX, CString(pszName) + "Set", bHas, FALSE);
    PX_Double(pPX, pszName, dValue, 0.0);
    if (pPX->IsLoading())
        vValue = bHas ? std::variant<std::monostate, double>(dValue) : std::variant<std::monostate, double>();
}

void PX_Char(CXTPPropExchange* pPX, LPCTSTR pszName, char& chValue)
{
    // Going through unsigned char keeps the stored number between 0 and 255 even where char is
    // signed.
    int nValue = static_cast<unsigned char>(chValue);
    PX_Int(pPX, pszName, nValue, 0);
    chValue = static_cast<char>(nValue);
}

}

// The entry names are the stored format: after a rename, existing data no longer matches and the
// field loads its default. The fills, the pointers and the report notifier's fields are not
// exchanged, so loading leaves them as they were.
void COrder::DoPropExchange(CXTPPropExchange* pPX)
{
    if (pPX == NULL)
        return;
    PX_Int(pPX, "Deal", m_nDeal, 0);
    PX_Int(pPX, "TradeType", m_nTradeType, 0);
    PX_Int(pPX, "BS", m_nBS, 0);
    PX_Int(pPX, "OrderType", m_nOrderType, 0);
    PX_Int(pPX, "PriceType", m_nPriceType, 0);
    // The defaults here and below repeat the member initializers, 4 for no position effect and 'R'
    // for the condition, so a missing entry loads as in a new order. Change both together.
    PX_Int(pPX, "OpenClose", m_nOpenClose, 4);
    PX_Int(pPX, "Condition", m_nCondition, 'R');
    PX_DWord(pPX, "Flags", m_dwFlags, 0);
    PX_Time(pPX, "OrderDate", m_tOrderDate);
    PX_Time(pPX, "Time2", m_tTime2);
    PX_Time(pPX, "OrderTime", m_tOrderTime);
    PX_TimeMs(pPX, "Time3", m_tmTime3);
    PX_Double(pPX, "Price", m_dPrice, 0.0);
    PX_Double(pPX, "Price2", m_dPrice2, 0.0);
    PX_Double(pPX, "MatchPrice", m_dMatchPrice, 0.0);
    PX_Int(pPX, "PriceDecimals", m_nPriceDecimals, -1);
    PX_Int(pPX, "MatchDecimals", m_nMatchDecimals, -1);
    PX_Int(pPX, "Qty", m_nQty, 0);
    PX_Int(pPX, "MatchQty", m_nMatchQty, 0);
    PX_Int(pPX, "CancelQty", m_nCancelQty, 0);
    PX_Int(pPX, "ChangeQty", m_nChangeQty, 0);
    PX_Int(pPX, "Qty2", m_nQty2, 0);
    PX_DWord(pPX, "Flags2", m_dwFlags2, 0);
    PX_Int(pPX, "Result", m_nResult, 0);
    PX_String(pPX, "TSID", m_strTSID, "");
    PX_String(pPX, "AccountText3", m_strAccountText3, "");
    PX_String(pPX, "AccountName", m_strAccountName, "");
    PX_String(pPX, "Broker", m_strBroker, "");
    PX_String(pPX, "Broker2", m_strBroker2, "");
    PX_String(pPX, "Symbol", m_strSymbol, "");
    PX_String(pPX, "SymbolDisp", m_strSymbolDisp, "");
    PX_String(pPX, "Symbol2", m_strSymbol2, "");
    PX_String(pPX, "SymbolDisp2", m_strSymbolDisp2, "");
    PX_String(pPX, "OrderSeq", m_strOrderSeq, "");
    PX_String(pPX, "OrderNo", m_strOrderNo, "");
    PX_String(pPX, "Message", m_strMessage, "");
    PX_String(pPX, "SourceText", m_strSourceText, "");
    PX_Char(pPX, "Source", m_chSource);
    PX_String(pPX, "CurrencyName", m_strCurrencyName, "");
    PX_String(pPX, "MarketName", m_strMarketName, "");
    PX_String(pPX, "Market", m_strMarket, "");
    PX_Int(pPX, "MarketAttr", m_nMarketAttr, 0);
    PX_Variant(pPX, "ExtValue1", m_vExtValue1);
    PX_Variant(pPX, "ExtValue2", m_vExtValue2);
    // The union is exchanged through its int view, "Ext0" to "Ext23". A figure kept as a double
    // travels as the two ints that share its storage.
    for (int i = 0; i < MUT_ORDER_EXT_INTS; ++i) {
        CString name;
        name.Format("Ext%d", i);
        PX_Int(pPX, name, m_anExt[i], 0);
    }
    for (int i = 0; i < 4; ++i) {
        CString name;
        name.Format("OIAdjust%d", i);
        PX_Int(pPX, name, m_anOIAdjust[i], 0);
    }
    PX_Int(pPX, "LegBS", m_nLegBS, 0);
    PX_Double(pPX, "LegMatchPrice", m_dLegMatchPrice, 0.0);
    PX_Double(pPX, "LegRefPrice", m_dLegRefPrice, 0.0);
    PX_Bool(pPX, "Selected", m_bSelected, FALSE);
    PX_DWord(pPX, "EntryKind", m_dwEntryKind, 0);
    PX_Int(pPX, "ProductKind", m_nProductKind, 0);
    PX_Char(pPX, "ProductCode", m_cProductCode);
    // Named "Market2" because "Market" already holds the text m_strMarket; the two must not share
    // an entry.
    PX_Int(pPX, "Market2", m_nMarket, 0);
    PX_Int(pPX, "OrderKind", m_nOrderKind, 0);
    PX_Int(pPX, "OrderType2", m_nOrderType2, 0);
    PX_Int(pPX, "Trigger", m_nTrigger, 0);
    PX_Int(pPX, "Record", m_nRecord, 0);
    PX_Int(pPX, "VolUnit", m_nVolUnit, 0);
    PX_String(pPX, "Text1", m_strText1, "");
    PX_String(pPX, "Name", m_strName, "");
    PX_String(pPX, "OptID", m_strOptID, "");
    PX_String(pPX, "FutID", m_strFutID, "");
    PX_String(pPX, "Account", m_strAccount, "");
    PX_String(pPX, "ClientID", m_strClientID, "");
    PX_Int(pPX, "ReplyCode", m_nReplyCode, 0);
    PX_String(pPX, "ReplyText", m_strReplyText, "");
}
