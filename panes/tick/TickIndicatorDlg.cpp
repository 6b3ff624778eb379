/*
 * Holds the table of indicators allowed for each symbol type and sub type, and runs the dialog
 * that picks one. The constructor turns the static rows into m_table, and the lookups find a row
 * with FindRow and walk it with ForEachIndicator, so they work without the dialog being shown.
 * When it is shown, FillList offers the allowed indicators and OnOK writes the choice back to
 * m_nShowInd and m_nIndicator. Cancelling leaves both as the constructor set them.
 */
#include "panes/tick/TickIndicatorDlg.h"

#include "base/TextUtil.h"

#include <initializer_list>

namespace {

// Must stay outside the indicator numbers, which GetIndicatorName knows as 0 to 78, or an
// indicator would be read as the start of a range.
const int kRangeMark = 85;
const int kEnd = -1;
const int kAnySubType = 603;
const size_t kRowLength = 84;
const UINT kNameBase = 43300;

struct IndicatorRowDef {
    int nType;
    int nSubType;
    std::initializer_list<int> inds;
};

// The row {85, 1, 8, 78} allows 1 through 8 and then 78. The order within a type matters: the 603
// row of type 6 comes before 301 to 304 because FindRow falls back to the first one. An empty list
// marks a type that is known but allows nothing.
const IndicatorRowDef kRows[] = {
    {1, 603, {85, 1, 8, 78}},
    {2, 603, {85, 9, 15, 45, 85, 17, 18, 5, 6, 19, 20, 85, 23, 35, 7, 8, 65, 66}},
    {3, 603, {85, 9, 12, 5, 6, 19, 20, 85, 23, 36, 7, 8}},
    {4, 603, {9, 10, 11, 12, 31, 32, 33, 34, 35, 7, 8}},
    {5, 603, {}},
    {6, 603, {1, 2, 85, 47, 50, 7, 8, 37, 63, 85, 38, 43}},
    {6, 301, {1, 2, 85, 47, 48, 7, 8, 37, 63}},
    {6, 302, {1, 2, 85, 47, 48, 7, 8, 37, 63}},
    {6, 303, {1, 2, 85, 47, 48, 7, 8, 37, 63}},
    {6, 304, {1, 2, 85, 47, 48, 7, 8, 37, 63}},
    {7, 603, {}},
    {8, 603, {85, 1, 8, 37, 63, 85, 38, 43}},
    {9, 603, {1, 2, 85, 47, 50, 7, 8, 85, 38, 43, 44, 62, 55, 60, 57, 51, 52, 53, 54, 58, 56, 61, 59}},
    {11, 603, {85, 13, 15, 45, 17, 18, 31, 32, 34, 35, 7, 8}},
    {12, 603, {7, 8, 78}},
    {13, 603, {37, 63, 7, 8}},
    {14, 603, {}},
    {15, 603, {9, 10, 11, 12, 31, 32, 33, 34, 35, 7, 8}},
};
const int kFirstEmptyType = 16;
const int kLastEmptyType = 27;

// Walks a row's list to its end, ranges expanded.
template <class F>
void ForEachIndicator(const std::vector<int>& row, F f)
{
    // The callback returns false to end the whole walk, even from within a range.
    for (size_t i = 0; i < row.size() && row[i] != kEnd; ++i) {
        if (row[i] == kRangeMark && i + 2 < row.size()) {
            for (int n = row[i + 1]; n <= row[i + 2]; ++n)
                if (!f(n))
                    return;
            // Skips the two bounds; the loop's own step then passes the mark.
            i += 2;
        } else if (!f(row[i])) {
            return;
        }
    }
}

} // namespace

BEGIN_MESSAGE_MAP(CTickIndicatorDlg, CDialog)
    ON_BN_CLICKED(TICKINDICATORDLG_SHOW, OnShowIndClicked)
    ON_LBN_DBLCLK(TICKINDICATORDLG_LIST, OnListDblClk)
END_MESSAGE_MAP()

CTickIndicatorDlg::CTickIndicatorDlg(int nShowInd, int nSymbolType, int nSubType, int nIndicator, CWnd* pParent)
    : CDialog(TICKINDICATORDLG_IDD, pParent)
    , m_nShowInd(nShowInd)
    , m_nSymbolType(nSymbolType)
    , m_nSubType(nSubType)
    , m_nIndicator(nIndicator)
{
    // Each row is ended by kEnd and filled with it up to 84 entries. A list of 84 or more would
    // lose its end mark in the resize, and the walk would then stop at the row's size.
    auto add = [this](int nType, int nSub, std::initializer_list<int> inds) {
        std::vector<int> row(inds);
        row.push_back(kEnd);
        row.resize(kRowLength, kEnd);
        m_table.emplace(nType, CIndicatorRow(nSub, std::move(row)));
    };
    for (const IndicatorRowDef& def : kRows)
        add(def.nType, def.nSubType, def.inds);
    for (int nType = kFirstEmptyType; nType <= kLastEmptyType; ++nType)
        add(nType, kAnySubType, {});
}

