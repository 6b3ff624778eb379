#include "outside/simmarket/SimDataSeries.h"

#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimOption.h"
#include "outside/simmarket/SimRandom.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Seeds of the series' streams lie apart from the market's own purposes.
const int kPurposeBase = 1000;
// Days of implied volatility the expected implied volatility averages.
const int kImpliedDays = 5;
// A contract's open interest in its prime, in days of its mean volume.
const double kOpenInterestVolumes = 1.5;

double Pow10(int n)
{
    double value = 1;
    for (int i = 0; i < n; ++i)
        value *= 10;
    return value;
}

double Clamp(double value, double low, double high)
{
    return std::min(high, std::max(low, value));
}

bool IsTrading(int nKind)
{
    return nKind == SIM_KIND_STOCK || nKind == SIM_KIND_ETF || nKind == SIM_KIND_FUTURE || nKind == SIM_KIND_OPTION ||
           nKind == SIM_KIND_FX;
}

CSimSeriesRecord Record(LONG nDate, double a, double b = 0, double c = 0, double d = 0)
{
    CSimSeriesRecord record;
    record.m_nDate = nDate;
    record.m_dValue[0] = a;
    record.m_dValue[1] = b;
    record.m_dValue[2] = c;
    record.m_dValue[3] = d;
    return record;
}

// The book's levels: each 1 to depth units.
double Levels(CSimRandom& random, LONGLONG depth, int n)
{
    double sum = 0;
    for (int i = 0; i < n; ++i)
        sum += 1.0 + static_cast<double>(random.Below(static_cast<ULONGLONG>(depth)));
    return sum;
}

} // namespace

CSimDataSeries::CSimDataSeries(CSimMarket& market) : m_market(market)
{
    for (int i = 0; i < market.GetCount(); ++i) {
        if (market.GetInstrument(i).m_nKind == SIM_KIND_STOCK)
            m_dMarketVolume += static_cast<double>(market.GetInstrument(i).m_nDailyVolume);
    }
}

int CSimDataSeries::ValueCount(int nSeries)
{
    static const int COUNTS[] = {0, 4, 3, 3, 3, 3, 3, 3, 2, 1, 1, 2, 2, 2, 2, 2, 1, 2, 2, 2, 1, 2, 1, 1, 1, 2, 2, 1};
    if (nSeries >= 1 && nSeries < static_cast<int>(sizeof(COUNTS) / sizeof(COUNTS[0])))
        return COUNTS[nSeries];
    if ((nSeries >= 28 && nSeries <= 41) || nSeries == 57 || nSeries == 58 || nSeries == 59 || nSeries == 61 ||
        nSeries == 63)
        return 1;
    if (nSeries == 60)
        return 4;
    return nSeries == 62 ? 2 : 0;
}

BOOL CSimDataSeries::IsAfterClose(int nSeries)
{
    return (nSeries >= 1 && nSeries <= 10) || nSeries == 20 || nSeries == 21 || nSeries == 25 || nSeries == 26 ||
           nSeries == 41 || nSeries == 57 || nSeries == 58 || (nSeries >= 60 && nSeries <= 63);
}

BOOL CSimDataSeries::IsNamed(int nSeries)
{
    return nSeries == 27 || InfoListOf(nSeries) != 0;
}

int CSimDataSeries::InfoListOf(int nSeries)
{
    switch (nSeries) {
    case 41: return 8;
    case 57: return 10;
    case 58: return 11;
    case 63: return 24;
    default: return 0;
    }
}

BOOL CSimDataSeries::IsFlow(int nSeries, int nValue)
{
    switch (nSeries) {
    case 2: case 3: case 4: case 5: return nValue == 0;
    case 7: return nValue < 2;
    case 8: case 9: case 11: case 12: case 17: case 18: case 21: case 59: case 60: case 62: return TRUE;
    default: return FALSE;
    }
}

BOOL CSimDataSeries::HasMinutes(int nSeries)
{
    return nSeries == 11 || (nSeries >= 14 && nSeries <= 19) || nSeries == 23;
}

