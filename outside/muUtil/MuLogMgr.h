// CMuLogMgr: the process log manager. Entries (module, tag, text) and the
// start and end of named sections go to one channel of the stream logger,
// the trade-service channel once start-up has handed it over.
#pragma once

#include "platform/core/Types.h"

class CMuLogMgr {
public:
    // Binds the manager to a logger channel; FALSE for an empty name.
    static BOOL Init(LPCTSTR lpszChannel);

    // The text is written as it stands, never read as a format.
    static void WriteLog(LPCTSTR lpszModule, LPCTSTR lpszTag, LPCTSTR lpszText);

    // A section is timed per thread: its end line shows the milliseconds
    // since the same thread started a section of that name.
    static void WriteProcStart(LPCTSTR lpszName);
    static void WriteProcEnd(LPCTSTR lpszName);
};
