/*
 * Lays out, paints and runs a bar of command buttons in a plain window of its own. The buttons
 * live in m_buttons; CalcButtonRects turns them into rectangles that painting, hit testing and
 * GetItemRect share, so these agree. Once SetButtons has filled the array, style changes go
 * through SetButtonStyle, which repaints or asks the docking frame for a new layout. A click that
 * ends on its button goes to the owner as WM_COMMAND, while OnUpdateCmdUI lets handlers set the
 * button states through CToolCmdUI. WindowProc also answers TB_ messages from the same data, which
 * is what makes the control object from GetToolBarCtrl work.
 */
#include "platform/mfc/ToolBar.h"

#include "platform/controls/ButtonControl.h"
#include "platform/gdi/Bitmaps.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/Regions.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/Text.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/FrameWnd.h"
#include "platform/mfc/ModuleState.h"
#include "platform/mfc/StatusBar.h"
#include "platform/mfc/WndClass.h"
#include "platform/res/Resources.h"
#include "platform/user/Messages.h"
#include "platform/user/SystemMetrics.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

BEGIN_MESSAGE_MAP(CToolBar, CControlBar)
    ON_WM_CREATE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_CANCELMODE()
    ON_WM_CAPTURECHANGED()
    ON_MESSAGE(WM_SETFONT, OnSetFont)
    ON_MESSAGE(WM_GETFONT, OnGetFont)
END_MESSAGE_MAP()

namespace {

// What the 16-colour tool bar bitmaps paint the button face with.
constexpr COLORREF kImageFace = RGB(192, 192, 192);
// Used along the bar for a separator whose iImage is 0; see GetSeparatorWidth.
constexpr int kSeparatorWidth = 8;
// Room round the image: 3 pixels, and one more right and below for the pressed look.
constexpr int kImageMargin = 7;

// Looks in the resource module first and then in the program's own instance, and returns null if
// neither has the resource. Callers load from the module returned, so the lookup and the load use
// the same one.
HINSTANCE ResourceModuleOf(LPCTSTR lpszName, LPCTSTR lpszType)
{
    HINSTANCE hInst = AfxGetResourceHandle();
    if (hInst != nullptr && ::FindResource(hInst, lpszName, lpszType) != nullptr)
        return hInst;
    hInst = AfxGetInstanceHandle();
    return ::FindResource(hInst, lpszName, lpszType) != nullptr ? hInst : nullptr;
}

CString ResourceNameText(LPCTSTR lpszName)
{
    // An integer resource name is a number held in the pointer itself and must not be read as a
    // string: MAKEINTRESOURCE(128) gives the text "128".
    CString text;
    if (IS_INTRESOURCE(lpszName))
        text.Format("%u", static_cast<UINT>(reinterpret_cast<UINT_PTR>(lpszName)));
    else
        text = lpszName;
    return text;
}

COLORREF Mix(COLORREF a, COLORREF b)
{
    // Averages channel by channel and rounds down: 192 and 255 give 447 / 2 = 223.
    return RGB((GetRValue(a) + GetRValue(b)) / 2, (GetGValue(a) + GetGValue(b)) / 2, (GetBValue(a) + GetBValue(b)) / 2);
}

} // namespace

// The default button is the 16 by 15 image plus the margin of 7 each way, 23 by 22. An index of -1
// means no pressed or hot button, and a fly-by ID of 0 means no message is showing.
CToolBar::CToolBar()
    : m_sizeButton(23, 22), m_sizeImage(16, 15), m_hbmImageWell(nullptr), m_hImageList(nullptr), m_hFont(nullptr),
      m_dwCtrlStyle(0), m_iButtonCapture(-1), m_iButtonHot(-1), m_nFlyByID(0), m_bTrackingLeave(FALSE)
{
}

CToolBar::~CToolBar()
{
    // The control object merely borrowed this window's handle. It is cleared here so that the
    // member's own destructor finds no window to act on.
    m_wndCtrl.m_hWnd = nullptr;
    // Going now, with the object: PostNcDestroy must not delete it again.
    m_bAutoDelete = FALSE;
    if (m_hWnd != nullptr)
        DestroyWindow();
    // The bitmap belongs to the bar from SetBitmap on. The font and a list set by TB_SETIMAGELIST
    // are not deleted here, so they remain the business of whoever supplied them.
    if (m_hbmImageWell != nullptr)
        ::DeleteObject(m_hbmImageWell);
}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    // A control style of 0 means the buttons are drawn raised, not flat. The CRect carries four
    // border widths, not a position.
    return CreateEx(pParentWnd, 0, dwStyle, CRect(m_cxLeftBorder, m_cyTopBorder, m_cxRightBorder, m_cyBottomBorder),
        nID);
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect rcBorders, UINT nID)
{
    if (pParentWnd == nullptr || pParentWnd->m_hWnd == nullptr) {
        std::fprintf(stderr, "CToolBar::CreateEx: no parent window\n");
        return FALSE;
    }
    SetBorders(&rcBorders);
    // Must be set before the window is created: OnCreate runs inside CWnd::Create and reads
    // CBRS_TOOLTIPS from m_dwStyle.
    m_dwStyle = dwStyle & CBRS_ALL;
    m_dwCtrlStyle = dwCtrlStyle;
    // A class brush may be a system colour index plus one in place of a real brush handle, so
    // there is nothing to delete afterwards.
    LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW),
        reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1)));
    // The CBRS_ bits describe the bar and would mean something else as window styles, so they are
    // taken out and kept in m_dwStyle. WS_CHILD is added whether or not the caller passed it.
    DWORD dwWindowStyle = (dwStyle & ~static_cast<DWORD>(CBRS_ALL)) | WS_CHILD;
    if (!CWnd::Create(lpszClass, nullptr, dwWindowStyle, CRect(0, 0, 0, 0), pParentWnd, nID)) {
        std::fprintf(stderr, "CToolBar::CreateEx: the window could not be created\n");
        return FALSE;
    }
    SetOwner(pParentWnd);
    return TRUE;
}

int CToolBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Returning -1 from WM_CREATE makes the creation fail, which CreateEx then reports.
    if (CControlBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    if ((m_dwStyle & CBRS_TOOLTIPS) != 0)
        EnableToolTips(TRUE);
    return 0;
}

void CToolBar::SetBarStyle(DWORD dwStyle)
{
    // Before the window exists, storing the style is enough, since OnCreate turns the tips on from
    // it. Afterwards the tips have to be switched here to follow the style.
    CControlBar::SetBarStyle(dwStyle);
    if (m_hWnd != nullptr)
        EnableToolTips((dwStyle & CBRS_TOOLTIPS) != 0);
}

