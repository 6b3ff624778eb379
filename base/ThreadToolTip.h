// The tool tip the framework keeps for the calling thread's windows.
#pragma once

class CWnd;

// NULL while the thread has none.
CWnd* GetThreadToolTip();
