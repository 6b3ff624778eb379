/*
 * Supplies shared fonts by type and pixel size, and the list of faces a user can pick. Init takes
 * the faces from the resources, the setters may replace them, and GetFont builds each font once
 * and keeps it in m_cache. Set the faces before asking for fonts, because a cached font keeps the
 * face it was made with until ClearCache.
 */
#include "app/util/FontMgr2.h"

#include "platform/gdi/FontFamilies.h"

#include <cstring>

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
    // Set only while empty, so a later Init reloads the two faces but leaves the default as first
    // chosen.
    if (m_strDefaultFace.IsEmpty())
        m_strDefaultFace = !m_strTextFace.IsEmpty() ? m_strTextFace : CString("微軟正黑體");
    return TRUE;
}

int CFontMgr2::GetScreenFontSize()
{
    HDC hdc = ::GetDC(NULL);
    int nWidth = hdc != NULL ? ::GetDeviceCaps(hdc, HORZRES) : 0;
    if (hdc != NULL)
        ::ReleaseDC(NULL, hdc);
    if (nWidth > 1024)
        return 16;
    return nWidth == 1024 ? 15 : 14;
}

void CFontMgr2::SetTextFace(LPCSTR lpszFace)
{
    if (lpszFace != NULL && *lpszFace != '\0')
        m_strTextFace = lpszFace;
}

void CFontMgr2::SetDigitFace(LPCSTR lpszFace)
{
    if (lpszFace != NULL && *lpszFace != '\0')
        m_strDigitFace = lpszFace;
}

namespace {

int CALLBACK AddFace(const LOGFONT* pFont, const TEXTMETRIC*, DWORD dwType, LPARAM lParam)
{
    // The leading "@" marks the vertical variant of a face. A family reported once per character
    // set lands on the same key, so it is listed once.
    if ((dwType & TRUETYPE_FONTTYPE) != 0 && pFont->lfFaceName[0] != '@')
        reinterpret_cast<CMapStringToString*>(lParam)->SetAt(pFont->lfFaceName, pFont->lfFaceName);
    return 1;
}

} // namespace

CMapStringToString& CFontMgr2::GetInstalledFaces()
{
    if (!m_bFacesRead) {
        m_bFacesRead = TRUE;
        LOGFONT lf = {};
        lf.lfCharSet = DEFAULT_CHARSET;
        HDC hdc = ::GetDC(NULL);
        ::EnumFontFamiliesEx(hdc, &lf, AddFace, reinterpret_cast<LPARAM>(&m_installedFaces), 0);
        if (hdc != NULL)
            ::ReleaseDC(NULL, hdc);
        // The faces the settings name stay selectable.
        for (const CString& strFace : {m_strTextFace, m_strDigitFace, m_strDefaultFace}) {
            if (!strFace.IsEmpty() && strFace[0] != '@')
                m_installedFaces.SetAt(strFace, strFace);
        }
    }
    return m_installedFaces;
}

CFont* CFontMgr2::GetFont(int nType, int nSize)
{
    auto key = std::make_pair(nType, nSize);
    auto it = m_cache.find(key);
    if (it != m_cache.end())
        return it->second;
    // With the sizes from Init, text is bold from 18 up and normal at 17, digits are bold from 10
    // up, and type 2 is bold at any size.
    BOOL bBold = nType == 2 || (nType == 0 && nSize >= m_nTextBoldSize) || (nType == 1 && nSize >= m_nDigitBoldSize);
    LOGFONT lf = {};
    // A negative height asks for the character height, without the internal leading that a
    // positive one would include.
    lf.lfHeight = -nSize;
    lf.lfWeight = bBold ? FW_BOLD : FW_NORMAL;
    const CString& strFace = nType == 0 ? m_strTextFace : m_strDigitFace;
    std::strncpy(lf.lfFaceName, strFace, LF_FACESIZE - 1);
    auto* pFont = new CFont;
    // A failure is not cached, so the next call tries again; callers must expect NULL.
    if (!pFont->CreateFontIndirect(&lf)) {
        delete pFont;
        return NULL;
    }
    m_cache[key] = pFont;
    return pFont;
}

// Deletes the fonts themselves, so pointers handed out by GetFont must no longer be in use.
void CFontMgr2::ClearCache()
{
    for (auto& entry : m_cache)
        delete entry.second;
    m_cache.clear();
}

CFontMgr2* GetFontMgr2()
{
    static CFontMgr2 s_fontMgr;
    return &s_fontMgr;
}
