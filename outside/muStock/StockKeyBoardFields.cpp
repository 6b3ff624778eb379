/*
 * Works out, at the time of asking, quote fields that are derived from other fields of the key.
 * GetBoardField is the entry: it tests the number against one family after another and hands it to
 * that family's getter, or returns FALSE. The odd-lot and market-rule getters read their inputs
 * back through GetField and store nothing, so their answers follow the current quote; the odd-lot
 * book also depends on the server clock. MU_NOVALUE stands for an absent figure throughout and is
 * tested before arithmetic.
 */
#include "outside/muStock/StockKey.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/simmarket/SimOddLots.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string_view>

namespace {

// The odd lots trade about four shares for each board lot.
const int kOddSharesPerLot = 4;
// Lies between the odd-lot limit and total-volume fields but is not one of them, so the range test
// has to leave it out.
const int kNoField = 857;

BOOL IsOddLotBoardField(int nFieldID)
{
    return (nFieldID >= MU_FIELD_ODDBID1 && nFieldID <= MU_FIELD_ODDMATCHVOL)
        || (nFieldID >= MU_FIELD_ODDLIMITUP && nFieldID <= MU_FIELD_ODDTOTALVOL && nFieldID != kNoField)
        || nFieldID == MU_FIELD_ODDTIME || nFieldID == MU_FIELD_ODDDIFF || nFieldID == MU_FIELD_ODDSIDE
        || nFieldID == MU_FIELD_ODDMATCHSIDE || nFieldID == MU_FIELD_ODDTICKVOL;
}

// The two numbers after MU_FIELD_VCMREF are its upper and lower bands, 530 and 531 in
// GetMarketRuleField.
BOOL IsMarketRuleField(int nFieldID)
{
    return (nFieldID >= MU_FIELD_CASREF && nFieldID <= MU_FIELD_VCMREF + 2)
        || (nFieldID >= MU_FIELD_POSREF && nFieldID <= MU_FIELD_POSSIDE);
}

// The product is formed in 64 bits and capped: 600,000,000 times 4 gives INT_MAX instead of
// wrapping. The no-value mark passes through unscaled.
int Scaled(int nValue, int nFactor)
{
    return nValue == MU_NOVALUE ? MU_NOVALUE : static_cast<int>(std::min<long long>(1LL * nValue * nFactor, INT_MAX));
}

} // namespace

// TRUE means the field belongs to one of these families, even when its value is MU_NOVALUE, as for
// an odd-lot field of a symbol without odd lots. On FALSE *pValue is left untouched.
BOOL CStockKey::GetBoardField(int nFieldID, int* pValue) const
{
    if (IsOddLotBoardField(nFieldID)) {
        *pValue = HasOddLots() ? GetOddLotField(nFieldID) : MU_NOVALUE;
        return TRUE;
    }
    if (IsMarketRuleField(nFieldID)) {
        *pValue = GetMarketRuleField(nFieldID);
        return TRUE;
    }
    if (GetSymbolType() == MU_TYPE_INDEX && IsIndexStatField(nFieldID)) {
        *pValue = GetIndexStatField(nFieldID);
        return TRUE;
    }
    if (IsDayFigureField(nFieldID)) {
        *pValue = GetDayFigure(nFieldID);
        return TRUE;
    }
    return FALSE;
}

// Each session packs its start and end as HHMM into one integer: 9001330 splits into 900 and 1330.
// The clock loses its seconds first, so 133059 becomes 1330 and still counts as inside. A slot of
// zero or less is skipped, and a negative clock means no session.
BOOL CStockKey::IsInOddSession() const
{
    const int nNow = ZNGetServerTime();
    if (nNow < 0)
        return FALSE;
    const int nMinute = nNow / 100;
    for (int i = 0; i < 4; ++i) {
        const int nTimes = GetOddTradeTime(i);
        if (nTimes > 0 && nMinute >= nTimes / 10000 && nMinute <= nTimes % 10000)
            return TRUE;
    }
    return FALSE;
}

