// Page 4 of the K-line sheet: the six sub-chart slots of each frequency, as
// the slot editor shows and keeps them.
#pragma once

#include "modesettings/KChartSheetPage.h"
#include "modesettings/KChartSubChartEditor.h"

class CKChartIndicatorPage : public CKChartSheetPage, private IKChartSubChartHost {
public:
    CKChartIndicatorPage();

    BOOL OnInitDialog() override;
    void LoadData() override;
    BOOL SaveData() override;
    void OnOK() override {}
    void OnCancel() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CKChartSubChartEditor& GetEditor() { return m_editor; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CKChartModeData* GetSubChartData() const override { return GetKChartModeData(); }
    void OnSubChartShown() override { LoadPageCheck(); }

    CKChartSubChartEditor m_editor;
};
