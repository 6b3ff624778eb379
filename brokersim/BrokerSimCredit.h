// CBrokerSimCredit: a securities account's credit as the brokerage books it,
// the one source of every credit page. Each financed buy and short sale not
// yet repaid is an entry at the price it filled at, a sale or buy-back
// repaying the earliest first; each symbol's financed or short entries make a
// position at their average price, valued at the market's last trade of the
// day; the account's figures (loan, collateral, ratio, what the limits leave)
// sum the positions.
#pragma once

#include "brokersim/BrokerSimBook.h"
#include "brokersim/BrokerSimMarket.h"

#include <string>
#include <vector>

class CBrokerSimCredit {
public:
    // The terms of every securities account: the share of a financed buy's
    // cost the brokerage lends, the share of a short sale's the seller puts
    // up, the fee on a short sale's proceeds, the yearly interest on a loan,
    // the account's limits on loan and collateral, and the ratio (percent)
    // below which the brokerage calls for more.
    static constexpr double kFinancedShare = 0.6;
    static constexpr double kShortCollateralShare = 0.9;
    static constexpr double kShortFeeRate = 0.0008;
    static constexpr double kLoanRate = 0.0645;
    static constexpr double kFinancingLimit = 5000000;
    static constexpr double kShortLimit = 3000000;
    static constexpr double kCallRatio = 130;

    // One fill's part still open: its shares, what they cost at the fill,
    // the loan (financed) or the collateral (short) on that cost, and a short
    // sale's lending fee and its proceeds less that fee, which the brokerage
    // holds.
    struct Entry {
        CBrokerSimBook::PastFill fill;
        long long nShares = 0;
        double dCost = 0;
        double dAmount = 0;
        double dFee = 0;
        double dProceeds = 0;
        // What the buyer paid himself (financed) or put up (short).
        double Deposit(bool bShort) const { return bShort ? dAmount : dCost - dAmount; }
    };
    // One symbol's financed (Margin) or short (Short) position.
    struct Position {
        std::string strSymbol;
        CBrokerSimBook::Family family = CBrokerSimBook::Margin;
        CBrokerSimMarket::Symbol quote;
        std::vector<Entry> entries;
        long long nShares = 0;
        double dCost = 0;
        double dAmount = 0;
        double dFee = 0;
        double dProceeds = 0;
        // The shares at the market's last trade of the day.
        double dMarket = 0;

        bool IsShort() const { return family == CBrokerSimBook::Short; }
        // The price its open entries filled at, on average.
        double AveragePrice() const;
        double Ratio() const { return CBrokerSimCredit::Ratio(IsShort(), dAmount, dProceeds, dMarket); }
        // One entry's ratio, its shares at the same price.
        double Ratio(const Entry& entry) const;
    };
    // Percent. Financed: the shares' value over the loan; short: the
    // collateral and the proceeds over the shares' value. 0 without a base.
    static double Ratio(bool bShort, double dAmount, double dProceeds, double dMarket);
    // The whole account: what stands for the credit (the financed shares'
    // value, the short sales' collateral and proceeds) over what it owes
    // (the loans, the short shares' value).
    struct Figures {
        double dLoan = 0;
        double dCollateral = 0;
        double dValue = 0;
        double dBacking = 0;
        double Ratio() const;
        double FinancingLeft() const;
        double ShortLeft() const;
        // 1 when the ratio is below the call ratio.
        int Status() const;
    };

    CBrokerSimCredit(const std::vector<CBrokerSimBook::PastFill>& fills, CBrokerSimMarket& market);

    // By symbol, the financed position before the short one.
    const std::vector<Position>& GetPositions() const { return m_positions; }
    const Figures& GetFigures() const { return m_figures; }

private:
    std::vector<Position> m_positions;
    Figures m_figures;
};
