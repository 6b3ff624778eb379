/*
 * Edits six colours for each symbol list on top of CColorRowsDlg, which holds the rows. On opening
 * it shows every row in order, and a reset refills the rows from the colour set or from the fixed
 * defaults.
 */
#include "base/SymbolColorDlg.h"

#include "base/ColorSet.h"
#include "base/SysParam.h"

#include <numeric>

namespace {

const int kResetBases[6] = {389, 392, 410, 413, 416, 419};

} // namespace

CSymbolColorDlg::CSymbolColorDlg(CWnd* pParent, CColorSet* pColorSet)
    : CColorRowsDlg(SYMBOLCOLORDLG_IDD, pParent), m_pColorSet(pColorSet)
{
}

BOOL CSymbolColorDlg::OnInitDialog()
{
    CColorRowsDlg::OnInitDialog();
    std::vector<int> rows(m_rows.size());
    std::iota(rows.begin(), rows.end(), 0);
    ShowLines(rows);
    SizeColumns();
    return TRUE;
}

int CSymbolColorDlg::MeasureFirstColumn()
{
    GetList().SetColumnWidth(0, LVSCW_AUTOSIZE);
    return GetList().GetColumnWidth(0);
}

COLORREF CSymbolColorDlg::GetDefaultColor(int nCol) const
{
    return CColorSet::GetListSymbolColor(nCol);
}

void CSymbolColorDlg::ResetRows()
{
    if (GetSysParam() == nullptr)
        return;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        for (int c = 0; c < 6; ++c) {
            // The test on i also keeps the index inside kResetBases; later rows, or all rows
            // without a colour set, take the defaults.
            m_rows[i].colors[c] = i < 6 && m_pColorSet != nullptr ? m_pColorSet->GetColor(kResetBases[i] + c)
                                                                  : GetDefaultColor(c);
        }
    }
}
