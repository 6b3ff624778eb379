// The index bar pane's settings: its title line switch, the bars in display
// order and the bars it shows; a bar is drawn only when both lists hold it.
#pragma once

#include "panes/ModeData.h"

class CBarModeData : public CModeData {
    DECLARE_DYNCREATE(CBarModeData)
public:
    static constexpr int MODE = 2;

    CBarModeData();

    void CopyFrom(const CModeData* pSrc) override;
    BOOL Save(IAttrSet* pSet, int nVersion) override;
    // An absent attribute takes the constructor's value, so pages written
    // with the mode bare still load; an unreadable one fails the load and
    // changes nothing.
    BOOL Load(IAttrSet* pSet, int nVersion) override;

    int GetShowTitle() const { return m_bShowTitle; }
    void SetShowTitle(int bShow) { m_bShowTitle = bShow; }
    CUIntArray& GetBarIDs() { return m_barIDs; }
    CUIntArray& GetSelect() { return m_select; }
    void SetBarIDs(const CUIntArray& ids) { m_barIDs.Copy(ids); }
    void SetSelect(const CUIntArray& ids) { m_select.Copy(ids); }

private:
    int m_bShowTitle = 1;
    CUIntArray m_barIDs;
    CUIntArray m_select;
};
