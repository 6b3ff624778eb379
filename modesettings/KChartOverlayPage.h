// Page 3 of the K-line sheet: the overlays of the main chart, frequency by
// frequency: six averages with their periods, calculation types and price
// bases, the Alligator, the MA channel, the Bollinger band, the SAR and the
// CDP lines. The page keeps a record per frequency while it is open and
// writes every frequency's record on OK.
#pragma once

#include "modesettings/KChartOverlayEditor.h"
#include "modesettings/KChartSheetPage.h"

class CKChartOverlayPage : public CKChartSheetPage {
public:
    CKChartOverlayPage();

    void LoadData() override;
    BOOL SaveData() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    // The frequency whose record the controls hold.
    int GetShownFrequency() const { return m_editor.GetShownFrequency(); }
    // The SAR start below its maximum as the spins show them, or the SAR off.
    BOOL CheckSARLimits() const;
    // The shown frequency's record over every other frequency's.
    BOOL ApplyToAllFrequencies();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CKChartOverlayEditor m_editor;
};
