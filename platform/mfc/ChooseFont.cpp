#include "platform/mfc/ChooseFont.h"

#include "platform/controls/ButtonControl.h"
#include "platform/controls/ComboBoxControl.h"
#include "platform/controls/StaticControl.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/FontAlias.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SysColors.h"
#include "platform/mfc/CommonDialogFrame.h"
#include "platform/mfc/CommonDialogLabels.h"
#include "platform/mfc/DialogNavigation.h"
#include "platform/user/MessageBox.h"
#include "platform/user/ModalLoop.h"
#include "platform/user/Paint.h"
#include "platform/user/StandardLabels.h"
#include "platform/user/SystemMetrics.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char kFontClass[] = "ZulFontDialog";
const int kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
const RECT kSampleRect = {240, 150, 452, 210};
constexpr int kWidth = 460;
constexpr int kHeight = 260;

// The style list's entries, in order: regular, italic, bold, bold italic.
const ZulDialogText kStyles[] = {ZulDialogText::Regular, ZulDialogText::Italic, ZulDialogText::Bold, ZulDialogText::BoldItalic};

struct CFontState {
    LPCHOOSEFONT cf = nullptr;
    CModalLoop* loop = nullptr;
    HWND frame = nullptr;
    HFONT font = nullptr;
    HFONT sample = nullptr;
    int pixelsPerInch = 96;
    bool accepted = false;
};

CFontState* StateOf(HWND hwnd)
{
    return reinterpret_cast<CFontState*>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
}

CString ComboText(HWND frame, int id)
{
    char text[LF_FACESIZE * 2] = {};
    GetWindowText(GetDlgItem(frame, id), text, sizeof(text));
    return text;
}

bool Checked(HWND frame, int id)
{
    HWND box = GetDlgItem(frame, id);
    return box != nullptr && SendMessage(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

int StyleIndex(HWND frame)
{
    LRESULT at = SendMessage(GetDlgItem(frame, ZUL_IDC_FONTSTYLE), CB_GETCURSEL, 0, 0);
    return at < 0 ? 0 : static_cast<int>(at);
}

// Tenths of a point, from "10" or "10.5"; -1 when the text is no size.
int SizeFromText(const CString& text)
{
    CString trimmed = text;
    trimmed.Trim();
    if (trimmed.IsEmpty())
        return -1;
    char* end = nullptr;
    const double points = std::strtod(trimmed, &end);
    if (end == nullptr || *end != '\0' || points <= 0 || points > 1638)
        return -1;
    return static_cast<int>(points * 10 + 0.5);
}

// The LOGFONT of what the dialog shows; false when the size is no size.
bool Current(const CFontState& state, LOGFONT* lf, int* tenths)
{
    *tenths = SizeFromText(ComboText(state.frame, ZUL_IDC_FONTSIZE));
    if (*tenths < 0)
        return false;
    *lf = state.cf->lpLogFont != nullptr && (state.cf->Flags & CF_INITTOLOGFONTSTRUCT) != 0 ? *state.cf->lpLogFont : LOGFONT{};
    const int style = StyleIndex(state.frame);
    lf->lfHeight = -static_cast<LONG>((static_cast<long long>(*tenths) * state.pixelsPerInch + 360) / 720);
    lf->lfWidth = 0;
    lf->lfWeight = style >= 2 ? FW_BOLD : FW_NORMAL;
    lf->lfItalic = (style % 2) == 1 ? 1 : 0;
    if ((state.cf->Flags & CF_EFFECTS) != 0) {
        lf->lfUnderline = Checked(state.frame, ZUL_IDC_UNDERLINE) ? 1 : 0;
        lf->lfStrikeOut = Checked(state.frame, ZUL_IDC_STRIKEOUT) ? 1 : 0;
    }
    if (lf->lfCharSet == 0 && (state.cf->Flags & CF_INITTOLOGFONTSTRUCT) == 0)
        lf->lfCharSet = DEFAULT_CHARSET;
    CString face = ComboText(state.frame, ZUL_IDC_FONTFACE);
    std::memset(lf->lfFaceName, 0, sizeof(lf->lfFaceName));
    std::strncpy(lf->lfFaceName, face, LF_FACESIZE - 1);
    return true;
}

void UpdateSample(CFontState& state)
{
    LOGFONT lf = {};
    int tenths = 0;
    if (!Current(state, &lf, &tenths))
        return;
    if (state.sample != nullptr)
        DeleteObject(state.sample);
    state.sample = CreateFontIndirect(&lf);
    InvalidateRect(state.frame, &kSampleRect, TRUE);
}

void Paint(HWND hwnd, CFontState& state)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    if (hdc == nullptr)
        return;
    RECT rect = kSampleRect;
    DrawEdge(hdc, &rect, EDGE_ETCHED, BF_RECT);
    InflateRect(&rect, -2, -2);
    HGDIOBJ old = SelectObject(hdc, state.sample != nullptr ? state.sample : state.font);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, (state.cf->Flags & CF_EFFECTS) != 0 ? state.cf->rgbColors : GetSysColor(COLOR_WINDOWTEXT));
    DrawText(hdc, "AaBbYyZz", -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(hdc, old);
    EndPaint(hwnd, &ps);
}

void Finish(CFontState& state, bool accepted)
{
    state.accepted = accepted;
    if (state.loop != nullptr)
        state.loop->End(accepted ? IDOK : IDCANCEL);
}

void Refuse(CFontState& state, const char* english, int low, int high)
{
    char text[128];
    std::snprintf(text, sizeof(text), english, low, high);
    MessageBox(state.frame, text, ZulCommonDialogText(ZulDialogText::FontTitle), MB_OK | MB_ICONEXCLAMATION);
    SetFocus(GetDlgItem(state.frame, ZUL_IDC_FONTSIZE));
}

void OnOk(CFontState& state)
{
    LOGFONT lf = {};
    int tenths = 0;
    if (!Current(state, &lf, &tenths)) {
        Refuse(state, "Size must be a number.", 0, 0);
        return;
    }
    const DWORD flags = state.cf->Flags;
    if ((flags & CF_LIMITSIZE) != 0 && (tenths < state.cf->nSizeMin * 10 || tenths > state.cf->nSizeMax * 10)) {
        Refuse(state, "Size must be between %d and %d points.", state.cf->nSizeMin, state.cf->nSizeMax);
        return;
    }
    if (state.cf->lpLogFont != nullptr)
        *state.cf->lpLogFont = lf;
    state.cf->iPointSize = tenths;
    const int style = StyleIndex(state.frame);
    WORD type = SCREEN_FONTTYPE;
    type |= style == 0 ? REGULAR_FONTTYPE : 0;
    type |= style % 2 == 1 ? ITALIC_FONTTYPE : 0;
    type |= style >= 2 ? BOLD_FONTTYPE : 0;
    state.cf->nFontType = type;
    if ((flags & CF_USESTYLE) != 0 && state.cf->lpszStyle != nullptr)
        std::strcpy(state.cf->lpszStyle, ZulCommonDialogText(kStyles[style]));
    Finish(state, true);
}

LRESULT CALLBACK FontProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CFontState* state = StateOf(hwnd);
    if (state == nullptr)
        return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_PAINT:
        Paint(hwnd, *state);
        return 0;
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(hwnd, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
        return TRUE;
    }
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        const int code = HIWORD(wParam);
        if (id == IDOK && code == BN_CLICKED)
            OnOk(*state);
        else if (id == IDCANCEL && code == BN_CLICKED)
            Finish(*state, false);
        else if (((id == ZUL_IDC_FONTFACE || id == ZUL_IDC_FONTSTYLE || id == ZUL_IDC_FONTSIZE)
                     && (code == CBN_SELCHANGE || code == CBN_EDITCHANGE))
            || ((id == ZUL_IDC_UNDERLINE || id == ZUL_IDC_STRIKEOUT) && code == BN_CLICKED))
            UpdateSample(*state);
        return 0;
    }
    case DM_GETDEFID:
        return MAKELRESULT(IDOK, DC_HASDEFID);
    case WM_CLOSE:
        Finish(*state, false);
        return 0;
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

