// Private to the physics module.
// Bullet's blocks (bodies, shapes, broadphase proxies and tree nodes, contact and solver
// arrays) come from the core's size-class pools, so colliders switched off and on and objects
// made and unmade (hit effects, cars) re-use freed blocks instead of going to the heap.
#pragma once

namespace vorn::physics_detail {

// Installs the pools as Bullet's allocator; call before making any Bullet object.
void useCorePoolsForBullet();

}  // namespace vorn::physics_detail