CToolBarCtrl& CToolBar::GetToolBarCtrl() const
{
    // The handle is lent again on every call, so the object follows a window created or destroyed
    // since the last one. Messages sent through it come back to WindowProc and are answered by
    // OnToolBarMessage. The reference belongs to the bar and must not outlive it.
    m_wndCtrl.m_hWnd = m_hWnd;
    return m_wndCtrl;
}

// Reads the button IDs and the image size from an RT_TOOLBAR resource, then loads the bitmap of
// the same name. A failure in the record itself returns before the current buttons are touched; a
// missing bitmap returns FALSE with the new buttons already in place.
BOOL CToolBar::LoadToolBar(LPCTSTR lpszResourceName)
{
    HINSTANCE hInst = ResourceModuleOf(lpszResourceName, RT_TOOLBAR);
    HRSRC hRsrc = hInst != nullptr ? ::FindResource(hInst, lpszResourceName, RT_TOOLBAR) : nullptr;
    if (hRsrc == nullptr) {
        std::fprintf(stderr, "CToolBar::LoadToolBar: no tool bar %s\n", ResourceNameText(lpszResourceName).GetString());
        return FALSE;
    }
    const auto* pBytes = static_cast<const BYTE*>(::LockResource(::LoadResource(hInst, hRsrc)));
    DWORD cbData = ::SizeofResource(hInst, hRsrc);
    // The header starts zeroed, so a resource that cannot be locked or is too short fails the
    // version test below and needs no test of its own.
    CToolBarData header = {};
    if (pBytes != nullptr && cbData >= sizeof(header))
        std::memcpy(&header, pBytes, sizeof(header));
    // The size test keeps the ID loop inside the resource: a count of 10 needs 20 bytes after the
    // header.
    if (header.wVersion != 1 || cbData < sizeof(header) + header.wItemCount * sizeof(WORD)) {
        std::fprintf(stderr, "CToolBar::LoadToolBar: tool bar %s is not a version 1 record\n",
            ResourceNameText(lpszResourceName).GetString());
        return FALSE;
    }
    std::vector<UINT> ids(header.wItemCount);
    for (size_t i = 0; i < ids.size(); ++i) {
        WORD nID = 0;
        // Copying byte by byte puts no demand on the alignment of the resource data.
        std::memcpy(&nID, pBytes + sizeof(header) + i * sizeof(WORD), sizeof(nID));
        ids[i] = nID;
    }
    if (!SetButtons(ids.data(), static_cast<int>(ids.size())))
        return FALSE;
    // Comes before LoadBitmap because BuildImageWell cuts the bitmap by m_sizeImage. A record for
    // 16 by 15 images gives 23 by 22 buttons.
    SetSizes(CSize(header.wWidth + kImageMargin, header.wHeight + kImageMargin), CSize(header.wWidth, header.wHeight));
    return LoadBitmap(lpszResourceName);
}

BOOL CToolBar::LoadBitmap(LPCTSTR lpszResourceName)
{
    HINSTANCE hInst = ResourceModuleOf(lpszResourceName, RT_BITMAP);
    HBITMAP hbm = hInst != nullptr ? ::LoadBitmap(hInst, lpszResourceName) : nullptr;
    if (hbm == nullptr) {
        std::fprintf(stderr, "CToolBar::LoadBitmap: no bitmap %s\n", ResourceNameText(lpszResourceName).GetString());
        return FALSE;
    }
    return SetBitmap(hbm);
}

// Takes ownership of the bitmap and keeps it after the images are cut, because a later change of
// image size has to cut it again. The bar holds on to it even when the cutting fails and FALSE is
// returned, so the caller must not delete it in either case.
BOOL CToolBar::SetBitmap(HBITMAP hbmImageWell)
{
    if (hbmImageWell == nullptr)
        return FALSE;
    // Passing the bitmap already held must not delete it; it is then simply cut again.
    if (m_hbmImageWell != nullptr && m_hbmImageWell != hbmImageWell)
        ::DeleteObject(m_hbmImageWell);
    m_hbmImageWell = hbmImageWell;
    return BuildImageWell();
}

// Rebuilds m_imageWell from the stored bitmap. Having no bitmap is not an error: the well stays
// empty and the result is TRUE.
BOOL CToolBar::BuildImageWell()
{
    m_imageWell.DeleteImageList();
    if (m_hbmImageWell == nullptr)
        return TRUE;
    // The strip is cut into pieces of the image width, so a bitmap 160 pixels wide gives ten
    // images of 16. Pixels in kImageFace become transparent, and the real button face shows
    // through them.
    if (!m_imageWell.Create(m_sizeImage.cx, m_sizeImage.cy, ILC_COLOR32 | ILC_MASK, 0, 4)
        || ::ImageList_AddMasked(m_imageWell.m_hImageList, m_hbmImageWell, kImageFace) < 0) {
        std::fprintf(stderr, "CToolBar::SetBitmap: the images could not be cut from the bitmap\n");
        m_imageWell.DeleteImageList();
        return FALSE;
    }
    if (m_hWnd != nullptr)
        Invalidate();
    return TRUE;
}

// Replaces the whole array, so texts, styles and images set earlier are lost. A null lpIDArray is
// allowed and makes nIDCount separators, to be filled in later with SetButtonInfo.
BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount)
{
    if (nIDCount < 0) {
        std::fprintf(stderr, "CToolBar::SetButtons: a negative count\n");
        return FALSE;
    }
    // The press must end while the old array is still there, because m_iButtonCapture is an index
    // into it.
    CancelPress();
    m_buttons.assign(static_cast<size_t>(nIDCount), CToolButton());
    int iImage = 0;
    for (CToolButton& button : m_buttons) {
        UINT nID = lpIDArray != nullptr ? *lpIDArray++ : ID_SEPARATOR;
        button.nID = nID;
        if (nID == ID_SEPARATOR) {
            button.nStyle = TBBS_SEPARATOR;
            button.iImage = 0;
        } else {
            button.nStyle = TBBS_BUTTON;
            // Separators take no image from the strip: for a button, a separator and a button, the
            // two buttons get images 0 and 1. The separator's 0 stands for the default width.
            button.iImage = iImage++;
        }
    }
    m_nCount = nIDCount;
    // The old hot index could now name another button. Clearing the fly-by ID makes the next hover
    // send its message again.
    m_iButtonHot = -1;
    m_nFlyByID = 0;
    if (m_hWnd != nullptr) {
        Invalidate();
        if (CFrameWnd* pFrame = GetDockingFrame())
            pFrame->DelayRecalcLayout();
    }
    return TRUE;
}

