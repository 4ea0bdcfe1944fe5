// "UI/Consent": the consent panel over everything on a first launch; it asks for the ad
// networks' consent and offers acceptance (Enter presses it).
#include "content/ui/menus_ui.h"
#include "content/ui/ui_build.h"
#include "game/menus/consent_form.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialog_keys.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace vorn::content {

namespace {
using namespace ui;

// The canvas, the ConsentForm and the key handling share the root object, while the visible parts
// are children of the panel. That is why the button's click is aimed at the root and not at the
// panel.
GameObject& buildConsent(World& world) {
  GameObject& consent = world.createObject("Consent");
  consent.addComponent<Canvas>().sortingOrder = kConsentCanvasOrder;
  veil(world, consent, Color(0.01f, 0.02f, 0.04f, 0.86f));
  GameObject& box = panel(world, consent, "Panel", kCentre, {0, 0}, {1240, 760}, colour::kPanel, 44);
  text(world, box, "Heading", kTopCentre, {0, -95}, {1100, 110}, "YOUR PRIVACY", 80, colour::kGold, true);
  text(world, box, "Body", kCentre, {0, 50}, {1060, 300},
       "Vorn is free to play because it shows ads. Our ad partners use your device's advertising ID to show "
       "ads that suit you and to count how they do. Tap ACCEPT to agree and play.",
       42, colour::kWhite);
  text(world, box, "Note", kCentre, {0, -145}, {1060, 60},
       "You can reset the advertising ID at any time in your device's settings.", 32, colour::kSoft);
  // Anchored to the bottom edge, unlike the texts above: 120 up from the edge of the 760-high
  // panel is 260 below its centre, under the note at -145.
  GameObject& accept =
      menuButton(world, box, "Accept", kBottomCentre, {0, 120}, {480, 140}, "ACCEPT", 64, colour::kGold, colour::kInk);
  // Component and method are given as strings, so the compiler won't notice if either is renamed
  // in ConsentForm.
  onClick(accept, consent, "ConsentForm", "ConsentButton");
  consent.addComponent<ConsentForm>();
  // The panel has a single button, so just the default is set here and no cancel button is named.
  consent.addComponent<DialogKeys>().defaultButton = &accept;
  return consent;
}
}  // namespace

void registerConsent(World& world) { world.registerTemplate(kConsentTemplate, buildConsent); }

}  // namespace vorn::content
