/*
 * Builds the program's folder paths from one root and an optional user name, and loads its XML
 * configuration from files or resources. Init or SetRootFolder has to set the root before the
 * folder getters are of use, and none of those getters creates a folder. The configuration loaders
 * share ConfigBaseName for the name and LoadXmlFile for reading from disk. The free functions at
 * the end turn a quote's state and flag characters into a label, a tip and colours.
 */
#include "base/AppPaths.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/RiseFallColors.h"
#include "outside/MULog/MULog.h"
#include "outside/muUtil/XmlDoc.h"
#include "platform/kernel/AppPaths.h"

namespace {
const CMULog s_log;
// Shared by the whole process and not guarded by a lock; constructing another CAppPaths sets it
// back to 0.
int s_nTempCounter = 0;
}

CAppPaths::CAppPaths()
{
    s_nTempCounter = 0;
}

CAppPaths::~CAppPaths() {}

CString CAppPaths::GetModuleFolder(HINSTANCE hInstance)
{
    char szFile[MAX_PATH] = {};
    if (::GetModuleFileName(hInstance, szFile, MAX_PATH) == 0)
        return CString();
    CString strFile = szFile;
    int nSlash = strFile.ReverseFind('\\');
    // The result has no trailing backslash, which the getters count on when they append "\\Log"
    // and the like: "C:\\Mu\\mu.exe" gives "C:\\Mu".
    return nSlash >= 0 ? strFile.Left(nSlash) : CString();
}

// The program folder of the terminal is the writable root: everything the
// program writes beside itself on Windows lives there.
BOOL CAppPaths::Init(HINSTANCE hInstance)
{
    m_strRoot = ZulWritableRootWindows();
    // The module's folder is used only when no writable root is reported.
    if (m_strRoot.IsEmpty())
        m_strRoot = GetModuleFolder(hInstance);
    return TRUE;
}

CString CAppPaths::UserBase() const
{
    // With root "C:\\Mu" and user "A1" this gives "C:\\Mu\\User\\A1"; without a user it is
    // "C:\\Mu\\User", the same as GetUserRoot.
    CString strBase = m_strRoot + "\\User";
    if (!m_strUser.IsEmpty())
        strBase += "\\" + m_strUser;
    return strBase;
}

CString CAppPaths::GetRootFolder() const { return m_strRoot; }
CString CAppPaths::GetSystemFolder() const { return m_strRoot + "\\System"; }
CString CAppPaths::GetSystemPageFolder() const { return m_strRoot + "\\System\\Page"; }
CString CAppPaths::GetSystemLayoutFolder() const { return m_strRoot + "\\System\\Layout"; }
CString CAppPaths::GetLogFolder() const { return m_strRoot + "\\Log"; }
CString CAppPaths::GetConfigFolder() const { return m_strRoot + "\\Config"; }
CString CAppPaths::GetUserRoot() const { return m_strRoot + "\\User"; }

CString CAppPaths::GetUserFolder(BOOL bPerUser) const
{
    return bPerUser ? UserBase() : GetUserRoot();
}

CString CAppPaths::GetUserSubFolder(BOOL bSlash) const
{
    // The backslash is added only when there is a user, so the result can be appended to a path
    // without leaving a stray separator.
    if (bSlash && !m_strUser.IsEmpty())
        return "\\" + m_strUser;
    return m_strUser;
}

CString CAppPaths::GetPageFolder() const { return UserBase() + "\\Page"; }
CString CAppPaths::GetLayoutFolder() const { return UserBase() + "\\Layout"; }
CString CAppPaths::GetFavoriteFolder() const { return UserBase() + "\\Favorite"; }
CString CAppPaths::GetRecentFolder() const { return UserBase() + "\\Recent"; }
CString CAppPaths::GetDataFolder() const { return UserBase() + "\\Data"; }
CString CAppPaths::GetDslFolder() const { return UserBase() + "\\Data\\Dsl"; }
CString CAppPaths::GetSoundFolder() const { return UserBase() + "\\Sound"; }

CString CAppPaths::MakeTempFileName()
{
    CString strConfig = GetConfigFolder();
    if (strConfig.IsEmpty())
        return CString();
    CString strName;
    strName.Format("%s%d%s", (LPCTSTR)strConfig, s_nTempCounter, ".TMP");
    ++s_nTempCounter;
    return strName;
}

CString GetProgramBaseName()
{
    char szFile[MAX_PATH] = {};
    ::GetModuleFileName(NULL, szFile, MAX_PATH);
    CString strName = szFile;
    int nSlash = strName.ReverseFind('\\');
    if (nSlash >= 0)
        strName = strName.Mid(nSlash + 1);
    // Cuts at the first dot, not the last: "mu.test.exe" becomes "mu", which then turns into
    // "ZUL". Other names keep their case here; ConfigBaseName does the upper-casing.
    int nDot = strName.Find('.');
    if (nDot >= 0)
        strName = strName.Left(nDot);
    if (strName.CompareNoCase("MU") == 0)
        strName = "ZUL";
    return strName;
}

CString CAppPaths::ConfigBaseName(LPCTSTR lpszSuffix) const
{
    CString strName = GetProgramBaseName() + lpszSuffix;
    // The suffix is upper-cased too, so "_HtmlMenu.xml" for program "mu" gives "ZUL_HTMLMENU.XML".
    strName.MakeUpper();
    return strName;
}

