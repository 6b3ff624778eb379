/*
 * Keeps a combo box's items, selection and text, and draws it on its bar. The text lives in
 * m_strEditText until an edit window exists, and the text helpers are given both.
 * OnBarWindowChanged creates that window on demand, only when m_bDropDown is set, and afterwards
 * moves or hides it with the control. OnSetFocus records the selection and text that OnEditCancel
 * puts back. The drop-down list is a command bar held through the popup base class.
 */
#include "platform/kit/XTPControlComboBox.h"

#include "platform/kit/XTPCommandBar.h"
#include "platform/kit/XTPControlComboBoxEditCtrl.h"
#include "platform/kit/XTPControlComboBoxList.h"
#include "platform/kit/XTPPaintManager.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/SysColors.h"
#include "platform/mfc/DC.h"

IMPLEMENT_DYNCREATE(CXTPControlComboBox, CXTPControlPopup)

namespace {

// Shared by Draw and OnBarWindowChanged, so the edit window stays clear of the arrow.
constexpr int kArrowWidth = 14;

} // namespace

CXTPControlComboBox::CXTPControlComboBox()
    : m_nCurSel(-1), m_bDropDown(FALSE), m_nDropDownWidth(0), m_nDropDownItemCount(12), m_nWidth(100),
      m_nLastSel(-1), m_pEdit(nullptr)
{
    m_controlType = xtpControlComboBox;
    auto* pList = new CXTPControlComboBoxList;
    SetCommandBar(pList);
    // Drops the reference that came with new; the list then lives by the one the popup base holds.
    pList->InternalRelease();
}

CXTPControlComboBox::~CXTPControlComboBox()
{
    // The combo owns the edit object. The window is destroyed first, and the edit class must not
    // delete itself when its window goes, or this would delete it twice.
    if (m_pEdit != nullptr) {
        if (m_pEdit->m_hWnd != nullptr)
            m_pEdit->DestroyWindow();
        delete m_pEdit;
    }
}

int CXTPControlComboBox::AddString(LPCTSTR lpszString)
{
    return InsertString(-1, lpszString);
}

int CXTPControlComboBox::InsertString(int nIndex, LPCTSTR lpszString)
{
    // An index out of range appends, which is how AddString's -1 works; the position actually used
    // is returned.
    if (nIndex < 0 || nIndex > GetCount())
        nIndex = GetCount();
    m_items.insert(m_items.begin() + nIndex, CItem{lpszString != nullptr ? lpszString : "", 0});
    return nIndex;
}

void CXTPControlComboBox::DeleteItem(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    m_items.erase(m_items.begin() + nIndex);
    if (m_nCurSel >= GetCount())
        m_nCurSel = -1;
}

void CXTPControlComboBox::ResetContent()
{
    m_items.clear();
    // Only the index is cleared: the edit text stays, and OnSelChanged is not called.
    m_nCurSel = -1;
}

CString CXTPControlComboBox::GetLBText(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_items[static_cast<size_t>(nIndex)].strText : CString();
}

void CXTPControlComboBox::SetItemData(int nIndex, DWORD_PTR dwData)
{
    if (nIndex >= 0 && nIndex < GetCount())
        m_items[static_cast<size_t>(nIndex)].dwData = dwData;
}

DWORD_PTR CXTPControlComboBox::GetItemData(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_items[static_cast<size_t>(nIndex)].dwData : 0;
}

void CXTPControlComboBox::SetCurSel(int nIndex)
{
    // An index out of range means no selection. Reselecting the current item returns early, so it
    // neither replaces typed text nor calls OnSelChanged.
    int nSel = nIndex >= 0 && nIndex < GetCount() ? nIndex : -1;
    if (nSel == m_nCurSel)
        return;
    m_nCurSel = nSel;
    if (nSel >= 0)
        SetEditText(GetLBText(nSel));
    // Called once index and text are both set, so the handler sees them in step. Clearing the
    // selection also gets here, with the old text kept.
    OnSelChanged();
    RedrawParent();
}

