// The process-wide font manager: the text and digit faces of every window.
#pragma once

#include "platform/mfc.h"

#include <map>
#include <utility>

class CFontMgr2 {
public:
    CFontMgr2();
    ~CFontMgr2();

    // Faces from strings 36021 and 36022 of the resource library.
    BOOL Init();
    void SetTextFace(LPCSTR lpszFace);
    void SetDigitFace(LPCSTR lpszFace);
    const CString& GetTextFace() const { return m_strTextFace; }
    // The default text face: string 36021 when installed, else 微軟正黑體.
    const CString& GetDefaultFace() const { return m_strDefaultFace; }

    static int GetMinFontSize() { return 10; }
    static int GetMediumFontSize() { return 20; }
    static int GetMaxFontSize() { return 32; }
    // By the screen's width: above 1024 pixels 16, 1024 gives 15, below 14.
    static int GetScreenFontSize();
    const CString& GetDigitFace() const { return m_strDigitFace; }

    // The TrueType families the machine offers and the manager's own faces,
    // name to name, without the vertical "@" faces; read at the first call.
    CMapStringToString& GetInstalledFaces();

    // A shared font of type (0 text, 1 digits, 2 bold digits) and pixel size.
    CFont* GetFont(int nType, int nSize);
    void ClearCache();
    int GetCacheSize() const { return static_cast<int>(m_cache.size()); }

private:
    CString m_strTextFace;
    CString m_strDigitFace;
    CString m_strDefaultFace;
    CMapStringToString m_installedFaces;
    BOOL m_bFacesRead = FALSE;
    int m_nTextBoldSize;
    int m_nDigitBoldSize;
    std::map<std::pair<int, int>, CFont*> m_cache;
};

CFontMgr2* GetFontMgr2();
