/*
 * Keeps one font with a reference of its own, filed under its type, face and size and the
 * manager's cache generation at that time.
 */
#include "base/FontSlot.h"

#include "base/FontMgr2.h"
#include "base/FontRef.h"

CFontSlot::CFontSlot(const CFontSlot& other)
{
    *this = other;
}

CFontSlot& CFontSlot::operator=(const CFontSlot& other)
{
    if (this != &other)
        Hold(other.m_nType, other.m_strFace, other.m_nSize, other.GetFont());
    return *this;
}

CFontSlot::~CFontSlot()
{
    Empty();
}

CFontRef* CFontSlot::GetFont() const
{
    return m_nGeneration == CFontMgr2::GetCacheGeneration() ? m_pFont : nullptr;
}

CFontRef* CFontSlot::Match(int nType, const CString& strFace, int nSize) const
{
    CFontRef* pFont = GetFont();
    return pFont != nullptr && nType == m_nType && nSize == m_nSize && strFace == m_strFace ? pFont : nullptr;
}

void CFontSlot::Hold(int nType, const CString& strFace, int nSize, CFontRef* pFont)
{
    // The new reference comes before the old one goes: if both are the same font, releasing first
    // could destroy it.
    if (pFont != nullptr)
        pFont->AddRef();
    Empty();
    m_nType = nType;
    m_strFace = strFace;
    m_nSize = nSize;
    m_pFont = pFont;
    m_nGeneration = CFontMgr2::GetCacheGeneration();
}

void CFontSlot::Empty()
{
    // Once the generation has moved on GetFont gives null, so a stale pointer is dropped without a
    // Release.
    if (CFontRef* pFont = GetFont())
        pFont->Release();
    m_pFont = nullptr;
}
