// One price-volume row: a price, the range of prices it stands for and the
// volume traded there. Volumes are 64-bit: a heavy stock's or an index's
// volume summed over a price, or over several days, passes 32 bits.
#pragma once

class CSession {
public:
    CSession() = default;
    // The last two figures are the library's own and unused here.
    CSession(long nPrice, long nUpper, long nLower, double dVolume, double, double);

    long GetPrice() const { return m_nPrice; }
    long GetUpperPrice() const { return m_nUpper; }
    long GetLowerPrice() const { return m_nLower; }
    long long GetVolume() const { return m_nVolume; }

    // Takes in another row of its price: the range covers both and the
    // volumes add up.
    void Take(const CSession& other);
    // Takes in a neighbour as Take does; the price becomes the heavier row's
    // (the lower one's on a tie).
    void Merge(const CSession& other);

private:
    long m_nPrice = 0;
    long m_nUpper = 0;
    long m_nLower = 0;
    long long m_nVolume = 0;
};
