// Button strips inside a cell: framed icon buttons from the grid's image
// list, pressed through the grid's mouse hooks; a click sends
// NM_ITEMBUTTONCLICK with the point (command id, 0).
#pragma once

#include "trade/viewbase/MutBaseRecItem.h"

// An icon entry of a strip.
class CRowCmdLink {
public:
    CRowCmdLink(UINT nCmdID, int nImage, BOOL bFramed) : m_nCmdID(nCmdID), m_nImage(nImage), m_bFramed(bFramed) { }
    virtual ~CRowCmdLink() = default;
    // Hidden entries take no room and do not react.
    virtual BOOL IsShown() const { return TRUE; }

    UINT m_nCmdID;
    int m_nImage;
    BOOL m_bFramed;
    BOOL m_bPressed = FALSE;
    CRect m_rcHit;
};

// The strip's entries; the cell owns the list and the list its entries.
class CRowCmdLinkArray : public CPtrArray {
public:
    ~CRowCmdLinkArray();
    CRowCmdLink* GetLink(int nIndex) const { return static_cast<CRowCmdLink*>(GetAt(nIndex)); }
};

// Each pressed (and shown) entry is released and its command sent with the
// point (command id, 0), up to the first the parent answers.
void SendPressedButtons(CXTPReportRecordItem* pItem, XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs, CRowCmdLinkArray* pLinks);

// A strip's one press point: the point of a button down (0x8000), (-1, -1)
// after the button up (0x4000).
void TrackPressPoint(UINT nFlags, CPoint point, CPoint& ptPress);
// Clears the press point and sends the click point to the parent; FALSE
// without a control.
BOOL SendClickPoint(CXTPReportRecordItem* pItem, XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs, CPoint& ptPress);

// The 3D frame of a cell button, sunken while pressed.
void DrawCellButtonFrame(CDC* pDC, const CRect& rc, BOOL bPressed);

// The shared lists' icon nImage (the 16-pixel list for 16-pixel images) in
// rcButton, centred vertically and, unless bCentre, 1 pixel from the left;
// an icon larger than the button is not drawn. Its width + 1, else 0.
int DrawStripIcon(CDC* pDC, const CRect& rcButton, int nImage, CSize szImage, BOOL bCentre);

// The place of an unframed button of a strip with row colours: the colour
// set's row colour (58 odd rows, 59 even), else the button face.
COLORREF StripRowColor(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, BOOL bRowColors);

class CMutRecItemButtons : public CMutBaseRecItem {
public:
    explicit CMutRecItemButtons(CRowCmdLinkArray* pLinks, int nButtonWidth = 38);
    ~CMutRecItemButtons() override;

    int Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs) override;
    BOOL OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs) override;
    void OnMouseMove(UINT nFlags, CPoint point, CXTPReportControl* pControl = nullptr) override;
    virtual int DrawButtonFace(CXTPReportPaintManager* pPaintManager, CDC* pDC, CXTPReportControl* pControl, int nLeft,
        int nTop, int nRight, int nBottom, int nImage);

    CRowCmdLinkArray* GetLinks() const { return reinterpret_cast<CRowCmdLinkArray*>(GetItemData()); }

protected:
    int m_nButtonWidth;
};

class CQuickRecItemButton : public CMutRecItemButtons {
    DECLARE_DYNCREATE(CQuickRecItemButton)
public:
    CQuickRecItemButton();
    explicit CQuickRecItemButton(CRowCmdLinkArray* pLinks, int nButtonWidth = 38);

    // The tip of the entry whose equal part of rcItem holds the point; the
    // rectangle narrows to that part.
    CString GetButtonTooltip(CPoint point, CRect& rcItem) const;
};

// A strip whose faces are images of the shared 16 by 16 or 32 by 16 list,
// by image width; rows pass bitmap 74 with 32 by 16 images.
class CMutRecItemImageButtons : public CMutRecItemButtons {
public:
    CMutRecItemImageButtons(CRowCmdLinkArray* pLinks, int nBitmapID, int nImageWidth, int nImageHeight, int nButtonWidth = 38);

    // The image at left + 1, centred vertically, when it fits; its width + 1.
    int DrawButtonFace(CXTPReportPaintManager* pPaintManager, CDC* pDC, CXTPReportControl* pControl, int nLeft, int nTop,
        int nRight, int nBottom, int nImage) override;

private:
    int m_nBitmapID;
    int m_nImageWidth;
    int m_nImageHeight;
};
