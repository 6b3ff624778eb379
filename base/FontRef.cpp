/*
 * Wraps one GDI font with its metrics and a cache of text extents. SetHandle takes ownership of
 * the handle and Measure fills in height and widths from a screen DC, in that order. Text
 * measuring goes from CalcTextSizeCached to CalcTextSize, which supplies a DC if needed, and on to
 * MeasureOn. FromFont keeps its own records, apart from those made by the font manager.
 */
#include "base/FontRef.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace {

const size_t kMaxCachedTexts = 3500;
const char kLeadingFace[] = "微軟正黑體";
const int kMaxLeadingCut = 4;
const char kDoubleByteSample[] = "國國國國";

} // namespace

CFontRef::CFontRef() : m_hFont(NULL), m_nHeight(0) {}

CFontRef::CFontRef(HFONT hFont) : m_hFont(NULL), m_nHeight(0)
{
    Attach(hFont);
}

void CFontRef::Attach(HFONT hFont)
{
    SetHandle(hFont);
    m_nHeight = 0;
    Measure();
}

void CFontRef::Measure()
{
    if (m_hFont == NULL)
        return;
    HDC hDC = ::GetDC(NULL);
    if (hDC == NULL)
        return;
    HGDIOBJ hOld = ::SelectObject(hDC, m_hFont);
    TEXTMETRIC tm = {};
    if (::GetTextMetrics(hDC, &tm))
        m_nHeight = std::abs(static_cast<int>(tm.tmHeight));
    auto width = [hDC](const char* psz) {
        SIZE size = {};
        ::GetTextExtentPoint32(hDC, psz, static_cast<int>(std::strlen(psz)), &size);
        return static_cast<int>(size.cx);
    };
    int nWidest = 0;
    // Eight copies are measured and the division rounds up, so a fraction of a pixel is not lost:
    // an extent of 57 gives 8 per digit, 56 gives 7.
    for (char c = '0'; c <= '9'; ++c)
        nWidest = std::max(nWidest, width(std::string(8, c).c_str()));
    m_nDigitWidth = (nWidest + 7) / 8;
    m_nWideWidth = (width("MMMMWWWW") + 7) / 8;
    // Eight bytes in the legacy double-byte code page: four characters.
    m_nDoubleByteWidth = (width(kDoubleByteSample) + 7) / 8;
    ::SelectObject(hDC, hOld);
    ::ReleaseDC(NULL, hDC);
}

CFontRef::~CFontRef() = default;

void CFontRef::SetHandle(HFONT hFont)
{
    // Setting the handle already held must not delete it; a different one frees the former font
    // first.
    if (m_ownFont.GetSafeHandle() != hFont) {
        m_ownFont.DeleteObject();
        if (hFont != NULL)
            m_ownFont.Attach(hFont);
    }
    m_hFont = hFont;
}

CFont* CFontRef::GetFont() const
{
    return m_hFont != NULL ? const_cast<CFont*>(&m_ownFont) : NULL;
}

CSize CFontRef::MeasureOn(CDC* pDC, const CString& str) const
{
    if (pDC->m_hDC == NULL)
        return CSize(0, 0);
    // CalcTextSize has already ruled out a missing font and a NULL pDC, neither of which is tested
    // here.
    CFont* pOld = pDC->SelectObject(CFont::FromHandle(m_hFont));
    CSize size(0, 0);
    if (pDC->m_hAttribDC != NULL) {
        size = pDC->GetTextExtent(str);
        char szFace[LF_FACESIZE] = {};
        // Asks for the face GDI really selected, which may differ from the one requested, so it
        // must run before the old font is restored. For this face the height loses its internal
        // leading, at most 4: with a height of 21, a leading of 5 gives 17 and a leading of 3
        // gives 18.
        if (::GetTextFace(pDC->m_hAttribDC, LF_FACESIZE, szFace) > 0 && std::strcmp(szFace, kLeadingFace) == 0) {
            TEXTMETRIC tm = {};
            if (pDC->GetTextMetrics(&tm))
                size.cy -= std::min(static_cast<int>(tm.tmInternalLeading), kMaxLeadingCut);
        }
    }
    if (pOld != NULL)
        pDC->SelectObject(pOld);
    return size;
}

CSize CFontRef::CalcTextSize(CDC* pDC, const CString& str) const
{
    if (m_hFont == NULL)
        return CSize(0, 0);
    if (pDC != NULL)
        return MeasureOn(pDC, str);
    HDC hScreen = ::GetDC(NULL);
    if (hScreen == NULL)
        return CSize(0, 0);
    CDC dc;
    dc.Attach(hScreen);
    const CSize size = MeasureOn(&dc, str);
    // Detached before dc goes out of scope, because the CDC destructor would delete a screen DC
    // that has to be released instead.
    dc.Detach();
    ::ReleaseDC(NULL, hScreen);
    return size;
}

CSize CFontRef::DoCalcTextSize(CDC* pDC, const CString& str) const
{
    return CalcTextSize(pDC, str);
}

CSize CFontRef::CalcTextSizeCached(CDC* pDC, const CString& str) const
{
    if (m_hFont == NULL || str.IsEmpty())
        return CSize(0, 0);
    // Checked before the lookup, so clearing cannot invalidate the iterator. The cache may reach
    // 3501 entries; the next call empties it, even for a text it held.
    if (m_sizeCache.size() > kMaxCachedTexts)
        m_sizeCache.clear();
    const auto it = m_sizeCache.find(str);
    if (it != m_sizeCache.end())
        return it->second;
    const CSize size = CalcTextSize(pDC, str);
    m_sizeCache.emplace(str, size);
    return size;
}

size_t CFontRef::CStringHash::operator()(const CString& str) const
{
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
    // Looking up inserts an empty entry, which a failed creation leaves behind; the next call
    // finds it empty and tries again.
    std::unique_ptr<CFontRef>& pRef = s_fonts[strKey];
    if (!pRef) {
        // The record gets a font of its own, so the caller may delete pFont while the record lives
        // on until exit.
        HFONT hFont = ::CreateFontIndirect(&lf);
        if (hFont == NULL)
            return NULL;
        auto pNew = std::make_unique<CFontRef>(hFont);
        pRef = std::move(pNew);
    }
    return pRef.get();
}
