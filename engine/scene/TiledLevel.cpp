#include "engine/scene/TiledLevel.h"

#include "engine/assets/Resources.h"
#include "engine/core/FileLimits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ChainCollider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/TilemapRenderer.h"
#include "engine/scene/Template.h"
#include "engine/scene/Trigger.h"
#include "engine/tiled/SolidOutlineBuilder.h"
#include "engine/tiled/TiledMapLoader.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <utility>

namespace eng {
namespace {

const std::string MAP_EXTENSION = ".tmj";
const std::string DEFAULT_SOLID_LAYER = "Ground";
const std::string DEFAULT_TRIGGER_LAYER = "Default";
// Prefix of the names object properties are written as, so an id can never be mistaken for an object's name.
const std::string ID_REFERENCE = "#";
// A list index in a property name: the list is filled up to it, so a typo of a few digits must not ask for
// gigabytes. No list a level sets comes near this.
const size_t MAX_LIST_INDEX = 1024;
// Farther from the origin than any level reaches, in world units: a coordinate past it is a typo (1e38) that
// would place the object where no camera and no physics can follow.
const float MAX_WORLD_COORDINATE = 1.0e6f;

// A plain decimal number below the bound, without leading zeros (a JSON pointer refuses "01").
bool IsListIndex(const std::string& index) {
    if (index.empty() || index.size() > 4) return false;
    if (index.find_first_not_of("0123456789") != std::string::npos) return false;
    if (index.size() > 1 && index[0] == '0') return false;
    return std::stoul(index) < MAX_LIST_INDEX;
}

std::string EscapePointerToken(const std::string& token) {
    std::string out;
    for (char c : token) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

// "Component.field[0].target" -> key "Component.field", pointer "/0/target".
bool SplitOverrideName(const std::string& name, std::string& key, std::string& pointer) {
    size_t dot = name.find('.');
    if (dot == std::string::npos || dot == 0) return false;
    size_t end = name.find_first_of(".[", dot + 1);
    if (end == dot + 1) return false;
    key = name.substr(0, end);
    pointer.clear();
    size_t i = end;
    while (i < name.size()) {
        if (name[i] == '[') {
            size_t close = name.find(']', i);
            if (close == std::string::npos || close == i + 1) return false;
            std::string index = name.substr(i + 1, close - i - 1);
            if (!IsListIndex(index)) return false;
            pointer += "/" + index;
            i = close + 1;
        } else if (name[i] == '.') {
            size_t next = name.find_first_of(".[", i + 1);
            if (next == i + 1) return false;
            const std::string member = name.substr(i + 1, next - i - 1);
            // A member is a field's name; a number there ("size.0") would read as a list index unbounded.
            if (member.find_first_not_of("0123456789") == std::string::npos) return false;
            pointer += "/" + EscapePointerToken(member);
            i = next == std::string::npos ? name.size() : next;
        } else {
            return false;
        }
    }
    return true;
}

Json PropertyValue(const TiledProperty& p) {
    return std::visit(
        [](const auto& v) -> Json {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, TiledObjectRef>) {
                return v.id == 0 ? Json() : Json(ID_REFERENCE + std::to_string(v.id));
            } else if constexpr (std::is_same_v<V, TiledColor>) {
                char text[10];
                std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", v.r, v.g, v.b, v.a);
                return Json(std::string(text));
            } else {
                return Json(v);
            }
        },
        p.value);
}

// Sets one property into the overrides; false when it clashes with one set before (`size` and `size[0]`,
// `size[0]` and `size.x`, the same name twice), which leaves the overrides as they were. Each step of the
// pointer must meet what an earlier property made there: a list for an index, a record for a member.
bool AddOverride(Json& overrides, const std::string& key, const std::string& pointer, const Json& value) {
    if (pointer.empty()) {
        if (overrides.contains(key)) return false;
        overrides[key] = value;
        return true;
    }
    Json changed = overrides.contains(key) ? overrides[key] : Json();
    Json* at = &changed;
    try {
        const Json::json_pointer path(pointer);
        std::vector<std::string> steps;
        for (Json::json_pointer rest = path; !rest.empty(); rest.pop_back())
            steps.insert(steps.begin(), rest.back());
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // SplitOverrideName writes an index only from [n]; a member is never all digits and bare.
            const bool index =
                !steps[i].empty() && steps[i].find_first_not_of("0123456789") == std::string::npos;
            if (at->is_null()) *at = index ? Json::array() : Json::object();
            if (index != at->is_array() || (!index && !at->is_object())) return false;
            Json& next = index ? (*at)[std::stoul(steps[i])] : (*at)[steps[i]];
            at = &next;
        }
    } catch (const Json::exception&) {
        return false;
    }
    if (!at->is_null()) return false;
    *at = value;
    overrides[key] = std::move(changed);
    return true;
}

// The `Component.field...` properties as overrides; other names are the scheme's own and are skipped. A name
// that cannot be read or clashes with another is an error, and the object is built without it.
Json CollectOverrides(const TiledProperties& properties, const std::string& where,
                      std::vector<std::string>& errors) {
    Json overrides = Json::object();
    for (const TiledProperty& p : properties) {
        if (p.name.find('.') == std::string::npos) continue;
        std::string key, pointer;
        if (!SplitOverrideName(p.name, key, pointer)) {
            errors.push_back(where + ": property \"" + p.name +
                             "\" is not Component.field[index].member (an index is a number below " +
                             std::to_string(MAX_LIST_INDEX) + "); it is left out");
            continue;
        }
        if (!AddOverride(overrides, key, pointer, PropertyValue(p)))
            errors.push_back(where + ": property \"" + p.name +
                             "\" clashes with another property of the same field; it is left out");
    }
    return overrides;
}

std::string ComponentOf(const std::string& key) {
    return key.substr(0, key.find('.'));
}

class LevelBuilder {
public:
    LevelBuilder(World& w, Resources& r, const TiledMap& m, std::string f)
        : world(w), resources(r), map(m), coords(m.Coordinates()) {
        ctx.file = std::move(f);
        ctx.resources = &r;
    }

