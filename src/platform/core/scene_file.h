// Scene files: what a scene and its templates are made of, as data. JSON in the shape the
// state dump writes, so a scene reads the way a dump does:
//
//   {"scene": "Scene 01",                      the scene this file builds (optional)
//    "layers": {"Player": 8, "Enemy": 11},     names of layers (optional)
//    "templates": {"Enemy/Heavy": {...}},      objects that code and files copy by name (optional)
//    "objects": [{...}, ...]}                  the scene's root objects, built in this order
//
// An object (every key optional):
//   {"name": "Thug 1", "template": "Enemy/Thug", "tag": "Enemy", "layer": 11 or "Enemy",
//    "activeSelf": true, "position": [x, y, z], "euler": [x, y, z], "scale": [x, y, z],
//    "components": [{"type": "HealthScript", "enabled": true, "fields": {"health": 200}}],
//    "children": [{...}, ...]}
// Placements are local to the parent. "template" makes a copy of a registered template (built by
// code or by a file) and then applies the rest to it: a component entry whose type the copy
// already has sets that component's fields (the n-th entry of a type, the n-th component of it),
// and a child entry (without "template") named like one of the copy's children applies to that
// child, one named by a path ("ThugModel/Hips/Spine") to that descendant; anything else is added. Fields are written through reflection (see field_json.h);
// references name objects by their path from the top of what the file builds (the scene's
// roots, or a template's own root), and are resolved once every object of the file exists.
//
// Bad content is a DataError with one line: "file:line: object 'path': Type.field: what is wrong".
#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/fwd.h"

namespace vorn {

class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SceneFile {
 public:
  // Parses `text`; `path` names the file in messages. Throws DataError for malformed JSON or a
  // top level that is not a scene file.
  static std::shared_ptr<const SceneFile> parse(std::string path, std::string_view text);
  // Reads and parses a file from disk.
  static std::shared_ptr<const SceneFile> read(const std::string& path);
  ~SceneFile();

  const std::string& path() const { return path_; }
  // The scene the file builds, or empty for a file of templates only.
  const std::string& sceneName() const { return sceneName_; }
  // The names of the templates the file defines.
  std::vector<std::string> templateNames() const;

 private:
  friend class SceneLoader;
  struct Doc;
  SceneFile(std::string path, std::unique_ptr<Doc> doc);
  std::string path_;
  std::string sceneName_;
  std::unique_ptr<Doc> doc_;
};

// Names the file's layers, registers its templates and, when it names one, its scene (whose
// builder builds the file's objects).
void registerSceneFile(World& world, std::shared_ptr<const SceneFile> file);
// Builds the file's objects into the world now: what its scene's builder runs.
void buildSceneObjects(World& world, const SceneFile& file);

}  // namespace vorn
