// The signal pane's settings sheet and its display page. The sheet edits a
// copy of the pane's settings on four pages (display, strategy, condition,
// filter); the opener takes the copy back only when the sheet ends with OK.
#pragma once

#include "modesettings/ModePropertyPage.h"
#include "modesettings/ModePropertySheet.h"
#include "modesettings/SignalConditionPage.h"
#include "modesettings/SignalFilterPage.h"
#include "modesettings/SignalStrategyPage.h"
#include "outside/muUI/MUIconButton.h"
#include "outside/muUI/MUSpinBox.h"
#include "panes/signal/SignalModeData.h"
#include "platform/mfc/CheckListBox.h"
#include "platform/mfc/Button.h"
#include "platform/mfc/ComboBox.h"
#include "platform/mfc/ToolTipCtrl.h"


// The layout (table or marquee), the marquee's speed, tabs and their
// rotation, the order and choice of columns 2 to 6, fonts and "ShowDB".
class CSignalDisplayPage : public CModePropertyPage {
public:
    CSignalDisplayPage();

    CSignalModeData* GetSheetData() const;

    BOOL OnInitDialog() override;
    void LoadData() override;
    BOOL SaveData() override;
    BOOL OnApply() override { return SaveData(); }
    void OnOK() override {}

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void UpdateMoveButtons();
    void OnLayoutChanged();

    CComboBox m_comboSpeed;
    CComboBox m_comboSize;
    CComboBox m_comboText;
    CComboBox m_comboDigit;
    CCheckListBox m_listColumns;
    CMUIconButton m_btnUp;
    CMUIconButton m_btnDown;
    CMUSpinBox m_spinCycle;
    CToolTipCtrl m_toolTip;
    int m_nCycleTime = 5;
};

class CSignalModeSheet : public CModePropertySheet {
    DECLARE_DYNAMIC(CSignalModeSheet)
public:
    enum { PAGE_DISPLAY, PAGE_STRATEGY, PAGE_CONDITION, PAGE_FILTER };

    explicit CSignalModeSheet(CWnd* pParent);

    // COPY takes the edited settings only when the sheet ends with OK.
    static BOOL EditSettings(CWnd* pParent, CSignalModeData& copy);
    // The working copy of the sheet that holds PPAGE; NULL outside one.
    static CSignalModeData* GetSheetData(const CModePropertyPage* pPage);

    CSignalModeData* GetSignalModeData() { return &m_data; }
    CModeData* GetModeData() override { return &m_data; }

    BOOL OnInitDialog() override;
    void OnRestoreDefaults() override;
    BOOL OnSaveAsDefault() override;

private:
    static CSignalModeData* GetDefaultSettings();

    CSignalModeData m_data;
    CSignalDisplayPage m_pageDisplay;
    CSignalStrategyPage m_pageStrategy;
    CSignalFilterPage m_pageFilter;
    CSignalConditionPage m_pageCondition;
};
