// A shared font and the measurements made when it was created.
#pragma once

#include "base/IFontRef.h"
#include "platform/mfc.h"

#include <unordered_map>

class CFontRef : public IFontRef {
public:
    CFontRef();
    // Takes the font, measured on the screen; it goes with the record.
    explicit CFontRef(HFONT hFont);
    virtual ~CFontRef();
    CFontRef(const CFontRef&) = delete;
    CFontRef& operator=(const CFontRef&) = delete;

    CFont* GetFont() const override;
    // As CalcTextSize, remembered per text (whatever the DC): labels are
    // measured on every layout and paint. Past 3,500 texts the cache starts over.
    CSize CalcTextSizeCached(CDC* pDC, const CString& str) const override;
    // The extent in this font on pDC, or on a screen DC when pDC is NULL;
    // (0, 0) without a font.
    CSize CalcTextSize(CDC* pDC, const CString& str) const override;
    // The number of font slots holding the font; neither call deletes.
    int AddRef() override { return ++m_nRefCount; }
    int Release() override { return --m_nRefCount; }
    // The absolute character height of the font's text metrics.
    int GetHeight() const override { return m_nHeight; }
    // Per character: the widest digit, "MMMMWWWW", and per byte a
    // double-byte text.
    int GetDigitWidth() const override { return m_nDigitWidth; }
    int GetWideWidth() const override { return m_nWideWidth; }
    int GetDoubleByteWidth() const override { return m_nDoubleByteWidth; }
    int GetRefCount() const override { return m_nRefCount; }
    HFONT GetHandle() const override { return m_hFont; }
    void SetHeight(int nHeight) override { m_nHeight = nHeight; }
    void SetDigitWidth(int n) override { m_nDigitWidth = n; }
    void SetWideWidth(int n) override { m_nWideWidth = n; }
    void SetDoubleByteWidth(int n) override { m_nDoubleByteWidth = n; }
    // The font goes with the record; a former one is deleted.
    void SetHandle(HFONT hFont) override;
    void SetRefCount(int n) override { m_nRefCount = n; }

    // The font manager's cache key, "face,size,bold".
    const CString& GetKey() const { return m_strKey; }
    void SetKey(const CString& strKey) { m_strKey = strKey; }
    int GetCachedTextCount() const { return static_cast<int>(m_sizeCache.size()); }
    // The height, digit, wide and double-byte widths measured on a screen DC.
    void Measure();

    // The shared measuring record of a font, one per face, size and style, so
    // that every window measuring in one font shares its cache; NULL for NULL.
    static CFontRef* FromFont(CFont* pFont);

    // CalcTextSize again, for the callers that name the uncached measure.
    virtual CSize DoCalcTextSize(CDC* pDC, const CString& str) const;

private:
    void Attach(HFONT hFont);
    CSize MeasureOn(CDC* pDC, const CString& str) const;

    struct CStringHash {
        size_t operator()(const CString& str) const;
    };

    HFONT m_hFont;
    int m_nHeight;
    int m_nDigitWidth = 0;
    int m_nWideWidth = 0;
    int m_nDoubleByteWidth = 0;
    int m_nRefCount = 0;
    CString m_strKey;
    // The lasting drawing object of the handle.
    CFont m_ownFont;
    mutable std::unordered_map<CString, CSize, CStringHash> m_sizeCache;
};
