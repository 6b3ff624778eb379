// The performance settings' period, on the sheet's page and the wizard's:
// the frequency and recent-range lists, the three range modes with their
// radios and date edits, the date pickers and the typed dates' checks.
#pragma once

#include "platform/mfc.h"

#include <array>

class CEffectModeData;

class CEffectPeriodControls {
public:
    // The dates in the order of the edits: history, start, end.
    struct Ids {
        int nFrequency;
        int nRangeType;
        int nFirstRadio;
        std::array<int, 3> dateEdits;
        std::array<int, 3> dateButtons;
    };
    explicit CEffectPeriodControls(const Ids& ids) : m_ids(ids) {}

    void Attach(CWnd* pPage) { m_pPage = pPage; }
    void Read(const CEffectModeData& data);
    void Write(CEffectModeData& data) const;
    int GetFreqType() const { return m_nFreqType; }

    // The lists, the dates and the range mode's radio with its controls.
    void Load();
    // 0 the recent range, 1 the history date until today, 2 the start and
    // end dates: the mode's radio checked and only its controls enabled.
    void SetRangeMode(int nMode);
    // A pick that fails the frequency's check is told; with bReopen the
    // picker opens again until a good pick or a cancel.
    void OnDateButton(int nButtonID, BOOL bReopen);
    // TRUE when the command was the period's.
    BOOL OnCommand(int nID, UINT nCode, BOOL bReopenPicker);
    // The range mode's typed dates read and checked against the frequency;
    // what fails is told and holds the focus. With bPickShortHistory a
    // history date too recent opens its picker.
    BOOL CheckDates(BOOL bPickShortHistory);

private:
    BOOL ReadDate(int nSlot);
    BOOL IsPickInRange(int nSlot, const CTime& picked) const;
    CTime& Date(int nSlot) { return nSlot == 0 ? m_tHistDate : nSlot == 1 ? m_tStartDate : m_tEndDate; }

    Ids m_ids;
    CWnd* m_pPage = NULL;
    int m_nFreqType = 0;
    int m_nRangeType = 5;
    int m_nRangeMode = 0;
    CTime m_tHistDate;
    CTime m_tStartDate;
    CTime m_tEndDate;
};
