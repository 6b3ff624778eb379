/*
 * Runs a panel with a number field, its spin and a list of captions with values beside them.
 * OnInitDialog fits the controls to the client area, sets how they resize and fills the captions,
 * leaving columns 1 and 3 empty. Typed text is checked in two stages: OnEditUpdate rejects surplus
 * decimals before the text is shown, then OnEditChange limits the value and stores the text that
 * OnEditUpdate falls back on. The button posts a message to the window given to SetNotifyWnd.
 */
#include "panes/option/strategy/StrategyStatDlg.h"

#include "platform/mfc/DataExchange.h"
#include "platform/mfc/MessageMap.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The first of ten consecutive string ids, one per row: row 3 loads 37342. The greek captions run
// on from their own first id in the same way.
const UINT kStatCaptions = 37339;
const int kStatRows = 10;
const UINT kGreekCaptions = 37354;
const int kGreekRows = 5;
// The greeks fill rows 0 to 4, so row 5 stays blank before the ratio.
const int kRatioRow = 6;
const UINT kRatioCaption = 37371;

CString Caption(UINT nID)
{
    CString str;
    str.LoadString(nID);
    return str;
}

} // namespace

BEGIN_MESSAGE_MAP(CStrategyStatDlg, CXTResizeDialog)
ON_WM_SIZE()
ON_WM_DESTROY()
ON_NOTIFY(LVN_ITEMCHANGING, STRATEGY_STAT_LIST, OnListItemChanging)
ON_BN_CLICKED(STRATEGY_STAT_RECALC, OnRecalc)
ON_EN_CHANGE(STRATEGY_STAT_EDIT, OnEditChange)
ON_EN_UPDATE(STRATEGY_STAT_EDIT, OnEditUpdate)
END_MESSAGE_MAP()

CStrategyStatDlg::CStrategyStatDlg(CWnd* pParent) : CXTResizeDialog(IDD, pParent) {}

BOOL CStrategyStatDlg::Create(CWnd* pParent)
{
    return CXTResizeDialog::Create(IDD, pParent);
}

void CStrategyStatDlg::DoDataExchange(CDataExchange* pDX)
{
    CXTResizeDialog::DoDataExchange(pDX);
    DDX_Control(pDX, STRATEGY_STAT_LIST, m_list);
    DDX_Control(pDX, STRATEGY_STAT_SPIN, m_spin);
    DDX_Control(pDX, STRATEGY_STAT_EDIT, m_edit);
}

BOOL CStrategyStatDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches the control members; none of them has a
    // window before it.
    CXTResizeDialog::OnInitDialog();
    // The sizing frame took its border from the client area the template filled.
    CRect rcClient, rc;
    GetClientRect(&rcClient);
    m_list.GetWindowRect(&rc);
    ScreenToClient(&rc);
    m_list.MoveWindow(rc.left, rc.top, std::min(rc.right, rcClient.right) - rc.left, rc.Height());
    if (CWnd* pButton = GetDlgItem(STRATEGY_STAT_RECALC)) {
        pButton->GetWindowRect(&rc);
        ScreenToClient(&rc);
        // Moves the button left only when it comes too near the edge: with a client width of 296,
        // a right edge of 300 gives -6, and one of 290 gives 0.
        rc.OffsetRect(std::min(0, rcClient.right - 2 - rc.right), 0);
        pButton->MoveWindow(rc);
    }
    // The points are shares of the dialog's growth: the list keeps its left edge and stretches to
    // the right, while the button moves with the right edge at its own width.
    SetResize(STRATEGY_STAT_LIST, CXTResizePoint(0, 0), CXTResizePoint(1, 0));
    SetResize(STRATEGY_STAT_RECALC, CXTResizePoint(1, 0), CXTResizePoint(1, 0));
    m_list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_INFOTIP);
    const int formats[4] = {LVCFMT_LEFT, LVCFMT_RIGHT, LVCFMT_LEFT, LVCFMT_RIGHT};
    for (int nFormat : formats)
        m_list.AddColumn("", 0, nFormat);
    for (int nRow = 0; nRow < kStatRows; ++nRow) {
        // Inserting makes the row. The greek and ratio texts below go into these same rows, so
        // their row numbers must stay under kStatRows.
        m_list.InsertItem(nRow, Caption(kStatCaptions + nRow));
        m_list.SetItemText(nRow, 1, "");
    }
    for (int nRow = 0; nRow < kGreekRows; ++nRow) {
        m_list.SetItemText(nRow, 2, Caption(kGreekCaptions + nRow));
        m_list.SetItemText(nRow, 3, "");
    }
    m_list.SetItemText(kRatioRow, 2, Caption(kRatioCaption));
    m_list.SetItemText(kRatioRow, 3, "");
    ResizeColumns();
    m_spin.SetBuddy(&m_edit);
    m_spin.SetRangeAndDelta(STRATEGY_SIGMA_MIN, STRATEGY_SIGMA_MAX, 0.5);
    m_spin.SetPos(2.0);
    // Gives OnEditUpdate a text to return to before anything is typed.
    m_edit.GetWindowText(m_strLastEdit);
    return TRUE;
}