// Rejects a pair that leaves too little room round the image, and keeps the old sizes in that
// case. For a 16 by 15 image, 23 by 21 is the smallest button accepted; 22 by 22 is refused for
// its width.
void CToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage)
{
    if (sizeImage.cx <= 0 || sizeImage.cy <= 0 || sizeButton.cx - sizeImage.cx < kImageMargin
        || sizeButton.cy - sizeImage.cy < kImageMargin - 1) {
        std::fprintf(stderr, "CToolBar::SetSizes: a %dx%d button cannot hold a %dx%d image\n",
            static_cast<int>(sizeButton.cx), static_cast<int>(sizeButton.cy), static_cast<int>(sizeImage.cx),
            static_cast<int>(sizeImage.cy));
        return;
    }
    m_sizeButton = sizeButton;
    // Has to be compared before m_sizeImage is overwritten, or the well would never be cut again.
    bool bNewImage = m_sizeImage != CSize(sizeImage);
    m_sizeImage = sizeImage;
    if (bNewImage && m_hbmImageWell != nullptr)
        BuildImageWell();
    if (m_hWnd != nullptr) {
        Invalidate();
        if (CFrameWnd* pFrame = GetDockingFrame())
            pFrame->DelayRecalcLayout();
    }
}

void CToolBar::SetHeight(int cyHeight)
{
    // The buttons stay as they are; the borders take up the difference.
    int nHeight = cyHeight - GetLayoutButtonSize().cy;
    if ((m_dwStyle & CBRS_BORDER_TOP) != 0)
        nHeight -= ::GetSystemMetrics(SM_CYBORDER);
    if ((m_dwStyle & CBRS_BORDER_BOTTOM) != 0)
        nHeight -= ::GetSystemMetrics(SM_CYBORDER);
    // An odd pixel goes to the bottom: 7 spare pixels become 3 above and 4 below. If the height is
    // smaller than the buttons, both borders become 0.
    m_cyTopBorder = std::max(nHeight / 2, 0);
    m_cyBottomBorder = std::max(nHeight - m_cyTopBorder, 0);
    if (m_hWnd != nullptr)
        Invalidate();
}

int CToolBar::CommandToIndex(UINT nIDFind) const
{
    // Returns the first match, so with a repeated command the later buttons cannot be reached by
    // ID. Separators take part too, under ID_SEPARATOR.
    for (size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i].nID == nIDFind)
            return static_cast<int>(i);
    return -1;
}

UINT CToolBar::GetItemID(int nIndex) const
{
    return IsIndex(nIndex) ? m_buttons[static_cast<size_t>(nIndex)].nID : 0;
}

void CToolBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    if (lpRect == nullptr)
        return;
    // The rectangles are in client coordinates. One cannot be computed alone, because each
    // position depends on the widths before it. A hidden button gives an empty rectangle, and a
    // bad index gives zeros.
    std::vector<CRect> rects = CalcButtonRects(IsHorzLayout());
    *lpRect = IsIndex(nIndex) ? rects[static_cast<size_t>(nIndex)] : CRect(0, 0, 0, 0);
}

UINT CToolBar::GetButtonStyle(int nIndex) const
{
    return IsIndex(nIndex) ? m_buttons[static_cast<size_t>(nIndex)].nStyle : 0;
}

// The common path for style changes from the mouse, the update handlers and the TB_ messages. An
// unchanged style returns at once, so update handlers that keep setting the same state cause no
// repainting.
void CToolBar::SetButtonStyle(int nIndex, UINT nStyle)
{
    if (!IsIndex(nIndex))
        return;
    CToolButton& button = m_buttons[static_cast<size_t>(nIndex)];
    if (button.nStyle == nStyle)
        return;
    // Taken before the new style is stored, as it decides below between a full layout and
    // repainting one button.
    UINT nChanged = button.nStyle ^ nStyle;
    button.nStyle = nStyle;
    // A button disabled under the mouse is let go, or it would stay down.
    if (nIndex == m_iButtonCapture && (nStyle & TBBS_DISABLED) != 0)
        CancelPress();
    if (m_hWnd == nullptr)
        return;
    // These two bits change how much room the button takes and so move the ones after it. Other
    // bits change its looks alone.
    if ((nChanged & (TBBS_SEPARATOR | TBBS_HIDDEN)) != 0) {
        Invalidate();
        if (CFrameWnd* pFrame = GetDockingFrame())
            pFrame->DelayRecalcLayout();
    } else {
        InvalidateButton(nIndex);
    }
}

void CToolBar::GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const
{
    if (!IsIndex(nIndex)) {
        nID = 0;
        nStyle = 0;
        iImage = 0;
        return;
    }
    const CToolButton& button = m_buttons[static_cast<size_t>(nIndex)];
    nID = button.nID;
    nStyle = button.nStyle;
    iImage = button.iImage;
}

void CToolBar::SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage)
{
    if (!IsIndex(nIndex))
        return;
    CToolButton& button = m_buttons[static_cast<size_t>(nIndex)];
    // For a separator iImage is a width, so a new value moves the buttons after it. Both styles
    // are looked at, since the call may turn a button into a separator or back.
    bool bLayout = button.iImage != iImage && ((button.nStyle | nStyle) & TBBS_SEPARATOR) != 0;
    button.nID = nID;
    button.iImage = iImage;
    if (bLayout && m_hWnd != nullptr) {
        Invalidate();
        if (CFrameWnd* pFrame = GetDockingFrame())
            pFrame->DelayRecalcLayout();
    }
    // Stores the style and handles a press or a change of layout. It returns early when the style
    // is the same, so the repaint below is still needed for a new ID or image.
    SetButtonStyle(nIndex, nStyle);
    if (m_hWnd != nullptr)
        InvalidateButton(nIndex);
}

BOOL CToolBar::SetButtonText(int nIndex, LPCTSTR lpszText)
{
    if (!IsIndex(nIndex) || (m_buttons[static_cast<size_t>(nIndex)].nStyle & TBBS_SEPARATOR) != 0) {
        std::fprintf(stderr, "CToolBar::SetButtonText: %d is not a button\n", nIndex);
        return FALSE;
    }
    // Null clears the text. One text can change the size of the whole row, hence the full layout
    // rather than repainting one button.
    m_buttons[static_cast<size_t>(nIndex)].strText = lpszText != nullptr ? lpszText : "";
    if (m_hWnd != nullptr) {
        Invalidate();
        if (CFrameWnd* pFrame = GetDockingFrame())
            pFrame->DelayRecalcLayout();
    }
    return TRUE;
}

