/*
 * Draws and measures a list box's items itself, each an icon with its text, and keeps the icons in
 * a vector that runs parallel to the list's strings by index. AddMenuItem grows both together and
 * then sets the item's height, since the list's own measuring comes too early to see the text.
 * Mouse moves keep a hot index that DrawItem frames, and a selection change is passed on to the
 * owner as a message.
 */
#include "platform/kit/XTMenuListBox.h"

#include "platform/gdi/ImageList.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/SysColors.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/ModuleState.h"
#include "platform/res/Resources.h"
#include "platform/user/SystemMetrics.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CXTMenuListBox, CListBox)

BEGIN_MESSAGE_MAP(CXTMenuListBox, CListBox)
    ON_CONTROL_REFLECT_EX(LBN_SELCHANGE, OnSelChange)
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {
const int kGap = 4;
// A line of the dialog font with its leading.
const int kLineHeight = 20;
}

CXTMenuListBox::~CXTMenuListBox()
{
    for (HICON hIcon : m_icons)
        if (hIcon != NULL)
            ::DestroyIcon(hIcon);
}

BOOL CXTMenuListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CListBox::Create(
        dwStyle | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, rect, pParentWnd, nID);
}

void CXTMenuListBox::SetListBoxTheme(int nTheme)
{
    // Values outside 0 to 2 are pulled to the nearer end, so 5 becomes 2.
    m_nTheme = std::clamp(nTheme, 0, 2);
    if (m_hWnd != nullptr)
        Invalidate();
}

void CXTMenuListBox::ModifyDisplay(DWORD dwRemove, DWORD dwAdd)
{
    // Removal comes first, so a bit in both arguments ends up set. Items added earlier keep the
    // height measured then.
    m_dwDisplay = (m_dwDisplay & ~dwRemove) | dwAdd;
}

COLORREF CXTMenuListBox::FaceColor() const
{
    return m_nTheme == 2 ? ::GetSysColor(COLOR_WINDOW) : ::GetSysColor(COLOR_BTNFACE);
}

int CXTMenuListBox::AddMenuItem(UINT nIconID, LPCTSTR lpszText)
{
    int nIndex = AddString(lpszText != NULL ? lpszText : "");
    if (nIndex < 0)
        return nIndex;
    HICON hIcon = nIconID != 0 ? ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(nIconID)) : NULL;
    // A sorted list may place the string in the middle: inserting at the same index keeps the
    // later icons beside their items. The minimum covers a list that holds more strings than there
    // are icons.
    m_icons.insert(m_icons.begin() + std::min<size_t>(static_cast<size_t>(nIndex), m_icons.size()), hIcon);
    // The list measures an item before it holds its text.
    MEASUREITEMSTRUCT measure = {};
    measure.itemID = static_cast<UINT>(nIndex);
    MeasureItem(&measure);
    SetItemHeight(nIndex, measure.itemHeight);
    return nIndex;
}

void CXTMenuListBox::SetItemIcon(int nIndex, HICON hIcon)
{
    // The list took ownership with the call, so a handle for an index without an entry is
    // destroyed instead of leaking.
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= m_icons.size()) {
        if (hIcon != NULL)
            ::DestroyIcon(hIcon);
        return;
    }
    if (m_icons[static_cast<size_t>(nIndex)] != NULL)
        ::DestroyIcon(m_icons[static_cast<size_t>(nIndex)]);
    m_icons[static_cast<size_t>(nIndex)] = hIcon;
    if (m_hWnd != nullptr)
        Invalidate();
}

HICON CXTMenuListBox::GetItemIcon(int nIndex) const
{
    return nIndex >= 0 && static_cast<size_t>(nIndex) < m_icons.size() ? m_icons[static_cast<size_t>(nIndex)] : NULL;
}

void CXTMenuListBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    const int cyIcon = ::GetSystemMetrics(SM_CYICON);
    int nLines = 1;
    if ((m_dwDisplay & XTMLB_TEXTHEIGHT) != 0 && m_hWnd != nullptr
        && lpMeasureItemStruct->itemID < static_cast<UINT>(GetCount())) {
        CString strText;
        GetText(static_cast<int>(lpMeasureItemStruct->itemID), strText);
        // Remove returns how many breaks it took out, so "a\nb" gives 1 + 1 = 2 lines.
        nLines = 1 + strText.Remove('\n');
    }
    const int nText = nLines * kLineHeight;
    // With a 32 pixel icon and two lines (40), the item is 40 + 8 = 48 high with the icon beside
    // the text and 32 + 40 + 12 = 84 with it above.
    lpMeasureItemStruct->itemHeight = static_cast<UINT>((m_dwDisplay & XTMLB_ICONLEFT) != 0
            ? std::max(cyIcon, nText) + 2 * kGap
            : cyIcon + nText + 3 * kGap);
}

void CXTMenuListBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    CRect rc(lpDrawItemStruct->rcItem);
    const int nItem = static_cast<int>(lpDrawItemStruct->itemID);
    pDC->FillSolidRect(&rc, FaceColor());
    // An empty list can be asked to draw item -1; it gets its background and nothing more.
    if (nItem < 0 || nItem >= GetCount())
        return;
    const BOOL bSelected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    CRect rcFrame = rc;
    rcFrame.DeflateRect(2, 1);
    // Selection wins over the hot frame when an item is both.
    if (bSelected)
        pDC->FillSolidRect(&rcFrame, ::GetSysColor(COLOR_HIGHLIGHT));
    else if (nItem == m_nHot)
        pDC->Draw3dRect(&rcFrame, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
    const int cxIcon = ::GetSystemMetrics(SM_CXICON);
    const int cyIcon = ::GetSystemMetrics(SM_CYICON);
    HICON hIcon = GetItemIcon(nItem);
    CString strText;
    GetText(nItem, strText);
    CRect rcText = rc;
    if ((m_dwDisplay & XTMLB_ICONLEFT) != 0) {
        if (hIcon != NULL)
            ::DrawIconEx(pDC->GetSafeHdc(), rc.left + kGap, rc.top + kGap, hIcon, cxIcon, cyIcon, 0, NULL, DI_NORMAL);
        rcText.left += cxIcon + 2 * kGap;
        rcText.DeflateRect(0, kGap);
    } else {
        if (hIcon != NULL)
            ::DrawIconEx(pDC->GetSafeHdc(), rc.CenterPoint().x - cxIcon / 2, rc.top + kGap, hIcon, cxIcon, cyIcon, 0,
                NULL, DI_NORMAL);
        rcText.top += cyIcon + 2 * kGap;
    }
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(::GetSysColor(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    pDC->DrawText(strText, &rcText, (m_dwDisplay & XTMLB_ICONLEFT) != 0 ? DT_LEFT | DT_NOPREFIX : DT_CENTER | DT_NOPREFIX);
}

BOOL CXTMenuListBox::OnSelChange()
{
    if (CWnd* pOwner = GetOwner())
        pOwner->SendMessage(XTWM_MENULISTBOX_ITEM, static_cast<WPARAM>(GetCurSel()), static_cast<LPARAM>(GetDlgCtrlID()));
    // FALSE lets the parent receive LBN_SELCHANGE as well, after the owner has had its message.
    return FALSE;
}

void CXTMenuListBox::OnMouseMove(UINT nFlags, CPoint point)
{
    BOOL bOutside = TRUE;
    UINT nItem = ItemFromPoint(point, bOutside);
    // ItemFromPoint names the nearest item even for a point that misses them all, so the flag
    // decides.
    int nHot = bOutside ? -1 : static_cast<int>(nItem);
    if (nHot != m_nHot) {
        m_nHot = nHot;
        Invalidate();
        // Leave tracking ends once it has fired, so it is asked for again when the hot item
        // changes.
        TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, m_hWnd, 0};
        ::TrackMouseEvent(&track);
    }
    CListBox::OnMouseMove(nFlags, point);
}

void CXTMenuListBox::OnMouseLeave()
{
    m_nHot = -1;
    Invalidate();
    Default();
}

BOOL CXTMenuListBox::OnEraseBkgnd(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, FaceColor());
    return TRUE;
}
