/*
 * Keeps a marked symbol and its title in step with one edit control. Typed text, the search button
 * and loss of focus lead to a symbol lookup, while Show sets the mark directly from a stored
 * symbol. The page forwards its messages and commands here, and Attach must run first, because
 * lookups and control updates go through the page pointer.
 */
#include "modesettings/MarkSymbolInput.h"

#include "base/SymbolInput.h"
#include "base/AppContext.h"

namespace {

constexpr UINT kNoMarkMessage = 43519;

} // namespace

CMarkSymbolInput::CMarkSymbolInput(int nEditID, int nSearchID)
    : m_edit(nEditID), m_nEditID(nEditID), m_nSearchID(nSearchID)
{
}

void CMarkSymbolInput::Attach(CWnd* pPage)
{
    m_pPage = pPage;
    m_edit.Attach(pPage, [this](const CString& strText) { return Apply(strText); });
}

BOOL CMarkSymbolInput::Apply(const CString& strInput)
{
    CString strSymbol;
    CString strTitle;
    // The lookup fills locals, so a failed or cancelled one leaves the previous mark and title
    // untouched.
    if (m_pPage == NULL || !LookupSymbolAndTitle(m_pPage, strInput, strSymbol, strTitle))
        return FALSE;
    m_strTitle = strTitle;
    m_strSymbol = strSymbol;
    m_pPage->SetDlgItemText(m_nEditID, m_strTitle);
    return TRUE;
}

void CMarkSymbolInput::Show(const CString& strSymbol)
{
    m_edit.SetBusy(FALSE);
    m_strSymbol = strSymbol;
    // The symbol and title are cleared together, so neither outlives the other.
    if (m_strSymbol.IsEmpty() || !GetSymbolTitle(m_strSymbol, m_strTitle)) {
        m_strSymbol.Empty();
        m_strTitle.Empty();
    }
    if (m_pPage != NULL)
        m_pPage->SetDlgItemText(m_nEditID, m_strTitle);
}

void CMarkSymbolInput::OnSearch()
{
    // A search window can take the focus from the edit; the busy flag, which OnKillFocus passes on
    // to its check, spans the whole lookup.
    m_edit.SetBusy(TRUE);
    const CString strText = m_edit.GetText();
    const BOOL bShown = strText.CompareNoCase(m_strSymbol) == 0 || strText.CompareNoCase(m_strTitle) == 0;
    Apply(bShown ? CString() : strText);
    m_edit.SetBusy(FALSE);
}

void CMarkSymbolInput::OnKillFocus()
{
    if (IsEmpty() && ResolvesOnFocusLoss(m_pPage, m_edit.IsBusy())) {
        m_strTitle.Empty();
        m_strSymbol.Empty();
        m_pPage->SetDlgItemText(m_nEditID, "");
        return;
    }
    m_edit.OnKillFocus();
}

BOOL CMarkSymbolInput::OnKillActive(const CString& strShown)
{
    if (!IsEmpty())
        return m_edit.ResolveText();
    Show(strShown);
    return TRUE;
}

BOOL CMarkSymbolInput::Validate(BOOL bMark)
{
    if (!bMark)
        return TRUE;
    if (IsEmpty()) {
        ShowMessageID(m_pPage, kNoMarkMessage, MB_OK);
        return FALSE;
    }
    // Text still in the edit may not be resolved yet, so a non-empty edit alone is not enough.
    return m_edit.ResolveText();
}

BOOL CMarkSymbolInput::PreTranslate(const MSG* pMsg)
{
    return m_edit.PreTranslate(pMsg, m_nSearchID, [this] { OnSearch(); });
}

BOOL CMarkSymbolInput::OnCommand(int nID, UINT nCode)
{
    if (nID == m_nEditID && nCode == EN_KILLFOCUS) {
        OnKillFocus();
        return TRUE;
    }
    if (nID == m_nSearchID && nCode == BN_CLICKED) {
        OnSearch();
        return TRUE;
    }
    return FALSE;
}
