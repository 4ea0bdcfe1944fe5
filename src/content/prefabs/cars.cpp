/*
 * Builds the traffic's vehicles out of boxes and cylinders and registers a builder function for
 * each under its resource path. A builder starts a CarKit, which creates the root object with its
 * physics and driving components; it then adds body parts and lights as renderers on that root and
 * wheels as child objects. The call to done() comes last and returns the finished root. The
 * saloon-like models share sedan() and the two racers share racer(), while the rest set out their
 * own boxes. Sizes are in whole-vehicle coordinates, so neighbouring parts must be changed
 * together to keep their faces meeting.
 */
#include "content/prefabs/cars.h"

#include <initializer_list>
#include <string>

#include "game/traffic/ped_ai.h"
#include "game/traffic/wave_system.h"
#include "game/traffic/wheel_spin.h"
#include "platform/core/core.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/cull_group.h"
#include "platform/render/renderer.h"

namespace vorn::content {

namespace {

// Alpha is 1, so windows are dark opaque panels and no interior has to be modelled behind them.
const Color kGlass{0.14f, 0.18f, 0.24f, 1};
const Color kTyre{0.07f, 0.07f, 0.08f, 1};
const Color kRim{0.74f, 0.75f, 0.77f, 1};
const Color kHead{1.0f, 0.95f, 0.76f, 1};
const Color kTail{0.8f, 0.07f, 0.05f, 1};
const Color kTrim{0.15f, 0.15f, 0.17f, 1};
const Color kChrome{0.78f, 0.79f, 0.82f, 1};
const Color kWhite{0.93f, 0.93f, 0.91f, 1};
const Color kRed{0.82f, 0.1f, 0.08f, 1};
const Color kBlue{0.12f, 0.3f, 0.9f, 1};

// One vehicle under construction. Its parts are meshes on the root (placed by each renderer's
// centre and size), its wheels child objects that WheelSpin rolls. Local +z is forward, y = 0 the road.
class CarKit {
 public:
  // `size`: width, height, length of the whole vehicle (its solid box).
  CarKit(World& world, const char* name, Vec3 size) : world_(world), root_(world.createObject(name)) {
    root_.setTag("Ped");
    auto& rb = root_.addComponent<Rigidbody>();
    rb.setIsKinematic(true);
    rb.setUseGravity(false);
    auto& box = root_.addComponent<BoxCollider>();
    box.setSize(Vec3(size.x, size.y, size.z));
    // Raised by half its height so that the box stands on the road: a height of 1.44 puts the
    // centre at 0.72 and the solid from 0 to 1.44.
    box.setCenter(Vec3(0, size.y * 0.5f, 0));
    root_.addComponent<PedAI>();
    // Kept for wheels(), which fills it in later. More components join the root in between, so
    // this relies on addComponent leaving existing ones where they are.
    spin_ = &root_.addComponent<WheelSpin>();
  }

  void box(Vec3 center, Vec3 size, Color c, bool shadows = true) { mesh(MeshKind::Box, center, size, c, shadows); }
  // An upright cylinder of `diameter` and `height` (exhaust stacks).
  void post(Vec3 center, float diameter, float height, Color c) {
    // The cylinder mesh is two units tall at size 1, hence the halved height: a stack 1.2 high
    // gets 0.6 here.
    mesh(MeshKind::Cylinder, center, Vec3(diameter, height * 0.5f, diameter), c, true);
  }
  // A strip of headlights across the front and of tail lights across the back.
  void lights(float width, float y, float length) {
    // Each strip is 0.04 deep and centred 0.005 outside the body's end, so 0.025 shows and the
    // rest is sunk in. On a car 4.5 long the headlights' face is at z = 2.275.
    box(Vec3(0, y, length * 0.5f + 0.005f), Vec3(width, 0.13f, 0.04f), kHead, false);
    box(Vec3(0, y + 0.02f, -length * 0.5f - 0.005f), Vec3(width, 0.12f, 0.04f), kTail, false);
  }
  // A pair of wheels on each axle (z positions), `track` apart centre to centre.
  void wheels(float radius, float width, float track, std::initializer_list<float> axles) {
    // One radius serves the whole vehicle. A second call would add wheels but replace the radius
    // used for the earlier ones, so all axles go in a single call.
    spin_->radius = radius;
    for (float z : axles)
      for (float side : {-1.0f, 1.0f}) {
        GameObject& w = world_.createObject("Wheel", &root_.transform());
        // The hub sits one radius above the road, so the tyre just touches y = 0.
        w.transform().setLocalPosition(Vec3(side * track * 0.5f, radius, z));
        w.transform().setLocalEulerAngles(Vec3(0, 0, 90));  // the cylinder's axis across the car
        auto& tyre = w.addComponent<MeshRenderer>(MeshKind::Cylinder, kTyre);
        // Sizes are in the wheel's own axes, before the turn: x and z are the diameter, y is half
        // the width. Radius 0.34 and width 0.24 give 0.68, 0.12, 0.68.
        tyre.size = Vec3(radius * 2, width * 0.5f, radius * 2);
        tyre.castShadows = false;  // under the body's own shadow
        // A bar through the hub, so the roll shows.
        auto& bar = w.addComponent<MeshRenderer>(MeshKind::Box, kRim);
        // Along the axle a box takes its full width, unlike the cylinder. The extra 0.03 lets the
        // bar stand out 0.015 on each side of the tyre; its length of 1.5 radii stays within the
        // tread.
        bar.size = Vec3(radius * 1.5f, width + 0.03f, radius * 0.4f);
        bar.castShadows = false;
        spin_->wheels.push_back(w.ref());
      }
  }
  // The body and its wheels move as one every frame: one sphere round the whole vehicle decides
  // all its parts, instead of each part making its own world box to be tested alone.
  GameObject& done() {
    cullTogether(root_);
    return root_;
  }

