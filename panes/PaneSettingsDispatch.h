// The settings commands of a pane frame's shown tab, made on a copy of its
// settings that the pane window takes over through ApplyModeData: the pane's
// own settings object is never edited here. Lives for one command.
#pragma once

#include "platform/mfc.h"

#include <memory>

class CModeData;
class CPaneFrame;

#define PANE_SETTINGS_FORWARD_TARGET 7511
#define PANE_SYSTEM_PAGE_MENU_COMMAND 6121
#define PANE_KCHART_PANELS_COMMAND 7105
#define PANE_KCHART_INDICATORS_COMMAND 7106
#define PANE_OPTION_SETTINGS_COMMAND 7107
#define PANE_SIGNAL_SETTINGS_COMMAND 7108

// A mode's settings sheet, registered by the sheet's own source for the
// commands that open it: the sheets live with their modes, above the panes.
struct CPaneSettingsSheet {
    // Whether the sheet has something to show for the tab's settings.
    BOOL (*pfnCanEdit)(CModeData* pData, UINT nCommand);
    // Runs the sheet, without its default buttons, on pCopy; TRUE when the
    // copy is to be handed to the pane.
    BOOL (*pfnEdit)(CWnd* pParent, CModeData* pCopy, UINT nCommand);
};

class CPaneSettingsDispatch {
public:
    explicit CPaneSettingsDispatch(CPaneFrame* pFrame) : m_pFrame(pFrame) {}

    // 7103 and 7109 go back to the frame as the commands that serve them;
    // 7104 picks the quote tab's column set; 7105 to 7108 open the sheet
    // registered for them.
    void OnModeSettings(UINT nID);
    // 9661 to 9665: the tiles across become id - 9660.
    void OnColumnCount(UINT nID);

    // FALSE for a command without a sheet; the latest registration holds.
    static BOOL RegisterSheet(UINT nCommand, const CPaneSettingsSheet& sheet);
    // No sheet registered or nothing for it to show gives FALSE.
    static BOOL CanEditInSheet(UINT nCommand, CModeData* pData);

private:
    void OnColumnTitle();
    void OnSettingsSheet(UINT nID);
    // A copy of the shown tab's settings in their own class; NULL without.
    std::unique_ptr<CModeData> CopyActiveSettings();
    void ApplyToPane(CModeData* pCopy);

    CPaneFrame* m_pFrame;
};
