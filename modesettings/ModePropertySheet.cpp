/*
 * Provides the common frame of the settings sheets: caption, single-instance handling, page
 * shortcuts and the default buttons. EditCopy drives an edit by copying the caller's data in,
 * running the dialog and copying back on OK. A named sheet registers a window message under its
 * instance name, and a newly opened one uses it to cancel a sheet already running. Once the dialog
 * exists, the OK and Cancel buttons are laid out first, then the default buttons are added and the
 * layout is stretched to fit them.
 */
#include "modesettings/ModePropertySheet.h"

#include "base/AppContext.h"
#include "frame/FrameMgr.h"
#include "modesettings/ModePropertyPage.h"
#include "outside/muUtil/ProcessMsg.h"
#include "outside/muUtil/SingleInstance.h"
#include "panes/ModeData.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CModePropertySheet, CPropertySheet)

namespace {

constexpr UINT kFirstModeName = 36001;
constexpr UINT kCaptionFormat = 36043;
constexpr UINT kOKText = 36041;
constexpr UINT kCancelText = 36042;
constexpr UINT kDefaultsQuestion = 36044;
constexpr UINT kButtonBitmap = 55;
constexpr int kApplyButton = 12321;
constexpr int kHelpButton = 9;
constexpr int kButtonGap = 6;
constexpr UINT kFirstPageMnemonic = 1115;
constexpr UINT kMaxPageMnemonics = 8;

} // namespace

BEGIN_MESSAGE_MAP(CModePropertySheet, CPropertySheet)
    ON_COMMAND(MODESHEET_RESTORE_DEFAULTS, OnRestoreDefaultsCommand)
    ON_COMMAND(MODESHEET_SAVE_DEFAULT, OnSaveAsDefaultCommand)
    ON_COMMAND_RANGE(kFirstPageMnemonic, kFirstPageMnemonic + kMaxPageMnemonics - 1, OnPageMnemonic)
END_MESSAGE_MAP()

void CModePropertySheet::CreatePageMnemonics(std::initializer_list<const char*> captions)
{
    UINT nID = kFirstPageMnemonic;
    for (const char* pszCaption : captions) {
        // Each button is held by pointer, so its address stays the same when the vector grows; MFC
        // ties the window to that address.
        m_pageMnemonics.push_back(std::make_unique<CButton>());
        // IDs run upward from 1115 in caption order, which must match the page order. The message
        // map covers eight of them, 1115 to 1122. The buttons have no size and serve only for
        // their mnemonics.
        m_pageMnemonics.back()->Create(pszCaption, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, nID++);
    }
}

void CModePropertySheet::OnPageMnemonic(UINT nID)
{
    const int nPage = static_cast<int>(nID - kFirstPageMnemonic);
    // A shortcut beyond the last page is ignored.
    if (nPage < GetPageCount())
        SetActivePage(nPage);
}

CModePropertySheet::CModePropertySheet(const CString& strInstance, CWnd* pParent, int nMode)
    : m_strInstance(strInstance)
{
    CString strName;
    // Mode names are consecutive string resources, so mode 5 loads 36006. Outside 0 to 16 the name
    // stays empty and the caption is just the format text around it.
    if (nMode >= 0 && nMode <= 16)
        strName.LoadString(kFirstModeName + static_cast<UINT>(nMode));
    CString strFormat;
    strFormat.LoadString(kCaptionFormat);
    CString strCaption;
    strCaption.Format(strFormat, static_cast<LPCTSTR>(strName));
    // The caption has to be loaded before the sheet can be set up, hence Construct here rather
    // than a base constructor with arguments.
    Construct(strCaption, pParent);
    InitSingleInstance(strInstance);
}

CModePropertySheet::~CModePropertySheet()
{
    m_pSingleInstance.reset();
    m_nInstanceMsg = 0;
}