BOOL CSimDataSeries::Covers(int nSeries, int symbol) const
{
    if (symbol < 0 || symbol >= m_market.GetCount() || ValueCount(nSeries) == 0)
        return FALSE;
    const int kind = m_market.GetInstrument(symbol).m_nKind;
    const bool stock = kind == SIM_KIND_STOCK;
    switch (nSeries) {
    case 1: return stock || kind == SIM_KIND_ETF;
    case 2: case 3: case 4: case 5: return stock || kind == SIM_KIND_ETF || kind == SIM_KIND_INDEX;
    case 8: case 9: case 10: return stock || kind == SIM_KIND_INDEX;
    case 19: return stock || kind == SIM_KIND_FUTURE;
    case 22: return kind == SIM_KIND_FUTURE || kind == SIM_KIND_OPTION;
    case 23: return kind == SIM_KIND_FUTURE;
    case 24: return kind == SIM_KIND_OPTION;
    default: break;
    }
    if (nSeries >= 11 && nSeries <= 18)
        return IsTrading(kind);
    if (nSeries == 59)
        return IsTrading(kind);
    if (nSeries >= 28 && nSeries <= 40)
        return kind == SIM_KIND_OPTION;
    if (IsNamed(nSeries))
        return kind != SIM_KIND_BREADTH;
    return stock;
}

int CSimDataSeries::ChipSlot(int nSeries)
{
    if (nSeries >= 1 && nSeries <= 10)
        return nSeries - 1;
    switch (nSeries) {
    case 20: return 10;
    case 21: return 11;
    case 25: return 12;
    case 26: return 13;
    case 60: return 14;
    case 61: return 15;
    case 62: return 16;
    default: return -1;
    }
}

ULONGLONG CSimDataSeries::Seed(const CString& code, LONG date, int nPurpose) const
{
    return SimSeed(m_market.GetSeed(), std::string_view(code, static_cast<size_t>(code.GetLength())), date,
        static_cast<ULONGLONG>(kPurposeBase + nPurpose));
}

double CSimDataSeries::Points(const CSimInstrument& instrument, LONGLONG price) const
{
    return static_cast<double>(price) / Pow10(instrument.m_nDecimals);
}

double CSimDataSeries::MeanTradeSize(const CSimInstrument& instrument) const
{
    const double trades = std::max(1.0, instrument.m_dActivity * instrument.SessionMinutes());
    return std::max(1.0, static_cast<double>(instrument.m_nDailyVolume) / trades);
}

LONGLONG CSimDataSeries::CloseOf(const CSimInstrument& instrument, LONG date)
{
    const int end = instrument.m_sessions.empty() ? 24 * 60 : instrument.m_sessions.back().m_nEnd;
    return SimUtcMillis(date, end * 60000LL);
}

CSimDataSeries::CTrading CSimDataSeries::FromBar(const CSimInstrument& instrument, const CSimBar& bar) const
{
    CTrading out;
    out.m_nDate = bar.m_nDate;
    out.m_nMinute = instrument.m_sessions.empty() ? 0 : instrument.m_sessions.back().m_nEnd - 1;
    out.m_dVolume = static_cast<double>(bar.m_nVolume);
    out.m_dOpen = Points(instrument, bar.m_nOpen);
    out.m_dClose = Points(instrument, bar.m_nClose);
    CSimRandom random(Seed(instrument.m_strCode, bar.m_nDate, 0));
    if (out.m_dVolume > 0)
        out.m_dTrades = std::max(1.0, std::round(out.m_dVolume / MeanTradeSize(instrument) * (0.8 + 0.4 * random.Uniform())));
    // A rising day was bought more than sold.
    const double move = out.m_dOpen > 0 ? (out.m_dClose - out.m_dOpen) / out.m_dOpen : 0;
    const double outer = Clamp(0.5 + 5 * move + 0.1 * random.Normal(), 0.05, 0.95);
    out.m_dOuter = std::round(out.m_dVolume * outer);
    out.m_dInner = out.m_dVolume - out.m_dOuter;
    out.m_dOuterTrades = std::round(out.m_dTrades * outer);
    out.m_dInnerTrades = out.m_dTrades - out.m_dOuterTrades;
    out.m_dLargeBuy = std::round(out.m_dOuter * (0.2 + 0.3 * random.Uniform()));
    out.m_dLargeSell = std::round(out.m_dInner * (0.2 + 0.3 * random.Uniform()));
    const double mean = Points(instrument, bar.m_nOpen + bar.m_nHigh + bar.m_nLow + bar.m_nClose) / 4;
    out.m_dValue = mean * out.m_dVolume * static_cast<double>(std::max<LONG>(instrument.m_nLotSize, instrument.m_nMultiplier));
    return out;
}

