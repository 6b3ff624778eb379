/*
 * Turns typed text into a list of server matches and lets the user pick one. Opening the dialog
 * and every edit of the text end in Refill, which runs the static Search and rebuilds the codes
 * and the list box in the same order, so a row number is also an index into the codes. Search
 * keeps no dialog state and can run without a window. OnOK, which a double click also reaches,
 * turns the selected row into the picked symbol.
 */
#include "outside/muSymbol/SymbolSearchDlg.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "platform/mfc.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CSymbolSearchDlg, CDialog)

BEGIN_MESSAGE_MAP(CSymbolSearchDlg, CDialog)
    ON_EN_CHANGE(MU_IDC_SEARCHTEXT, OnTextChange)
    ON_LBN_DBLCLK(MU_IDC_SEARCHLIST, OnListDblClk)
END_MESSAGE_MAP()

namespace {

// A field that fills its whole width has no terminator, so the length is bounded by the field
// size.
CString RecordText(const char* pszText, size_t nSize)
{
    return CString(pszText, static_cast<int>(strnlen(pszText, nSize)));
}

// Copies the texts out and then releases the record buffer, so callers must not read it
// afterwards. The row limit counts what earlier calls already appended.
void Append(BOOL bFound, char* pRecords, int nCount, std::vector<CString>& codes, std::vector<CString>& rows)
{
    for (int i = 0; bFound && i < nCount && static_cast<int>(codes.size()) < MU_SEARCH_MAXROWS; ++i) {
        // Records are stepped by ZN_FINDSYMBOL_SIZE, not by the size of the struct laid over them.
        const ZNSymbolInfo* pInfo = reinterpret_cast<const ZNSymbolInfo*>(pRecords + i * ZN_FINDSYMBOL_SIZE);
        CString code = RecordText(pInfo->m_szCode, sizeof(pInfo->m_szCode));
        codes.push_back(code);
        rows.push_back(code + "  " + RecordText(pInfo->m_szName, sizeof(pInfo->m_szName)));
    }
    ZNFreeBuffer(pRecords);
}

} // namespace

CSymbolSearchDlg::CSymbolSearchDlg(const CMUSymbolListMgr& lists, const CString& strText, CWnd* pParent)
    : CDialog(MU_IDD_SYMBOLSEARCH, pParent)
    , m_lists(lists)
    , m_strText(strText)
{
}

void CSymbolSearchDlg::Search(const CMUSymbolListMgr& lists, const CString& strText, std::vector<CString>& codes,
    std::vector<CString>& rows)
{
    codes.clear();
    rows.clear();
    CString text = strText;
    text.Trim();
    if (text.IsEmpty())
        return;
    CUIntArray order;
    char* pRecords = nullptr;
    int nCount = 0;
    if (!lists.GetDefExchOrder(order)) {
        const BOOL bFound = ZNFindSymbol(text, &pRecords, &nCount, nullptr, FALSE, MU_SEARCH_MAXROWS);
        Append(bFound, pRecords, nCount, codes, rows);
        return;
    }
    // One query per exchange keeps the rows in the user's order. The limit is shared: 150 rows
    // from the first exchange leave room for 50 more.
    for (INT_PTR i = 0; i < order.GetSize() && static_cast<int>(codes.size()) < MU_SEARCH_MAXROWS; ++i) {
        CString exch;
        exch.Format("%u", order[i]);
        const BOOL bFound = ZNFindSymbol2(text, exch, &pRecords, &nCount, nullptr, FALSE, MU_SEARCH_MAXROWS);
        Append(bFound, pRecords, nCount, codes, rows);
    }
}

void CSymbolSearchDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, MU_IDC_SEARCHTEXT, m_edit);
    DDX_Control(pDX, MU_IDC_SEARCHLIST, m_list);
}

BOOL CSymbolSearchDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_edit.SetWindowText(m_strText);
    Refill();
    GotoDlgCtrl(&m_edit);
    m_edit.SetSel(0, -1);
    return FALSE;
}

void CSymbolSearchDlg::Refill()
{
    // Before DoDataExchange has attached the list there is nothing to fill.
    if (m_list.m_hWnd == nullptr)
        return;
    std::vector<CString> rows;
    Search(m_lists, m_strText, m_codes, rows);
    m_list.ResetContent();
    for (const CString& row : rows)
        m_list.AddString(row);
    // With no matches nothing is selected, and OnOK then refuses to close.
    m_list.SetCurSel(rows.empty() ? -1 : 0);
}

void CSymbolSearchDlg::OnTextChange()
{
    if (m_edit.m_hWnd == nullptr)
        return;
    m_edit.GetWindowText(m_strText);
    Refill();
}

void CSymbolSearchDlg::OnListDblClk()
{
    OnOK();
}

BOOL CSymbolSearchDlg::PreTranslateMessage(MSG* pMsg)
{
    // The arrows move through the matches while the text keeps the focus.
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_DOWN || pMsg->wParam == VK_UP)
        && pMsg->hwnd == m_edit.m_hWnd && m_list.GetCount() > 0) {
        const int row = m_list.GetCurSel() + (pMsg->wParam == VK_DOWN ? 1 : -1);
        // At either end the selection stays put, but the key is still consumed so that the caret
        // does not move.
        if (row >= 0 && row < m_list.GetCount())
            m_list.SetCurSel(row);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

void CSymbolSearchDlg::OnOK()
{
    const int row = m_list.GetCurSel();
    if (row < 0 || row >= static_cast<int>(m_codes.size())) {
        MessageBeep(MB_ICONWARNING);
        return;
    }
    m_strSymbol = m_codes[static_cast<size_t>(row)];
    CDialog::OnOK();
}
