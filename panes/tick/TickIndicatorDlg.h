// The tick chart's indicator dialog: whether the chart shows an indicator
// under its prices and which one, among those the symbol's type and sub type
// allow. Its table of allowed indicators also keeps a pane's indicator valid
// for every new symbol without the dialog being shown.
#pragma once

#include "platform/mfc.h"
#include "platform/mfc/Button.h"
#include "platform/mfc/ListBox.h"

#include <map>
#include <utility>
#include <vector>

#define TICKINDICATORDLG_IDD 351
#define TICKINDICATORDLG_SHOW 1181
#define TICKINDICATORDLG_LIST 1202
// The default of a symbol type the table does not know.
#define TICKINDICATOR_UNKNOWN_TYPE (-100)

class CTickIndicatorDlg : public CDialog {
public:
    CTickIndicatorDlg(int nShowInd, int nSymbolType, int nSubType, int nIndicator, CWnd* pParent);

    BOOL IsIndicatorAllowed(int nSymbolType, int nSubType, int nInd) const;
    // The first allowed indicator; 0 for a type that allows none.
    int GetDefaultIndicator(int nSymbolType, int nSubType) const;
    // The results after OK.
    int GetShowInd() const { return m_nShowInd; }
    int GetIndicator() const { return m_nIndicator; }
    // The allowed indicators in the list's order, ranges expanded.
    std::vector<int> GetAllowedIndicators(int nSymbolType, int nSubType) const;
    static CString GetIndicatorName(int nInd);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnShowIndClicked();
    afx_msg void OnListDblClk();
    DECLARE_MESSAGE_MAP()

private:
    // A row's list, ended by -1; 85 a, b stands for a through b.
    using CIndicatorRow = std::pair<int, std::vector<int>>;
    // The row of the sub type, else the type's first (the row for every sub
    // type); NULL for a type without rows.
    const std::vector<int>* FindRow(int nSymbolType, int nSubType) const;
    void FillList();

    CButton m_btnShow;
    CListBox m_lstIndicators;
    int m_nShowInd;
    int m_nSymbolType;
    int m_nSubType;
    int m_nIndicator;
    std::multimap<int, CIndicatorRow> m_table;
};
