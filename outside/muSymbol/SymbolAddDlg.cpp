/*
 * Fills a combo with the user's lists and hands back the list and group picked. OnInitDialog adds
 * each row through AddChoice, which keeps m_ids and m_groups parallel to the combo, so one row
 * number indexes all three; this holds only while the combo keeps insertion order. OnOK turns the
 * selected row into m_strListID and m_nGroup for the getters.
 */
#include "outside/muSymbol/SymbolAddDlg.h"

#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muSymbol/SymbolListGroups.h"
#include "platform/mfc.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CSymbolAddDlg, CDialog)

CSymbolAddDlg::CSymbolAddDlg(const CMUSymbolListMgr& lists, const CString& strSymbol, const CString& strListID,
    CWnd* pParent, BOOL bGroups)
    : CDialog(MU_IDD_SYMBOLADD, pParent)
    , m_lists(lists)
    , m_strSymbol(strSymbol)
    , m_strListID(strListID)
    , m_bGroups(bGroups)
    , m_nGroup(CSymbolListGroups::kHead)
{
}

void CSymbolAddDlg::AddChoice(const CString& strID, int nGroup, const CString& strText)
{
    m_ids.push_back(strID);
    m_groups.push_back(nGroup);
    m_combo.AddString(strText);
}

void CSymbolAddDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, MU_IDC_ADDLIST, m_combo);
}

BOOL CSymbolAddDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(MU_IDC_ADDSYMBOL, m_strSymbol);
    int nSelect = 0;
    for (int i = 0; i < m_lists.GetMUSymbolListCount(MU_LIST_USER); ++i) {
        MUSymbolListInfo info = {};
        if (!m_lists.GetMUSymbolListInfo(i, &info, MU_LIST_USER))
            continue;
        CString strID(info.m_szID, static_cast<int>(strnlen(info.m_szID, sizeof(info.m_szID))));
        // Taken before AddChoice, so the size is the row about to be added. With bGroups and a
        // first list of two groups, that list fills rows 0 to 2 and the second list's head gets
        // row 3.
        if (strID == m_strListID)
            nSelect = static_cast<int>(m_ids.size());
        const CString strName(info.m_szName, static_cast<int>(strnlen(info.m_szName, sizeof(info.m_szName))));
        AddChoice(strID, CSymbolListGroups::kHead, strName);
        if (!m_bGroups)
            continue;
        CStringArray items;
        CString strCodes;
        m_lists.GetSymbolListIDs(MU_LIST_USER, strID, strCodes, &items);
        std::vector<CString> listItems;
        for (INT_PTR j = 0; j < items.GetSize(); ++j)
            listItems.push_back(items[j]);
        const CSymbolListGroups groups(listItems);
        for (int g = 0; g < groups.GetCount(); ++g)
            AddChoice(strID, g, strName + " - " + groups.GetName(g));
    }
    // With no lists nothing is selected, and OnOK then beeps and keeps the dialog open.
    m_combo.SetCurSel(m_ids.empty() ? -1 : nSelect);
    GotoDlgCtrl(&m_combo);
    // FALSE keeps the focus just set; TRUE would let the dialog manager move it.
    return FALSE;
}

void CSymbolAddDlg::OnOK()
{
    const int nRow = m_combo.GetCurSel();
    if (nRow < 0 || nRow >= static_cast<int>(m_ids.size())) {
        MessageBeep(MB_ICONWARNING);
        return;
    }
    m_strListID = m_ids[static_cast<size_t>(nRow)];
    m_nGroup = m_groups[static_cast<size_t>(nRow)];
    CDialog::OnOK();
}
