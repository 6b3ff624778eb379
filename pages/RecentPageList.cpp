#include "pages/RecentPageList.h"

#include "base/AppPaths.h"
#include "base/AppRegConfig.h"
#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/SysParam.h"
#include "pages/PageUrl.h"
#include "pages/document/muDoc.h"
#include "platform/kit/XTPControl.h"
#include "platform/kit/XTPControls.h"
#include "platform/win32.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <new>
#include <vector>

namespace {
const UINT kMaxEntries = 9;
const UINT kNotRecorded = 40000;
const UINT kLinkExtension = 43695;
const int kFolderLimit = 100;
const int kPurgePasses = 2;

// A title from the configuration files may hold path marks: each becomes
// "_", as does a leading ".", so the file lands in the Recent folder.
CString SafeFileTitle(const CString& strTitle)
{
    CString strSafe = strTitle;
    for (int i = 0; i < strSafe.GetLength(); ++i) {
        const unsigned char c = static_cast<unsigned char>(strSafe[i]);
        if (c < 0x20 || c == '/' || c == '\\' || (i == 0 && c == '.'))
            strSafe.SetAt(i, '_');
    }
    return strSafe;
}

// Module 0 names no page, and 8 to 16 are the trade modules, which open in
// their own tab.
BOOL IsRecordable(CmuDoc* pDoc)
{
    const CPageUrl url = pDoc->GetPageUrl();
    if (url.GetKind() == PAGEURL_PAGE && url.GetPath().IsEmpty())
        return FALSE;
    if (url.GetKind() == PAGEURL_MODULE) {
        const int nModule = pDoc->GetModuleID();
        if (nModule == 0 || (nModule >= 8 && nModule <= 16))
            return FALSE;
    }
    // A page without a title would be a nameless entry of the menu.
    CString strTitle = pDoc->GetTitle();
    strTitle.Trim();
    return !strTitle.IsEmpty() && strTitle.CompareNoCase(LoadResString(kNotRecorded)) != 0;
}

struct LinkFile {
    CString strPath;
    FILETIME ftAccess;
};

bool Older(const FILETIME& a, const FILETIME& b)
{
    return a.dwHighDateTime != b.dwHighDateTime ? a.dwHighDateTime < b.dwHighDateTime
                                                : a.dwLowDateTime < b.dwLowDateTime;
}
} // namespace

BOOL CRecentPageList::Init(UINT nCount)
{
    m_arrItems.RemoveAll();
    try {
        m_arrItems.SetSize(static_cast<INT_PTR>(std::min(nCount, kMaxEntries)));
    } catch (const std::bad_alloc&) {
        m_arrItems.RemoveAll();
        return FALSE;
    }
    m_strUserID = g_pStockMgr != NULL ? g_pStockMgr->GetUserID() : CString();
    return TRUE;
}

void CRecentPageList::Clear()
{
    m_arrItems.RemoveAll();
    m_strPlaceholder.Empty();
}

CString CRecentPageList::GetAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_arrItems[nIndex] : CString();
}

void CRecentPageList::RemoveAt(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    for (int i = nIndex; i + 1 < GetCount(); ++i)
        m_arrItems[i] = m_arrItems[i + 1];
    m_arrItems[GetCount() - 1].Empty();
}

BOOL CRecentPageList::Remove(LPCTSTR lpszPath)
{
    if (lpszPath == NULL || *lpszPath == '\0')
        return FALSE;
    for (int i = 0; i < GetCount(); ++i) {
        if (m_arrItems[i].CompareNoCase(lpszPath) == 0) {
            RemoveAt(i);
            return TRUE;
        }
    }
    return FALSE;
}

CString CRecentPageList::MakeLinkPath(const CString& strTitle)
{
    return GetAppPaths()->GetRecentFolder() + "\\" + SafeFileTitle(strTitle) + "." + LoadResString(kLinkExtension);
}

CString CRecentPageList::GetFileTitle(const CString& strPath)
{
    CString strTitle = strPath.Mid(strPath.ReverseFind('\\') + 1);
    const int nDot = strTitle.ReverseFind('.');
    return nDot >= 0 ? strTitle.Left(nDot) : strTitle;
}

BOOL CRecentPageList::AddDocument(CDocument* pDocument)
{
    auto* pDoc = dynamic_cast<CmuDoc*>(pDocument);
    if (pDoc == NULL || GetCount() == 0 || !IsRecordable(pDoc))
        return FALSE;
    const CString strPath = MakeLinkPath(pDoc->GetTitle());
    if (!pDoc->SaveLinkFile(strPath))
        return FALSE;
    MoveToTop(strPath);
    PurgeFolder(kFolderLimit);
    return TRUE;
}

