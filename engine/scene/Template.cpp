/*
 * Turns JSON object nodes into live objects. A template is checked once by building it in a
 * scratch world, then kept as its JSON and built anew for each instance. Building goes down the
 * tree, collecting error messages and postponing references between objects, since the object
 * named may not exist yet; these are resolved once the tree is complete. Nodes may name another
 * template or a Tiled level, whose root then takes the node's own values on top. The same builder
 * serves the check and the real thing, so both read a file alike.
 */
#include "engine/scene/Template.h"

#include "engine/assets/Resources.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Engine.h"
#include "engine/scene/TiledLevel.h"

#include <algorithm>
#include <set>

namespace eng {
namespace {

// Build reports any member not listed here, so a misspelt "postion" is an error and not a silent
// default. A new member has to be added both here and in Build.
const std::vector<std::string> NODE_KEYS = {"name",     "tag",      "layer", "active",
                                            "position", "rotation", "scale", "components",
                                            "children", "template", "set"};

// Templates within templates may not loop.
constexpr int MAX_NESTING = 16;

// Builds one tree and holds the state its recursion shares. Problems are collected and building
// goes on where it can, so one pass reports as many as possible. The caller decides what errors
// mean: FromJson refuses the template, Instantiate logs them and keeps the object.
class Builder {
public:
    Builder(World& w, Resources& r, std::string f) : world(w), resources(r) {
        ctx.file = std::move(f);
        ctx.resources = &r;
    }

    // The file is swapped while a nested template is built, so messages name the right one. The
    // deferred entries hold reference lookups, which need findObject and so must run after the
    // whole tree is built.
    FieldContext ctx;
    std::vector<std::string> errors;

