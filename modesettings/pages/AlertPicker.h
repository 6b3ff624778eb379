// The alert picker of a settings page: the catalogue of one group type of
// the list manager by category and subcategory, the alerts offered there,
// and the chosen alerts in order, each ticked or not. The page holds one,
// calls its steps from its refresh, commit and destroy, and hands it the
// commands of its controls.
#pragma once

#include "modesettings/pages/AlertListBox.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muUI/MUIconButton.h"
#include "platform/core/StringArray.h"
#include "platform/mfc/Button.h"
#include "platform/mfc/ComboBox.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace wizpages {

// What differs between the pages that carry a picker.
struct AlertPickerConfig {
    int nGroupType;
    int nCategory;
    int nSubCategory;
    int nAvailable;
    int nChosen;
    int nAdd;
    int nRemove;
    int nUp;
    int nDown;
    // Add, Remove and the moves without a selection say so (string 43500).
    BOOL bAskForSelection;
};

class CAlertPicker {
public:
    CAlertPicker(CWnd* pPage, const AlertPickerConfig& config);
    ~CAlertPicker();
    CAlertPicker(const CAlertPicker&) = delete;
    CAlertPicker& operator=(const CAlertPicker&) = delete;

    // The category kind of a catalogue name: 1 Taiwan (string 47343), 7 Hong
    // Kong (47344), 8 the mainland (47345), -1 none.
    static int CategoryKindOf(const CString& strName);
    // A chosen alert's text: its name and its market's mark; KIND -1 is the
    // selected category's.
    CString DecorateAlertName(const CString& strName, int nKind) const;

    void Bind(CDataExchange* pDX);
    CMUIconButton& GetUpButton() { return m_btnUp; }
    CMUIconButton& GetDownButton() { return m_btnDown; }

    // The catalogue read again and the lists filled, the chosen ones from
    // CHOSEN in order with those in CHECKED ticked.
    void Refresh(const CStringArray& chosen, const CStringArray& checked);
    void Refresh(const std::vector<CString>& chosen, const std::vector<CString>& checked);
    void CollectChosenAlertIDs(CStringArray& ids) const;
    void CollectCheckedAlertIDs(CStringArray& ids);
    std::vector<CString> ChosenAlertIDs() const;
    std::vector<CString> CheckedAlertIDs();
    void FreeAlertCatalogue();
    // TRUE when the command was one of the picker's controls'.
    BOOL OnCommand(int nID, UINT nCode);

    void FillCategoryCombo();
    void FillSubCategoryCombo();
    void LoadAlertCatalogue();
    void FilterAlertItems();
    void FillAlertList(int nSubCategory);
    void FillChosenAlerts(const CStringArray& chosen, const CStringArray& checked);
    void RemoveChosenFromAvailable();
    void OnAddAlert();
    void OnRemoveAlert();
    void MoveChosenAlert(int nStep);
    void OnCategoryChange();
    void OnSubCategoryChange();

private:
    struct CFreeRecords {
        void operator()(ZNBaseAttr* pAttrs) const { free(pAttrs); }
    };
    // One category: its records and the member ids of each subcategory.
    struct CCategory {
        CString strID;
        CString strName;
        std::unique_ptr<ZNBaseAttr, CFreeRecords> pRecords;
        int nRecords = 0;
        std::vector<std::vector<CString>> subCategories;
    };

    void LoadCategoryAttrs();
    int FindChosen(const CString& strID) const;
    int FindAvailableAlert(const CString& strID) const;
    void UpdateAlertButtons();
    void UpdateChosenAlertButtons(int nSel);
    BOOL HasSelection(const CListBox& list);

    CWnd* m_pPage;
    AlertPickerConfig m_config;
    CComboBox m_cbCategory;
    CComboBox m_cbSubCategory;
    CAlertListBox m_lbAvailable;
    CAlertCheckListBox m_clbChosen;
    CButton m_btnAdd;
    CButton m_btnRemove;
    CMUIconButton m_btnUp;
    CMUIconButton m_btnDown;
    std::vector<CCategory> m_categories;
    std::vector<std::vector<const ZNBaseAttr*>> m_filtered;
};

} // namespace wizpages
