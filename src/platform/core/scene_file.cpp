/*
 * Reads a JSON scene file, checks its outer shape and turns it into live objects. The parsed
 * document stays in memory with its line numbers, and registration gives the world callbacks that
 * share ownership of it and build from it later. Building takes two passes: objects are made and
 * their fields written first, then the fields set aside as references are written again, once the
 * file's objects exist to be found. Problems are thrown as DataError with the file's path, and
 * building errors add the line and the object. A loader that goes away before finishing destroys
 * the roots it recorded.
 */
#include "platform/core/scene_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/core/core.h"
#include "platform/core/field_json.h"
#include "platform/core/json_lines.h"
#include "platform/core/number_text.h"
#include "platform/core/quote.h"
#include "platform/core/type_registry.h"

namespace vorn {
using nlohmann::json;

// The loader and its pending entries hold references and pointers into this tree, so it must
// outlive them and stay unchanged.
struct SceneFile::Doc {
  core_detail::ParsedJson parsed;
};

SceneFile::SceneFile(std::string path, std::unique_ptr<Doc> doc) : path_(std::move(path)), doc_(std::move(doc)) {}
// Defined here because destroying the unique_ptr needs the complete Doc.
SceneFile::~SceneFile() = default;

namespace {
constexpr std::string_view kFileKeys[] = {"scene", "layers", "templates", "objects"};
constexpr std::string_view kObjectKeys[] = {"name",  "template", "tag",        "layer",   "activeSelf",
                                            "position", "euler", "scale", "components", "children"};
constexpr std::string_view kComponentKeys[] = {"type", "enabled", "fields"};

// Gives the first key not in `known`, or null, so that a misspelt key is reported instead of being
// skipped. The pointer is to the key inside `obj` and lives as long as it does.
template <size_t N>
const std::string* unknownKey(const json& obj, const std::string_view (&known)[N]) {
  for (auto it = obj.begin(); it != obj.end(); ++it) {
    bool ok = false;
    for (std::string_view k : known) ok = ok || it.key() == k;
    if (!ok) return &it.key();
  }
  return nullptr;
}

// Names from the file, cut to a readable length.
std::string inQuotes(std::string_view s) { return quoteShort(s); }

// The templates being built from files right now, so a file that copies itself is caught.
std::vector<std::string>& templatesBeingBuilt() {
  static std::vector<std::string> stack;
  return stack;
}
}  // namespace

// The object a message is about, its path made only when a message needs it: an object, or
// the name an object is about to be made with under `parent`.
struct Where {
  Where(const GameObject* o) : object(o) {}  // NOLINT: a plain object is the common case
  Where(const Transform* p, std::string_view n) : parent(p), name(n) {}
  std::string path() const {
    if (object) return object->path();
    // With a parent at "Car/Body" and the name "Door" this gives "Car/Body/Door"; without a
    // parent, just "Door".
    return (parent ? parent->gameObject().path() + "/" : "") + std::string(name);
  }
  const GameObject* object = nullptr;
  const Transform* parent = nullptr;
  // A view, so the string must outlive the Where; `build` keeps its `name` local for that.
  std::string_view name;
};

// Builds the objects of one file (a scene, or one copy of a template), then its references.
class SceneLoader {
 public:
  SceneLoader(World& world, const SceneFile& file) : world_(world), file_(file), lines_(file.doc_->parsed.lines) {}
  ~SceneLoader() {
    // Whatever a failed build made goes away with it; its hooks never run.
    if (!done_)
      for (const ObjectRef& r : roots_)
        if (GameObject* o = r.get()) world_.destroy(*o);
  }

  // A root of the file; a template's copy takes `defaultName` (the template's own) unless the
  // file names it.
  GameObject& buildRoot(const json& desc, std::string_view defaultName, bool nameCopy = false) {
    GameObject& obj = build(desc, nullptr, defaultName, nameCopy);
    // The list serves twice: references are looked up from these roots, and the destructor removes
    // them if the build fails.
    roots_.push_back(obj.ref());
    return obj;
  }
  void finish() {
    // Must come before `done_` is set: a reference that fails to resolve throws, and the
    // destructor then still removes the roots.
    resolveReferences();
    done_ = true;
  }