void CSimDataSeries::MinutesOf(const CSimInstrument& instrument, const CSimDay& day, LONGLONG utcTo,
    std::vector<CTrading>& minutes) const
{
    minutes.clear();
    const double large = 3 * MeanTradeSize(instrument);
    const double unit = static_cast<double>(std::max<LONG>(instrument.m_nLotSize, instrument.m_nMultiplier));
    LONGLONG lastPrice = -1;
    bool atAsk = true;
    for (const CSimTick& tick : day.m_ticks) {
        if (tick.m_nTime > utcTo)
            break;
        // A rise took the offer, a fall the bid; an unchanged price the side the trade before it took.
        if (lastPrice >= 0 && tick.m_nPrice != lastPrice)
            atAsk = tick.m_nPrice > lastPrice;
        lastPrice = tick.m_nPrice;
        const LONG minute = static_cast<LONG>(SimLocalMillisOfDay(tick.m_nTime) / 60000);
        if (minutes.empty() || minutes.back().m_nMinute != minute) {
            minutes.emplace_back();
            minutes.back().m_nDate = day.m_daily.m_nDate;
            minutes.back().m_nMinute = minute;
            minutes.back().m_dOpen = Points(instrument, tick.m_nPrice);
        }
        CTrading& m = minutes.back();
        const double volume = static_cast<double>(tick.m_nVolume);
        m.m_dVolume += volume;
        m.m_dTrades += 1;
        (atAsk ? m.m_dOuter : m.m_dInner) += volume;
        (atAsk ? m.m_dOuterTrades : m.m_dInnerTrades) += 1;
        if (volume >= large)
            (atAsk ? m.m_dLargeBuy : m.m_dLargeSell) += volume;
        m.m_dClose = Points(instrument, tick.m_nPrice);
        m.m_dValue += m.m_dClose * volume * unit;
    }
}

CSimDataSeries::CTrading CSimDataSeries::Fold(const std::vector<CTrading>& minutes)
{
    CTrading out;
    for (const CTrading& m : minutes) {
        if (out.m_nDate == 0) {
            out.m_nDate = m.m_nDate;
            out.m_dOpen = m.m_dOpen;
        }
        out.m_nMinute = m.m_nMinute;
        out.m_dVolume += m.m_dVolume;
        out.m_dTrades += m.m_dTrades;
        out.m_dInner += m.m_dInner;
        out.m_dOuter += m.m_dOuter;
        out.m_dInnerTrades += m.m_dInnerTrades;
        out.m_dOuterTrades += m.m_dOuterTrades;
        out.m_dLargeBuy += m.m_dLargeBuy;
        out.m_dLargeSell += m.m_dLargeSell;
        out.m_dClose = m.m_dClose;
        out.m_dValue += m.m_dValue;
    }
    return out;
}

