/*
 * Measures text in a given font and remembers the sizes. FromFont finds or makes one record per
 * font description, and Attach stores the handle and reads the font's height; CalcTextSizeCached
 * then answers from m_sizeCache or measures through DoCalcTextSize, which makes a temporary memory
 * context when the caller has none.
 */
#include "app/util/FontRef.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>

CFontRef::CFontRef() : m_hFont(NULL), m_nHeight(0) {}

CFontRef::CFontRef(HFONT hFont) : m_hFont(NULL), m_nHeight(0)
{
    Attach(hFont);
}

void CFontRef::Attach(HFONT hFont)
{
    m_hFont = hFont;
    m_nHeight = 0;
    if (hFont == NULL)
        return;
    HDC hDC = ::CreateCompatibleDC(NULL);
    if (hDC == NULL)
        return;
    HGDIOBJ hOld = ::SelectObject(hDC, hFont);
    TEXTMETRIC tm = {};
    if (::GetTextMetrics(hDC, &tm))
        m_nHeight = std::abs(static_cast<int>(tm.tmHeight));
    ::SelectObject(hDC, hOld);
    ::DeleteDC(hDC);
}

CFontRef::~CFontRef() = default;

CFont* CFontRef::GetFont() const
{
    return m_hFont != NULL ? CFont::FromHandle(m_hFont) : NULL;
}

CSize CFontRef::CalcTextSize(CDC* pDC, const CString& str) const
{
    if (pDC == NULL)
        return CSize(0, 0);
    // Without a font of its own the record measures in whatever font the context already holds,
    // and there is nothing to put back.
    CFont* pOld = m_hFont != NULL ? pDC->SelectObject(CFont::FromHandle(m_hFont)) : NULL;
    const CSize size = pDC->GetTextExtent(str);
    if (pOld != NULL)
        pDC->SelectObject(pOld);
    return size;
}

CSize CFontRef::DoCalcTextSize(CDC* pDC, const CString& str) const
{
    if (m_hFont == NULL)
        return CSize(0, 0);
    if (pDC != NULL)
        return CalcTextSize(pDC, str);
    CDC dc;
    if (!dc.CreateCompatibleDC(NULL))
        return CSize(0, 0);
    return CalcTextSize(&dc, str);
}

CSize CFontRef::CalcTextSizeCached(CDC* pDC, const CString& str) const
{
    const auto it = m_sizeCache.find(str);
    if (it != m_sizeCache.end())
        return it->second;
    const CSize size = DoCalcTextSize(pDC, str);
    // Without a font the size is 0 by 0; storing that would keep answering zero after a font is
    // attached.
    if (m_hFont != NULL)
        m_sizeCache.emplace(str, size);
    return size;
}

size_t CFontRef::CStringHash::operator()(const CString& str) const
{
    // Hashes the characters in place by length, without copying the string.
    return std::hash<std::string_view>()(std::string_view(str.GetString(), static_cast<size_t>(str.GetLength())));
}

CFontRef* CFontRef::FromFont(CFont* pFont)
{
    if (pFont == NULL || pFont->GetSafeHandle() == NULL)
        return NULL;
    LOGFONT lf = {};
    if (pFont->GetLogFont(&lf) == 0)
        return NULL;
    // Keyed by the description, not the handle: a handle may be freed and its
    // value reused for another font while the record lives on.
    std::string strKey(reinterpret_cast<const char*>(&lf), sizeof(lf));
    static std::map<std::string, std::unique_ptr<CFontRef>> s_fonts;
    // A reference to the map's own slot, empty for a new key. If the font cannot be made the slot
    // stays empty, so the next call tries again.
    std::unique_ptr<CFontRef>& pRef = s_fonts[strKey];
    if (!pRef) {
        auto pNew = std::make_unique<CFontRef>();
        // The record owns a font built from the description, so the caller may delete pFont
        // afterwards. The map owns the record, and callers must not delete it.
        if (!pNew->m_ownFont.CreateFontIndirect(&lf))
            return NULL;
        pNew->Attach(static_cast<HFONT>(pNew->m_ownFont.GetSafeHandle()));
        pRef = std::move(pNew);
    }
    return pRef.get();
}