  static const json& root(const SceneFile& f) { return f.doc_->parsed.root; }
  static const core_detail::JsonLines& lines(const SceneFile& f) { return f.doc_->parsed.lines; }

  [[noreturn]] static void fail(const SceneFile& f, const json& at, std::string_view key, const std::string& message) {
    // An empty key asks for the line of the value itself, any other for the line of that member.
    // The result reads like "level.json:12: object 'Car': ...".
    int line = key.empty() ? lines(f).lineOf(at) : lines(f).lineOf(at, key);
    throw DataError(f.path() + ":" + std::to_string(line) + ": " + message);
  }

 private:
  // Where an error happened: the object's path (and the component's field).
  [[noreturn]] void fail(const json& at, std::string_view key, const Where& where, const std::string& message) {
    fail(file_, at, key, "object " + inQuotes(where.path()) + ": " + message);
  }

  GameObject& build(const json& desc, Transform* parent, std::string_view defaultName, bool nameCopy = false) {
    if (!desc.is_object()) fail(file_, desc, {}, "an object must be a JSON object, got " + desc.dump());
    // The name is read before the other members so that later messages can give the object's path;
    // an error in the name itself is reported under the default name.
    std::string name = text(desc, "name", Where{parent, defaultName}, std::string(defaultName));
    const Where where{parent, name};
    if (const std::string* k = unknownKey(desc, kObjectKeys)) fail(desc, *k, where, "unknown key " + inQuotes(*k));
    GameObject* obj = nullptr;
    bool copy = desc.contains("template");
    if (copy) {
      std::string tmpl = text(desc, "template", where, "");
      if (!world_.hasTemplate(tmpl)) fail(desc, "template", where, "no template " + inQuotes(tmpl));
      obj = world_.instantiate(tmpl, Vec3(0), math::kIdentity, parent);
      // An ordinary copy without a "name" keeps the name the template gave it, not "GameObject".
      // `nameCopy` is set for a template's own root: if "Crate" is defined as a copy of "Box", its
      // root is called "Crate".
      if (nameCopy || desc.contains("name")) obj->setName(name);
      // Drops any position and rotation the template's root had, so a copy sits at its parent's
      // origin unless this entry gives its own. The scale is not reset.
      obj->transform().setLocalPosition(Vec3(0));
      obj->transform().setLocalRotation(math::kIdentity);
    } else {
      obj = &world_.createObject(name, parent);
    }
    apply(*obj, desc, copy);
    return *obj;
  }

  // Applies everything but the name and template to `obj`; `copy` when `obj` came from a
  // template, so its components and children may be set rather than added.
  void apply(GameObject& obj, const json& desc, bool copy) {
    const Where where{&obj};
    if (desc.contains("tag")) {
      std::string tag = text(desc, "tag", where, "");
      if (!world_.tags().has(tag)) fail(desc, "tag", where, "unknown tag " + inQuotes(tag));
      obj.setTag(tag);
    }
    if (desc.contains("layer")) obj.setLayer(layer(desc, where));
    Transform& t = obj.transform();
    // A missing key leaves the value alone, so an entry for a child of a copy can change its scale
    // and keep the template's position.
    if (desc.contains("position")) t.setLocalPosition(vec3(desc, "position", where));
    if (desc.contains("euler")) t.setLocalEulerAngles(vec3(desc, "euler", where));
    if (desc.contains("scale")) t.setLocalScale(vec3(desc, "scale", where));
    if (auto it = desc.find("components"); it != desc.end()) components(obj, *it, copy);
    if (auto it = desc.find("children"); it != desc.end()) children(obj, *it, copy);
    // Comes last, so components and children are set up while the object still has the active
    // state it came with.
    if (auto it = desc.find("activeSelf"); it != desc.end()) {
      if (!it->is_boolean()) fail(desc, "activeSelf", where, "activeSelf must be true or false");
      obj.setActive(it->get<bool>());
    }
  }

