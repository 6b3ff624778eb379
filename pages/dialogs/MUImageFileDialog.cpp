/*
 * Replaces the file-type list of the system's save dialog with two radio buttons and keeps their
 * choice in m_nFormat. The visible dialog is this window's parent, so the controls are created,
 * measured and moved there. OnInitDialog adds them, widens the frame, and then subclasses it with
 * m_forward, which passes the radios' commands back here to OnFormat. OnDestroy undoes the
 * subclassing.
 */
#include "pages/dialogs/MUImageFileDialog.h"

#include <cstdlib>

#include "base/TextUtil.h"
#include "platform/mfc/CommonDialogIds.h"

IMPLEMENT_DYNAMIC(CMUImageFileDialog, CFileDialog)

namespace {
const UINT kFirstRadio = 9505;
const UINT kCaption = 47252;
const UINT kTypeLabel = 47253;
const UINT kRadioTexts[2] = {47254, 47255};
const UINT kFontFace = 47256;
const int kFontPoints = 90;
const int kRadioPadding = 20;
const int kGap = 5;
} // namespace

BEGIN_MESSAGE_MAP(CMUImageFileDialog, CFileDialog)
    ON_COMMAND_RANGE(kFirstRadio, kFirstRadio + 1, OnFormat)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CMUImageFileDialog::CMUImageFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName,
    DWORD dwFlags, LPCTSTR lpszFilter, int nFormat, CWnd* pParentWnd)
    : CFileDialog(bOpenFileDialog, lpszDefExt, lpszFileName, dwFlags, lpszFilter, pParentWnd), m_nFormat(nFormat)
{
}

BOOL EndsWithNoCase(const CString& strPath, const CString& strExt)
{
    // Right returns the whole text when it is shorter than the extension, so a short path simply
    // compares unequal. Only the tail is lower-cased: "A.BMP" matches ".bmp".
    CString strTail = strPath.Right(strExt.GetLength());
    strTail.MakeLower();
    return strTail == strExt;
}

void AppendExtension(CString& strPath, const CString& strExt)
{
    if (!EndsWithNoCase(strPath, strExt))
        strPath += strExt;
}

LRESULT CMUImageFileDialog::CForwardWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Buttons send their commands to their parent, the frame, whose messages would otherwise not
    // reach this dialog's message map. Everything but the two radio IDs goes on as usual.
    UINT nID = LOWORD(wParam);
    if (message == WM_COMMAND && m_pTarget != NULL && (nID == kFirstRadio || nID == kFirstRadio + 1))
        return m_pTarget->SendMessage(WM_COMMAND, wParam, lParam);
    return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CMUImageFileDialog::OnInitDialog()
{
    BOOL bResult = CFileDialog::OnInitDialog();
    CWnd* pFrame = GetParent();
    if (pFrame == NULL)
        return bResult;
    pFrame->SetWindowText(LoadResString(kCaption));
    if (AddFormatButtons())
        WidenForButtons();
    m_forward.m_pTarget = this;
    m_forward.SubclassWindow(pFrame->GetSafeHwnd());
    return bResult;
}

