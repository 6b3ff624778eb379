#include "pages/dialogs/AutoPlayListDlg.h"

#include "base/AppPaths.h"
#include "base/TextUtil.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muUtil/CheckFileName.h"
#include "pages/AutoPlayMgr.h"
#include "pages/dialogs/AutoPlayListPage.h"
#include "pages/dialogs/SavePageDlg.h"

#include <algorithm>
#include <iterator>
#include <memory>

namespace {
const UINT kListIcons = 1001;
const int kListImage = 9;
const UINT kToolIcons = 51;
const COLORREF kListMask = RGB(192, 192, 192);
const COLORREF kToolMask = RGB(255, 0, 255);
const UINT kViewMenu = 11;
const UINT kListView = 10000;
const UINT kReportView = 10001;
const UINT kAddTitle = 47380;
const UINT kModifyTitle = 47381;
const UINT kAskDelete = 47440;
const UINT kNameUsed = 35079;
const UINT kBadName = 35071;
const UINT kNameColumn = 35098;
const UINT kButtons[] = {AUTOPLAYLISTDLG_ADD, AUTOPLAYLISTDLG_MODIFY, AUTOPLAYLISTDLG_DELETE, AUTOPLAYLISTDLG_RENAME,
    AUTOPLAYLISTDLG_VIEW};
const int kButtonIcons[] = {2, 3, 1, 3, 4};
const char kAltKeys[] = {'A', 'M', 'D', 'R'};

// The items every chosen page gets, all with the page's one time.
void FillFromPage(CAutoPlayList& list, const CAutoPlayListPage& page)
{
    const CStringArray& names = page.GetChosenNames();
    const CStringArray& urls = page.GetChosenUrls();
    for (int i = 0; i < names.GetSize() && i < urls.GetSize(); ++i)
        list.AddItem(names[i], urls[i], page.GetTime());
}
} // namespace

int CAutoPlayListDlg::s_nViewMode = 0;

BEGIN_MESSAGE_MAP(CAutoPlayListDlg, CDialog)
    ON_BN_CLICKED(AUTOPLAYLISTDLG_ADD, OnAdd)
    ON_BN_CLICKED(AUTOPLAYLISTDLG_MODIFY, OnModify)
    ON_BN_CLICKED(AUTOPLAYLISTDLG_DELETE, OnDelete)
    ON_BN_CLICKED(AUTOPLAYLISTDLG_RENAME, OnRename)
    ON_BN_CLICKED(AUTOPLAYLISTDLG_VIEW, OnView)
    ON_NOTIFY(LVN_ITEMCHANGED, AUTOPLAYLISTDLG_LIST, OnListChanged)
    ON_NOTIFY(NM_CLICK, AUTOPLAYLISTDLG_LIST, OnListChanged)
    ON_EN_KILLFOCUS(AUTOPLAYLISTDLG_NAMEEDIT, OnNameEditDone)
END_MESSAGE_MAP()

CAutoPlayListDlg::CAutoPlayListDlg(AutoPlayMgr* pMgr, int nFrameKey, CWnd* pParent)
    : CDialog(AUTOPLAYLISTDLG_IDD, pParent), m_pMgr(pMgr), m_nFrameKey(nFrameKey)
{
}

BOOL CAutoPlayListDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_list.SubclassDlgItem(AUTOPLAYLISTDLG_LIST, this);
    if (!m_images.Create(kListIcons, 16, 0, kListMask))
        return TRUE;
    m_list.SetImageList(&m_images, LVSIL_SMALL);
    for (size_t i = 0; i < std::size(kButtons); ++i)
        if (m_buttons[i].SubclassDlgItem(kButtons[i], this))
            m_buttons[i].SetBitmap(kToolIcons, 16, 16, kButtonIcons[i], kToolMask);
    FillList();
    return TRUE;
}

void CAutoPlayListDlg::FillList()
{
    m_list.DeleteAllItems();
    InsertItems();
    m_list.SetSelectionMark(-1);
    UpdateButtons();
    ApplyViewMode();
}

void CAutoPlayListDlg::InsertItems()
{
    for (int i = 0; m_pMgr != NULL && i < m_pMgr->GetCount(); ++i) {
        CString strName, strID;
        m_pMgr->GetListNameID(i, strName, strID);
        m_list.InsertItem(i, strName, kListImage);
    }
}

