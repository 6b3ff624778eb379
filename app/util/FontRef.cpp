#include "app/util/FontRef.h"

#include <cstdlib>

CFontRef::CFontRef() : m_hFont(NULL), m_nHeight(0) {}

CFontRef::CFontRef(HFONT hFont) : m_hFont(hFont), m_nHeight(0)
{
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
    CFont* pOld = m_hFont != NULL ? pDC->SelectObject(CFont::FromHandle(m_hFont)) : NULL;
    const CSize size = pDC->GetTextExtent(str);
    if (pOld != NULL)
        pDC->SelectObject(pOld);
    return size;
}