  void components(GameObject& obj, const json& list, bool copy) {
    const Where where{&obj};
    if (!list.is_array()) fail(file_, list, {}, "object " + inQuotes(where.path()) + ": components must be a list");
    std::vector<std::string_view> seen;  // types of the entries so far, to pair the n-th with the n-th
    for (const json& entry : list) {
      if (!entry.is_object()) fail(file_, list, {}, "object " + inQuotes(where.path()) + ": a component must be an object");
      if (const std::string* k = unknownKey(entry, kComponentKeys)) fail(entry, *k, where, "unknown key " + inQuotes(*k));
      std::string type = text(entry, "type", where, "");
      // `text` gives "" for a missing type, so a missing and an empty one are refused alike.
      if (type.empty()) fail(entry, {}, where, "a component needs a \"type\"");
      ComponentFactory make = component_types::find(type);
      if (!make) fail(entry, "type", where, "unknown component type " + inQuotes(type));
      // On a copy an entry changes the template's matching component; once those of its type are
      // used up, it adds a new one.
      Component* c = copy ? existing(obj, type, seen) : nullptr;
      if (!c) c = &make(obj);
      // Keeps the component's own type name, since a view of the local `type` would dangle in the
      // next round.
      seen.push_back(c->typeName());
      if (auto it = entry.find("enabled"); it != entry.end()) {
        if (!it->is_boolean()) fail(entry, "enabled", where, type + ".enabled must be true or false");
        c->setEnabled(it->get<bool>());
      }
      if (auto it = entry.find("fields"); it != entry.end()) fields(*c, *it, where);
    }
  }

  // The n-th component of `type` on a copy, where n counts the entries of that type before.
  static Component* existing(GameObject& obj, std::string_view type, const std::vector<std::string_view>& seen) {
    // For the entries Light, Sound, Light the last one starts with n = 1: the first live Light
    // takes n to 0 and the second is returned. The decrement stands last in the condition so that
    // other types and destroyed components do not count.
    size_t n = 0;
    for (std::string_view s : seen) n += s == type;
    for (auto& c : obj.components())
      if (!c->destroyed() && c->typeName() == type && n-- == 0) return c.get();
    return nullptr;
  }

  void fields(Component& c, const json& values, const Where& where) {
    if (!values.is_object())
      fail(file_, values, {}, "object " + inQuotes(where.path()) + ": " + std::string(c.typeName()) + ".fields must be an object");
    Pending p{RefBase(c.handleId()), &values, {}};
    // No resolver is passed, as a referenced object may come later in the file. `p.names` collects
    // the fields that `resolveReferences` writes again.
    auto errors = writeFields(c, values, nullptr, &p.names);
    if (!errors.empty()) failField(c, values, where, errors.front());
    if (!p.names.empty()) pending_.push_back(std::move(p));
  }

  [[noreturn]] void failField(const Component& c, const json& values, const Where& where, const FieldError& e) {
    fail(values, e.field, where, std::string(c.typeName()) + (e.field.empty() ? "" : "." + e.field) + ": " + e.message);
  }

