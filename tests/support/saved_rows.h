#pragma once
// The saved rows of a game as tests set them up and read them back: a country's values through a
// working copy, and its relation row.
#include <vector>

#include "state/working_copy.h"

namespace gridfront {
class Zorv_Handler;
}

namespace testsupport {

// A country as it is saved, edited through its named values and written back when the edit ends
// (at the end of the statement, or of the scope that keeps it). A new id gets a row.
class RowEdit {
public:
    RowEdit(gridfront::Zorv_Handler& s, int id);
    ~RowEdit();
    RowEdit(const RowEdit&) = delete;
    RowEdit& operator=(const RowEdit&) = delete;
    gridfront::PlayerCopy* operator->() { return &copy_; }

private:
    gridfront::Zorv_Handler& s_;
    gridfront::WorkingCopy copy_;
};

// The saved values of a country, as a working copy loads them.
gridfront::WorkingCopy SavedCopy(gridfront::Zorv_Handler& s, int id);

// The saved relation row of a country; a new id gets an empty row.
std::vector<int>& SavedRelations(int id);

}  // namespace testsupport