CString CToolBar::GetButtonText(int nIndex) const
{
    return IsIndex(nIndex) ? m_buttons[static_cast<size_t>(nIndex)].strText : CString();
}

void CToolBar::GetButtonText(int nIndex, CString& rString) const
{
    rString = GetButtonText(nIndex);
}

HFONT CToolBar::GetBarFont() const
{
    return m_hFont != nullptr ? m_hFont : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

// Gives the one size shared by all buttons. Without any text it is m_sizeButton; with text, the
// widest label sets the width and the tallest is added below the image. A label 40 by 13 on 23 by
// 22 buttons gives 47 by 35.
CSize CToolBar::GetLayoutButtonSize() const
{
    CSize size = m_sizeButton;
    bool bText = std::any_of(m_buttons.begin(), m_buttons.end(), [](const CToolButton& b) { return !b.strText.IsEmpty(); });
    if (!bText)
        return size;
    // A screen DC is used for measuring, so the size can also be had before the bar has a window.
    HDC hdc = ::GetDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(hdc, GetBarFont());
    int cxText = 0;
    int cyText = 0;
    for (const CToolButton& button : m_buttons) {
        SIZE extent = {0, 0};
        if (!button.strText.IsEmpty())
            ::GetTextExtentPoint32(hdc, button.strText, button.strText.GetLength(), &extent);
        cxText = std::max(cxText, static_cast<int>(extent.cx));
        cyText = std::max(cyText, static_cast<int>(extent.cy));
    }
    ::SelectObject(hdc, hOld);
    ::ReleaseDC(nullptr, hdc);
    size.cx = std::max(size.cx, cxText + kImageMargin);
    size.cy += cyText;
    return size;
}

int CToolBar::GetSeparatorWidth(const CToolButton& button) const
{
    // Separators have no image, so their iImage holds a width in pixels, with 0 or less meaning
    // the default.
    return button.iImage > 0 ? button.iImage : kSeparatorWidth;
}

BOOL CToolBar::IsHorzLayout() const
{
    // Vertical needs the vertical bits without any horizontal one; a bar with neither set counts
    // as horizontal.
    return (m_dwStyle & CBRS_ORIENT_HORZ) != 0 || (m_dwStyle & CBRS_ORIENT_VERT) == 0;
}

// Returns one rectangle per button in the order of m_buttons, so the same index works in both.
// Positions run on from the top left corner inside the borders. Without a window the client area
// is taken as empty, which leaves that corner at the border widths.
std::vector<CRect> CToolBar::CalcButtonRects(BOOL bHorz) const
{
    CRect inside(0, 0, 0, 0);
    if (m_hWnd != nullptr)
        GetClientRect(&inside);
    CalcInsideRect(inside, bHorz);
    CSize sizeButton = GetLayoutButtonSize();
    std::vector<CRect> rects;
    rects.reserve(m_buttons.size());
    CPoint pt = inside.TopLeft();
    for (const CToolButton& button : m_buttons) {
        if ((button.nStyle & TBBS_HIDDEN) != 0) {
            // A hidden button still gets an entry, empty and without moving the position, to keep
            // the indexes in step.
            rects.emplace_back(pt.x, pt.y, pt.x, pt.y);
            continue;
        }
        bool bSeparator = (button.nStyle & TBBS_SEPARATOR) != 0;
        CSize size = sizeButton;
        if (bSeparator && bHorz)
            size.cx = GetSeparatorWidth(button);
        else if (bSeparator)
            size.cy = GetSeparatorWidth(button);
        rects.emplace_back(pt.x, pt.y, pt.x + size.cx, pt.y + size.cy);
        if (bHorz)
            pt.x += size.cx;
        else
            pt.y += size.cy;
    }
    return rects;
}

CSize CToolBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    CSize sizeButton = GetLayoutButtonSize();
    int nLength = 0;
    for (const CToolButton& button : m_buttons) {
        if ((button.nStyle & TBBS_HIDDEN) != 0)
            continue;
        bool bSeparator = (button.nStyle & TBBS_SEPARATOR) != 0;
        // The same lengths as in CalcButtonRects; the two must change together or the bar will not
        // fit its buttons. Three 23 pixel buttons and a default separator make 3 * 23 + 8 = 77.
        nLength += bSeparator ? GetSeparatorWidth(button) : (bHorz ? sizeButton.cx : sizeButton.cy);
    }
    // Shrinking an empty rectangle by the borders gives a negative width and height. Subtracting
    // those below adds the borders to the size: 6 pixels of side borders make a width of -6, and
    // 77 becomes 83.
    CRect borders(0, 0, 0, 0);
    CalcInsideRect(borders, bHorz);
    CSize size = bHorz ? CSize(nLength, sizeButton.cy) : CSize(sizeButton.cx, nLength);
    size.cx -= borders.Width();
    size.cy -= borders.Height();
    // 32767 asks for as much length as the frame has to give. The other direction keeps its
    // measured size.
    if (bStretch && bHorz)
        size.cx = 32767;
    else if (bStretch)
        size.cy = 32767;
    return size;
}

CSize CToolBar::CalcDynamicLayout(int, DWORD dwMode)
{
    // Docked along an edge or not, the bar keeps its buttons in one line.
    if ((dwMode & LM_HORZDOCK) != 0)
        return CalcFixedLayout((dwMode & LM_STRETCH) != 0, TRUE);
    if ((dwMode & LM_VERTDOCK) != 0)
        return CalcFixedLayout((dwMode & LM_STRETCH) != 0, FALSE);
    return CalcFixedLayout(FALSE, (dwMode & LM_HORZ) != 0);
}

// Finds separators and disabled buttons as well, and callers sort those out for themselves.
// PtInRect leaves out the right and bottom edges, so where one button ends at x = 23 and the next
// starts there, 23 belongs to the second.
int CToolBar::HitTestButton(CPoint point) const
{
    std::vector<CRect> rects = CalcButtonRects(IsHorzLayout());
    for (size_t i = 0; i < rects.size(); ++i)
        if (rects[i].PtInRect(point) && (m_buttons[i].nStyle & TBBS_HIDDEN) == 0)
            return static_cast<int>(i);
    return -1;
}

void CToolBar::InvalidateButton(int nIndex)
{
    if (m_hWnd == nullptr || !IsIndex(nIndex))
        return;
    CRect rect;
    GetItemRect(nIndex, &rect);
    InvalidateRect(&rect);
}