  void children(GameObject& obj, const json& list, bool copy) {
    const Where where{&obj};
    if (!list.is_array()) fail(file_, list, {}, "object " + inQuotes(where.path()) + ": children must be a list");
    // Children a copy came with, which entries of the same name apply to (each once).
    std::vector<ObjectRef> own;
    // Taken before the entries are applied, so a child that one entry adds is not picked up by a
    // later entry of the same name.
    if (copy)
      for (size_t i = 0; i < obj.transform().childCount(); ++i) own.push_back(obj.transform().child(i).gameObject().ref());
    for (const json& entry : list) {
      // Tested before the plain name: on a copy, a name with a slash must lead to an existing
      // descendant and creates nothing. Elsewhere the slash is just part of the new object's name.
      if (copy && isDescendantPath(entry)) {
        const std::string& path = entry["name"].get_ref<const std::string&>();
        Transform* t = obj.transform().find(path);
        if (!t) fail(entry, "name", where, "the copy has no descendant " + inQuotes(path));
        if (const std::string* k = unknownKey(entry, kObjectKeys)) fail(entry, *k, Where{&t->gameObject()}, "unknown key " + inQuotes(*k));
        // `copy` is passed as true because this object came from the template too, so its own
        // entries are matched with what it has.
        apply(t->gameObject(), entry, true);
      } else if (GameObject* child = copy ? ownChild(own, entry) : nullptr) {
        if (const std::string* k = unknownKey(entry, kObjectKeys)) fail(entry, *k, Where{child}, "unknown key " + inQuotes(*k));
        apply(*child, entry, true);
      } else {
        build(entry, &obj.transform(), "GameObject");
      }
    }
  }

  // An entry that names a descendant of a copy by its path ("Model/Hips/Spine") applies to it.
  static bool isDescendantPath(const json& entry) {
    // An entry with a "template" asks for a new copy, even when its name matches something already
    // there.
    if (!entry.is_object() || entry.contains("template")) return false;
    auto name = entry.find("name");
    return name != entry.end() && name->is_string() && name->get_ref<const std::string&>().find('/') != std::string::npos;
  }

  static GameObject* ownChild(std::vector<ObjectRef>& own, const json& entry) {
    if (!entry.is_object() || entry.contains("template")) return nullptr;
    auto name = entry.find("name");
    if (name == entry.end() || !name->is_string()) return nullptr;
    for (ObjectRef& r : own)
      if (GameObject* o = r.get(); o && o->name() == name->get_ref<const std::string&>()) {
        // Emptying the slot uses the child up. With two children named "Wheel", two such entries
        // take one each, in order, and a third builds a new child.
        r = ObjectRef();
        return o;
      }
    return nullptr;
  }

  // Finds references among the objects this file built, by their path from the top.
  class Resolver : public RefResolver {
   public:
    explicit Resolver(const std::vector<ObjectRef>& roots) : roots_(roots) {}
    GameObject* object(std::string_view path) const override {
      // "Car/Body/Door" is split into the root name "Car" and the rest, "Body/Door", which is
      // looked up below that root. When a root of that name lacks the rest, the search goes on to
      // the next root with the same name.
      size_t slash = path.find('/');
      std::string_view head = path.substr(0, slash);
      for (const ObjectRef& r : roots_) {
        GameObject* o = r.get();
        if (!o || o->name() != head) continue;
        if (slash == std::string_view::npos) return o;
        if (Transform* t = o->transform().find(path.substr(slash + 1))) return &t->gameObject();
      }
      return nullptr;
    }

   private:
    const std::vector<ObjectRef>& roots_;
  };

  void resolveReferences() {
    Resolver resolver(roots_);
    for (const Pending& p : pending_) {
      Component* c = p.component.getBase();
      if (!c) continue;  // destroyed while the file was built
      json refs = json::object();
      // Just the reference fields are written again; the others keep what the first pass gave
      // them.
      for (const std::string& n : p.names) refs[n] = (*p.values)[n];
      auto errors = writeFields(*c, refs, &resolver);
      // The error is placed with the file's own values, not with `refs`, a temporary that has no
      // lines in the file.
      if (!errors.empty()) failField(*c, *p.values, Where{&c->gameObject()}, errors.front());
    }
  }

