#include "pages/dialogs/AutoPlayListPage.h"

#include "base/AppPaths.h"
#include "base/DialogDrawUtil.h"
#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muUtil/CheckFileName.h"
#include "pages/AutoPlayMgr.h"
#include "pages/ZULXML.h"
#include "pages/dialogs/SavePageDlg.h"

#include <algorithm>
#include <vector>

namespace {
const UINT kFirstSourceText = 47390;
const int kSourceCount = 5;
const UINT kUpTip = 43615;
const UINT kDownTip = 43616;
const UINT kMoveIcons = 55;
const COLORREF kMoveMask = RGB(192, 192, 192);
const UINT kOkText = 36041;
const UINT kCancelText = 36042;
const UINT kNoName = 47441;
const UINT kBadName = 35071;
const UINT kNoPage = 35084;
const UINT kNameUsed = 35079;
// "Url not match Name" has no string of its own.
const UINT kCountMismatch = static_cast<UINT>(-2);
const UINT kRefusedName = static_cast<UINT>(-1);
const int kMinTime = 5;
const int kMaxTime = 120;
const int kLineMargin = 7;
const DWORD_PTR kNoLeaf = static_cast<DWORD_PTR>(-1);

BOOL IsPageFile(const CString& strName)
{
    const int nDot = strName.ReverseFind('.');
    const CString strExt = nDot >= 0 ? strName.Mid(nDot + 1) : CString();
    return strExt == "mup" || strExt == "mul";
}
} // namespace

BEGIN_MESSAGE_MAP(CAutoPlayListPage, CPropertyPage)
    ON_CBN_SELENDOK(AUTOPLAYLISTPAGE_SOURCE, OnSourceChange)
    ON_NOTIFY(TVN_SELCHANGED, AUTOPLAYLISTPAGE_TREE, OnTreeChanged)
    ON_LBN_SELCHANGE(AUTOPLAYLISTPAGE_CHOSEN, OnChosenChanged)
    ON_BN_CLICKED(AUTOPLAYLISTPAGE_ADD, OnAdd)
    ON_BN_CLICKED(AUTOPLAYLISTPAGE_REMOVE, OnRemove)
    ON_BN_CLICKED(AUTOPLAYLISTPAGE_UP, OnUp)
    ON_BN_CLICKED(AUTOPLAYLISTPAGE_DOWN, OnDown)
    ON_MESSAGE(WM_PAGETREE_DBLCLK, OnTreeDoubleClick)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CAutoPlayListPage::CAutoPlayListPage(CWnd* pOwner, int nMode, CAutoPlayList* pList, AutoPlayMgr* pMgr)
    : CPropertyPage(AUTOPLAYLISTPAGE_IDD), m_pOwner(pOwner), m_nMode(nMode), m_pList(pList), m_pMgr(pMgr)
{
}

