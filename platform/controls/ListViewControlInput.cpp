/*
 * Turns mouse presses, keys and header changes into selection, focus, check and width changes, and
 * tells the parent about them. A press hit-tests the point, settles the new selection and leaves a
 * mark in m_pressed for the release to read; movement keys work out a target row and end in the
 * same SelectOnly. The info tip exists only while its style bit is set, follows the row under the
 * mouse as a tool numbered item + 1, and turns that number back into an item when its text is
 * wanted.
 */
#include "platform/controls/ControlWindow.h"
#include "platform/controls/ListView.h"
#include "platform/user/Input.h"
#include "platform/user/Messages.h"
#include "platform/user/Paint.h"
#include "platform/user/Window.h"

#include <algorithm>
#include <cstring>

void CListView::OnButtonDown(UINT message, POINT pt, WPARAM keys)
{
    if (GetFocus() != m_hwnd)
        SetFocus(m_hwnd);
    UINT flags = 0;
    int subItem = 0;
    int item = HitTest(pt, &flags, &subItem);
    // Three kinds of value: the pressed item, -1 for none, and -2 after a double click, which
    // makes OnButtonUp drop one release so that no NM_CLICK follows the NM_DBLCLK.
    m_pressed = item;
    if (item < 0) {
        if (message != WM_RBUTTONDOWN && (keys & (MK_CONTROL | MK_SHIFT)) == 0)
            ClearSelection(-1);
        return;
    }
    RECT box = CheckBoxRect(item);
    if (message == WM_LBUTTONDOWN && HasCheckBoxes() && PtInRect(&box, pt))
        ToggleCheck(item);
    const bool toggle = (keys & MK_CONTROL) != 0 && !SingleSelection() && message == WM_LBUTTONDOWN;
    const bool range = (keys & MK_SHIFT) != 0 && !SingleSelection() && m_selectionMark >= 0;
    if (toggle) {
        // The XOR flips the selected bit and the focus bit is set either way: state 0x0003 becomes
        // 0x0001, and 0x0000 becomes 0x0003.
        ChangeState(item, ((StateOf(item) & LVIS_SELECTED) ^ LVIS_SELECTED) | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        m_selectionMark = item;
    } else if (range) {
        // The mark is not moved here, so further shift clicks stretch from the same row: mark 5
        // and a click on 2 select 2 to 5, then a click on 8 gives 5 to 8.
        int from = std::min(m_selectionMark, item), to = std::max(m_selectionMark, item);
        for (int other = GetNextItem(-1, LVNI_SELECTED); other >= 0; other = GetNextItem(other, LVNI_SELECTED))
            if (other < from || other > to)
                ChangeState(other, 0, LVIS_SELECTED);
        for (int i = from; i <= to; ++i)
            ChangeState(i, LVIS_SELECTED, LVIS_SELECTED);
        ChangeState(item, LVIS_FOCUSED, LVIS_FOCUSED);
    } else if (message == WM_RBUTTONDOWN && (StateOf(item) & LVIS_SELECTED) != 0) {
        // A right press on a selected row moves only the focus; selecting it alone would break up
        // a selection of several rows before a menu could act on it.
        ChangeState(item, LVIS_FOCUSED, LVIS_FOCUSED);
    } else {
        SelectOnly(item);
    }
    if (message == WM_LBUTTONDBLCLK) {
        NMITEMACTIVATE activate = {};
        activate.iItem = item;
        activate.iSubItem = subItem;
        activate.ptAction = pt;
        Notify(NM_DBLCLK, &activate.hdr);
        NMITEMACTIVATE again = activate;
        Notify(LVN_ITEMACTIVATE, &again.hdr);
        m_pressed = -2;
    }
}

void CListView::OnButtonUp(UINT message, POINT pt)
{
    if (m_pressed == -2) {
        m_pressed = -1;
        return;
    }
    UINT flags = 0;
    int subItem = 0;
    int item = HitTest(pt, &flags, &subItem);
    m_pressed = -1;
    NMITEMACTIVATE click = {};
    click.iItem = item;
    click.iSubItem = subItem;
    click.ptAction = pt;
    Notify(message == WM_RBUTTONUP ? NM_RCLICK : NM_CLICK, &click.hdr);
}

void CListView::OnKey(UINT vk)
{
    NMLVKEYDOWN key = {};
    key.wVKey = static_cast<WORD>(vk);
    Notify(LVN_KEYDOWN, &key.hdr);
    if (Count() == 0)
        return;
    int focused = GetNextItem(-1, LVNI_FOCUSED);
    int target = focused;
    switch (vk) {
    case VK_UP:
        target = focused - 1;
        break;
    case VK_DOWN:
        target = focused + 1;
        break;
    case VK_HOME:
        target = 0;
        break;
    case VK_END:
        target = Count() - 1;
        break;
    case VK_PRIOR:
        target = focused - CountPerPage();
        break;
    case VK_NEXT:
        target = focused + CountPerPage();
        break;
    case VK_SPACE:
        if (focused >= 0 && HasCheckBoxes())
            ToggleCheck(focused);
        if (focused >= 0)
            ChangeState(focused, LVIS_SELECTED, LVIS_SELECTED);
        return;
    default:
        return;
    }
    if (focused < 0)
        target = 0;
    // Keeps page and arrow steps inside the list: with 10 items, a page of 5 and the focus on 8,
    // VK_NEXT aims at 13 and lands on 9.
    target = std::max(0, std::min(target, Count() - 1));
    SelectOnly(target);
    EnsureVisible(target);
}

LRESULT CListView::OnHeaderNotify(NMHDR* header)
{
    // The list's parent hears its header first and may refuse a change.
    HWND parent = GetParent(m_hwnd);
    LRESULT answer = parent != nullptr ? SendMessage(parent, WM_NOTIFY, header->idFrom, reinterpret_cast<LPARAM>(header)) : 0;
    const auto* note = reinterpret_cast<const NMHEADER*>(header);
    switch (header->code) {
    case HDN_ITEMCLICK:
        // A header may tell right clicks too (iButton 1); a column click is the left button's.
        if ((Style() & LVS_NOSORTHEADER) == 0 && note->iButton == 0)
            NotifyItem(LVN_COLUMNCLICK, -1, note->iItem, 0, 0, 0);
        return 0;
    case HDN_ITEMCHANGED:
        if (note->pitem != nullptr && (note->pitem->mask & HDI_WIDTH) != 0 && note->iItem >= 0 &&
            note->iItem < static_cast<int>(m_columns.size())) {
            // The list's own copy of the width has to follow the header's, and the scroll bars are
            // brought up to date before the repaint.
            m_columns[static_cast<size_t>(note->iItem)].width = note->pitem->cxy;
            UpdateScrollBars();
            InvalidateRect(m_hwnd, nullptr, TRUE);
        }
        return 0;
    default:
        return answer;
    }
}

void CListView::UpdateInfoTip()
{
    const bool wanted = (m_exStyle & LVS_EX_INFOTIP) != 0;
    if (wanted && m_tip == nullptr) {
        m_tip = CreateWindowEx(0, TOOLTIPS_CLASS, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0, 0, 0, m_hwnd,
            nullptr, nullptr, nullptr);
        SendMessage(m_tip, TTM_SETMAXTIPWIDTH, 0, 300);
        // A new tip window has no tools yet; a number left from an earlier one would make
        // TrackInfoTip delete a tool that was never added.
        m_tipItem = -1;
    } else if (!wanted && m_tip != nullptr) {
        DestroyWindow(m_tip);
        m_tip = nullptr;
    }
}

// The tool follows the item under the mouse, so that moving to another item
// is moving to another tool and its tip is asked for afresh.
void CListView::TrackInfoTip(const MSG& msg)
{
    if (m_tip == nullptr)
        return;
    UINT flags = 0;
    // The casts to short keep the sign: a low word of 0xFFFB is -5, a point left of the client
    // area, not 65531.
    POINT pt = {static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam))};
    int item = (Style() & LVS_TYPEMASK) == LVS_REPORT ? HitTest(pt, &flags, nullptr) : -1;
    if (item != m_tipItem) {
        TOOLINFO ti = {};
        ti.cbSize = sizeof(ti);
        ti.hwnd = m_hwnd;
        if (m_tipItem >= 0) {
            ti.uId = static_cast<UINT_PTR>(m_tipItem) + 1;
            SendMessage(m_tip, TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&ti));
        }
        m_tipItem = item;
        if (item >= 0) {
            ti.uId = static_cast<UINT_PTR>(item) + 1;
            ti.rect = CellRect(item, 0);
            ti.lpszText = LPSTR_TEXTCALLBACK;
            SendMessage(m_tip, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&ti));
        }
    }
    SendMessage(m_tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
}

