#pragma once
// The language id kept in the save file's player settings.
#include "localisation/language.h"

namespace gridfront {

class SavedLanguageSettings final : public LanguageSettingsStore {
public:
    int LoadLanguageId() override;
    void SaveLanguageId(int languageId) override;
};

}  // namespace gridfront