BOOL CAutoPlayListPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    PlaceSheetButtons();
    if (CWnd* pLine = GetDlgItem(AUTOPLAYLISTPAGE_LINE))
        pLine->ShowWindow(SW_HIDE);
    m_source.SubclassDlgItem(AUTOPLAYLISTPAGE_SOURCE, this);
    m_tree.SubclassDlgItem(AUTOPLAYLISTPAGE_TREE, this);
    m_chosen.SubclassDlgItem(AUTOPLAYLISTPAGE_CHOSEN, this);
    m_name.SubclassDlgItem(AUTOPLAYLISTPAGE_NAME, this);
    m_time.SubclassDlgItem(AUTOPLAYLISTPAGE_TIME, this);
    m_time.SetRange(kMinTime, kMaxTime);
    m_time.SetUseInnerMinMax(TRUE);
    m_tips.Create(this);
    if (m_up.SubclassDlgItem(AUTOPLAYLISTPAGE_UP, this)) {
        m_up.SetBitmap(kMoveIcons, 16, 16, 3, kMoveMask);
        m_tips.AddTool(&m_up, LoadResString(kUpTip));
    }
    if (m_down.SubclassDlgItem(AUTOPLAYLISTPAGE_DOWN, this)) {
        m_down.SetBitmap(kMoveIcons, 16, 16, 4, kMoveMask);
        m_tips.AddTool(&m_down, LoadResString(kDownTip));
    }
    // A list keeps its name here; the list dialog renames it.
    if (m_nMode == 1)
        m_name.EnableWindow(FALSE);
    for (int i = 0; i < kSourceCount; ++i)
        m_source.AddString(LoadResString(kFirstSourceText + i));
    int nTime = kMinTime;
    if (m_nMode == 1 && m_pList != NULL) {
        m_name.SetWindowText(m_pList->GetName());
        for (int i = 0; i < m_pList->GetItemCount(); ++i) {
            CAutoPlayItem item;
            m_pList->GetItem(i, item);
            m_chosen.AddString(item.GetName());
            m_chosenUrls.Add(item.GetUrl());
            nTime = item.GetTime();
        }
        m_chosen.SetCurSel(m_chosen.GetCount() - 1);
    }
    m_time.SetValue(nTime);
    SelectSource(0);
    UpdateButtons();
    CWnd* pAdd = GetDlgItem(AUTOPLAYLISTPAGE_ADD);
    CWnd* pRemove = GetDlgItem(AUTOPLAYLISTPAGE_REMOVE);
    if (pAdd != NULL && pRemove != NULL) {
        if (!pAdd->IsWindowEnabled())
            pRemove->SetFocus();
        else if (!pRemove->IsWindowEnabled())
            pAdd->SetFocus();
    }
    return FALSE;
}

// The sheet shows OK and Cancel only, with their gap kept.
void CAutoPlayListPage::PlaceSheetButtons()
{
    CWnd* pSheet = GetParent();
    if (pSheet == NULL)
        return;
    CWnd* pApply = pSheet->GetDlgItem(ID_APPLY_NOW);
    CWnd* pCancel = pSheet->GetDlgItem(IDCANCEL);
    CWnd* pOK = pSheet->GetDlgItem(IDOK);
    if (pApply == NULL || pCancel == NULL || pOK == NULL)
        return;
    CRect rcApply, rcCancel, rcOK;
    pApply->GetWindowRect(&rcApply);
    pCancel->GetWindowRect(&rcCancel);
    pOK->GetWindowRect(&rcOK);
    pSheet->ScreenToClient(&rcApply);
    pSheet->ScreenToClient(&rcCancel);
    pSheet->ScreenToClient(&rcOK);
    const int nGap = rcCancel.left - rcOK.right;
    pApply->ShowWindow(SW_HIDE);
    pCancel->MoveWindow(&rcApply);
    rcOK.OffsetRect(rcApply.left - nGap - rcOK.right, 0);
    pOK->MoveWindow(&rcOK);
    pOK->SetWindowText(LoadResString(kOkText));
    pCancel->SetWindowText(LoadResString(kCancelText));
}

BOOL CAutoPlayListPage::PreTranslateMessage(MSG* pMsg)
{
    if (m_tips.GetSafeHwnd() != NULL)
        m_tips.RelayEvent(pMsg);
    return CPropertyPage::PreTranslateMessage(pMsg);
}

void CAutoPlayListPage::OnPaint()
{
    CPaintDC dc(this);
    DrawEtchedLine(&dc, this, AUTOPLAYLISTPAGE_LINE, kLineMargin);
}

void CAutoPlayListPage::SelectSource(int nSource)
{
    m_source.SetCurSel(nSource);
    BuildTree();
}

void CAutoPlayListPage::OnSourceChange()
{
    BuildTree();
    UpdateButtons();
}