  std::string text(const json& desc, std::string_view key, const Where& where, std::string fallback) {
    auto it = desc.find(key);
    // The fallback stands in for a missing key; a null or a number is refused, while an empty text
    // is accepted.
    if (it == desc.end()) return fallback;
    if (!it->is_string()) fail(desc, key, where, std::string(key) + " must be text, got " + shownJson(*it));
    return it->get<std::string>();
  }
  Vec3 vec3(const json& desc, std::string_view key, const Where& where) {
    const json& v = desc[std::string(key)];
    float f[3] = {0, 0, 0};
    bool ok = v.is_array() && v.size() == 3;
    // The size is tested before any element is read, and the loop stops at the first one that does
    // not fit a float. The caller has checked that the key exists, which the const lookup above
    // needs.
    for (size_t i = 0; ok && i < 3; ++i) ok = v[i].is_number() && fitNumber(v[i].get<double>(), f[i]).empty();
    if (!ok) fail(desc, key, where, std::string(key) + " must be [x, y, z] of finite numbers, got " + shownJson(v));
    return Vec3(f[0], f[1], f[2]);
  }
  int layer(const json& desc, const Where& where) {
    const json& v = desc["layer"];
    if (v.is_string()) {
      // Names given in the file's own "layers" work here because `nameLayers` runs before the
      // objects are built.
      int l = world_.layers().byName(v.get<std::string>());
      if (l < 0) fail(desc, "layer", where, "no layer named " + shownJson(v));
      return l;
    }
    // Compared as 64-bit before narrowing: 4294967296 could turn into 0 as an int and pass for a
    // layer. A number written as 3.0 is not an integer here and is refused.
    if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() >= LayerTable::kCount)
      fail(desc, "layer", where, "layer must be 0..31 or a layer's name, got " + shownJson(v));
    return v.get<int>();
  }

  // A component whose reference fields wait for the second pass. `values` points into the file's
  // document, and `component` is a handle because the component may be gone by then.
  struct Pending {
    RefBase component;
    const json* values;
    std::vector<std::string> names;
  };

  World& world_;
  const SceneFile& file_;
  const core_detail::JsonLines& lines_;
  std::vector<ObjectRef> roots_;
  std::vector<Pending> pending_;
  bool done_ = false;
};

std::shared_ptr<const SceneFile> SceneFile::parse(std::string path, std::string_view text) {
  auto doc = std::make_unique<Doc>();
  doc->parsed = core_detail::parseWithLines(text);
  if (!doc->parsed.error.empty()) throw DataError(path + ": " + doc->parsed.error);
  // `path` is moved away here, so the messages below take it from `file`.
  std::shared_ptr<SceneFile> file(new SceneFile(std::move(path), std::move(doc)));
  const json& root = file->doc_->parsed.root;
  auto fail = [&](std::string_view key, const std::string& message) { SceneLoader::fail(*file, root, key, message); };
  if (!root.is_object()) throw DataError(file->path_ + ": a scene file is a JSON object");
  if (const std::string* k = unknownKey(root, kFileKeys)) fail(*k, "unknown key " + inQuotes(*k));
  if (auto it = root.find("scene"); it != root.end()) {
    if (!it->is_string() || it->get_ref<const std::string&>().empty()) fail("scene", "scene must be a name");
    file->sceneName_ = it->get<std::string>();
  }
  if (auto it = root.find("objects"); it != root.end() && !it->is_array()) fail("objects", "objects must be a list");
  // The world is given the objects under the scene's name, so without one they could not be
  // registered.
  if (root.contains("objects") && file->sceneName_.empty()) fail("objects", "objects need a \"scene\" to belong to");
  // Just the outer shape is checked; what a template holds is checked by `build` when a copy is
  // made, so its errors appear then.
  if (auto it = root.find("templates"); it != root.end() && !it->is_object())
    fail("templates", "templates must be an object of name -> object");
  // `nameLayers` reads these numbers without a check of its own and relies on this one.
  if (auto it = root.find("layers"); it != root.end()) {
    if (!it->is_object()) fail("layers", "layers must be an object of name -> number");
    for (auto l = it->begin(); l != it->end(); ++l)
      if (!l->is_number_integer() || l->get<int64_t>() < 0 || l->get<int64_t>() >= LayerTable::kCount)
        SceneLoader::fail(*file, *it, l.key(), "layer " + inQuotes(l.key()) + " must be a number 0..31");
  }
  return file;
}

