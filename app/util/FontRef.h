// A shared font and the measurements made when it was created.
#pragma once

#include "platform/mfc.h"

#include <unordered_map>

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
    // The extent in this font on pDC, or on a screen DC when pDC is NULL;
    // (0, 0) without a font.
    CSize DoCalcTextSize(CDC* pDC, const CString& str) const;
    // As DoCalcTextSize, remembered per text: labels are measured on every
    // layout and paint.
    CSize CalcTextSizeCached(CDC* pDC, const CString& str) const;

    // The shared measuring record of a font, one per face, size and style, so
    // that every window measuring in one font shares its cache; NULL for NULL.
    static CFontRef* FromFont(CFont* pFont);

private:
    void Attach(HFONT hFont);

    struct CStringHash {
        size_t operator()(const CString& str) const;
    };

    HFONT m_hFont;
    int m_nHeight;
    CFont m_ownFont;
    mutable std::unordered_map<CString, CSize, CStringHash> m_sizeCache;
};
