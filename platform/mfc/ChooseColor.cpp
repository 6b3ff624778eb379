#include "platform/mfc/ChooseColor.h"

#include "platform/controls/ButtonControl.h"
#include "platform/controls/EditControl.h"
#include "platform/controls/StaticControl.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/Text.h"
#include "platform/mfc/CommonDialogFrame.h"
#include "platform/mfc/CommonDialogLabels.h"
#include "platform/mfc/DialogNavigation.h"
#include "platform/user/MessageBox.h"
#include "platform/user/ModalLoop.h"
#include "platform/user/Paint.h"
#include "platform/user/StandardLabels.h"
#include "platform/user/SystemMetrics.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const char kColorClass[] = "ZulColorDialog";

constexpr int kColumns = 8;
constexpr int kBasicRows = 6;
constexpr int kCustomRows = 2;
constexpr int kHalfWidth = 228;
constexpr int kFullWidth = 430;
constexpr int kHeight = 300;

const COLORREF kBasicColors[kColumns * kBasicRows] = {
    RGB(255, 128, 128), RGB(255, 255, 128), RGB(128, 255, 128), RGB(0, 255, 128), RGB(128, 255, 255), RGB(0, 128, 255),
    RGB(255, 128, 192), RGB(255, 128, 255), RGB(255, 0, 0), RGB(255, 255, 0), RGB(128, 255, 0), RGB(0, 255, 64),
    RGB(0, 255, 255), RGB(0, 128, 192), RGB(128, 128, 192), RGB(255, 0, 255), RGB(128, 64, 64), RGB(255, 128, 64),
    RGB(0, 255, 0), RGB(0, 128, 128), RGB(0, 64, 128), RGB(128, 128, 255), RGB(128, 0, 64), RGB(255, 0, 128),
    RGB(128, 0, 0), RGB(255, 128, 0), RGB(0, 128, 0), RGB(0, 128, 64), RGB(0, 0, 255), RGB(0, 0, 160),
    RGB(128, 0, 128), RGB(128, 0, 255), RGB(64, 0, 0), RGB(128, 64, 0), RGB(0, 64, 0), RGB(0, 64, 64),
    RGB(0, 0, 128), RGB(0, 0, 64), RGB(64, 0, 64), RGB(64, 0, 128), RGB(0, 0, 0), RGB(128, 128, 0),
    RGB(128, 128, 64), RGB(128, 128, 128), RGB(64, 128, 128), RGB(192, 192, 192), RGB(64, 64, 64), RGB(255, 255, 255),
};

struct CColorState {
    LPCHOOSECOLOR cc = nullptr;
    CModalLoop* loop = nullptr;
    HWND frame = nullptr;
    HFONT font = nullptr;
    COLORREF current = 0;
    COLORREF custom[16] = {};
    // The custom slot that "Add" fills next, and the swatch shown as chosen (-1 none).
    int customSlot = 0;
    int chosenBasic = -1;
    int chosenCustom = -1;
    bool full = false;
    // The edits are being filled from the colour, not typed in.
    bool updating = false;
    bool accepted = false;
};

CColorState* StateOf(HWND hwnd)
{
    return reinterpret_cast<CColorState*>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
}

RECT Swatch(int top, int index)
{
    const int x = kZulColorGridLeft + (index % kColumns) * kZulSwatchWidth;
    const int y = top + (index / kColumns) * kZulSwatchHeight;
    return {x, y, x + kZulSwatchWidth, y + kZulSwatchHeight};
}

const RECT kPreview = {240, 24, 410, 84};

void FillSwatch(HDC hdc, RECT rect, COLORREF colour, bool chosen)
{
    if (chosen)
        FrameRect(hdc, &rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    InflateRect(&rect, -3, -3);
    DrawEdge(hdc, &rect, EDGE_SUNKEN, BF_RECT);
    InflateRect(&rect, -2, -2);
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(hdc, &rect, brush);
    DeleteObject(brush);
}

void Paint(HWND hwnd, CColorState& state)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    if (hdc == nullptr)
        return;
    for (int i = 0; i < kColumns * kBasicRows; ++i)
        FillSwatch(hdc, Swatch(kZulBasicColorsTop, i), kBasicColors[i], i == state.chosenBasic);
    for (int i = 0; i < kColumns * kCustomRows; ++i)
        FillSwatch(hdc, Swatch(kZulCustomColorsTop, i), state.custom[i], i == state.chosenCustom);
    if (state.full) {
        RECT preview = kPreview;
        DrawEdge(hdc, &preview, EDGE_SUNKEN, BF_RECT);
        InflateRect(&preview, -2, -2);
        HBRUSH brush = CreateSolidBrush(state.current);
        FillRect(hdc, &preview, brush);
        DeleteObject(brush);
    }
    EndPaint(hwnd, &ps);
}

