// Feeds SDL events into the Input service (the window build; headless runs never link SDL).
#pragma once
#include <string>
#include <SDL.h>

#include <unordered_map>

namespace vorn {

class Input;

class SdlInputFeeder {
 public:
  // Handles the input events among SDL's; others are ignored. Window resizes update the
  // screen size; added game controllers are opened.
  void feed(Input& input, const SDL_Event& e);

 private:
  // SDL's finger ids are arbitrary 64-bit values; the game sees small ids from 0.
  int fingerIndex(SDL_FingerID finger, bool allocate);
  std::unordered_map<SDL_FingerID, int> fingers_;
};

// One feeder for the process (there is one window).
void feedSdlEvent(Input& input, const SDL_Event& e);

// Whether SDL knows `name` as a key ("C", "Space", "Left Shift"), for checking script input.
bool isSdlKeyName(const std::string& name);

}  // namespace vorn
