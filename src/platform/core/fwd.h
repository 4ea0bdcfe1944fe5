// Forward declarations of the engine core, for headers that only pass these around.
#pragma once

namespace vorn {
class World;
class GameObject;
class Transform;
class Component;
class Collider;  // defined by the physics module; hooks only pass it by reference
class Reflector;
class ObjectRef;
template <class T> class Ref;
class Routine;
struct Time;
}  // namespace vorn
