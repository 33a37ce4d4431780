#pragma once
// A Tiled map built as a level: a root object named after the map (its components from the map's `root` and
// `Component.field` properties), a child per tile layer (a TilemapRenderer; chain colliders for `solid`
// layers), and one object per map object, built from the template its `type` (or `class`) names, with its
// `Component.field` properties as overrides. Object properties refer to other objects of the map by id and
// are resolved once the whole map exists. Rectangles without a template but with `trigger` become trigger
// areas. The map's bottom-left lies at the world origin, one tile one unit.

#include "engine/core/Math.h"
#include "engine/tiled/TiledMap.h"

#include <optional>
#include <string>

namespace eng {

class World;
class GameObject;
class Resources;

// Builds the level from a map already read. `name` names the root; `file` names the map in messages. Objects
// that cannot be built are left out with an error naming the map and the object.
GameObject* BuildTiledLevel(World& world, Resources& resources, const TiledMap& map, const std::string& name,
                            const std::string& file, GameObject* parent = nullptr);

// The level at a resource path ("Levels/level-forest-1" reads "Levels/level-forest-1.tmj"); null when there
// is no such map (nothing logged: the caller decides) or it cannot be read (logged).
GameObject* InstantiateTiledLevel(World& world, Resources& resources, const std::string& path,
                                  std::optional<Vec3> position = std::nullopt, GameObject* parent = nullptr);

// True when the resource path names a map and no JSON template.
bool IsTiledLevel(const Resources& resources, const std::string& path);

} // namespace eng
