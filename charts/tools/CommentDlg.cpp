/*
 * Edits a comment's text, font size, style, alignment and colour, and previews them on the chart
 * through the comment tool. Most changes end in RefreshText, which rebuilds the edit's font, reads
 * the controls into the members and calls PreviewText unless the prompt is still showing. Changes
 * that must settle first, such as scrolling or a new size, post WM_COMMENT_REFRESH instead, with
 * wParam saying whether to preview. A thread hook adds the scroll messages of the dialog's
 * children, so it has to be removed when the window goes.
 */
#include "charts/tools/CommentDlg.h"

#include "charts/tools/CommentTool.h"
#include "outside/muCommon/muCommon.h"
#include "platform/mfc/ComboBox.h"
#include "platform/mfc/DataExchange.h"
#include "platform/user/Hooks.h"
#include "platform/user/KeyboardLayout.h"

#include <cstdlib>
#include <cstring>

namespace {

const UINT kPromptText = 60325;
const UINT kEmptyTextMessage = 35088;
const int kTextLimit = 512;
const COLORREF kImageMask = RGB(0, 0, 255);
const int kStyleImageWidth = 20;
const int kAlignImageWidth = 22;
// Indexed by the command's distance from ID_BOLD; MakeFont reads the same bits as bold, italic and
// underline.
const UINT kStyleBits[] = {1, 2, 4};
const int kFontSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36, 48};
const int kTipChars = 80;
// Static because the hook procedure gets no dialog object to work with.
HHOOK s_hScrollHook = NULL;
// The dialog the hook refreshes: scrolls elsewhere on the thread are not its.
HWND s_hHookDialog = NULL;

// The text cut to fit nBytes with its terminator, at a whole UTF-8 character.
CString FitText(const CString& strText, int nBytes)
{
    int nEnd = strText.GetLength();
    if (nEnd < nBytes)
        return strText;
    // One byte is kept for the terminator. With nBytes 80 the cut starts at 79; if the byte there
    // continues a character, it moves back to that character's first byte, so the whole character
    // is dropped.
    nEnd = nBytes - 1;
    while (nEnd > 0 && (static_cast<BYTE>(strText[nEnd]) & 0xC0) == 0x80)
        --nEnd;
    return strText.Left(nEnd);
}

} // namespace

BEGIN_MESSAGE_MAP(CCommentDlg, CDialog)
    ON_EN_SETFOCUS(CCommentDlg::IDC_TEXT, OnTextFocus)
    ON_EN_CHANGE(CCommentDlg::IDC_TEXT, OnTextChange)
    ON_EN_HSCROLL(CCommentDlg::IDC_TEXT, OnTextScroll)
    ON_EN_VSCROLL(CCommentDlg::IDC_TEXT, OnTextScroll)
    ON_CBN_SELENDOK(CCommentDlg::IDC_FONT_SIZE, OnSizeChosen)
    ON_COMMAND_RANGE(CCommentDlg::ID_BOLD, CCommentDlg::ID_UNDERLINE, OnStyleCommand)
    ON_COMMAND_RANGE(CCommentDlg::ID_ALIGN_LEFT, CCommentDlg::ID_ALIGN_RIGHT, OnAlignCommand)
    ON_UPDATE_COMMAND_UI_RANGE(CCommentDlg::ID_BOLD, CCommentDlg::ID_UNDERLINE, OnUpdateStyle)
    ON_UPDATE_COMMAND_UI_RANGE(CCommentDlg::ID_ALIGN_LEFT, CCommentDlg::ID_ALIGN_RIGHT, OnUpdateAlign)
    ON_COMMAND(CCommentDlg::ID_APPLY, OnApply)
    ON_MESSAGE(CCommentColorBtn::WM_COMMENT_COLOR, OnColorPicked)
    ON_MESSAGE(CCommentDlg::WM_COMMENT_REFRESH, OnRefresh)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipText)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CCommentDlg::CCommentDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
    m_strText.LoadString(kPromptText);
}

int CCommentDlg::GetFontSize() const
{
    return std::atoi(m_strSize);
}

void CCommentDlg::SetFontSize(int nSize)
{
    // The size is held twice: the string is exchanged with the combo box and read by GetFontSize,
    // while the number is what MakeFont uses. Both must change together.
    m_strSize.Format("%d", nSize);
    m_nFontSize = nSize;
}

