/*
 * Names an ad kind; anything but Interstitial reads as "rewarded".
 */
#include "platform/ads/ad_overlay.h"

namespace vorn {

const char* adKindName(AdKind k) { return k == AdKind::Interstitial ? "interstitial" : "rewarded"; }

}  // namespace vorn