std::vector<std::string> SceneFile::templateNames() const {
  std::vector<std::string> out;
  const json& root = doc_->parsed.root;
  if (auto it = root.find("templates"); it != root.end())
    for (auto t = it->begin(); t != it->end(); ++t) out.push_back(t.key());
  return out;
}

std::shared_ptr<const SceneFile> SceneFile::read(const std::string& path) {
  std::error_code ec;
  // Asked first because opening a folder as a stream succeeds on some systems. An error in the
  // test itself counts as "not a folder" and is left for the open to report.
  if (std::filesystem::is_directory(path, ec)) throw DataError(path + ": cannot read the file: it is a folder");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DataError(path + ": cannot read the file");
  std::stringstream ss;
  ss << in.rdbuf();
  if (in.bad()) throw DataError(path + ": cannot read the file");
  return parse(path, ss.str());
}

namespace {
void nameLayers(World& world, const SceneFile& file) {
  const json& root = SceneLoader::root(file);
  if (auto it = root.find("layers"); it != root.end())
    for (auto l = it->begin(); l != it->end(); ++l) world.layers().setName(l->get<int>(), l.key());
}

void registerTemplates(World& world, const std::shared_ptr<const SceneFile>& file) {
  const json& root = SceneLoader::root(*file);
  auto it = root.find("templates");
  if (it == root.end()) return;
  for (auto t = it->begin(); t != it->end(); ++t) {
    std::string name = t.key();
    const json* desc = &*t;
    // "Props/Crate" gives "Crate". Without a slash, npos + 1 wraps to 0 and the whole name is
    // kept.
    std::string rootName = name.substr(name.rfind('/') + 1);
    // The callback holds `file` so that `desc`, a pointer into its document, stays valid for as
    // long as the template is registered.
    world.registerTemplate(name, [file, desc, name, rootName](World& w) -> GameObject& {
      auto& building = templatesBeingBuilt();
      // If A copies B and B copies A, the stack holds A and B when A starts again, and the build
      // stops there instead of recursing without end. Two copies side by side are fine, since the
      // first is popped before the second starts.
      for (const std::string& b : building)
        if (b == name) SceneLoader::fail(*file, *desc, {}, "template " + inQuotes(name) + " copies itself");
      building.push_back(name);
      // Pops on a throw as well, so a failed build does not make the next copy of this template
      // look like a cycle.
      struct Pop {
        ~Pop() { templatesBeingBuilt().pop_back(); }
      } pop;
      // Each copy has its own loader, so its references lead to objects of that copy.
      SceneLoader loader(w, *file);
      GameObject& obj = loader.buildRoot(*desc, rootName, true);
      // Runs before the copy is handed over and perhaps renamed, so reference paths start with the
      // name the template's root was built with.
      loader.finish();
      return obj;
    });
  }
}
}  // namespace

void buildSceneObjects(World& world, const SceneFile& file) {
  nameLayers(world, file);
  const json& root = SceneLoader::root(file);
  auto it = root.find("objects");
  if (it == root.end()) return;
  world.buildScope([&] {
    SceneLoader loader(world, file);  // gone before the held hooks run, should the build fail
    // All roots are built before `finish`, so an object may refer to one listed after it.
    for (const json& desc : *it) loader.buildRoot(desc, "GameObject");
    loader.finish();
  });
}

void registerSceneFile(World& world, std::shared_ptr<const SceneFile> file) {
  // Done at registration too, so a template copied before the scene is built finds its layers by
  // name.
  nameLayers(world, *file);
  registerTemplates(world, file);
  // A file without a scene name adds its layers and templates and nothing else.
  if (file->sceneName().empty()) return;
  world.registerScene(file->sceneName(), [file](World& w) { buildSceneObjects(w, *file); });
}

}  // namespace vorn