    GameObject* Build(const Json& node, GameObject* parent, int depth);
    void CheckNode(const Json& node, int depth);

private:
    void BuildComponents(GameObject* o, const Json& list);
    void ScopeReferences(std::size_t from, GameObject* scopeRoot);
    World& world;
    Resources& resources;
};

// Each member is optional and read on its own: a bad one adds an error and leaves that part of the
// transform as it was. The values are relative to the parent.
void ReadTransform(GameObject* o, const Json& node, FieldContext& ctx, std::vector<std::string>& errors) {
    auto& t = o->transform();
    if (node.contains("position")) {
        Vec3 p;
        if (auto e = FieldTraits<Vec3>::Read(p, node["position"], ctx))
            errors.push_back(ctx.file + ": " + o->Name() + ".position: " + *e);
        else
            t.SetLocalPosition(p);
    }
    if (node.contains("rotation")) {
        if (node["rotation"].is_number())
            t.SetLocalRotation(node["rotation"].get<float>());
        else
            errors.push_back(ctx.file + ": " + o->Name() + ".rotation: expected a number");
    }
    if (node.contains("scale")) {
        Vec2 s;
        if (auto e = FieldTraits<Vec2>::Read(s, node["scale"], ctx))
            errors.push_back(ctx.file + ": " + o->Name() + ".scale: " + *e);
        else
            t.SetLocalScale(s);
    }
}

void ReadLayer(GameObject* o, const Json& v, const std::string& file, std::vector<std::string>& errors) {
    // A layer is a whole number from 0 to COUNT - 1 or a known layer name. A number written as 3.0
    // is not an integer in JSON terms and is refused.
    if (v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() < Layers::COUNT) {
        o->SetLayer(v.get<int>());
    } else if (v.is_string() && Layers::NameToLayer(v.get<std::string>()) >= 0) {
        o->SetLayer(Layers::NameToLayer(v.get<std::string>()));
    } else {
        errors.push_back(file + ": " + o->Name() + ".layer: unknown layer " + v.dump());
    }
}

// Makes the object for a node, or takes the root of the template or level it names, then applies
// the node's own members, components, children and overrides in that order. Null means that there
// is no object at all; lesser errors still return one.
GameObject* Builder::Build(const Json& node, GameObject* parent, int depth) {
    if (!node.is_object()) {
        errors.push_back(ctx.file + ": an object node must be a JSON object");
        return nullptr;
    }
    // Plain children add to the depth just as nested templates do. The root has depth 0, so a node
    // at depth 16 is still built and one at 17 is refused.
    if (depth > MAX_NESTING) {
        errors.push_back(ctx.file + ": templates nest too deep (a template that contains itself?)");
        return nullptr;
    }
    for (auto& [key, value] : node.items())
        if (std::find(NODE_KEYS.begin(), NODE_KEYS.end(), key) == NODE_KEYS.end())
            errors.push_back(ctx.file + ": unknown object member \"" + key + "\"");

    GameObject* o = nullptr;
    if (node.contains("template")) {
        // A nested template: build its tree, then apply this node's own values over it.
        const Json& ref = node["template"];
        // A level map in a scene is built from the map; this node's own values then apply over its root.
        if (ref.is_string() && IsTiledLevel(resources, ref.get<std::string>())) {
            // No position is passed, as this node's own "position" is applied further down like
            // that of any other node.
            o = InstantiateTiledLevel(world, resources, ref.get<std::string>(), std::nullopt, parent);
            if (!o) {
                errors.push_back(ctx.file + ": the level " + ref.dump() + " could not be read");
                return nullptr;
            }
        } else {
            // A reference that is not a string ends in the same error as a template that cannot be
            // loaded.
            auto nested = ref.is_string() ? Template::Load(resources, ref.get<std::string>()) : nullptr;
            if (!nested) {
                errors.push_back(ctx.file + ": no template " + ref.dump());
                return nullptr;
            }
            std::string outerFile = ctx.file;
            ctx.file = nested->Path() + ".json";
            // Remembers where the nested tree's references begin. With 3 already waiting and 2
            // added by the nested build, entries 3 and 4 are scoped to its root; those this node
            // adds later are not.
            std::size_t firstReference = ctx.deferred.size();
            o = Build(nested->Root(), parent, depth + 1);
            // Restored before the null test, so the messages that follow name the outer file again
            // even when the nested build failed.
            ctx.file = outerFile;
            if (!o) return nullptr;
            ScopeReferences(firstReference, o);
        }
    } else {
        // A name of the wrong type is reported below; the object is still made, with the default name.
        bool named = node.contains("name") && node["name"].is_string();
        o = world.CreateObject(named ? node["name"].get<std::string>() : std::string("GameObject"), parent);
    }
    // This also renames the root of a nested template or level, which was built under its own
    // name.
    if (node.contains("name")) {
        if (node["name"].is_string())
            o->SetName(node["name"].get<std::string>());
        else
            errors.push_back(ctx.file + ": name must be a string");
    }
    if (node.contains("tag")) {
        if (node["tag"].is_string())
            o->SetTag(node["tag"].get<std::string>());
        else
            errors.push_back(ctx.file + ": " + o->Name() + ".tag must be a string");
    }
    if (node.contains("layer")) ReadLayer(o, node["layer"], ctx.file, errors);
    if (node.contains("active")) {
        if (node["active"].is_boolean())
            o->SetActive(node["active"].get<bool>());
        else
            errors.push_back(ctx.file + ": " + o->Name() + ".active must be a bool");
    }
    ReadTransform(o, node, ctx, errors);
    if (node.contains("components")) BuildComponents(o, node["components"]);
    if (node.contains("children")) {
        if (!node["children"].is_array()) {
            errors.push_back(ctx.file + ": " + o->Name() + ".children must be a list");
        } else {
            for (auto& child : node["children"])
                Build(child, o, depth + 1);
        }
    }
    // Overrides come last so that they find the components of the nested root as well as those
    // this node has just added.
    if (node.contains("set")) {
        auto e = ApplyOverrides(o, node["set"], ctx);
        errors.insert(errors.end(), e.begin(), e.end());
    }
    return o;
}

// A nested template's references name objects of its own tree first, as they do when it is instantiated
// alone; a name it does not hold is looked up in the enclosing tree.
void Builder::ScopeReferences(std::size_t from, GameObject* scopeRoot) {
    for (std::size_t i = from; i < ctx.deferred.size(); ++i) {
        // Wraps each lookup so that findObject is exchanged only while it runs. Inner templates
        // are wrapped first and end up inside the outer wrapper, so a name is sought in the
        // innermost tree, then outwards. The wrapper captures this builder, so it must run while
        // the builder is alive.
        ctx.deferred[i] = [this, work = std::move(ctx.deferred[i]), scopeRoot] {
            auto outer = ctx.findObject;
            ctx.findObject = [outer, scopeRoot](const std::string& name) -> GameObject* {
                if (scopeRoot->Name() == name) return scopeRoot;
                if (Transform* t = scopeRoot->transform().Find(name)) return t->gameObject();
                return outer ? outer(name) : nullptr;
            };
            work();
            ctx.findObject = outer;
        };
    }
}

void Builder::BuildComponents(GameObject* o, const Json& list) {
    if (!list.is_array()) {
        errors.push_back(ctx.file + ": " + o->Name() + ".components must be a list");
        return;
    }
    for (auto& c : list) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            errors.push_back(ctx.file + ": " + o->Name() + ": a component needs a \"type\"");
            continue;
        }
        std::string type = c["type"].get<std::string>();
        const TypeInfo* info = TypeRegistry::Find(type);
        // A type can be registered without being a component; it then has no createComponent and
        // is reported like an unknown one.
        if (!info || !info->createComponent) {
            errors.push_back(ctx.file + ": " + o->Name() + ": unknown component \"" + type + "\"");
            continue;
        }
        Component* comp = o->AddComponent(type);
        if (!comp) continue;
        auto e = ApplyFields(*info, info->targetOf(comp), c, ctx, true, {"type"});
        errors.insert(errors.end(), e.begin(), e.end());
    }
}

