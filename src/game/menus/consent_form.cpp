/*
 * Starts the ads only once consent is on record: start does so at once and hides the form,
 * otherwise the form waits for its button.
 */
#include "game/menus/consent_form.h"

#include "platform/ads/ads.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(ConsentForm);

void ConsentForm::start() {
  Ads& ads = Ads::get(world());
  if (!ads.userConsentSet()) return;
  gameObject().setActive(false);
  ads.initialise();
}

void ConsentForm::ConsentButton() {
  Ads& ads = Ads::get(world());
  // Both consents are recorded before initialise, so the ads start with them already set.
  ads.setUserConsent(true);
  ads.setCCPAConsent(true);
  ads.initialise();
  gameObject().setActive(false);
}

void ConsentForm::reflect(Reflector& r) {
  r.op("ConsentButton", [this] { ConsentButton(); });
}

}  // namespace vorn