void CAutoPlayListDlg::ApplyViewMode()
{
    m_list.ModifyStyle(LVS_TYPEMASK, s_nViewMode == 1 ? LVS_REPORT : LVS_LIST);
    if (m_list.GetItemCount() == 0)
        return;
    m_list.DeleteAllItems();
    while (m_list.DeleteColumn(0)) {
    }
    if (s_nViewMode == 1)
        m_list.InsertColumn(0, LoadResString(kNameColumn), LVCFMT_LEFT, 100);
    InsertItems();
    m_list.SetItemState(0, LVIS_FOCUSED, LVIS_FOCUSED);
    m_list.EnsureVisible(0, FALSE);
    if (s_nViewMode == 1)
        m_list.SetColumnWidth(0, LVSCW_AUTOSIZE);
}

int CAutoPlayListDlg::GetSelectedList() const
{
    return m_list.GetSafeHwnd() != NULL ? m_list.GetNextItem(-1, LVNI_SELECTED) : -1;
}

void CAutoPlayListDlg::SelectList(int nIndex)
{
    m_list.SetItemState(nIndex, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    UpdateButtons();
}

void CAutoPlayListDlg::UpdateButtons()
{
    const BOOL bSelected = m_list.GetItemCount() > 0 && GetSelectedList() >= 0;
    for (UINT nID : {AUTOPLAYLISTDLG_MODIFY, AUTOPLAYLISTDLG_DELETE, AUTOPLAYLISTDLG_RENAME})
        if (CWnd* pButton = GetDlgItem(nID))
            pButton->EnableWindow(bSelected);
    if (CWnd* pOK = GetDlgItem(IDOK))
        pOK->EnableWindow(bSelected);
}

void CAutoPlayListDlg::OnListChanged(NMHDR*, LRESULT* pResult)
{
    UpdateButtons();
    *pResult = 0;
}

void CAutoPlayListDlg::SaveLists()
{
    if (CAppPaths* pPaths = GetAppPaths())
        m_pMgr->Save(pPaths->GetDataFolder());
}

void CAutoPlayListDlg::OnAdd()
{
    CAutoPlayListPage page(this, 0, NULL, m_pMgr);
    CPropertySheet sheet(kAddTitle, this);
    sheet.AddPage(&page);
    if (sheet.DoModal() != IDOK)
        return;
    auto pList = std::make_unique<CAutoPlayList>();
    pList->SetName(page.GetName());
    pList->SetID(AutoPlayMgr::NewListID());
    FillFromPage(*pList, page);
    m_pMgr->AddList(pList.release());
    SaveLists();
    FillList();
}

void CAutoPlayListDlg::OnModify()
{
    CAutoPlayList* pOld = NULL;
    if (!m_pMgr->GetList(GetSelectedList(), &pOld))
        return;
    CAutoPlayListPage page(this, 1, pOld, NULL);
    CPropertySheet sheet(kModifyTitle, this);
    sheet.AddPage(&page);
    if (sheet.DoModal() != IDOK)
        return;
    auto pList = std::make_unique<CAutoPlayList>();
    pList->SetName(pOld->GetName());
    pList->SetID(pOld->GetID());
    FillFromPage(*pList, page);
    m_pMgr->ReplaceListByID(pList->GetID(), pList.release());
    SaveLists();
    FillList();
}

void CAutoPlayListDlg::OnDelete()
{
    CString strName, strID;
    if (m_pMgr->GetListNameID(GetSelectedList(), strName, strID)) {
        if (muShowMessage(GetSafeHwnd(), kAskDelete, MB_YESNO | MB_ICONWARNING) != IDYES)
            return;
        m_pMgr->RemoveListByID(strID);
        SaveLists();
    }
    FillList();
}

void CAutoPlayListDlg::OnRename()
{
    const int nItem = GetSelectedList();
    if (nItem < 0)
        return;
    m_list.SetFocus();
    CRect rect;
    m_list.GetItemRect(nItem, &rect, LVIR_LABEL);
    m_list.MapWindowPoints(this, &rect);
    rect.right = rect.left + std::max(rect.Width(), 120);
    if (m_nameEdit.GetSafeHwnd() == NULL)
        m_nameEdit.Create(WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, rect, this, AUTOPLAYLISTDLG_NAMEEDIT);
    m_nameEdit.SetFont(m_list.GetFont());
    m_nameEdit.MoveWindow(&rect);
    m_nameEdit.SetWindowText(m_list.GetItemText(nItem, 0));
    m_nEditedItem = nItem;
    m_nameEdit.ShowWindow(SW_SHOW);
    m_nameEdit.BringWindowToTop();
    m_nameEdit.SetFocus();
    m_nameEdit.SetSel(0, -1);
}

void CAutoPlayListDlg::OnNameEditDone()
{
    EndNameEdit(TRUE);
}

void CAutoPlayListDlg::EndNameEdit(BOOL bKeep)
{
    if (m_nEditedItem < 0)
        return;
    const int nItem = m_nEditedItem;
    m_nEditedItem = -1;
    CString strName;
    m_nameEdit.GetWindowText(strName);
    m_nameEdit.ShowWindow(SW_HIDE);
    if (bKeep && !strName.IsEmpty())
        RenameList(nItem, strName);
    m_list.SetFocus();
}

UINT CAutoPlayListDlg::CheckRename(const AutoPlayMgr& mgr, int nIndex, const CString& strName, CWnd* pParent)
{
    for (int i = 0; i < mgr.GetCount(); ++i) {
        CString strOther, strID;
        mgr.GetListNameID(i, strOther, strID);
        if (i != nIndex && strOther == strName)
            return kNameUsed;
    }
    if (!CCheckFileName::IsValidName(strName, pParent != NULL ? pParent->GetSafeHwnd() : NULL))
        return static_cast<UINT>(-1);
    if (!CSavePageDlg::IsValidListName(strName) || strName.Find(' ') >= 0)
        return kBadName;
    return 0;
}

BOOL CAutoPlayListDlg::RenameList(int nIndex, const CString& strName)
{
    CAutoPlayList* pList = NULL;
    if (!m_pMgr->GetList(nIndex, &pList))
        return FALSE;
    const UINT nRefusal = CheckRename(*m_pMgr, nIndex, strName, this);
    if (nRefusal == kNameUsed)
        muShowMessage(GetSafeHwnd(), kNameUsed, MB_OK);
    else if (nRefusal == kBadName)
        muShowMessage(GetSafeHwnd(), kBadName, MB_OK | MB_ICONWARNING);
    if (nRefusal != 0)
        return FALSE;
    m_list.SetItemText(nIndex, 0, strName);
    pList->SetName(strName);
    SaveLists();
    return TRUE;
}

void CAutoPlayListDlg::OnView()
{
    CMenu menu;
    if (!menu.LoadMenu(kViewMenu))
        return;
    CMenu* pPopup = menu.GetSubMenu(0);
    if (pPopup == NULL)
        return;
    pPopup->CheckMenuItem(s_nViewMode == 1 ? kReportView : kListView, MF_BYCOMMAND | MF_CHECKED);
    CRect rect;
    m_buttons[4].GetWindowRect(&rect);
    const UINT nChosen = static_cast<UINT>(
        pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD, rect.left, rect.bottom, this));
    if (nChosen != kListView && nChosen != kReportView)
        return;
    s_nViewMode = nChosen == kReportView ? 1 : 0;
    ApplyViewMode();
}

// Enter and Escape end a rename; Alt with the button's letter presses it.
BOOL CAutoPlayListDlg::PreTranslateMessage(MSG* pMsg)
{
    if (m_nEditedItem >= 0 && pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)) {
        EndNameEdit(pMsg->wParam == VK_RETURN);
        return TRUE;
    }
    if (pMsg->message == WM_SYSKEYDOWN)
        for (size_t i = 0; i < std::size(kAltKeys); ++i)
            if (pMsg->wParam == static_cast<WPARAM>(kAltKeys[i])) {
                CWnd* pButton = GetDlgItem(kButtons[i]);
                if (pButton != NULL && pButton->IsWindowEnabled())
                    PostMessage(WM_COMMAND, MAKEWPARAM(kButtons[i], BN_CLICKED), reinterpret_cast<LPARAM>(pButton->GetSafeHwnd()));
                return TRUE;
            }
    return CDialog::PreTranslateMessage(pMsg);
}

void CAutoPlayListDlg::OnOK()
{
    const int nIndex = GetSelectedList();
    if (nIndex < 0)
        return;
    m_pMgr->SetChosenList(m_nFrameKey, nIndex);
    CDialog::OnOK();
}
