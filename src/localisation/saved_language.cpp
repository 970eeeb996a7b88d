/*
 * Reads and writes the language id in SaveManager's player settings, calling Save right after
 * storing a new id.
 */
#include "localisation/saved_language.h"

#include "state/save_manager.h"

namespace gridfront {

int SavedLanguageSettings::LoadLanguageId() { return SaveManager::PlayerSettings().langID; }

void SavedLanguageSettings::SaveLanguageId(int languageId) {
    SaveManager::PlayerSettings().langID = languageId;
    SaveManager::Save();
}

}  // namespace gridfront