int CStockKey::GetOddLotField(int nFieldID) const
{
    // These three are answered before the session test, so they stay available outside odd-lot
    // hours.
    switch (nFieldID) {
    case MU_FIELD_ODDLIMITUP:
        return GetField(MU_FIELD_LIMITUP);
    case MU_FIELD_ODDLIMITDOWN:
        return GetField(MU_FIELD_LIMITDOWN);
    case MU_FIELD_ODDDIFF: {
        const int nOdd = GetField(MU_FIELD_ODDLAST);
        const int nLast = GetField(MU_FIELD_LAST);
        return nOdd == MU_NOVALUE || nLast == MU_NOVALUE ? MU_NOVALUE : nOdd - nLast;
    }
    default:
        break;
    }
    if (!IsInOddSession())
        return MU_NOVALUE;
    CString strCode;
    GetID(strCode, 0);
    // The view borrows strCode's buffer, so strCode must stay alive and unchanged while the
    // lambdas below use it.
    const std::string_view code(strCode.GetString(), static_cast<size_t>(strCode.GetLength()));
    // A level of the board-lot book quotes odd lots at its price.
    const auto shares = [&](int nSide, int nLevel) {
        const int nPrice = GetField((nSide == 0 ? MU_FIELD_BID1 : MU_FIELD_ASK1) + nLevel);
        if (nPrice == MU_NOVALUE || nPrice <= 0)
            return MU_NOVALUE;
        const int nLots = GetField((nSide == 0 ? MU_FIELD_BIDVOL1 : MU_FIELD_ASKVOL1) + nLevel);
        // A level with a price but no volume is passed on as 0 lots; a level without a positive
        // price has already returned no value.
        return static_cast<int>(SimOddLotShares(code, m_nDate, nSide, nLevel, nLots == MU_NOVALUE ? 0 : nLots));
    };
    // Levels without a figure are skipped, and the total stays MU_NOVALUE when no level has one,
    // which keeps an empty side distinct from a sum of 0.
    const auto sum = [&](int nSide) {
        int nTotal = MU_NOVALUE;
        for (int i = 0; i < MU_BOOK_LEVELS; ++i) {
            const int n = shares(nSide, i);
            if (n != MU_NOVALUE)
                nTotal = (nTotal == MU_NOVALUE ? 0 : nTotal) + n;
        }
        return nTotal;
    };
    // Tied to shares so that a level's price and volume appear and vanish together.
    const auto price = [&](int nSide, int nLevel) {
        return shares(nSide, nLevel) == MU_NOVALUE ? MU_NOVALUE
                                                   : GetField((nSide == 0 ? MU_FIELD_BID1 : MU_FIELD_ASK1) + nLevel);
    };
    if (nFieldID >= MU_FIELD_ODDBID1 && nFieldID < MU_FIELD_ODDBID1 + MU_BOOK_LEVELS)
        return price(0, nFieldID - MU_FIELD_ODDBID1);
    if (nFieldID >= MU_FIELD_ODDASK1 && nFieldID < MU_FIELD_ODDASK1 + MU_BOOK_LEVELS)
        return price(1, nFieldID - MU_FIELD_ODDASK1);
    if (nFieldID >= MU_FIELD_ODDBIDVOL1 && nFieldID < MU_FIELD_ODDBIDVOL1 + MU_BOOK_LEVELS)
        return shares(0, nFieldID - MU_FIELD_ODDBIDVOL1);
    if (nFieldID >= MU_FIELD_ODDASKVOL1 && nFieldID < MU_FIELD_ODDASKVOL1 + MU_BOOK_LEVELS)
        return shares(1, nFieldID - MU_FIELD_ODDASKVOL1);
    switch (nFieldID) {
    case MU_FIELD_ODDBIDSUM:
        return sum(0);
    case MU_FIELD_ODDASKSUM:
        return sum(1);
    case MU_FIELD_ODDBIDSIDE:
        return Scaled(GetField(MU_FIELD_BIDSIDEVOL), kOddSharesPerLot);
    case MU_FIELD_ODDASKSIDE:
        return Scaled(GetField(MU_FIELD_ASKSIDEVOL), kOddSharesPerLot);
    case MU_FIELD_ODDTOTALVOL:
        return Scaled(GetField(MU_FIELD_TOTALVOL), kOddSharesPerLot);
    case MU_FIELD_ODDTICKVOL: {
        const int nLots = GetField(MU_FIELD_TICKVOL);
        return nLots == MU_NOVALUE ? MU_NOVALUE : static_cast<int>(SimOddLotShares(code, m_nDate, 2, 0, nLots));
    }
    case MU_FIELD_ODDSIDE:
        return GetField(MU_FIELD_SIDE);
    case MU_FIELD_ODDTIME:
    case MU_FIELD_ODDMATCHTIME:
        return GetField(MU_FIELD_TIME);
    case MU_FIELD_ODDMATCH:
        return GetField(MU_FIELD_ODDLAST);
    case MU_FIELD_ODDMATCHVOL:
    case MU_FIELD_ODDMATCHSIDE: {
        // The next match takes the smaller of the two best levels; the larger side leads.
        const int nBid = shares(0, 0);
        const int nAsk = shares(1, 0);
        if (nBid == MU_NOVALUE || nAsk == MU_NOVALUE)
            return MU_NOVALUE;
        // Bid 300 against ask 120 gives volume 120 and side '2'; equal sides give '1'. The side is
        // returned as a character code.
        return nFieldID == MU_FIELD_ODDMATCHVOL ? std::min(nBid, nAsk) : nBid > nAsk ? '2' : '1';
    }
    default:
        return MU_NOVALUE;
    }
}

