/*
 * Keeps rows of colours and shows a chosen part of them as list lines. SetRows fills m_rows,
 * ShowLines records in m_lines which row each line stands for, and a colour picked in the list
 * goes back through that mapping into m_rows, from where GetRows copies it out. The derived dialog
 * supplies the first column's title and width, the default colours and the reset.
 */
#include "base/ColorRowsDlg.h"

#include "platform/user/SystemMetrics.h"

#include <algorithm>

namespace {

const int kList = 1202;
const int kReset = 1101;
const UINT kColorTitles = 37012;
const int kMaxColorWidth = 150;

} // namespace

BEGIN_MESSAGE_MAP(CColorRowsDlg, CDialog)
    ON_CONTROL(CLC_COLORCHOSEN, kList, OnListColor)
    ON_BN_CLICKED(kReset, OnReset)
END_MESSAGE_MAP()

CColorRowsDlg::CColorRowsDlg(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent), m_list(this) {}

BOOL CColorRowsDlg::SetRows(int nCount, const ColorRow* pRows)
{
    if (nCount <= 0 || pRows == nullptr)
        return FALSE;
    m_rows.assign(pRows, pRows + nCount);
    return TRUE;
}

int CColorRowsDlg::GetRows(int nCount, ColorRow* pRows) const
{
    if (pRows == nullptr || nCount <= 0)
        return 0;
    const int n = std::min(nCount, static_cast<int>(m_rows.size()));
    std::copy(m_rows.begin(), m_rows.begin() + n, pRows);
    return n;
}

BOOL CColorRowsDlg::SetPalette(int nCol, int nCount, const COLORREF* pColors, COLORREF clrDefault)
{
    if (nCol < 0 || nCol >= 6 || nCount <= 0 || pColors == nullptr)
        return FALSE;
    m_palettes[static_cast<size_t>(nCol)].colors.assign(pColors, pColors + nCount);
    m_palettes[static_cast<size_t>(nCol)].clrDefault = clrDefault;
    return TRUE;
}

int CColorRowsDlg::RowOfLine(int nLine) const
{
    return nLine >= 0 && nLine < GetLineCount() ? m_lines[static_cast<size_t>(nLine)] : -1;
}

BOOL CColorRowsDlg::GetCellPopupInfo(int nLine, int nListCol, int* pCount, const COLORREF** ppColors,
    COLORREF* pDefault, DWORD* pID)
{
    // List column 0 holds the name, so list columns 1 to 6 use palettes 0 to 5. The outputs are
    // filled even when the palette is empty and the result is FALSE.
    if (nListCol < 1 || nListCol > 6)
        return FALSE;
    const Palette& palette = m_palettes[static_cast<size_t>(nListCol - 1)];
    if (pCount != nullptr)
        *pCount = static_cast<int>(palette.colors.size());
    // This points into the palette's own vector, so it holds only until the next SetPalette for
    // that column.
    if (ppColors != nullptr)
        *ppColors = palette.colors.data();
    if (pDefault != nullptr)
        *pDefault = GetDefaultColor(nListCol - 1);
    if (pID != nullptr) {
        const int nRow = RowOfLine(nLine);
        *pID = nRow >= 0 ? m_rows[static_cast<size_t>(nRow)].dwID : 0;
    }
    return !palette.colors.empty();
}

void CColorRowsDlg::SplitWidths(int nWidth, int nFirst, int* pFirstWidth, int* pColorWidth)
{
    // The remainder goes to the first column: 1003 wide with 160 asked gives 843 / 6 = 140 per
    // colour and 163 for the first. A width below nFirst gives colour columns of 0.
    const int nColor = std::max(0, std::min(kMaxColorWidth, (nWidth - nFirst) / 6));
    *pColorWidth = nColor;
    *pFirstWidth = nWidth - 6 * nColor;
}

BOOL CColorRowsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_list.SubclassDlgItem(kList, this);
    CString strTitle;
    strTitle.LoadString(GetFirstTitle());
    m_list.InsertColumn(0, strTitle, LVCFMT_LEFT, 100);
    for (int c = 0; c < 6; ++c) {
        strTitle.LoadString(kColorTitles + static_cast<UINT>(c));
        m_list.InsertColumn(c + 1, strTitle, LVCFMT_CENTER, 60);
        m_list.SetColorColumn(c + 1);
    }
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_GRIDLINES);
    return TRUE;
}

void CColorRowsDlg::ShowLines(const std::vector<int>& rows)
{
    // OnReset passes m_lines itself, which makes this a harmless self-assignment. Each entry must
    // be a valid index into m_rows, as the loop below does not check it.
    m_lines = rows;
    m_list.ResetEditCell();
    m_list.DeleteAllItems();
    for (int nLine = 0; nLine < GetLineCount(); ++nLine) {
        const ColorRow& row = m_rows[static_cast<size_t>(m_lines[static_cast<size_t>(nLine)])];
        m_list.InsertItem(nLine, row.strName);
        for (int c = 0; c < 6; ++c)
            m_list.SetItemColor(nLine, c + 1, row.colors[c]);
    }
}

void CColorRowsDlg::SizeColumns()
{
    CRect client;
    m_list.GetClientRect(&client);
    int nWidth = client.Width();
    // The client width already leaves out a visible scroll bar; one that is needed but not yet
    // there is subtracted here.
    if (m_list.GetCountPerPage() < m_list.GetItemCount() && (m_list.GetStyle() & WS_VSCROLL) == 0)
        nWidth -= ::GetSystemMetrics(SM_CXVSCROLL);
    int nFirst = 0;
    int nColor = 0;
    SplitWidths(nWidth, MeasureFirstColumn(), &nFirst, &nColor);
    m_list.SetColumnWidth(0, nFirst);
    for (int c = 1; c <= 6; ++c)
        m_list.SetColumnWidth(c, nColor);
}

void CColorRowsDlg::OnListColor()
{
    int nLine = -1;
    int nCol = -1;
    COLORREF clr = 0;
    // The edited cell gives a list line, not a row, and the two differ whenever only some rows are
    // shown.
    const int nRow = m_list.GetEditCell(&nLine, &nCol) ? RowOfLine(nLine) : -1;
    if (nRow >= 0 && nCol >= 1 && nCol <= 6 && m_list.GetItemColor(nLine, nCol, &clr))
        m_rows[static_cast<size_t>(nRow)].colors[nCol - 1] = clr;
}

void CColorRowsDlg::OnReset()
{
    ResetRows();
    ShowLines(m_lines);
}
