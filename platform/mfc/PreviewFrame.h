// The frame a print preview shows in.
#pragma once

class CFrameWnd;
class CWnd;

// pWnd's top-level frame, else the application's main window: an application
// with several main windows, or a hidden one as its main window, previews in
// the window the view is in.
CFrameWnd* PreviewFrameOf(CWnd* pWnd);
