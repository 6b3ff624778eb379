// The process-wide font manager: the text and digit faces of every window,
// and a cache of the fonts handed out, shared by every window.
#pragma once

#include "base/FontRef.h"
#include "base/FontSetting.h"
#include "base/IFontMgr.h"
#include "platform/mfc.h"

#include <list>
#include <map>

class CFontMgr2 : public IFontMgr {
public:
    CFontMgr2();
    virtual ~CFontMgr2();
    CFontMgr2(const CFontMgr2&) = delete;
    CFontMgr2& operator=(const CFontMgr2&) = delete;

    int GetMinFontSize() const override { return 10; }
    int GetMaxFontSize() const override { return 32; }
    int GetMediumFontSize() const override { return 20; }
    // By the screen's width: above 1024 pixels 16, 1024 gives 15, below 14.
    int GetScreenFontSize() const override;
    int GetMaxFontSize(int) const override { return GetMaxFontSize(); }

    // The TrueType families the machine offers and the manager's own faces,
    // name to name, without the vertical "@" faces; read at the first call.
    CMapStringToString& GetInstalledFaces() override;

    // Cached fonts, owned by the manager. A font the cache lets go stays
    // valid until ClearCache, since a window may still draw with it.
    BOOL GetFontRefByFace(LPCSTR lpszFace, int nSize, BOOL bBold, CFontRef** ppFont) override;
    // Type 0 text, 1 digits, 2 bold digits (any other type as 0); an empty
    // face is the manager's face of the type, a size below 1 the screen's.
    BOOL GetFontRef(int nType, LPCSTR lpszFace, int nSize, CFontRef** ppFont) override;
    BOOL GetTypedFontRef(int nType, int nSize, CFontRef** ppFont) override;
    BOOL GetDefaultFontRef(int nSize, CFontRef** ppFont) override;
    CFontSetting* GetDefaultFontSetting() override;

    // Moves along the size table, clamped at its ends; 0 for a size not in it.
    int StepFontSize(int nSize, int nSteps) const override;
    BOOL CanStepFontSize(int nSize, BOOL bUp) const override;
    // The neighbouring table entry; 0 when there is none.
    int NextFontSize(int nSize, BOOL bUp) const override;
    static int IndexOfFontSize(int nSize);

    // Faces from strings 36021 and 36022 of the resource library.
    BOOL Init() override;
    // Deletes every font, held or not: at exit.
    void ClearCache() override;
    void SetTextFace(LPCSTR lpszFace) override;
    void SetDigitFace(LPCSTR lpszFace) override;

    // New fonts outside the cache; the caller deletes them.
    BOOL CreateFontRefByFace(LPCSTR lpszFace, int nSize, BOOL bBold, CFontRef** ppFont) override;
    BOOL CreateFontRef(int nType, LPCSTR lpszFace, int nSize, CFontRef** ppFont) override;

    const CString& GetTextFace() const { return m_strTextFace; }
    const CString& GetDigitFace() const { return m_strDigitFace; }
    // The default text face: string 36021 when installed, else 微軟正黑體.
    const CString& GetDefaultFace() const { return m_strDefaultFace; }
    CFontRef* GetLargestTextFont();
    static int GetTenPointPixels();
    int GetCacheSize() const { return static_cast<int>(m_cache.size()); }
    // Counts ClearCache calls, so a slot can tell that its font is gone.
    static int GetCacheGeneration();

private:
    CFontRef* DoGetFontRef(const CString& strFace, int nSize, BOOL bBold);
    static CFontRef* NewFontRef(const CString& strFace, int nSize, BOOL bBold);
    void ResolveType(int& nType, CString& strFace, int& nSize, BOOL& bBold) const;
    void EnumInstalledFaces();
    void ChooseDefaultFace();
    void AddOwnFace(const CString& strFace);

    CString m_strTextFace;
    int m_nTextBoldSize;
    CString m_strDigitFace;
    int m_nDigitBoldSize;
    CString m_strDefaultFace;
    std::map<CString, CFontRef*> m_cache;
    std::list<CFontRef*> m_order;
    // Let go by the cache, kept for the windows that may hold them.
    std::map<CString, CFontRef*> m_retired;
    CMapStringToString m_installedFaces;
    BOOL m_bFacesRead = FALSE;
    CFontSetting m_defaultSetting;
};

CFontMgr2* GetFontMgr2();
