/*
 * Resolves symbol text typed into a page's edit box, and offers helpers for choosing symbol lists
 * and naming them. Attach supplies the page and the resolver callback. Enter arrives through
 * PreTranslate and ResolveText, leaving the box through OnKillFocus, and both put the focus back
 * when the resolver fails. The busy flag keeps the second path quiet while the first is running.
 * The list helpers use the global stock manager and return FALSE or an empty name when it is
 * absent.
 */
#include "modesettings/SymbolEditInput.h"

#include "base/TextUtil.h"
#include "outside/muSymbol/ListID.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "panes/ListChoice.h"
#include "panes/ModeData.h"
#include "outside/muUI/MUIconButton.h"
#include "platform/kit.h"
#include "platform/mfc/ToolTipCtrl.h"
#include "quotedata/StockMgr.h"
#include "quotedata/SymbolTextUtil.h"

#include <utility>

namespace {

constexpr UINT kSearchBitmap = 55;
constexpr UINT kSearchTip = 43610;
constexpr UINT kDefaultListText = 44001;

// The manager must not be NULL; the callers test it first. A failed look-up or a negative index
// gives an empty name.
CString DefaultListName(const CMUSymbolListMgr* pMgr)
{
    int nDefault = -1;
    MUSymbolListInfo info = {};
    if (pMgr->GetDefaultListIdx(&nDefault) && nDefault >= 0 && pMgr->GetMUSymbolListInfo(nDefault, &info, 1))
        return pMgr->GetMUSymbolListName(info.m_szID, 1);
    return CString();
}

} // namespace

BOOL ResolvesOnFocusLoss(const CWnd* pPage, BOOL bBusy)
{
    if (bBusy)
        return FALSE;
    CWnd* pFocus = CWnd::GetFocus();
    // No focus window in this thread means the user went to another program, which is no reason to
    // resolve.
    if (pFocus == NULL)
        return FALSE;
    CWnd* pSheet = pPage != NULL ? pPage->GetParent() : NULL;
    // Moving to Cancel must not resolve, or text that fails would pull the focus back and get in
    // the way of closing. A page without a parent resolves on any other move.
    return pSheet == NULL || pFocus != pSheet->GetDlgItem(IDCANCEL);
}

// The page is held as a plain pointer, so it must outlive the use of this object.
void CSymbolEditInput::Attach(CWnd* pPage, Resolver resolve)
{
    m_pPage = pPage;
    m_resolve = std::move(resolve);
}

CString CSymbolEditInput::GetText() const
{
    CString strText;
    if (m_pPage != NULL)
        m_pPage->GetDlgItemText(m_nEditID, strText);
    return strText;
}

void CSymbolEditInput::FocusEdit()
{
    if (CWnd* pEdit = m_pPage->GetDlgItem(m_nEditID))
        pEdit->SetFocus();
}

BOOL CSymbolEditInput::ResolveText()
{
    if (m_pPage == NULL)
        return FALSE;
    const CString strText = GetText();
    // The resolver may open a window that takes the focus. Without the flag, OnKillFocus would
    // then call the resolver again inside the first call.
    m_bBusy = TRUE;
    const BOOL bResolved = m_resolve(strText);
    m_bBusy = FALSE;
    if (!bResolved)
        FocusEdit();
    return bResolved;
}

void CSymbolEditInput::OnKillFocus()
{
    if (m_pPage == NULL || !ResolvesOnFocusLoss(m_pPage, m_bBusy))
        return;
    const CString strText = GetText();
    // An empty box is allowed: the resolver is not called and the focus may leave.
    if (strText.IsEmpty())
        m_pPage->SetDlgItemText(m_nEditID, "");
    else if (!m_resolve(strText))
        FocusEdit();
}

BOOL CSymbolEditInput::PreTranslate(const MSG* pMsg, int nSearchID, const std::function<void()>& search)
{
    if (m_pPage == NULL)
        return FALSE;
    // Alt+X stands for a click on the search button, so a missing or disabled button leaves the
    // key to normal handling.
    if (pMsg->message == WM_SYSKEYDOWN && (pMsg->wParam == 'X' || pMsg->wParam == 'x')) {
        CWnd* pSearch = m_pPage->GetDlgItem(nSearchID);
        if (pSearch == NULL || !pSearch->IsWindowEnabled())
            return FALSE;
        search();
        return TRUE;
    }
    CWnd* pEdit = m_pPage->GetDlgItem(m_nEditID);
    if (pMsg->message != WM_KEYDOWN || pMsg->wParam != VK_RETURN || pEdit == NULL || pMsg->hwnd != pEdit->m_hWnd)
        return FALSE;
    // The key is consumed even when the text does not resolve, so Enter does not go on to press
    // the dialog's default button.
    ResolveText();
    return TRUE;
}