BOOL CMUImageFileDialog::AddFormatButtons()
{
    CWnd* pFrame = GetParent();
    if (pFrame == NULL)
        return FALSE;
    pFrame->SetDlgItemText(stc2, LoadResString(kTypeLabel));
    CWnd* pTypes = pFrame->GetDlgItem(cmb1);
    // The list is hidden but not destroyed, as its rectangle still places the radios.
    if (pTypes != NULL)
        pTypes->ShowWindow(SW_HIDE);
    // The size is in tenths of a point, so 90 means 9 points.
    m_font.CreatePointFont(kFontPoints, LoadResString(kFontFace));
    for (int i = 0; i < 2; ++i) {
        // The radios start invisible and without size; the layout below measures their texts, then
        // shows them.
        if (!m_radios[i].Create(LoadResString(kRadioTexts[i]), WS_CHILD | BS_RADIOBUTTON, CRect(0, 0, 0, 0), pFrame,
                kFirstRadio + static_cast<UINT>(i)))
            return FALSE;
        m_radios[i].SetFont(&m_font);
    }
    if (pTypes != NULL) {
        CRect rc;
        pTypes->GetWindowRect(&rc);
        pFrame->ScreenToClient(&rc);
        CClientDC dc(pFrame);
        CFont* pOld = dc.SelectObject(&m_font);
        int x = rc.left;
        for (CButton& radio : m_radios) {
            CString strText;
            radio.GetWindowText(strText);
            CSize size = dc.GetTextExtent(strText);
            radio.SetWindowPos(NULL, x, rc.top, size.cx + kRadioPadding, size.cy, SWP_NOZORDER | SWP_SHOWWINDOW);
            // A 60-pixel text gets a button 80 wide, and the next button starts 85 to the right.
            x += size.cx + kRadioPadding + kGap;
        }
        dc.SelectObject(pOld);
    }
    // Any format but 2 checks the first radio.
    m_radios[m_nFormat == 2 ? 1 : 0].SetCheck(BST_CHECKED);
    return TRUE;
}

void CMUImageFileDialog::WidenForButtons()
{
    CWnd* pFrame = GetParent();
    if (pFrame == NULL || m_radios[1].GetSafeHwnd() == NULL)
        return;
    CRect rcRadio;
    m_radios[1].GetWindowRect(&rcRadio);
    pFrame->ScreenToClient(&rcRadio);
    // The right edge of the second radio is the line the list must reach and the buttons must
    // clear.
    const int nRight = rcRadio.right;
    auto rectOf = [&](CWnd* pWnd) {
        CRect rc;
        pWnd->GetWindowRect(&rc);
        pFrame->ScreenToClient(&rc);
        return rc;
    };
    if (CWnd* pList = pFrame->GetDlgItem(lst1)) {
        CRect rc = rectOf(pList);
        if (rc.right < nRight)
            pList->SetWindowPos(NULL, 0, 0, rc.Width() + nRight - rc.right, rc.Height(), SWP_NOZORDER | SWP_NOMOVE);
    }
    int nCancelShift = 0;
    for (int nID : {IDOK, IDCANCEL}) {
        CWnd* pButton = pFrame->GetDlgItem(nID);
        if (pButton == NULL)
            continue;
        CRect rc = rectOf(pButton);
        // With the radios ending at 300, a button at 280 moves by 20 + 5 to 305 and one at 302 by
        // 2 + 5 to 309; from 305 on it stays.
        int nShift = rc.left < nRight + kGap ? std::abs(rc.left - nRight) + kGap : 0;
        if (nShift > 0)
            pButton->SetWindowPos(NULL, rc.left + nShift, rc.top, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
        if (nID == IDCANCEL)
            nCancelShift = nShift;
    }
    // The frame grows by as much as Cancel moved, which keeps the button's distance from the right
    // edge.
    if (nCancelShift > 0) {
        CRect rc;
        pFrame->GetWindowRect(&rc);
        pFrame->SetWindowPos(NULL, 0, 0, rc.Width() + nCancelShift, rc.Height(), SWP_NOZORDER | SWP_NOMOVE);
    }
}

BOOL CMUImageFileDialog::OnFileNameOK()
{
    // For this handler FALSE means that the name is accepted and the dialog may close.
    return FALSE;
}

void CMUImageFileDialog::OnFormat(UINT nID)
{
    // BS_RADIOBUTTON buttons don't check themselves, so both are cleared and the clicked one is
    // set.
    for (CButton& radio : m_radios)
        radio.SetCheck(BST_UNCHECKED);
    // ID 9505 gives 1 and 9506 gives 2, the values GetFormat returns.
    m_nFormat = static_cast<int>(nID - (kFirstRadio - 1));
    m_radios[m_nFormat - 1].SetCheck(BST_CHECKED);
}

void CMUImageFileDialog::OnDestroy()
{
    // The frame gets its former window procedure back before this object's part in it ends.
    if (m_forward.GetSafeHwnd() != NULL)
        m_forward.UnsubclassWindow();
    CFileDialog::OnDestroy();
}
