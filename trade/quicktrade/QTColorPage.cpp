/*
 * Edits the ladder's colour pairs and the bar size held in the sheet's setting record. Load turns
 * the record's colour text into m_items and FillList shows them; a colour chosen in the list
 * changes m_items, and Save writes them back as text. m_items therefore stands between the list
 * and the record, and its index is also the list row.
 */
#include "trade/quicktrade/QTColorPage.h"

#include "base/DialogDrawUtil.h"
#include "base/TextUtil.h"
#include "outside/muUtil/UIntArray2.h"
#include "trade/quicktrade/QTSettingDlg.h"

#include <algorithm>

namespace {

const int kList = 1202;
const int kSizeMode = 1242;
const int kSeparator = 1141;
const int kMaxColorWidth = 150;

} // namespace

BEGIN_MESSAGE_MAP(CQTColorPage, CPropertyPage)
    ON_BN_CLICKED(1101, RestoreDefaults)
    ON_CBN_SELENDOK(kSizeMode, OnSizeMode)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CQTColorPage::CQTColorPage(CQTSettingDlg* pSheet) : CPropertyPage(QTCOLORPAGE_IDD), m_pSheet(pSheet) { }

// A row is taken from the stored text when both its values are there. With five stored values,
// rows 0 and 1 use them, while row 2 needs index 5 and falls back to the default pair.
std::vector<std::pair<COLORREF, COLORREF>> CQTColorPage::ReadColorPairs(const CString& strColors)
{
    CUIntArray2 defaults;
    defaults.FromString(CQTSettingNew::DefaultColours());
    CUIntArray2 stored;
    if (!stored.FromString(strColors))
        stored.RemoveAll();
    std::vector<std::pair<COLORREF, COLORREF>> pairs;
    for (INT_PTR i = 0; i < QT_COLOR_ROWS; ++i) {
        const CUIntArray2& from = 2 * i + 1 < stored.GetSize() ? stored : defaults;
        pairs.emplace_back(from[2 * i], from[2 * i + 1]);
    }
    return pairs;
}

void CQTColorPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, kList, m_list);
}

BOOL CQTColorPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // The combo's index is stored as the bar size, 0 to 2, so the order of these captions matters.
    for (UINT nID : { 59760u, 59761u, 59762u })
        SendDlgItemMessage(kSizeMode, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LoadResString(nID).GetString()));
    SendDlgItemMessage(kSizeMode, CB_SETCURSEL, 1);
    for (int i = 0; i < 3; ++i)
        m_list.InsertColumn(i, LoadResString(static_cast<UINT>(59740 + i)), LVCFMT_CENTER, 10);
    m_list.SetColorColumn(1);
    m_list.SetColorColumn(2);
    // The columns must exist before Load fills the rows, and the rows before FitColumns measures
    // their height.
    Load();
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_GRIDLINES);
    m_list.RefreshItemHeight();
    FitColumns();
    if (CHeaderCtrl* pHeader = m_list.GetHeaderCtrl(); pHeader != NULL && m_header.m_hWnd == NULL)
        m_header.SubclassWindow(pHeader->GetSafeHwnd());
    if (m_header.m_hWnd != NULL)
        m_header.FreezeAllColumns();
    m_list.Invalidate();
    // The control only marks the place of the line that OnPaint draws.
    if (CWnd* pMark = GetDlgItem(kSeparator))
        pMark->ShowWindow(SW_HIDE);
    return TRUE;
}

// The two colour columns share what the caption column's text leaves, up to 150 pixels each, and
// the caption column takes the rest. With a width of 400 and a text of 120 they get 140 each; with
// 500 they stop at 150 and the captions get 200.
void CQTColorPage::FitColumns()
{
    CRect rc;
    m_list.GetClientRect(&rc);
    int nWidth = rc.Width();
    CRect rcFirst;
    // The rows reach the bottom but the list has no vertical bar yet, so room is kept for one.
    if (m_list.GetItemCount() > 0 && m_list.GetItemRect(0, &rcFirst, LVIR_BOUNDS)
        && rcFirst.top + rcFirst.Height() * m_list.GetItemCount() >= rc.bottom
        && (m_list.GetStyle() & WS_VSCROLL) == 0)
        nWidth -= ::GetSystemMetrics(SM_CXHSCROLL);
    int nFirst = 0;
    {
        CClientDC dc(&m_list);
        CFont* pOld = dc.SelectObject(m_list.GetFont());
        nFirst = dc.GetTextExtent(CString("國國國國國國國%")).cx;
        dc.SelectObject(pOld);
    }
    const int nColor = std::min(kMaxColorWidth, (nWidth - nFirst) / 2);
    m_list.SetColumnWidth(0, nWidth - 2 * nColor);
    m_list.SetColumnWidth(1, nColor);
    m_list.SetColumnWidth(2, nColor);
}

