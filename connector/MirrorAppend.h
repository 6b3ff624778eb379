// Hands a typed record to the proxy's mirror: appended to its list and
// indexed by each of its keys, a later record of the same key taking the
// index.
#pragma once

class CMirrorRecord;
struct MirrorResult;

void AppendToMirror(CMirrorRecord* pRecord, MirrorResult& mirror);
