// CMarqueeSetting: the scrolling marquee's speed level (0..6, which the
// marquee turns into its scroll step) and its scale.
#pragma once

class CMarqueeSetting {
public:
    static constexpr int LEVELS = 7;

    // The previous level; -1, keeping the level, for one outside 0..6.
    int SetLevel(int nLevel)
    {
        if (nLevel < 0 || nLevel >= LEVELS)
            return -1;
        const int nPrevious = m_nLevel;
        m_nLevel = nLevel;
        return nPrevious;
    }
    int GetLevel() const { return m_nLevel; }
    int GetScale() const { return m_nScale; }
    void SetScale(int nScale) { m_nScale = nScale; }

private:
    int m_nLevel = 3;
    int m_nScale = 12;
};
