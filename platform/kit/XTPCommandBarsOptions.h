// The command bars' options: tips, keyboard cues, popup looks. Stored with
// the bar state.
#pragma once

#include "platform/core/Size.h"
#include "platform/mfc/CmdTarget.h"

#include <vector>

class CXTPCommandBarsOptions : public CCmdTarget {
    DECLARE_DYNAMIC(CXTPCommandBarsOptions)
public:
    CXTPCommandBarsOptions();

    BOOL bAlwaysShowFullMenus;
    BOOL bShowFullAfterDelay;
    BOOL bToolBarScreenTips;
    BOOL bToolBarAccelTips;
    BOOL bLargeIcons;
    BOOL bShowExpandButtonAlways;
    BOOL bDirtyState;
    BOOL bShowTextBelowIcons;
    BOOL bFlyByStatus;
    BOOL bSyncFloatingBars;
    BOOL bShowContextMenuAccelerators;
    // 0 always, 1 never, 2 only in keyboard mode.
    int nKeyboardCues;
    CSize szIcons;
    CSize szLargeIcons;
    CSize szPopupIcons;

    void ShowKeyboardCues(int nCues) { nKeyboardCues = nCues; }

    // The options as stored: a version then the values; FALSE for a foreign value.
    void Save(std::vector<BYTE>& data) const;
    BOOL Load(const std::vector<BYTE>& data);
};
