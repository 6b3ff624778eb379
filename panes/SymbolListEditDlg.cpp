/*
 * Button handlers funnel into two helpers that call a pane method through a member pointer:
 * RunRowStep for steps that need only the cursor row, PutEntered for those that first turn the
 * typed text into a symbol with ResolveTyped. The pane receives the current symbol and the top and
 * bottom flags by reference, and AfterEdit then sets the buttons and texts from them, so it has to
 * follow the step. Enter in the edit takes a similar path through PreTranslateMessage. The pane
 * must be non-null and outlive the dialog.
 */
#include "panes/SymbolListEditDlg.h"

#include "outside/muStock/StockCatalog.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muSymbol/muSymbolConstants.h"
#include "panes/quote/QuotePaneWnd.h"
#include "quotedata/StockMgr.h"

#include <cstring>
#include <iterator>

namespace {

constexpr UINT kSearchTip = 43610;
constexpr UINT kButtonBitmap = 55;
constexpr int kButtonImage = 16;
const COLORREF kButtonMask = RGB(192, 192, 192);

// The buttons in control order and their pictures in bitmap 55.
constexpr struct {
    UINT nID;
    int nImage;
} kButtons[] = {
    {IDC_LIST_EDIT_CURSOR_UP, 3},
    {IDC_LIST_EDIT_CURSOR_DOWN, 4},
    {IDC_LIST_EDIT_DELETE, 7},
    {IDC_LIST_EDIT_MOVE_UP, 3},
    {IDC_LIST_EDIT_MOVE_DOWN, 4},
    {IDC_LIST_EDIT_SEARCH, 2},
    {IDC_LIST_EDIT_INSERT, 8},
    {IDC_LIST_EDIT_ADD, 9},
    {IDC_LIST_EDIT_REPLACE, 10},
};
// OnInitDialog indexes m_buttons by position in this table, so a longer table would run past the
// array.
static_assert(std::size(kButtons) == CSymbolListEditDlg::kButtonCount);

// NULL without a stock manager, so callers test the result.
CMUSymbolListMgr* ListMgr()
{
    return g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
}

} // namespace

BEGIN_MESSAGE_MAP(CSymbolListEditDlg, CDialog)
    ON_BN_CLICKED(IDC_LIST_EDIT_CURSOR_UP, OnCursorUp)
    ON_BN_CLICKED(IDC_LIST_EDIT_CURSOR_DOWN, OnCursorDown)
    ON_BN_CLICKED(IDC_LIST_EDIT_DELETE, OnDelete)
    ON_BN_CLICKED(IDC_LIST_EDIT_MOVE_UP, OnMoveUp)
    ON_BN_CLICKED(IDC_LIST_EDIT_MOVE_DOWN, OnMoveDown)
    ON_BN_CLICKED(IDC_LIST_EDIT_SEARCH, OnSearch)
    ON_BN_CLICKED(IDC_LIST_EDIT_INSERT, OnInsert)
    ON_BN_CLICKED(IDC_LIST_EDIT_ADD, OnAdd)
    ON_BN_CLICKED(IDC_LIST_EDIT_REPLACE, OnReplace)
    ON_EN_KILLFOCUS(IDC_LIST_EDIT_ENTERED, OnEnteredKillFocus)
END_MESSAGE_MAP()

CSymbolListEditDlg::CSymbolListEditDlg(const CString& strCurrent, BYTE bAtTop, BYTE bAtBottom, CQuotePaneWnd* pPane)
    : CDialog(IDD_SYMBOL_LIST_EDIT, pPane), m_pPane(pPane), m_strCurrent(strCurrent), m_bAtTop(bAtTop),
      m_bAtBottom(bAtBottom)
{
}

CSymbolListEditDlg::~CSymbolListEditDlg() = default;

// With the name "Foo", "ABC.X" becomes "ABC Foo" on a default exchange and "ABC.X Foo" on another.
CString CSymbolListEditDlg::DisplayText(const CString& strCode, const CString& strName, BOOL bDefaultExchange)
{
    CString strShown = strCode;
    const int nDot = strShown.Find('.');
    if (bDefaultExchange && nDot >= 0)
        strShown = strShown.Left(nDot);
    CString strText;
    strText.Format("%s %s", static_cast<LPCTSTR>(strShown), static_cast<LPCTSTR>(strName));
    return strText;
}

// Takes the code back out of a DisplayText string: "ABC Foo" gives "ABC". Text without a blank
// comes back whole, and empty text stays empty.
CString CSymbolListEditDlg::TypedCode(const CString& strTyped)
{
    CString strText = strTyped;
    strText.Trim();
    const int nBlank = strText.Find(' ', 1);
    return nBlank > 0 ? strText.Left(nBlank) : strText;
}

