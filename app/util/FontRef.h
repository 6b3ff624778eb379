// A shared font and the measurements made when it was created.
#pragma once

#include "platform/mfc.h"

class CFontRef {
public:
    CFontRef();
    // Measures the font's height on the screen.
    explicit CFontRef(HFONT hFont);
    virtual ~CFontRef();
    CFontRef(const CFontRef&) = delete;
    CFontRef& operator=(const CFontRef&) = delete;

    CFont* GetFont() const;
    HFONT GetHandle() const { return m_hFont; }
    void SetHandle(HFONT hFont) { m_hFont = hFont; }
    // The absolute character height of the font's text metrics.
    int GetHeight() const { return m_nHeight; }
    void SetHeight(int nHeight) { m_nHeight = nHeight; }

    CSize CalcTextSize(CDC* pDC, const CString& str) const;

private:
    HFONT m_hFont;
    int m_nHeight;
};
