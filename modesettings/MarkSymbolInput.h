// The multi-chart pages' marked symbol: its edit, which shows the symbol's
// title and resolves what is typed through the shared symbol input, and
// the search button beside it.
#pragma once

#include "modesettings/SymbolEditInput.h"
#include "platform/mfc.h"

class CMarkSymbolInput {
public:
    CMarkSymbolInput(int nEditID, int nSearchID);

    void Attach(CWnd* pPage);
    const CString& GetSymbol() const { return m_strSymbol; }
    const CString& GetTitle() const { return m_strTitle; }
    BOOL IsEmpty() const { return m_edit.GetText().IsEmpty(); }

    // The text resolved to one symbol, which becomes the mark; an empty
    // text opens the symbol search.
    BOOL Apply(const CString& strInput);
    // A symbol the symbol table no longer knows shows as none.
    void Show(const CString& strSymbol);
    // The mark as shown asks for the search, not for itself.
    void OnSearch();
    // An empty edit drops the mark; other text is resolved.
    void OnKillFocus();
    // An edit left empty shows STRSHOWN again; other text must resolve.
    BOOL OnKillActive(const CString& strShown);
    // With the mark on, an empty edit is refused with its message and other
    // text must resolve.
    BOOL Validate(BOOL bMark);
    // Enter, Alt+X and the edit's and button's notifications; TRUE when taken.
    BOOL PreTranslate(const MSG* pMsg);
    BOOL OnCommand(int nID, UINT nCode);

private:
    CSymbolEditInput m_edit;
    int m_nEditID;
    int m_nSearchID;
    CWnd* m_pPage = NULL;
    CString m_strSymbol;
    CString m_strTitle;
};
