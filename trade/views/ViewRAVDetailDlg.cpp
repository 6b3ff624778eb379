#include "trade/views/ViewRAVDetailDlg.h"

#include "outside/muTrade/Order.h"
#include "outside/muUtil/StrUtil.h"
#include "panes/reports/QuickReportColumns.h"
#include "panes/reports/QuickReportRowTexts.h"
#include "trade/viewbase/MutReportCol.h"

namespace {
const int IDC_DETAIL_FIELDS = 1142;
}

CViewRAVDetailDlg::CViewRAVDetailDlg(int nMode, COrder* pOrder, CWnd* pParent)
    : CDialog(IDD_VIEW_RAVDETAIL, pParent), m_nMode(nMode), m_pOrder(pOrder)
{
}

CViewRAVDetailDlg::~CViewRAVDetailDlg() = default;

void CViewRAVDetailDlg::ShowForOrder(int nMode, const COrder& order, CWnd* pParent)
{
    CViewRAVDetailDlg dialog(nMode, new COrder(order), pParent);
    dialog.DoModal();
}

std::vector<CString> CViewRAVDetailDlg::FieldLines(int nMode, const COrder& order)
{
    std::vector<CString> lines;
    if (nMode != 0 && nMode != 1)
        return lines;
    const CQuickReportColumnTable table = QuickReportColumns(nMode, FALSE);
    for (int i = 0; i < table.nCount; ++i) {
        const COLUMNDESC& column = table.pColumns[i];
        // The check box, the links and the detail link draw themselves.
        if (column.pColumnClass != RUNTIME_CLASS(CMutReportCol) || !column.bSortable)
            continue;
        lines.push_back(CStrUtil::LoadResourceString(column.nCaptionID) + ": "
            + QuickOrderCellText(nMode, order, column.nItemIndex));
    }
    return lines;
}

void CViewRAVDetailDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DETAIL_FIELDS, m_wndFields);
}

BOOL CViewRAVDetailDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_pOrder)
        for (const CString& strLine : FieldLines(m_nMode, *m_pOrder))
            m_wndFields.AddString(strLine);
    return TRUE;
}
