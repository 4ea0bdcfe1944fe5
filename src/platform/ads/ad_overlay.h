// Private to the ads module.
// What a full-screen ad shows, for the renderer to draw and for input to close.
#pragma once
#include <string>

namespace vorn {

enum class AdKind { Interstitial, Rewarded };

// A rectangle in normalised screen coordinates: 0..1, origin at the top left.
struct AdRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(float px, float py) const { return px >= x && px <= x + w && py >= y && py <= y + h; }
};

struct AdOverlay {
  AdKind kind = AdKind::Interstitial;
  std::string advertiser;
  std::string headline;     // large centred text
  std::string message;      // a line under it (the countdown of a rewarded video)
  float secondsLeft = 0;    // rewarded: time until the reward is earned; 0 once earned
  float progress = 0;       // rewarded: 0..1 of the video watched
  bool rewardEarned = false;
  bool personalised = false;
  AdRect closeButton{0.92f, 0.03f, 0.05f, 0.08f};
};

const char* adKindName(AdKind k);

}  // namespace vorn