void CRecentPageList::MoveToTop(const CString& strPath)
{
    const CString strTitle = GetFileTitle(strPath);
    int nFrom = GetCount() - 1;
    for (int i = 0; i + 1 < GetCount(); ++i) {
        if (GetFileTitle(m_arrItems[i]).CompareNoCase(strTitle) == 0) {
            nFrom = i;
            break;
        }
    }
    for (int i = nFrom; i > 0; --i)
        m_arrItems[i] = m_arrItems[i - 1];
    m_arrItems[0] = strPath;
}

void CRecentPageList::PurgeFolder(int nLimit)
{
    const CString strFolder = GetAppPaths()->GetRecentFolder();
    std::vector<LinkFile> files;
    WIN32_FIND_DATA data;
    HANDLE hFind = ::FindFirstFile(strFolder + "\\*." + LoadResString(kLinkExtension), &data);
    for (BOOL bMore = hFind != INVALID_HANDLE_VALUE; bMore; bMore = ::FindNextFile(hFind, &data)) {
        if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            files.push_back({strFolder + "\\" + data.cFileName, data.ftLastAccessTime});
    }
    if (hFind != INVALID_HANDLE_VALUE)
        ::FindClose(hFind);
    for (int nPass = 0; nPass < kPurgePasses && static_cast<int>(files.size()) > nLimit; ++nPass) {
        auto oldest = std::min_element(files.begin(), files.end(),
            [](const LinkFile& a, const LinkFile& b) { return Older(a.ftAccess, b.ftAccess); });
        if (::DeleteFile(oldest->strPath))
            files.erase(oldest);
    }
}

void CRecentPageList::BuildMenu(CXTPControl* pPlaceholder)
{
    CXTPControls* pControls = pPlaceholder != NULL ? pPlaceholder->GetControls() : NULL;
    if (pControls == NULL)
        return;
    if (m_strPlaceholder.IsEmpty())
        m_strPlaceholder = pPlaceholder->GetCaption();
    const int nAt = pControls->IndexOf(pPlaceholder);
    while (nAt + 1 < pControls->GetCount()) {
        const int nID = pControls->GetAt(nAt + 1)->GetID();
        if (nID < RECENTPAGE_FIRST_COMMAND || nID > RECENTPAGE_LAST_COMMAND)
            break;
        pControls->Remove(nAt + 1);
    }
    IAppContext* pApp = GetAppContext();
    const BOOL bEnabled = pApp == NULL || pApp->IsAppInitDone();
    for (int i = 0; i < GetCount() && !m_arrItems[i].IsEmpty(); ++i) {
        CString strCaption;
        strCaption.Format("&%d ", (i + 1) % 16);
        strCaption += EscapeMenuAmpersands(GetFileTitle(m_arrItems[i]));
        CXTPControl* pItem = pControls->Add(xtpControlButton, RECENTPAGE_FIRST_COMMAND + i, NULL, nAt + 1 + i);
        pItem->SetCaption(strCaption);
        pItem->SetFlags(pItem->GetFlags() | xtpFlagManualUpdate);
        pItem->SetBeginGroup(i == 0 && nAt > 0);
        pItem->SetEnabled(bEnabled);
    }
    pPlaceholder->SetVisible(FALSE);
}

CString CRecentPageList::SectionName() const
{
    CSysParam* pParams = GetSysParam();
    if (!m_strUserID.IsEmpty() && pParams != NULL && pParams->GetSaveSettingByAcc()) {
        CString strSection;
        strSection.Format("%s-%s", static_cast<LPCTSTR>(m_strUserID), "Setting");
        return strSection;
    }
    return "Setting";
}

void CRecentPageList::Load(CAppRegConfig* pStore)
{
    if (pStore == NULL)
        return;
    const CString strSection = SectionName();
    const int nCount = pStore->LoadInt(strSection, "Count", 0);
    for (int i = 0; i < nCount && i < GetCount(); ++i) {
        CString strKey;
        strKey.Format("Recent%d", i);
        const CString strPath = pStore->LoadString(strSection, strKey, "");
        CString strTitle = GetFileTitle(strPath);
        if (!strTitle.Trim().IsEmpty())
            m_arrItems[i] = strPath;
    }
}

void CRecentPageList::Save(CAppRegConfig* pStore) const
{
    if (pStore == NULL)
        return;
    const CString strSection = SectionName();
    int nWritten = 0;
    for (; nWritten < GetCount() && !m_arrItems[nWritten].IsEmpty(); ++nWritten) {
        CString strKey;
        strKey.Format("Recent%d", nWritten);
        pStore->SaveString(strSection, strKey, m_arrItems[nWritten]);
    }
    pStore->SaveInt(strSection, "Count", nWritten);
}
