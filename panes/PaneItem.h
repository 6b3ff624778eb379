// A pane's settings: its own attributes and one settings object per mode.
// Until the mode table exists the settings are kept as the element they
// were read from, so that a load and a save keep everything.
#pragma once

#include "platform/afx.h"

class IAttrSet;

#define PANE_MODE_FIRST 1
#define PANE_MODE_LAST 16

class CPaneItem {
public:
    CPaneItem();
    ~CPaneItem();
    CPaneItem(const CPaneItem&) = delete;
    CPaneItem& operator=(const CPaneItem&) = delete;

    BOOL LoadFromAttrSet(IAttrSet* pSet, int nValue);
    BOOL SaveToAttrSet(IAttrSet* pSet, int nValue);
    CObject* GetModeData(int nMode) const;
    // The item owns the object from here on.
    void SetModeData(CObject* pData, int nMode);
    void ResetDefaults();
    void CopyFrom(const CPaneItem& item);

    const CString& GetSettingsXml() const { return m_strXml; }

private:
    CString m_strXml;
    CObject* m_modeData[PANE_MODE_LAST + 1];
};