void RegisterFontClass()
{
    ZulRegisterCommonDialogClass(kFontClass, FontProc);
}

HWND Add(CFontState& state, LPCTSTR cls, LPCTSTR text, int id, DWORD style, int x, int y, int cx, int cy)
{
    return ZulAddCommonDialogControl(state.frame, state.font, cls, text, id, style, x, y, cx, cy);
}

void Select(HWND combo, const char* text)
{
    LRESULT at = SendMessage(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text));
    if (at >= 0)
        SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(at), 0);
    else
        SetWindowText(combo, text);
}

void AddControls(CFontState& state)
{
    const DWORD flags = state.cf->Flags;
    const LOGFONT* initial = (flags & CF_INITTOLOGFONTSTRUCT) != 0 ? state.cf->lpLogFont : nullptr;
    Add(state, "Static", ZulCommonDialogText(ZulDialogText::Font), -1, SS_LEFT, 8, 8, 160, 16);
    HWND faces = Add(state, "ComboBox", "", ZUL_IDC_FONTFACE, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 8, 26, 220, 240);
    for (int i = 0; i < ZulFontFaceCount(); ++i)
        SendMessage(faces, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ZulFontFaceName(i)));
    Add(state, "Static", ZulCommonDialogText(ZulDialogText::FontStyle), -1, SS_LEFT, 236, 8, 120, 16);
    HWND styles = Add(state, "ComboBox", "", ZUL_IDC_FONTSTYLE, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 236, 26, 130, 120);
    for (ZulDialogText style : kStyles)
        SendMessage(styles, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ZulCommonDialogText(style)));
    Add(state, "Static", ZulCommonDialogText(ZulDialogText::Size), -1, SS_LEFT, 374, 8, 78, 16);
    HWND sizes = Add(state, "ComboBox", "", ZUL_IDC_FONTSIZE, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, 374, 26, 78, 200);
    for (int size : kSizes) {
        if ((flags & CF_LIMITSIZE) != 0 && (size < state.cf->nSizeMin || size > state.cf->nSizeMax))
            continue;
        SendMessage(sizes, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::to_string(size).c_str()));
    }
    if ((flags & CF_EFFECTS) != 0) {
        Add(state, "Button", ZulCommonDialogText(ZulDialogText::Effects), -1, BS_GROUPBOX, 8, 140, 220, 70);
        HWND strike = Add(state, "Button", ZulCommonDialogText(ZulDialogText::Strikeout), ZUL_IDC_STRIKEOUT,
            BS_AUTOCHECKBOX | WS_TABSTOP, 18, 158, 200, 20);
        HWND under = Add(state, "Button", ZulCommonDialogText(ZulDialogText::Underline), ZUL_IDC_UNDERLINE,
            BS_AUTOCHECKBOX | WS_TABSTOP, 18, 182, 200, 20);
        if (initial != nullptr) {
            SendMessage(strike, BM_SETCHECK, initial->lfStrikeOut != 0 ? BST_CHECKED : BST_UNCHECKED, 0);
            SendMessage(under, BM_SETCHECK, initial->lfUnderline != 0 ? BST_CHECKED : BST_UNCHECKED, 0);
        }
    }
    Add(state, "Static", ZulCommonDialogText(ZulDialogText::Sample), -1, SS_LEFT, 240, 132, 200, 16);
    Add(state, "Button", ZulStandardLabel(IDOK), IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 290, 224, 78, 24);
    Add(state, "Button", ZulStandardLabel(IDCANCEL), IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 374, 224, 78, 24);

    // What the dialog starts with: the given font, else the first face, regular, 10 points.
    SendMessage(faces, CB_SETCURSEL, 0, 0);
    SendMessage(styles, CB_SETCURSEL, 0, 0);
    int tenths = 100;
    if (initial != nullptr) {
        if (initial->lfFaceName[0] != '\0')
            Select(faces, initial->lfFaceName);
        SendMessage(styles, CB_SETCURSEL, (initial->lfWeight >= FW_SEMIBOLD ? 2 : 0) + (initial->lfItalic != 0 ? 1 : 0), 0);
        if (initial->lfHeight != 0) {
            const long long height = initial->lfHeight < 0 ? -initial->lfHeight : initial->lfHeight;
            tenths = static_cast<int>((height * 720 + state.pixelsPerInch / 2) / state.pixelsPerInch);
        }
    } else if (state.cf->iPointSize > 0) {
        tenths = state.cf->iPointSize;
    }
    char size[16];
    if (tenths % 10 == 0)
        std::snprintf(size, sizeof(size), "%d", tenths / 10);
    else
        std::snprintf(size, sizeof(size), "%d.%d", tenths / 10, tenths % 10);
    Select(sizes, size);
}

} // namespace