void CAutoPlayListPage::BuildTree()
{
    m_tree.DeleteAllItems();
    m_sourceUrls.RemoveAll();
    const int nSource = m_source.GetCurSel();
    CAppPaths* pPaths = GetAppPaths();
    if (nSource == 0 && pPaths != NULL)
        AddFolder(pPaths->GetPageFolder(), TVI_ROOT);
    else if (nSource == 1 && pPaths != NULL)
        AddFolder(pPaths->GetFavoriteFolder(), TVI_ROOT);
    else if (nSource >= 2 && nSource < kSourceCount)
        AddMenu(GetZULXML()->GetTopMenu(nSource - 2), TVI_ROOT);
    DropChosenLeaves(TVI_ROOT);
    if (HTREEITEM hFirst = m_tree.GetFirstVisibleItem())
        m_tree.SelectItem(hFirst);
}

void CAutoPlayListPage::AddFolder(const CString& strFolder, HTREEITEM hParent)
{
    CFileFind find;
    BOOL bMore = find.FindFile(strFolder + "\\*.*");
    while (bMore) {
        bMore = find.FindNextFile();
        if (find.IsDots())
            continue;
        if (find.IsDirectory()) {
            HTREEITEM hNode = m_tree.InsertItem(find.GetFileName(), hParent);
            m_tree.SetItemData(hNode, kNoLeaf);
            AddFolder(find.GetFilePath(), hNode);
            if (!m_tree.ItemHasChildren(hNode))
                m_tree.DeleteItem(hNode);
            continue;
        }
        if (!IsPageFile(find.GetFileName()))
            continue;
        HTREEITEM hLeaf = m_tree.InsertItem(find.GetFileTitle(), hParent);
        m_tree.SetItemData(hLeaf, static_cast<DWORD_PTR>(m_sourceUrls.Add(find.GetFilePath())));
    }
}

// Symbol-group items, which stand for a whole group's pages, are not offered.
void CAutoPlayListPage::AddMenu(const CMenuItemDef* pMenu, HTREEITEM hParent)
{
    if (pMenu == NULL)
        return;
    for (int i = 0; i < pMenu->GetChildCount(); ++i) {
        const CMenuItemDef* pItem = pMenu->GetChild(i);
        CString strText, strUrl, strDesc;
        if (pItem == NULL || !pItem->GetAttr("Text", strText))
            continue;
        if (pItem->GetChildCount() > 0) {
            HTREEITEM hNode = m_tree.InsertItem(strText, hParent);
            m_tree.SetItemData(hNode, kNoLeaf);
            AddMenu(pItem, hNode);
            if (!m_tree.ItemHasChildren(hNode))
                m_tree.DeleteItem(hNode);
            continue;
        }
        pItem->GetAttr("Url", strUrl);
        int nExtType = 0;
        pItem->GetIntAttr("ExtType", nExtType);
        if (strText.IsEmpty() || strUrl.IsEmpty() || nExtType == 1)
            continue;
        if (!pItem->GetAttr("Desc", strDesc) || strDesc.IsEmpty())
            strDesc = strText;
        HTREEITEM hLeaf = m_tree.InsertItem(strDesc, hParent);
        m_tree.SetItemData(hLeaf, static_cast<DWORD_PTR>(m_sourceUrls.Add(strUrl)));
    }
}

void CAutoPlayListPage::DropChosenLeaves(HTREEITEM hParent)
{
    HTREEITEM hItem = m_tree.GetChildItem(hParent);
    while (hItem != NULL) {
        HTREEITEM hNext = m_tree.GetNextSiblingItem(hItem);
        const DWORD_PTR nData = m_tree.GetItemData(hItem);
        if (nData == kNoLeaf) {
            DropChosenLeaves(hItem);
            if (!m_tree.ItemHasChildren(hItem))
                m_tree.DeleteItem(hItem);
        } else {
            for (int i = 0; i < m_chosenUrls.GetSize(); ++i)
                if (m_chosenUrls[i] == m_sourceUrls[static_cast<INT_PTR>(nData)]) {
                    m_tree.DeleteItem(hItem);
                    break;
                }
        }
        hItem = hNext;
    }
}