int CXTPControlComboBox::FindStringExact(int nStart, LPCTSTR lpszString) const
{
    CString str = lpszString != nullptr ? lpszString : "";
    // The search starts after nStart and does not wrap: -1 covers the whole list, 2 begins at item
    // 3. Case is ignored.
    for (int i = std::max(0, nStart + 1); i < GetCount(); ++i)
        if (m_items[static_cast<size_t>(i)].strText.CompareNoCase(str) == 0)
            return i;
    return -1;
}

void CXTPControlComboBox::SetWidth(int nWidth)
{
    if (m_nWidth == nWidth)
        return;
    m_nWidth = nWidth;
    DelayLayoutParent();
}

CString CXTPControlComboBox::GetEditText() const
{
    return CXTPControlEditCtrl::GetTextOf(m_pEdit, m_strEditText);
}

void CXTPControlComboBox::SetEditText(LPCTSTR lpszText)
{
    CXTPControlEditCtrl::SetTextOf(m_pEdit, m_strEditText, lpszText);
}

CXTPControlComboBoxList* CXTPControlComboBox::GetComboBoxList() const
{
    // Null when the popup's bar is of another class.
    return DYNAMIC_DOWNCAST(CXTPControlComboBoxList, GetCommandBar());
}

void CXTPControlComboBox::SetComboBoxList(CXTPControlComboBoxList* pList)
{
    SetCommandBar(pList);
    // The caller's reference is taken over here, as in the constructor, so the caller must not
    // release the list again.
    if (pList != nullptr)
        pList->InternalRelease();
}

BOOL CXTPControlComboBox::IsFocused() const
{
    return m_pEdit != nullptr && m_pEdit->m_hWnd != nullptr && ::GetFocus() == m_pEdit->m_hWnd;
}

CSize CXTPControlComboBox::GetSize(CDC* pDC)
{
    int cxCaption = 0;
    // The caption comes on top of m_nWidth: a 40 pixel text with width 100 gives 146.
    if (m_buttonStyle == xtpButtonCaption && !m_strCaption.IsEmpty())
        cxCaption = pDC->GetTextExtent(m_strCaption).cx + 6;
    return CSize(m_nWidth + cxCaption, 22);
}

