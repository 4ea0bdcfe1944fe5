/*
 * Forwards the world to registerContent, adding nothing of its own.
 */
#include "app/modules.h"
#include "scene/content.h"

namespace vorn {

void registerGame(World& world) { content::registerContent(world); }

}  // namespace vorn
