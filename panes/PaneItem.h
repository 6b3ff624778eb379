// A pane's settings: its own attributes ("Param") and one settings object
// per mode. Until the mode table exists the settings are kept as the
// elements they were read from, so that a load and a save keep everything.
#pragma once

#include "platform/afx.h"

class IAttrSet;

#define PANE_MODE_FIRST 1
#define PANE_MODE_LAST 16

class CPaneItem {
public:
    CPaneItem();
    CPaneItem(const CPaneItem& item);
    ~CPaneItem();
    CPaneItem& operator=(const CPaneItem&) = delete;

    // A page's tab: "Param" and the "Mode" element of the item's own mode.
    BOOL LoadActiveMode(IAttrSet* pSet, int nVersion);
    BOOL SaveActiveMode(IAttrSet* pSet, int nVersion);
    // The default item: the element whole.
    BOOL LoadAllModes(IAttrSet* pSet, int nVersion);
    BOOL SaveAllModes(IAttrSet* pSet, int nVersion);
    // The page's symbol and title lists; nothing is written until the
    // settings classes hold lists.
    BOOL SaveListID(IAttrSet* pSet, CMapStringToPtr* pSeen);
    BOOL SaveTitle(IAttrSet* pSet, CMapStringToPtr* pSeen);

    CObject* GetModeData(int nMode) const;
    // The item owns the object from here on.
    void SetModeData(CObject* pData, int nMode);
    void ResetDefaults();
    void CopyFrom(const CPaneItem& item);
    void InitModeDefaults() {}
    BOOL ResetModeData() { return TRUE; }

    int GetMode() const { return m_nMode; }
    void SetMode(int nMode) { m_nMode = nMode; }
    int GetSyncID() const { return m_nSyncID; }
    void SetSyncID(int nSyncID) { m_nSyncID = nSyncID; }
    CRect GetRect() const { return m_rect; }
    void SetRect(const CRect& rect) { m_rect = rect; }
    CString GetPaneName() const { return m_strPaneName; }
    void SetPaneName(LPCTSTR pszName) { m_strPaneName = pszName; }

    const CString& GetSettingsXml() const { return m_strXml; }

private:
    BOOL ReadParam(IAttrSet* pSet);
    BOOL WriteParam(IAttrSet* pSet) const;

    CRect m_rect;
    int m_nMode = 0;
    int m_nSyncID = -1;
    CString m_strToolDataCommand;
    CString m_strPaneName;
    // The whole element for the default item; the active mode's "Mode"
    // element for a page's tab.
    CString m_strXml;
    CObject* m_modeData[PANE_MODE_LAST + 1];
};
