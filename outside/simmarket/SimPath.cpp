#include "outside/simmarket/SimPath.h"

#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimRandom.h"

#include <algorithm>
#include <cmath>

namespace {

const LONG kBlockDays = 91;
// About the trading days of a block, for the pins' correlation.
const double kBlockTradingDays = 64;
// Mean reversion a trading day: a half-life of about a year.
const double kReversion = 0.0028;
// Blocks back that a pin still feels.
const int kPinTerms = 24;
// Blocks a path keeps before it starts again.
const size_t kBlockLimit = 64;

} // namespace

CSimPath::CSimPath(const CSimInstrument& instrument, ULONGLONG seed) : m_instrument(instrument), m_nSeed(seed)
{
    m_dMean = std::log(static_cast<double>(std::max<LONGLONG>(1, instrument.m_nBase)));
    m_dSigma = instrument.m_dVolatility / std::sqrt(250.0);
    const double keep = 1.0 - kReversion;
    m_dSpread = m_dSigma / std::sqrt(1.0 - keep * keep);
    m_dCarry = std::pow(keep, kBlockTradingDays);
    // A move of 80% of the limit stays within it after rounding both closes to
    // the grid, as long as a price is 200 of its smallest ticks or more.
    m_dMove = instrument.m_nLimitPercent != 0 ? std::log(1.0 + 0.008 * instrument.m_nLimitPercent) : 0.25;
    const double reach = std::min(1.0, 20 * m_dMove);
    const double floor = std::log(200.0 * static_cast<double>(instrument.TickAt(0)));
    m_dLow = std::max(m_dMean - reach, std::min(m_dMean, floor));
    m_dHigh = m_dMean + reach;
}

LONG CSimPath::BlockOf(LONG date)
{
    const LONG day = SimDayNumber(date);
    return day >= 0 ? day / kBlockDays : -((-day + kBlockDays - 1) / kBlockDays);
}

double CSimPath::Pin(LONG block) const
{
    // An AR(1) across blocks written out as its moving average.
    double sum = 0, norm = 0, weight = 1;
    for (int j = 0; j < kPinTerms; ++j) {
        CSimRandom random(SimSeed(m_nSeed, m_instrument.m_strCode.GetString(), block - j, SIM_PURPOSE_LEVEL));
        sum += weight * random.Normal();
        norm += weight * weight;
        weight *= m_dCarry;
    }
    return std::clamp(m_dMean + m_dSpread * sum / std::sqrt(norm), m_dLow, m_dHigh);
}

const CSimPath::CBlock& CSimPath::Block(LONG block)
{
    const auto found = m_blocks.find(block);
    if (found != m_blocks.end())
        return found->second;
    CBlock walk;
    for (LONG day = block * kBlockDays; day < (block + 1) * kBlockDays; ++day) {
        const LONG date = SimDateFromDayNumber(day);
        if (SimIsTradingDay(date))
            walk.m_dates.push_back(date);
    }
    const double end = Pin(block + 1);
    walk.m_levels.push_back(Pin(block));
    const int count = static_cast<int>(walk.m_dates.size());
    for (int i = 1; i < count; ++i) {
        // A Brownian bridge to the next pin, each move kept where the pin can
        // still be reached and the level within its bounds.
        const double level = walk.m_levels.back();
        const double left = count - i + 1;
        const double gap = end - level;
        CSimRandom random(SimSeed(m_nSeed, m_instrument.m_strCode.GetString(), walk.m_dates[i], SIM_PURPOSE_DAILY));
        double move = gap / left + m_dSigma * std::sqrt((left - 1) / left) * random.Normal();
        const double low = std::max({-m_dMove, gap - (left - 1) * m_dMove, m_dLow - level});
        const double high = std::min({m_dMove, gap + (left - 1) * m_dMove, m_dHigh - level});
        move = std::min(high, std::max(low, move));
        walk.m_levels.push_back(level + move);
    }
    return m_blocks.emplace(block, std::move(walk)).first->second;
}

LONGLONG CSimPath::Close(double level) const
{
    return m_instrument.RoundToGrid(std::exp(level));
}

CSimBar CSimPath::DailyBar(LONG date)
{
    if (m_blocks.size() >= kBlockLimit)
        m_blocks.clear();
    const LONG number = BlockOf(date);
    const CBlock& block = Block(number);
    const size_t at = static_cast<size_t>(std::lower_bound(block.m_dates.begin(), block.m_dates.end(), date) - block.m_dates.begin());
    const double level = block.m_levels[at];
    const double before = at > 0 ? block.m_levels[at - 1] : Block(number - 1).m_levels.back();

    const CSimInstrument& instrument = m_instrument;
    const double sigma = m_dSigma;
    CSimBar bar;
    bar.m_nDate = date;
    bar.m_nRef = Close(before);
    const LONGLONG ref = bar.m_nRef;
    CSimRandom random(SimSeed(m_nSeed, instrument.m_strCode.GetString(), date, SIM_PURPOSE_DAILY));
    // The first draw moved the level (on a pinned day it goes unused).
    random.Normal();
    const double close = static_cast<double>(Close(level));
    const double open = ref * std::exp(0.35 * sigma * random.Normal());
    const double high = std::max(open, close) * std::exp(0.6 * sigma * std::fabs(random.Normal()));
    const double low = std::min(open, close) * std::exp(-0.6 * sigma * std::fabs(random.Normal()));
    const LONGLONG up = instrument.LimitUp(ref);
    const LONGLONG down = std::max(instrument.LimitDown(ref), instrument.TickAt(0));
    bar.m_nOpen = std::clamp(instrument.RoundToGrid(open), down, up);
    bar.m_nClose = std::clamp(static_cast<LONGLONG>(close), down, up);
    bar.m_nHigh = std::max(std::clamp(instrument.CeilToGrid(static_cast<LONGLONG>(std::ceil(high))), down, up),
                           std::max(bar.m_nOpen, bar.m_nClose));
    bar.m_nLow = std::min(std::clamp(instrument.FloorToGrid(static_cast<LONGLONG>(std::floor(low))), down, up),
                          std::min(bar.m_nOpen, bar.m_nClose));
    const double volume = instrument.m_nDailyVolume * std::exp(0.45 * random.Normal() - 0.1);
    bar.m_nVolume = std::max<LONGLONG>(std::llround(volume), 2LL * instrument.SessionMinutes());
    return bar;
}
