#include "outside/muUtil/FrequencyUtility.h"

namespace {

const int kDisplayOrder[] = {FREQ_TICK,    FREQ_MIN1,     FREQ_MIN3,    FREQ_MIN5,    FREQ_MIN10,   FREQ_MIN15,
                             FREQ_MIN30,   FREQ_MIN60,    FREQ_DAY,     FREQ_WEEK,    FREQ_MONTH,   FREQ_ADJ_DAY,
                             FREQ_ADJ_WEEK, FREQ_ADJ_MONTH, FREQ_QUARTER, FREQ_HALFYEAR, FREQ_YEAR};
const int kFrequencyCount = static_cast<int>(sizeof kDisplayOrder / sizeof kDisplayOrder[0]);

struct FrequencyTexts {
    const char* dialog;
    const char* chart;
};

// Indexed by frequency type.
const FrequencyTexts kTexts[FREQ_END] = {
    {"", ""},
    {"分筆", "分筆"},
    {"1分", "1分線"},
    {"3分", "3分線"},
    {"5分", "5分線"},
    {"10分", "10分線"},
    {"30分", "30分線"},
    {"60分", "60分線"},
    {"日", "日線"},
    {"週", "週線"},
    {"月", "月線"},
    {"還原日", "還原日線"},
    {"還原週", "還原週線"},
    {"還原月", "還原月線"},
    {"15分", "15分線"},
    {"季", "季線"},
    {"半年", "半年線"},
    {"年", "年線"},
};

} // namespace

BOOL CFrequencyUtility::IsValid(int nFreq)
{
    return nFreq > FREQ_NONE && nFreq < FREQ_END;
}

BOOL CFrequencyUtility::IsNowUse(int nFreq)
{
    return IsValid(nFreq);
}

BOOL CFrequencyUtility::IsTick(int nFreq)
{
    return nFreq == FREQ_TICK;
}

BOOL CFrequencyUtility::IsMin(int nFreq)
{
    return (nFreq >= FREQ_MIN1 && nFreq <= FREQ_MIN60) || nFreq == FREQ_MIN15;
}

BOOL CFrequencyUtility::IsDWM(int nFreq)
{
    return nFreq >= FREQ_DAY && nFreq <= FREQ_MONTH;
}

BOOL CFrequencyUtility::IsAdjustDWM(int nFreq)
{
    return nFreq >= FREQ_ADJ_DAY && nFreq <= FREQ_ADJ_MONTH;
}

BOOL CFrequencyUtility::IsDAdjustD(int nFreq)
{
    return nFreq == FREQ_DAY || nFreq == FREQ_ADJ_DAY;
}

BOOL CFrequencyUtility::IsWAdjustW(int nFreq)
{
    return nFreq == FREQ_WEEK || nFreq == FREQ_ADJ_WEEK;
}

BOOL CFrequencyUtility::IsMAdjustM(int nFreq)
{
    return nFreq == FREQ_MONTH || nFreq == FREQ_ADJ_MONTH;
}

BOOL CFrequencyUtility::IsQHY(int nFreq)
{
    return nFreq >= FREQ_QUARTER && nFreq <= FREQ_YEAR;
}

BOOL CFrequencyUtility::IsYear(int nFreq)
{
    return nFreq == FREQ_YEAR;
}

int CFrequencyUtility::size(BOOL bNowUseOnly)
{
    if (!bNowUseOnly)
        return kFrequencyCount;
    int count = 0;
    for (int freq : kDisplayOrder)
        count += IsNowUse(freq) ? 1 : 0;
    return count;
}

CString CFrequencyUtility::GetDlgString(int nFreq)
{
    return IsValid(nFreq) ? CString(kTexts[nFreq].dialog) : CString();
}

CString CFrequencyUtility::GetKChartString(int nFreq)
{
    return IsValid(nFreq) ? CString(kTexts[nFreq].chart) : CString();
}

int CFrequencyUtility::SwitchFrequencyType(UINT nID)
{
    if (nID < ID_FREQUENCY_FIRST || nID > ID_FREQUENCY_LAST)
        return FREQ_NONE;
    return kDisplayOrder[nID - ID_FREQUENCY_FIRST];
}

UINT CFrequencyUtility::SwitchKChartPopupID(int nFreq)
{
    for (int i = 0; i < kFrequencyCount; ++i) {
        if (kDisplayOrder[i] == nFreq)
            return ID_FREQUENCY_FIRST + static_cast<UINT>(i);
    }
    return 0;
}
