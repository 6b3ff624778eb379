// CQTPriceList: the prices of the futures and options ladder's rows, in
// the symbol's price units, from limit-up down to limit-down (or, locked,
// laid around the best bid and ask), or 101 rows around the current price
// when the symbol has no limits. 0 marks a row without a price; the last
// row is always one.
#pragma once

#include "platform/core/Types.h"

#include <cstddef>
#include <vector>

// What the lists are built from; 0 for a price the quote lacks.
struct QTLADDERQUOTE {
    int nUp = 0;
    int nDown = 0;
    int nCurrent = 0;
    int nBid1 = 0;
    int nAsk1 = 0;
};

// The symbol's tick grid: one step from a grid price, by the limit rule or
// by the rule of a list without limits.
class CQTPriceSteps {
public:
    virtual ~CQTPriceSteps() = default;
    virtual int StepDown(int nPrice) const = 0;
    virtual int StepUp(int nPrice) const = 0;
    virtual int StepDown1(int nPrice) const = 0;
    virtual int StepUp1(int nPrice) const = 0;
};

class CQTPriceList {
public:
    // Half the rows of a list without limits, less its blank last row.
    static const int kHalfRows = 50;

    // TRUE when the number of rows changed.
    BOOL Build(const QTLADDERQUOTE& quote, const CQTPriceSteps& steps, BOOL bLock);
    // The stock ladder's list: never laid around the market; without limits
    // the current price on row 50, 50 rows above it and 49 below.
    BOOL BuildFixed(const QTLADDERQUOTE& quote, const CQTPriceSteps& steps);
    // The current price on row 50, 50 rows above it and 49 below; zeros
    // without a price. A list in place stays unless locked.
    BOOL BuildCentred(int nCurrent, const CQTPriceSteps& steps, BOOL bLock);
    void Clear() { m_arrPrices.clear(); m_nCurPriceRow = 0; }

    const std::vector<int>& GetPrices() const { return m_arrPrices; }
    int GetRowCount() const { return static_cast<int>(m_arrPrices.size()); }
    int GetAt(int nRow) const { return m_arrPrices[static_cast<size_t>(nRow)]; }
    // The row of the current price: the first at or below it.
    int GetCurPriceRow() const { return m_nCurPriceRow; }
    // The row showing a price exactly; -1 when none does.
    int FindRow(int nPrice) const;

private:
    BOOL BuildDefault(const QTLADDERQUOTE& quote, const CQTPriceSteps& steps, BOOL bLock);
    void LayAroundMarket(const QTLADDERQUOTE& quote, const CQTPriceSteps& steps);

    std::vector<int> m_arrPrices;
    int m_nCurPriceRow = 0;
};