HIMAGELIST CToolBar::GetDrawImageList() const
{
    // A list set from outside through TB_SETIMAGELIST wins over the images cut from the bitmap.
    return m_hImageList != nullptr ? m_hImageList : m_imageWell.m_hImageList;
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    // The cast picks the other overload; without it this method would call itself for ever.
    OnUpdateCmdUI(static_cast<CCmdTarget*>(pTarget), bDisableIfNoHndler);
}

void CToolBar::OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    if (pTarget == nullptr)
        return;
    CToolCmdUI state;
    // CToolCmdUI casts m_pOther back to CToolBar and uses m_nIndex as the button index, so both
    // must be set before a handler runs.
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(m_buttons.size());
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        const CToolButton& button = m_buttons[state.m_nIndex];
        if ((button.nStyle & TBBS_SEPARATOR) != 0)
            continue;
        // Copied into the state now, so that the calls below do not depend on the button
        // reference, which a handler could invalidate by changing the array.
        state.m_nID = button.nID;
        // The bar's own handlers come before the target's.
        if (CWnd::OnCmdMsg(state.m_nID, static_cast<int>(CN_UPDATE_COMMAND_UI), &state, nullptr))
            continue;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
        // A handler may have changed the buttons.
        state.m_nIndexMax = std::min(state.m_nIndexMax, static_cast<UINT>(m_buttons.size()));
    }
}

// The button's command ID serves as the hit code, so moving from one button to the next counts as
// a new tool. A separator, a gap or an ID of 0 gives -1, meaning no tip.
INT_PTR CToolBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    int nIndex = HitTestButton(point);
    if (nIndex < 0)
        return -1;
    const CToolButton& button = m_buttons[static_cast<size_t>(nIndex)];
    if ((button.nStyle & TBBS_SEPARATOR) != 0 || button.nID == 0)
        return -1;
    if (pTI != nullptr) {
        CRect rect;
        GetItemRect(nIndex, &rect);
        pTI->hwnd = m_hWnd;
        pTI->uId = button.nID;
        pTI->rect = rect;
        // The text is not known here; the callback value makes the tip ask for it when it is about
        // to show.
        pTI->lpszText = LPSTR_TEXTCALLBACK;
    }
    return static_cast<INT_PTR>(button.nID);
}

void CToolBar::DoPaint(CDC* pDC)
{
    // The base paints first, so the buttons go on top of whatever it draws.
    CControlBar::DoPaint(pDC);
    CRect clip;
    ::GetClipBox(pDC->m_hDC, &clip);
    std::vector<CRect> rects = CalcButtonRects(IsHorzLayout());
    HGDIOBJ hOldFont = pDC->SelectObject(GetBarFont());
    for (size_t i = 0; i < rects.size(); ++i) {
        CRect common;
        // Skips buttons outside the area to be repainted, which keeps the repaint after
        // InvalidateButton down to the button concerned.
        if ((m_buttons[i].nStyle & TBBS_HIDDEN) == 0 && common.IntersectRect(&rects[i], &clip))
            DrawButton(pDC, static_cast<int>(i), rects[i]);
    }
    pDC->SelectObject(hOldFont);
}

