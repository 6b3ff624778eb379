// How a tab manager looks and where its parts lie: appearance and colour
// style, layout, header position, caption padding, header margins and the
// look options. Every appearance draws the kit's one flat look; changing a
// setting lays the owner's tabs out again.
#pragma once

#include "platform/core/Rect.h"
#include "platform/kit/XTDefines.h"
#include "platform/kit/XTPTabColorSet.h"
#include "platform/mfc/CmdTarget.h"
#include "platform/mfc/Font.h"

class CDC;
class CXTPTabManager;
class CXTPTabManagerItem;
class CXTPTabManagerNavigateButton;

class CXTPTabPaintManager : public CCmdTarget {
    DECLARE_DYNAMIC(CXTPTabPaintManager)
public:
    CXTPTabPaintManager();
    ~CXTPTabPaintManager() override;

    void SetAppearance(int nAppearance);
    int GetAppearance() const { return m_nAppearance; }
    // A fresh colour set for the style, without custom colours.
    CXTPTabColorSet* SetColor(int nColorStyle);
    int GetColor() const { return m_nColorStyle; }
    CXTPTabColorSet* GetColorSet() { return &m_colorSet; }
    // xtpTabLayoutAutoSize: each tab as long as its caption; the others shrink
    // the tabs to fit the header when they would not.
    void SetLayout(int nLayout);
    int GetLayout() const { return m_nLayout; }
    void SetPosition(int nPosition);
    int GetPosition() const { return m_nPosition; }
    // Space around a caption: cx before and after it, cy above and below.
    void SetPadding(CSize szPadding);
    CSize GetPadding() const { return m_szPadding; }
    // Space around the tabs in the header, as for a header on top: left and
    // right at its ends, top on the control's edge, bottom towards the page.
    void SetHeaderMargin(CRect rcMargin);
    CRect GetHeaderMargin() const { return m_rcHeaderMargin; }
    void DisableLunaColors(BOOL bDisable);
    BOOL IsLunaColorsDisabled() const { return m_bDisableLunaColors; }
    // The colour set's standard values from the current theme colours.
    virtual void RefreshMetrics();
    // The captions' font, in a normal and a bold weight, used while m_bUseOwnFont is set.
    void SetFontIndirect(const LOGFONT* pLogFont);

    // The tab under the mouse is highlighted.
    BOOL m_bHotTracking;
    // The header is filled with its own face; otherwise with the control's.
    BOOL m_bFillBackground;
    // The selected tab's caption is bold.
    BOOL m_bBoldSelected;
    // The captions take the font of SetFontIndirect, not the command bars'.
    BOOL m_bUseOwnFont;
    // xtpTabFrameBorder, xtpTabFrameSingleLine or xtpTabFrameNone round the page.
    int m_clientFrame;

    // The header, tabs, buttons and page of pManager over rcControl.
    void RepositionTabControl(CXTPTabManager* pManager, CDC* pDC, CRect rcControl);
    void DrawTabControl(CXTPTabManager* pManager, CDC* pDC, CRect rcControl);

protected:
    friend class CXTPTabManager;

    BOOL IsHorizontal() const;
    // A rectangle given along the header (x) and across it from the control's
    // edge (y) in the control's coordinates.
    CRect FromHeader(CRect rcHeader, int nAlongStart, int nAlongEnd, int nAcrossStart, int nAcrossEnd) const;
    int ItemThickness(CDC* pDC) const;
    int CaptionLength(CDC* pDC, const CXTPTabManagerItem* pItem) const;
    void DrawItem(CDC* pDC, const CXTPTabManagerItem* pItem);
    void DrawCaption(CDC* pDC, const CXTPTabManagerItem* pItem, CRect rcText, COLORREF clrText);
    void DrawNavigateButton(CDC* pDC, const CXTPTabManagerNavigateButton* pButton);
    void DrawPageFrame(CDC* pDC, const CXTPTabManager* pManager);
    // A one-pixel line along one side (an xtpTabPosition value) inside rc.
    static void FillEdge(CDC* pDC, CRect rc, int nSide, COLORREF clr);
    void OnPropertyChanged();
    CFont* GetCaptionFont(BOOL bBold) const;

    CXTPTabManager* m_pOwner;
    int m_nAppearance;
    int m_nColorStyle;
    int m_nLayout;
    int m_nPosition;
    CSize m_szPadding;
    CRect m_rcHeaderMargin;
    BOOL m_bDisableLunaColors;
    CXTPTabColorSet m_colorSet;
    CFont m_fontOwn;
    CFont m_fontOwnBold;
};
