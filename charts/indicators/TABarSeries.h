// The bars an indicator computes from, oldest first; owns its bars. The bars
// are held by value in chunked slots: a bar keeps its address until its slot
// is replaced or emptied.
#pragma once

#include "charts/indicators/TABar.h"
#include "charts/indicators/TASlots.h"

class CTABarSeries {
public:
    CTABarSeries();
    ~CTABarSeries();
    CTABarSeries(const CTABarSeries&) = delete;
    CTABarSeries& operator=(const CTABarSeries&) = delete;

    int GetSize() const { return m_arBar.GetSize(); }
    // NULL outside the series and for an empty slot.
    CTABar* GetAt(int nIndex) const { return m_arBar.GetAt(nIndex); }
    // Takes pBar, made by new: its value moves into the slot and pBar is
    // deleted, so the bar is read back through GetAt. A bar already in the
    // slot is deleted; NULL empties the slot.
    void SetAt(int nIndex, CTABar* pBar);
    void SetSize(int nSize);
    void RemoveAll();

    int GetLastVisible() const { return m_nLastVisible; }
    void SetLastVisible(int nLastVisible) { m_nLastVisible = nLastVisible; }

private:
    CTASlots<CTABar> m_arBar;
    int m_nLastVisible;
};