    GameObject* Build(const std::string& name, GameObject* parent);

private:
    void BuildRoot(const std::string& name, GameObject* parent);
    void BuildTileLayer(const TiledLayer& layer);
    void BuildObject(const TiledObject& object, const TiledLayer& layer);
    GameObject* BuildTrigger(const TiledObject& object);
    void Reparent();
    std::string Where(const TiledObject& object) const;
    std::string SheetOf(const TiledTileset& tileset) const;
    Vec2 Anchor(const TiledObject& object, TiledPoint offset) const;
    void Apply(GameObject* o, const Json& overrides, const std::string& where = {});

    World& world;
    Resources& resources;
    const TiledMap& map;
    TiledCoordinates coords;
    FieldContext ctx;
    std::vector<std::string> errors;
    GameObject* root = nullptr;
    std::map<int, GameObject*> byId;
    std::vector<std::pair<GameObject*, int>> parents; // object, the id of the parent it asks for
};

std::string LevelBuilder::Where(const TiledObject& object) const {
    return ctx.file + ": object \"" + object.name + "\" (id " + std::to_string(object.id) + ")";
}

void LevelBuilder::Apply(GameObject* o, const Json& overrides, const std::string& where) {
    if (overrides.empty()) return;
    // The errors name where the values came from: the map, and the object when they are an object's.
    std::string file = std::exchange(ctx.file, where.empty() ? ctx.file : where);
    auto e = ApplyOverrides(o, overrides, ctx);
    ctx.file = std::move(file);
    errors.insert(errors.end(), e.begin(), e.end());
}

void LevelBuilder::BuildRoot(const std::string& name, GameObject* parent) {
    root = world.CreateObject(name, parent);
    Json overrides = CollectOverrides(map.properties, ctx.file, errors);
    std::vector<std::string> types;
    if (std::string controller = map.properties.GetString("root"); !controller.empty())
        types.push_back(controller);
    for (auto& [key, value] : overrides.items())
        types.push_back(ComponentOf(key));
    for (const std::string& type : types) {
        bool present = false;
        for (auto& c : root->Components())
            present = present || (c->Type() && c->Type()->name == type);
        if (present) continue;
        if (!TypeRegistry::Find(type)) {
            errors.push_back(ctx.file + ": the map names an unknown component \"" + type + "\"");
            continue;
        }
        root->AddComponent(type);
    }
    Apply(root, overrides);
}

std::string LevelBuilder::SheetOf(const TiledTileset& tileset) const {
    // A tile set file sits beside the sheet of the same name; its resource path is the sprite sheet's.
    std::string file = tileset.properties.GetString("sheet");
    if (!file.empty()) return file;
    std::filesystem::path source = tileset.source.empty() ? tileset.image : tileset.source;
    std::filesystem::path relative =
        source.lexically_normal().lexically_relative(resources.Root().lexically_normal());
    if (relative.empty() || *relative.begin() == "..") relative = source;
    return relative.replace_extension().generic_string();
}

void LevelBuilder::BuildTileLayer(const TiledLayer& layer) {
    GameObject* o = world.CreateObject(layer.name, root);
    Vec2 offset{static_cast<float>(layer.offset.x / coords.TileWidth()),
                static_cast<float>(-layer.offset.y / coords.TileHeight())};
    o->transform().SetLocalPosition(
        Vec3{offset.x, offset.y + static_cast<float>(map.height - layer.height), 0});
    o->SetActive(layer.visible || layer.properties.GetBool("solid"));

    auto* tiles = o->AddComponent<TilemapRenderer>();
    const std::string sortingLayer = layer.properties.GetString("sortingLayer", SortingLayers::DEFAULT_LAYER);
    if (const auto& names = SortingLayers::Of(&resources)->Names();
        std::find(names.begin(), names.end(), sortingLayer) == names.end())
        errors.push_back(ctx.file + ": layer \"" + layer.name + "\": unknown sorting layer \"" +
                         sortingLayer + "\"; it is drawn on \"" + SortingLayers::DEFAULT_LAYER + "\"");
    tiles->SetSortingLayerName(sortingLayer);
    tiles->SetSortingOrder(layer.properties.GetInt("order"));
    tiles->SetSize(layer.width, layer.height);
    std::map<const TiledTileset*, std::string> sheets;
    for (int row = 0; row < layer.height; ++row) {
        for (int column = 0; column < layer.width; ++column) {
            const TiledCell& cell = layer.CellAt(column, row);
            if (cell.Empty()) continue;
            const TiledTileset* tileset = map.FindTileset(cell.gid);
            if (!tileset) continue;
            auto [it, added] = sheets.try_emplace(tileset);
            if (added) it->second = SheetOf(*tileset) + "#";
            tiles->SetTile(column, layer.height - 1 - row,
                           it->second + std::to_string(tileset->LocalId(cell.gid)),
                           SpriteFlip{cell.flipHorizontal, cell.flipVertical, cell.flipDiagonal});
        }
    }

    if (!layer.properties.GetBool("solid")) return;
    std::string layerName = layer.properties.GetString("layer", DEFAULT_SOLID_LAYER);
    int physicsLayer = Layers::NameToLayer(layerName);
    if (physicsLayer < 0) {
        errors.push_back(ctx.file + ": layer \"" + layer.name + "\": unknown physics layer \"" + layerName +
                         "\"");
        physicsLayer = Layers::NameToLayer(DEFAULT_SOLID_LAYER);
    }
    o->SetLayer(std::max(physicsLayer, 0));
    // The outlines come in world units with the layer's offset applied; the object already carries it.
    Vec3 origin = o->transform().LocalPosition();
    for (const WorldLoop& loop : BuildSolidOutlines(map, layer)) {
        std::vector<Vec2> points;
        points.reserve(loop.size());
        for (const WorldPoint& p : loop)
            points.push_back({p.x - origin.x, p.y - origin.y});
        o->AddComponent<ChainCollider2D>()->SetPoints(std::move(points));
    }
}

Vec2 LevelBuilder::Anchor(const TiledObject& object, TiledPoint offset) const {
    if (object.shape == TiledObjectShape::Tile || object.shape == TiledObjectShape::Point) {
        WorldPoint p = coords.ToWorld({object.x + offset.x, object.y + offset.y});
        return {p.x, p.y};
    }
    WorldPoint c = coords.ObjectCentre(object, offset);
    return {c.x, c.y};
}

GameObject* LevelBuilder::BuildTrigger(const TiledObject& object) {
    GameObject* o = world.CreateObject(object.name.empty() ? "Trigger" : object.name, root);
    std::string layerName = object.properties.GetString("layer", DEFAULT_TRIGGER_LAYER);
    int physicsLayer = Layers::NameToLayer(layerName);
    if (physicsLayer < 0) {
        errors.push_back(Where(object) + ": unknown physics layer \"" + layerName + "\"");
        physicsLayer = 0;
    }
    o->SetLayer(physicsLayer);
    WorldPoint size = coords.ObjectSize(object);
    auto* box = o->AddComponent<BoxCollider2D>();
    box->SetSize({size.x, size.y});
    box->SetIsTrigger(true);
    o->AddComponent(Trigger::TYPE_NAME);
    return o;
}

void LevelBuilder::BuildObject(const TiledObject& object, const TiledLayer& layer) {
    const Vec2 at = Anchor(object, layer.offset);
    if (!(std::fabs(at.x) <= MAX_WORLD_COORDINATE && std::fabs(at.y) <= MAX_WORLD_COORDINATE)) {
        errors.push_back(Where(object) + ": its position lies farther than " +
                         std::to_string(static_cast<long>(MAX_WORLD_COORDINATE)) +
                         " units from the origin; the object is left out");
        return;
    }
    GameObject* o = nullptr;
    bool trigger = object.type.empty() && object.shape == TiledObjectShape::Rectangle &&
                   object.properties.GetBool("trigger");
    if (trigger) {
        o = BuildTrigger(object);
    } else if (object.type.empty()) {
        // A plain marker: something other objects point at (a waypoint, a spawn point).
        o = world.CreateObject(object.name.empty() ? "GameObject" : object.name, root);
    } else {
        auto t = Template::Load(resources, object.type);
        if (!t) {
            errors.push_back(Where(object) + ": no template \"" + object.type + "\"; the object is left out");
            return;
        }
        o = t->Instantiate(world, resources, std::nullopt, root);
        if (!o) {
            errors.push_back(Where(object) + ": template \"" + object.type + "\" could not be built");
            return;
        }
        if (!object.name.empty()) o->SetName(object.name);
    }
    o->transform().SetLocalPosition(Vec3{at.x, at.y, o->transform().LocalPosition().z});
    if (object.rotation != 0) o->transform().SetLocalRotation(coords.ObjectRotation(object));
    if (!object.visible || !layer.visible) o->SetActive(false);
    Apply(o, CollectOverrides(object.properties, Where(object), errors), Where(object));
    byId[object.id] = o;
    if (int parentId = object.properties.GetObject("parent"); parentId != 0)
        parents.emplace_back(o, parentId);
}

void LevelBuilder::Reparent() {
    for (auto [o, parentId] : parents) {
        auto it = byId.find(parentId);
        if (it == byId.end() || it->second == o) {
            errors.push_back(ctx.file + ": object \"" + o->Name() + "\": its parent (id " +
                             std::to_string(parentId) + ") is not an object of the map");
            continue;
        }
        if (it->second->transform().IsChildOf(&o->transform())) {
            errors.push_back(ctx.file + ": object \"" + o->Name() + "\": parents may not form a loop");
            continue;
        }
        o->transform().SetParent(&it->second->transform(), true);
    }
}

GameObject* LevelBuilder::Build(const std::string& name, GameObject* parent) {
    world.BeginConstruction();
    BuildRoot(name, parent);
    for (const TiledLayer& layer : map.layers) {
        if (layer.kind == TiledLayerKind::Tile) BuildTileLayer(layer);
        if (layer.kind == TiledLayerKind::Object)
            for (const TiledObject& object : layer.objects)
                BuildObject(object, layer);
    }
    Reparent();
    ctx.findObject = [this](const std::string& key) -> GameObject* {
        if (key.rfind(ID_REFERENCE, 0) == 0) {
            int id = ParseNumberOr(key.substr(ID_REFERENCE.size()), -1);
            auto it = byId.find(id);
            return it == byId.end() ? nullptr : it->second;
        }
        if (Transform* t = root->transform().Find(key)) return t->gameObject();
        return nullptr;
    };
    ctx.RunDeferred();
    LogErrorsOfFile(errors, ctx.file);
    world.EndConstruction();
    return root;
}

} // namespace