void CModePropertySheet::InitSingleInstance(const CString& strName)
{
    // An empty name turns single-instance handling off and leaves the message number unset.
    if (strName.IsEmpty())
        return;
    m_pSingleInstance = std::make_unique<CSingleInstance>(strName);
    // Windows returns the same message number for the same string in every process, which lets two
    // sheets with one name reach each other.
    m_nInstanceMsg = ::RegisterWindowMessage(strName);
    CloseOtherInstances();
}

void CModePropertySheet::CloseOtherInstances()
{
    // This runs from the constructor, before the new sheet has a window of its own.
    if (m_pSingleInstance == nullptr || !m_pSingleInstance->IsAnotherInstanceRunning())
        return;
    CProcessMsg msg(m_nInstanceMsg);
    if (msg.IsValid())
        msg.Send(WM_COMMAND, IDCANCEL);
}

LRESULT CModePropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The number is known only at run time. The test for 0 keeps a sheet without an instance name
    // from taking WM_NULL as its message.
    if (m_nInstanceMsg != 0 && message == m_nInstanceMsg)
        return OnInstanceMessage(wParam, lParam);
    return CPropertySheet::WindowProc(message, wParam, lParam);
}

// A zero wParam is answered with the message number itself, and anything but WM_COMMAND is
// ignored. For WM_COMMAND the lParam carries the command ID, so IDCANCEL there closes the sheet as
// its Cancel button would, after its owned windows have been told to close.
LRESULT CModePropertySheet::OnInstanceMessage(WPARAM wParam, LPARAM lParam)
{
    if (wParam == 0)
        return m_nInstanceMsg;
    if (wParam != WM_COMMAND)
        return 0;
    ::EnumWindows(CloseOwnedWindowsProc, reinterpret_cast<LPARAM>(m_hWnd));
    SendMessage(WM_COMMAND, static_cast<WPARAM>(lParam), 0);
    return 1;
}

BOOL CALLBACK CModePropertySheet::CloseOwnedWindowsProc(HWND hWnd, LPARAM lParam)
{
    // For a top-level window GetParent returns the owner, so this finds message boxes and dialogs
    // opened from the sheet. WM_CLOSE is posted, so the enumeration does not wait for them.
    if (::GetParent(hWnd) == reinterpret_cast<HWND>(lParam))
        ::PostMessage(hWnd, WM_CLOSE, 0, 0);
    return TRUE;
}

// Sheets with settings override this. The fallback is a single object shared by every sheet that
// does not.
CModeData* CModePropertySheet::GetModeData()
{
    static CModeData empty;
    return &empty;
}

CModePropertyPage* CModePropertySheet::GetModePage(int nPage) const
{
    // NULL for an index without a page as well as for a page of another class.
    return dynamic_cast<CModePropertyPage*>(GetPage(nPage));
}

void CModePropertySheet::ReloadShownPages()
{
    for (int i = 0; i < GetPageCount(); ++i) {
        CModePropertyPage* pPage = GetModePage(i);
        // A page without a window has no controls to fill; it loads the current data when it is
        // created.
        if (pPage != NULL && pPage->IsInitialized())
            pPage->LoadData();
    }
}

BOOL CModePropertySheet::EditCopy(CModePropertySheet& sheet, CModeData& copy)
{
    CModeData* pData = sheet.GetModeData();
    if (pData == NULL)
        return FALSE;
    // The working data is filled before DoModal, because pages read it while they are being
    // created.
    pData->CopyFrom(&copy);
    if (sheet.DoModal() != IDOK)
        return FALSE;
    // Reached on OK only, so any other ending leaves the caller's data as it was.
    copy.CopyFrom(pData);
    return TRUE;
}

// Stops at the first page that refuses its input. Pages before it have already written to the
// working data by then, though not to the caller's copy.
BOOL CModePropertySheet::ApplyAllPages()
{
    for (int i = 0; i < GetPageCount(); ++i) {
        CModePropertyPage* pPage = GetModePage(i);
        if (pPage == NULL)
            return FALSE;
        if (pPage->IsInitialized() && !pPage->SaveData())
            return FALSE;
    }
    return TRUE;
}