CSimDataSeries::CChipDay CSimDataSeries::ChipsOf(int symbol, const CSimBar& bar, CChipState& state) const
{
    const CSimInstrument& instrument = m_market.GetInstrument(symbol);
    const LONG date = bar.m_nDate;
    const bool index = instrument.m_nKind == SIM_KIND_INDEX;
    const double volume = static_cast<double>(bar.m_nVolume);
    const double mean = static_cast<double>(std::max<LONGLONG>(1, instrument.m_nDailyVolume));
    const double shares = instrument.m_dShares > 0
        ? instrument.m_dShares * 1e6 / static_cast<double>(std::max<LONG>(1, instrument.m_nLotSize))
        : 30 * mean;
    const double close = Points(instrument, bar.m_nClose);
    CSimRandom random(Seed(instrument.m_strCode, date, 1));
    if (state.m_nThrough == 0) {
        state.m_dMargin = 8 * mean;
        state.m_dShort = 1.5 * mean;
        state.m_dLending = 2 * mean;
        state.m_dHolding[0] = index ? 0 : 0.4 * shares;
        state.m_dHolding[1] = index ? 0 : 0.02 * shares;
        state.m_dHolding[2] = index ? 0 : 0.01 * shares;
    }
    state.m_nThrough = date;
    CChipDay day;
    auto set = [&](int nSeries, const CSimSeriesRecord& record) { day.m_records[ChipSlot(nSeries)] = record; };

    // Institutions: net buys scaled by the day's volume; holdings never below
    // 0 nor together above the shares.
    const double scale[3] = {0.08, 0.03, 0.02};
    double net[3];
    double sumNet = 0, sumHolding = 0;
    for (int k = 0; k < 3; ++k) {
        net[k] = std::round(volume * scale[k] * random.Normal());
        sumNet += net[k];
        if (!index) {
            const double others = sumHolding + (k < 2 ? state.m_dHolding[2] : 0) + (k < 1 ? state.m_dHolding[1] : 0);
            state.m_dHolding[k] = Clamp(state.m_dHolding[k] + net[k], 0, std::max(0.0, shares - others));
        }
        sumHolding += state.m_dHolding[k];
        set(2 + k, Record(date, net[k], state.m_dHolding[k], index ? 0 : state.m_dHolding[k] / shares * 100));
    }
    set(5, Record(date, sumNet, sumHolding, index ? 0 : Clamp(sumHolding / shares * 100, 0, 100)));
    set(9, Record(date, sumNet));

    const double capacity = 25 * mean;
    state.m_dMargin = Clamp(state.m_dMargin + std::round(volume * 0.05 * random.Normal()), 0, capacity);
    state.m_dShort = Clamp(state.m_dShort + std::round(volume * 0.02 * random.Normal()), 0, state.m_dMargin);
    set(1, Record(date, state.m_dMargin, state.m_dShort, state.m_dMargin / capacity * 100,
        state.m_dMargin > 0 ? state.m_dShort / state.m_dMargin * 100 : 0));

    set(6, Record(date, 0.15 + 0.35 * random.Uniform(), 0.15 + 0.35 * random.Uniform(), 0));
    const double sold = std::round(volume * 0.02 * random.Uniform());
    const double returned = std::min(state.m_dLending + sold, std::round(volume * 0.02 * random.Uniform()));
    state.m_dLending += sold - returned;
    set(7, Record(date, sold, returned, state.m_dLending));
    set(8, Record(date, std::round(volume * (0.1 + 0.3 * random.Uniform())), volume));
    set(10, Record(date, index ? 0.2 + 0.8 * random.Uniform() : Clamp(volume / shares * 100, 0, 100)));

    const double rest = std::max(0.0, m_dMarketVolume - mean) * (0.8 + 0.4 * random.Uniform());
    set(20, Record(date, volume + rest > 0 ? volume / (volume + rest) : 0));
    set(21, Record(date, std::round(volume * 0.01 * random.Uniform()), std::round(volume * 0.01 * random.Uniform())));

    // Earnings, dividend and book value of the listing, the book growing by the year.
    CSimRandom fixed(Seed(instrument.m_strCode, 0, 2));
    const double base = Points(instrument, instrument.m_nBase);
    const double eps = base / 15 * (0.8 + 0.4 * fixed.Uniform());
    const double dividend = base * (0.02 + 0.03 * fixed.Uniform());
    const double years = (SimDayNumber(date) - SimDayNumber(m_market.GetAnchor())) / 365.0;
    const double book = base * 0.45 * (1 + 0.05 * years);
    set(25, Record(date, eps > 0 ? close / eps : 0, close > 0 ? Clamp(dividend / close * 100, 0, 100) : 0));
    set(26, Record(date, book, book > 0 ? close / book : 0));

    double sides[4];
    for (int k = 0; k < 2; ++k) {
        const double gross = std::fabs(net[k]) + std::round(volume * 0.05 * random.Uniform());
        sides[2 * k] = (gross + net[k]) / 2;
        sides[2 * k + 1] = (gross - net[k]) / 2;
    }
    set(60, Record(date, sides[0], sides[1], sides[2], sides[3]));
    set(61, Record(date, std::max(0.0, 0.75 * shares - state.m_dHolding[0])));
    set(62, Record(date, std::round(volume * (0.1 + 0.2 * random.Uniform())),
        std::round(volume * (0.1 + 0.2 * random.Uniform()))));
    return day;
}

const std::vector<CSimDataSeries::CChipDay>& CSimDataSeries::Chips(int symbol, LONG to)
{
    std::vector<CChipDay>& days = m_chips[symbol];
    CChipState& state = m_chipState[symbol];
    if (state.m_nThrough >= to)
        return days;
    std::vector<CSimBar> bars;
    const LONG from = state.m_nThrough == 0 ? m_market.GetAnchor() : SimAddDays(state.m_nThrough, 1);
    m_market.GetDailyBars(symbol, from, to, bars);
    days.reserve(days.size() + bars.size());
    for (const CSimBar& bar : bars)
        days.push_back(ChipsOf(symbol, bar, state));
    state.m_nThrough = std::max(state.m_nThrough, to);
    return days;
}

