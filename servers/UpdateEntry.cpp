/*
 * Keeps the state of one module's update. The package path has two uses: an offer stores its
 * address there, and a download replaces it with a file path, so the level decides how it is read.
 */
#include "servers/UpdateEntry.h"

#include "base/FileUtil.h"

namespace {
// The package's text widths, each with its terminating zero.
const int kNameBytes = 11;
const int kVersionBytes = 7;
const int kLangBytes = 7;
const int kPathBytes = 511;

// Only a file of the program's own Download folder is ever removed.
BOOL IsDownloadedFile(const CString& strPath)
{
    // Both paths get backslashes and lower case before they are compared. A ".." anywhere refuses
    // the path, even inside a file name, and the folder alone is not enough.
    CString strFolder = GetAppPath(NULL) + "\\Download\\";
    CString strLower = strPath;
    strLower.Replace('/', '\\');
    strLower.MakeLower();
    strFolder.Replace('/', '\\');
    strFolder.MakeLower();
    return strLower.Left(strFolder.GetLength()) == strFolder && strLower.Find("..") < 0
        && strLower.GetLength() > strFolder.GetLength();
}
}

void CUpdateEntry::SetDownload(int nLevel, LPCTSTR lpszFile)
{
    // A level outside 0 to 2 counts as 0, though the path is still stored.
    m_nLevel = nLevel >= 0 && nLevel <= 2 ? nLevel : 0;
    m_strPackagePath = Utf8LeftBytes(lpszFile != nullptr ? lpszFile : "", kPathBytes - 1);
}

void CUpdateEntry::SetOffer(
    const CString& strVersion, const CString& strLang, const CString& strUrl, const CString& strSha256)
{
    m_strOfferSha256 = strSha256;
    m_strPackageName = Utf8LeftBytes(m_strName, kNameBytes - 1);
    m_strOfferVersion = Utf8LeftBytes(strVersion, kVersionBytes - 1);
    m_strOfferLang = Utf8LeftBytes(strLang, kLangBytes - 1);
    m_strPackagePath = Utf8LeftBytes(strUrl, kPathBytes - 1);
}

void CUpdateEntry::DiscardDownload()
{
    CString strFile;
    // At level 0 the path may be an offer's address, so no file is named for removal.
    if (m_nLevel == 2)
        strFile = m_strPackagePath;
    else if (m_nLevel == 1)
        strFile = m_strPackagePath + ".qv!";
    if (!strFile.IsEmpty() && IsDownloadedFile(strFile))
        ::DeleteFile(strFile);
    // The reset comes last because it clears the level and path that name the file.
    ResetPackage();
}

void CUpdateEntry::ResetPackage()
{
    m_nLevel = 0;
    m_strPackageName.Empty();
    m_strOfferVersion.Empty();
    m_strOfferSha256.Empty();
    m_strOfferLang.Empty();
    m_strPackagePath.Empty();
}
