// The bars an indicator computes from, oldest first; owns its bars.
#pragma once

#include "charts/indicators/TABar.h"

#include <memory>
#include <vector>

class CTABarSeries {
public:
    CTABarSeries();
    ~CTABarSeries();
    CTABarSeries(const CTABarSeries&) = delete;
    CTABarSeries& operator=(const CTABarSeries&) = delete;

    int GetSize() const { return static_cast<int>(m_arBar.size()); }
    // NULL outside the series and for an empty slot.
    CTABar* GetAt(int nIndex) const;
    // Takes ownership of pBar; a bar already in the slot is deleted.
    void SetAt(int nIndex, CTABar* pBar);
    void SetSize(int nSize);
    void RemoveAll();

    int GetLastVisible() const { return m_nLastVisible; }
    void SetLastVisible(int nLastVisible) { m_nLastVisible = nLastVisible; }

private:
    std::vector<std::unique_ptr<CTABar>> m_arBar;
    int m_nLastVisible;
};