// One question text serves both default buttons, with the label of the button in question inserted
// into it.
BOOL CModePropertySheet::ConfirmDefaultsQuestion(UINT nLabel)
{
    CString strFormat;
    CString strLabel;
    strFormat.LoadString(kDefaultsQuestion);
    strLabel.LoadString(nLabel);
    CString strText;
    strText.Format(strFormat, static_cast<LPCTSTR>(strLabel));
    return ShowMessageStr(this, strText, MB_YESNO) != IDNO;
}

BOOL CModePropertySheet::ConfirmSaveAsDefault()
{
    return ConfirmDefaultsQuestion(MODESHEET_SAVE_DEFAULT);
}

BOOL CModePropertySheet::OnInitDialog()
{
    const BOOL bResult = CPropertySheet::OnInitDialog();
    // Both labels must be loaded before the default buttons are created, since their size is
    // measured from these strings.
    m_strRestoreDefaults.LoadString(MODESHEET_RESTORE_DEFAULTS);
    m_strSaveAsDefault.LoadString(MODESHEET_SAVE_DEFAULT);
    LayoutOkCancel();
    CFrameMgr* pFrameMgr = GetFrameMgr();
    // Version type 1 gets no default buttons and keeps the plain tab row; without a frame manager
    // the buttons are created.
    if (pFrameMgr == NULL || pFrameMgr->GetVerType() != 1)
        CreateDefaultButtons();
    return bResult;
}

void CModePropertySheet::RemoveButton(int nID)
{
    if (CWnd* pButton = GetDlgItem(nID)) {
        pButton->ShowWindow(SW_HIDE);
        pButton->DestroyWindow();
    }
}

void CModePropertySheet::LayoutOkCancel()
{
    CWnd* pOK = GetDlgItem(IDOK);
    CWnd* pCancel = GetDlgItem(IDCANCEL);
    CTabCtrl* pTab = GetTabControl();
    if (pOK == NULL || pCancel == NULL || pTab == NULL)
        return;
    // Apply and Help are destroyed rather than just hidden, so they can no longer be reached by
    // keyboard either.
    RemoveButton(kApplyButton);
    RemoveButton(kHelpButton);
    CRect rcOK;
    CRect rcCancel;
    CRect rcTab;
    pOK->GetWindowRect(&rcOK);
    pCancel->GetWindowRect(&rcCancel);
    pTab->GetWindowRect(&rcTab);
    ScreenToClient(&rcOK);
    ScreenToClient(&rcCancel);
    ScreenToClient(&rcTab);
    // The original gap is taken before either button moves. With the tab's right edge at 400,
    // buttons 75 wide and a gap of 6, Cancel starts at 325 and OK at 244.
    const int nGap = rcCancel.left - rcOK.right;
    const UINT nFlags = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
    const int nCancelLeft = rcTab.right - rcCancel.Width();
    pCancel->SetWindowPos(NULL, nCancelLeft, rcCancel.top, 0, 0, nFlags);
    pOK->SetWindowPos(NULL, nCancelLeft - nGap - rcOK.Width(), rcOK.top, 0, 0, nFlags);
    CString strText;
    // If a string cannot be loaded, the button keeps its standard caption.
    if (strText.LoadString(kOKText))
        pOK->SetWindowText(strText);
    if (strText.LoadString(kCancelText))
        pCancel->SetWindowText(strText);
}

CSize CModePropertySheet::GetDefaultButtonSize()
{
    CClientDC dc(this);
    // Text is measured in the sheet's font, which the buttons are given later; the old font is put
    // back before the device context goes away.
    CFont* pOld = dc.SelectObject(GetFont());
    const CSize szRestore = dc.GetTextExtent(m_strRestoreDefaults);
    const CSize szSave = dc.GetTextExtent(m_strSaveAsDefault);
    dc.SelectObject(pOld);
    // Both buttons get the size of the larger label plus a margin: labels 90 and 70 wide and 16
    // high give 116 by 26.
    return CSize(std::max(szRestore.cx, szSave.cx) + 26, std::max(szRestore.cy, szSave.cy) + 10);
}