void CCommentDlg::SetTextColor(COLORREF crText)
{
    // The swatch's colour goes to the preview, and m_crText colours the edit in OnCtlColor, so
    // both are set.
    m_btnColor.SetColor(crText);
    m_crText = crText;
}

void CCommentDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_TEXT, m_strText);
    DDX_CBString(pDX, IDC_FONT_SIZE, m_strSize);
}

BOOL CCommentDlg::OnInitDialog()
{
    // The list is filled before the base call, because that call's data exchange selects m_strSize
    // in it.
    for (const int nSize : kFontSizes) {
        CString strSize;
        strSize.Format("%d", nSize);
        SendDlgItemMessage(IDC_FONT_SIZE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(strSize.GetString()));
    }
    CDialog::OnInitDialog();
    if (!CreateBars())
        return TRUE;
    SendDlgItemMessage(IDC_TEXT, EM_LIMITTEXT, kTextLimit);
    MakeFont();
    // Posted, so it runs after initialization; wParam 0 sets the font without a preview.
    PostMessage(WM_COMMENT_REFRESH, 0);
    InstallScrollHook();
    return TRUE;
}

BOOL CCommentDlg::CreateBars()
{
    const DWORD dwBarStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_TOOLTIPS;
    if (!m_barStyle.CreateEx(this, TBSTYLE_FLAT, dwBarStyle, CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR)
        || !m_barStyle.LoadToolBar(IDR_STYLE_BAR)
        || !m_barAlign.CreateEx(this, TBSTYLE_FLAT, dwBarStyle, CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR)
        || !m_barAlign.LoadToolBar(IDR_ALIGN_BAR))
        return FALSE;
    m_btnColor.SetColor(m_crText);
    if (!m_btnColor.Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, IDC_COLOR))
        return FALSE;
    if (m_imgStyle.Create(IDR_STYLE_BAR, kStyleImageWidth, 0, kImageMask))
        m_barStyle.GetToolBarCtrl().SetImageList(&m_imgStyle);
    if (m_imgAlign.Create(IDR_ALIGN_BAR, kAlignImageWidth, 0, kImageMask))
        m_barAlign.GetToolBarCtrl().SetImageList(&m_imgAlign);
    m_barStyle.SetSizes(CSize(kStyleImageWidth + 7, 15 + 7), CSize(kStyleImageWidth, 15));
    m_barAlign.SetSizes(CSize(kAlignImageWidth + 7, 16 + 7), CSize(kAlignImageWidth, 16));
    CWnd* pSize = GetDlgItem(IDC_FONT_SIZE);
    if (pSize == NULL)
        return FALSE;
    CRect rc;
    pSize->GetWindowRect(&rc);
    ScreenToClient(&rc);
    // With the combo box ending at 100, the style bar covers 105 to 198, the alignment bar 203 to
    // 301 and the swatch 301 to 351.
    const int nStyleLeft = rc.right + 5;
    const int nAlignLeft = rc.right + 98 + 5;
    const int nAlignRight = rc.right + 98 + 103;
    m_barStyle.MoveWindow(nStyleLeft, rc.top, 93, rc.Height());
    m_barAlign.MoveWindow(nAlignLeft, rc.top, nAlignRight - nAlignLeft, rc.Height());
    m_btnColor.MoveWindow(nAlignRight, rc.top, 50, rc.Height());
    UpdateBars();
    return TRUE;
}

void CCommentDlg::MakeFont()
{
    CWnd* pEdit = GetDlgItem(IDC_TEXT);
    if (pEdit == NULL)
        return;
    LOGFONT lf;
    std::memset(&lf, 0, sizeof(lf));
    {
        CClientDC dc(this);
        // Points become pixels at the screen's resolution: 12 points at 96 dpi give 16. The minus
        // sign asks for that character height rather than a cell height.
        lf.lfHeight = -CBaseTool::MulDiv(m_nFontSize, dc.GetDeviceCaps(LOGPIXELSY), 72);
    }
    lf.lfWeight = (m_nStyle & 1) != 0 ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = (m_nStyle & 2) != 0 ? 1 : 0;
    lf.lfUnderline = (m_nStyle & 4) != 0 ? 1 : 0;
    // The font object must be empty before it can take a new font.
    m_font.DeleteObject();
    m_font.CreateFontIndirect(&lf);
    pEdit->SetFont(&m_font);
    // Painted in turn after the dialog: one painted ahead would be covered.
    pEdit->Invalidate();
}

