/*
 * Lets the user tick symbol lists and then name the file they go to. FillList copies the manager's
 * records into m_records and gives each row its record's index, which OnOK later uses to turn
 * ticked rows into keys. Every change of a tick, by hand or through the two buttons, ends in
 * UpdateOK, so OK is enabled only while a row is ticked. OnOK then runs the Save As dialog, and
 * only its acceptance fills the results and closes this one.
 */
#include "pages/dialogs/ExportSymbolListsDlg.h"

#include "base/AppPaths.h"
#include "base/TextUtil.h"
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
const int kIconSize = 16;
const COLORREF kIconMask = RGB(255, 0, 255);

// A record's text field, zero-padded or filling the field.
CString TextOf(const char* pszField, size_t nSize)
{
    // The length is capped at the field size because a full field has no terminating zero: an
    // 8-byte field holding 8 characters gives all 8, one holding "AB" and zeros gives 2.
    return CString(pszField, static_cast<int>(strnlen(pszField, nSize)));
}
} // namespace

BEGIN_MESSAGE_MAP(CExportSymbolListsDlg, CXTResizeDialog)
    ON_BN_CLICKED(EXPORTSYMBOLLISTSDLG_ALL, OnCheckAll)
    ON_BN_CLICKED(EXPORTSYMBOLLISTSDLG_NONE, OnClearAll)
    ON_NOTIFY(LVN_ITEMCHANGED, EXPORTSYMBOLLISTSDLG_LIST, OnItemChanged)
END_MESSAGE_MAP()

CExportSymbolListsDlg::CExportSymbolListsDlg(const CString& strFolder, CWnd* pParent, CMUSymbolListMgr* pMgr)
    : CXTResizeDialog(EXPORTSYMBOLLISTSDLG_IDD, pParent),
      m_pMgr(pMgr != NULL || g_pStockMgr == NULL ? pMgr : g_pStockMgr->GetSymbolListMgr()), m_strFolder(strFolder)
{
    if (m_strFolder.IsEmpty())
        m_strFolder = GetAppPaths()->GetDslFolder();
}

BOOL CExportSymbolListsDlg::OnInitDialog()
{
    CXTResizeDialog::OnInitDialog();
    // The control exists only once the base call has built the dialog, and every later use of
    // m_list needs it attached.
    m_list.SubclassDlgItem(EXPORTSYMBOLLISTSDLG_LIST, this);
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES);
    CRect rc;
    m_list.GetClientRect(&rc);
    // The single column takes the full client width as it is before any resizing.
    m_list.InsertColumn(0, "", LVCFMT_LEFT, rc.Width());
    PlaceButtons();
    SetResize(EXPORTSYMBOLLISTSDLG_LIST, XT_ANCHOR_TOPLEFT, XT_ANCHOR_BOTTOMRIGHT);
    SetResize(IDOK, XT_ANCHOR_BOTTOMRIGHT, XT_ANCHOR_BOTTOMRIGHT);
    SetResize(IDCANCEL, XT_ANCHOR_BOTTOMRIGHT, XT_ANCHOR_BOTTOMRIGHT);
    FillList();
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
    // The placeholder only supplies the position and height, so it is hidden once its rectangle
    // has been read.
    pPlace->ShowWindow(SW_HIDE);
    CString strAll = LoadResString(kTextAll);
    CString strNone = LoadResString(kTextNone);
    CClientDC dc(this);
    // Text is measured with the dialog's own font, the one the buttons get below; with the
    // context's default font the widths would not fit.
    CFont* pOld = dc.SelectObject(GetFont());
    // With captions 40 and 52 pixels wide, both buttons become 52 + 26 = 78 wide, and the second
    // starts 6 pixels after the first ends.
    int cx = std::max(dc.GetTextExtent(strAll).cx, dc.GetTextExtent(strNone).cx) + kButtonPadding;
    dc.SelectObject(pOld);
    CRect rcAll(rc.left, rc.top, rc.left + cx, rc.bottom);
    CRect rcNone(rcAll.right + kButtonGap, rc.top, rcAll.right + kButtonGap + cx, rc.bottom);
    const DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
    struct Button {
        CMUIconButton& button;
        const CString& strText;
        const CRect& rc;
        UINT nID;
        UINT nBitmap;
    } const buttons[] = {
        {m_btnAll, strAll, rcAll, EXPORTSYMBOLLISTSDLG_ALL, EXPORTSYMBOLLISTSDLG_ALLICON},
        {m_btnNone, strNone, rcNone, EXPORTSYMBOLLISTSDLG_NONE, EXPORTSYMBOLLISTSDLG_NONEICON},
    };
    for (const Button& b : buttons) {
        if (!b.button.Create(b.strText, dwStyle, b.rc, this, b.nID))
            continue;
        b.button.SetFont(GetFont());
        b.button.SetStyle(MUUI_ICONBUTTON_TEXT, FALSE);
        b.button.SetBitmap(b.nBitmap, kIconSize, kIconSize, 0, kIconMask);
    }
}

