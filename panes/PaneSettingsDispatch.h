// The settings commands of a pane frame's shown tab, made on a copy of its
// settings that the pane window takes over through ApplyModeData: the pane's
// own settings object is never edited here. Lives for one command.
#pragma once

#include "platform/mfc.h"

class CPaneFrame;

#define PANE_SETTINGS_FORWARD_TARGET 7511
#define PANE_SYSTEM_PAGE_MENU_COMMAND 6121

class CPaneSettingsDispatch {
public:
    explicit CPaneSettingsDispatch(CPaneFrame* pFrame) : m_pFrame(pFrame) {}

    // 7103 and 7109 go back to the frame as the commands that serve them;
    // 7104 picks the quote tab's column set.
    void OnModeSettings(UINT nID);
    // 9661 to 9665: the tiles across become id - 9660.
    void OnColumnCount(UINT nID);

private:
    void OnColumnTitle();

    CPaneFrame* m_pFrame;
};
