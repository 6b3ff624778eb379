#include "platform/mfc/RecentFileList.h"

#include "platform/core/FileSystem.h"
#include "platform/mfc/CmdUI.h"
#include "platform/mfc/Menu.h"
#include "platform/mfc/WinApp.h"

namespace {

bool IsSeparator(TCHAR ch)
{
    return ch == '\\' || ch == '/';
}

// Where the name after the last separator starts.
int FileNameStart(const CString& strPath)
{
    for (int i = strPath.GetLength(); i > 0; --i) {
        if (IsSeparator(strPath[i - 1]))
            return i;
    }
    return 0;
}

// The length of "x:\", "\\server\share\" or a leading separator.
int RootLength(const CString& strPath)
{
    int len = strPath.GetLength();
    if (len >= 3 && strPath[1] == ':' && IsSeparator(strPath[2]))
        return 3;
    if (len >= 2 && IsSeparator(strPath[0]) && IsSeparator(strPath[1])) {
        int separators = 0;
        for (int i = 2; i < len; ++i) {
            if (IsSeparator(strPath[i]) && ++separators == 2)
                return i + 1;
        }
        return 0;
    }
    return len >= 1 && IsSeparator(strPath[0]) ? 1 : 0;
}

} // namespace

void AFXAPI AbbreviateName(CString& strName, int cchMax, BOOL bAtLeastName)
{
    int len = strName.GetLength();
    if (len <= cchMax)
        return;
    int nameStart = FileNameStart(strName);
    CString strFile = strName.Mid(nameStart);
    int root = RootLength(strName);
    if (cchMax < strFile.GetLength()) {
        strName = bAtLeastName ? strFile : CString();
        return;
    }
    // The root, "...", then the shortest tail of whole folders that fits.
    if (nameStart == 0 || cchMax < root + 3 + 1 + strFile.GetLength()) {
        strName = strFile;
        return;
    }
    int tail = nameStart - 1;
    for (int i = root; i < nameStart - 1; ++i) {
        if (IsSeparator(strName[i]) && root + 3 + (len - i) <= cchMax) {
            tail = i;
            break;
        }
    }
    strName = strName.Left(root) + "..." + strName.Mid(tail);
}

CRecentFileList::CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize,
    int nMaxDispLen)
    : m_nSize(nSize > 0 ? nSize : 0), m_arrNames(static_cast<size_t>(m_nSize)),
      m_strSectionName(lpszSection), m_strEntryFormat(lpszEntryFormat), m_nStart(nStart),
      m_nMaxDisplayLength(nMaxDispLen)
{
}

CString& CRecentFileList::operator[](int nIndex)
{
    ASSERT(nIndex >= 0 && nIndex < m_nSize);
    return m_arrNames[static_cast<size_t>(nIndex)];
}

void CRecentFileList::Remove(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_nSize)
        return;
    m_arrNames.erase(m_arrNames.begin() + nIndex);
    m_arrNames.emplace_back();
}

void CRecentFileList::Add(LPCTSTR lpszPathName)
{
    if (m_nSize == 0 || lpszPathName == nullptr || *lpszPathName == '\0')
        return;
    CString strPath(lpszPathName);
    TCHAR szFull[MAX_PATH];
    DWORD nFull = ::GetFullPathName(lpszPathName, MAX_PATH, szFull, nullptr);
    if (nFull > 0 && nFull < MAX_PATH)
        strPath = szFull;
    int nAt = m_nSize - 1;
    for (int i = 0; i < m_nSize; ++i) {
        if (m_arrNames[static_cast<size_t>(i)].CompareNoCase(strPath) == 0) {
            nAt = i;
            break;
        }
    }
    m_arrNames.erase(m_arrNames.begin() + nAt);
    m_arrNames.insert(m_arrNames.begin(), strPath);
}

