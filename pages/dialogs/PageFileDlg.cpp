#include "pages/dialogs/PageFileDlg.h"

namespace {
const char kSettings[] = "Settings";
const char kDisplayStyle[] = "DisplayStyle";
const int kToolIcon = 16;
const int kSourceIcon = 32;
const COLORREF kIconMask = RGB(255, 0, 255);
const UINT kTools[] = {PAGEFILEDLG_UP, PAGEFILEDLG_DELETE, PAGEFILEDLG_NEWFOLDER, PAGEFILEDLG_RENAME};
} // namespace

BEGIN_MESSAGE_MAP(CPageFileDlg, CXTResizeDialog)
    ON_BN_CLICKED(PAGEFILEDLG_UP, OnMoveUp)
    ON_BN_CLICKED(PAGEFILEDLG_DELETE, OnDeleteItem)
    ON_BN_CLICKED(PAGEFILEDLG_NEWFOLDER, OnNewFolder)
    ON_BN_CLICKED(PAGEFILEDLG_RENAME, OnRenameItem)
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CPageFileDlg::CPageFileDlg(UINT nIDTemplate, CWnd* pParent, UINT nDisplayButton)
    : CXTResizeDialog(nIDTemplate, pParent), m_nDisplayButton(nDisplayButton)
{
}

int CPageFileDlg::GetStoredStyle()
{
    CWinApp* pApp = AfxGetApp();
    return pApp != NULL && pApp->GetProfileInt(kSettings, kDisplayStyle, 0) == 1 ? 1 : 0;
}

void CPageFileDlg::SetStoredStyle(int nStyle)
{
    if (CWinApp* pApp = AfxGetApp())
        pApp->WriteProfileInt(kSettings, kDisplayStyle, nStyle == 1 ? 1 : 0);
}

int CPageFileDlg::DispStyleOf(int nStored)
{
    return nStored == 1 ? MUFOLDER_DISP_DETAIL : MUFOLDER_DISP_LIST;
}

CString CPageFileDlg::KeptFolderUnder(CString& strFolder, const CString& strRoot)
{
    if (strFolder.IsEmpty() || !CMUFolderListCtrl::IsPathUnder(strFolder, strRoot))
        strFolder = strRoot;
    return strFolder;
}

BOOL CPageFileDlg::OnInitDialog()
{
    CXTResizeDialog::OnInitDialog();
    List().SubclassDlgItem(PAGEFILEDLG_LIST, this);
    List().SetNotifyProc(ListNotify, this);
    for (size_t i = 0; i < std::size(kTools); ++i)
        if (m_tools[i].SubclassDlgItem(kTools[i], this))
            m_tools[i].SetBitmap(PAGEFILEDLG_TOOLICONS, kToolIcon, kToolIcon, static_cast<int>(i), kIconMask);
    if (m_nDisplayButton != 0 && m_display.SubclassDlgItem(m_nDisplayButton, this)) {
        m_display.SetBitmap(PAGEFILEDLG_TOOLICONS, kToolIcon, kToolIcon, 4, kIconMask);
        List().SetDispStyle(DispStyleOf(GetStoredStyle()));
    }
    SetResizeRules();
    CSize& size = RememberedSize();
    if (size.cx != 0 && size.cy != 0) {
        SetWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        CenterWindow();
    }
    FillList();
    UpdateButtons();
    return TRUE;
}

void CPageFileDlg::SetResizeRules()
{
    SetResize(PAGEFILEDLG_LIST, XT_ANCHOR_TOPLEFT, XT_ANCHOR_BOTTOMRIGHT);
    SetResize(IDOK, XT_ANCHOR_BOTTOMRIGHT, XT_ANCHOR_BOTTOMRIGHT);
    SetResize(IDCANCEL, XT_ANCHOR_BOTTOMRIGHT, XT_ANCHOR_BOTTOMRIGHT);
    for (UINT nID : kTools)
        SetResize(nID, XT_ANCHOR_TOPRIGHT, XT_ANCHOR_TOPRIGHT);
    if (m_nDisplayButton != 0)
        SetResize(m_nDisplayButton, XT_ANCHOR_TOPRIGHT, XT_ANCHOR_TOPRIGHT);
}

LRESULT CPageFileDlg::ListNotify(CMUFolderListCtrl*, int nCode, LPARAM lData, void* pUser)
{
    auto* pDlg = static_cast<CPageFileDlg*>(pUser);
    return pDlg->m_hWnd != NULL ? pDlg->OnListNotify(nCode, lData) : 0;
}

