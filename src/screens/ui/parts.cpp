#include "screens/ui/parts.h"

#include <cstdio>
#include <cstdlib>

#include "platform/log.h"

namespace gridfront {
namespace {

// A mistake in a screen's table: said where a developer sees it, and the game stops.
[[noreturn]] void Stop(const std::string& problem) {
    platform::Log::Error(problem);
    std::fprintf(stderr, "%s\n", problem.c_str());
    std::abort();
}

}  // namespace

platform::Widget& PartsBuilder::Build(Screen& screen, const Design& design, std::function<void()> action) {
    platform::Widget* parent = design.in ? screen.Root().Find(design.in) : &screen.Root();
    // A table naming a part that is not built (yet) is a mistake in the screen's code.
    if (!parent) Stop(std::string("the part ") + design.name + " sits in " + design.in + ", which is not built");
    const std::string name = design.name;
    platform::Widget* built = nullptr;
    platform::Label* text = nullptr;
    switch (design.kind) {
        case PartKind::Group:
            built = &parent->Add<platform::Widget>(name);
            break;
        case PartKind::Panel:
            built = &screen.AddPanel(*parent, name);
            break;
        case PartKind::Bar:
            built = &parent->Add<platform::Widget>(name);
            built->background = theme::kPanel;
            built->blocksPointer = true;
            break;
        case PartKind::Text:
            text = &screen.AddText(*parent, name, design.textRole, design.longText);
            built = text;
            break;
        case PartKind::Button: {
            auto& button =
                screen.AddButton(*parent, name, design.buttonRole, std::move(action), design.caption ? design.caption : "");
            text = button.Caption();
            built = &button;
            break;
        }
        case PartKind::Image:
            built = &screen.AddImage(*parent, name);
            break;
        case PartKind::List:
            built = &screen.AddList(*parent, name);
            break;
        case PartKind::Stack:
            built = &parent->Add<layout::Stack>(name, design.axis, design.gap, design.stackAlign);
            break;
    }
    layout::Place(*built, design.box);
    if (text) {
        if (design.align) screen.SetDesignAlignment(*text, *design.align);
        if (design.text > 0) FixedText(screen, *text, design.text);
    }
    return *built;
}

void PartsBuilder::FixedText(Screen& screen, platform::Label& label, int textId) {
    screen.fixedTexts_.push_back({&label, textId});
}

platform::Button& PartsBuilder::MenuRow(Screen& screen, platform::ScrollList& list, std::string name,
                                        std::function<void()> action, std::string captionName) {
    return screen.AddMenuRow(list, std::move(name), std::move(action), std::move(captionName));
}

void PartsBuilder::Misbound(const char* name) {
    Stop(std::string("the part ") + name + " is not of the kind its screen's field holds");
}

bool PartsBuilder::Exists(const Screen& screen, ScreenId target) { return screen.Exists(target); }

}  // namespace gridfront
