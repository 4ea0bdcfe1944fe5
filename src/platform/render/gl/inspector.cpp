/*
 * Shows the world in two ImGui windows, a tree of objects and the details of the selected one. The
 * widgets are rebuilt from the live world on each draw and write edits straight back to it; the
 * selection is what carries over between frames. For each open component a new FieldEditor goes
 * through reflect(), which draws a widget as each field is visited and collects the ops, shown
 * afterwards as a row of buttons.
 */
#include "platform/render/gl/inspector.h"

#include <imgui.h>

#include <string>

#include "platform/core/object.h"
#include "platform/core/world.h"

namespace vorn::gl {

namespace {

// Edits reflected fields with ImGui widgets.
class FieldEditor : public Reflector {
 public:
  void field(std::string_view n, bool& v) override { ImGui::Checkbox(label(n), &v); }
  void field(std::string_view n, int& v) override { ImGui::DragInt(label(n), &v); }
  void field(std::string_view n, float& v) override { ImGui::DragFloat(label(n), &v, 0.05f); }
  void field(std::string_view n, double& v) override {
    float f = static_cast<float>(v);
    // Written back on an edit alone, so a value merely looked at keeps its full double precision.
    if (ImGui::DragFloat(label(n), &f, 0.05f)) v = f;
  }
  void field(std::string_view n, std::string& v) override {
    // Room for 255 bytes and the terminator. The string is replaced only on an edit, so a longer
    // one that is just viewed stays whole.
    char buf[256];
    std::snprintf(buf, sizeof buf, "%s", v.c_str());
    if (ImGui::InputText(label(n), buf, sizeof buf)) v = buf;
  }
  void field(std::string_view n, Vec2& v) override { ImGui::DragFloat2(label(n), &v.x, 0.05f); }
  // ImGui treats the pointer as an array of three floats, so x, y and z must lie next to each
  // other in that order.
  void field(std::string_view n, Vec3& v) override { ImGui::DragFloat3(label(n), &v.x, 0.05f); }
  void field(std::string_view n, Quat& v) override {
    // Shown as text, so a rotation held in a quaternion field cannot be edited here.
    ImGui::Text("%s: (%.3f, %.3f, %.3f, %.3f)", label(n), v.x, v.y, v.z, v.w);
  }
  void field(std::string_view n, Color& v) override { ImGui::ColorEdit4(label(n), &v.r); }
  void field(std::string_view n, ObjectRef& v) override {
    GameObject* o = v.get();
    ImGui::Text("%s: %s", label(n), o ? o->path().c_str() : "(none)");
  }
  void field(std::string_view n, RefBase& v) override {
    Component* c = v.getBase();
    ImGui::Text("%s: %s", label(n),
                c ? (c->gameObject().path() + " " + std::string(c->typeName())).c_str() : "(none)");
  }
  void field(std::string_view n, std::vector<ObjectRef>& v) override { list(n, v.size()); }
  void field(std::string_view n, std::vector<float>& v) override { list(n, v.size()); }
  void field(std::string_view n, std::vector<int>& v) override { list(n, v.size()); }
  void field(std::string_view n, std::vector<std::string>& v) override { list(n, v.size()); }
  void field(std::string_view n, std::vector<Vec3>& v) override { list(n, v.size()); }
  void enumField(std::string_view n, int& v, std::span<const char* const> names) override {
    int count = static_cast<int>(names.size());
    // A value outside the names shows as "?" and is left alone until an entry is picked.
    const char* current = v >= 0 && v < count ? names[static_cast<size_t>(v)] : "?";
    if (ImGui::BeginCombo(label(n), current)) {
      for (int i = 0; i < count; ++i)
        if (ImGui::Selectable(names[static_cast<size_t>(i)], i == v)) v = i;
      ImGui::EndCombo();
    }
  }
  bool wantsOps() const override { return true; }
  void opImpl(std::string_view name, OpFn fn) override {
    // Kept rather than drawn at once, so that the buttons follow the fields. The name is copied
    // because the view may not outlive this call.
    ops_.emplace_back(std::string(name), std::move(fn));
  }

  void drawOps() {
    for (auto& [name, fn] : ops_) {
      // A click runs the op at once with an empty argument. SameLine keeps the next button on the
      // row, and NewLine below ends it.
      if (ImGui::SmallButton(name.c_str())) fn({});
      ImGui::SameLine();
    }
    if (!ops_.empty()) ImGui::NewLine();
  }