void CCommentDlg::RefreshText(BOOL bPreview)
{
    if (GetDlgItem(IDC_TEXT) == NULL)
        return;
    MakeFont();
    UpdateData(TRUE);
    if (m_pTool != NULL && !m_bPrompting && bPreview)
        m_pTool->PreviewText(m_pHostWnd, m_strText, GetFontSize(), m_nAlign, m_btnColor.GetColor(), m_nStyle,
            m_nRecordIndex);
}

void CCommentDlg::UpdateBars()
{
    // Sends the buttons through OnUpdateStyle and OnUpdateAlign, which set their checks from the
    // members; FALSE leaves buttons without a handler enabled.
    if (m_barStyle.GetSafeHwnd() != NULL)
        m_barStyle.OnUpdateCmdUI(this, FALSE);
    if (m_barAlign.GetSafeHwnd() != NULL)
        m_barAlign.OnUpdateCmdUI(this, FALSE);
}

void CCommentDlg::OnOK()
{
    // An untouched prompt counts as empty text, so it is never accepted as a comment. The dialog
    // then stays open with the flag cleared, and the next OK reads what was typed.
    if (m_bPrompting) {
        SetDlgItemText(IDC_TEXT, "");
        m_strText.Empty();
        m_bPrompting = 0;
    } else {
        UpdateData(TRUE);
    }
    if (m_strText.IsEmpty()) {
        muShowMessage(GetSafeHwnd(), kEmptyTextMessage, MB_OK | MB_ICONINFORMATION);
        return;
    }
    LoadKeyboardLayout(CLOSING_LAYOUT, KLF_ACTIVATE);
    CDialog::OnOK();
}

void CCommentDlg::OnCancel()
{
    LoadKeyboardLayout(CLOSING_LAYOUT, KLF_ACTIVATE);
    CDialog::OnCancel();
}

void CCommentDlg::InstallScrollHook()
{
    if (m_bHooked)
        return;
    // This hook type runs after the window has handled its message, so the text has already moved
    // when the refresh is posted.
    if (s_hScrollHook == NULL)
        s_hScrollHook = ::SetWindowsHookEx(WH_CALLWNDPROCRET, ScrollHookProc, NULL, ::GetCurrentThreadId());
    m_bHooked = s_hScrollHook != NULL;
    if (m_bHooked)
        s_hHookDialog = GetSafeHwnd();
}

void CCommentDlg::RemoveScrollHook()
{
    if (!m_bHooked)
        return;
    if (s_hScrollHook != NULL)
        ::UnhookWindowsHookEx(s_hScrollHook);
    s_hScrollHook = NULL;
    s_hHookDialog = NULL;
    m_bHooked = 0;
}

LRESULT CALLBACK CCommentDlg::ScrollHookProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    const auto* pInfo = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (nCode == HC_ACTION && pInfo != NULL && pInfo->message == WM_VSCROLL) {
        const HWND hParent = ::GetParent(pInfo->hwnd);
        // The null test matters: s_hHookDialog is NULL while no dialog is registered, and would
        // otherwise match any window without a parent.
        if (hParent != NULL && hParent == s_hHookDialog)
            ::PostMessage(hParent, WM_COMMENT_REFRESH, 0, 0);
    }
    return ::CallNextHookEx(s_hScrollHook, nCode, wParam, lParam);
}

void CCommentDlg::OnTextFocus()
{
    if (!m_bPrompting)
        return;
    // Only the first focus clears the text; with the flag down, later ones leave the user's words
    // alone.
    m_bPrompting = 0;
    m_strText.Empty();
    SetDlgItemText(IDC_TEXT, "");
    RefreshText(TRUE);
}

void CCommentDlg::OnTextChange()
{
    RefreshText(TRUE);
}

void CCommentDlg::OnTextScroll()
{
    PostMessage(WM_COMMENT_REFRESH, 0);
}

void CCommentDlg::OnSizeChosen()
{
    UpdateData(TRUE);
    // The selection notice arrives before the combo box shows the new choice, so UpdateData still
    // reads the old size. The new one is therefore taken from the list.
    CComboBox size;
    const BOOL bAttached = size.Attach(::GetDlgItem(GetSafeHwnd(), IDC_FONT_SIZE));
    const int nSel = bAttached ? size.GetCurSel() : CB_ERR;
    if (nSel != CB_ERR) {
        size.GetLBText(nSel, m_strSize);
        m_nFontSize = std::atoi(m_strSize);
    }
    // Without this the local wrapper would destroy the combo box window when it goes out of scope.
    if (bAttached)
        size.Detach();
    // RefreshText reads the combo box again, so it has to wait until the new size is shown there;
    // run at once, it would put the old string back into m_strSize.
    PostMessage(WM_COMMENT_REFRESH, 1);
}

