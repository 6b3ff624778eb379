// The tag lists of the report data kinds: the kind's open tag, its column
// tags in column order (a tag's position is its column's item index) and
// the close tag ("/" and the open tag). They name a kind's segment of the
// saved column layout and the columns in it.
#pragma once

#include <string>
#include <vector>

// The whole list of a kind; empty for a name no kind has.
const std::vector<std::string>& GetReportTagList(const std::string& strKind);
// The column tags alone.
std::vector<std::string> GetReportColumnTags(const std::string& strKind);
