/*
 * Edits two symbol lists side by side, with one set of helpers serving both through a Side that
 * points at one list's controls and data. Text typed into a box is resolved to a symbol, tested
 * and added to a vector; the list controls are redrawn from the vectors and show names, which
 * m_names leads back to symbols. The caller hands the lists in before running the dialog and reads
 * them back after OK, so a cancelled dialog leaves the caller's lists alone.
 */
#include "trade/settings/TradeSafeProdDlg.h"

#include "base/SymbolInput.h"
#include "base/AppContext.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muSymbol/muSymbolConstants.h"
#include "quotedata/StockMgr.h"

#include <algorithm>

namespace {
const int kTemplate = 25182;
const int kResolveA = 1101;
const int kAddA = 1102;
const int kRemoveA = 1103;
const int kResolveB = 1104;
const int kAddB = 1105;
const int kRemoveB = 1106;
const int kInputA = 1121;
const int kInputB = 1122;
const int kListA = 1202;
const int kListB = 1203;
const int kNameField = 2;
const size_t kMaxSymbols = 20;
const int kStockType = 1;

// Erases every equal entry. strSymbol must not refer to an element of the same vector, since
// std::remove may overwrite that element during its pass.
void Remove(std::vector<CString>& symbols, const CString& strSymbol)
{
    symbols.erase(std::remove(symbols.begin(), symbols.end(), strSymbol), symbols.end());
}
} // namespace

IMPLEMENT_DYNCREATE(CTradeSafeProdDlg, CDialog)

BEGIN_MESSAGE_MAP(CTradeSafeProdDlg, CDialog)
    ON_BN_CLICKED(kResolveA, OnResolveA)
    ON_BN_CLICKED(kAddA, OnAddA)
    ON_BN_CLICKED(kRemoveA, OnRemoveA)
    ON_BN_CLICKED(kResolveB, OnResolveB)
    ON_BN_CLICKED(kAddB, OnAddB)
    ON_BN_CLICKED(kRemoveB, OnRemoveB)
END_MESSAGE_MAP()

CTradeSafeProdDlg::CTradeSafeProdDlg(CWnd* pParent) : CDialog(kTemplate, pParent) {}

// Fills only the vectors, so it has to run before DoModal: OnInitDialog draws the rows from them.
void CTradeSafeProdDlg::SetLists(const CStringArray& arA, const CStringArray& arB)
{
    m_symbolsA.clear();
    m_symbolsB.clear();
    for (INT_PTR i = 0; i < arA.GetSize(); ++i)
        m_symbolsA.push_back(arA[i]);
    for (INT_PTR i = 0; i < arB.GetSize(); ++i)
        m_symbolsB.push_back(arB[i]);
}

void CTradeSafeProdDlg::GetLists(CStringArray& arA, CStringArray& arB) const
{
    arA.RemoveAll();
    arB.RemoveAll();
    for (const CString& strSymbol : m_symbolsA)
        arA.Add(strSymbol);
    for (const CString& strSymbol : m_symbolsB)
        arB.Add(strSymbol);
}

void CTradeSafeProdDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kListA, m_listA);
    DDX_Control(pDX, kListB, m_listB);
}

BOOL CTradeSafeProdDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches the two list controls; they can't be used
    // before it.
    CDialog::OnInitDialog();
    for (CListCtrl* pList : {&m_listA, &m_listB}) {
        pList->SetExtendedStyle(pList->GetExtendedStyle() | LVS_EX_FULLROWSELECT);
        CRect rc;
        pList->GetClientRect(&rc);
        pList->InsertColumn(0, "", LVCFMT_LEFT, rc.Width());
    }
    FillList(m_listA, m_symbolsA);
    FillList(m_listB, m_symbolsB);
    return TRUE;
}

// The pointers lead into this dialog's members, so even a const Side lets the helpers change the
// lists.
CTradeSafeProdDlg::Side CTradeSafeProdDlg::SideA() { return {kInputA, &m_listA, &m_symbolsA, &m_strPendingA}; }

CTradeSafeProdDlg::Side CTradeSafeProdDlg::SideB() { return {kInputB, &m_listB, &m_symbolsB, &m_strPendingB}; }

void CTradeSafeProdDlg::FillList(CListCtrl& list, const std::vector<CString>& symbols)
{
    if (list.GetSafeHwnd() == NULL)
        return;
    list.DeleteAllItems();
    for (size_t i = 0; i < symbols.size(); ++i) {
        CString strName;
        // A symbol without a name gets no row but stays in the vector, so it still counts towards
        // the limit and GetLists still returns it.
        if (symbols[i].IsEmpty() || g_pStockMgr == NULL
            || !g_pStockMgr->LookUpSymbolString(kNameField, symbols[i], "", strName) || strName.IsEmpty())
            continue;
        m_names[strName] = symbols[i];
        // After such a gap i can exceed the row count, and the list control then appends the row:
        // with symbol 0 skipped, symbol 1 lands in row 0. The item data holds the vector index.
        const int nItem = list.InsertItem(static_cast<int>(i), strName);
        list.SetItemData(nItem, static_cast<DWORD_PTR>(i));
    }
}

