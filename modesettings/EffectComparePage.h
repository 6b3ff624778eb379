// The page of the performance settings sheet: the main symbol and six
// comparison symbols, the watch list and its rotation, the frequency, the
// date range, the fonts, the line width and the show flags. The controls
// change the page's own copy of each setting; the working copy is read
// into it when the page starts or the defaults come back, and written from
// it when the page applies.
#pragma once

#include "modesettings/EffectPeriodControls.h"
#include "modesettings/ModePropertyPage.h"
#include "outside/muSymbol/ListID.h"
#include "outside/muUI/MUIconButton.h"
#include "outside/muUI/MUSpinBox.h"
#include "outside/muUI/MuLineWidthComboBox.h"
#include "platform/mfc/ComboBox.h"
#include "platform/mfc/ToolTipCtrl.h"

#include <array>

class CEffectModeData;

#define EFFECT_COMPARE_PAGE 329

class CEffectComparePage : public CModePropertyPage {
public:
    CEffectComparePage();

    BOOL OnInitDialog() override;
    BOOL SaveData() override;
    void StoreData() override;
    void FetchData() override;
    void LoadData() override;
    // The dates, the range and repeated symbols are checked first.
    BOOL OnApply() override;
    void OnOK() override { SaveData(); }
    BOOL OnKillActive() override { return TRUE; }
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    CEffectModeData* GetEffectModeData() const;
    // The symbol the text of edit nEditID names; empty when none. Not
    // leaving, an edit that already shows its symbol opens the search.
    CString LookupEdit(int nEditID, BOOL bLeaving);
    BOOL LookupText(const CString& strText, CString& strSymbol);
    void ShowSymbolTitle(int nEditID, const CString& strSymbol);
    void ShowOthers();
    void ShowListName();
    void OnChooseList();
    void OnEnter(int nEditID);
    void StoreChoice(int nID, UINT nCode);

    CMUIconButton m_btnMain;
    std::array<CMUIconButton, 6> m_btnOthers;
    std::array<CMUIconButton, 3> m_btnDates;
    CComboBox m_comboFreq;
    CComboBox m_comboRange;
    CComboBox m_comboSize;
    CComboBox m_comboText;
    CComboBox m_comboDigit;
    CMuLineWidthComboBox m_comboLineWidth;
    CMUSpinBox m_spinCycle;
    CToolTipCtrl m_toolTip;
    BOOL m_bBusy = FALSE;
    CEffectPeriodControls m_period;

    CString m_strMain;
    CStringArray m_arOthers;
    CListID m_listID;
    int m_bShowSymbolID = 1;
    int m_bRotate = 0;
    int m_bLockSymbol = 0;
    int m_nCycleTime = 5;
    int m_nFontSize = 0;
    CString m_strTextFace;
    CString m_strDigitFace;
    int m_nLineWidth = 1;
    int m_bDrawGrid = 1;
    int m_bDrawTitle = 1;
    int m_bHidePrice = 0;
};
