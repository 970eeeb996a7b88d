#include "screens/ui/menu_options.h"

namespace gridfront {

void MenuRows::Refresh() {
    for (const Entry& entry : entries_) {
        entry.row->SetActive(!entry.shown || entry.shown());
        const bool there = !entry.opens || PartsBuilder::Exists(*screen_, *entry.opens);
        entry.row->interactable = there && (!entry.offered || entry.offered());
    }
}

bool MenuRows::Choose(std::size_t index) {
    if (index >= entries_.size()) return false;
    const Entry& entry = entries_[index];
    if (entry.action) {
        entry.action();
        return true;
    }
    if (!entry.opens) return false;
    screen_->screens.Open(screen_, *entry.opens);
    return true;
}

}  // namespace gridfront