void CStrategyStatDlg::ResizeColumns()
{
    // Sizing can happen while the dialog is being made, before the list is attached.
    if (m_list.GetSafeHwnd() == NULL)
        return;
    CRect rc;
    m_list.GetClientRect(&rc);
    const int nWidth = (rc.Width() - 2 * GetSystemMetrics(SM_CXBORDER)) / 4;
    for (int nColumn = 0; nColumn < 4; ++nColumn)
        m_list.SetColumnWidth(nColumn, nWidth);
}

void CStrategyStatDlg::OnSize(UINT nType, int cx, int cy)
{
    // Remembered so that redraw is switched on again just when it was switched off here.
    const BOOL bList = m_list.GetSafeHwnd() != NULL;
    if (bList)
        m_list.SetRedraw(FALSE);
    CXTResizeDialog::OnSize(nType, cx, cy);
    ResizeColumns();
    if (bList) {
        m_list.SetRedraw(TRUE);
        m_list.Invalidate(TRUE);
        m_list.UpdateWindow();
    }
}

void CStrategyStatDlg::OnDestroy()
{
    CXTResizeDialog::OnDestroy();
}

double CStrategyStatDlg::GetSigma() const
{
    return m_spin.GetSafeHwnd() != NULL ? m_spin.GetPos() : 2.0;
}

void CStrategyStatDlg::SetSigma(double dSigma)
{
    if (m_spin.GetSafeHwnd() == NULL)
        return;
    m_spin.SetPos(dSigma);
    m_edit.SetSel(0, -1);
}

void CStrategyStatDlg::OnListItemChanging(NMHDR*, LRESULT* pResult)
{
    *pResult = 1;
}

void CStrategyStatDlg::OnRecalc()
{
    // Posting returns at once, so the recalculation runs after this click has been handled.
    if (m_hNotifyWnd != NULL)
        ::PostMessage(m_hNotifyWnd, STRATEGY_WM_ANALYSIS, 0x10000, 0);
}

void CStrategyStatDlg::SetEditText(const CString& strText)
{
    m_edit.SetWindowText(strText);
    // SetWindowText puts the caret at the start; typing should go on at the end.
    m_edit.SetSel(strText.GetLength(), strText.GetLength());
}

void CStrategyStatDlg::OnEditChange()
{
    CString strText;
    m_edit.GetWindowText(strText);
    // Text without a leading number, empty text included, reads as 0 and becomes "0.5"; "25"
    // becomes "20".
    const double dValue = strtod(strText, nullptr);
    CString strFixed;
    if (!(dValue > 0))
        strFixed.Format("%.1f", STRATEGY_SIGMA_MIN);
    else if (dValue > STRATEGY_SIGMA_MAX)
        strFixed.Format("%d", static_cast<int>(STRATEGY_SIGMA_MAX));
    // Setting the text raises the change notice again; the nested call finds a value in range and
    // stops there.
    if (!strFixed.IsEmpty() && strFixed != strText)
        SetEditText(strFixed);
    m_edit.GetWindowText(m_strLastEdit);
}

void CStrategyStatDlg::OnEditUpdate()
{
    CString strText;
    m_edit.GetWindowText(strText);
    const int nPoint = strText.ReverseFind('.');
    // One decimal is allowed: "2.55" has two characters after the point, so the last accepted
    // text, such as "2.5", comes back.
    if (nPoint >= 0 && strText.GetLength() - nPoint - 1 > 1)
        SetEditText(m_strLastEdit);
}
