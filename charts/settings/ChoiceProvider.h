// What a choice list shows and where its value goes: the provider fills the
// numbered items and the title, and moves the chosen value between the list
// and the K-line settings.
#pragma once

#include "platform/mfc.h"

class CKChartModeData;

class CChoiceProvider {
public:
    CChoiceProvider() = default;
    virtual ~CChoiceProvider() = default;
    CChoiceProvider(const CChoiceProvider&) = delete;
    CChoiceProvider& operator=(const CChoiceProvider&) = delete;

    // The list index of the held value; -1 when there is none.
    virtual int GetCurSel() const;
    virtual void SetCurSel(int nIndex);
    virtual void Load(CKChartModeData* pData);
    virtual void Apply(CKChartModeData* pData) const;
    virtual void FillItems();

    void Init(CKChartModeData* pData);
    void ApplyTo(CKChartModeData* pData) const { Apply(pData); }
    void GetItems(CStringArray* pItems) const;
    CString GetTitle() const { return m_strTitle; }

protected:
    CStringArray m_items;
    CString m_strTitle;
};
