// The bar frequencies of the charts and their menu commands. The commands
// 8602 to 8618 stand for the frequencies in display order.
#pragma once

#include "platform/afx.h"

enum FrequencyType {
    FREQ_NONE = 0,
    FREQ_TICK = 1,
    FREQ_MIN1 = 2,
    FREQ_MIN3 = 3,
    FREQ_MIN5 = 4,
    FREQ_MIN10 = 5,
    FREQ_MIN30 = 6,
    FREQ_MIN60 = 7,
    FREQ_DAY = 8,
    FREQ_WEEK = 9,
    FREQ_MONTH = 10,
    FREQ_ADJ_DAY = 11,
    FREQ_ADJ_WEEK = 12,
    FREQ_ADJ_MONTH = 13,
    FREQ_MIN15 = 14,
    FREQ_QUARTER = 15,
    FREQ_HALFYEAR = 16,
    FREQ_YEAR = 17,
    FREQ_END = 18
};

#define ID_FREQUENCY_FIRST 8602
#define ID_FREQUENCY_LAST 8618

class CFrequencyUtility {
public:
    static BOOL IsValid(int nFreq);
    // Every valid frequency has chart settings of its own.
    static BOOL IsNowUse(int nFreq);
    static BOOL IsTick(int nFreq);
    static BOOL IsMin(int nFreq);
    static BOOL IsDWM(int nFreq);
    static BOOL IsAdjustDWM(int nFreq);
    static BOOL IsDAdjustD(int nFreq);
    static BOOL IsWAdjustW(int nFreq);
    static BOOL IsMAdjustM(int nFreq);
    static BOOL IsQHY(int nFreq);
    static BOOL IsYear(int nFreq);

    // The number of frequencies; with bNowUseOnly those in use.
    static int size(BOOL bNowUseOnly);

    // Texts for choices in dialogs and for chart titles; empty when invalid.
    static CString GetDlgString(int nFreq);
    static CString GetKChartString(int nFreq);

    // The frequency of a menu command and back; FREQ_NONE and 0 otherwise.
    static int SwitchFrequencyType(UINT nID);
    static UINT SwitchKChartPopupID(int nFreq);
};
