/*
 * Turns resource paths into files and keeps what was loaded from them. Resolve picks the file,
 * LoadJson parses and caches its text, and LoadDescriptor builds a registered type from that JSON,
 * cached by type and path. A field that names another asset comes back into LoadDescriptor through
 * the context's `resources`, so loading is recursive. Failures are cached as null, and asking
 * again gives null without another attempt until ClearCache.
 */
#include "engine/assets/Resources.h"

#include "engine/core/FileLimits.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace eng {
namespace {

// `ok` tells an empty file from a failed read, as both return an empty string.
std::string ReadText(const std::filesystem::path& file, bool& ok) {
    std::string why;
    std::optional<std::string> text = ReadBoundedFile(file, MAX_CONTENT_BYTES, &why);
    ok = text.has_value();
    if (!ok) Log::Error("Resources: " + why);
    return text.value_or(std::string());
}

// The line of a byte offset, for parse errors.
int LineOf(const std::string& text, size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

} // namespace

Resources::Resources(std::filesystem::path r) : root(std::move(r)) {}

Resources::~Resources() {
    ReleaseDescriptors();
}

void Resources::ReleaseDescriptors() {
    // Each entry shares ownership of its object, so one that another's reset lets go of is still
    // alive when its own reset runs.
    auto resets = std::move(descriptorResets);
    descriptorResets.clear();
    for (auto& [target, reset] : resets)
        reset(target.get());
}

// A function-local static is built on first use, so SetLoader works even during static
// initialization. The table is shared by all stores.
std::map<std::type_index, std::function<std::shared_ptr<void>(Resources&, const std::string&)>>&
Resources::Loaders() {
    static std::map<std::type_index, std::function<std::shared_ptr<void>(Resources&, const std::string&)>>
        loaders;
    return loaders;
}

std::optional<std::filesystem::path> Resources::Resolve(const std::string& path,
                                                        const std::vector<std::string>& extensions) const {
    if (!IsResourcePath(path)) return std::nullopt;
    for (auto& ext : extensions) {
        // Extensions are tried in order, and the mount comes before the root only within one
        // extension: for {".json", ".tmj"}, a "Levels/try.json" under the root wins over a mounted
        // "Levels/try.tmj".
        if (auto mounted = mounts.find(path + ext); mounted != mounts.end()) return mounted->second;
        std::filesystem::path p = root / (path + ext);
        // With an error code, a path that cannot be examined counts as not found instead of
        // throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

void Resources::Mount(const std::string& pathWithExtension, std::filesystem::path file) {
    mounts[pathWithExtension] = std::move(file);
}

bool Resources::IsResourcePath(const std::string& path) {
    // Two dots anywhere are refused, even inside a name such as "a..b".
    return !path.empty() && path[0] != '/' && path[0] != '\\' && path.find("..") == std::string::npos;
}

std::optional<std::filesystem::path> Resources::ResolveBeside(const std::string& base,
                                                              const std::string& relative) const {
    if (!IsResourcePath(base) || relative.empty() || relative[0] == '/' || relative[0] == '\\')
        return std::nullopt;
    // "Levels/map" and "../Tiles/t.tsj" give "Tiles/t.tsj"; anything that climbs above the root keeps a "..".
    std::string joined =
        (std::filesystem::path(base).parent_path() / relative).lexically_normal().generic_string();
    // `relative` carries its own extension, so none is added. "Levels/map" with "../../x.png"
    // joins to "../x.png", which Resolve refuses.
    return Resolve(joined, {""});
}

bool Resources::Exists(const std::string& path, const std::string& extension) const {
    return Resolve(path, {extension}).has_value();
}

std::vector<std::string> Resources::List(const std::string& folder, const std::string& extension) const {
    std::vector<std::string> names;
    // IsResourcePath is not used here because an empty folder is allowed and lists the root
    // itself.
    if (folder.find("..") != std::string::npos) return names;
    std::error_code ec;
    // With the error code, a missing folder gives an empty list rather than an exception.
    for (auto& entry : std::filesystem::directory_iterator(root / folder, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
        names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    std::vector<std::string> paths;
    for (auto& n : names)
        paths.push_back(folder.empty() ? n : folder + "/" + n);
    return paths;
}

std::shared_ptr<const Json> Resources::LoadJson(const std::string& path) {
    if (auto it = jsonCache.find(path); it != jsonCache.end()) return it->second;
    std::shared_ptr<const Json> result;
    auto file = Resolve(path, {".json", ".tmj"});
    if (!file) {
        Log::Error("Resources: no file for \"" + path + "\"");
    } else {
        bool ok = false;
        std::string text = ReadText(*file, ok);
        if (ok) try {
                result = std::make_shared<const Json>(Json::parse(text));
            } catch (const Json::parse_error& e) {
                Log::Error(path + ".json:" + std::to_string(LineOf(text, e.byte)) +
                           ": not valid JSON: " + ShortParseError(e.what()));
            }
    }
    // Null is stored too, so a missing or malformed file is logged once rather than on each
    // request.
    jsonCache[path] = result;
    return result;
}

std::shared_ptr<void>
Resources::LoadDescriptor(const std::string& path, std::type_index type,
                          const std::function<std::pair<std::shared_ptr<Asset>, void*>()>& create,
                          std::function<void(void*)> reset) {
    // The type is part of the key, so one path asked for as two types gives two separate entries.
    auto key = std::make_pair(type, path);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    const TypeInfo* info = TypeRegistry::FindByType(type);
    auto json = LoadJson(path);
    if (!info || !json) {
        if (!info) Log::Error("Resources: \"" + path + "\" asked as a type that is not registered");
        cache[key] = nullptr;
        return nullptr;
    }
    auto [asset, target] = create();
    asset->path = path;
    asset->name = std::filesystem::path(path).filename().string();
    // Cached before its fields are read, so descriptors that name each other (a chain of levels) resolve.
    // The cache holds the object as its own type (aliasing the Asset's ownership).
    std::shared_ptr<void> typed(asset, target);
    cache[key] = typed;
    // Registered before the fields are read, so a descriptor that fails halfway is still emptied
    // later, along with the references it had picked up.
    descriptorResets.emplace_back(typed, std::move(reset));
    FieldContext ctx;
    ctx.file = path + ".json";
    ctx.resources = this;
    auto errors = ApplyFields(*info, target, *json, ctx, true, {"type"});
    // "type" may be left out of the file, but when present it has to match the registered name of
    // the type asked for.
    if (json->contains("type") && (*json)["type"] != info->name)
        errors.push_back(ctx.file + ": is a " + (*json)["type"].dump() + ", asked for as a " + info->name);
    if (!errors.empty()) {
        for (auto& e : errors)
            Log::Error(e);
        // Affects later requests only: a descriptor that named this one while its fields were
        // being read may already hold the object, which `descriptorResets` keeps alive as well.
        cache[key] = nullptr;
        return nullptr;
    }
    return typed;
}

void Resources::ClearCache() {
    // Has to come first, while the objects can still be reached and emptied. Code that still holds
    // a descriptor keeps a valid object, but one reset to its default values.
    ReleaseDescriptors();
    cache.clear();
    jsonCache.clear();
}

} // namespace eng
