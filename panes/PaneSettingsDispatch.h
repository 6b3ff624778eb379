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

// Which pages of a mode's sheet a run shows, as the sheet numbers its page
// sets (0 every page), and whether its default buttons show.
struct CModeSheetRun {
    int nPageSet = 0;
    BOOL bDefaultButtons = TRUE;
};

// A mode's own settings sheet run on a copy of the pane's settings; TRUE
// when the copy is to be taken over.
using PaneModeSheetEdit = BOOL (*)(CWnd* pParent, CModeData& copy, const CModeSheetRun& run);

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
    // The sheet registered for nCommand into *pSheet; FALSE without one.
    static BOOL GetSheet(UINT nCommand, CPaneSettingsSheet* pSheet);
    // No sheet registered or nothing for it to show gives FALSE.
    static BOOL CanEditInSheet(UINT nCommand, CModeData* pData);

    // A pane opens its mode's sheet through the entry the sheet's source
    // registers, and so never includes the sheet; the latest registration holds.
    static BOOL RegisterModeSheet(int nMode, PaneModeSheetEdit pfnEdit);
    template <class TSheet, class TData> static BOOL RegisterModeSheet()
    {
        return RegisterModeSheet(TData::MODE, [](CWnd* pParent, CModeData& copy, const CModeSheetRun&) -> BOOL {
            auto* pData = dynamic_cast<TData*>(&copy);
            return pData != nullptr && TSheet::EditSettings(pParent, *pData);
        });
    }
    // A sheet that keeps its own working copy, which pfnData gives: the copy
    // goes in before the run and comes back on OK only.
    template <class TSheet, class TData, TData* (TSheet::*pfnData)()> static BOOL RegisterModeSheet()
    {
        return RegisterModeSheet(TData::MODE, [](CWnd* pParent, CModeData& copy, const CModeSheetRun&) -> BOOL {
            auto* pData = dynamic_cast<TData*>(&copy);
            if (pData == nullptr)
                return FALSE;
            TSheet sheet(pParent);
            (sheet.*pfnData)()->CopyFrom(pData);
            if (sheet.DoModal() != IDOK)
                return FALSE;
            pData->CopyFrom((sheet.*pfnData)());
            return TRUE;
        });
    }
    // FALSE without a sheet for nMode or when the sheet was cancelled.
    static BOOL EditModeSettings(int nMode, CWnd* pParent, CModeData& copy, const CModeSheetRun& run = {});

private:
    void OnColumnTitle();
    void OnSettingsSheet(UINT nID);
    // A copy of the shown tab's settings in their own class; NULL without.
    std::unique_ptr<CModeData> CopyActiveSettings();
    void ApplyToPane(CModeData* pCopy);

    CPaneFrame* m_pFrame;
};