void ShowInEdits(CColorState& state)
{
    state.updating = true;
    const int values[3] = {GetRValue(state.current), GetGValue(state.current), GetBValue(state.current)};
    const int ids[3] = {COLOR_RED, COLOR_GREEN, COLOR_BLUE};
    for (int i = 0; i < 3; ++i)
        SetWindowText(GetDlgItem(state.frame, ids[i]), std::to_string(values[i]).c_str());
    state.updating = false;
}

void Choose(CColorState& state, COLORREF colour)
{
    state.current = colour;
    state.chosenBasic = -1;
    state.chosenCustom = -1;
    for (int i = 0; i < kColumns * kBasicRows; ++i) {
        if (kBasicColors[i] == colour) {
            state.chosenBasic = i;
            break;
        }
    }
    ShowInEdits(state);
    InvalidateRect(state.frame, nullptr, TRUE);
}

int EditValue(HWND frame, int id)
{
    char text[16] = {};
    GetWindowText(GetDlgItem(frame, id), text, sizeof(text));
    return std::clamp(std::atoi(text), 0, 255);
}

void ShowFull(CColorState& state)
{
    state.full = true;
    const int ids[] = {COLOR_RED, COLOR_GREEN, COLOR_BLUE, COLOR_ADD, COLOR_RED + 100, COLOR_GREEN + 100, COLOR_BLUE + 100};
    for (int id : ids)
        ShowWindow(GetDlgItem(state.frame, id), SW_SHOW);
    EnableWindow(GetDlgItem(state.frame, COLOR_MIX), FALSE);
    RECT frame = {0, 0, kFullWidth, kHeight};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLong(state.frame, GWL_STYLE)), FALSE,
        static_cast<DWORD>(GetWindowLong(state.frame, GWL_EXSTYLE)));
    SetWindowPos(state.frame, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(state.frame, nullptr, TRUE);
}

void Finish(CColorState& state, bool accepted)
{
    state.accepted = accepted;
    if (state.loop != nullptr)
        state.loop->End(accepted ? IDOK : IDCANCEL);
}

void OnClick(CColorState& state, POINT pt)
{
    for (int i = 0; i < kColumns * kBasicRows; ++i) {
        RECT rect = Swatch(kZulBasicColorsTop, i);
        if (PtInRect(&rect, pt)) {
            Choose(state, kBasicColors[i]);
            return;
        }
    }
    for (int i = 0; i < kColumns * kCustomRows; ++i) {
        RECT rect = Swatch(kZulCustomColorsTop, i);
        if (PtInRect(&rect, pt)) {
            Choose(state, state.custom[i]);
            state.chosenCustom = i;
            state.customSlot = i;
            return;
        }
    }
}

void OnCommand(CColorState& state, int id, int code)
{
    switch (id) {
    case IDOK:
        Finish(state, true);
        break;
    case IDCANCEL:
        Finish(state, false);
        break;
    case COLOR_MIX:
        if (code == BN_CLICKED && (state.cc->Flags & CC_PREVENTFULLOPEN) == 0)
            ShowFull(state);
        break;
    case COLOR_ADD:
        if (code == BN_CLICKED) {
            state.custom[state.customSlot] = state.current;
            state.chosenCustom = state.customSlot;
            state.customSlot = (state.customSlot + 1) % (kColumns * kCustomRows);
            InvalidateRect(state.frame, nullptr, TRUE);
        }
        break;
    case COLOR_RED:
    case COLOR_GREEN:
    case COLOR_BLUE:
        if (code == EN_CHANGE && !state.updating) {
            state.current = RGB(EditValue(state.frame, COLOR_RED), EditValue(state.frame, COLOR_GREEN),
                EditValue(state.frame, COLOR_BLUE));
            state.chosenBasic = -1;
            InvalidateRect(state.frame, &kPreview, FALSE);
        }
        break;
    default:
        break;
    }
}

