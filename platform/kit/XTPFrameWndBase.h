// What the kit's frames add to the class library's: command bars that see
// the frame's messages first and its keys after the frame's own step, bars
// hidden for print preview, and a kit menu bar in place of the Win32 menu.
#pragma once

#include "platform/kit/XTPCommandBars.h"
#include "platform/kit/XTPMenuBar.h"

template <class TBase>
class CXTPFrameWndBase : public TBase {
public:
    CXTPFrameWndBase() : m_pCommandBars(nullptr) {}
    ~CXTPFrameWndBase() override { delete m_pCommandBars; }

    // NULL until the frame's command bars are made.
    CXTPCommandBars* GetCommandBars() const { return m_pCommandBars; }
    // Makes the frame's command bars (of pCommandBarsClass, the kit's by
    // default), the frame their site; FALSE when they cannot be made.
    BOOL InitCommandBars(CRuntimeClass* pCommandBarsClass = nullptr)
    {
        if (m_pCommandBars == nullptr)
            m_pCommandBars = CXTPCommandBars::CreateForFrame(this, pCommandBarsClass);
        return m_pCommandBars != nullptr;
    }

    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (m_pCommandBars != nullptr && m_pCommandBars->OnFrameWndMsg(message, wParam, lParam, pResult))
            return TRUE;
        return TBase::OnWndMsg(message, wParam, lParam, pResult);
    }
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (CXTPCommandBars::IsKeyForFocusedEdit(pMsg))
            return FALSE;
        if (TBase::PreTranslateMessage(pMsg))
            return TRUE;
        return m_pCommandBars != nullptr && m_pCommandBars->PreTranslateFrameMessage(pMsg);
    }
    void OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) override
    {
        if (m_pCommandBars != nullptr)
            m_pCommandBars->OnSetPreviewMode(bPreview);
        TBase::OnSetPreviewMode(bPreview, pState);
    }
    void OnUpdateFrameMenu(HMENU hMenuAlt) override
    {
        if (m_pCommandBars != nullptr && m_pCommandBars->GetMenuBar() != nullptr)
            return;
        TBase::OnUpdateFrameMenu(hMenuAlt);
    }

protected:
    CXTPCommandBars* m_pCommandBars;
};