void CAutoPlayListPage::DeleteWithEmptyAncestors(HTREEITEM hItem)
{
    while (hItem != NULL) {
        HTREEITEM hParent = m_tree.GetParentItem(hItem);
        m_tree.DeleteItem(hItem);
        if (hParent == NULL || m_tree.ItemHasChildren(hParent))
            break;
        hItem = hParent;
    }
}

HTREEITEM CAutoPlayListPage::FindVisible(const CString& strText) const
{
    for (HTREEITEM hItem = m_tree.GetFirstVisibleItem(); hItem != NULL; hItem = m_tree.GetNextVisibleItem(hItem))
        if (m_tree.GetItemText(hItem) == strText)
            return hItem;
    return NULL;
}

BOOL CAutoPlayListPage::SelectTreePage(const CString& strName)
{
    for (HTREEITEM hItem = m_tree.GetRootItem(); hItem != NULL; hItem = m_tree.GetNextItem(hItem, TVGN_NEXT)) {
        std::vector<HTREEITEM> stack{hItem};
        while (!stack.empty()) {
            HTREEITEM h = stack.back();
            stack.pop_back();
            if (m_tree.GetItemData(h) != kNoLeaf && m_tree.GetItemText(h) == strName) {
                m_tree.SelectItem(h);
                UpdateButtons();
                return TRUE;
            }
            for (HTREEITEM c = m_tree.GetChildItem(h); c != NULL; c = m_tree.GetNextSiblingItem(c))
                stack.push_back(c);
        }
    }
    return FALSE;
}

void CAutoPlayListPage::AddSelectedPage()
{
    HTREEITEM hItem = m_tree.GetSelectedItem();
    if (hItem == NULL)
        return;
    const DWORD_PTR nData = m_tree.GetItemData(hItem);
    if (nData == kNoLeaf) {
        if (CWnd* pRemove = GetDlgItem(AUTOPLAYLISTPAGE_REMOVE))
            pRemove->SetFocus();
        if (CWnd* pAdd = GetDlgItem(AUTOPLAYLISTPAGE_ADD))
            pAdd->EnableWindow(FALSE);
        return;
    }
    const int nSel = m_chosen.GetCurSel();
    const int nAt = nSel >= 0 ? nSel + 1 : m_chosen.GetCount();
    m_chosen.InsertString(nAt, m_tree.GetItemText(hItem));
    m_chosenUrls.InsertAt(nAt, m_sourceUrls[static_cast<INT_PTR>(nData)]);
    m_chosen.SetCurSel(nAt);
    DeleteWithEmptyAncestors(hItem);
    UpdateButtons();
}

void CAutoPlayListPage::RemoveChosenPage()
{
    const int nSel = m_chosen.GetCurSel();
    if (nSel < 0)
        return;
    m_chosen.DeleteString(static_cast<UINT>(nSel));
    m_chosenUrls.RemoveAt(nSel);
    const int nCount = m_chosen.GetCount();
    m_chosen.SetCurSel(nCount == 0 ? -1 : std::min(nSel, nCount - 1));
    HTREEITEM hWas = m_tree.GetSelectedItem();
    const CString strWas = hWas != NULL ? m_tree.GetItemText(hWas) : CString();
    BuildTree();
    if (HTREEITEM hAgain = strWas.IsEmpty() ? NULL : FindVisible(strWas))
        m_tree.SelectItem(hAgain);
    UpdateButtons();
}

void CAutoPlayListPage::MoveChosenPage(int nStep)
{
    const int nSel = m_chosen.GetCurSel();
    const int nTo = nSel + nStep;
    if (nSel < 0 || nTo < 0 || nTo >= m_chosen.GetCount())
        return;
    CString strName, strOther;
    m_chosen.GetText(nSel, strName);
    m_chosen.GetText(nTo, strOther);
    m_chosen.DeleteString(static_cast<UINT>(nSel));
    m_chosen.InsertString(nSel, strOther);
    m_chosen.DeleteString(static_cast<UINT>(nTo));
    m_chosen.InsertString(nTo, strName);
    const CString strUrl = m_chosenUrls[nSel];
    m_chosenUrls[nSel] = m_chosenUrls[nTo];
    m_chosenUrls[nTo] = strUrl;
    m_chosen.SetCurSel(nTo);
    UpdateMoveButtons();
}

