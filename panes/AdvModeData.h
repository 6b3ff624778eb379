// The advance/decline pane's settings: the title line and overlap switches,
// the series shown (1 to 12), the display type and the line width.
#pragma once

#include "panes/ModeData.h"

class CAdvModeData : public CModeData {
    DECLARE_DYNCREATE(CAdvModeData)
public:
    static constexpr int MODE = 3;

    CAdvModeData();

    // A series outside 1 to 12 becomes series 1 of type 1.
    void Validate() override;
    void CopyFrom(const CModeData* pSrc) override;
    BOOL Save(IAttrSet* pSet, int nVersion) override;
    // An absent attribute takes the constructor's value, so pages written
    // with the mode bare still load; an unreadable one fails the load and
    // changes nothing.
    BOOL Load(IAttrSet* pSet, int nVersion) override;

    int GetShowTitle() const { return m_bShowTitle; }
    void SetShowTitle(int bShow) { m_bShowTitle = bShow; }
    int GetOverlap() const { return m_bOverlap; }
    void SetOverlap(int bOverlap) { m_bOverlap = bOverlap; }
    int GetAdvID() const { return m_nAdvID; }
    void SetAdvID(int nID) { m_nAdvID = nID; }
    int GetType() const { return m_nType; }
    void SetType(int nType) { m_nType = nType; }
    int GetLineWidth() const { return m_nLineWidth; }
    void SetLineWidth(int nWidth) { m_nLineWidth = nWidth; }

private:
    int m_bShowTitle = 1;
    int m_bOverlap = 0;
    int m_nAdvID = 0;
    int m_nType = 2;
    int m_nLineWidth = 2;
};
