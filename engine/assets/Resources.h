#pragma once
// The resource store: everything the game loads sits under one root, at the path the game asks for (without
// extension). Assets are cached: asking twice for the same path gives the same object for the whole run.
// A missing or malformed asset logs an error naming the file and reads as absent (null).

#include "engine/core/TypeRegistry.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace eng {

// Base of descriptor assets: JSON files of a registered record type. `name` is the file name without
// extension (descriptors are identified by it), `path` the resource path.
struct Asset {
    std::string name;
    std::string path;
    virtual ~Asset() = default;
};

class Resources {
public:
    explicit Resources(std::filesystem::path root);
    ~Resources();

    const std::filesystem::path& Root() const { return root; }
    // Makes the resource path (with its extension, "Levels/try.tmj") read `file`, which may lie anywhere: a
    // map given on the command line plays as one of the game's. What it names beside itself (its tile sets)
    // is still found from the resource path, under the root.
    void Mount(const std::string& pathWithExtension, std::filesystem::path file);
    // The file of a resource path with one of the extensions (".json"), or nothing.
    std::optional<std::filesystem::path> Resolve(const std::string& path,
                                                 const std::vector<std::string>& extensions) const;
    // The file that `relative` names from the folder of the resource path `base` (an atlas's picture, a map's
    // tile set), or nothing when that would leave the root, the path is absolute, or there is no such file.
    std::optional<std::filesystem::path> ResolveBeside(const std::string& base,
                                                       const std::string& relative) const;
    // The rule every path content names is held to: relative, without "..", so it stays under the root.
    static bool IsResourcePath(const std::string& path);
    bool Exists(const std::string& path, const std::string& extension) const;
    // Resource paths (without extension) of the files with that extension directly in a folder, in byte order
    // of their names, so every run and every machine lists them the same way.
    std::vector<std::string> List(const std::string& folder, const std::string& extension) const;

    // A parsed JSON file (cached); null with an error naming the file and line when it is not valid JSON.
    std::shared_ptr<const Json> LoadJson(const std::string& path);

    // A descriptor asset of a registered record type T (derived from Asset).
    template <class T> std::shared_ptr<T> Load(const std::string& path);
    // Every descriptor of type T in a folder, in List() order; files that fail to load are left out.
    template <class T> std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder);

    // Any other kind of asset: a loader turns a resource path into the object (or null), cached per type.
    template <class T> using Loader = std::function<std::shared_ptr<T>(Resources&, const std::string& path)>;
    template <class T> static void SetLoader(Loader<T> loader);
    template <class T> std::shared_ptr<T> Get(const std::string& path);

    void ClearCache();

private:
    std::shared_ptr<void>
    LoadDescriptor(const std::string& path, std::type_index type,
                   const std::function<std::pair<std::shared_ptr<Asset>, void*>()>& create,
                   std::function<void(void*)> reset);
    // Descriptors may name each other in a ring (a chain of levels that loops): emptying every cached one
    // before the cache goes breaks such rings, so they are freed.
    void ReleaseDescriptors();
    static std::map<std::type_index, std::function<std::shared_ptr<void>(Resources&, const std::string&)>>&
    Loaders();

    std::filesystem::path root;
    std::map<std::string, std::filesystem::path> mounts; // resource path with extension -> file
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
    std::map<std::string, std::shared_ptr<const Json>> jsonCache;
    std::vector<std::pair<std::shared_ptr<void>, std::function<void(void*)>>> descriptorResets;
};

template <class T> std::shared_ptr<T> Resources::Load(const std::string& path) {
    static_assert(std::is_base_of_v<Asset, T>);
    auto p = LoadDescriptor(
        path, typeid(T),
        [] {
            auto t = std::make_shared<T>();
            return std::make_pair(std::static_pointer_cast<Asset>(t), static_cast<void*>(t.get()));
        },
        [](void* t) { *static_cast<T*>(t) = T(); });
    return std::static_pointer_cast<T>(p);
}

template <class T> std::vector<std::shared_ptr<T>> Resources::LoadAll(const std::string& folder) {
    std::vector<std::shared_ptr<T>> out;
    for (auto& p : List(folder, ".json"))
        if (auto a = Load<T>(p)) out.push_back(a);
    return out;
}

template <class T> void Resources::SetLoader(Loader<T> loader) {
    using Plain = std::remove_const_t<T>;
    Loaders()[typeid(Plain)] = [loader](Resources& r, const std::string& path) {
        return std::static_pointer_cast<void>(std::const_pointer_cast<Plain>(loader(r, path)));
    };
}

template <class T> std::shared_ptr<T> Resources::Get(const std::string& path) {
    using Plain = std::remove_const_t<T>;
    auto key = std::make_pair(std::type_index(typeid(Plain)), path);
    if (auto it = cache.find(key); it != cache.end()) return std::static_pointer_cast<Plain>(it->second);
    auto& loaders = Loaders();
    auto it = loaders.find(typeid(Plain));
    if (it == loaders.end()) return nullptr;
    auto asset = it->second(*this, path);
    cache[key] = asset; // a failure is remembered too, so it is reported once
    return std::static_pointer_cast<Plain>(asset);
}

// A descriptor field names another asset by its resource path.
template <class T> struct FieldTraits<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    static FieldError Read(std::shared_ptr<T>& out, const Json& v, FieldContext& ctx) {
        if (v.is_null() || (v.is_string() && v.get<std::string>().empty())) {
            out.reset();
            return {};
        }
        if (!v.is_string()) return TypeMismatch("a resource path", v);
        Resources* r = ctx.resources;
        out = r ? r->Load<std::remove_const_t<T>>(v.get<std::string>()) : nullptr;
        if (!out) return "no asset at \"" + v.get<std::string>() + "\"";
        return {};
    }
    static OrderedJson Write(const std::shared_ptr<T>& v) { return v ? OrderedJson(v->path) : OrderedJson(); }
};

} // namespace eng
