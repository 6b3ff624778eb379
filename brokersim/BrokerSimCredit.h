// CBrokerSimCredit: a securities account's open shares and credit as the
// brokerage books them, the one source of every page that costs or values a
// holding. Each buy (a short sale's sale) not yet sold (bought back) is an
// entry at the price it filled at, a sale or buy-back closing the earliest
// first; each symbol's entries of one family make a position at their
// average price, valued at the market's last trade of the day; the financed
// and short positions are the credit, whose figures (loan, collateral,
// ratio, what the limits leave) sum them.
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
    // holds; a cash or odd-lot buy has none of these.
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
    // One symbol's position of one family; only a financed (Margin) or
    // short (Short) one has a loan or collateral, fee and proceeds.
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

    // The financed and short positions, by symbol, the financed first.
    const std::vector<Position>& GetPositions() const { return m_positions; }
    // Every family's open position, by symbol and family.
    const std::vector<Position>& GetHoldings() const { return m_holdings; }
    const Figures& GetFigures() const { return m_figures; }

private:
    std::vector<Position> m_positions;
    std::vector<Position> m_holdings;
    Figures m_figures;
};
