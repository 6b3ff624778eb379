/*
 * Shows the lists of both kinds in one box and returns the kind and id of the row picked.
 * OnInitDialog adds a box row and an m_rows entry together, so a row number indexes both as long
 * as the box keeps insertion order. DoSelectUI passes the caller's choice in and overwrites it
 * only after OK.
 */
#include "outside/muSymbol/SymbolListChooserDlg.h"

#include "outside/muSymbol/MUSymbolListMgr.h"
#include "platform/mfc.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CSymbolListChooserDlg, CDialog)

namespace {

// The chooser's template in the language packs.
const UINT kTemplate = 47197;
const int kList = 1001;
const int kKinds[] = {1, 6};

} // namespace

BEGIN_MESSAGE_MAP(CSymbolListChooserDlg, CDialog)
    ON_LBN_DBLCLK(kList, OnListDblClk)
END_MESSAGE_MAP()

CSymbolListChooserDlg::CSymbolListChooserDlg(const CMUSymbolListMgr& lists, int nType, const CString& strID,
    CWnd* pParent)
    : CDialog(kTemplate, pParent), m_lists(lists), m_nType(nType), m_strID(strID)
{
}

void CSymbolListChooserDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kList, m_list);
}

BOOL CSymbolListChooserDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_rows.clear();
    for (int nKind : kKinds) {
        for (int i = 0; i < m_lists.GetMUSymbolListCount(nKind); ++i) {
            MUSymbolListInfo info = {};
            if (!m_lists.GetMUSymbolListInfo(i, &info, nKind))
                continue;
            CString strID(info.m_szID, static_cast<int>(strnlen(info.m_szID, sizeof(info.m_szID))));
            CString strName(info.m_szName, static_cast<int>(strnlen(info.m_szName, sizeof(info.m_szName))));
            // A list without a name is shown by its id, so that its row is not blank.
            m_list.AddString(strName.IsEmpty() ? strID : strName);
            // Kind and id must both match. The row is the size of m_rows before this entry is
            // appended, so this test has to stay ahead of emplace_back.
            if (nKind == m_nType && strID == m_strID)
                m_list.SetCurSel(static_cast<int>(m_rows.size()));
            m_rows.emplace_back(nKind, strID);
        }
    }
    // Falls back to the first row when the caller's list is not among those shown.
    if (m_list.GetCurSel() < 0 && !m_rows.empty())
        m_list.SetCurSel(0);
    return TRUE;
}

void CSymbolListChooserDlg::OnOK()
{
    const int nItem = m_list.GetCurSel();
    // Without a selection the dialog stays open and the caller's kind and id stay unchanged.
    if (nItem < 0 || nItem >= static_cast<int>(m_rows.size()))
        return;
    m_nType = m_rows[static_cast<size_t>(nItem)].first;
    m_strID = m_rows[static_cast<size_t>(nItem)].second;
    CDialog::OnOK();
}

void CSymbolListChooserDlg::OnListDblClk()
{
    OnOK();
}

BOOL CMUSymbolListMgr::DoSelectUI(CMUSymbolListMgr* pMgr, CSymbolTableMgr*, HWND hOwner, int* pType, CString& strID,
    int, bool)
{
    if (pMgr == nullptr || pType == nullptr)
        return FALSE;
    CSymbolListChooserDlg dlg(*pMgr, *pType, strID, CWnd::FromHandle(hOwner));
    if (dlg.DoModal() != IDOK)
        return FALSE;
    *pType = dlg.GetType();
    strID = dlg.GetID();
    return TRUE;
}