// Renderers on a sorting layer the game does not have: drawn on the default layer, and reported once, when
// the template is read, with the object and the layer.
void CheckSortingLayers(const GameObject& object, const std::string& path, const SortingLayers& layers,
                        const std::string& file, std::vector<std::string>& problems) {
    // Gives the object's place in the tree, as in "Level/Door/Handle", because names alone may
    // repeat.
    const std::string here = path.empty() ? object.Name() : path + "/" + object.Name();
    const std::vector<std::string>& names = layers.Names();
    for (const auto& component : object.Components()) {
        const auto* renderer = dynamic_cast<const Renderer*>(component.get());
        if (!renderer || std::find(names.begin(), names.end(), renderer->SortingLayerName()) != names.end())
            continue;
        problems.push_back(file + ": " + here + ": " +
                           (component->Type() ? component->Type()->name : "renderer") +
                           ".sortingLayer: unknown sorting layer \"" + renderer->SortingLayerName() +
                           "\"; it is drawn on \"" + SortingLayers::DEFAULT_LAYER + "\"");
    }
    for (const Transform* child : object.transform().Children())
        CheckSortingLayers(*child->gameObject(), here, layers, file, problems);
}

} // namespace

// Sets single fields on the object's own components; children are not searched. A bad entry is
// reported and the others still apply. It must run before the deferred references do, so that
// those it adds are resolved too.
std::vector<std::string> ApplyOverrides(GameObject* object, const Json& overrides, FieldContext& ctx) {
    std::vector<std::string> errors;
    if (!overrides.is_object()) {
        errors.push_back(ctx.file + ": overrides must be an object of \"Component.field\": value");
        return errors;
    }
    for (auto& [key, value] : overrides.items()) {
        // The first dot splits the key: "KeyPusher.force" gives the type "KeyPusher" and the field
        // "force". Further dots stay in the field part.
        size_t dot = key.find('.');
        if (dot == std::string::npos) {
            errors.push_back(ctx.file + ": " + object->Name() + ": \"" + key + "\" is not Component.field");
            continue;
        }
        std::string type = key.substr(0, dot), field = key.substr(dot + 1);
        Component* target = nullptr;
        // The search does not stop at a match, so of two components of the same type the later one
        // is set.
        for (auto& c : object->Components())
            if (c->Type() && c->Type()->name == type) target = c.get();
        if (!target) {
            errors.push_back(ctx.file + ": " + object->Name() + " has no component " + type + " for \"" +
                             key + "\"");
            continue;
        }
        // Wrapping the value as a one-member object lets it go through the same reader as a
        // component's full field list.
        Json members = Json::object();
        members[field] = value;
        auto e = ApplyFields(*target->Type(), target->Type()->targetOf(target), members, ctx, true);
        errors.insert(errors.end(), e.begin(), e.end());
    }
    return errors;
}