void CListView::AnswerInfoTip(NMTTDISPINFOA* info)
{
    int item = static_cast<int>(info->hdr.idFrom) - 1;
    info->lpszText = nullptr;
    if (!Valid(item))
        return;
    std::string text = TextOf(item, 0);
    RECT cell = CellRect(item, 0);
    const SIZE extent = TextExtent(text);
    // With a margin of 6, a text 90 pixels wide needs 102 and counts as cut in a column of 100.
    const bool cut = extent.cx + 2 * kCellMargin > cell.right - cell.left;

    std::vector<char> buffer(INFOTIPSIZE, '\0');
    if (cut)
        std::strncpy(buffer.data(), text.c_str(), buffer.size() - 1);
    NMLVGETINFOTIP note = {};
    note.dwFlags = cut ? 0 : LVGIT_UNFOLDED;
    note.pszText = buffer.data();
    note.cchTextMax = static_cast<int>(buffer.size());
    note.iItem = item;
    note.lParam = !OwnerData() ? m_items[static_cast<size_t>(item)].param : 0;
    Notify(LVN_GETINFOTIP, &note.hdr);
    // The parent may have filled the buffer to its last byte, and the assignment below reads up to
    // a terminator.
    buffer.back() = '\0';
    // The tip is given a pointer, so the text moves to a member; the local buffer is gone on
    // return.
    m_tipText = buffer.data();
    if (!m_tipText.empty())
        info->lpszText = m_tipText.data();
}
