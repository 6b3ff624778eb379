// CQTSetting: the settings of the futures and options quick-trade window,
// kept in section "Settings" of the user's registry key.
#pragma once

#include "platform/afx.h"

#include <array>

#define QT_VOLUME_COUNT 8

class CQTSetting {
public:
    CQTSetting();

    // "TradeBarSetting" (the presets and the settings as one text, a
    // damaged one read as the defaults), "TradeBarLock" (missing: FALSE) and
    // "LastStockID".
    void Load();
    void Save() const;

    // The quick bar's volume presets.
    std::array<int, QT_VOLUME_COUNT> m_arrVolumes;
    BOOL m_bLock = TRUE;
    // The ladder's order columns act on a double click; the right button
    // cancels at a price.
    BOOL m_bDblClick = TRUE;
    BOOL m_bRightClick = FALSE;
    // Goes with every batch the window hands to the trade manager.
    int m_nSendOption = 0;
    // One click sends m_nLevelCount orders m_nLevelStep rows apart.
    BOOL m_bMultiLevel = FALSE;
    int m_nLevelStep = 1;
    int m_nLevelCount = 1;
    CString m_strLastSymbol;

private:
    CString FormatText() const;
    BOOL ParseText(const CString& strText);
};