BOOL CSymbolListEditDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (size_t i = 0; i < std::size(kButtons); ++i) {
        CMUIconButton& button = m_buttons[i];
        // A control that cannot be subclassed is skipped, and the other buttons are still set up.
        if (!button.SubclassDlgItem(kButtons[i].nID, this))
            continue;
        if (kButtons[i].nID != IDC_LIST_EDIT_SEARCH)
            button.SetFont(GetFont());
        button.SetBitmap(kButtonBitmap, kButtonImage, kButtonImage, kButtons[i].nImage, kButtonMask);
    }
    m_pTip = std::make_unique<CToolTipCtrl>();
    if (m_pTip->Create(this))
        m_pTip->AddTool(GetDlgItem(IDC_LIST_EDIT_SEARCH), kSearchTip);
    UpdateButtons();
    RefreshCurrent();
    GotoDlgCtrl(GetDlgItem(IDC_LIST_EDIT_ENTERED));
    // FALSE keeps the focus just given to the edit; TRUE would let the dialog manager move it to
    // its default control.
    return FALSE;
}

// Catches Enter in the symbol edit before the dialog's own key handling would pass it to the
// default button. It is swallowed even when nothing was resolved; other messages go on to CDialog.
BOOL CSymbolListEditDlg::PreTranslateMessage(MSG* pMsg)
{
    // The tip control sees mouse messages only if they are relayed here, ahead of dispatch.
    if (m_pTip != NULL)
        m_pTip->RelayEvent(pMsg);
    CWnd* pEntered = GetDlgItem(IDC_LIST_EDIT_ENTERED);
    if (pMsg->message != WM_KEYDOWN || pMsg->wParam != VK_RETURN || pEntered == NULL
        || pMsg->hwnd != pEntered->GetSafeHwnd())
        return CDialog::PreTranslateMessage(pMsg);
    // Enter adds a symbol the look-up found; one the search chose only fills the edit.
    BOOL bFound = FALSE;
    if (ResolveTyped(FALSE, &bFound) && bFound) {
        m_pPane->InsertSymbolAfter(m_strEntered, m_strCurrent, m_bAtTop, m_bAtBottom);
        AfterEdit(TRUE);
        pEntered->SetFocus();
    }
    return TRUE;
}

// Leaves *pDisplay untouched on failure, which callers rely on by acting only on TRUE.
BOOL CSymbolListEditDlg::LookUpDisplay(const CString& strCode, CString* pDisplay)
{
    CMUSymbolListMgr* pMgr = ListMgr();
    SymbolInfo info = {};
    if (pMgr == NULL || strCode.IsEmpty() || !pMgr->GetSymbolInfo(strCode, &info))
        return FALSE;
    // strnlen bounds the length by the array size, so a field filled to its last byte without a
    // terminator is not read past its end.
    const CString strCodeText(info.m_szCode, static_cast<int>(strnlen(info.m_szCode, sizeof(info.m_szCode))));
    const CString strName(info.m_szName, static_cast<int>(strnlen(info.m_szName, sizeof(info.m_szName))));
    *pDisplay = DisplayText(strCodeText, strName, pMgr->IsDefaultExchange(CStockCatalog::GetExchName(info.m_nExchID)));
    return TRUE;
}

BOOL CSymbolListEditDlg::ResolveTyped(BOOL bSearch, BOOL* pFound)
{
    CString strTyped;
    GetDlgItemText(IDC_LIST_EDIT_ENTERED, strTyped);
    CString strText = TypedCode(strTyped);
    CString strCode;
    // Tries the text as a symbol ID first, then as a name. A forced search or empty text skips
    // both and goes straight to the search window below.
    BOOL bFound = !bSearch && !strText.IsEmpty() && g_pStockMgr != NULL
        && (g_pStockMgr->LookUpSymbolString(MU_LOOKUP_SYMBOLID, strText, "", strCode)
            || g_pStockMgr->LookUpNameGetSymbolID(strText, strCode));
    if (!bFound) {
        CMUSymbolListMgr* pMgr = ListMgr();
        if (pMgr == NULL || !pMgr->DoSearchUI(m_hWnd, strText, strCode))
            return FALSE;
    }
    CString strDisplay;
    // The symbol and its shown text are stored together, so OnEnteredKillFocus can tell an
    // untouched edit from a retyped one.
    if (LookUpDisplay(strCode, &strDisplay)) {
        m_strEntered = strCode;
        m_strEnteredDisplay = strDisplay;
        SetDlgItemText(IDC_LIST_EDIT_ENTERED, strDisplay);
    }
    *pFound = bFound;
    return TRUE;
}

void CSymbolListEditDlg::EnableButton(UINT nID, BOOL bEnable)
{
    if (CWnd* pButton = GetDlgItem(nID))
        pButton->EnableWindow(bEnable);
}