LRESULT CPageFileDlg::OnListNotify(int nCode, LPARAM)
{
    if (nCode == MUFOLDER_NOTIFY_OPEN)
        OnOK();
    else if (nCode != MUFOLDER_NOTIFY_DRAWITEM)
        UpdateButtons();
    return 0;
}

BOOL CPageFileDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_SYSKEYDOWN && pMsg->wParam == 'I' && NextSource())
        return TRUE;
    return CXTResizeDialog::PreTranslateMessage(pMsg);
}

BOOL CPageFileDlg::IsFolderSelected()
{
    MUFOLDER_ITEMINFO info;
    return List().GetCurSelInfo(info) && info.bFolder;
}

BOOL CPageFileDlg::EnterSelectedFolder()
{
    MUFOLDER_ITEMINFO info;
    if (!List().GetCurSelInfo(info) || !info.bFolder)
        return FALSE;
    List().MoveTo(info.strPath);
    List().SetFocus();
    return TRUE;
}

void CPageFileDlg::EnableItem(UINT nID, BOOL bEnable)
{
    if (CWnd* pItem = GetDlgItem(static_cast<int>(nID)))
        pItem->EnableWindow(bEnable);
}

void CPageFileDlg::SetUpSourceButton(CMUIconButton& button, UINT nID, int nIcon)
{
    if (!button.SubclassDlgItem(nID, this))
        return;
    button.SetStyle(MUUI_ICONBUTTON_TEXT, FALSE);
    button.SetFont(GetFont());
    button.SetBitmap(PAGEFILEDLG_SOURCEICONS, kSourceIcon, kSourceIcon, nIcon, kIconMask);
}

void CPageFileDlg::CheckSourceButtons(UINT nFirst, UINT nLast, UINT nChecked)
{
    for (UINT nID = nFirst; nID <= nLast; ++nID)
        if (CWnd* pButton = GetDlgItem(static_cast<int>(nID)))
            pButton->SendMessage(BM_SETSTATE, nID == nChecked, 0);
}

void CPageFileDlg::OnMoveUp()
{
    List().MoveUp();
    UpdateButtons();
}

void CPageFileDlg::OnDeleteItem()
{
    List().DoDeleteItem(List().GetSelectedIndex());
    UpdateButtons();
}

void CPageFileDlg::OnNewFolder()
{
    List().DoUINewFolder(CString());
    UpdateButtons();
}

void CPageFileDlg::OnRenameItem()
{
    List().DoUIRenameItem(List().GetSelectedIndex());
    UpdateButtons();
}

void CPageFileDlg::OnDisplayMenu()
{
    CMenu menu;
    if (!menu.LoadMenu(PAGEFILEDLG_STYLEMENU))
        return;
    CMenu* pPopup = menu.GetSubMenu(0);
    if (pPopup == NULL)
        return;
    const int nStored = GetStoredStyle();
    pPopup->CheckMenuItem(nStored == 1 ? PAGEFILEDLG_STYLE_DETAIL : PAGEFILEDLG_STYLE_LIST, MF_BYCOMMAND | MF_CHECKED);
    CRect rect;
    m_display.GetWindowRect(&rect);
    const UINT nChosen = static_cast<UINT>(
        pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD, rect.left, rect.bottom, this));
    if (nChosen != PAGEFILEDLG_STYLE_LIST && nChosen != PAGEFILEDLG_STYLE_DETAIL)
        return;
    const int nStyle = nChosen == PAGEFILEDLG_STYLE_DETAIL ? 1 : 0;
    if (m_bStoreStyle)
        SetStoredStyle(nStyle);
    List().SetDispStyle(DispStyleOf(nStyle));
}

BOOL CPageFileDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (m_nDisplayButton != 0 && LOWORD(wParam) == m_nDisplayButton && HIWORD(wParam) == BN_CLICKED) {
        OnDisplayMenu();
        return TRUE;
    }
    return CXTResizeDialog::OnCommand(wParam, lParam);
}

// A sunken one-pixel frame around the list.
void CPageFileDlg::OnPaint()
{
    CPaintDC dc(this);
    if (List().m_hWnd == NULL)
        return;
    CRect rect;
    List().GetWindowRect(&rect);
    ScreenToClient(&rect);
    rect.InflateRect(1, 1);
    dc.Draw3dRect(rect, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
}

void CPageFileDlg::OnSize(UINT nType, int cx, int cy)
{
    CXTResizeDialog::OnSize(nType, cx, cy);
    Invalidate();
}

void CPageFileDlg::OnDestroy()
{
    CRect rect;
    GetWindowRect(&rect);
    RememberedSize() = rect.Size();
    CXTResizeDialog::OnDestroy();
}