BOOL CRecentFileList::GetDisplayName(CString& strName, int nIndex, LPCTSTR lpszCurDir, int nCurDir,
    BOOL bAtLeastName) const
{
    if (nIndex < 0 || nIndex >= m_nSize)
        return FALSE;
    const CString& strPath = m_arrNames[static_cast<size_t>(nIndex)];
    if (strPath.IsEmpty())
        return FALSE;
    strName = strPath;
    int nameStart = FileNameStart(strPath);
    if (lpszCurDir != nullptr && nCurDir == nameStart && nameStart > 0) {
        CString strFolder = strPath.Left(nameStart);
        CString strCurDir = CString(lpszCurDir).Left(nCurDir);
        strFolder.Replace('/', '\\');
        strCurDir.Replace('/', '\\');
        if (strFolder.CompareNoCase(strCurDir) == 0)
            strName = strPath.Mid(nameStart);
    }
    if (m_nMaxDisplayLength != -1)
        AbbreviateName(strName, m_nMaxDisplayLength, bAtLeastName);
    return TRUE;
}

void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI)
{
    if (pCmdUI == nullptr)
        return;
    CMenu* pMenu = pCmdUI->m_pMenu != nullptr ? pCmdUI->m_pMenu : CMenu::FromHandle(pCmdUI->m_hMenu);
    if (m_nSize == 0 || m_arrNames[0].IsEmpty()) {
        // Files shown before the list emptied would stay behind the placeholder.
        for (int i = 1; pMenu != nullptr && i < m_nSize; ++i)
            pMenu->DeleteMenu(pCmdUI->m_nID + static_cast<UINT>(i), MF_BYCOMMAND);
        if (!m_strOriginal.IsEmpty())
            pCmdUI->SetText(m_strOriginal);
        pCmdUI->Enable(FALSE);
        return;
    }
    if (pMenu == nullptr)
        return;
    if (m_strOriginal.IsEmpty())
        pMenu->GetMenuString(pCmdUI->m_nID, m_strOriginal, MF_BYCOMMAND);
    for (int i = 0; i < m_nSize; ++i)
        pMenu->DeleteMenu(pCmdUI->m_nID + static_cast<UINT>(i), MF_BYCOMMAND);

    TCHAR szCurDir[MAX_PATH + 1] = {};
    DWORD nCurDir = ::GetCurrentDirectory(MAX_PATH, szCurDir);
    if (nCurDir == 0 || nCurDir >= MAX_PATH) {
        nCurDir = 0;
        szCurDir[0] = '\0';
    } else if (!IsSeparator(szCurDir[nCurDir - 1])) {
        szCurDir[nCurDir++] = '\\';
        szCurDir[nCurDir] = '\0';
    }

    UINT nFirstIndex = pCmdUI->m_nIndex;
    CString strName;
    for (int i = 0; i < m_nSize; ++i) {
        if (!GetDisplayName(strName, i, szCurDir, static_cast<int>(nCurDir)))
            break;
        // A lone '&' would underline the next letter instead of showing.
        strName.Replace("&", "&&");
        CString strItem;
        strItem.Format("&%u %s", (static_cast<UINT>(i) + 1 + m_nStart) % 10, static_cast<LPCTSTR>(strName));
        pMenu->InsertMenu(pCmdUI->m_nIndex++, MF_STRING | MF_BYPOSITION, pCmdUI->m_nID++, strItem);
    }
    // The caller steps past the last item added.
    pCmdUI->m_nIndex = pCmdUI->m_nIndex > nFirstIndex ? pCmdUI->m_nIndex - 1 : nFirstIndex;
    pCmdUI->m_nIndexMax = pMenu->GetMenuItemCount();
    pCmdUI->m_bEnableChanged = TRUE;
}

void CRecentFileList::ReadList()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return;
    for (int i = 0; i < m_nSize; ++i) {
        CString strEntry;
        strEntry.Format(m_strEntryFormat, i + 1);
        m_arrNames[static_cast<size_t>(i)] = pApp->GetProfileString(m_strSectionName, strEntry, "");
    }
}

void CRecentFileList::WriteList()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return;
    // Entries past a shorter list would come back on the next read.
    pApp->WriteProfileString(m_strSectionName, nullptr, nullptr);
    for (int i = 0; i < m_nSize; ++i) {
        const CString& strPath = m_arrNames[static_cast<size_t>(i)];
        if (strPath.IsEmpty())
            continue;
        CString strEntry;
        strEntry.Format(m_strEntryFormat, i + 1);
        pApp->WriteProfileString(m_strSectionName, strEntry, strPath);
    }
}
