// One updatable module: how many users want it, its name and installed
// version, how far its update has come (0 nothing, 1 downloading, 2 a setup
// file ready) and the offer its update package names.
#pragma once

#include "platform/afx.h"

class CUpdateEntry {
public:
    CUpdateEntry(LPCTSTR lpszName, LPCTSTR lpszVersion) : m_strName(lpszName), m_strVersion(lpszVersion) { }

    const CString& GetName() const { return m_strName; }
    const CString& GetVersion() const { return m_strVersion; }
    int GetActiveCount() const { return m_nActive; }
    void SetActiveCount(int nActive) { m_nActive = nActive; }
    int GetLevel() const { return m_nLevel; }
    // The package's file: the setup file at level 2, the download under way
    // (with ".qv!") at level 1.
    void SetDownload(int nLevel, LPCTSTR lpszFile);

    // The package names the entry and the offer, cut to the package's widths;
    // the payload's SHA-256, when the offer names one, is what the download
    // is checked against.
    void SetOffer(const CString& strVersion, const CString& strLang, const CString& strUrl,
        const CString& strSha256 = CString());
    const CString& GetOfferSha256() const { return m_strOfferSha256; }
    const CString& GetOfferVersion() const { return m_strOfferVersion; }
    const CString& GetOfferLang() const { return m_strOfferLang; }
    // The offer's address, or the setup file once downloaded.
    const CString& GetPackagePath() const { return m_strPackagePath; }
    // Removes the downloaded file, which must lie in the program's Download
    // folder, and empties the package.
    void DiscardDownload();
    void ResetPackage();

private:
    CString m_strName;
    CString m_strVersion;
    int m_nActive = 0;
    int m_nLevel = 0;
    CString m_strPackageName;
    CString m_strOfferVersion;
    CString m_strOfferSha256;
    CString m_strOfferLang;
    CString m_strPackagePath;
};
