// What a person does on a settings sheet in a test: the shown page, a
// button of the sheet, a page control's notification, a list's choice, and
// what the controls show.
#pragma once

#include "platform/mfc.h"
#include "platform/mfc/CheckListBox.h"
#include "platform/mfc/PropertySheetCodes.h"
#include "platform/core/UIntArray.h"

#include <vector>

namespace sheetsteps {

inline HWND Page(HWND hSheet)
{
    return reinterpret_cast<HWND>(::SendMessage(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
}
inline void Press(HWND hWnd, int nID)
{
    ::SendMessage(hWnd, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0);
}
// As the control reports it.
inline void Notify(HWND hPage, int nID, UINT nCode)
{
    ::SendMessage(hPage, WM_COMMAND, MAKEWPARAM(nID, nCode), reinterpret_cast<LPARAM>(::GetDlgItem(hPage, nID)));
}
inline void ClickItem(HWND hPage, int nID)
{
    Notify(hPage, nID, BN_CLICKED);
}
inline void SetButton(HWND hPage, int nID, bool bOn)
{
    ::SendMessage(::GetDlgItem(hPage, nID), BM_SETCHECK, bOn ? BST_CHECKED : BST_UNCHECKED, 0);
    ClickItem(hPage, nID);
}
inline bool Checked(HWND hPage, int nID)
{
    return ::SendMessage(::GetDlgItem(hPage, nID), BM_GETCHECK, 0, 0) == BST_CHECKED;
}
inline void Select(HWND hPage, int nID, int nItem)
{
    ::SendMessage(::GetDlgItem(hPage, nID), LB_SETCURSEL, static_cast<WPARAM>(nItem), 0);
    Notify(hPage, nID, LBN_SELCHANGE);
}
inline bool Enabled(HWND hPage, int nID)
{
    return ::IsWindowEnabled(::GetDlgItem(hPage, nID)) != FALSE;
}
inline bool Visible(HWND hPage, int nID)
{
    return (::GetWindowLong(::GetDlgItem(hPage, nID), GWL_STYLE) & WS_VISIBLE) != 0;
}
inline std::vector<DWORD_PTR> ListData(HWND hPage, int nID)
{
    std::vector<DWORD_PTR> data;
    HWND hList = ::GetDlgItem(hPage, nID);
    const int nCount = static_cast<int>(::SendMessage(hList, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < nCount; ++i)
        data.push_back(static_cast<DWORD_PTR>(::SendMessage(hList, LB_GETITEMDATA, static_cast<WPARAM>(i), 0)));
    return data;
}
inline std::vector<CString> ListTexts(HWND hPage, int nID)
{
    std::vector<CString> texts;
    HWND hList = ::GetDlgItem(hPage, nID);
    const int nCount = static_cast<int>(::SendMessage(hList, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < nCount; ++i) {
        char szText[256] = {};
        ::SendMessage(hList, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(szText));
        texts.push_back(szText);
    }
    return texts;
}

// The ticks of a page's check list.
inline std::vector<bool> ListChecks(HWND hPage, int nID)
{
    auto* pList = static_cast<CCheckListBox*>(CWnd::FromHandlePermanent(::GetDlgItem(hPage, nID)));
    std::vector<bool> checks;
    for (int i = 0; pList != nullptr && i < pList->GetCount(); ++i)
        checks.push_back(pList->GetCheck(i) != 0);
    return checks;
}
inline std::vector<UINT> Ids(const CUIntArray& ids)
{
    std::vector<UINT> out;
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        out.push_back(ids[i]);
    return out;
}

} // namespace sheetsteps
