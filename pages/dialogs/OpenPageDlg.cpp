#include "pages/dialogs/OpenPageDlg.h"

#include "base/AppPaths.h"
#include "base/TextUtil.h"
#include "pages/dialogs/SavePageDlg.h"

namespace {
const UINT kAllOps = 0xFF;
const int kRecent = 0;
const int kPage = 1;
const int kFavorite = 2;
// The source buttons' icons in the source bitmap.
const int kFirstIcon = 3;
} // namespace

int COpenPageDlg::s_nSource = kPage;
CString COpenPageDlg::s_strFolders[3];

BEGIN_MESSAGE_MAP(COpenPageDlg, CPageFileDlg)
    ON_CONTROL_RANGE(BN_CLICKED, OPENPAGEDLG_SOURCE_RECENT, OPENPAGEDLG_SOURCE_FAVORITE, OnSource)
END_MESSAGE_MAP()

COpenPageDlg::COpenPageDlg(CWnd* pParent, BOOL bPageFolderOnly)
    : CPageFileDlg(OPENPAGEDLG_IDD, pParent, OPENPAGEDLG_DISPLAY), m_bPageFolderOnly(bPageFolderOnly)
{
}

CSize& COpenPageDlg::RememberedSize()
{
    static CSize s_size;
    return s_size;
}

CString COpenPageDlg::RootOf(int nSource)
{
    CAppPaths* pPaths = GetAppPaths();
    switch (nSource) {
    case kRecent:
        return pPaths->GetRecentFolder();
    case kFavorite:
        return pPaths->GetFavoriteFolder();
    default:
        return pPaths->GetPageFolder();
    }
}

CString COpenPageDlg::GetStartFolder(int nSource)
{
    return KeptFolderUnder(s_strFolders[nSource], RootOf(nSource));
}

BOOL COpenPageDlg::OnInitDialog()
{
    if (s_nSource < kRecent || s_nSource > kFavorite) {
        s_nSource = kPage;
        s_strFolders[kPage].Empty();
    }
    if (m_bPageFolderOnly)
        s_nSource = kPage;
    for (int i = 0; i < 3; ++i)
        SetUpSourceButton(m_sources[i], OPENPAGEDLG_SOURCE_RECENT + static_cast<UINT>(i), kFirstIcon + i);
    CPageFileDlg::OnInitDialog();
    if (m_bPageFolderOnly) {
        EnableItem(OPENPAGEDLG_SOURCE_RECENT, FALSE);
        EnableItem(OPENPAGEDLG_SOURCE_FAVORITE, FALSE);
    }
    List().SetFocus();
    return FALSE;
}

void COpenPageDlg::FillList()
{
    CheckSourceButtons(OPENPAGEDLG_SOURCE_RECENT, OPENPAGEDLG_SOURCE_FAVORITE,
        OPENPAGEDLG_SOURCE_RECENT + static_cast<UINT>(s_nSource));
    const BOOL bRecent = s_nSource == kRecent;
    m_files.SetOp(bRecent ? MUFOLDER_OP_DELETE : kAllOps);
    m_files.SetSortStyle(bRecent ? MUFOLDER_SORT_TIME : MUFOLDER_SORT_NAME);
    m_files.SetFilterType(m_nFilterType);
    const CString strType = s_nSource == kPage ? CSavePageDlg::GetPageExtension() : LoadResString(SAVEPAGEDLG_LINKEXT);
    m_files.Show(RootOf(s_nSource), GetStartFolder(s_nSource), strType, !bRecent, CString());
}

void COpenPageDlg::UpdateButtons()
{
    const BOOL bSelected = HasSelection();
    const BOOL bFolders = s_nSource != kRecent;
    EnableItem(PAGEFILEDLG_UP, bFolders && m_files.CanMoveUp());
    EnableItem(PAGEFILEDLG_DELETE, bSelected);
    EnableItem(PAGEFILEDLG_NEWFOLDER, bFolders);
    EnableItem(PAGEFILEDLG_RENAME, bFolders && bSelected);
    EnableItem(IDOK, bSelected);
}

void COpenPageDlg::SelectSource(int nSource)
{
    if (m_bPageFolderOnly || nSource == s_nSource)
        return;
    s_strFolders[s_nSource] = m_files.GetCurrentFolderName();
    s_nSource = nSource;
    FillList();
    UpdateButtons();
}

void COpenPageDlg::OnSource(UINT nID)
{
    SelectSource(static_cast<int>(nID - OPENPAGEDLG_SOURCE_RECENT));
}

BOOL COpenPageDlg::NextSource()
{
    SelectSource((s_nSource + 1) % 3);
    return TRUE;
}

void COpenPageDlg::OnOK()
{
    if (EnterSelectedFolder())
        return;
    MUFOLDER_ITEMINFO info;
    if (!m_files.GetCurSelInfo(info))
        return;
    m_strPath = info.strPath;
    s_strFolders[s_nSource] = m_files.GetCurrentFolderName();
    CPageFileDlg::OnOK();
}