GameObject* BuildTiledLevel(World& world, Resources& resources, const TiledMap& map, const std::string& name,
                            const std::string& file, GameObject* parent) {
    RegisterPhysicsTypes();
    RegisterRenderTypes();
    RegisterSceneTypes();
    LevelBuilder builder(world, resources, map, file);
    return builder.Build(name, parent);
}

bool IsTiledLevel(const Resources& resources, const std::string& path) {
    return !resources.Exists(path, ".json") && resources.Exists(path, MAP_EXTENSION);
}

GameObject* InstantiateTiledLevel(World& world, Resources& resources, const std::string& path,
                                  std::optional<Vec3> position, GameObject* parent) {
    auto file = resources.Resolve(path, {MAP_EXTENSION});
    if (!file) return nullptr;
    // Tile sets are read through the resource root like everything else content names: a map's `source`
    // of "../../etc/passwd" reads nothing. They are found from the map's resource path, so a map mounted
    // from elsewhere (the command line's) still uses the game's tile sets.
    const std::filesystem::path mapFolder = file->parent_path().lexically_normal();
    const std::filesystem::path resourceFolder = std::filesystem::path(path).parent_path();
    const TiledFileReader insideRoot = [&](const std::string& tileset) -> std::optional<std::string> {
        const std::filesystem::path fromMap =
            std::filesystem::path(tileset).lexically_normal().lexically_relative(mapFolder);
        std::string relative = (resourceFolder / fromMap).lexically_normal().generic_string();
        auto found = resources.Resolve(relative, {""});
        if (!found) return std::nullopt;
        return ReadBoundedFile(*found, MAX_MAP_BYTES);
    };
    TiledLoadResult loaded = LoadTiledMap(file->string(), insideRoot);
    if (!loaded) return nullptr; // the loader has logged what is wrong
    std::string name = std::filesystem::path(path).filename().string();
    GameObject* root = BuildTiledLevel(world, resources, *loaded.map, name, path + MAP_EXTENSION, parent);
    if (root && position) root->transform().SetPosition(*position);
    return root;
}

} // namespace eng
