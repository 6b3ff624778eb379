// The family of small engine objects behind the module tick chart: each
// borrows the window's stock key and tick settings and answers one concern.
// They are members of the window by value, never allocated alone.
#pragma once

#include "platform/afx.h"

class CDC;
class CFontRef;
class CStockKey;
class CTickModeData;

class CTickChartPart {
public:
    CTickChartPart() = default;
    virtual ~CTickChartPart() = default;

    CTickModeData* Attach(CStockKey* pKey, CTickModeData* pSettings);
    CStockKey* GetKey() const { return m_pKey; }
    CTickModeData* GetSettings() const { return m_pSettings; }

protected:
    CStockKey* m_pKey = NULL;
    CTickModeData* m_pSettings = NULL;
};

class CTickChartFontPart : public CTickChartPart {
public:
    // The settings' font one step smaller: the text face with bText, else digits.
    BOOL GetFont(CFontRef** ppFont, BOOL bText) const;
};

class CTickChartAxisPart : public CTickChartFontPart {
public:
    // A label row: "0" in the smaller digit font, plus 8 %.
    BOOL GetLabelRowHeight(CDC* pDC, int* pnHeight) const;
};

class CTickSessionTime : public CTickChartPart {
public:
    // Seconds of the day; only the day's last close keeps the close margin.
    BOOL GetSessions(int anOpen[2], int anClose[2]) const;
    // Minutes the last session's close is extended by.
    int GetCloseMargin() const;
};