void CCommentDlg::OnStyleCommand(UINT nID)
{
    // Each command flips its own bit: bold pressed at style 5 leaves 4, underline alone.
    m_nStyle ^= static_cast<int>(kStyleBits[nID - ID_BOLD]);
    UpdateBars();
    RefreshText(TRUE);
}

void CCommentDlg::OnAlignCommand(UINT nID)
{
    const int nAlign = static_cast<int>(nID - ID_ALIGN_LEFT);
    // Pressing the button of the alignment in force returns to 0, the left one.
    m_nAlign = nAlign == m_nAlign ? 0 : nAlign;
    UpdateBars();
    RefreshText(TRUE);
}

void CCommentDlg::OnUpdateStyle(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck((m_nStyle & static_cast<int>(kStyleBits[pCmdUI->m_nID - ID_BOLD])) != 0);
}

void CCommentDlg::OnUpdateAlign(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(static_cast<int>(pCmdUI->m_nID - ID_ALIGN_LEFT) == m_nAlign);
}

void CCommentDlg::OnApply()
{
    if (m_bPrompting) {
        SetDlgItemText(IDC_TEXT, "");
        m_bPrompting = 0;
    }
    // Unlike OnOK, this passes empty text on to the preview and leaves the dialog open.
    UpdateData(TRUE);
    if (m_pTool != NULL)
        m_pTool->PreviewText(m_pHostWnd, m_strText, GetFontSize(), m_nAlign, m_btnColor.GetColor(), m_nStyle,
            m_nRecordIndex);
}

LRESULT CCommentDlg::OnColorPicked(WPARAM wParam, LPARAM)
{
    // The swatch has stored the pick already; this copy is for OnCtlColor, which runs when
    // RefreshText has the edit repainted.
    m_crText = static_cast<COLORREF>(wParam);
    RefreshText(TRUE);
    return 1;
}

LRESULT CCommentDlg::OnRefresh(WPARAM wParam, LPARAM)
{
    RefreshText(static_cast<BOOL>(wParam));
    return 1;
}

LRESULT CCommentDlg::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    UpdateBars();
    return 0;
}

BOOL CCommentDlg::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* pInfo = reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
    UINT_PTR nID = pNMHDR->idFrom;
    // With this flag idFrom holds a window handle, so the control's ID is looked up from it.
    if ((pInfo->uFlags & TTF_IDISHWND) != 0)
        nID = static_cast<UINT_PTR>(::GetDlgCtrlID(reinterpret_cast<HWND>(nID)));
    CString strText;
    if (nID != 0 && strText.LoadString(static_cast<UINT>(nID))) {
        // The tip is the part after the line break; a string without one is shown whole.
        const int nBreak = strText.Find('\n');
        if (nBreak >= 0)
            strText = strText.Mid(nBreak + 1);
    }
    const CString strTip = FitText(strText, kTipChars);
    // FitText leaves at most 79 bytes, so with the terminator the copy stays within kTipChars.
    std::memcpy(pInfo->szText, strTip.GetString(), static_cast<size_t>(strTip.GetLength()) + 1);
    pInfo->lpszText = pInfo->szText;
    // Raises the tip window above the others without activating, moving or resizing it.
    if (pNMHDR->hwndFrom != NULL)
        ::SetWindowPos(pNMHDR->hwndFrom, HWND_TOP, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
    *pResult = 0;
    return TRUE;
}

HBRUSH CCommentDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH hBrush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    if (pWnd != NULL && pWnd->GetDlgCtrlID() == IDC_TEXT) {
        pDC->SetTextColor(m_crText);
        pDC->SetBkMode(TRANSPARENT);
    }
    return hBrush;
}

void CCommentDlg::OnDestroy()
{
    CDialog::OnDestroy();
    // The child windows still exist here, as a parent gets its destroy message before they do. The
    // handle tests cover a CreateBars that stopped halfway.
    if (m_barStyle.GetSafeHwnd() != NULL)
        m_barStyle.DestroyWindow();
    if (m_barAlign.GetSafeHwnd() != NULL)
        m_barAlign.DestroyWindow();
    if (m_btnColor.GetSafeHwnd() != NULL)
        m_btnColor.DestroyWindow();
    m_font.DeleteObject();
    RemoveScrollHook();
}
