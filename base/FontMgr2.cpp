/*
 * Resolves a type, face and size to a font and shares one record per face, size and weight among
 * callers. Requests by type pass through ResolveType, which fills in defaults and decides on bold,
 * then through DoGetFontRef, which looks in the cache, then among the retired fonts, and creates
 * one last. A font owned by the manager sits either in both m_cache and m_order or in m_retired,
 * and ClearCache relies on that to delete each once. Init loads the face names before it reads the
 * installed faces, because the default face is chosen from them.
 */
#include "base/FontMgr2.h"

#include "outside/MULog/MULog.h"
#include "platform/gdi/FontFamilies.h"

#include <charconv>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

const CMULog s_log;
const size_t kMaxCachedFonts = 50;
const int kFaceBytes = LF_FACESIZE - 1;
const int kLogLevelCache = 256;
const char kFallbackFace[] = "微軟正黑體";
int s_nCacheGeneration = 0;

int CALLBACK AddFace(const LOGFONT* pFont, const TEXTMETRIC*, DWORD dwType, LPARAM lParam)
{
    // One family is reported once per character set; the map, keyed by name, folds the repeats
    // into one entry. Returning 1 keeps the enumeration going.
    if ((dwType & TRUETYPE_FONTTYPE) != 0 && pFont->lfFaceName[0] != '@')
        reinterpret_cast<CMapStringToString*>(lParam)->SetAt(pFont->lfFaceName, pFont->lfFaceName);
    return 1;
}

} // namespace

CFontMgr2::CFontMgr2() : m_nTextBoldSize(18), m_nDigitBoldSize(10) {}

CFontMgr2::~CFontMgr2()
{
    ClearCache();
}

BOOL CFontMgr2::Init()
{
    m_strTextFace.LoadString(36021);
    m_strDigitFace.LoadString(36022);
    m_nTextBoldSize = 18;
    m_nDigitBoldSize = 10;
    EnumInstalledFaces();
    return TRUE;
}

void CFontMgr2::ChooseDefaultFace()
{
    // The first choice is kept, so the text face has to be known before the faces are first read
    // if it is to become the default.
    if (!m_strDefaultFace.IsEmpty())
        return;
    CString strFace;
    m_strDefaultFace = !m_strTextFace.IsEmpty() && m_installedFaces.Lookup(m_strTextFace, strFace)
        ? m_strTextFace
        : CString(kFallbackFace);
}

int CFontMgr2::GetScreenFontSize() const
{
    HDC hdc = ::GetDC(NULL);
    // Without a screen DC the width counts as 0 and the size comes out as 14.
    int nWidth = hdc != NULL ? ::GetDeviceCaps(hdc, HORZRES) : 0;
    if (hdc != NULL)
        ::ReleaseDC(NULL, hdc);
    if (nWidth > 1024)
        return 16;
    return nWidth == 1024 ? 15 : 14;
}

int CFontMgr2::GetTenPointPixels()
{
    HDC hdc = ::GetDC(NULL);
    const int nDpi = hdc != NULL ? ::GetDeviceCaps(hdc, LOGPIXELSY) : 96;
    if (hdc != NULL)
        ::ReleaseDC(NULL, hdc);
    // MulDiv(10, dpi, 72), rounded as it rounds.
    return std::abs((10 * nDpi + 36) / 72);
}

void CFontMgr2::SetTextFace(LPCSTR lpszFace)
{
    if (lpszFace != NULL && *lpszFace != '\0') {
        m_strTextFace = lpszFace;
        AddOwnFace(m_strTextFace);
    }
}

void CFontMgr2::SetDigitFace(LPCSTR lpszFace)
{
    if (lpszFace != NULL && *lpszFace != '\0') {
        m_strDigitFace = lpszFace;
        AddOwnFace(m_strDigitFace);
    }
}

void CFontMgr2::EnumInstalledFaces()
{
    // Set before the work because AddOwnFace ignores faces until it is up.
    m_bFacesRead = TRUE;
    LOGFONT lf = {};
    lf.lfCharSet = DEFAULT_CHARSET;
    HDC hdc = ::GetDC(NULL);
    ::EnumFontFamiliesEx(hdc, &lf, AddFace, reinterpret_cast<LPARAM>(&m_installedFaces), 0);
    if (hdc != NULL)
        ::ReleaseDC(NULL, hdc);
    // Must precede the AddOwnFace calls: they enter the text face in the map, and it would then
    // look installed even on a machine that lacks it.
    ChooseDefaultFace();
    for (const CString& strFace : {m_strTextFace, m_strDigitFace, m_strDefaultFace})
        AddOwnFace(strFace);
}

