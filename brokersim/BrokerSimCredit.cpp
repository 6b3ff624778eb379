/*
 * Rebuilds an account's open positions and credit from its past fills, all in the constructor; the
 * other methods only derive averages, ratios and remaining limits from the sums it leaves. Each
 * open buy becomes an entry, entries add up to a position, and credit positions add up to the
 * account's figures.
 */
#include "brokersim/BrokerSimCredit.h"

#include <algorithm>
#include <cmath>

double CBrokerSimCredit::Position::AveragePrice() const
{
    return nShares > 0 ? dCost / static_cast<double>(nShares) : 0;
}

double CBrokerSimCredit::Ratio(bool bShort, double dAmount, double dProceeds, double dMarket)
{
    const double dWorth = bShort ? dAmount + dProceeds : dMarket;
    const double dOwed = bShort ? dMarket : dAmount;
    // Example: a short sale with collateral 46800 and proceeds 51959, its shares now worth 60000,
    // gives 98759 / 60000 * 100, about 164.6.
    return dOwed > 0 ? dWorth / dOwed * 100 : 0;
}

double CBrokerSimCredit::Position::Ratio(const Entry& entry) const
{
    return CBrokerSimCredit::Ratio(
        IsShort(), entry.dAmount, entry.dProceeds, quote.dPriceNow * static_cast<double>(entry.nShares));
}

double CBrokerSimCredit::Figures::Ratio() const
{
    return dBacking > 0 ? dValue / dBacking * 100 : 0;
}

double CBrokerSimCredit::Figures::FinancingLeft() const
{
    return std::max(0.0, kFinancingLimit - dLoan);
}

double CBrokerSimCredit::Figures::ShortLeft() const
{
    return std::max(0.0, kShortLimit - dCollateral);
}

int CBrokerSimCredit::Figures::Status() const
{
    // Without backing Ratio() is 0, which must not read as a call. With a loan of 31200 the status
    // turns 1 once the shares are worth less than 40560.
    return dBacking > 0 && Ratio() < kCallRatio ? 1 : 0;
}

CBrokerSimCredit::CBrokerSimCredit(const std::vector<CBrokerSimBook::PastFill>& fills, CBrokerSimMarket& market)
{
    for (const auto& open : CBrokerSimBook::OpenBuys(fills)) {
        CBrokerSimMarket::Symbol quote;
        // A symbol the market does not find is left out of the holdings and of the figures.
        if (!market.Find(open.first.first, &quote))
            continue;
        Position position;
        position.strSymbol = open.first.first;
        position.family = static_cast<CBrokerSimBook::Family>(open.first.second);
        position.quote = quote;
        const bool bShort = position.IsShort();
        const bool bCredit = bShort || position.family == CBrokerSimBook::Margin;
        for (const CBrokerSimBook::OpenBuy& buy : open.second) {
            if (buy.nShares <= 0)
                continue;
            Entry entry;
            entry.fill = fills[buy.nFill];
            entry.nShares = buy.nShares;
            entry.dCost = entry.fill.dPrice * static_cast<double>(buy.nShares);
            if (bCredit) {
                // Floored per entry, not on the total. 1000 shares at 52 cost 52000: financed, the
                // loan is 31200; short, the collateral is 46800, the fee 41.6 becomes 41 and the
                // proceeds are 51959.
                entry.dAmount = std::floor(entry.dCost * (bShort ? kShortCollateralShare : kFinancedShare));
                entry.dFee = bShort ? std::floor(entry.dCost * kShortFeeRate) : 0;
                entry.dProceeds = bShort ? std::floor(entry.dCost) - entry.dFee : 0;
            }
            position.nShares += entry.nShares;
            position.dCost += entry.dCost;
            position.dAmount += entry.dAmount;
            position.dFee += entry.dFee;
            position.dProceeds += entry.dProceeds;
            position.entries.push_back(entry);
        }
        if (position.nShares <= 0)
            continue;
        // Must be set before the position is copied into the lists below.
        position.dMarket = quote.dPriceNow * static_cast<double>(position.nShares);
        m_holdings.push_back(position);
        if (!bCredit)
            continue;
        if (bShort) {
            m_figures.dCollateral += position.dAmount;
            m_figures.dValue += position.dAmount + position.dProceeds;
            m_figures.dBacking += position.dMarket;
        } else {
            m_figures.dLoan += position.dAmount;
            m_figures.dValue += position.dMarket;
            m_figures.dBacking += position.dAmount;
        }
        m_positions.push_back(position);
    }
}
