// The speed of a marquee bar (0 to 6) and its font size (8 to 28): how many
// pixels a step moves and how many ticks lie between steps.
#pragma once

class CMarqueeData {
public:
    CMarqueeData();
    virtual ~CMarqueeData();
    CMarqueeData(const CMarqueeData&) = default;
    CMarqueeData& operator=(const CMarqueeData&) = default;

    // The previous speed; -1, and no change, outside 0..6.
    int SetSpeed(int nSpeed);
    int GetSpeed() const { return m_nSpeed; }
    // Only 8..28 is taken.
    void SetFontSize(int nFontSize);
    int GetFontSize() const { return m_nFontSize; }

    // Pixels per step, grown with fonts above 12; at least 1.
    int GetStep() const;
    int GetInterval() const;

    int m_nSpeed;
    int m_nFontSize;
};