void CModePropertySheet::CreateDefaultButtons()
{
    CTabCtrl* pTab = GetTabControl();
    if (pTab == NULL)
        return;
    const CSize size = GetDefaultButtonSize();
    CRect rcTab;
    pTab->GetWindowRect(&rcTab);
    ScreenToClient(&rcTab);
    // The pair is aligned to the right end of the tab row. With the right edge at 400 and a width
    // of 116, save spans 284 to 400 and restore 162 to 278.
    const CRect rcSave(rcTab.right - size.cx, rcTab.top, rcTab.right, rcTab.top + size.cy);
    const CRect rcRestore(rcSave.left - kButtonGap - size.cx, rcTab.top, rcSave.left - kButtonGap, rcTab.top + size.cy);
    const DWORD dwStyle = WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON;
    // Without the buttons the tab row below still grows, so the sheet keeps the same layout either
    // way.
    if (m_bShowDefaultButtons) {
        if (!m_btnRestoreDefaults.Create(m_strRestoreDefaults, dwStyle, rcRestore, this, MODESHEET_RESTORE_DEFAULTS)
            || !m_btnSaveAsDefault.Create(m_strSaveAsDefault, dwStyle, rcSave, this, MODESHEET_SAVE_DEFAULT))
            return;
        // A newly created button starts with the system font, which would not match the measured
        // size.
        m_btnRestoreDefaults.SetFont(GetFont());
        m_btnSaveAsDefault.SetFont(GetFont());
        m_btnRestoreDefaults.SetBitmap(kButtonBitmap, 16, 16, 0, RGB(192, 192, 192));
        m_btnSaveAsDefault.SetBitmap(kButtonBitmap, 16, 16, 1, RGB(192, 192, 192));
        m_btnRestoreDefaults.SetXButtonStyle(BS_XT_FLAT, TRUE);
        m_btnSaveAsDefault.SetXButtonStyle(BS_XT_FLAT, TRUE);
    }
    GrowTabRow(pTab, size.cy);
}

void CModePropertySheet::GrowTabRow(CTabCtrl* pTab, int nButtonHeight)
{
    CRect rcItem;
    if (pTab->GetItemCount() == 0 || !pTab->GetItemRect(0, &rcItem))
        return;
    // Buttons 26 high over a tab 20 high give 6 extra pixels; a tab row already tall enough
    // changes nothing.
    const int nExtra = nButtonHeight - rcItem.Height();
    if (nExtra <= 0)
        return;
    // Taller tabs push the page area down, so the tab control grows by the same amount, the active
    // page, OK and Cancel move down by it, and the sheet's window grows to hold them.
    pTab->SetItemSize(CSize(rcItem.Width(), rcItem.Height() + nExtra));
    GrowChild(pTab, nExtra);
    OffsetChild(GetActivePage(), nExtra);
    OffsetChild(GetDlgItem(IDOK), nExtra);
    OffsetChild(GetDlgItem(IDCANCEL), nExtra);
    CRect rcSheet;
    GetWindowRect(&rcSheet);
    SetWindowPos(NULL, 0, 0, rcSheet.Width(), rcSheet.Height() + nExtra, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The window grew downward only, so it is centered again.
    CenterWindow();
}

void CModePropertySheet::GrowChild(CWnd* pChild, int nExtra)
{
    if (pChild == NULL)
        return;
    CRect rc;
    pChild->GetWindowRect(&rc);
    pChild->SetWindowPos(NULL, 0, 0, rc.Width(), rc.Height() + nExtra, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CModePropertySheet::OffsetChild(CWnd* pChild, int nExtra)
{
    // Also covers a page object whose window does not exist.
    if (pChild == NULL || pChild->GetSafeHwnd() == NULL)
        return;
    CRect rc;
    pChild->GetWindowRect(&rc);
    // SetWindowPos expects a child's position in its parent's client coordinates, while
    // GetWindowRect gives screen coordinates.
    ScreenToClient(&rc);
    pChild->SetWindowPos(NULL, rc.left, rc.top + nExtra, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
