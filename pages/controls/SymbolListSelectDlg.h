// The tick board's comparison dialog: whether to compare at all, which of
// the two checked lists (benchmarks or related symbols) to compare with, and
// the marks of that list's symbols. Edits copies; the caller reads the
// results after IDOK.
#pragma once

#include "pages/controls/CheckSymbolList.h"
#include "platform/mfc.h"
#include "platform/mfc/Button.h"
#include "platform/mfc/CheckListBox.h"
#include "platform/mfc/ComboBox.h"

#include <memory>
#include <vector>

#define SYMBOLLISTSELECTDLG_IDD 352
#define SYMBOLLISTSELECTDLG_ENABLE 1181
#define SYMBOLLISTSELECTDLG_COMBO 1242
#define SYMBOLLISTSELECTDLG_LIST 1202

class CSymbolListSelectDlg : public CDialog {
public:
    CSymbolListSelectDlg(BYTE bEnabled, int nListIndex, const CCheckSymbolList& benchmarks,
        const CCheckSymbolList& related, CWnd* pParent);

    BYTE GetEnabled() const { return m_bEnabled; }
    int GetListIndex() const { return m_nListIndex; }
    // NULL for an index other than 0 and 1.
    CCheckSymbolList* GetResultList(int nIndex);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnEnableClicked();
    afx_msg void OnListChanged();
    DECLARE_MESSAGE_MAP()

private:
    void FillCombo();
    void FillList();
    void UpdateEnabling();
    // The combo box's chosen item data; -1 with nothing chosen.
    int GetComboList();
    // The check marks of the list box into the working copy nIndex when
    // they line up with it.
    void SaveChecks(int nIndex);

    BYTE m_bEnabled;
    int m_nListIndex;
    int m_nShownIndex;
    std::vector<std::shared_ptr<CCheckSymbolList>> m_working;
    std::vector<std::shared_ptr<CCheckSymbolList>> m_results;
    CButton m_btnEnable;
    CComboBox m_cmbList;
    CCheckListBox m_lstSymbols;
};
