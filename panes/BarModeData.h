// The index bar pane's settings: its title line switch, the bars in display
// order and the bars it shows; a bar is drawn only when both lists hold it.
#pragma once

#include "panes/ModeData.h"

#include <array>

class CBarModeData : public CModeData {
    DECLARE_DYNCREATE(CBarModeData)
public:
    static constexpr int MODE = 2;

    // One group of the items a bar can show: codes nFirst up to nEnd (not
    // included), the text of code c string nFirstText + c - nFirst, the
    // group's name string nName.
    struct ItemGroup {
        UINT nFirst;
        UINT nEnd;
        UINT nFirstText;
        UINT nName;
    };
    static const std::array<ItemGroup, 6>& GetItemGroups();
    // The group of nCode; -1 for a code of no group.
    static int FindItemGroup(UINT nCode);
    static UINT GetItemTextID(UINT nCode);

    CBarModeData();

    // What the settings sheet edits: the title switch, the fonts and both
    // lists; the rest of the mode's settings stay.
    void CopySettings(const CBarModeData& src);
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
