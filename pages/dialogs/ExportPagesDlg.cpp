#include "pages/dialogs/ExportPagesDlg.h"

#include "app/AppPaths.h"
#include "app/GlobalServices.h"
#include "app/MucMgr.h"
#include "app/util/FileUtil.h"

int CExportPagesDlg::s_nSource = 0;
CString CExportPagesDlg::s_strFolders[2];

namespace {
const UINT kTitleSaveAs = 47407;
const char kFilter[] = "muo Files (*.muo)|*.muo||";
const char* const kPatterns[2] = {"*.mup", "*.mul"};
} // namespace

BEGIN_MESSAGE_MAP(CExportPagesDlg, CXTResizeDialog)
    ON_COMMAND_RANGE(EXPORTPAGESDLG_PAGES, EXPORTPAGESDLG_FAVORITES, OnSource)
    ON_NOTIFY(LVN_ITEMCHANGED, EXPORTPAGESDLG_LIST, OnItemChanged)
END_MESSAGE_MAP()

CExportPagesDlg::CExportPagesDlg(CWnd* pParent, const CString& strFolder)
    : CXTResizeDialog(EXPORTPAGESDLG_IDD, pParent), m_strFolder(strFolder)
{
    if (m_strFolder.IsEmpty())
        m_strFolder = GetAppPaths()->GetPageFolder();
}

CString CExportPagesDlg::RootOf(int nSource)
{
    return nSource == 1 ? GetAppPaths()->GetFavoriteFolder() : GetAppPaths()->GetPageFolder();
}

BOOL CExportPagesDlg::CreateFolderChain(CString strFolder)
{
    strFolder.Replace("//", "\\");
    return strFolder.IsEmpty() || ZulCreateFolderTree(strFolder);
}

BOOL CExportPagesDlg::OnInitDialog()
{
    CXTResizeDialog::OnInitDialog();
    if (s_nSource != 0 && s_nSource != 1) {
        s_nSource = 0;
        s_strFolders[0].Empty();
    }
    m_list.SubclassDlgItem(EXPORTPAGESDLG_LIST, this);
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    CRect rc;
    m_list.GetClientRect(&rc);
    m_list.InsertColumn(0, "", LVCFMT_LEFT, rc.Width());
    SetResize(EXPORTPAGESDLG_LIST, XT_ANCHOR_TOPLEFT, XT_ANCHOR_BOTTOMRIGHT);
    SetResize(IDOK, XT_ANCHOR_BOTTOMRIGHT, XT_ANCHOR_BOTTOMRIGHT);
    SetResize(IDCANCEL, XT_ANCHOR_BOTTOMRIGHT, XT_ANCHOR_BOTTOMRIGHT);
    ShowSource(s_nSource);
    return TRUE;
}

// A folder outside its source's root falls back to the root.
void CExportPagesDlg::ShowSource(int nSource)
{
    s_nSource = nSource;
    CheckRadioButton(EXPORTPAGESDLG_PAGES, EXPORTPAGESDLG_FAVORITES, EXPORTPAGESDLG_PAGES + nSource);
    CString strRoot = RootOf(nSource);
    CString strFolder = s_strFolders[nSource];
    if (strFolder.IsEmpty() || strFolder.Left(strRoot.GetLength()).CompareNoCase(strRoot) != 0)
        strFolder = strRoot;
    s_strFolders[nSource] = strFolder;
    m_list.DeleteAllItems();
    m_arrShown.RemoveAll();
    CFileFind finder;
    BOOL bMore = finder.FindFile(strFolder + "\\*.*");
    while (bMore) {
        bMore = finder.FindNextFile();
        if (finder.IsDots())
            continue;
        CString strName = finder.GetFileName();
        CString strPattern = kPatterns[nSource];
        if (!finder.IsDirectory() && strName.Right(4).CompareNoCase(strPattern.Mid(1)) != 0)
            continue;
        int nItem = m_list.InsertItem(m_list.GetItemCount(), finder.IsDirectory() ? "[" + strName + "]" : strName);
        m_list.SetItemData(nItem, static_cast<DWORD_PTR>(m_arrShown.Add(finder.GetFilePath())));
    }
    UpdateOK();
}

void CExportPagesDlg::UpdateOK()
{
    if (CWnd* pOK = GetDlgItem(IDOK))
        pOK->EnableWindow(m_list.GetSelectedCount() > 0);
}

void CExportPagesDlg::OnSource(UINT nID)
{
    ShowSource(static_cast<int>(nID - EXPORTPAGESDLG_PAGES));
}

void CExportPagesDlg::OnItemChanged(NMHDR*, LRESULT* pResult)
{
    UpdateOK();
    *pResult = 0;
}

// The Save As step may be cancelled: the choice stays open.
void CExportPagesDlg::OnOK()
{
    CStringArray chosen;
    POSITION pos = m_list.GetFirstSelectedItemPosition();
    while (pos != NULL) {
        int nItem = m_list.GetNextSelectedItem(pos);
        INT_PTR nShown = static_cast<INT_PTR>(m_list.GetItemData(nItem));
        if (nShown < 0 || nShown >= m_arrShown.GetSize())
            return;
        chosen.Add(m_arrShown[nShown]);
    }
    if (chosen.GetSize() == 0)
        return;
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
    m_arrPaths.Copy(chosen);
    CXTResizeDialog::OnOK();
}
