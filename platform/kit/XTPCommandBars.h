// The command bars of one frame (their site): the menu bar, the tool bars,
// the options, the shortcut manager, the image and paint managers, the
// keyboard mode, the bar state in the registry and TrackPopupMenu.
#pragma once

#include "platform/kit/XTDefines.h"
#include "platform/mfc/CmdTarget.h"

#include <vector>

class CFrameWnd;
class CMenu;
class CWnd;
class CXTPCommandBar;
class CXTPCommandBarsOptions;
class CXTPControl;
class CXTPImageManager;
class CXTPMenuBar;
class CXTPPaintManager;
class CXTPPopupBar;
class CXTPShortcutManager;
class CXTPToolBar;
struct CPrintPreviewState;

class CXTPCommandBars : public CCmdTarget {
    DECLARE_DYNCREATE(CXTPCommandBars)
public:
    CXTPCommandBars();
    ~CXTPCommandBars() override;

    // The frame the bars dock in and report to.
    void SetSite(CFrameWnd* pFrame);
    CFrameWnd* GetSite() const { return m_pFrame; }
    // The frame's dock bars on every side.
    void EnableDocking();

    // A tool bar of pToolbarClass (CXTPToolBar by default) docked at the position.
    CXTPToolBar* Add(LPCTSTR lpszName, XTPBarPosition barPosition, CRuntimeClass* pToolbarClass = nullptr);
    // The menu bar from a menu resource; the frame's Win32 menu goes.
    CXTPMenuBar* SetMenu(LPCTSTR lpszName, UINT nID);
    CXTPMenuBar* GetMenuBar() const;
    int GetCount() const { return static_cast<int>(m_bars.size()); }
    CXTPToolBar* GetAt(int nIndex) const;
    CXTPToolBar* GetToolBar(UINT nBarID) const;
    void Remove(CXTPToolBar* pToolBar);
    void RemoveAll();
    // Docks the bar at the position (a floating position floats it).
    BOOL DockCommandBar(CXTPToolBar* pBar, XTPBarPosition barPosition);
    BOOL FloatCommandBar(CXTPToolBar* pBar, CPoint ptScreen);

    CXTPCommandBarsOptions* GetCommandBarsOptions() const { return m_pOptions; }
    CXTPShortcutManager* GetShortcutManager() const { return m_pShortcutManager; }
    // The bars' own image manager, shared; NULL uses the process's.
    void SetImageManager(CXTPImageManager* pImageManager);
    CXTPImageManager* GetImageManager() const;
    // The bars' paint manager: the process's unless one was set for them.
    void SetPaintManager(CXTPPaintManager* pPaintManager);
    CXTPPaintManager* GetPaintManager() const;
    // A paint manager of the base theme: xtpThemeOffice2007, xtpThemeRibbon, else the flat look.
    void SetTheme(int nTheme);

    // Brings every bar up to date from the site's update handlers.
    void UpdateCommandBars() const;
    // Every bar's controls bound to a document template follow the frame's
    // active child, shown bars or not.
    void UpdateDocTemplateControls() const;
    void RedrawCommandBars() const;
    void RecalcFrameLayout(BOOL bDelay = FALSE) const;
    void OnSetPreviewMode(BOOL bPreview);

    // The frame's messages: the bars take the ones they serve first.
    BOOL OnFrameWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // The frame's keys: shortcuts, Alt and F10, Alt and a mnemonic.
    BOOL PreTranslateFrameMessage(MSG* pMsg);
    // A key an edit uses (not Enter, Tab, Escape, a function key or Alt with
    // a key) while a kit edit has the focus: the frame leaves it untranslated
    // for the edit.
    static BOOL IsKeyForFocusedEdit(const MSG* pMsg);
    // The bars a kit frame makes for itself: of pCommandBarsClass (the kit's
    // own by default), the frame their site, docking on.
    static CXTPCommandBars* CreateForFrame(CFrameWnd* pFrame, CRuntimeClass* pCommandBarsClass);
    // Ends keyboard mode and any open menu.
    void ClosePopups() const;
    BOOL IsTracking() const;

    // The context menu of a bar, at a screen point.
    virtual void ContextMenu(CXTPToolBar* pToolBar, CPoint point);
    // The expand popup of a tool bar lists what the bar hides.
    virtual void GetHiddenControls(CXTPToolBar* pToolBar, CXTPPopupBar* pExpandBar);

    // The options, the shortcuts and each bar's place and visibility under
    // the profile's key; controls are not kept.
    void SaveBarState(LPCTSTR lpszProfileName, BOOL bOnlyCustomized = TRUE) const;
    void LoadBarState(LPCTSTR lpszProfileName, BOOL bSilent = FALSE);
    void SaveOptions(LPCTSTR lpszProfileName) const;
    void LoadOptions(LPCTSTR lpszProfileName);

    // Runs the control's command for the site: CBN_XTP_EXECUTE through the
    // target's command routing, then WM_COMMAND when nobody took it.
    static void ExecuteControl(CXTPControl* pControl, CWnd* pTarget);
    // The popup at x, y for pWnd (the owner unless pWndOwner): the chosen
    // command with TPM_RETURNCMD, else TRUE after running it; 0 when escaped.
    static UINT TrackPopupMenu(CMenu* pMenu, UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT rcExclude = nullptr,
        CWnd* pWndOwner = nullptr, CXTPCommandBars* pCommandBars = nullptr);
    static UINT TrackPopupMenu(CXTPPopupBar* pPopup, UINT nFlags, int x, int y, CWnd* pWnd,
        LPCRECT rcExclude = nullptr, CWnd* pWndOwner = nullptr);
    // The command bars of the frame that holds pWnd; NULL when none.
    static CXTPCommandBars* FromWnd(CWnd* pWnd);

protected:
    // Enters keyboard mode on the menu bar, its control nIndex selected,
    // opening its popup with bOpen; runs the chosen control afterwards.
    void TrackMenuBar(int nIndex, BOOL bOpen);
    void RecordBar(CXTPToolBar* pBar, XTPBarPosition barPosition);

    CFrameWnd* m_pFrame;
    CXTPMenuBar* m_pMenuBar;
    std::vector<CXTPToolBar*> m_bars;
    CXTPCommandBarsOptions* m_pOptions;
    CXTPShortcutManager* m_pShortcutManager;
    CXTPImageManager* m_pImageManager;
    CXTPPaintManager* m_pPaintManager;
    BOOL m_bPreviewMode;
    std::vector<CXTPToolBar*> m_hiddenForPreview;
    // Alt went down and no other key since: its release enters keyboard mode.
    BOOL m_bAltAlone;
};