// A multimap keeps equal keys in the order they were added, so range.first is the type's first row
// in kRows. Type 6 with sub type 302 gets its own row, while an unlisted sub type gets the 603
// row. The pointer refers into m_table and lasts as long as this object.
const std::vector<int>* CTickIndicatorDlg::FindRow(int nSymbolType, int nSubType) const
{
    auto range = m_table.equal_range(nSymbolType);
    if (range.first == range.second)
        return NULL;
    for (auto it = range.first; it != range.second; ++it)
        if (it->second.first == nSubType)
            return &it->second.second;
    return &range.first->second.second;
}

BOOL CTickIndicatorDlg::IsIndicatorAllowed(int nSymbolType, int nSubType, int nInd) const
{
    const std::vector<int>* pRow = FindRow(nSymbolType, nSubType);
    BOOL bAllowed = FALSE;
    // The assignment inside the lambda records the comparison, and its negation stops the walk at
    // a match. For type 1, indicator 8 stops there with TRUE, while 9 runs to the end and leaves
    // FALSE.
    if (pRow != NULL)
        ForEachIndicator(*pRow, [&](int n) { return !(bAllowed = n == nInd); });
    return bAllowed;
}

int CTickIndicatorDlg::GetDefaultIndicator(int nSymbolType, int nSubType) const
{
    const std::vector<int>* pRow = FindRow(nSymbolType, nSubType);
    if (pRow == NULL)
        return TICKINDICATOR_UNKNOWN_TYPE;
    // Stays 0 when the row is empty, which keeps a known type such as 5 apart from one without
    // rows, such as 10. Type 2 gives 9, the start of its first range.
    int nFirst = 0;
    ForEachIndicator(*pRow, [&](int n) {
        nFirst = n;
        return false;
    });
    return nFirst;
}

std::vector<int> CTickIndicatorDlg::GetAllowedIndicators(int nSymbolType, int nSubType) const
{
    std::vector<int> inds;
    if (const std::vector<int>* pRow = FindRow(nSymbolType, nSubType))
        ForEachIndicator(*pRow, [&](int n) {
            inds.push_back(n);
            return true;
        });
    return inds;
}

// Names 0 to 68 have consecutive resource IDs, so 8 is 43308; from 69 on the table supplies them,
// so 72 is 43369. Other numbers give an empty string. The table needs one entry for each number
// from 69 to 78.
CString CTickIndicatorDlg::GetIndicatorName(int nInd)
{
    static const UINT kLateNames[] = {43399, 43725, 43726, 43369, 43727, 43730, 43731, 43732, 43733, 43734};
    if (nInd >= 0 && nInd <= 68)
        return LoadResString(kNameBase + static_cast<UINT>(nInd));
    if (nInd >= 69 && nInd <= 78)
        return LoadResString(kLateNames[nInd - 69]);
    return CString();
}

void CTickIndicatorDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, TICKINDICATORDLG_SHOW, m_btnShow);
    DDX_Control(pDX, TICKINDICATORDLG_LIST, m_lstIndicators);
}

BOOL CTickIndicatorDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches the two control members; they cannot be
    // used before it.
    CDialog::OnInitDialog();
    m_btnShow.SetCheck(m_nShowInd ? BST_CHECKED : BST_UNCHECKED);
    m_lstIndicators.EnableWindow(m_nShowInd != 0);
    FillList();
    return TRUE;
}

void CTickIndicatorDlg::FillList()
{
    for (int nInd : GetAllowedIndicators(m_nSymbolType, m_nSubType)) {
        const int nItem = m_lstIndicators.AddString(GetIndicatorName(nInd));
        // The indicator number travels with the item, so reading a choice does not depend on its
        // position in the list.
        if (nItem >= 0)
            m_lstIndicators.SetItemData(nItem, static_cast<DWORD_PTR>(nInd));
    }
    // A known indicator is selected only while the indicator is shown; with none set, the first
    // entry is selected in either state.
    if (m_nIndicator != 0) {
        if (!m_nShowInd)
            return;
        for (int i = 0; i < m_lstIndicators.GetCount(); ++i)
            if (static_cast<int>(m_lstIndicators.GetItemData(i)) == m_nIndicator)
                m_lstIndicators.SetCurSel(i);
    } else if (m_lstIndicators.GetCount() > 0) {
        m_lstIndicators.SetCurSel(0);
    }
}

// Either way the click clears the selection, so OnOK falls back on the earlier indicator unless
// the user picks again.
void CTickIndicatorDlg::OnShowIndClicked()
{
    m_lstIndicators.SetCurSel(-1);
    m_lstIndicators.EnableWindow(m_btnShow.GetCheck() == BST_CHECKED);
}

void CTickIndicatorDlg::OnListDblClk()
{
    if (m_lstIndicators.GetCurSel() >= 0)
        OnOK();
}

void CTickIndicatorDlg::OnOK()
{
    m_nShowInd = m_btnShow.GetCheck() == BST_CHECKED ? 1 : 0;
    // Without a selection the earlier indicator stays: 9 is still 9 after the check box was
    // clicked. If it was 0 the first entry is taken, and an empty list gives 0.
    const int nSel = m_lstIndicators.GetCurSel();
    if (nSel >= 0)
        m_nIndicator = static_cast<int>(m_lstIndicators.GetItemData(nSel));
    else if (m_lstIndicators.GetCount() == 0)
        m_nIndicator = 0;
    else if (m_nIndicator == 0)
        m_nIndicator = static_cast<int>(m_lstIndicators.GetItemData(0));
    CDialog::OnOK();
}