BOOL ChooseModeList(CWnd* pPage, CModeData* pData, int nKind, int& nType, CString& strID)
{
    CMUSymbolListMgr* pMgr = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
    const CListID* pList = pData != NULL ? pData->GetListID(1) : NULL;
    if (pMgr == NULL || pList == NULL)
        return FALSE;
    // The caller's variables receive the current list before the dialog opens, so they are
    // overwritten even on cancel. The settings change only after a choice is made.
    nType = pList->GetType();
    strID = pList->GetID();
    if (!CMUSymbolListMgr::DoSelectUI(pMgr, g_pStockMgr->GetSymbolTableMgr(), pPage->m_hWnd, &nType, strID, nKind, false))
        return FALSE;
    ApplyListChoice(*pData, nType, strID);
    return TRUE;
}

// Works like ChooseModeList, but the choice goes into the page's own list id and no settings are
// touched.
BOOL ChoosePageList(CWnd* pPage, CListID& listID, int nKind)
{
    int nType = listID.GetType();
    CString strID = listID.GetID();
    if (g_pStockMgr == NULL
        || !CMUSymbolListMgr::DoSelectUI(g_pStockMgr->GetSymbolListMgr(), g_pStockMgr->GetSymbolTableMgr(),
            pPage->m_hWnd, &nType, strID, nKind, false))
        return FALSE;
    listID.SetData(nType, strID, 1);
    return TRUE;
}

// The result tells whether a name may be shown. For type 1 with an unknown id, bDefaultForUnknown
// gives the default list's name and TRUE; without it the result is FALSE. Types not listed take
// the default list and return TRUE even if its name is empty.
BOOL GetListShownName(int nType, const CString& strID, BOOL bDefaultForUnknown, CString& strName)
{
    CMUSymbolListMgr* pMgr = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
    if (pMgr == NULL)
        return FALSE;
    switch (nType) {
    case 1:
    case 6:
        strName = strID.IsEmpty() ? CString() : pMgr->GetMUSymbolListName(strID, nType);
        if (!strName.IsEmpty())
            return TRUE;
        if (!bDefaultForUnknown)
            return FALSE;
        strName = DefaultListName(pMgr);
        return TRUE;
    case 2:
    case 3:
        return pMgr->GetGroupName(nType == 2 ? 1 : 3, strID, strName, TRUE);
    default:
        strName = DefaultListName(pMgr);
        return TRUE;
    }
}

void InitSymbolSearchButton(CWnd* pPage, CToolTipCtrl& tip, CMUIconButton& button)
{
    // The page may share this tooltip with other controls or have made it already, so it is
    // created only once.
    if (tip.GetSafeHwnd() == NULL)
        tip.Create(pPage);
    AddCtrlToolTip(&tip, &button, LoadResString(kSearchTip));
    button.SetBitmap(kSearchBitmap, 16, 16, 2, RGB(192, 192, 192));
    button.SetXButtonStyle(BS_XT_SEMIFLAT, TRUE);
}

CString GetWatchListName(int nType, const CString& strID)
{
    CMUSymbolListMgr* pMgr = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
    if (pMgr != NULL && (nType == 1 || nType == 6))
        return pMgr->GetMUSymbolListName(strID, nType);
    if (pMgr != NULL && nType == 2)
        return pMgr->GetGroupName(1, strID);
    return CString();
}

CString GetListIDName(int nType, const CString& strID, const CListID* pSettingsList)
{
    if (nType == 1 || nType == 6 || nType == 2)
        return GetWatchListName(nType, strID);
    // Other types take the settings list's own text without its first two characters: "abcd" gives
    // "cd".
    return pSettingsList != NULL ? pSettingsList->GetString().Mid(2) : CString();
}

CString GetDefaultListName()
{
    CMUSymbolListMgr* pMgr = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
    return pMgr != NULL ? DefaultListName(pMgr) : CString();
}

CString GetDefaultListCaption()
{
    CString strText = LoadResString(kDefaultListText);
    const CString strName = GetDefaultListName();
    if (strName.IsEmpty())
        return strText;
    CString strFull;
    // The casts are needed because Format takes variable arguments and expects plain string
    // pointers. A name "Tech" is appended as "(Tech)"; the early return avoids empty brackets.
    strFull.Format("%s(%s)", static_cast<LPCTSTR>(strText), static_cast<LPCTSTR>(strName));
    return strFull;
}
