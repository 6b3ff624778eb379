/*
 * Sends one TB_* message for each call and casts the reply to the method's return type. The object
 * keeps no copy of the bar's state, so m_hWnd has to name the bar's window before a method is
 * used. GetItemRect takes a button's position, while the methods that enable, check, press, hide
 * or read a state take its command id; CommandToIndex leads from the second to the first.
 */
#include "platform/mfc/ToolBarCtrl.h"

#include "platform/mfc/ImageList.h"

IMPLEMENT_DYNAMIC(CToolBarCtrl, CWnd)

CImageList* CToolBarCtrl::SetImageList(CImageList* pImageList)
{
    // The message carries image list handles, not objects: a null pImageList goes out as a null
    // handle, and the handle in the reply is turned back into an object by FromHandle.
    auto hOld = reinterpret_cast<HIMAGELIST>(::SendMessage(m_hWnd, TB_SETIMAGELIST, 0,
        reinterpret_cast<LPARAM>(pImageList != nullptr ? pImageList->GetSafeHandle() : nullptr)));
    return CImageList::FromHandle(hOld);
}

CImageList* CToolBarCtrl::GetImageList() const
{
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(::SendMessage(m_hWnd, TB_GETIMAGELIST, 0, 0)));
}

BOOL CToolBarCtrl::SetBitmapSize(CSize size)
{
    // Width travels in the low word and height in the high word, so each has to fit 16 bits: 16 by
    // 15 goes out as 15 * 65536 + 16 = 983056.
    return static_cast<BOOL>(::SendMessage(m_hWnd, TB_SETBITMAPSIZE, 0, MAKELPARAM(size.cx, size.cy)));
}

BOOL CToolBarCtrl::SetButtonSize(CSize size)
{
    return static_cast<BOOL>(::SendMessage(m_hWnd, TB_SETBUTTONSIZE, 0, MAKELPARAM(size.cx, size.cy)));
}

CSize CToolBarCtrl::GetButtonSize() const
{
    // The reply is packed as in SetButtonSize: 0x00160018 is 24 wide and 22 high.
    auto packed = static_cast<DWORD>(::SendMessage(m_hWnd, TB_GETBUTTONSIZE, 0, 0));
    return CSize(LOWORD(packed), HIWORD(packed));
}

int CToolBarCtrl::GetButtonCount() const
{
    return static_cast<int>(::SendMessage(m_hWnd, TB_BUTTONCOUNT, 0, 0));
}

int CToolBarCtrl::CommandToIndex(UINT nID) const
{
    return static_cast<int>(::SendMessage(m_hWnd, TB_COMMANDTOINDEX, nID, 0));
}

BOOL CToolBarCtrl::GetItemRect(int nIndex, LPRECT lpRect) const
{
    return static_cast<BOOL>(
        ::SendMessage(m_hWnd, TB_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRect)));
}

int CToolBarCtrl::HitTest(LPPOINT ppt) const
{
    return static_cast<int>(::SendMessage(m_hWnd, TB_HITTEST, 0, reinterpret_cast<LPARAM>(ppt)));
}

BOOL CToolBarCtrl::EnableButton(int nID, BOOL bEnable)
{
    // Only the low word of the flag is sent, here and in the three setters below. Pass TRUE or
    // FALSE, since a masked bit such as 0x10000 would arrive as 0.
    return static_cast<BOOL>(::SendMessage(m_hWnd, TB_ENABLEBUTTON, static_cast<WPARAM>(nID), MAKELPARAM(bEnable, 0)));
}

BOOL CToolBarCtrl::CheckButton(int nID, BOOL bCheck)
{
    return static_cast<BOOL>(::SendMessage(m_hWnd, TB_CHECKBUTTON, static_cast<WPARAM>(nID), MAKELPARAM(bCheck, 0)));
}

BOOL CToolBarCtrl::PressButton(int nID, BOOL bPress)
{
    return static_cast<BOOL>(::SendMessage(m_hWnd, TB_PRESSBUTTON, static_cast<WPARAM>(nID), MAKELPARAM(bPress, 0)));
}

BOOL CToolBarCtrl::HideButton(int nID, BOOL bHide)
{
    return static_cast<BOOL>(::SendMessage(m_hWnd, TB_HIDEBUTTON, static_cast<WPARAM>(nID), MAKELPARAM(bHide, 0)));
}

BOOL CToolBarCtrl::IsButtonEnabled(int nID) const
{
    return static_cast<BOOL>(::SendMessage(m_hWnd, TB_ISBUTTONENABLED, static_cast<WPARAM>(nID), 0));
}

BOOL CToolBarCtrl::IsButtonChecked(int nID) const
{
    return static_cast<BOOL>(::SendMessage(m_hWnd, TB_ISBUTTONCHECKED, static_cast<WPARAM>(nID), 0));
}

BOOL CToolBarCtrl::IsButtonPressed(int nID) const
{
    return static_cast<BOOL>(::SendMessage(m_hWnd, TB_ISBUTTONPRESSED, static_cast<WPARAM>(nID), 0));
}

BOOL CToolBarCtrl::IsButtonHidden(int nID) const
{
    return static_cast<BOOL>(::SendMessage(m_hWnd, TB_ISBUTTONHIDDEN, static_cast<WPARAM>(nID), 0));
}

int CToolBarCtrl::GetState(int nID) const
{
    return static_cast<int>(::SendMessage(m_hWnd, TB_GETSTATE, static_cast<WPARAM>(nID), 0));
}

BOOL CToolBarCtrl::SetState(int nID, UINT nState)
{
    // The bits replace the whole state, so include those that must stay: checking an enabled
    // button takes TBSTATE_ENABLED | TBSTATE_CHECKED, 0x05.
    return static_cast<BOOL>(::SendMessage(m_hWnd, TB_SETSTATE, static_cast<WPARAM>(nID), MAKELPARAM(nState, 0)));
}

DWORD CToolBarCtrl::GetStyle() const
{
    return static_cast<DWORD>(::SendMessage(m_hWnd, TB_GETSTYLE, 0, 0));
}

void CToolBarCtrl::SetStyle(DWORD dwStyle)
{
    ::SendMessage(m_hWnd, TB_SETSTYLE, 0, static_cast<LPARAM>(dwStyle));
}
