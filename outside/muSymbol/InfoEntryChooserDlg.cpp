/*
 * Lets the user pick one entry from an information array of CStockKey in a modal dialog. Choose is
 * the way in: it checks that there is something to show, runs the dialog and copies the result out
 * only after OK. OnInitDialog fills the list box and m_entries in step, so a row number is also an
 * index into m_entries, and OnOK depends on that to find the pick. This holds only while the list
 * box keeps its rows in the order they were added. The CMUSymbolListMgr searches at the end differ
 * just in list number, titles and whether they ask for the number.
 */
#include "outside/muSymbol/InfoEntryChooserDlg.h"

#include "outside/muStock/StockKey.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "platform/mfc.h"
#include "platform/res/Resources.h"

IMPLEMENT_DYNAMIC(CInfoEntryChooserDlg, CDialog)

namespace {

// The chooser's template in the language packs and its controls.
const UINT kTemplate = 9705;
const int kList = 1001;
const int kCategoryTitle = 1002;
const int kNameTitle = 1003;
const int kFinancialList = 8;
const int kOptionList = 11;

// An entry's items: 0 its category, 2 its code, 3 its name, 4 (when there)
// its number.
const CStringArray* EntryAt(const CPtrArray& entries, INT_PTR i)
{
    const auto* pEntry = static_cast<const CStringArray*>(entries.GetAt(i));
    // Item 3 is read without a further check, so an entry of fewer than four items comes back as
    // null and is skipped.
    return pEntry != nullptr && pEntry->GetSize() >= 4 ? pEntry : nullptr;
}

} // namespace

BEGIN_MESSAGE_MAP(CInfoEntryChooserDlg, CDialog)
    ON_LBN_DBLCLK(kList, OnListDblClk)
END_MESSAGE_MAP()

CInfoEntryChooserDlg::CInfoEntryChooserDlg(int nInfoType, const CString& strCode, const CString& strCategoryTitle,
    const CString& strNameTitle, CWnd* pParent)
    : CDialog(kTemplate, pParent), m_nInfoType(nInfoType), m_strCode(strCode), m_strCategoryTitle(strCategoryTitle),
      m_strNameTitle(strNameTitle)
{
}

void CInfoEntryChooserDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kList, m_list);
}

BOOL CInfoEntryChooserDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_strCategoryTitle.IsEmpty())
        SetDlgItemText(kCategoryTitle, m_strCategoryTitle);
    if (!m_strNameTitle.IsEmpty())
        SetDlgItemText(kNameTitle, m_strNameTitle);
    m_entries.clear();
    if (const CPtrArray* pEntries = CStockKey::GetInfoArray(m_nInfoType)) {
        for (INT_PTR i = 0; i < pEntries->GetSize(); ++i) {
            const CStringArray* pEntry = EntryAt(*pEntries, i);
            if (pEntry == nullptr)
                continue;
            m_list.AddString(pEntry->GetAt(0) + "  " + pEntry->GetAt(3));
            // The row was just added and its entry is not yet stored, so the size is that row's
            // number: with two entries stored, the third row is 2. The loop index would not do,
            // since skipped entries count in it.
            if (pEntry->GetAt(2) == m_strCode)
                m_list.SetCurSel(static_cast<int>(m_entries.size()));
            m_entries.push_back({pEntry->GetAt(2), pEntry->GetAt(3), pEntry->GetSize() > 4 ? pEntry->GetAt(4) : CString()});
        }
    }
    // No entry had the given code, so the first is selected and OK has something to return.
    if (m_list.GetCurSel() < 0 && !m_entries.empty())
        m_list.SetCurSel(0);
    return TRUE;
}

void CInfoEntryChooserDlg::OnOK()
{
    const int nItem = m_list.GetCurSel();
    // Without a selection the dialog stays open and the code and name keep their values.
    if (nItem < 0 || nItem >= static_cast<int>(m_entries.size()))
        return;
    m_strCode = m_entries[static_cast<size_t>(nItem)].strCode;
    m_strName = m_entries[static_cast<size_t>(nItem)].strName;
    m_strNumber = m_entries[static_cast<size_t>(nItem)].strNumber;
    CDialog::OnOK();
}

void CInfoEntryChooserDlg::OnListDblClk()
{
    OnOK();
}

BOOL CInfoEntryChooserDlg::Choose(HWND hParent, int nInfoType, const CString& strCategoryTitle,
    const CString& strNameTitle, CString& strText, CString& strCode, CString* pNumber)
{
    const CPtrArray* pEntries = CStockKey::GetInfoArray(nInfoType);
    if (pEntries == nullptr || pEntries->GetSize() == 0
        || ZulFindDialogTemplate(AfxGetResourceHandle(), MAKEINTRESOURCE(kTemplate)) == nullptr)
        return FALSE;
    // strText goes in as the code to select and comes back as the chosen entry's name.
    CInfoEntryChooserDlg dlg(nInfoType, strText, strCategoryTitle, strNameTitle, CWnd::FromHandle(hParent));
    if (dlg.DoModal() != IDOK)
        return FALSE;
    strCode = dlg.GetCode();
    strText = dlg.GetName();
    if (pNumber != nullptr)
        *pNumber = dlg.GetNumber();
    return TRUE;
}

BOOL CMUSymbolListMgr::DoSearchFinIndi(HWND hParent, CString& strText, CString& strSymbol)
{
    return CInfoEntryChooserDlg::Choose(hParent, kFinancialList, CString(), CString(), strText, strSymbol);
}

BOOL CMUSymbolListMgr::DoSearchCommIndi(HWND hParent, CString& strText, CString& strSymbol,
    const CString& strCategoryTitle, const CString& strNameTitle, int nInfoType)
{
    return CInfoEntryChooserDlg::Choose(hParent, nInfoType, strCategoryTitle, strNameTitle, strText, strSymbol);
}

BOOL CMUSymbolListMgr::DoSearchOptionIndi(HWND hParent, CString& strText, CString& strSymbol, CString& strNumber)
{
    return CInfoEntryChooserDlg::Choose(hParent, kOptionList, CString(), CString(), strText, strSymbol, &strNumber);
}