void CFontMgr2::AddOwnFace(const CString& strFace)
{
    // The faces the settings name stay selectable.
    if (m_bFacesRead && !strFace.IsEmpty() && strFace[0] != '@')
        m_installedFaces.SetAt(strFace, strFace);
}

CMapStringToString& CFontMgr2::GetInstalledFaces()
{
    if (!m_bFacesRead)
        EnumInstalledFaces();
    return m_installedFaces;
}

int CFontMgr2::IndexOfFontSize(int nSize)
{
    const std::array<int, 15>& sizes = CFontSetting::GetSizeTable();
    const auto it = std::find(sizes.begin(), sizes.end(), nSize);
    return it != sizes.end() ? static_cast<int>(it - sizes.begin()) : -1;
}

int CFontMgr2::StepFontSize(int nSize, int nSteps) const
{
    const int nIndex = nSize > 0 ? IndexOfFontSize(nSize) : -1;
    if (nIndex < 0)
        return 0;
    const std::array<int, 15>& sizes = CFontSetting::GetSizeTable();
    const int nLast = static_cast<int>(sizes.size()) - 1;
    // The index is clamped, not the size: from index 13, five steps up give 18, cut to 14, the
    // last of the 15 entries.
    return sizes[static_cast<size_t>(std::max(0, std::min(nLast, nIndex + nSteps)))];
}

BOOL CFontMgr2::CanStepFontSize(int nSize, BOOL bUp) const
{
    const int nIndex = IndexOfFontSize(nSize);
    if (nIndex < 0)
        return FALSE;
    return bUp ? nIndex < static_cast<int>(CFontSetting::GetSizeTable().size()) - 1 : nIndex > 0;
}

int CFontMgr2::NextFontSize(int nSize, BOOL bUp) const
{
    // CanStepFontSize is asked first because StepFontSize alone would return the same size again
    // at an end of the table.
    return CanStepFontSize(nSize, bUp) ? StepFontSize(nSize, bUp ? 1 : -1) : 0;
}

void CFontMgr2::ResolveType(int& nType, CString& strFace, int& nSize, BOOL& bBold) const
{
    // The steps build on each other: the type picks the face, and the size must be settled before
    // it is compared for bold. A text request of size 0 on a 1024-pixel screen becomes 15, below
    // 18 and so normal; the same request for digits is bold, since 15 is at least 10.
    if (nType < 0 || nType > 2)
        nType = 0;
    if (strFace.IsEmpty())
        strFace = nType == 0 ? m_strTextFace : m_strDigitFace;
    // Before Init has named the faces, windows still get a font.
    if (strFace.IsEmpty())
        strFace = !m_strDefaultFace.IsEmpty() ? m_strDefaultFace : CString(kFallbackFace);
    if (nSize < 1)
        nSize = GetScreenFontSize();
    bBold = nType == 2 || (nType == 0 && nSize >= m_nTextBoldSize) || (nType == 1 && nSize >= m_nDigitBoldSize);
}

BOOL CFontMgr2::GetFontRefByFace(LPCSTR lpszFace, int nSize, BOOL bBold, CFontRef** ppFont)
{
    // Refused arguments leave *ppFont untouched; a font that cannot be created sets it to NULL.
    if (lpszFace == NULL || *lpszFace == '\0' || nSize <= 0 || ppFont == NULL)
        return FALSE;
    CFontRef* pFont = DoGetFontRef(lpszFace, nSize, bBold);
    *ppFont = pFont;
    return pFont != NULL;
}

BOOL CFontMgr2::GetFontRef(int nType, LPCSTR lpszFace, int nSize, CFontRef** ppFont)
{
    if (ppFont == NULL)
        return FALSE;
    CString strFace = lpszFace != NULL ? lpszFace : "";
    BOOL bBold = FALSE;
    ResolveType(nType, strFace, nSize, bBold);
    return GetFontRefByFace(strFace, nSize, bBold, ppFont);
}

BOOL CFontMgr2::GetTypedFontRef(int nType, int nSize, CFontRef** ppFont)
{
    return GetFontRef(nType, NULL, nSize, ppFont);
}

BOOL CFontMgr2::GetDefaultFontRef(int nSize, CFontRef** ppFont)
{
    return GetFontRef(0, NULL, nSize, ppFont);
}

CFontRef* CFontMgr2::GetLargestTextFont()
{
    CFontRef* pFont = NULL;
    return GetDefaultFontRef(GetMaxFontSize(), &pFont) ? pFont : NULL;
}

CFontSetting* CFontMgr2::GetDefaultFontSetting()
{
    // One shared object is handed out and set back to the default size at each call, so a size put
    // into it by a caller lasts until the next call.
    m_defaultSetting.SetFontSize(CFontSetting::GetDefaultFontSize());
    return &m_defaultSetting;
}

