// What CListBox and CComboBox, two controls over one list of items, share.
#pragma once

#include "platform/controls/ListBoxControl.h"
#include "platform/core/String.h"
#include "platform/user/Messages.h"
#include "platform/user/OwnerDraw.h"

// The owner-draw messages the parent hands back to CONTROL, given to its
// virtual functions of the same names; false for any other message.
template <class Control> bool ZulReflectItemDraw(Control& control, UINT message, LPARAM lParam, LRESULT* pResult)
{
    LRESULT result = TRUE;
    switch (message) {
    case WM_DRAWITEM:
        control.DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        break;
    case WM_MEASUREITEM:
        control.MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        break;
    case WM_COMPAREITEM:
        result = control.CompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
        break;
    case WM_DELETEITEM:
        control.DeleteItem(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
        break;
    default:
        return false;
    }
    if (pResult != nullptr)
        *pResult = result;
    return true;
}

// An item's text of LENGTH characters read by READ(buffer) into OUT; empty
// for LB_ERR, which is CB_ERR too: no such item.
template <class Read> void ZulReadItemText(CString& out, int length, Read read)
{
    if (length == LB_ERR) {
        out.Empty();
        return;
    }
    read(out.GetBuffer(length));
    out.ReleaseBuffer(length);
}
