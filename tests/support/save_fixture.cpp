#include "support/save_fixture.h"

#include "platform/json.h"
#include "state/save_data.h"

namespace testsupport {

std::string CompleteSave(std::string_view partial) {
    auto save = platform::ParseJson(gridfront::WriteSaveJson({}));
    const auto patch = platform::Json::parse(partial);  // a broken fixture should fail loudly
    save->merge_patch(patch);
    return platform::DumpJson(*save);
}

}  // namespace testsupport
