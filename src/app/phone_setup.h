// What the window build asks of SDL for a phone: the hints it needs before video starts, and
// the app's own storage for the save store.
#pragma once
#include <filesystem>

namespace vorn {

// Before SDL's video starts: landscape either way up, the back button as a key ("AC Back")
// for the game to handle rather than the system leaving the app, and the event loop waiting
// while the app is in the background (SDL keeps the GL context meanwhile). Only phones read
// them; a desktop ignores them.
void setPhoneHints();

// The save store's folder on a phone: the app's internal storage (private to the app, kept
// across updates, backed up with its data). Empty elsewhere: the store's own default applies.
std::filesystem::path phoneSaveDir();

}  // namespace vorn