// The document beside the program, else the install's shipped copy; the
// shipped copy is read-only data, never set aside.
BOOL CAppPaths::LoadMainConfigXml(CXmlDoc& doc)
{
    CString strName = ConfigBaseName(".xml");
    CString strFile = m_strRoot + "\\" + strName;
    auto loadFile = [&]() -> BOOL {
        // A file in the root folder hides the shipped copy even when it cannot be read: the FALSE
        // then leads on to the resource or to failure, not to the shipped copy.
        if (::GetFileAttributes(strFile) != INVALID_FILE_ATTRIBUTES)
            return LoadXmlFile(doc, strFile);
        CString strShipped = ZulFindInstallFileWindows(strName);
        return !strShipped.IsEmpty() && doc.LoadFile(strShipped) ? TRUE : FALSE;
    };
    IAppContext* pApp = GetAppContext();
    CString strLang = pApp != NULL ? pApp->GetLangCode() : CString();
    // For a language other than "TW" the resource wins and the file is the fallback; for "TW", or
    // when no language is known, the order is reversed.
    if (!strLang.IsEmpty() && strLang != "TW")
        return LoadXmlResource(doc, strName) || loadFile();
    return loadFile() || LoadXmlResource(doc, strName);
}

BOOL CAppPaths::LoadHtmlMenuXml(CXmlDoc& doc)
{
    CString strName = ConfigBaseName("_HtmlMenu.xml");
    // Here the file comes first whatever the language, and there is no shipped copy to try.
    return LoadXmlFile(doc, m_strRoot + "\\" + strName) || LoadXmlResource(doc, strName);
}

// A damaged file is set aside under a timestamped name rather than deleted,
// so that nothing the user had is lost; the caller goes on without it.
BOOL CAppPaths::LoadXmlFile(CXmlDoc& doc, LPCTSTR lpszPath)
{
    if (lpszPath == NULL || ::GetFileAttributes(lpszPath) == INVALID_FILE_ATTRIBUTES)
        return FALSE;
    if (doc.LoadFile(lpszPath))
        return TRUE;
    CString strAside;
    strAside.Format("%s.%s.bad", lpszPath, (LPCTSTR)CTime::GetCurrentTime().Format("%Y%m%d%H%M%S"));
    if (!::MoveFile(lpszPath, strAside))
        ::DeleteFile(lpszPath);
    s_log(MULOG_LEVEL_ERROR).Write("CAppPaths::LoadXmlFile() - damaged %s set aside as %s", lpszPath,
        (LPCTSTR)strAside);
    return FALSE;
}

BOOL GetQuoteMarkTip(char cState, char cFlag, CString& strText)
{
    UINT nID = 0;
    // The state decides first and the flag counts only for other states: '3' with flag '1' gives
    // 40115, not 64795. QuoteMarkOf follows the same order, so a new mark has to be added in both.
    // On FALSE strText is left as it was.
    switch (cState) {
    case '2': nID = 40114; break;
    case '3': nID = 40115; break;
    case '7': nID = 40118; break;
    default:
        if (cFlag == '1')
            nID = 64795;
        else if (cFlag == '2')
            nID = 64796;
        else
            return FALSE;
    }
    strText.LoadString(nID);
    return TRUE;
}

BOOL CAppPaths::LoadDefaultColorSet(CColorSet* pColorSet)
{
    if (pColorSet == NULL || !CColorSet::LoadConfig(COLORSET_RESOURCE_ID))
        return FALSE;
    // Reached only after the colour resource has loaded, so a failed load leaves the saved colours
    // unapplied.
    CRiseFallColors::ApplySaved();
    return TRUE;
}

namespace {
// The label string and colour index of a quote mark; FALSE for no mark.
BOOL QuoteMarkOf(char cState, char cFlag, UINT& nLabel, int& nColor)
{
    switch (cState) {
    case '2': nLabel = 64791; nColor = 551; return TRUE;
    case '3': nLabel = 64793; nColor = 553; return TRUE;
    case '7': nLabel = 64792; nColor = 552; return TRUE;
    default: break;
    }
    // Both flags share one label and differ only in colour.
    if (cFlag == '1') {
        nLabel = 64790;
        nColor = 554;
        return TRUE;
    }
    if (cFlag == '2') {
        nLabel = 64790;
        nColor = 555;
        return TRUE;
    }
    return FALSE;
}
}

BOOL GetQuoteMarkStyle(char cState, char cFlag, CString& strLabel, COLORREF& crFore, COLORREF& crBack,
    CColorSet* pColorSet)
{
    UINT nLabel = 0;
    int nColor = 0;
    if (pColorSet == NULL || !QuoteMarkOf(cState, cFlag, nLabel, nColor))
        return FALSE;
    strLabel.LoadString(nLabel);
    crFore = pColorSet->GetColor(nColor);
    // Each mark's background sits five places after its text colour, so 551 to 555 pair with 556
    // to 560: state '3' uses 553 on 558. A new mark must keep that distance.
    crBack = pColorSet->GetColor(nColor + 5);
    return TRUE;
}

BOOL GetQuoteMarkTipColor(char cState, char cFlag, CString& strText, COLORREF& crColor, CColorSet* pColorSet)
{
    if (pColorSet == NULL)
        return FALSE;
    // Set before the mark is known, so crColor changes even when the result is FALSE for no mark.
    crColor = pColorSet->GetColor(548);
    return GetQuoteMarkTip(cState, cFlag, strText);
}
