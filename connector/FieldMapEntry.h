// One attribute of a reply row as an endpoint's field map names it; a map
// ends with an entry whose name is empty.
#pragma once

#define FIELDMAP_NAME_SIZE 256

struct FieldMapEntry {
    char name[FIELDMAP_NAME_SIZE];
    int optional;     // non-zero: a missing attribute is an empty value
    int recordIndex;  // F number, -1 for none
    int extraIndex;   // slot of the row's extras when recordIndex is -1
};