double CSimDataSeries::OpenInterestAfter(const CSimInstrument& contract, LONG date, double dLevel, double dVolume) const
{
    // Interest builds up early in a contract's life and unwinds towards expiry,
    // held near a multiple of a day's volume: each trade pulls it a step
    // towards that level, so it neither runs away nor falls below nothing.
    const double life = std::max(1, SimDayNumber(contract.m_nExpiry) - SimDayNumber(contract.m_nListed));
    const double progress = Clamp((SimDayNumber(date) - SimDayNumber(contract.m_nListed)) / life, 0, 1);
    const double mean = static_cast<double>(std::max<LONGLONG>(1, contract.m_nDailyVolume));
    const double shape = std::min(1.0, 5 * progress) * std::min(1.0, 10 * (1 - progress));
    const double target = kOpenInterestVolumes * mean * shape;
    CSimRandom random(Seed(contract.m_strCode, date, 22));
    const double pull = Clamp(0.5 * (target - dLevel) / mean, -0.5, 0.5);
    return std::max(0.0, std::round(dLevel + dVolume * (pull + 0.1 * (random.Uniform() - 0.5))));
}

const CSimDataSeries::CRunning& CSimDataSeries::OpenInterest(int symbol, LONG to)
{
    CRunning& running = m_openInterest[symbol];
    if (running.m_nThrough >= to)
        return running;
    const CSimInstrument& contract = m_market.GetInstrument(symbol);
    LONG date = running.m_nThrough == 0 ? contract.m_nListed : SimAddDays(running.m_nThrough, 1);
    // A contract's days are made from its ticks: a year of them is too dear
    // for a running sum, which takes a volume of the contract's mean instead.
    for (date = SimTradingDayOnOrAfter(date); date <= to && date <= contract.m_nExpiry; date = SimNextTradingDay(date)) {
        if (!m_market.HasDailyBar(symbol, date))
            continue;
        // Nothing is open before the first day's trades.
        const bool first = running.m_days.empty();
        CSimRandom random(Seed(contract.m_strCode, date, 23));
        const double volume = static_cast<double>(contract.m_nDailyVolume) * (0.5 + random.Uniform());
        running.m_dLevel = first ? 0 : OpenInterestAfter(contract, date, running.m_dLevel, volume);
        running.m_days.push_back(Record(date, running.m_dLevel));
    }
    running.m_nThrough = std::max(running.m_nThrough, to);
    return running;
}

const CSimInfoEntry* CSimDataSeries::FindEntry(int nList, const char* pszCode) const
{
    if (pszCode == nullptr)
        return nullptr;
    for (const CSimInfoEntry& entry : m_market.GetUniverse().m_infoEntries) {
        if (entry.m_nList == nList && entry.m_strCode == pszCode)
            return &entry;
    }
    return nullptr;
}

const CSimDataSeries::CRunning& CSimDataSeries::InfoFigure(const CSimInstrument&, const CSimInfoEntry& entry, LONG to)
{
    CRunning& running = m_infoFigures[std::to_string(entry.m_nList) + "/" + std::string(entry.m_strCode)];
    if (running.m_nThrough >= to)
        return running;
    LONG date = running.m_nThrough == 0 ? SimTradingDayOnOrAfter(m_market.GetAnchor())
                                        : SimNextTradingDay(running.m_nThrough);
    if (running.m_nThrough == 0)
        running.m_dLevel = entry.m_dBase;
    for (; date <= to; date = SimNextTradingDay(date)) {
        CSimRandom random(Seed(entry.m_strCode, date, 41));
        running.m_dLevel *= std::exp(0.01 * random.Normal());
        running.m_days.push_back(Record(date, running.m_dLevel));
    }
    running.m_nThrough = std::max(running.m_nThrough, to);
    return running;
}