void CToolBar::DrawButton(CDC* pDC, int nIndex, const CRect& rcButton)
{
    const CToolButton& button = m_buttons[static_cast<size_t>(nIndex)];
    COLORREF clrShadow = ::GetSysColor(COLOR_BTNSHADOW);
    COLORREF clrHilite = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    if ((button.nStyle & TBBS_SEPARATOR) != 0) {
        // An etched line across the gap.
        if (IsHorzLayout()) {
            // The line is two pixels wide round the middle. An 8 pixel separator starting at 23
            // has its shadow at 23 + 4 - 1 = 26 and its highlight at 27.
            int x = rcButton.left + rcButton.Width() / 2 - 1;
            pDC->FillSolidRect(x, rcButton.top + 1, 1, rcButton.Height() - 2, clrShadow);
            pDC->FillSolidRect(x + 1, rcButton.top + 1, 1, rcButton.Height() - 2, clrHilite);
        } else {
            int y = rcButton.top + rcButton.Height() / 2 - 1;
            pDC->FillSolidRect(rcButton.left + 1, y, rcButton.Width() - 2, 1, clrShadow);
            pDC->FillSolidRect(rcButton.left + 1, y + 1, rcButton.Width() - 2, 1, clrHilite);
        }
        return;
    }
    BOOL bDisabled = (button.nStyle & TBBS_DISABLED) != 0;
    BOOL bPressed = (button.nStyle & TBBS_PRESSED) != 0;
    BOOL bChecked = (button.nStyle & (TBBS_CHECKED | TBBS_INDETERMINATE)) != 0;
    // A disabled button may be the hot one, as its fly-by text is still shown, but it gets no
    // raised edge.
    BOOL bHot = nIndex == m_iButtonHot && !bDisabled;
    BOOL bDown = bPressed || bChecked;
    BOOL bFlat = (m_dwCtrlStyle & TBSTYLE_FLAT) != 0;

    CRect rect(rcButton);
    // A checked button that is not being pressed gets a lighter face, which tells it from one held
    // down, since both have the same sunken edge.
    pDC->FillSolidRect(&rect, bChecked && !bPressed ? Mix(::GetSysColor(COLOR_BTNFACE), clrHilite)
                                                    : ::GetSysColor(COLOR_BTNFACE));
    if (bDown)
        pDC->Draw3dRect(&rect, clrShadow, clrHilite);
    else if (!bFlat)
        pDC->Draw3dRect(&rect, clrHilite, ::GetSysColor(COLOR_3DDKSHADOW));
    else if (bHot)
        pDC->Draw3dRect(&rect, clrHilite, clrShadow);

    // Image and text move one pixel right and down while the button is down. A 16 pixel image in a
    // 23 pixel button starts at 3, or at 4 when pressed; the spare pixel in kImageMargin is for
    // this.
    int nOffset = bDown ? 1 : 0;
    BOOL bText = !button.strText.IsEmpty();
    CSize sizeButton = GetLayoutButtonSize();
    // With text the image is centred in the plain button height and the label uses what
    // GetLayoutButtonSize added below.
    int cyImageArea = bText ? m_sizeButton.cy : sizeButton.cy;
    CPoint ptImage(rect.left + (rect.Width() - m_sizeImage.cx) / 2 + nOffset,
        rect.top + (cyImageArea - m_sizeImage.cy) / 2 + nOffset);
    DrawImage(pDC, button.iImage, ptImage, bDisabled);
    if (bText) {
        // Starts 3 pixels above the end of the image area, in the margin under the image: in a 22
        // pixel area a 15 pixel image ends at 18 and the text starts at 19.
        CRect rcText(rect.left + 1 + nOffset, rect.top + cyImageArea - 3 + nOffset, rect.right - 1 + nOffset,
            rect.bottom - 1 + nOffset);
        int nOldMode = pDC->SetBkMode(TRANSPARENT);
        COLORREF clrOld = pDC->SetTextColor(::GetSysColor(bDisabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
        pDC->DrawText(button.strText, &rcText, DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
        pDC->SetTextColor(clrOld);
        pDC->SetBkMode(nOldMode);
    }
}

void CToolBar::DrawImage(CDC* pDC, int iImage, CPoint pt, BOOL bDisabled)
{
    HIMAGELIST hImageList = GetDrawImageList();
    // A button whose image number is beyond the list is drawn without an image; this also covers
    // bars whose bitmap is not loaded yet.
    if (hImageList == nullptr || iImage < 0 || iImage >= ::ImageList_GetImageCount(hImageList))
        return;
    if (!bDisabled) {
        ::ImageList_Draw(hImageList, iImage, pDC->m_hDC, pt.x, pt.y, ILD_TRANSPARENT);
        return;
    }
    // Grey and embossed: the image's dark pixels as a shadow with a highlight
    // below and right. A pixel the list draws the same on white and on black is
    // one of the image's own.
    int cx = 0;
    int cy = 0;
    ::ImageList_GetIconSize(hImageList, &cx, &cy);
    if (cx <= 0 || cy <= 0)
        return;
    // The image is drawn once on white and once on black off screen, because an image list does
    // not tell directly which pixels are transparent.
    HDC hdcWhite = ::CreateCompatibleDC(nullptr);
    HDC hdcBlack = ::CreateCompatibleDC(nullptr);
    HBITMAP hbmWhite = ::CreateBitmap(cx, cy, 1, 32, nullptr);
    HBITMAP hbmBlack = ::CreateBitmap(cx, cy, 1, 32, nullptr);
    HGDIOBJ hOldWhite = ::SelectObject(hdcWhite, hbmWhite);
    HGDIOBJ hOldBlack = ::SelectObject(hdcBlack, hbmBlack);
    RECT all = {0, 0, cx, cy};
    HBRUSH hWhite = static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
    HBRUSH hBlack = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
    ::FillRect(hdcWhite, &all, hWhite);
    ::FillRect(hdcBlack, &all, hBlack);
    ::ImageList_Draw(hImageList, iImage, hdcWhite, 0, 0, ILD_TRANSPARENT);
    ::ImageList_Draw(hImageList, iImage, hdcBlack, 0, 0, ILD_TRANSPARENT);
    std::vector<POINT> marks;
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x) {
            COLORREF clr = ::GetPixel(hdcWhite, x, y);
            if (clr != ::GetPixel(hdcBlack, x, y))
                continue;
            // Brightness from 0 to 255 with green weighted most. Grey 128 gives 128 and is marked;
            // yellow (255, 255, 0) gives 226 and is left out, so light areas vanish and the
            // outline stays.
            int nLight = (GetRValue(clr) * 30 + GetGValue(clr) * 59 + GetBValue(clr) * 11) / 100;
            if (nLight < 0xC0)
                marks.push_back(POINT{x, y});
        }
    ::SelectObject(hdcWhite, hOldWhite);
    ::SelectObject(hdcBlack, hOldBlack);
    ::DeleteObject(hbmWhite);
    ::DeleteObject(hbmBlack);
    ::DeleteDC(hdcWhite);
    ::DeleteDC(hdcBlack);
    // The highlights go in a full pass before the shadows. Where two marks touch diagonally, the
    // highlight of one falls on the other, and the later shadow has to cover it.
    COLORREF clrHilite = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    COLORREF clrShadow = ::GetSysColor(COLOR_BTNSHADOW);
    for (const POINT& mark : marks)
        ::SetPixel(pDC->m_hDC, pt.x + mark.x + 1, pt.y + mark.y + 1, clrHilite);
    for (const POINT& mark : marks)
        ::SetPixel(pDC->m_hDC, pt.x + mark.x, pt.y + mark.y, clrShadow);
}

void CToolBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    int nIndex = HitTestButton(point);
    if (nIndex < 0 || (m_buttons[static_cast<size_t>(nIndex)].nStyle & (TBBS_SEPARATOR | TBBS_DISABLED)) != 0) {
        CControlBar::OnLButtonDown(nFlags, point);
        return;
    }
    // From here until the release, OnMouseMove and OnLButtonUp work on this index. The capture
    // brings the release here even when the mouse is let go outside the bar.
    m_iButtonCapture = nIndex;
    SetCapture();
    SetButtonStyle(nIndex, m_buttons[static_cast<size_t>(nIndex)].nStyle | TBBS_PRESSED);
    ShowFlyBy(nIndex);
}

void CToolBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_iButtonCapture < 0) {
        CControlBar::OnLButtonUp(nFlags, point);
        return;
    }
    int nIndex = m_iButtonCapture;
    // Cleared before the capture is released: ReleaseCapture sends WM_CAPTURECHANGED at once, and
    // with an index still set OnCaptureChanged would treat the release as a cancelled press.
    m_iButtonCapture = -1;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    UINT nStyle = m_buttons[static_cast<size_t>(nIndex)].nStyle & ~static_cast<UINT>(TBBS_PRESSED);
    // Letting go elsewhere ends the press without a command, which is how the user backs out of a
    // click.
    bool bOver = HitTestButton(point) == nIndex;
    bool bEnabled = (nStyle & TBBS_DISABLED) == 0;
    if (bOver && bEnabled && (nStyle & TBBS_CHECKBOX) != 0) {
        // The check follows the click until the update handlers say otherwise.
        if ((nStyle & TBBS_GROUP) != 0)
            nStyle |= TBBS_CHECKED;
        else
            nStyle ^= TBBS_CHECKED;
    }
    SetButtonStyle(nIndex, nStyle);
    if (!bOver || !bEnabled)
        return;
    // The command is sent last, after the button has its final style, and no member is used after
    // it, because the handler may change the buttons or close the window.
    UINT nID = m_buttons[static_cast<size_t>(nIndex)].nID;
    if (CWnd* pOwner = GetOwner())
        pOwner->SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), reinterpret_cast<LPARAM>(m_hWnd));
}