void CXTPControlComboBox::Draw(CDC* pDC)
{
    CRect rc = GetRect();
    CXTPPaintManager* pPaintManager = GetPaintManager();
    // The box keeps its width at the right edge and the caption gets what is left; with no room
    // left over, no caption is drawn.
    CRect rcBox(rc.right - m_nWidth, rc.top + 1, rc.right, rc.bottom - 1);
    if (rcBox.left > rc.left) {
        CRect rcCaption(rc.left, rc.top, rcBox.left, rc.bottom);
        pPaintManager->DrawControlText(pDC, this, rcCaption, TRUE, FALSE, TRUE, FALSE);
    }
    pPaintManager->Rectangle(pDC, rcBox, GetSelected() ? XPCOLOR_HIGHLIGHT_BORDER : XPCOLOR_EDITCTRLBORDER,
        COLOR_WINDOW);
    CRect rcArrow(rcBox.right - kArrowWidth, rcBox.top + 1, rcBox.right - 1, rcBox.bottom - 1);
    pDC->FillSolidRect(&rcArrow, pPaintManager->GetXtremeColor(GetPopuped() ? XPCOLOR_HIGHLIGHT_PUSHED : XPCOLOR_3DFACE));
    int cx = rcArrow.CenterPoint().x;
    int cy = rcArrow.CenterPoint().y - 1;
    // Three rows, 5, 3 and 1 pixels wide, form an arrow pointing down.
    for (int i = 0; i < 3; ++i)
        pDC->FillSolidRect(cx - 2 + i, cy + i, 5 - 2 * i, 1, pPaintManager->GetXtremeColor(COLOR_BTNTEXT));
    // Once the edit window exists it shows the text itself.
    if (m_pEdit == nullptr || m_pEdit->m_hWnd == nullptr) {
        CRect rcText(rcBox.left + 3, rcBox.top, rcArrow.left - 1, rcBox.bottom);
        pDC->SetBkMode(TRANSPARENT);
        pDC->SetTextColor(pPaintManager->GetXtremeColor(m_bEnabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
        pDC->DrawText(GetEditText(), &rcText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
}

void CXTPControlComboBox::OnClick(BOOL bKeyboard, CPoint pt)
{
    // A mouse press is passed on as a keyboard click, so both take the same path in the base.
    CXTPControlPopup::OnClick(TRUE, pt);
    (void)bKeyboard;
}

void CXTPControlComboBox::OnExecute()
{
    // Goes past CXTPControlPopup to the plain control, so Enter in the edit part runs the command.
    CXTPControl::OnExecute();
}

CXTPControlComboBoxEditCtrl* CXTPControlComboBox::CreateEditControl()
{
    return new CXTPControlComboBoxEditCtrl;
}

void CXTPControlComboBox::OnBarWindowChanged()
{
    // A combo hidden for want of room hides its edit part too.
    if (GetRect().IsRectEmpty()) {
        if (m_pEdit != nullptr && m_pEdit->m_hWnd != nullptr)
            m_pEdit->ShowWindow(SW_HIDE);
        return;
    }
    // The edit window is a child of the bar's window and cannot be made before it.
    if (!m_bDropDown || m_pParent == nullptr || m_pParent->m_hWnd == nullptr)
        return;
    CRect rc = GetRect();
    // With a right edge at 200 and width 100, the box spans 100 to 200, the arrow starts at 186
    // and the edit covers 103 to 184.
    CRect rcEdit(rc.right - m_nWidth + 3, rc.top + 3, rc.right - kArrowWidth - 2, rc.bottom - 3);
    if (m_pEdit == nullptr) {
        m_pEdit = CreateEditControl();
        m_pEdit->m_pControl = this;
    }
    // Object and window are tested apart: the object can outlast its window and is then given a
    // new one, filled from the stored text.
    if (m_pEdit->m_hWnd == nullptr) {
        if (!m_pEdit->Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, rcEdit, m_pParent, 0))
            return;
        m_pEdit->SetFont(GetPaintManager()->GetRegularFont(), FALSE);
        m_pEdit->SetInitialText(m_strEditText);
    } else {
        m_pEdit->MoveWindow(&rcEdit);
        // Shows the window without activating it.
        m_pEdit->ShowWindow(SW_SHOWNA);
    }
}

void CXTPControlComboBox::OnSetFocus(HWND hwndOld)
{
    // Taken at each focus gain, so Escape undoes only what was done since then.
    m_nLastSel = m_nCurSel;
    m_strLastText = GetEditText();
    if (m_pEdit != nullptr && m_pEdit->m_hWnd != nullptr)
        m_pEdit->SetSel(0, -1);
    CXTPControlPopup::OnSetFocus(hwndOld);
}

void CXTPControlComboBox::OnEditCancel()
{
    // GetPopuped is true only with a parent, so m_pParent needs no test of its own.
    if (GetPopuped())
        m_pParent->SetPopuped(-1);
    // Items may have gone since the focus came: a saved 4 with three items left becomes -1. The
    // index is set directly, so OnSelChanged is not called.
    m_nCurSel = m_nLastSel < GetCount() ? m_nLastSel : -1;
    SetEditText(m_strLastText);
    RedrawParent();
}

void CXTPControlComboBox::OnEditChanged()
{
    // Keeps the stored text level with the typing, so it is there for a window made later.
    if (m_pEdit != nullptr && m_pEdit->m_hWnd != nullptr)
        m_pEdit->GetWindowText(m_strEditText);
}

void CXTPControlComboBox::OnSelChanged() {}

void CXTPControlComboBox::Copy(CXTPControl* pControl, BOOL bRecursive)
{
    CXTPControl::Copy(pControl, bRecursive);
    auto* pCombo = DYNAMIC_DOWNCAST(CXTPControlComboBox, pControl);
    // A source of another class passes on only the common settings.
    if (pCombo == nullptr)
        return;
    m_items = pCombo->m_items;
    m_nCurSel = pCombo->m_nCurSel;
    m_bDropDown = pCombo->m_bDropDown;
    m_nDropDownWidth = pCombo->m_nDropDownWidth;
    m_nDropDownItemCount = pCombo->m_nDropDownItemCount;
    m_nWidth = pCombo->m_nWidth;
    // Read through GetEditText, as the source may have an edit window. The window itself is not
    // shared; the copy makes its own when its bar needs one.
    m_strEditText = pCombo->GetEditText();
}
