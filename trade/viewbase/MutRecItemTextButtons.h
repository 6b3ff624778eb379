// Strips of captioned buttons: CMutRecItemTextButtons in the window-text or
// its own colour; CMutRecItemTextButtons2, refreshed by the view before each
// drawing (NM_ITEMPREDRAW), whose click point the view hit-tests itself.
#pragma once

#include "trade/viewbase/MutRecItemButtons.h"

// A text entry; for CMutRecItemTextButtons2 the framed flag says shown.
class CRowCmdText : public CRowCmdLink {
public:
    CRowCmdText(UINT nCmdID, LPCTSTR lpszCaption, BOOL bFramed) : CRowCmdLink(nCmdID, -1, bFramed), m_strCaption(lpszCaption)
    {
    }

    CString m_strCaption;
};

class CMutRecItemTextButtons : public CMutBaseRecItem {
public:
    explicit CMutRecItemTextButtons(CRowCmdLinkArray* pLinks, int nButtonWidth = 76, BOOL bOwnColor = FALSE);
    ~CMutRecItemTextButtons() override;

    int Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs) override;
    BOOL OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs) override;
    void OnMouseMove(UINT nFlags, CPoint point, CXTPReportControl* pControl = nullptr) override;
    void SetTextColor(COLORREF clrText) override { m_clrText = clrText; }
    virtual int DrawButtonFace(CXTPReportPaintManager* pPaintManager, CDC* pDC, CXTPReportControl* pControl, int nLeft,
        int nTop, int nRight, int nBottom, LPCTSTR lpszCaption);

    CRowCmdLinkArray* GetLinks() const { return reinterpret_cast<CRowCmdLinkArray*>(GetItemData()); }
    CRowCmdText* GetEntry(int nIndex) const { return static_cast<CRowCmdText*>(GetLinks()->GetLink(nIndex)); }

protected:
    // The band of buttons, framed by their framed flag; bHideUnshown draws
    // entries not shown (not framed) without their captions, which a
    // virtual list's template row keeps for its next row.
    void DrawStrip(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, COLORREF clrText, BOOL bHideUnshown);

    int m_nButtonWidth;
    CFont m_font;
    BYTE m_bOwnColor;
    COLORREF m_clrText = 0;
};

class CMutRecItemTextButtons2 : public CMutRecItemTextButtons {
public:
    explicit CMutRecItemTextButtons2(CRowCmdLinkArray* pLinks, int nButtonWidth = 38, int nFlag = 0);

    int Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs) override;
    BOOL OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs) override;
    void OnMouseMove(UINT nFlags, CPoint point, CXTPReportControl* pControl = nullptr) override;
    int GetFlag() const { return m_nFlag; }

private:
    CPoint m_ptPress {-1, -1};
    int m_nFlag;
};
