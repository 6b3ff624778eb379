// The manager of the user's lists: lists made, renamed, deleted and
// reordered, and each list's symbols added, removed and reordered, all over
// a copy that OK saves.
#pragma once

#include "outside/muSymbol/MUSymbolListMgr.h"

#include "platform/mfc/Dialog.h"
#include "platform/mfc/ListBox.h"

#include <vector>

class CSymbolListMgrDlg : public CDialog {
    DECLARE_DYNAMIC(CSymbolListMgrDlg)
public:
    CSymbolListMgrDlg(CMUSymbolListMgr& lists, CWnd* pParent);

    // OK changed the lists and saved them.
    BOOL IsChanged() const { return m_bChanged; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override;
    afx_msg void OnListChange();
    afx_msg void OnSymbolChange();
    afx_msg void OnNew();
    afx_msg void OnRename();
    afx_msg void OnDelete();
    afx_msg void OnListUp();
    afx_msg void OnListDown();
    afx_msg void OnAdd();
    afx_msg void OnRemove();
    afx_msg void OnSymbolUp();
    afx_msg void OnSymbolDown();
    DECLARE_MESSAGE_MAP()

private:
    CMUSymbolListMgr::CUserList* SelectedList();
    CString ItemText(UINT nID) const;
    void FillLists(int nSelect);
    void FillSymbols(int nSelect);
    void UpdateButtons();
    // FALSE, the refusal shown, for a name empty, taken by another list
    // than nExcept (without case), holding '|' or too long to be stored.
    BOOL CheckName(const CString& strName, int nExcept);
    // The symbol the text names: the symbol table's, the one search match,
    // or the one picked in the search dialog when there are several.
    BOOL ResolveSymbol(const CString& strText, CString& strCode);
    BOOL IsSystemList(const CString& strID) const;
    void MoveList(int nStep);
    void MoveSymbol(int nStep);
    // A refusal: the message, and the box it is about keeps the focus.
    void Refuse(const CString& strText, UINT nFocus);

    CMUSymbolListMgr& m_lists;
    std::vector<CMUSymbolListMgr::CUserList> m_edited;
    BOOL m_bChanged = FALSE;
    CListBox m_listLists;
    CListBox m_listSymbols;
};
