// Hands a typed record to the proxy's mirror: appended to its list and
// indexed by each of its keys, a later record of the same key taking the
// index.
#pragma once

class CMirrorRecord;
struct MirrorResult;

void AppendToMirror(CMirrorRecord* pRecord, MirrorResult& mirror);

// Raises the mirror's latest-time mark to (nDate, dTime) when it is earlier.
void RaiseMirrorMark(MirrorResult& mirror, int nDate, double dTime);