 private:
  const char* label(std::string_view n) {
    // ImGui needs a terminated string, which a string_view does not promise. The pointer is good
    // only until the next label() call, so use one per statement.
    label_.assign(n);
    return label_.c_str();
  }
  void list(std::string_view n, size_t count) { ImGui::Text("%s: %zu entries", label(n), count); }
  std::string label_;
  std::vector<std::pair<std::string, OpFn>> ops_;
};

}  // namespace

void Inspector::draw(World& world, const RenderStats& stats, float frameMs) {
  if (!visible) return;
  ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(ImVec2(330, 520), ImGuiCond_FirstUseEver);
  // Closing the window makes ImGui set `visible` to false, and the next draw() then returns early.
  if (ImGui::Begin("Objects (F1)", &visible)) {
    ImGui::Text("%.1f ms  %d draws  %d meshes  %d tris", frameMs, stats.drawCalls, stats.meshInstances,
                stats.triangles);
    ImGui::Text("%zu objects, scene \"%s\"", world.objectCount(), world.sceneName().c_str());
    ImGui::Separator();
    for (auto& root : world.roots()) drawTree(*root);
  }
  // ImGui wants End() after each Begin(), even one that returned false for a collapsed window.
  ImGui::End();
  GameObject* sel = selected_.get();
  if (!sel) return;
  ImGui::SetNextWindowPos(ImVec2(350, 10), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(ImVec2(380, 520), ImGuiCond_FirstUseEver);
  if (ImGui::Begin("Inspector")) drawSelection(*sel);
  ImGui::End();
}

void Inspector::drawTree(GameObject& obj) {
  ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
  if (obj.transform().childCount() == 0) flags |= ImGuiTreeNodeFlags_Leaf;
  if (selected_ == ObjectRef(&obj)) flags |= ImGuiTreeNodeFlags_Selected;
  // Grey marks objects that are inactive themselves or through a parent. The push and the pop
  // repeat the same test and must agree, so nothing in between may change the object's activity.
  if (!obj.activeInHierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.55f, 0.55f, 0.55f, 1));
  // The object's address is the ID, so siblings of the same name open and close separately.
  bool open = ImGui::TreeNodeEx(static_cast<void*>(&obj), flags, "%s", obj.name().c_str());
  if (!obj.activeInHierarchy()) ImGui::PopStyleColor();
  // Refers to the last item drawn, so it must stand before the children are drawn.
  if (ImGui::IsItemClicked()) selected_ = ObjectRef(&obj);
  // A closed node has pushed nothing, so TreePop() must be skipped for it.
  if (!open) return;
  for (size_t i = 0; i < obj.transform().childCount(); ++i) drawTree(obj.transform().child(i).gameObject());
  ImGui::TreePop();
}

void Inspector::drawSelection(GameObject& obj) {
  bool active = obj.activeSelf();
  if (ImGui::Checkbox(obj.name().c_str(), &active)) obj.setActive(active);
  ImGui::Text("tag %s, layer %d", obj.tag().c_str(), obj.layer());
  Transform& t = obj.transform();
  // These are copies, and a setter runs only when its own widget was changed. Euler angles are
  // thus not converted back into the rotation on each frame.
  Vec3 p = t.localPosition(), e = t.localEulerAngles(), s = t.localScale();
  if (ImGui::DragFloat3("position", &p.x, 0.05f)) t.setLocalPosition(p);
  if (ImGui::DragFloat3("rotation", &e.x, 0.5f)) t.setLocalEulerAngles(e);
  if (ImGui::DragFloat3("scale", &s.x, 0.02f)) t.setLocalScale(s);
  for (size_t i = 0; i < obj.components().size(); ++i) {
    Component& c = *obj.components()[i];
    // Skipped before PushID(), so the push and pop stay paired.
    if (c.destroyed()) continue;
    // The components share labels such as "##enabled" and may share field names; the index keeps
    // their widget IDs apart.
    ImGui::PushID(static_cast<int>(i));
    bool enabled = c.enabled();
    if (ImGui::Checkbox("##enabled", &enabled)) c.setEnabled(enabled);
    ImGui::SameLine();
    if (ImGui::CollapsingHeader(std::string(c.typeName()).c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
      // A new editor for each component, so the ops of one do not appear under the next.
      FieldEditor editor;
      c.reflect(editor);
      editor.drawOps();
    }
    ImGui::PopID();
  }
}

}  // namespace vorn::gl