// Answers for Hong Kong stocks on ZN_EXCH_HKEX with a positive reference price; anything else has
// no value.
int CStockKey::GetMarketRuleField(int nFieldID) const
{
    if (GetSymbolType() != MU_TYPE_HKSTOCK || GetExchID() != ZN_EXCH_HKEX)
        return MU_NOVALUE;
    const int nRef = GetField(MU_FIELD_REF);
    if (nRef == MU_NOVALUE || nRef <= 0)
        return MU_NOVALUE;
    const int nTraded = GetField(MU_FIELD_LAST);
    // Until there is a trade price the reference stands in, so the fields based on the last price
    // have a value before the first trade.
    const int nLast = nTraded == MU_NOVALUE || nTraded <= 0 ? nRef : nTraded;
    // A band of the rules: PERCENT of BASE up or down, on the price grid.
    const auto band = [this](int nBase, int nPercent) {
        // The 64-bit product avoids overflow and the division truncates: 1003 up 5 percent is
        // 1053, down 5 percent 952, before the grid step. The upper and lower bands use opposite
        // grid functions.
        const int nPrice = static_cast<int>(1LL * nBase * (100 + nPercent) / 100);
        return nPercent > 0 ? FindLowerPrice1(nPrice) : FindUpperPrice1(nPrice);
    };
    // The auctions' matched volume and imbalance are those of the best levels.
    const int nBidVol = GetField(MU_FIELD_BIDVOL1);
    const int nAskVol = GetField(MU_FIELD_ASKVOL1);
    // Both sides are needed; with one missing, the matched volume, imbalance and side all have no
    // value.
    const BOOL bVolumes = nBidVol != MU_NOVALUE && nAskVol != MU_NOVALUE;
    const int nTime = GetField(MU_FIELD_TIME);
    // The cooling-off period is the five minutes the last trade fell in.
    const int nPeriod = 300;
    switch (nFieldID) {
    case 520:
    case 523:
    case 529:
    case 938:
        return nLast;
    case 521:
        return band(nLast, 5);
    case 522:
        return band(nLast, -5);
    case 524:
    case 939:
        return bVolumes ? std::min(nBidVol, nAskVol) : MU_NOVALUE;
    case 525:
    case 940:
        return bVolumes ? std::abs(nBidVol - nAskVol) : MU_NOVALUE;
    case MU_FIELD_CASSIDE:
    case MU_FIELD_POSSIDE:
        return !bVolumes ? MU_NOVALUE : nBidVol > nAskVol ? 'B' : nBidVol < nAskVol ? 'S' : 'N';
    case MU_FIELD_VCMSTART:
        // Integer division drops to the start of the period: 36125 seconds gives 36000, and the
        // end below is 36300. A trade at exactly 36300 belongs to the next period.
        return nTime == MU_NOVALUE ? MU_NOVALUE : nTime / nPeriod * nPeriod;
    case MU_FIELD_VCMEND:
        return nTime == MU_NOVALUE ? MU_NOVALUE : nTime / nPeriod * nPeriod + nPeriod;
    case 530:
        return band(nLast, 10);
    case 531:
        return band(nLast, -10);
    case 935:
        return nRef;
    case 936:
        // These bands are taken from the reference price, unlike the 5 and 10 percent ones, which
        // move with the last price.
        return band(nRef, 15);
    case 937:
        return band(nRef, -15);
    default:
        return MU_NOVALUE;
    }
}
