#pragma once
#include <vector>

// The CF4 physical-examination checklist as data: its areas in frame order, each with the findings its
// boxes carry by index. The stored rows name the area and the finding by these captions exactly.
namespace nursing::profile {

struct CF4Finding {
    int index;
    const char* caption;  // nullptr: a hidden box without a caption
};

struct CF4Area {
    const char* name;      // the frame's caption, stored as the area
    const char* boxArray;  // the name of the area's control array
    int normalIndex;       // the "essentially normal" box; 0 for the general survey, which has options
    std::vector<CF4Finding> findings;
};

// GENERAL_SURVEY first (its two options), then the seven areas with check boxes.
const std::vector<CF4Area>& CF4Areas();

}  // namespace nursing::profile