BOOL ChooseFont(LPCHOOSEFONT lpcf)
{
    ZulSetCommDlgError(0);
    if (lpcf == nullptr || lpcf->lStructSize != sizeof(CHOOSEFONT)) {
        std::fprintf(stderr, "ChooseFont: no structure, or one of another size\n");
        ZulSetCommDlgError(CDERR_STRUCTSIZE);
        return FALSE;
    }
    if (lpcf->lpLogFont == nullptr || (lpcf->hwndOwner != nullptr && !IsWindow(lpcf->hwndOwner))
        || ((lpcf->Flags & CF_LIMITSIZE) != 0 && lpcf->nSizeMin > lpcf->nSizeMax)) {
        std::fprintf(stderr, "ChooseFont: no LOGFONT, an owner that is no window, or an empty size range\n");
        ZulSetCommDlgError(CDERR_INITIALIZATION);
        return FALSE;
    }
    if (ZulFontFaceCount() == 0) {
        ZulSetCommDlgError(CFERR_NOFONTS);
        return FALSE;
    }
    RegisterFontClass();
    CFontState state;
    state.cf = lpcf;
    state.font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    HDC measure = (lpcf->Flags & CF_PRINTERFONTS) != 0 && lpcf->hDC != nullptr ? lpcf->hDC : GetDC(nullptr);
    state.pixelsPerInch = GetDeviceCaps(measure, LOGPIXELSY);
    if (measure != lpcf->hDC)
        ReleaseDC(nullptr, measure);
    if (state.pixelsPerInch <= 0)
        state.pixelsPerInch = 96;

    HWND owner = lpcf->hwndOwner != nullptr ? GetAncestor(lpcf->hwndOwner, GA_ROOT) : nullptr;
    state.frame = ZulCreateCommonDialogFrame(kFontClass, ZulCommonDialogText(ZulDialogText::FontTitle), owner, kWidth,
        kHeight, &state);
    if (state.frame == nullptr) {
        ZulSetCommDlgError(CDERR_DIALOGFAILURE);
        return FALSE;
    }
    AddControls(state);
    UpdateSample(state);

    ZulRunCommonDialog(state.frame, owner, ZulCommonDialogText(ZulDialogText::FontTitle),
        GetDlgItem(state.frame, ZUL_IDC_FONTFACE), state.loop);
    if (state.sample != nullptr)
        DeleteObject(state.sample);
    return state.accepted ? TRUE : FALSE;
}
