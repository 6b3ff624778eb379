// The odd-lot re-split of a position record of type 5: the whole lots of
// group A and group D together go to A, what is left of a lot to D.
#pragma once

class CMirrorPositionRecord;
class CXMLParser;

// The parser gives the symbol's trading unit; nothing changes without one.
void SplitOddLots(const CXMLParser& parser, CMirrorPositionRecord& record);
