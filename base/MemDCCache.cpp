/*
 * Keeps one DC and its bitmap and hands them out again while they are large enough. The cache owns
 * the DC it returns: a later call that rebuilds it, or the destructor, deletes it, so callers must
 * not hold on to the pointer.
 */
#include "base/MemDCCache.h"

#include <algorithm>
#include <memory>

CMemDCCache::~CMemDCCache()
{
    Free();
}

void CMemDCCache::Free()
{
    // The original bitmap is selected back first, because GDI does not delete a bitmap that is
    // still selected into a DC.
    if (m_pDC != nullptr && m_hOldBitmap != nullptr)
        ::SelectObject(m_pDC->GetSafeHdc(), m_hOldBitmap);
    delete m_pBitmap;
    delete m_pDC;
    m_pBitmap = nullptr;
    m_pDC = nullptr;
    m_hOldBitmap = nullptr;
    m_size = CSize(0, 0);
}

CDC* CMemDCCache::GetMemDC(int cx, int cy, BOOL bRecreate)
{
    if (m_pDC != nullptr && !bRecreate && m_size.cx >= cx && m_size.cy >= cy)
        return m_pDC;
    // Worked out before Free zeroes m_size: a cached 800 by 200 asked for 300 by 400 becomes 800
    // by 400.
    CSize size(std::max(static_cast<int>(m_size.cx), cx), std::max(static_cast<int>(m_size.cy), cy));
    Free();
    auto pDC = std::make_unique<CDC>();
    CWindowDC screen(nullptr);
    if (!pDC->CreateCompatibleDC(&screen))
        return nullptr;
    auto pBitmap = std::make_unique<CBitmap>();
    int cxBitmap = std::max(1, static_cast<int>(size.cx));
    int cyBitmap = std::max(1, static_cast<int>(size.cy));
    if (!pBitmap->CreateCompatibleBitmap(&screen, cxBitmap, cyBitmap))
        return nullptr;
    CBitmap* pOld = pDC->SelectObject(pBitmap.get());
    m_hOldBitmap = pOld != nullptr ? pOld->GetSafeHandle() : nullptr;
    // Ownership passes to the members only once both objects exist; an earlier return leaves the
    // cache empty.
    m_pDC = pDC.release();
    m_pBitmap = pBitmap.release();
    m_size = size;
    return m_pDC;
}
