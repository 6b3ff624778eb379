// Page 1 of the tick sheet: the symbol and list, the layout of the
// sub-windows and the kind under the chart, tabs, titles, the symbol lock,
// fonts and the two rotations.
#pragma once

#include "modesettings/TickLayoutIcons.h"
#include "modesettings/TickSheetPage.h"
#include "outside/muSymbol/ListID.h"
#include "outside/muUI/MUIconButton.h"
#include "outside/muUI/MUSpinBox.h"

class CTickLayoutPage : public CTickSheetPage {
public:
    CTickLayoutPage();

    BOOL OnInitDialog() override;
    void LoadData() override;
    BOOL SaveData() override;
    void OnOK() override { SaveData(); }
    void OnCancel() override;
    BOOL OnKillActive() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The kinds of layout L, from-load F and the kind K to keep: kinds 1 to
    // 46 in the sheet's order less what L cannot show, K or L's default
    // selected.
    void FillSubchartCombo(int nLayout, BOOL bFromLoad, int nKind);
    int GetCheckedLayout() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    void LoadSymbol();
    void ShowListName();
    // The text resolved to one symbol: it becomes the page's and the copy's.
    BOOL ResolveSymbolText(const CString& strText);
    void OnSymbolButton();
    void OnSymbolKillFocus();
    void OnListButton();
    void OnLayoutIcon(int nID);

    CString m_strSymbol;
    CString m_strTitle;
    CListID m_listID;
    CTickLayoutIcons m_icons;
    CToolTipCtrl m_toolTip;
    CMUIconButton m_btnSymbol;
    CComboBox m_comboSubchart;
    CComboBox m_comboSize;
    CComboBox m_comboText;
    CComboBox m_comboDigit;
    CMUSpinBox m_spinCycle;
    CMUSpinBox m_spinSymbolCycle;
    int m_nCycleTime = 3;
    int m_nSymbolCycleTime = 3;
    BOOL m_bBusy = FALSE;
};
