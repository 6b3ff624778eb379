// The bid/ask pane's first wizard page: the symbol it shows, picked among
// the list manager's bid/ask groups (kind 4) that hold symbols. An entry
// stands for its own group's symbols joined by commas, the value the
// page looks for when it opens, so what was chosen shows again.
#pragma once

#include "modesettings/wizard/WizardSettingsPage.h"
#include "platform/mfc/ComboBox.h"

#include <vector>

class CBidAskModeData;

namespace wizpages {

class CBidAskSymbolPage : public CWizardSettingsPage {
public:
    // A group of the combo: its name and its symbols joined by commas.
    struct Group {
        CString strName;
        CString strSymbols;
    };

    CBidAskSymbolPage();

    BOOL OnInitDialog() override;
    void StoreData() override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;
    // The wizard's bid/ask settings; NULL outside the wizard.
    CBidAskModeData* GetSheetModeData() const;
    // The list manager's groups of kind 4 with symbols, in its order.
    static std::vector<Group> GetBidAskGroups();
    // The combo holds GROUPS; the entry of the page's symbol is selected,
    // else the first.
    void FillGroupCombo(const std::vector<Group>& groups);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnSelChangeGroup();
    DECLARE_MESSAGE_MAP()

private:
    CComboBox m_cbGroup;
    std::vector<CString> m_groupSymbols;
    CString m_strID;
};

} // namespace wizpages