void CToolBar::OnMouseMove(UINT nFlags, CPoint point)
{
    int nHit = HitTestButton(point);
    // While a button is held, it looks pressed when the mouse is over it and released when it is
    // not. Other buttons do not react, so the hot button and the fly-by text are left alone.
    if (m_iButtonCapture >= 0) {
        UINT nStyle = m_buttons[static_cast<size_t>(m_iButtonCapture)].nStyle;
        SetButtonStyle(m_iButtonCapture, nHit == m_iButtonCapture ? nStyle | TBBS_PRESSED
                                                            : nStyle & ~static_cast<UINT>(TBBS_PRESSED));
        return;
    }
    if (nHit >= 0 && (m_buttons[static_cast<size_t>(nHit)].nStyle & TBBS_SEPARATOR) != 0)
        nHit = -1;
    if (nHit != m_iButtonHot) {
        // Both buttons need repainting: the old one loses its edge and the new one gets it.
        // InvalidateButton ignores an index of -1.
        int nOld = m_iButtonHot;
        m_iButtonHot = nHit;
        InvalidateButton(nOld);
        InvalidateButton(nHit);
    }
    // TME_LEAVE is good for one WM_MOUSELEAVE, after which it must be asked for again. The flag
    // keeps it from being requested on every move, and OnMouseLeave clears it.
    if (!m_bTrackingLeave) {
        TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, m_hWnd, 0};
        m_bTrackingLeave = ::TrackMouseEvent(&tme);
    }
    ShowFlyBy(nHit);
    CControlBar::OnMouseMove(nFlags, point);
}

void CToolBar::OnMouseLeave()
{
    m_bTrackingLeave = FALSE;
    // With a button held the mouse may leave and come back, so the hot button stays until the
    // press is over.
    if (m_iButtonCapture >= 0)
        return;
    int nOld = m_iButtonHot;
    m_iButtonHot = -1;
    InvalidateButton(nOld);
    ShowFlyBy(-1);
}

// Tells the owner which command the mouse is on, for the status text, if the bar has CBRS_FLYBY.
// Separators and -1 count as ID 0, which brings the idle message back.
void CToolBar::ShowFlyBy(int nIndex)
{
    if ((m_dwStyle & CBRS_FLYBY) == 0)
        return;
    UINT nID = IsIndex(nIndex) && (m_buttons[static_cast<size_t>(nIndex)].nStyle & TBBS_SEPARATOR) == 0
        ? m_buttons[static_cast<size_t>(nIndex)].nID
        : 0;
    // Mouse moves arrive in streams; the owner hears of it when the command changes, not at every
    // move.
    if (nID == m_nFlyByID)
        return;
    m_nFlyByID = nID;
    CWnd* pOwner = GetOwner();
    if (pOwner == nullptr)
        return;
    if (nID != 0)
        pOwner->SendMessage(WM_SETMESSAGESTRING, nID);
    else
        pOwner->SendMessage(WM_POPMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
}

// Ends a press without sending a command. It does nothing when no button is held, so callers need
// not check.
void CToolBar::CancelPress()
{
    if (m_iButtonCapture < 0)
        return;
    int nIndex = m_iButtonCapture;
    // Cleared before the capture is released and the style is set, since both can lead back here;
    // the second call then returns at once.
    m_iButtonCapture = -1;
    if (m_hWnd != nullptr && ::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (IsIndex(nIndex))
        SetButtonStyle(nIndex, m_buttons[static_cast<size_t>(nIndex)].nStyle & ~static_cast<UINT>(TBBS_PRESSED));
}

void CToolBar::OnCancelMode()
{
    CancelPress();
    Default();
}

void CToolBar::OnCaptureChanged(CWnd* pWnd)
{
    // Another window took the mouse: the press ends without a command.
    if (pWnd != this)
        CancelPress();
    Default();
}

LRESULT CToolBar::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    // The font is stored but not taken over, so it must stay valid while the bar uses it. Null
    // goes back to the stock font of GetBarFont.
    m_hFont = reinterpret_cast<HFONT>(wParam);
    if (lParam != 0)
        Invalidate();
    return 0;
}

LRESULT CToolBar::OnGetFont(WPARAM, LPARAM)
{
    // Gives the font as it was set; 0 means the bar is using the stock font.
    return reinterpret_cast<LRESULT>(m_hFont);
}

// The TB_ messages come first, before the message map sees them. Messages from child controls go
// through the map and then to the owner, whose answer is returned to the sender. The rest goes to
// the base class.
LRESULT CToolBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    if (OnToolBarMessage(message, wParam, lParam, lResult))
        return lResult;
    switch (message) {
    case WM_NOTIFY:
    case WM_COMMAND:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM: {
        // What the bar does not handle is its owner's, as for its buttons.
        if (OnWndMsg(message, wParam, lParam, &lResult))
            return lResult;
        CWnd* pOwner = GetOwner();
        return pOwner != nullptr ? pOwner->SendMessage(message, wParam, lParam) : 0;
    }
    default:
        return CControlBar::WindowProc(message, wParam, lParam);
    }
}