void CAutoPlayListPage::UpdateButtons()
{
    HTREEITEM hItem = m_tree.GetSelectedItem();
    if (CWnd* pAdd = GetDlgItem(AUTOPLAYLISTPAGE_ADD))
        pAdd->EnableWindow(hItem != NULL && m_tree.GetItemData(hItem) != kNoLeaf);
    if (CWnd* pRemove = GetDlgItem(AUTOPLAYLISTPAGE_REMOVE))
        pRemove->EnableWindow(m_chosen.GetCount() > 0 && m_chosen.GetCurSel() >= 0);
    UpdateMoveButtons();
}

void CAutoPlayListPage::UpdateMoveButtons()
{
    const int nSel = m_chosen.GetCurSel();
    if (CWnd* pUp = GetDlgItem(AUTOPLAYLISTPAGE_UP))
        pUp->EnableWindow(nSel > 0);
    if (CWnd* pDown = GetDlgItem(AUTOPLAYLISTPAGE_DOWN))
        pDown->EnableWindow(nSel >= 0 && nSel < m_chosen.GetCount() - 1);
}

void CAutoPlayListPage::OnTreeChanged(NMHDR*, LRESULT* pResult)
{
    UpdateButtons();
    *pResult = 0;
}

void CAutoPlayListPage::OnChosenChanged()
{
    UpdateButtons();
}

void CAutoPlayListPage::OnAdd()
{
    AddSelectedPage();
}

void CAutoPlayListPage::OnRemove()
{
    RemoveChosenPage();
}

void CAutoPlayListPage::OnUp()
{
    MoveChosenPage(-1);
}

void CAutoPlayListPage::OnDown()
{
    MoveChosenPage(1);
}

LRESULT CAutoPlayListPage::OnTreeDoubleClick(WPARAM, LPARAM)
{
    AddSelectedPage();
    return 0;
}

UINT CAutoPlayListPage::CheckValues()
{
    CString strName;
    m_name.GetWindowText(strName);
    if (strName.IsEmpty())
        return kNoName;
    if (!CCheckFileName::IsValidName(strName, GetSafeHwnd()))
        return kRefusedName;
    if (!CSavePageDlg::IsValidListName(strName) || strName.Find(' ') >= 0)
        return kBadName;
    if (m_chosen.GetCount() == 0)
        return kNoPage;
    m_chosenNames.RemoveAll();
    for (int i = 0; i < m_chosen.GetCount(); ++i) {
        CString strText;
        m_chosen.GetText(i, strText);
        m_chosenNames.Add(strText);
    }
    if (m_chosenNames.GetSize() != m_chosenUrls.GetSize())
        return kCountMismatch;
    m_nTime = m_time.GetValue();
    if (m_nMode == 0 && m_pMgr != NULL && m_pMgr->IsNameUsed(strName))
        return kNameUsed;
    m_strName = strName;
    return 0;
}

BOOL CAutoPlayListPage::OnKillActive()
{
    const UINT nRefusal = CheckValues();
    if (nRefusal == kCountMismatch)
        ShowMessageStr(this, "Url not match Name", MB_OK);
    else if (nRefusal == kNoName || nRefusal == kNameUsed)
        muShowMessage(GetSafeHwnd(), nRefusal, MB_OK);
    else if (nRefusal == kBadName || nRefusal == kNoPage)
        muShowMessage(GetSafeHwnd(), nRefusal, MB_OK | MB_ICONWARNING);
    return nRefusal == 0 && CPropertyPage::OnKillActive();
}
