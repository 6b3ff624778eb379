// The chooser of an entry of one of the quote library's information lists
// (8 the financial items, 10 and 24 the commodities, 11 the options): each
// entry's category and name, the current code selected; OK gives the chosen
// entry's code and name, and the number an entry of list 11 carries (the
// label type its values show with).
#pragma once

#include "platform/mfc/Dialog.h"
#include "platform/mfc/ListBox.h"

#include <vector>

class CInfoEntryChooserDlg : public CDialog {
    DECLARE_DYNAMIC(CInfoEntryChooserDlg)
public:
    // Empty titles keep the template's column titles.
    CInfoEntryChooserDlg(int nInfoType, const CString& strCode, const CString& strCategoryTitle,
        const CString& strNameTitle, CWnd* pParent);

    const CString& GetCode() const { return m_strCode; }
    const CString& GetName() const { return m_strName; }
    // Empty for an entry that carries none.
    const CString& GetNumber() const { return m_strNumber; }
    // FALSE, without a dialog, when the template or the list's entries are missing.
    static BOOL Choose(HWND hParent, int nInfoType, const CString& strCategoryTitle, const CString& strNameTitle,
        CString& strText, CString& strCode, CString* pNumber = nullptr);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnListDblClk();
    DECLARE_MESSAGE_MAP()

private:
    struct CEntry {
        CString strCode;
        CString strName;
        CString strNumber;
    };

    int m_nInfoType;
    CString m_strCode;
    CString m_strName;
    CString m_strNumber;
    CString m_strCategoryTitle;
    CString m_strNameTitle;
    std::vector<CEntry> m_entries;
    CListBox m_list;
};
