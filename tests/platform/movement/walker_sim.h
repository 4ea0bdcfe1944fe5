// A tiny stand-in for the physics under the pure walker step: a floor (optionally with a ledge
// or a slope), integration of the velocity the walker sets, and the floor stopping the body.
#pragma once
#include <functional>

#include "platform/movement/walker_step.h"

namespace vorn::test {

struct WalkerSim {
  WalkerSettings cfg;
  WalkerState s;
  Vec3 position{0, 0, 0};  // the feet
  Vec3 bodyVelocity{0, 0, 0};
  bool bodyGravity = false;
  float gravityOfBody = 9.81f;
  float dt = 0.02f;
  // Ground height under a point (flat floor at 0 unless replaced); probes reach this far.
  std::function<float(const Vec3&)> groundAt = [](const Vec3&) { return 0.0f; };
  std::function<Vec3(const Vec3&)> normalAt = [](const Vec3&) { return Vec3(0, 1, 0); };
  float probeReach = 1.0f;
  float probeNoise = 0.0f;  // added to the measured distance, alternating sign each step
  float ceiling = 1e9f;     // the body's head (feet + 2) stops here
  float wallZ = 1e9f;       // a wall across +z stops the body here
  int lands = 0;
  int jumps = 0;
  int steps = 0;

  WalkerEvents step(bool jump = false, Vec3 dir = Vec3(0)) {
    WalkerInput in;
    in.moveDirection = dir;
    in.jumpHeld = jump;
    float ground = groundAt(position);
    float dist = position.y - ground + (steps % 2 ? probeNoise : -probeNoise);
    in.ground = {dist <= probeReach, dist, normalAt(position)};
    in.bodyVelocity = bodyVelocity;
    in.bodyGravity = bodyGravity ? gravityOfBody : 0.0f;
    in.dt = dt;
    WalkerEvents ev = stepWalker(s, in, cfg);
    integrate();
    lands += ev.landed;
    jumps += ev.jumped;
    ++steps;
    return ev;
  }

  void run(int n, bool jump = false, Vec3 dir = Vec3(0)) {
    for (int i = 0; i < n; ++i) step(jump, dir);
  }

 private:
  void integrate() {
    Vec3 v = s.velocity;
    if (bodyGravity) v.y -= gravityOfBody * dt;
    Vec3 p = position + v * dt;
    float ground = groundAt(p);
    if (p.y < ground) {  // the floor holds the body up
      p.y = ground;
      if (v.y < 0) v.y = 0;
    }
    if (p.z > wallZ) {
      p.z = wallZ;
      if (v.z > 0) v.z = 0;
    }
    if (p.y + 2 > ceiling) {
      p.y = ceiling - 2;
      if (v.y > 0) v.y = 0;
    }
    position = p;
    bodyVelocity = v;
  }
};

}  // namespace vorn::test
