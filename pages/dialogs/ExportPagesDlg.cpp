#include "pages/dialogs/ExportPagesDlg.h"

#include "base/AppPaths.h"
#include "base/TextUtil.h"
#include "base/FileUtil.h"
#include "pages/dialogs/SavePageDlg.h"

#include <vector>

int CExportPagesDlg::s_nSource = 0;
CString CExportPagesDlg::s_strFolders[2];

namespace {
const UINT kTitleSaveAs = 47407;
const char kFilter[] = "muo Files (*.muo)|*.muo||";
const UINT kAllOps = 0xFF;
const int kPages = 0;
const int kFavorites = 1;
// The Page and Favorite icons of the source bitmap.
const int kFirstIcon = 4;
} // namespace

BEGIN_MESSAGE_MAP(CExportPagesDlg, CPageFileDlg)
    ON_CONTROL_RANGE(BN_CLICKED, EXPORTPAGESDLG_PAGES, EXPORTPAGESDLG_FAVORITES, OnSource)
END_MESSAGE_MAP()

CExportPagesDlg::CExportPagesDlg(CWnd* pParent, const CString& strFolder)
    : CPageFileDlg(EXPORTPAGESDLG_IDD, pParent, EXPORTPAGESDLG_DISPLAY), m_strFolder(strFolder)
{
    if (m_strFolder.IsEmpty())
        m_strFolder = GetAppPaths()->GetPageFolder();
    m_bStoreStyle = FALSE;
    m_files.SetMultiStyle(TRUE);
}

CString CExportPagesDlg::RootOf(int nSource)
{
    return nSource == kFavorites ? GetAppPaths()->GetFavoriteFolder() : GetAppPaths()->GetPageFolder();
}

CString CExportPagesDlg::GetStartFolder(int nSource)
{
    return KeptFolderUnder(s_strFolders[nSource], RootOf(nSource));
}

BOOL CExportPagesDlg::CreateFolderChain(CString strFolder)
{
    strFolder.Replace("//", "\\");
    return strFolder.IsEmpty() || ZulCreateFolderTree(strFolder);
}

BOOL CExportPagesDlg::OnInitDialog()
{
    if (s_nSource != kPages && s_nSource != kFavorites) {
        s_nSource = kPages;
        s_strFolders[kPages].Empty();
    }
    for (int i = 0; i < 2; ++i)
        SetUpSourceButton(m_sources[i], EXPORTPAGESDLG_PAGES + static_cast<UINT>(i), kFirstIcon + i);
    CPageFileDlg::OnInitDialog();
    List().SetFocus();
    return FALSE;
}

void CExportPagesDlg::FillList()
{
    CheckSourceButtons(
        EXPORTPAGESDLG_PAGES, EXPORTPAGESDLG_FAVORITES, EXPORTPAGESDLG_PAGES + static_cast<UINT>(s_nSource));
    m_files.SetOp(kAllOps);
    m_files.SetSortStyle(MUFOLDER_SORT_NAME);
    const CString strType =
        s_nSource == kFavorites ? LoadResString(SAVEPAGEDLG_LINKEXT) : CSavePageDlg::GetPageExtension();
    m_files.Show(RootOf(s_nSource), GetStartFolder(s_nSource), strType, TRUE, CString());
}

void CExportPagesDlg::UpdateButtons()
{
    EnableItem(PAGEFILEDLG_UP, m_files.CanMoveUp());
    EnableItem(PAGEFILEDLG_DELETE, FALSE);
    EnableItem(PAGEFILEDLG_NEWFOLDER, FALSE);
    EnableItem(PAGEFILEDLG_RENAME, FALSE);
    EnableItem(IDOK, m_files.GetSelectedCount() > 0);
}

LRESULT CExportPagesDlg::OnListNotify(int nCode, LPARAM)
{
    if (nCode != MUFOLDER_NOTIFY_DRAWITEM)
        UpdateButtons();
    return 0;
}

void CExportPagesDlg::SelectSource(int nSource)
{
    if (nSource == s_nSource)
        return;
    s_strFolders[s_nSource] = m_files.GetCurrentFolderName();
    s_nSource = nSource;
    FillList();
    UpdateButtons();
}

void CExportPagesDlg::OnSource(UINT nID)
{
    SelectSource(static_cast<int>(nID - EXPORTPAGESDLG_PAGES));
}

// The Save As step may be cancelled: the choice stays open.
void CExportPagesDlg::OnOK()
{
    std::vector<MUFOLDER_ITEMINFO> chosen;
    if (!m_files.GetSelectedInfos(chosen) || chosen.empty())
        return;
    s_strFolders[s_nSource] = m_files.GetCurrentFolderName();
    CreateFolderChain(m_strFolder);
    CFileDialog dlg(FALSE, NULL, "*.muo", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_ALLOWMULTISELECT, kFilter, this);
    CString strTitle = LoadResString(kTitleSaveAs);
    dlg.m_ofn.lpstrTitle = strTitle;
    dlg.m_ofn.lpstrInitialDir = m_strFolder;
    if (dlg.DoModal() != IDOK)
        return;
    CString strPath = dlg.GetPathName();
    int nSlash = strPath.ReverseFind('\\');
    m_strFolder = nSlash >= 0 ? strPath.Left(nSlash) : m_strFolder;
    m_strListPath = m_strFolder + "\\" + strPath.Mid(nSlash + 1);
    m_arrPaths.RemoveAll();
    for (const MUFOLDER_ITEMINFO& info : chosen)
        m_arrPaths.Add(info.strPath);
    CPageFileDlg::OnOK();
}