 private:
  void mesh(MeshKind kind, Vec3 center, Vec3 size, Color c, bool shadows) {
    // Parts add no colliders. The solid shape stays the box given to the constructor, so raising a
    // roof here means raising that height too.
    auto& r = root_.addComponent<MeshRenderer>(kind, c);
    r.center = center;
    r.size = size;
    r.castShadows = shadows;
  }

  // The kit only refers to the object and owns nothing, so sedan() can return it by value and the
  // caller goes on adding to the same vehicle.
  World& world_;
  GameObject& root_;
  WheelSpin* spin_;
};

struct SedanShape {
  float length, width;
  float cabin, cabinShift;  // glasshouse length and its offset from the middle (+ forward)
};

// Body, skirt, glasshouse and roof of a saloon-like car; what the models add goes on top.
CarKit sedan(World& w, const char* name, const SedanShape& s, Color paint) {
  // The height of 1.44 just covers the roof, whose top is at 1.4 + 0.035 = 1.435. Signs and
  // beacons added later stand above the solid box.
  CarKit k(w, name, Vec3(s.width, 1.44f, s.length));
  k.box(Vec3(0, 0.36f, 0), Vec3(s.width + 0.04f, 0.2f, s.length + 0.1f), kTrim);
  k.box(Vec3(0, 0.6f, 0), Vec3(s.width, 0.62f, s.length), paint);
  // The glass starts where the body ends: 0.6 + 0.31 and 1.14 - 0.23 are both 0.91. The roof slab
  // then overlaps the top of the glass by 0.005, leaving no gap.
  k.box(Vec3(0, 1.14f, s.cabinShift), Vec3(s.width - 0.14f, 0.46f, s.cabin), kGlass);
  k.box(Vec3(0, 1.4f, s.cabinShift), Vec3(s.width - 0.18f, 0.07f, s.cabin - 0.12f), paint);
  k.lights(s.width - 0.3f, 0.74f, s.length);
  // The track keeps the tyres just inside the body: at width 1.8 a wheel's centre is at 0.77 and
  // its outer face at 0.89, against a side at 0.9.
  k.wheels(0.34f, 0.24f, s.width - 0.26f, {s.length * 0.31f, -s.length * 0.31f});
  return k;
}

// The braces follow SedanShape's order: length, width, cabin, cabinShift. The models differ mostly
// in the last two; a negative shift moves the cabin back and lengthens the bonnet.
GameObject& carB(World& w) { return sedan(w, "CarB", {4.5f, 1.8f, 2.1f, -0.1f}, Color(0.16f, 0.34f, 0.72f)).done(); }
GameObject& carD(World& w) { return sedan(w, "CarD", {3.9f, 1.75f, 2.0f, -0.45f}, Color(0.9f, 0.42f, 0.12f)).done(); }
GameObject& carE(World& w) { return sedan(w, "CarE", {4.7f, 1.8f, 2.9f, -0.5f}, Color(0.2f, 0.5f, 0.3f)).done(); }

GameObject& taxi(World& w) {
  SedanShape s{4.6f, 1.8f, 2.1f, -0.1f};
  CarKit k = sedan(w, "Taxi", s, Color(0.98f, 0.78f, 0.1f));
  // Being 0.01 wider than the body puts the band 0.005 proud of each side; at equal width the two
  // surfaces would share a plane and flicker.
  k.box(Vec3(0, 0.78f, 0), Vec3(s.width + 0.01f, 0.1f, s.length - 0.3f), kTrim);  // the checker band
  k.box(Vec3(0, 1.53f, s.cabinShift), Vec3(0.7f, 0.2f, 0.3f), kWhite);          // the roof sign
  return k.done();
}

GameObject& police(World& w) {
  SedanShape s{4.8f, 1.85f, 2.2f, -0.1f};
  CarKit k = sedan(w, "PoliceCarB", s, Color(0.08f, 0.09f, 0.12f));
  k.box(Vec3(0, 0.62f, 0.1f), Vec3(s.width + 0.01f, 0.44f, 1.9f), kWhite);  // white doors
  // Each half is 0.6 wide and centred 0.3 from the middle, so red and blue meet at x = 0. Their
  // undersides are at 1.435, exactly the roof's top.
  k.box(Vec3(-0.3f, 1.5f, s.cabinShift), Vec3(0.6f, 0.13f, 0.3f), kRed, false);
  k.box(Vec3(0.3f, 1.5f, s.cabinShift), Vec3(0.6f, 0.13f, 0.3f), kBlue, false);
  return k.done();
}

GameObject& racer(World& w, const char* name, Color paint, Color stripe) {
  const float L = 4.4f, W = 1.95f;
  CarKit k(w, name, Vec3(W, 1.15f, L));
  k.box(Vec3(0, 0.22f, 0), Vec3(W + 0.06f, 0.16f, L + 0.1f), kTrim);
  k.box(Vec3(0, 0.42f, 0), Vec3(W, 0.4f, L), paint);
  // A sheet 0.01 thick lying on the body's top at 0.62. It runs from z = -1.8 to 2.2, ending flush
  // with the nose.
  k.box(Vec3(0, 0.625f, 0.2f), Vec3(0.4f, 0.01f, L - 0.4f), stripe, false);
  k.box(Vec3(0, 0.79f, -0.25f), Vec3(1.0f, 0.34f, 1.4f), kGlass);
  for (float side : {-1.0f, 1.0f}) {
    k.box(Vec3(side * (W * 0.5f - 0.25f), 0.7f, -0.4f), Vec3(0.5f, 0.18f, 1.8f), paint);  // side pods
    k.box(Vec3(side * 0.55f, 0.85f, -L * 0.5f + 0.3f), Vec3(0.08f, 0.45f, 0.12f), kTrim);  // wing posts
  }
  // The wing's underside at 1.07 is just below the posts' tops at 1.075, so they join. Its rear
  // edge lines up with the tail at -2.2.
  k.box(Vec3(0, 1.1f, -L * 0.5f + 0.25f), Vec3(W - 0.1f, 0.06f, 0.5f), stripe);  // the rear wing
  k.lights(W - 0.5f, 0.48f, L);
  k.wheels(0.33f, 0.32f, W - 0.32f, {L * 0.33f, -L * 0.33f});
  return k.done();
}

GameObject& racerRed(World& w) { return racer(w, "Free_Racing_Car_Red", Color(0.85f, 0.08f, 0.06f), kWhite); }
GameObject& racerYellow(World& w) {
  return racer(w, "Free_Racing_Car_Yellow", Color(0.98f, 0.82f, 0.08f), Color(0.05f, 0.05f, 0.06f));
}

GameObject& minivan(World& w) {
  const float L = 4.9f, W = 1.9f;
  const Color paint(0.62f, 0.7f, 0.78f);
  CarKit k(w, "Minivan", Vec3(W, 1.75f, L));
  k.box(Vec3(0, 0.36f, 0), Vec3(W + 0.04f, 0.2f, L + 0.1f), kTrim);
  k.box(Vec3(0, 0.68f, 0), Vec3(W, 0.78f, L), paint);
  // The cabin reaches from z = -2.05 to 1.55, leaving a bonnet of 0.9 in front and 0.4 behind.
  k.box(Vec3(0, 1.37f, -0.25f), Vec3(W - 0.12f, 0.6f, L - 1.3f), kGlass);
  k.box(Vec3(0, 1.71f, -0.25f), Vec3(W - 0.16f, 0.08f, L - 1.4f), paint);
  k.lights(W - 0.3f, 0.86f, L);
  k.wheels(0.35f, 0.25f, W - 0.26f, {L * 0.32f, -L * 0.32f});
  return k.done();
}

GameObject& ambulance(World& w) {
  const float L = 5.6f, W = 2.1f;
  CarKit k(w, "Ambulance", Vec3(W, 2.7f, L));
  // The middle of the nose, which is 1.8 long and so covers z = 1.0 to 2.8. The patient box ends
  // at the same 1.0; changing either length means moving the other.
  const float cabZ = L * 0.5f - 0.9f;
  k.box(Vec3(0, 0.36f, 0), Vec3(W + 0.04f, 0.2f, L + 0.1f), kTrim);
  k.box(Vec3(0, 0.68f, cabZ), Vec3(W - 0.06f, 0.76f, 1.8f), kWhite);  // the cab's nose
  k.box(Vec3(0, 1.38f, cabZ - 0.2f), Vec3(W - 0.16f, 0.64f, 1.2f), kGlass);
  k.box(Vec3(0, 1.74f, cabZ - 0.2f), Vec3(W - 0.2f, 0.08f, 1.1f), kWhite);
  k.box(Vec3(0, 1.45f, -0.9f), Vec3(W, 2.3f, L - 1.8f), kWhite);  // the patient box
  k.box(Vec3(0, 1.25f, -0.9f), Vec3(W + 0.02f, 0.3f, L - 1.78f), kRed, false);
  // The beacons stand on the patient box, whose top is at 2.6, just behind its front edge rather
  // than on the lower cab.
  k.box(Vec3(-0.45f, 2.67f, L * 0.5f - 1.95f), Vec3(0.55f, 0.14f, 0.25f), kRed, false);
  k.box(Vec3(0.45f, 2.67f, L * 0.5f - 1.95f), Vec3(0.55f, 0.14f, 0.25f), kBlue, false);
  k.lights(W - 0.4f, 0.84f, L);
  k.wheels(0.38f, 0.27f, W - 0.3f, {L * 0.5f - 1.1f, -L * 0.5f + 1.0f});
  return k.done();
}

GameObject& pickup(World& w) {
  const float L = 5.3f, W = 1.95f;
  const Color paint(0.55f, 0.12f, 0.12f);
  // The spelling matches the registered path "Car/PicukpA". That path is a lookup key, so it can
  // change only together with WaveSystem's table.
  CarKit k(w, "PicukpA", Vec3(W, 1.72f, L));
  k.box(Vec3(0, 0.42f, 0), Vec3(W + 0.04f, 0.2f, L + 0.1f), kTrim);
  k.box(Vec3(0, 0.72f, 0), Vec3(W, 0.7f, L), paint);
  k.box(Vec3(0, 1.35f, 0.55f), Vec3(W - 0.14f, 0.56f, 1.6f), kGlass);
  k.box(Vec3(0, 1.67f, 0.55f), Vec3(W - 0.18f, 0.08f, 1.5f), paint);
  // The open bed: two sides and the tailgate above the body.
  for (float side : {-1.0f, 1.0f}) k.box(Vec3(side * (W * 0.5f - 0.05f), 1.2f, -1.35f), Vec3(0.1f, 0.28f, 2.5f), paint);
  // Level with the bed's sides, from 1.06 to 1.34, and sunk 0.01 into the body so that no slit
  // shows. Its outer face is flush with the tail.
  k.box(Vec3(0, 1.2f, -L * 0.5f + 0.05f), Vec3(W, 0.28f, 0.1f), paint);
  k.lights(W - 0.3f, 0.9f, L);
  k.wheels(0.4f, 0.28f, W - 0.28f, {L * 0.32f, -L * 0.32f});
  return k.done();
}

GameObject& vanB(World& w) {
  const float L = 5.2f, W = 2.0f;
  CarKit k(w, "VanB", Vec3(W, 2.3f, L));
  k.box(Vec3(0, 0.36f, 0), Vec3(W + 0.04f, 0.2f, L + 0.1f), kTrim);
  // Ends at z = 1.9, where the bonnet begins.
  k.box(Vec3(0, 1.3f, -0.35f), Vec3(W, 2.0f, L - 0.7f), kWhite);
  k.box(Vec3(0, 0.72f, L * 0.5f - 0.35f), Vec3(W - 0.06f, 0.84f, 0.7f), kWhite);  // the bonnet
  k.box(Vec3(0, 1.65f, 1.45f), Vec3(W + 0.01f, 0.6f, 0.9f), kGlass);
  k.box(Vec3(0, 1.1f, -0.35f), Vec3(W + 0.02f, 0.25f, L - 0.68f), Color(0.95f, 0.5f, 0.1f), false);
  k.lights(W - 0.4f, 0.86f, L);
  k.wheels(0.36f, 0.26f, W - 0.28f, {1.65f, -1.75f});
  return k.done();
}

GameObject& truckAmerican(World& w) {
  const float L = 8.6f, W = 2.4f;
  const Color paint(0.7f, 0.1f, 0.1f);
  CarKit k(w, "TruckAmericanA", Vec3(W, 3.6f, L));
  k.box(Vec3(0, 0.55f, 0), Vec3(W - 0.3f, 0.3f, L), kTrim);                            // the chassis
  k.box(Vec3(0, 1.05f, L * 0.5f - 0.9f), Vec3(W - 0.4f, 1.2f, 1.8f), paint);          // the long nose
  k.box(Vec3(0, 1.05f, L * 0.5f + 0.01f), Vec3(W - 0.6f, 0.9f, 0.04f), kChrome, false);  // grille
  k.box(Vec3(0, 1.55f, L * 0.5f - 2.6f), Vec3(W, 2.0f, 1.6f), paint);                  // the cab
  k.box(Vec3(0, 2.15f, L * 0.5f - 2.55f), Vec3(W + 0.01f, 0.6f, 1.2f), kGlass);
  for (float side : {-1.0f, 1.0f}) k.post(Vec3(side * (W * 0.5f - 0.1f), 2.4f, L * 0.5f - 1.85f), 0.16f, 1.2f, kChrome);
  // Runs from the tail at -4.3 to z = 1.3, reaching 0.4 into the cab, so the two join without a
  // gap.
  k.box(Vec3(0, 2.0f, -1.5f), Vec3(W, 3.1f, 5.6f), Color(0.86f, 0.86f, 0.83f));      // the cargo box
  k.lights(W - 0.7f, 1.0f, L);
  // One axle under the nose and two at the back. The rear ones are 1.1 apart and the wheels 1.0
  // across, which leaves 0.1 between the tyres.
  k.wheels(0.5f, 0.35f, W - 0.4f, {L * 0.5f - 1.2f, -2.3f, -3.4f});
  return k.done();
}

GameObject& truckEuropean(World& w) {
  const float L = 8.0f, W = 2.4f;
  const Color paint(0.16f, 0.32f, 0.7f);
  CarKit k(w, "TruckEuropeanC", Vec3(W, 3.5f, L));
  k.box(Vec3(0, 0.55f, 0), Vec3(W - 0.3f, 0.3f, L), kTrim);
  k.box(Vec3(0, 1.75f, L * 0.5f - 1.0f), Vec3(W, 2.5f, 2.0f), paint);  // the flat-fronted cab
  // Set 0.01 ahead of the cab's front and 0.005 out at each side, so one box serves as windscreen
  // and side windows.
  k.box(Vec3(0, 2.3f, L * 0.5f - 0.49f), Vec3(W + 0.01f, 0.85f, 1.0f), kGlass);
  k.box(Vec3(0, 3.2f, L * 0.5f - 1.1f), Vec3(W - 0.2f, 0.4f, 1.6f), Color(0.3f, 0.48f, 0.82f));
  // Its front is at z = 1.9 and the cab's back at 2.0, so a gap of 0.1 separates them.
  k.box(Vec3(0, 1.95f, -1.05f), Vec3(W, 2.95f, 5.9f), kWhite);
  k.box(Vec3(0, 1.2f, -1.05f), Vec3(W + 0.02f, 0.35f, 5.92f), paint, false);
  k.lights(W - 0.5f, 0.9f, L);
  k.wheels(0.5f, 0.35f, W - 0.4f, {L * 0.5f - 1.0f, -2.3f, -3.4f});
  return k.done();
}

using Builder = GameObject& (*)(World&);
struct Model {
  const char* path;
  Builder build;
};
// In the order of WaveSystem's table.
constexpr Model kModels[] = {{"Car/Ambulance", ambulance},
                             {"Car/CarB", carB},
                             {"Car/CarD", carD},
                             {"Car/CarE", carE},
                             {"Car/Free_Racing_Car_Red", racerRed},
                             {"Car/Free_Racing_Car_Yellow", racerYellow},
                             {"Car/Minivan", minivan},
                             {"Car/PicukpA", pickup},
                             {"Car/PoliceCarB", police},
                             {"Car/Taxi", taxi},
                             {"Car/TruckAmericanA", truckAmerican},
                             {"Car/TruckEuropeanC", truckEuropean},
                             {"Car/VanB", vanB}};
// Checks only the number of entries: adding a model to one table alone stops the build, but a
// wrong order or a misspelt path still compiles.
static_assert(std::size(kModels) == WaveSystem::kCarTemplates.size());

}  // namespace

void registerCars(World& world) {
  // What is handed over is the builder itself, a plain function without state, so everything a
  // vehicle needs must come from the World passed to it or from the constants above.
  for (const Model& m : kModels) world.registerTemplate(m.path, m.build);
}

}  // namespace vorn::content
