// What print preview takes from the frame while it runs, to give it back
// when the preview closes; and the ids of the preview's bar and commands.
#pragma once

#include "platform/core/Types.h"
#include "platform/res/Accelerators.h"

class CFrameWnd;

#define ID_FILE_PRINT_PREVIEW 0xE109
#ifndef ID_FILE_PRINT
#define ID_FILE_PRINT 0xE107
#endif

// The commands of the preview bar's controls.
#define AFX_ID_PREVIEW_CLOSE 0xE300
#define AFX_ID_PREVIEW_NUMPAGE 0xE301
#define AFX_ID_PREVIEW_NEXT 0xE302
#define AFX_ID_PREVIEW_PREV 0xE303
#define AFX_ID_PREVIEW_PRINT 0xE304
#define AFX_ID_PREVIEW_ZOOMIN 0xE305
#define AFX_ID_PREVIEW_ZOOMOUT 0xE306

// The default preview bar template, the magnifier cursor and the preview's texts.
#define AFX_IDD_PREVIEW_TOOLBAR 30721
#define AFX_IDC_MAGNIFY 30978
#define AFX_IDS_ONEPAGE 0xF030
#define AFX_IDS_TWOPAGE 0xF031
#define AFX_IDS_PREVIEWPAGEDESC 0xF032

// The message when a command could not run, and the status line's idle text.
#ifndef AFX_IDP_COMMAND_FAILURE
#define AFX_IDP_COMMAND_FAILURE 0xF109
#endif
#ifndef AFX_IDS_IDLEMESSAGE
#define AFX_IDS_IDLEMESSAGE 0xE001
#endif

// The preview bar, and the id the frame's pane keeps while the preview holds the pane's place.
#define AFX_IDW_PREVIEW_BAR 0xE806
#define AFX_IDW_PANE_SAVE 0xEA21

struct CPrintPreviewState {
    CPrintPreviewState();

    // The pane the preview takes the place of.
    UINT nIDMainPane;
    HMENU hMenu;
    // One bit per control bar AFX_IDW_CONTROLBAR_FIRST + n: the ones to show
    // (the status bar, at first), then the ones that were shown.
    DWORD dwStates;
    HWND hWndFocus;
    HACCEL hAccelTable;
    // The frame's active view before the preview (a CView*).
    void* pViewActiveOld;
    // Asked when the frame closes during the preview; FALSE keeps the frame.
    BOOL (*lpfnCloseProc)(CFrameWnd* pFrameWnd);
};