// Search, insert and add are left alone, as they also serve an empty list. With rows and both
// flags set, the four up and down buttons go grey while replace and delete stay enabled.
void CSymbolListEditDlg::UpdateButtons()
{
    const BOOL bRows = m_pPane->GetListEditCount() > 0;
    EnableButton(IDC_LIST_EDIT_REPLACE, bRows);
    EnableButton(IDC_LIST_EDIT_DELETE, bRows);
    for (UINT nID : {IDC_LIST_EDIT_CURSOR_UP, IDC_LIST_EDIT_MOVE_UP})
        EnableButton(nID, bRows && m_bAtTop == 0);
    for (UINT nID : {IDC_LIST_EDIT_CURSOR_DOWN, IDC_LIST_EDIT_MOVE_DOWN})
        EnableButton(nID, bRows && m_bAtBottom == 0);
}

void CSymbolListEditDlg::RefreshCurrent()
{
    // A symbol the list manager does not know is shown by its bare code.
    if (!LookUpDisplay(m_strCurrent, &m_strCurrentDisplay))
        m_strCurrentDisplay = m_strCurrent;
    SetDlgItemText(IDC_LIST_EDIT_CURRENT, m_strCurrentDisplay);
    SendDlgItemMessage(IDC_LIST_EDIT_CURRENT, EM_SETREADONLY, TRUE, 0);
}

void CSymbolListEditDlg::AfterEdit(BOOL bEmptyEntered)
{
    UpdateButtons();
    RefreshCurrent();
    if (bEmptyEntered)
        SetDlgItemText(IDC_LIST_EDIT_ENTERED, "");
}

// The step may rewrite the symbol and both flags through its references, so they are read again
// only afterwards. The typed text is kept.
void CSymbolListEditDlg::RunRowStep(RowStep pfnStep)
{
    (m_pPane->*pfnStep)(m_strCurrent, m_bAtTop, m_bAtBottom);
    AfterEdit(FALSE);
}

// Unlike Enter, the buttons also accept a symbol picked in the search window, so bFound is not
// looked at. When the search is cancelled, neither the list nor the edit changes.
void CSymbolListEditDlg::PutEntered(EnteredStep pfnStep)
{
    BOOL bFound = FALSE;
    if (ResolveTyped(FALSE, &bFound)) {
        (m_pPane->*pfnStep)(m_strEntered, m_strCurrent, m_bAtTop, m_bAtBottom);
        AfterEdit(TRUE);
    }
}

void CSymbolListEditDlg::OnCursorUp()
{
    RunRowStep(&CQuotePaneWnd::SelectPrevSymbol);
}

void CSymbolListEditDlg::OnCursorDown()
{
    RunRowStep(&CQuotePaneWnd::SelectNextSymbol);
}

void CSymbolListEditDlg::OnDelete()
{
    RunRowStep(&CQuotePaneWnd::DeleteCursorSymbol);
}

void CSymbolListEditDlg::OnMoveUp()
{
    RunRowStep(&CQuotePaneWnd::MoveSymbolUp);
}

void CSymbolListEditDlg::OnMoveDown()
{
    RunRowStep(&CQuotePaneWnd::MoveSymbolDown);
}

void CSymbolListEditDlg::OnSearch()
{
    BOOL bFound = FALSE;
    ResolveTyped(TRUE, &bFound);
    // FALSE keeps the symbol found in the edit, ready for insert, add or replace.
    AfterEdit(FALSE);
}

void CSymbolListEditDlg::OnInsert()
{
    PutEntered(&CQuotePaneWnd::InsertSymbolBefore);
}

void CSymbolListEditDlg::OnAdd()
{
    PutEntered(&CQuotePaneWnd::InsertSymbolAfter);
}

void CSymbolListEditDlg::OnReplace()
{
    PutEntered(&CQuotePaneWnd::ReplaceCursorSymbol);
}

// Keeps the entered symbol in step with text changed by hand.
void CSymbolListEditDlg::OnEnteredKillFocus()
{
    CString strTyped;
    GetDlgItemText(IDC_LIST_EDIT_ENTERED, strTyped);
    // Unchanged text keeps the symbol already resolved. Parsing it again could lose the exchange:
    // "ABC.X" may be shown as "ABC Foo", from which TypedCode gets only "ABC".
    if (strTyped.CompareNoCase(m_strEnteredDisplay) == 0)
        return;
    // Emptied first, so text that matches no symbol leaves none entered.
    m_strEntered.Empty();
    CString strDisplay;
    const CString strCode = TypedCode(strTyped);
    if (LookUpDisplay(strCode, &strDisplay))
        m_strEntered = strCode;
}