double CSimDataSeries::PriceAt(int symbol, LONG date, LONGLONG utcMillis)
{
    if (symbol < 0)
        return 0;
    const CSimInstrument& instrument = m_market.GetInstrument(symbol);
    CSimBar bar;
    if (utcMillis >= CloseOf(instrument, date))
        return m_market.GetDailyBar(symbol, date, bar) ? Points(instrument, bar.m_nClose) : 0;
    const std::shared_ptr<const CSimDay> day = m_market.GetDay(symbol, date);
    if (!day)
        return 0;
    double price = 0;
    for (const CSimTick& tick : day->m_ticks) {
        if (tick.m_nTime > utcMillis)
            break;
        price = Points(instrument, tick.m_nPrice);
    }
    // An index without ticks moves by its minutes.
    if (day->m_ticks.empty()) {
        const LONG minute = static_cast<LONG>(SimLocalMillisOfDay(utcMillis) / 60000);
        for (const CSimBar& bar1 : day->m_minutes) {
            if (bar1.m_nTime > minute)
                break;
            price = Points(instrument, bar1.m_nClose);
        }
    }
    return price;
}

double CSimDataSeries::ImpliedOn(int symbol, LONG date)
{
    const CSimInstrument& contract = m_market.GetInstrument(symbol);
    CSimBar bar;
    if (!m_market.GetDailyBar(symbol, date, bar))
        return 0;
    CSimOptionQuote quote;
    if (!m_market.GetOptionQuote(symbol, CloseOf(contract, date), quote))
        return 0;
    double sigma = 0;
    return SimImpliedVolatility(quote.m_input, Points(contract, bar.m_nClose), &sigma) ? sigma : 0;
}

BOOL CSimDataSeries::OptionRecord(int nSeries, int symbol, const CTrading& trading, LONGLONG utcMillis,
    CSimSeriesRecord& out)
{
    const CSimInstrument& contract = m_market.GetInstrument(symbol);
    const LONG date = trading.m_nDate;
    // The market's own quote: its forward, rate and surface.
    CSimOptionQuote quote;
    if (!m_market.GetOptionQuote(symbol, std::min(utcMillis, CloseOf(contract, date)), quote))
        return FALSE;
    const CSimOptionInput& input = quote.m_input;
    const double forward = input.m_dUnderlying;
    const CSimOptionValues values = SimOptionValues(input);
    const double price = trading.m_dClose;
    double value = 0;
    switch (nSeries) {
    case 24: value = SimIntrinsicValue(forward, input.m_dStrike, input.m_bCall); break;
    case 28: value = price - SimIntrinsicValue(forward, input.m_dStrike, input.m_bCall); break;
    case 29: value = input.m_dVolatility; break;
    case 30: value = values.m_dDelta; break;
    case 31: value = values.m_dGamma; break;
    case 32: value = values.m_dThetaPerDay; break;
    case 33: value = values.m_dVega; break;
    case 34: value = values.m_dRho; break;
    case 35: value = values.m_dPrice; break;
    case 36: {
        // The desk's forecast: the month's at-the-money volatility as the day's view moves it.
        CSimRandom random(Seed(contract.m_strProduct, date, 36));
        value = contract.m_surface.AtTheMoney(input.m_dYears, 1.0) * (0.85 + 0.3 * random.Uniform());
        break;
    }
    case 37: case 38: {
        double sigma = 0;
        const double implied = SimImpliedVolatility(input, price, &sigma) ? sigma : 0;
        if (nSeries == 37) {
            value = implied;
            break;
        }
        double sum = implied;
        int count = 1;
        for (LONG day = SimPrevTradingDay(date); count < kImpliedDays && day >= contract.m_nListed;
             day = SimPrevTradingDay(day)) {
            sum += ImpliedOn(symbol, day);
            ++count;
        }
        value = sum / count;
        break;
    }
    case 39: case 40: {
        // One ratio for every series of the product's month.
        CString month;
        month.Format("%s%ld", static_cast<LPCTSTR>(contract.m_strProduct), static_cast<long>(contract.m_nMonth));
        CSimRandom random(Seed(month, date, nSeries));
        value = std::exp((nSeries == 39 ? 0.3 : 0.15) * random.Normal());
        break;
    }
    default: return FALSE;
    }
    out = Record(date, value);
    return TRUE;
}