void CExportSymbolListsDlg::FillList()
{
    m_list.DeleteAllItems();
    m_records.clear();
    // Without a manager the count is 0, so the list stays empty and OK is disabled.
    const int nCount = m_pMgr != NULL ? m_pMgr->GetMUSymbolListCount(1) : 0;
    for (int i = 0; i < nCount; ++i) {
        MUSymbolListInfo info = {};
        // A record that can't be read is left out, so an index into m_records may differ from the
        // manager's own index.
        if (m_pMgr->GetMUSymbolListInfo(i, &info, 1))
            m_records.push_back(info);
    }
    const CString strSystemMark = LoadResString(EXPORTSYMBOLLISTSDLG_SYSTEMMARK);
    for (size_t i = 0; i < m_records.size(); ++i) {
        const MUSymbolListInfo& info = m_records[i];
        CString strName = TextOf(info.m_szName, sizeof(info.m_szName));
        if (m_pMgr->IsSystemList(&info, 1))
            strName += strSystemMark;
        // The item data, not the row number, ties a row to its record, so the link holds wherever
        // the control places the row.
        const int nItem = m_list.InsertItem(m_list.GetItemCount(), strName);
        m_list.SetItemData(nItem, static_cast<DWORD_PTR>(i));
    }
    UpdateOK();
}

void CExportSymbolListsDlg::CheckAll(BOOL bCheck)
{
    for (int i = 0; i < m_list.GetItemCount(); ++i)
        m_list.SetCheck(i, bCheck);
    // This covers the empty list too, where no row changes and no notification arrives.
    UpdateOK();
}

void CExportSymbolListsDlg::UpdateOK()
{
    // The search stops at the first ticked row.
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
    // OnOK can run again after a cancelled Save As, so it starts from an empty result.
    m_arrNames.RemoveAll();
    CExportPagesDlg::CreateFolderChain(m_strFolder);
    CFileDialog dlg(FALSE, NULL, "*.dsl", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_ALLOWMULTISELECT, kFilter, this);
    CString strTitle = LoadResString(kTitleSaveAs);
    // Only pointers go into m_ofn, so strTitle and m_strFolder must stay alive and unchanged until
    // DoModal returns.
    dlg.m_ofn.lpstrTitle = strTitle;
    dlg.m_ofn.lpstrInitialDir = m_strFolder;
    if (dlg.DoModal() != IDOK)
        return;
    for (int i = 0; i < m_list.GetItemCount(); ++i) {
        const size_t nRecord = static_cast<size_t>(m_list.GetItemData(i));
        // The bounds test keeps item data that matches no record from indexing past the vector.
        if (m_list.GetCheck(i) && nRecord < m_records.size())
            m_arrNames.Add(TextOf(m_records[nRecord].m_szID, sizeof(m_records[nRecord].m_szID)));
    }
    CString strPath = dlg.GetPathName();
    // "C:\Lists\a.dsl" has its last backslash at 8, giving the folder "C:\Lists" and the name
    // "a.dsl". Without a backslash the index is -1: the folder stays as it was and Mid(0) takes
    // the whole text as the name.
    int nSlash = strPath.ReverseFind('\\');
    m_strFolder = nSlash >= 0 ? strPath.Left(nSlash) : m_strFolder;
    m_strFileName = strPath.Mid(nSlash + 1);
    CXTResizeDialog::OnOK();
}
