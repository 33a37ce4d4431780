#pragma once
// Object templates: JSON object trees (name, tag, layer, active, transform, components with their fields,
// children). A child may itself name a template ("template": "Effects/StepEffect") with overrides
// ("set": {"Component.field": value}). The same node format serves scene files and level objects.
//
//   {"name": "Door", "tag": "Untagged", "layer": "Ground", "active": true,
//    "position": [0, 0, 0], "rotation": 0, "scale": [1, 1],
//    "components": [{"type": "BoxCollider2D", "size": [1, 2]}],
//    "children": [{"name": "Light", ...}, {"template": "Effects/Spark", "set": {"Particles.rate": 3}}]}

#include "engine/core/Fields.h"
#include "engine/core/Math.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class World;
class GameObject;
class Resources;
class Services;

class Template {
public:
    // Parses and checks a template: unknown components, unknown fields and values of the wrong type are
    // errors naming the file and the field; the template is then absent (null).
    static std::shared_ptr<const Template> Load(Resources& resources, const std::string& path);
    // The same from a JSON node already in memory (a scene's object, say).
    static std::shared_ptr<const Template> FromJson(Resources& resources, const Json& node,
                                                    const std::string& file,
                                                    std::vector<std::string>& errors);

    const std::string& Path() const { return path; }
    const Json& Root() const { return tree; }

    // Builds the tree under `parent`; `position` (world) replaces the root's own when given. Fields are set
    // and references resolved before anything awakes.
    // The world's own resource store loads what the fields name; null when the world has none.
    GameObject* Instantiate(World& world, std::optional<Vec3> position = std::nullopt,
                            GameObject* parent = nullptr, const Json* overrides = nullptr) const;
    // With the store given: a level being built for checking, in a scratch world that provides nothing.
    GameObject* Instantiate(World& world, Resources& resources, std::optional<Vec3> position = std::nullopt,
                            GameObject* parent = nullptr, const Json* overrides = nullptr) const;

private:
    std::string path;
    std::string file;
    Json tree;
};

// Instantiates the template at a resource path in the world of the engine the services belong to (a
// component's: `eng::Instantiate(services(), path)`); null (with an error) when the template is missing or
// broken, or the services have no engine.
GameObject* Instantiate(const Services& services, const std::string& templatePath,
                        std::optional<Vec3> position = std::nullopt, GameObject* parent = nullptr);

// Applies "Component.field" overrides (Tiled properties, a template child's "set") to an object's components.
// Errors name the file and the property.
std::vector<std::string> ApplyOverrides(GameObject* object, const Json& overrides, FieldContext& ctx);

} // namespace eng