BOOL CSimDataSeries::Intraday(int nSeries, int symbol, const CTrading& t, LONGLONG utcMillis, CSimSeriesRecord& out)
{
    const CSimInstrument& instrument = m_market.GetInstrument(symbol);
    const LONG date = t.m_nDate;
    // Book figures change with the minute of the last trade.
    CSimRandom book(Seed(instrument.m_strCode, date, nSeries * 10000 + (nSeries == 13 ? 0 : t.m_nMinute)));
    const LONGLONG depth = instrument.BookDepth();
    switch (nSeries) {
    case 11: out = Record(date, t.m_dInner, t.m_dOuter); return TRUE;
    case 12: out = Record(date, t.m_dInnerTrades, t.m_dOuterTrades); return TRUE;
    case 13: {
        const double bid = Levels(book, depth, SIM_BOOK_LEVELS);
        out = Record(date, bid, Levels(book, depth, SIM_BOOK_LEVELS));
        return TRUE;
    }
    case 14: {
        const double bid = Levels(book, depth, 1);
        out = Record(date, bid, Levels(book, depth, 1));
        return TRUE;
    }
    case 15: {
        const double bid = Levels(book, depth, 1) / (1 + 3 * book.Uniform());
        out = Record(date, bid, Levels(book, depth, 1) / (1 + 3 * book.Uniform()));
        return TRUE;
    }
    case 16: out = Record(date, t.m_dTrades > 0 ? t.m_dVolume / t.m_dTrades : 0); return TRUE;
    case 17: out = Record(date, t.m_dLargeBuy, t.m_dLargeSell); return TRUE;
    case 18: out = Record(date, t.m_dOuter - t.m_dLargeBuy, t.m_dInner - t.m_dLargeSell); return TRUE;
    case 19: {
        const double bid = 2 * Levels(book, depth, SIM_BOOK_LEVELS);
        out = Record(date, bid, 2 * Levels(book, depth, SIM_BOOK_LEVELS));
        return TRUE;
    }
    case 22: {
        const CRunning& running = OpenInterest(symbol, SimPrevTradingDay(date));
        const bool first = running.m_days.empty() || date <= instrument.m_nListed;
        const double before = running.m_days.empty() ? 0 : running.m_days.back().m_dValue[0];
        // Today moves with the volume traded so far.
        out = Record(date, first ? 0 : OpenInterestAfter(instrument, date, before, t.m_dVolume));
        return TRUE;
    }
    case 23: {
        const double index = PriceAt(instrument.m_nUnderlying, date, utcMillis);
        if (index <= 0)
            return FALSE;
        out = Record(date, t.m_dClose - index);
        return TRUE;
    }
    case 59: out = Record(date, t.m_dValue); return TRUE;
    default: return OptionRecord(nSeries, symbol, t, utcMillis, out);
    }
}

BOOL CSimDataSeries::GetDays(int nSeries, int symbol, const char* pszName, LONG from, LONG to,
    std::vector<CSimSeriesRecord>& out)
{
    out.clear();
    if (!Covers(nSeries, symbol) || from > to)
        return FALSE;
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    const auto keep = [&](const std::vector<CSimSeriesRecord>& records) {
        const auto first = std::lower_bound(records.begin(), records.end(), from,
            [](const CSimSeriesRecord& r, LONG d) { return r.m_nDate < d; });
        for (auto it = first; it != records.end() && it->m_nDate <= to; ++it)
            out.push_back(*it);
    };
    if (const int list = InfoListOf(nSeries)) {
        const CSimInfoEntry* entry = FindEntry(list, pszName);
        if (entry == nullptr)
            return FALSE;
        keep(InfoFigure(m_market.GetInstrument(symbol), *entry, to).m_days);
        return TRUE;
    }
    if (nSeries == 27) {
        const std::string name = pszName != nullptr ? pszName : "";
        const int named = m_market.Find(name.substr(0, name.find(',')).c_str());
        if (named < 0)
            return FALSE;
        std::vector<CSimBar> bars;
        m_market.GetDailyBars(named, from, to, bars);
        for (const CSimBar& bar : bars)
            out.push_back(Record(bar.m_nDate, Points(m_market.GetInstrument(named), bar.m_nClose)));
        return TRUE;
    }
    const int slot = ChipSlot(nSeries);
    if (slot >= 0 && m_market.GetInstrument(symbol).m_nKind == SIM_KIND_INDEX) {
        // An index holds nothing, so its days need no run from the anchor:
        // its days are made from its members, dear enough for the range alone.
        std::vector<CSimBar> bars;
        m_market.GetDailyBars(symbol, from, to, bars);
        CChipState state;
        for (const CSimBar& bar : bars)
            out.push_back(ChipsOf(symbol, bar, state).m_records[slot]);
        return TRUE;
    }
    if (slot >= 0) {
        const std::vector<CChipDay>& days = Chips(symbol, to);
        const auto first = std::lower_bound(days.begin(), days.end(), from,
            [slot](const CChipDay& d, LONG date) { return d.m_records[slot].m_nDate < date; });
        for (auto it = first; it != days.end() && it->m_records[slot].m_nDate <= to; ++it)
            out.push_back(it->m_records[slot]);
        return TRUE;
    }
    if (nSeries == 22) {
        keep(OpenInterest(symbol, to).m_days);
        return TRUE;
    }
    // Days once made are kept; a request beyond them makes only the days it adds.
    CKept& kept = m_kept[std::make_pair(nSeries, symbol)];
    if (kept.m_nTo == 0) {
        MakeDays(nSeries, symbol, from, to, kept.m_days);
        kept.m_nFrom = from;
        kept.m_nTo = to;
    }
    if (from < kept.m_nFrom) {
        std::vector<CSimSeriesRecord> before;
        MakeDays(nSeries, symbol, from, SimAddDays(kept.m_nFrom, -1), before);
        kept.m_days.insert(kept.m_days.begin(), before.begin(), before.end());
        kept.m_nFrom = from;
    }
    if (to > kept.m_nTo) {
        MakeDays(nSeries, symbol, SimAddDays(kept.m_nTo, 1), to, kept.m_days);
        kept.m_nTo = to;
    }
    keep(kept.m_days);
    return TRUE;
}

