#include "platform/mfc/DataExchange.h"

#include "platform/controls/ButtonControl.h"
#include "platform/controls/ComboBoxControl.h"
#include "platform/controls/DialogCodes.h"
#include "platform/controls/EditControl.h"
#include "platform/controls/ListBoxControl.h"
#include "platform/mfc/UserException.h"

#include "platform/core/NotSupportedException.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace {

CString TextOf(HWND hwnd)
{
    CString text;
    int length = GetWindowTextLength(hwnd);
    GetWindowText(hwnd, text.GetBuffer(length + 1), length + 1);
    text.ReleaseBuffer();
    return text;
}

void Refuse(CDataExchange* pDX, LPCTSTR message)
{
    AfxMessageBox(message, MB_ICONEXCLAMATION);
    pDX->Fail();
}

// Whole text parsed, blanks around allowed; false for anything else or out of range.
bool ParseLong(const CString& text, long long low, long long high, long long& out)
{
    const char* begin = text.GetString();
    char* end = nullptr;
    errno = 0;
    long long value = std::strtoll(begin, &end, 10);
    if (end == begin || errno == ERANGE)
        return false;
    while (*end == ' ' || *end == '\t')
        ++end;
    if (*end != '\0' || value < low || value > high)
        return false;
    out = value;
    return true;
}

void TextSigned(CDataExchange* pDX, int nIDC, long long& value, long long low, long long high, LPCTSTR refusal)
{
    HWND hwnd = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        CString text = TextOf(hwnd);
        text.Trim();
        if (!ParseLong(text, low, high, value))
            Refuse(pDX, refusal);
    } else {
        CString text;
        text.Format("%lld", value);
        SetWindowText(hwnd, text);
    }
}

} // namespace

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd), m_idLastControl(nullptr), m_bEditLastControl(FALSE)
{
}

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    HWND hwnd = GetDlgItem(m_pDlgWnd->GetSafeHwnd(), nIDC);
    if (hwnd == nullptr) {
        std::fprintf(stderr, "dialog data exchange: no control %d\n", nIDC);
        AfxThrowNotSupportedException();
    }
    m_idLastControl = hwnd;
    m_bEditLastControl = FALSE;
    return hwnd;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    HWND hwnd = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return hwnd;
}

void CDataExchange::Fail()
{
    if (!m_bSaveAndValidate)
        AfxThrowUserException();
    if (m_idLastControl != nullptr) {
        SetFocus(m_idLastControl);
        if (m_bEditLastControl)
            SendMessage(m_idLastControl, EM_SETSEL, 0, -1);
    }
    AfxThrowUserException();
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hwnd = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = TextOf(hwnd);
    else
        SetWindowText(hwnd, value);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    long long v = value;
    TextSigned(pDX, nIDC, v, INT_MIN, INT_MAX, "Please enter an integer.");
    value = static_cast<int>(v);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, long& value)
{
    long long v = value;
    TextSigned(pDX, nIDC, v, LONG_MIN, LONG_MAX, "Please enter an integer.");
    value = static_cast<long>(v);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    long long v = value;
    TextSigned(pDX, nIDC, v, 0, UINT_MAX, "Please enter a positive integer.");
    value = static_cast<UINT>(v);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    HWND hwnd = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        CString text = TextOf(hwnd);
        text.Trim();
        const char* begin = text.GetString();
        char* end = nullptr;
        errno = 0;
        double parsed = std::strtod(begin, &end);
        if (end == begin || *end != '\0' || errno == ERANGE)
            Refuse(pDX, "Please enter a number.");
        value = parsed;
    } else {
        CString text;
        text.Format("%.15g", value);
        SetWindowText(hwnd, text);
    }
}

void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hwnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(SendMessage(hwnd, BM_GETCHECK, 0, 0));
    else
        SendMessage(hwnd, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hwnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = -1;
    int index = 0;
    for (HWND button = hwnd; button != nullptr; button = GetWindow(button, GW_HWNDNEXT)) {
        if (button != hwnd && (GetWindowLongPtr(button, GWL_STYLE) & WS_GROUP))
            break;
        if (!(SendMessage(button, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON))
            continue;
        if (pDX->m_bSaveAndValidate) {
            if (SendMessage(button, BM_GETCHECK, 0, 0) == BST_CHECKED)
                value = index;
        } else {
            SendMessage(button, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        ++index;
    }
}

void AFXAPI DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND hwnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(SendMessage(hwnd, CB_GETCURSEL, 0, 0));
    else
        SendMessage(hwnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void AFXAPI DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hwnd = pDX->PrepareCtrl(nIDC);
    const bool dropList = (GetWindowLongPtr(hwnd, GWL_STYLE) & 0x3) == CBS_DROPDOWNLIST;
    if (pDX->m_bSaveAndValidate) {
        value = TextOf(hwnd);
        return;
    }
    if (SendMessage(hwnd, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString())) ==
            CB_ERR &&
        !dropList)
        SetWindowText(hwnd, value);
}

void AFXAPI DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND hwnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(SendMessage(hwnd, LB_GETCURSEL, 0, 0));
    else
        SendMessage(hwnd, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    if (rControl.m_hWnd != nullptr)
        return;
    HWND hwnd = pDX->PrepareCtrl(nIDC);
    if (!rControl.SubclassWindow(hwnd))
        AfxThrowNotSupportedException();
}

void AFXAPI DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    CString message;
    message.Format("Please enter an integer between %d and %d.", minVal, maxVal);
    Refuse(pDX, message);
}

void AFXAPI DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars)
{
    if (!pDX->m_bSaveAndValidate) {
        if (pDX->m_idLastControl != nullptr && pDX->m_bEditLastControl)
            SendMessage(pDX->m_idLastControl, EM_LIMITTEXT, static_cast<WPARAM>(nChars), 0);
        return;
    }
    if (value.GetLength() <= nChars)
        return;
    CString message;
    message.Format("Enter no more than %d characters.", nChars);
    Refuse(pDX, message);
}