BOOL CQTColorPage::OnApply() { return Save(); }

void CQTColorPage::Load()
{
    CQTSettingNew* pSetting = m_pSheet->GetSetting();
    if (pSetting == NULL)
        return;
    // A stored size outside 0 to 2 leaves the present choice alone.
    if (pSetting->GetBarSize() >= 0 && pSetting->GetBarSize() < 3) {
        m_nSizeMode = pSetting->GetBarSize();
        SendDlgItemMessage(kSizeMode, CB_SETCURSEL, static_cast<WPARAM>(m_nSizeMode));
    }
    const std::vector<std::pair<COLORREF, COLORREF>> pairs = ReadColorPairs(pSetting->GetColours());
    m_items.clear();
    for (int i = 0; i < QT_COLOR_ROWS; ++i)
        m_items.push_back({ LoadResString(static_cast<UINT>(59743 + i)), pairs[static_cast<size_t>(i)].first,
            pairs[static_cast<size_t>(i)].second, i });
    FillList();
}

void CQTColorPage::FillList()
{
    if (m_list.GetSafeHwnd() == NULL)
        return;
    m_list.DeleteAllItems();
    for (const QTCOLORITEM& item : m_items) {
        m_list.InsertItem(item.nRow, item.strCaption);
        m_list.SetItemColor(item.nRow, 1, item.crBack);
        m_list.SetItemColor(item.nRow, 2, item.crText);
    }
    m_list.Invalidate();
}

// Writes the pairs in row order, first colour then second, which is the order ReadColorPairs
// expects. Without a record there is nothing to store and the page still reports success.
BOOL CQTColorPage::Save()
{
    CQTSettingNew* pSetting = m_pSheet->GetSetting();
    if (pSetting == NULL)
        return TRUE;
    CUIntArray2 colors;
    for (const QTCOLORITEM& item : m_items) {
        colors.Add(item.crBack);
        colors.Add(item.crText);
    }
    pSetting->SetColours(colors.ToString());
    const LRESULT nChoice = SendDlgItemMessage(kSizeMode, CB_GETCURSEL);
    // A combo without a selection answers -1; the last known size is kept then.
    m_nSizeMode = nChoice >= 0 ? static_cast<int>(nChoice) : m_nSizeMode;
    pSetting->SetBarSize(m_nSizeMode);
    return TRUE;
}

// The defaults go into the record at once, without waiting for Save, because Load rebuilds the
// page from the record.
void CQTColorPage::RestoreDefaults()
{
    m_nSizeMode = 1;
    SendDlgItemMessage(kSizeMode, CB_SETCURSEL, 1);
    if (CQTSettingNew* pSetting = m_pSheet->GetSetting()) {
        pSetting->SetColours(CQTSettingNew::DefaultColours());
        pSetting->SetBarSize(1);
    }
    Load();
}

BOOL CQTColorPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) != kList || HIWORD(wParam) != CLC_COLORCHOSEN)
        return CPropertyPage::OnCommand(wParam, lParam);
    int nRow = -1;
    int nCol = -1;
    COLORREF clr = 0;
    // The chosen colour goes into m_items alone; the record gets it at the next Save.
    if (m_list.GetEditCell(&nRow, &nCol) && nRow >= 0 && nRow < static_cast<int>(m_items.size()) && nCol >= 1
        && m_list.GetItemColor(nRow, nCol, &clr)) {
        QTCOLORITEM& item = m_items[static_cast<size_t>(nRow)];
        (nCol == 1 ? item.crBack : item.crText) = clr;
    }
    return TRUE;
}

void CQTColorPage::OnSizeMode()
{
    const LRESULT nChoice = SendDlgItemMessage(kSizeMode, CB_GETCURSEL);
    if (nChoice >= 0)
        m_nSizeMode = static_cast<int>(nChoice);
    m_list.ResetEditCell();
}

void CQTColorPage::OnPaint()
{
    CPaintDC dc(this);
    DrawEtchedLine(&dc, this, kSeparator, 7);
}
