#include "pages/dialogs/ExportSymbolListsDlg.h"

#include "app/AppPaths.h"
#include "app/GlobalServices.h"
#include "app/MucMgr.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "pages/dialogs/ExportPagesDlg.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <cstring>

namespace {
const UINT kTitleSaveAs = 47406;
const UINT kTextAll = 59380;
const UINT kTextNone = 59381;
const char kFilter[] = "dsl Files (*.dsl)|*.dsl||";
const int kButtonPadding = 26;
const int kButtonGap = 6;
} // namespace

BEGIN_MESSAGE_MAP(CExportSymbolListsDlg, CXTResizeDialog)
    ON_BN_CLICKED(EXPORTSYMBOLLISTSDLG_ALL, OnCheckAll)
    ON_BN_CLICKED(EXPORTSYMBOLLISTSDLG_NONE, OnClearAll)
    ON_NOTIFY(LVN_ITEMCHANGED, EXPORTSYMBOLLISTSDLG_LIST, OnItemChanged)
END_MESSAGE_MAP()

CExportSymbolListsDlg::CExportSymbolListsDlg(const CString& strFolder, CWnd* pParent)
    : CXTResizeDialog(EXPORTSYMBOLLISTSDLG_IDD, pParent), m_strFolder(strFolder)
{
    if (m_strFolder.IsEmpty())
        m_strFolder = GetAppPaths()->GetDslFolder();
}

BOOL CExportSymbolListsDlg::OnInitDialog()
{
    CXTResizeDialog::OnInitDialog();
    m_list.SubclassDlgItem(EXPORTSYMBOLLISTSDLG_LIST, this);
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES);
    CRect rc;
    m_list.GetClientRect(&rc);
    m_list.InsertColumn(0, "", LVCFMT_LEFT, rc.Width());
    PlaceButtons();
    SetResize(EXPORTSYMBOLLISTSDLG_LIST, XT_ANCHOR_TOPLEFT, XT_ANCHOR_BOTTOMRIGHT);
    SetResize(IDOK, XT_ANCHOR_BOTTOMRIGHT, XT_ANCHOR_BOTTOMRIGHT);
    SetResize(IDCANCEL, XT_ANCHOR_BOTTOMRIGHT, XT_ANCHOR_BOTTOMRIGHT);
    FillList(g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL);
    return TRUE;
}

// Both buttons as wide as the wider caption, where the placeholder was.
void CExportSymbolListsDlg::PlaceButtons()
{
    CWnd* pPlace = GetDlgItem(EXPORTSYMBOLLISTSDLG_PLACE);
    if (pPlace == NULL)
        return;
    CRect rc;
    pPlace->GetWindowRect(&rc);
    ScreenToClient(&rc);
    pPlace->ShowWindow(SW_HIDE);
    CString strAll = LoadResString(kTextAll);
    CString strNone = LoadResString(kTextNone);
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(GetFont());
    int cx = std::max(dc.GetTextExtent(strAll).cx, dc.GetTextExtent(strNone).cx) + kButtonPadding;
    dc.SelectObject(pOld);
    CRect rcAll(rc.left, rc.top, rc.left + cx, rc.bottom);
    CRect rcNone(rcAll.right + kButtonGap, rc.top, rcAll.right + kButtonGap + cx, rc.bottom);
    const DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
    if (m_btnAll.Create(strAll, dwStyle, rcAll, this, EXPORTSYMBOLLISTSDLG_ALL))
        m_btnAll.SetFont(GetFont());
    if (m_btnNone.Create(strNone, dwStyle, rcNone, this, EXPORTSYMBOLLISTSDLG_NONE))
        m_btnNone.SetFont(GetFont());
}

void CExportSymbolListsDlg::FillList(CMUSymbolListMgr* pMgr)
{
    m_list.DeleteAllItems();
    m_arrKeys.RemoveAll();
    int nCount = pMgr != NULL ? pMgr->GetMUSymbolListCount(1) : 0;
    for (int i = 0; i < nCount; ++i) {
        MUSymbolListInfo info = {};
        if (!pMgr->GetMUSymbolListInfo(i, &info, 1))
            continue;
        CString strName(info.m_szName, static_cast<int>(strnlen(info.m_szName, sizeof(info.m_szName))));
        int nItem = m_list.InsertItem(m_list.GetItemCount(), strName);
        CString strKey(info.m_szID, static_cast<int>(strnlen(info.m_szID, sizeof(info.m_szID))));
        m_list.SetItemData(nItem, static_cast<DWORD_PTR>(m_arrKeys.Add(strKey)));
    }
    UpdateOK();
}

void CExportSymbolListsDlg::CheckAll(BOOL bCheck)
{
    for (int i = 0; i < m_list.GetItemCount(); ++i)
        m_list.SetCheck(i, bCheck);
    UpdateOK();
}

void CExportSymbolListsDlg::UpdateOK()
{
    BOOL bAny = FALSE;
    for (int i = 0; i < m_list.GetItemCount() && !bAny; ++i)
        bAny = m_list.GetCheck(i);
    if (CWnd* pOK = GetDlgItem(IDOK))
        pOK->EnableWindow(bAny);
}

void CExportSymbolListsDlg::OnCheckAll()
{
    CheckAll(TRUE);
}

void CExportSymbolListsDlg::OnClearAll()
{
    CheckAll(FALSE);
}

void CExportSymbolListsDlg::OnItemChanged(NMHDR*, LRESULT* pResult)
{
    UpdateOK();
    *pResult = 0;
}

// The Save As step may be cancelled: the choice stays open.
void CExportSymbolListsDlg::OnOK()
{
    m_arrNames.RemoveAll();
    CExportPagesDlg::CreateFolderChain(m_strFolder);
    CFileDialog dlg(FALSE, NULL, "*.dsl", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_ALLOWMULTISELECT, kFilter, this);
    CString strTitle = LoadResString(kTitleSaveAs);
    dlg.m_ofn.lpstrTitle = strTitle;
    dlg.m_ofn.lpstrInitialDir = m_strFolder;
    if (dlg.DoModal() != IDOK)
        return;
    for (int i = 0; i < m_list.GetItemCount(); ++i) {
        INT_PTR nKey = static_cast<INT_PTR>(m_list.GetItemData(i));
        if (m_list.GetCheck(i) && nKey >= 0 && nKey < m_arrKeys.GetSize())
            m_arrNames.Add(m_arrKeys[nKey]);
    }
    CString strPath = dlg.GetPathName();
    int nSlash = strPath.ReverseFind('\\');
    m_strFolder = nSlash >= 0 ? strPath.Left(nSlash) : m_strFolder;
    m_strFileName = strPath.Mid(nSlash + 1);
    CXTResizeDialog::OnOK();
}