// Gives null if anything in the node is wrong, with the reasons added to errors, which may already
// hold those of other nodes. The path stays empty here; Load fills it in for templates that come
// from a file of their own.
std::shared_ptr<const Template> Template::FromJson(Resources& resources, const Json& node,
                                                   const std::string& file,
                                                   std::vector<std::string>& errors) {
    // Checked by building it once in a scratch world: every component and field is read exactly as it will
    // be.
    World scratch;
    Builder builder(scratch, resources, file);
    scratch.BeginConstruction();
    const GameObject* root = builder.Build(node, nullptr, 0);
    // References are not resolved here: names may point outside the template (a level's objects).
    builder.ctx.deferred.clear();
    errors.insert(errors.end(), builder.errors.begin(), builder.errors.end());
    // The construction stays open: nothing in the scratch world is ever awoken, so it goes without any calls.
    if (!builder.errors.empty()) return nullptr;
    // A wrong sorting layer is an error in the log, but no reason to refuse the template or its scene: its
    // pictures are only drawn in another order.
    std::vector<std::string> layerProblems;
    if (root) CheckSortingLayers(*root, "", *SortingLayers::Of(&resources), file, layerProblems);
    for (const std::string& problem : layerProblems)
        Log::Error(problem);
    auto t = std::make_shared<Template>();
    t->file = file;
    t->tree = node;
    return t;
}

std::shared_ptr<const Template> Template::Load(Resources& resources, const std::string& path) {
    // The loader is registered once, on the first call, and before Get asks for a template.
    static const bool loaderSet = [] {
        Resources::SetLoader<Template>([](Resources& r, const std::string& p) -> std::shared_ptr<Template> {
            static std::set<std::string> loading; // a template that contains itself must not recurse forever
            // Checking A builds it, which loads any B it names, which is built in turn. If B names
            // A again, A is still in the set and null is returned. B then has an error and is
            // refused, and so is A.
            if (loading.count(p)) {
                Log::Error(p + ".json: the template contains itself");
                return nullptr;
            }
            auto json = r.LoadJson(p);
            if (!json) return nullptr;
            std::vector<std::string> errors;
            loading.insert(p);
            auto t = FromJson(r, *json, p + ".json", errors);
            loading.erase(p);
            for (auto& e : errors)
                Log::Error(e);
            if (!t) return nullptr;
            // FromJson hands back a const template, so the path is set on a copy.
            auto named = std::make_shared<Template>(*t);
            named->path = p;
            return named;
        });
        return true;
    }();
    (void)loaderSet;
    return resources.Get<Template>(path);
}

GameObject* Template::Instantiate(World& world, std::optional<Vec3> position, GameObject* parent,
                                  const Json* overrides) const {
    // Uses the resources provided to the world's services; without them nothing is built.
    Resources* resources = world.GetServices().Find<Resources>();
    if (!resources) return nullptr;
    return Instantiate(world, *resources, position, parent, overrides);
}

// Builds, applies the overrides, resolves references and places the root, all within one
// construction, so no object awakes half set up. Errors are logged, yet the object is still
// returned. Null comes back only when the root could not be made.
GameObject* Template::Instantiate(World& world, Resources& resources, std::optional<Vec3> position,
                                  GameObject* parent, const Json* overrides) const {
    Builder builder(world, resources, file);
    world.BeginConstruction();
    GameObject* root = builder.Build(tree, parent, 0);
    if (root && overrides) {
        auto e = ApplyOverrides(root, *overrides, builder.ctx);
        builder.errors.insert(builder.errors.end(), e.begin(), e.end());
    }
    if (root) {
        // This is the outermost lookup, tried after those of nested templates. The root is
        // compared by itself because Find starts from its transform.
        builder.ctx.findObject = [root](const std::string& name) -> GameObject* {
            if (root->Name() == name) return root;
            if (Transform* t = root->transform().Find(name)) return t->gameObject();
            return nullptr;
        };
        builder.ctx.RunDeferred();
        // Replaces the position the tree gave the root, and unlike the node's "position" it is not
        // relative to the parent.
        if (position) root->transform().SetPosition(*position);
    }
    for (auto& e : builder.errors)
        Log::Error(e);
    world.EndConstruction();
    return root;
}

// Finds the engine through the services and uses its world and resources. Without an engine, or
// when the path cannot be loaded, the result is null, so callers must test it.
GameObject* Instantiate(const Services& services, const std::string& templatePath,
                        std::optional<Vec3> position, GameObject* parent) {
    Engine* engine = services.Find<Engine>();
    if (!engine) return nullptr;
    // Levels are Tiled maps and instantiate the same way as templates.
    if (IsTiledLevel(engine->resources(), templatePath))
        return InstantiateTiledLevel(engine->world(), engine->resources(), templatePath, position, parent);
    auto t = Template::Load(engine->resources(), templatePath);
    if (!t) {
        Log::Error("Instantiate: no template \"" + templatePath + "\"");
        return nullptr;
    }
    return t->Instantiate(engine->world(), position, parent);
}

} // namespace eng
