#include "platform/user/Composition.h"

#include "platform/user/Backend.h"
#include "platform/user/InputMethod.h"
#include "platform/user/InputRouter.h"
#include "platform/user/Messages.h"
#include "platform/user/Window.h"

#include <mutex>

namespace {

const char kStatusProp[] = "ZulImeStatus";

struct CState {
    std::mutex lock;
    bool composing = false;
    std::string preedit;
};

CState& State()
{
    static CState& state = *new CState;
    return state;
}

DWORD StatusOf(HWND hwnd)
{
    return hwnd != nullptr ? static_cast<DWORD>(reinterpret_cast<UINT_PTR>(GetProp(hwnd, kStatusProp))) : 0;
}

} // namespace

void CComposition::Preedit(HWND topLevel, const std::string& utf8)
{
    CState& state = State();
    bool start = false;
    bool cancel = false;
    {
        std::lock_guard<std::mutex> lock(state.lock);
        start = !utf8.empty() && !state.composing;
        cancel = utf8.empty() && state.composing;
        state.composing = !utf8.empty();
        state.preedit = utf8;
    }
    if (start || cancel)
        CInputRouter::Composition(topLevel, start);
}

void CComposition::Commit(HWND topLevel, const std::string& utf8)
{
    CState& state = State();
    bool end = false;
    {
        std::lock_guard<std::mutex> lock(state.lock);
        end = state.composing;
        state.composing = false;
        state.preedit.clear();
    }
    if (end)
        CInputRouter::Composition(topLevel, false);
    if (!utf8.empty())
        CInputRouter::Text(topLevel, utf8);
}

void CComposition::FocusMoving(HWND hwndOld, HWND hwndNew)
{
    if (hwndOld == nullptr)
        return;
    bool complete = (StatusOf(hwndOld) & EIMES_COMPLETECOMPSTRKILLFOCUS) != 0;
    bool cancel = !complete && (StatusOf(hwndNew) & EIMES_CANCELCOMPSTRONFOCUS) != 0;
    if (!complete && !cancel)
        return;
    CState& state = State();
    std::string text;
    {
        std::lock_guard<std::mutex> lock(state.lock);
        if (!state.composing)
            return;
        text = complete ? state.preedit : std::string();
        state.composing = false;
        state.preedit.clear();
    }
    // The platform forgets its preedit; the window that held it hears the end here.
    if (CBackend* backend = ZulBackend())
        backend->ResetInputMethod();
    SendMessage(hwndOld, WM_IME_ENDCOMPOSITION, 0, 0);
    for (size_t i = 0; i < text.size() && IsWindow(hwndOld);)
        SendMessage(hwndOld, WM_CHAR, static_cast<WPARAM>(ZulNextCodePoint(text, i)), 1);
}

bool CComposition::IsComposing()
{
    CState& state = State();
    std::lock_guard<std::mutex> lock(state.lock);
    return state.composing;
}

LRESULT CComposition::SetStatus(HWND hwnd, WPARAM type, LPARAM flags)
{
    if (type != EMSIS_COMPOSITIONSTRING)
        return 0;
    DWORD old = StatusOf(hwnd);
    DWORD kept = static_cast<DWORD>(flags) & (EIMES_CANCELCOMPSTRONFOCUS | EIMES_COMPLETECOMPSTRKILLFOCUS);
    SetProp(hwnd, kStatusProp, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(kept)));
    return static_cast<LRESULT>(old);
}

LRESULT CComposition::GetStatus(HWND hwnd, WPARAM type)
{
    return type == EMSIS_COMPOSITIONSTRING ? static_cast<LRESULT>(StatusOf(hwnd)) : 0;
}
