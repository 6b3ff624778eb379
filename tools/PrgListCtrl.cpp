/*
 * Keeps a progress bar and an icon button as child windows over two cells of each list row.
 * CreateRowControls appends one of each per row, so the index in m_bars and m_buttons is the row
 * number. The handlers for scrolling, sizing and header changes let the list act first and then
 * have RepositionRowControls read the new cell rectangles. Deleting all items or destroying the
 * list ends in DestroyRowControls.
 */
#include "tools/PrgListCtrl.h"

#include "platform/controls/HeaderControl.h"

namespace {

// The row buttons' picture: image 0 of a 26 x 16 strip, green transparent.
const UINT kButtonBitmap = 97;
const DWORD kKitButtonStyle = 0x1010;

} // namespace

IMPLEMENT_DYNAMIC(CPrgListCtrl, CSizedListCtrl)

BEGIN_MESSAGE_MAP(CPrgListCtrl, CSizedListCtrl)
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_SIZE()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_DESTROY()
    ON_NOTIFY_REFLECT_EX(LVN_DELETEALLITEMS, OnDeleteAllItems)
    ON_COMMAND_RANGE(PRGLIST_FIRST_BUTTON_ID, PRGLIST_LAST_BUTTON_ID, OnRowButton)
END_MESSAGE_MAP()

CPrgListCtrl::CPrgListCtrl() = default;

CPrgListCtrl::~CPrgListCtrl() = default;

CProgressCtrl* CPrgListCtrl::GetProgressBar(int nRow) const
{
    return nRow >= 0 && nRow < GetRowControlCount() ? m_bars[static_cast<size_t>(nRow)].get() : nullptr;
}

CMUIconButton* CPrgListCtrl::GetRowButton(int nRow) const
{
    return nRow >= 0 && nRow < static_cast<int>(m_buttons.size()) ? m_buttons[static_cast<size_t>(nRow)].get() : nullptr;
}

BOOL CPrgListCtrl::CreateRowControls()
{
    // Both vectors must be empty on entry; otherwise index i would no longer mean row i and window
    // ids would repeat.
    for (int i = 0; i < GetItemCount(); ++i) {
        CRect rc;
        GetSubItemRect(i, m_nProgressColumn, LVIR_BOUNDS, rc);
        auto pBar = std::make_unique<CProgressCtrl>();
        pBar->Create(WS_CHILD | WS_VISIBLE | PBS_SMOOTH, rc, this, PRGLIST_FIRST_BAR_ID + i);
        pBar->SetRange32(0, 100);
        pBar->SetPos(0);
        m_bars.push_back(std::move(pBar));
        GetSubItemRect(i, m_nButtonColumn, LVIR_BOUNDS, rc);
        auto pButton = std::make_unique<CMUIconButton>();
        pButton->Create("", WS_CHILD | WS_VISIBLE, rc, this, PRGLIST_FIRST_BUTTON_ID + i);
        pButton->SetBitmap(kButtonBitmap, 26, 16, 0, RGB(0, 255, 0));
        pButton->SetXButtonStyle(kKitButtonStyle);
        pButton->SetNoFocus(TRUE);
        m_buttons.push_back(std::move(pButton));
    }
    return TRUE;
}

void CPrgListCtrl::DestroyRowControls()
{
    for (auto& pBar : m_bars) {
        if (pBar->GetSafeHwnd() != nullptr)
            pBar->DestroyWindow();
    }
    m_bars.clear();
    for (auto& pButton : m_buttons) {
        if (pButton->GetSafeHwnd() != nullptr)
            pButton->DestroyWindow();
    }
    m_buttons.clear();
}

void CPrgListCtrl::ResetProgress()
{
    // Only the position goes back; a range set through SetProgress stays.
    for (auto& pBar : m_bars)
        pBar->SetPos(0);
}

BOOL CPrgListCtrl::SetProgress(int nRow, int nValue, int nMode)
{
    CProgressCtrl* pBar = GetProgressBar(nRow);
    if (pBar == nullptr)
        return FALSE;
    SetRedraw(FALSE);
    // With SetProgress(2, 40, 1) and then SetProgress(2, 10, 0), the bar of row 2 stands at a
    // quarter.
    if (nMode == 1)
        pBar->SetRange32(0, nValue);
    else
        pBar->SetPos(nValue);
    SetRedraw(TRUE);
    return TRUE;
}

void CPrgListCtrl::RepositionRowControls()
{
    for (int i = 0; i < GetRowControlCount(); ++i) {
        CRect rc;
        GetSubItemRect(i, m_nProgressColumn, LVIR_BOUNDS, rc);
        m_bars[static_cast<size_t>(i)]->MoveWindow(&rc, TRUE);
        m_bars[static_cast<size_t>(i)]->Invalidate();
        if (CMUIconButton* pButton = GetRowButton(i)) {
            GetSubItemRect(i, m_nButtonColumn, LVIR_BOUNDS, rc);
            pButton->MoveWindow(&rc, TRUE);
            pButton->Invalidate();
        }
    }
}

BOOL CPrgListCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const BOOL bResult = CSizedListCtrl::OnNotify(wParam, lParam, pResult);
    const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    // A column's width changes while its divider is dragged and settles when the drag ends; the
    // controls follow at both.
    if (pHeader != nullptr && (pHeader->code == HDN_ITEMCHANGING || pHeader->code == HDN_ENDTRACK))
        RepositionRowControls();
    return bResult;
}

void CPrgListCtrl::OnHScroll(UINT, UINT, CScrollBar*)
{
    // Default lets the list scroll first; before that, GetSubItemRect would still give the old
    // cell positions.
    Default();
    RepositionRowControls();
}

void CPrgListCtrl::OnVScroll(UINT, UINT, CScrollBar*)
{
    Default();
    RepositionRowControls();
}

void CPrgListCtrl::OnSize(UINT nType, int cx, int cy)
{
    CSizedListCtrl::OnSize(nType, cx, cy);
    RepositionRowControls();
}

void CPrgListCtrl::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CSizedListCtrl::OnWindowPosChanged(lpwndpos);
    RepositionRowControls();
}

void CPrgListCtrl::OnDestroy()
{
    // Emptying the vectors first leaves later size or scroll messages nothing to move.
    DestroyRowControls();
    CSizedListCtrl::OnDestroy();
}

BOOL CPrgListCtrl::OnDeleteAllItems(NMHDR*, LRESULT* pResult)
{
    // This notification comes before the rows go, so the controls are removed along with them.
    DestroyRowControls();
    *pResult = 0;
    // FALSE passes the notification on to the parent as well.
    return FALSE;
}

void CPrgListCtrl::OnRowButton(UINT nID)
{
    // Command 6853 gives row 3.
    const int nRow = static_cast<int>(nID) - PRGLIST_FIRST_BUTTON_ID;
    SetItemState(nRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // Posting lets the click finish before the parent acts, and by then the row is already
    // selected.
    if (CWnd* pParent = GetParent())
        pParent->PostMessage(WM_COMMAND, MAKEWPARAM(nID, 0), 0);
}