void CSimDataSeries::MakeDays(int nSeries, int symbol, LONG from, LONG to, std::vector<CSimSeriesRecord>& out)
{
    const CSimInstrument& instrument = m_market.GetInstrument(symbol);
    std::vector<CSimBar> bars;
    m_market.GetDailyBars(symbol, from, to, bars);
    out.reserve(out.size() + bars.size());
    for (const CSimBar& bar : bars) {
        CSimSeriesRecord record;
        if (Intraday(nSeries, symbol, FromBar(instrument, bar), CloseOf(instrument, bar.m_nDate), record))
            out.push_back(record);
    }
}

BOOL CSimDataSeries::GetDaySoFar(int nSeries, int symbol, const char* pszName, LONG date, LONGLONG utcMillis,
    CSimSeriesRecord& out)
{
    if (!Covers(nSeries, symbol) || IsAfterClose(nSeries))
        return FALSE;
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    int source = symbol;
    if (nSeries == 27) {
        const std::string name = pszName != nullptr ? pszName : "";
        source = m_market.Find(name.substr(0, name.find(',')).c_str());
        if (source < 0)
            return FALSE;
        const double price = PriceAt(source, date, utcMillis);
        if (price <= 0)
            return FALSE;
        out = Record(date, price);
        return TRUE;
    }
    const std::shared_ptr<const CSimDay> day = m_market.GetDay(symbol, date);
    if (!day)
        return FALSE;
    std::vector<CTrading> minutes;
    MinutesOf(m_market.GetInstrument(symbol), *day, utcMillis, minutes);
    if (minutes.empty())
        return FALSE;
    return Intraday(nSeries, symbol, Fold(minutes), utcMillis, out);
}

BOOL CSimDataSeries::GetMinutes(int nSeries, int symbol, LONG date, LONGLONG utcMillis,
    std::vector<CSimSeriesRecord>& out)
{
    out.clear();
    if (!HasMinutes(nSeries) || !Covers(nSeries, symbol))
        return FALSE;
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    const std::shared_ptr<const CSimDay> day = m_market.GetDay(symbol, date);
    if (!day)
        return FALSE;
    std::vector<CTrading> minutes;
    MinutesOf(m_market.GetInstrument(symbol), *day, utcMillis, minutes);
    for (const CTrading& minute : minutes) {
        CSimSeriesRecord record;
        const LONGLONG end = SimUtcMillis(date, (minute.m_nMinute + 1) * 60000LL) - 1;
        if (!Intraday(nSeries, symbol, minute, std::min(end, utcMillis), record))
            continue;
        record.m_nTime = minute.m_nMinute;
        out.push_back(record);
    }
    return TRUE;
}