BOOL CTradeSafeProdDlg::ResolveSymbol(const CString& strText, int nInputID, CString& strPending)
{
    // strPending is emptied before strText is read, so a caller must not pass the same string for
    // both.
    strPending.Empty();
    if (!LookupSymbolInput(GetSafeHwnd(), strText, strPending)) {
        strPending = strText;
        return FALSE;
    }
    CString strTitle;
    if (!GetSymbolTitle(strPending, strTitle))
        return FALSE;
    SetDlgItemText(nInputID, strTitle);
    return TRUE;
}

BOOL CTradeSafeProdDlg::PreTranslateMessage(MSG* pMsg)
{
    // Enter in an input box resolves its text and is consumed here; passed on, it would press the
    // dialog's default button.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        for (const Side& side : {SideA(), SideB()}) {
            CWnd* pInput = GetDlgItem(side.nInputID);
            if (pInput == NULL || pMsg->hwnd != pInput->GetSafeHwnd())
                continue;
            CString strText;
            pInput->GetWindowText(strText);
            if (!ResolveSymbol(strText, side.nInputID, *side.pPending))
                pInput->SetFocus();
            return TRUE;
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}

void CTradeSafeProdDlg::OnResolveA()
{
    CString strText;
    GetDlgItemText(kInputA, strText);
    ResolveSymbol(strText, kInputA, m_strPendingA);
}

void CTradeSafeProdDlg::OnResolveB()
{
    CString strText;
    GetDlgItemText(kInputB, strText);
    ResolveSymbol(strText, kInputB, m_strPendingB);
}

// Why SYMBOL cannot join SIDE's list: a message, or 0 when it can.
UINT CTradeSafeProdDlg::RefuseReason(const Side& side, const CString& strSymbol) const
{
    int nType = 0;
    // The tests go from type to trade ID to duplicate, and the first to fail picks the message. An
    // empty trade ID counts as none.
    if (g_pStockMgr == NULL || !g_pStockMgr->LookUpSymbolInt(MU_LOOKUP_SYMBOLTYPE, strSymbol, "", nType)
        || nType != kStockType)
        return 64620;
    char szTradeID[64] = {};
    if (!ZNGetTradeID(strSymbol, szTradeID, sizeof szTradeID) || szTradeID[0] == '\0')
        return 64621;
    if (std::find(side.pSymbols->begin(), side.pSymbols->end(), strSymbol) != side.pSymbols->end())
        return 62702;
    return 0;
}

void CTradeSafeProdDlg::AddSymbol(const Side& side, const Side& other)
{
    CString strText;
    GetDlgItemText(side.nInputID, strText);
    CString& strPending = *side.pPending;
    UINT nMessageID = 0;
    // With 20 entries nothing is resolved and the limit is reported, even for a symbol already in
    // the list. Text that can't be resolved is dropped without a message from this method.
    if (side.pSymbols->size() >= kMaxSymbols) {
        nMessageID = 62701;
    } else {
        strPending = strText;
        if (ResolveSymbol(strText, side.nInputID, strPending)) {
            nMessageID = RefuseReason(side, strPending);
            if (nMessageID == 0) {
                side.pSymbols->push_back(strPending);
                FillList(*side.pList, *side.pSymbols);
                // A symbol accepted on this side is taken off the other, which keeps it in one
                // list at most.
                if (std::find(other.pSymbols->begin(), other.pSymbols->end(), strPending) != other.pSymbols->end()) {
                    Remove(*other.pSymbols, strPending);
                    FillList(*other.pList, *other.pSymbols);
                }
            }
        }
    }
    if (nMessageID != 0)
        ShowMessageID(this, nMessageID, MB_OK | MB_ICONEXCLAMATION);
    // The box and the pending symbol are cleared on every outcome, refusals included.
    strPending.Empty();
    SetDlgItemText(side.nInputID, "");
}

void CTradeSafeProdDlg::RemoveSymbol(const Side& side)
{
    const int nItem = side.pList->GetSelectionMark();
    if (nItem == -1 || side.pList->GetSafeHwnd() == NULL || nItem >= side.pList->GetItemCount())
        return;
    // The row holds only a name, so m_names, filled along with the rows, gives the symbol to
    // erase.
    const auto found = m_names.find(side.pList->GetItemText(nItem, 0));
    if (found != m_names.end() && !found->second.IsEmpty())
        Remove(*side.pSymbols, found->second);
    side.pList->DeleteItem(nItem);
}

void CTradeSafeProdDlg::OnAddA() { AddSymbol(SideA(), SideB()); }
void CTradeSafeProdDlg::OnAddB() { AddSymbol(SideB(), SideA()); }
void CTradeSafeProdDlg::OnRemoveA() { RemoveSymbol(SideA()); }
void CTradeSafeProdDlg::OnRemoveB() { RemoveSymbol(SideB()); }