LRESULT CALLBACK ColorProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CColorState* state = StateOf(hwnd);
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
    case WM_LBUTTONDOWN:
        OnClick(*state, {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        return 0;
    case WM_LBUTTONDBLCLK:
        OnClick(*state, {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        Finish(*state, true);
        return 0;
    case WM_COMMAND:
        OnCommand(*state, LOWORD(wParam), HIWORD(wParam));
        return 0;
    case DM_GETDEFID:
        return MAKELRESULT(IDOK, DC_HASDEFID);
    case WM_CLOSE:
        Finish(*state, false);
        return 0;
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

void RegisterColorClass()
{
    ZulRegisterCommonDialogClass(kColorClass, ColorProc, CS_DBLCLKS);
}

void Add(CColorState& state, LPCTSTR cls, LPCTSTR text, int id, DWORD style, int x, int y, int cx, int cy)
{
    HWND control = CreateWindowEx(0, cls, text, WS_CHILD | style, x, y, cx, cy, state.frame,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    if (control != nullptr)
        SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(state.font), FALSE);
}

void AddControls(CColorState& state)
{
    Add(state, "Static", ZulCommonDialogText(ZulDialogText::BasicColors), -1, WS_VISIBLE | SS_LEFT, 10, 6, 200, 16);
    Add(state, "Static", ZulCommonDialogText(ZulDialogText::CustomColors), -1, WS_VISIBLE | SS_LEFT, 10, 162, 200, 16);
    const DWORD mixStyle = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON
        | ((state.cc->Flags & CC_PREVENTFULLOPEN) != 0 ? WS_DISABLED : 0);
    Add(state, "Button", ZulCommonDialogText(ZulDialogText::DefineColors), COLOR_MIX, mixStyle, 10, 232, 208, 24);
    Add(state, "Button", ZulStandardLabel(IDOK), IDOK, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 10, 264, 64, 24);
    Add(state, "Button", ZulStandardLabel(IDCANCEL), IDCANCEL, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 80, 264, 64, 24);
    const ZulDialogText labels[3] = {ZulDialogText::Red, ZulDialogText::Green, ZulDialogText::Blue};
    const int ids[3] = {COLOR_RED, COLOR_GREEN, COLOR_BLUE};
    for (int i = 0; i < 3; ++i) {
        Add(state, "Static", ZulCommonDialogText(labels[i]), ids[i] + 100, SS_RIGHT, 240, 104 + i * 28, 80, 18);
        Add(state, "Edit", "", ids[i], WS_BORDER | WS_TABSTOP | ES_NUMBER, 330, 100 + i * 28, 60, 22);
    }
    Add(state, "Button", ZulCommonDialogText(ZulDialogText::AddToCustom), COLOR_ADD, WS_TABSTOP | BS_PUSHBUTTON, 240, 232,
        170, 24);
}

} // namespace

BOOL ChooseColor(LPCHOOSECOLOR lpcc)
{
    ZulSetCommDlgError(0);
    if (lpcc == nullptr || lpcc->lStructSize != sizeof(CHOOSECOLOR)) {
        std::fprintf(stderr, "ChooseColor: no structure, or one of another size\n");
        ZulSetCommDlgError(CDERR_STRUCTSIZE);
        return FALSE;
    }
    if (lpcc->lpCustColors == nullptr || (lpcc->hwndOwner != nullptr && !IsWindow(lpcc->hwndOwner))) {
        std::fprintf(stderr, "ChooseColor: no custom colours, or an owner that is no window\n");
        ZulSetCommDlgError(CDERR_INITIALIZATION);
        return FALSE;
    }
    RegisterColorClass();
    CColorState state;
    state.cc = lpcc;
    std::copy(lpcc->lpCustColors, lpcc->lpCustColors + 16, state.custom);
    state.font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));

    HWND owner = lpcc->hwndOwner != nullptr ? GetAncestor(lpcc->hwndOwner, GA_ROOT) : nullptr;
    state.frame = ZulCreateCommonDialogFrame(kColorClass, ZulCommonDialogText(ZulDialogText::ColorTitle), owner,
        kHalfWidth, kHeight, &state);
    if (state.frame == nullptr) {
        ZulSetCommDlgError(CDERR_DIALOGFAILURE);
        return FALSE;
    }
    AddControls(state);
    Choose(state, (lpcc->Flags & CC_RGBINIT) != 0 ? lpcc->rgbResult & 0x00FFFFFF : RGB(0, 0, 0));
    if ((lpcc->Flags & CC_FULLOPEN) != 0 && (lpcc->Flags & CC_PREVENTFULLOPEN) == 0)
        ShowFull(state);

    ZulRunCommonDialog(state.frame, owner, ZulCommonDialogText(ZulDialogText::ColorTitle), GetDlgItem(state.frame, IDOK),
        state.loop);
    std::copy(state.custom, state.custom + 16, lpcc->lpCustColors);
    if (state.accepted)
        lpcc->rgbResult = state.current;
    return state.accepted ? TRUE : FALSE;
}