// Returns TRUE when the message was one of the bar's, with the answer in lResult, and FALSE to let
// WindowProc go on. The caller must set lResult beforehand, since TB_SETSTYLE leaves it as it is.
BOOL CToolBar::OnToolBarMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& lResult)
{
    // The state messages name a button by its command.
    auto stateBit = [](UINT msg) -> UINT {
        switch (msg) {
        case TB_ENABLEBUTTON:
        case TB_ISBUTTONENABLED:
            return TBBS_DISABLED;
        case TB_CHECKBUTTON:
        case TB_ISBUTTONCHECKED:
            return TBBS_CHECKED;
        case TB_PRESSBUTTON:
        case TB_ISBUTTONPRESSED:
            return TBBS_PRESSED;
        case TB_HIDEBUTTON:
        case TB_ISBUTTONHIDDEN:
            return TBBS_HIDDEN;
        case TB_INDETERMINATE:
            return TBBS_INDETERMINATE;
        default:
            return 0;
        }
    };
    // Looked up ahead for the messages that carry a command in wParam. TB_GETITEMRECT carries an
    // index there instead and does not use this value.
    int nIndex = CommandToIndex(static_cast<UINT>(wParam));
    switch (message) {
    case TB_ENABLEBUTTON:
    case TB_CHECKBUTTON:
    case TB_PRESSBUTTON:
    case TB_HIDEBUTTON:
    case TB_INDETERMINATE: {
        if (nIndex < 0) {
            lResult = FALSE;
            return TRUE;
        }
        UINT nBit = stateBit(message);
        // Enabling clears the bar's disabled bit; the others set theirs.
        bool bSet = (LOWORD(lParam) != 0) != (message == TB_ENABLEBUTTON);
        // For TB_ENABLEBUTTON with 1, bSet is true != true, false, and the disabled bit goes; with
        // 0 it is set. TB_CHECKBUTTON with 1 gives true != false and sets the checked bit.
        UINT nStyle = GetButtonStyle(nIndex);
        SetButtonStyle(nIndex, bSet ? nStyle | nBit : nStyle & ~nBit);
        lResult = TRUE;
        return TRUE;
    }
    case TB_ISBUTTONENABLED:
    case TB_ISBUTTONCHECKED:
    case TB_ISBUTTONPRESSED:
    case TB_ISBUTTONHIDDEN: {
        UINT nStyle = GetButtonStyle(nIndex);
        bool bSet = (nStyle & stateBit(message)) != 0;
        // An unknown command answers FALSE to every question, including whether it is enabled,
        // although its style reads as 0.
        lResult = nIndex >= 0 && (message == TB_ISBUTTONENABLED ? !bSet : bSet);
        return TRUE;
    }
    case TB_GETSTATE:
        // The high word of a style holds the TBSTATE_ bits, except that the enabled bit is kept
        // inverted as disabled. A plain enabled button has 0 there and answers 0 ^ 4 = 4,
        // TBSTATE_ENABLED; checked and disabled, 5 ^ 4 = 1.
        lResult = nIndex < 0 ? -1 : static_cast<LRESULT>(HIWORD(GetButtonStyle(nIndex)) ^ TBSTATE_ENABLED);
        return TRUE;
    case TB_SETSTATE:
        // The reverse of TB_GETSTATE: the state replaces the high word with the enabled bit turned
        // round, and the low word with the kind of button is kept.
        if (nIndex >= 0)
            SetButtonStyle(nIndex, LOWORD(GetButtonStyle(nIndex)) | MAKELONG(0, (LOWORD(lParam) ^ TBSTATE_ENABLED)));
        lResult = nIndex >= 0;
        return TRUE;
    case TB_BUTTONCOUNT:
        lResult = static_cast<LRESULT>(m_buttons.size());
        return TRUE;
    case TB_COMMANDTOINDEX:
        lResult = nIndex;
        return TRUE;
    case TB_GETITEMRECT: {
        auto* lpRect = reinterpret_cast<LPRECT>(lParam);
        int nItem = static_cast<int>(wParam);
        lResult = lpRect != nullptr && IsIndex(nItem);
        if (lResult)
            GetItemRect(nItem, lpRect);
        return TRUE;
    }
    case TB_HITTEST: {
        auto* lpPoint = reinterpret_cast<LPPOINT>(lParam);
        lResult = lpPoint != nullptr ? HitTestButton(*lpPoint) : -1;
        return TRUE;
    }
    case TB_SETIMAGELIST: {
        // Read before the new list is stored. The old handle may be the bar's own image well,
        // which the caller must then not destroy. A null lParam makes the bar use its well again.
        HIMAGELIST hOld = GetDrawImageList();
        m_hImageList = reinterpret_cast<HIMAGELIST>(lParam);
        if (m_hWnd != nullptr)
            Invalidate();
        lResult = reinterpret_cast<LRESULT>(hOld);
        return TRUE;
    }
    case TB_GETIMAGELIST:
        lResult = reinterpret_cast<LRESULT>(GetDrawImageList());
        return TRUE;
    case TB_SETBITMAPSIZE:
    case TB_SETBUTTONSIZE: {
        // Width in the low word, height in the high word: 0x00160017 is 23 by 22. A new image size
        // has the stored bitmap cut again, as in SetSizes.
        CSize size(LOWORD(lParam), HIWORD(lParam));
        if (message == TB_SETBITMAPSIZE) {
            bool bNewImage = m_sizeImage != size;
            m_sizeImage = size;
            if (bNewImage && m_hbmImageWell != nullptr)
                BuildImageWell();
        } else {
            m_sizeButton = size;
        }
        if (m_hWnd != nullptr) {
            Invalidate();
            if (CFrameWnd* pFrame = GetDockingFrame())
                pFrame->DelayRecalcLayout();
        }
        lResult = TRUE;
        return TRUE;
    }
    case TB_GETBUTTONSIZE: {
        // Answers the size with any text included, which can be larger than the one set by
        // TB_SETBUTTONSIZE.
        CSize size = GetLayoutButtonSize();
        lResult = static_cast<LRESULT>(MAKELONG(size.cx, size.cy));
        return TRUE;
    }
    case TB_SETSTYLE:
        m_dwCtrlStyle = static_cast<DWORD>(lParam);
        if (m_hWnd != nullptr)
            Invalidate();
        return TRUE;
    case TB_GETSTYLE:
        lResult = static_cast<LRESULT>(m_dwCtrlStyle);
        return TRUE;
    default:
        return FALSE;
    }
}

void CToolCmdUI::Enable(BOOL bOn)
{
    // Records that the enabled state has been set, for the update code that would otherwise choose
    // it.
    m_bEnableChanged = TRUE;
    auto* pBar = static_cast<CToolBar*>(m_pOther);
    UINT nStyle = pBar->GetButtonStyle(static_cast<int>(m_nIndex)) & ~static_cast<UINT>(TBBS_DISABLED);
    // A disabled button cannot stay pressed.
    if (!bOn)
        nStyle = (nStyle | TBBS_DISABLED) & ~static_cast<UINT>(TBBS_PRESSED);
    pBar->SetButtonStyle(static_cast<int>(m_nIndex), nStyle);
}

void CToolCmdUI::SetCheck(int nCheck)
{
    auto* pBar = static_cast<CToolBar*>(m_pOther);
    // Both bits are cleared first, since a button is either checked or indeterminate: 1 sets the
    // first, 2 the second, and other values leave it unchecked.
    UINT nStyle = pBar->GetButtonStyle(static_cast<int>(m_nIndex))
        & ~static_cast<UINT>(TBBS_CHECKED | TBBS_INDETERMINATE);
    if (nCheck == 1)
        nStyle |= TBBS_CHECKED;
    else if (nCheck == 2)
        nStyle |= TBBS_INDETERMINATE;
    // An update handler that sets a check makes the button a check button, and from then on
    // OnLButtonUp changes its check on a click.
    pBar->SetButtonStyle(static_cast<int>(m_nIndex), nStyle | TBBS_CHECKBOX);
}

void CToolCmdUI::SetText(LPCTSTR)
{
    // Buttons keep their images: an update handler's text is for menus.
}