CFontRef* CFontMgr2::DoGetFontRef(const CString& strFace, int nSize, BOOL bBold)
{
    // "%s,%d,%d" of face, size and bold, built without a formatter: every
    // paint looks a font up.
    char szTail[16] = {','};
    // The two bytes held back are for the comma and the bold digit. An int has at most ten digits,
    // so the tail always fits; it has no terminator, which is why its length is passed on. Size 16
    // in bold gives ",16,1".
    char* pEnd = std::to_chars(szTail + 1, szTail + sizeof szTail - 2, nSize).ptr;
    *pEnd++ = ',';
    *pEnd++ = bBold ? '1' : '0';
    CString strKey = strFace;
    strKey.Append(szTail, static_cast<int>(pEnd - szTail));
    const auto hit = m_cache.find(strKey);
    if (hit != m_cache.end())
        return hit->second;
    CFontRef* pFont = NULL;
    const auto retired = m_retired.find(strKey);
    if (retired != m_retired.end()) {
        // A font let go comes back rather than a second one of the same key.
        pFont = retired->second;
        m_retired.erase(retired);
    } else {
        pFont = NewFontRef(strFace, nSize, bBold);
        if (pFont == NULL)
            return NULL;
        pFont->SetKey(strKey);
    }
    // A cache hit returns earlier without touching m_order, so the list runs by time of entry, not
    // of last use, and its back is the oldest entry.
    m_order.push_front(pFont);
    m_cache[strKey] = pFont;
    if (m_order.size() > kMaxCachedFonts) {
        CFontRef* pTail = m_order.back();
        m_order.pop_back();
        // One font is looked at per insertion. If a slot still holds it, it goes back to the front
        // and the cache stays above 50 for now; otherwise it moves to m_retired undeleted, since
        // its pointer may still be in use without a count.
        if (pTail->GetRefCount() == 0) {
            s_log(kLogLevelCache).Write("CFontMgr2::DoGetFontRef() delete Cache \n");
            m_cache.erase(pTail->GetKey());
            m_retired[pTail->GetKey()] = pTail;
        } else {
            m_order.push_front(pTail);
        }
    }
    return pFont;
}

CFontRef* CFontMgr2::NewFontRef(const CString& strFace, int nSize, BOOL bBold)
{
    if (strFace.IsEmpty() || nSize <= 0)
        return NULL;
    LOGFONT lf = {};
    // At most 31 bytes are copied into the zeroed structure, so the name stays terminated.
    std::memcpy(lf.lfFaceName, strFace.GetString(),
        static_cast<size_t>(std::min(kFaceBytes, static_cast<int>(strFace.GetLength()))));
    // A negative height asks for the character height, without the internal leading a positive one
    // would include.
    lf.lfHeight = -nSize;
    lf.lfWeight = bBold ? FW_BOLD : FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    HFONT hFont = ::CreateFontIndirect(&lf);
    if (hFont == NULL)
        return NULL;
    auto* pFont = new CFontRef;
    // The handle must be in place before Measure, which does nothing without one.
    pFont->SetHandle(hFont);
    pFont->Measure();
    return pFont;
}

BOOL CFontMgr2::CreateFontRefByFace(LPCSTR lpszFace, int nSize, BOOL bBold, CFontRef** ppFont)
{
    if (lpszFace == NULL || *lpszFace == '\0' || nSize <= 0 || ppFont == NULL)
        return FALSE;
    *ppFont = NewFontRef(lpszFace, nSize, bBold);
    return *ppFont != NULL;
}

BOOL CFontMgr2::CreateFontRef(int nType, LPCSTR lpszFace, int nSize, CFontRef** ppFont)
{
    if (ppFont == NULL)
        return FALSE;
    CString strFace = lpszFace != NULL ? lpszFace : "";
    BOOL bBold = FALSE;
    ResolveType(nType, strFace, nSize, bBold);
    return CreateFontRefByFace(strFace, nSize, bBold, ppFont);
}

void CFontMgr2::ClearCache()
{
    // Raised before the deletions. Reference counts are not consulted, so pointers handed out
    // earlier dangle afterwards, and a holder has to compare generations before using one.
    ++s_nCacheGeneration;
    m_cache.clear();
    for (CFontRef* pFont : m_order)
        delete pFont;
    m_order.clear();
    for (auto& entry : m_retired)
        delete entry.second;
    m_retired.clear();
}

int CFontMgr2::GetCacheGeneration()
{
    return s_nCacheGeneration;
}

CFontMgr2* GetFontMgr2()
{
    // Built at the first call and destroyed at exit, where the destructor clears the cache. Init
    // is a separate call; until then ResolveType falls back to a built-in face.
    static CFontMgr2 s_fontMgr;
    return &s_fontMgr;
}
