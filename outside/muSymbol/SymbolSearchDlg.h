// The symbol search dialog: the text typed, the quote server's matches for it
// (in the user's exchange order when one is set), and the symbol picked.
#pragma once

#include "platform/mfc/Dialog.h"
#include "platform/mfc/Edit.h"
#include "platform/mfc/ListBox.h"

#include <vector>

class CMUSymbolListMgr;

class CSymbolSearchDlg : public CDialog {
    DECLARE_DYNAMIC(CSymbolSearchDlg)
public:
    CSymbolSearchDlg(const CMUSymbolListMgr& lists, const CString& strText, CWnd* pParent);

    // The matches of a text, "code" and "code name" per row.
    static void Search(const CMUSymbolListMgr& lists, const CString& strText, std::vector<CString>& codes,
        std::vector<CString>& rows);

    const CString& GetText() const { return m_strText; }
    const CString& GetSymbol() const { return m_strSymbol; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override;

    afx_msg void OnTextChange();
    afx_msg void OnListDblClk();

    DECLARE_MESSAGE_MAP()

private:
    void Refill();

    const CMUSymbolListMgr& m_lists;
    CString m_strText;
    CString m_strSymbol;
    std::vector<CString> m_codes;
    CEdit m_edit;
    CListBox m_list;
};
