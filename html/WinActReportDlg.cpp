#include "html/WinActReportDlg.h"

#include "outside/muTrade/Order.h"

#include <algorithm>

namespace {
const UINT kRowList = 1001;
const UINT kDeleteButton = 1002;

// The list shows lines 2 and 3 without the break that parts them in a toast.
CString WithoutLeadingBreak(const CString& strLine)
{
    return strLine.Left(1) == "\n" ? strLine.Mid(1) : strLine;
}
}

BEGIN_MESSAGE_MAP(CWinActReportDlg, CDialog)
    ON_LBN_SELCHANGE(kRowList, OnRowChosen)
    ON_BN_CLICKED(kDeleteButton, OnDeleteRow)
END_MESSAGE_MAP()

CWinActReportDlg::CWinActReportDlg() : m_hWndNotify(NULL), m_pRowFont(NULL), m_bPlaced(FALSE) { }

CWinActReportDlg::~CWinActReportDlg()
{
    if (m_hWnd != NULL)
        DestroyWindow();
}

BOOL CWinActReportDlg::Create(CWnd* pParent, CWnd* pNotify)
{
    m_hWndNotify = pNotify != NULL ? pNotify->GetSafeHwnd() : NULL;
    return CDialog::Create(IDD, pParent);
}

void CWinActReportDlg::SetRowFont(CFont* pFont)
{
    m_pRowFont = pFont;
    if (CListBox* pList = GetList())
        pList->SetFont(pFont);
}

BOOL CWinActReportDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_list.SubclassDlgItem(kRowList, this);
    if (CListBox* pList = GetList()) {
        if (m_pRowFont != NULL)
            pList->SetFont(m_pRowFont);
        for (const auto& pRow : m_rows)
            AddRowText(*pRow);
    }
    return TRUE;
}

CListBox* CWinActReportDlg::GetList()
{
    return m_list.GetSafeHwnd() != NULL ? &m_list : NULL;
}

void CWinActReportDlg::AddRowText(const CReportRow& row)
{
    CListBox* pList = GetList();
    if (pList == NULL)
        return;
    int nIndex = pList->AddString(row.m_strText);
    pList->SetItemDataPtr(nIndex, const_cast<CReportRow*>(&row));
}

void CWinActReportDlg::AddReport(COrder* pOrder, const CActReportContent& content)
{
    auto pRow = std::make_unique<CReportRow>();
    pRow->m_pOrder.reset(pOrder);
    pRow->m_strText.Format("%s  %s  %s  %s", (LPCTSTR)content.m_strTime, (LPCTSTR)content.m_strHead,
        (LPCTSTR)WithoutLeadingBreak(content.m_strLine2), (LPCTSTR)WithoutLeadingBreak(content.m_strLine3));
    pRow->m_strText.Replace("\n", " ");
    AddRowText(*pRow);
    m_rows.push_back(std::move(pRow));
}

COrder* CWinActReportDlg::FindOrder(LPARAM lRecord) const
{
    auto it = std::find_if(m_rows.begin(), m_rows.end(),
        [lRecord](const auto& pRow) { return reinterpret_cast<LPARAM>(pRow.get()) == lRecord; });
    return it != m_rows.end() ? (*it)->m_pOrder.get() : NULL;
}

BOOL CWinActReportDlg::DeleteReport(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetReportCount())
        return FALSE;
    if (CListBox* pList = GetList())
        pList->DeleteString(static_cast<UINT>(nIndex));
    m_rows.erase(m_rows.begin() + nIndex);
    return TRUE;
}

void CWinActReportDlg::OnRowChosen()
{
    CListBox* pList = GetList();
    int nIndex = pList != NULL ? pList->GetCurSel() : LB_ERR;
    if (nIndex < 0 || nIndex >= GetReportCount())
        return;
    ::PostMessage(m_hWndNotify, WM_ZUL_OPENORDERREPORT, 1, reinterpret_cast<LPARAM>(m_rows[nIndex].get()));
}

void CWinActReportDlg::OnDeleteRow()
{
    CListBox* pList = GetList();
    if (pList != NULL)
        DeleteReport(pList->GetCurSel());
}
