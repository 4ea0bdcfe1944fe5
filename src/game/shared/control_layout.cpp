/*
 * Decides where on-screen controls may sit, treating each as a circle whose centre is a fraction
 * of the canvas and whose size is a diameter in canvas units. Moves and resizes build a candidate
 * place, pull it inside the margins, test it against the keep-clear rects and the other controls,
 * and commit it only if it fits. The arrangement is written as one text line per control and read
 * back by name, so the items must exist before reading.
 */
#include "game/shared/control_layout.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/number_text.h"

namespace vorn {

std::vector<ArrangedControl> ControlLayout::controls() {
  return {{"Joystick", ControlShows::Always, {}}, {"Jump", ControlShows::Always, {}},
          {"Swing", ControlShows::InAir, {}},     {"Punch", ControlShows::OnGround, {}},
          {"Kick", ControlShows::OnGround, {}},   {"Clap", ControlShows::Always, {}},
          {"PlusAdder", ControlShows::Always, {}}, {"Grab", ControlShows::OnGround, {}}};
}

ArrangedControl* ControlLayout::find(std::string_view name) {
  for (auto& c : items)
    if (c.name == name) return &c;
  return nullptr;
}

const ArrangedControl* ControlLayout::find(std::string_view name) const {
  return const_cast<ControlLayout*>(this)->find(name);
}

bool ControlLayout::canShowTogether(ControlShows a, ControlShows b) {
  // Only the ground and air pair is exclusive, so such controls may share a spot; a control that
  // always shows conflicts with all kinds.
  return !((a == ControlShows::OnGround && b == ControlShows::InAir) ||
           (a == ControlShows::InAir && b == ControlShows::OnGround));
}

bool ControlLayout::overlaps(const Rect& k, const ControlPlace& place, Vec2 canvasSize) {
  // The rect's point nearest the centre, closer than the radius.
  const Vec2 c = place.centre * canvasSize;
  // Clamping the centre to the rect gives its nearest point, which is the centre itself when
  // inside; the distance is then 0 and counts as an overlap.
  const Vec2 nearest = glm::clamp(c, k.min * canvasSize, k.max() * canvasSize);
  // The small slack lets a circle that just touches the rect pass despite float rounding.
  return glm::length(c - nearest) < place.size * 0.5f - 1e-3f;
}

bool ControlLayout::fits(size_t i, const ControlPlace& place, Vec2 canvasSize) const {
  return fitsLeaving(i, place, canvasSize, {});
}

bool ControlLayout::fitsLeaving(size_t i, const ControlPlace& place, Vec2 canvasSize, const ControlPlace* from) const {
  const float r = place.size * 0.5f;
  const Vec2 c = place.centre * canvasSize;
  if (c.x - r < kMargin - 1e-3f || c.y - r < kMargin - 1e-3f || c.x + r > canvasSize.x - kMargin + 1e-3f ||
      c.y + r > canvasSize.y - kMargin + 1e-3f)
    return false;
  // A keep-clear rect that the place in `from` already overlaps is not held against the new place,
  // so a control that starts inside one can still be moved out in steps. Margins and other
  // controls get no such allowance.
  for (const Rect& k : keepClear)
    if (overlaps(k, place, canvasSize) && !(from && overlaps(k, *from, canvasSize))) return false;
  for (size_t j = 0; j < items.size(); ++j) {
    if (j == i || !canShowTogether(items[i].shows, items[j].shows)) continue;
    const ControlPlace& o = items[j].place;
    // Gap between the two rims: sizes 120 and 60 with centres 100 apart leave 100 - 90 = 10 and
    // fit; at 80 apart the gap is -10 and the place is refused.
    const float gap = glm::length(o.centre * canvasSize - c) - (r + o.size * 0.5f);
    if (gap < -1e-3f) return false;
  }
  return true;
}

Vec2 ControlLayout::clampOnScreen(Vec2 centre, float size, Vec2 canvasSize) const {
  const float r = size * 0.5f + kMargin;
  Vec2 c = centre * canvasSize;
  // A control wider than the screen sits in its middle.
  c.x = canvasSize.x > 2 * r ? std::clamp(c.x, r, canvasSize.x - r) : canvasSize.x * 0.5f;
  c.y = canvasSize.y > 2 * r ? std::clamp(c.y, r, canvasSize.y - r) : canvasSize.y * 0.5f;
  // A canvas without area would divide by zero, so the middle is returned.
  return canvasSize.x > 0 && canvasSize.y > 0 ? c / canvasSize : Vec2(0.5f, 0.5f);
}

bool ControlLayout::moveTo(size_t i, Vec2 centre, Vec2 canvasSize) {
  if (i >= items.size() || !std::isfinite(centre.x) || !std::isfinite(centre.y)) return false;
  ControlPlace& p = items[i].place;
  // The goal is clamped first, so a drag past the screen edge leaves the control resting at the
  // margin instead of failing.
  const Vec2 goal = clampOnScreen(centre, p.size, canvasSize);
  // Straight there; else along one axis at a time, so a control slides along one in its way.
  for (Vec2 c : {goal, Vec2(goal.x, p.centre.y), Vec2(p.centre.x, goal.y)}) {
    if (fitsLeaving(i, {c, p.size}, canvasSize, &p)) {
      p.centre = c;
      return true;
    }
  }
  return false;
}

bool ControlLayout::resize(size_t i, float size, Vec2 canvasSize) {
  if (i >= items.size() || !std::isfinite(size)) return false;
  ControlPlace next = items[i].place;
  next.size = std::clamp(size, kMinSize, kMaxSize);
  // Growing at a screen edge pushes the centre in rather than refusing.
  next.centre = clampOnScreen(next.centre, next.size, canvasSize);
  // The old place stays in `items` until the test passes, so a refused resize changes neither size
  // nor centre.
  if (!fitsLeaving(i, next, canvasSize, &items[i].place)) return false;
  items[i].place = next;
  return true;
}

void ControlLayout::keepOnScreen(Vec2 canvasSize) {
  // Only the screen edges count here; overlaps between controls are not tested.
  for (auto& c : items) c.place.centre = clampOnScreen(c.place.centre, c.place.size, canvasSize);
}

ControlLayout ControlLayout::mirrored() const {
  ControlLayout m = *this;
  // Centres are fractions, so 0.2 becomes 0.8 whatever the canvas width, and mirroring twice
  // returns to the start apart from rounding.
  for (auto& c : m.items) c.place.centre.x = 1 - c.place.centre.x;
  return m;
}

namespace {
// Numbers written the same whatever the system's locale, as std::from_chars reads them.
void appendNumber(std::string& out, float v) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  out += ' ';
  out.append(buf, ec == std::errc() ? end : buf);
}
}  // namespace

std::string ControlLayout::toText() const {
  std::string out;
  for (const auto& c : items) {
    out += c.name;
    appendNumber(out, c.place.centre.x);
    appendNumber(out, c.place.centre.y);
    appendNumber(out, c.place.size);
    out += '\n';
  }
  return out;
}

namespace {
// The next space-separated word of `s`, taken off its front.
std::string_view word(std::string_view& s) {
  size_t a = s.find_first_not_of(' ');
  // With no word left, both the result and `s` become empty, so further calls keep returning empty
  // words.
  if (a == std::string_view::npos) return s = {};
  size_t b = s.find(' ', a);
  std::string_view w = s.substr(a, b == std::string_view::npos ? std::string_view::npos : b - a);
  s = b == std::string_view::npos ? std::string_view() : s.substr(b);
  return w;
}

std::optional<float> number(std::string_view w) {
  float v = 0;
  if (!parseNumber(w, v).empty()) return std::nullopt;
  return v;
}
}  // namespace

void ControlLayout::readText(std::string_view text) {
  while (!text.empty()) {
    size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    std::string_view name = word(line);
    // The three declarations are evaluated left to right, each taking the next word, which matches
    // the order toText writes.
    auto x = number(word(line)), y = number(word(line)), size = number(word(line));
    ArrangedControl* c = find(name);
    // A line counts only as a known name and exactly three numbers; otherwise it is skipped whole
    // and the control keeps its place.
    if (!c || !x || !y || !size || !word(line).empty()) continue;
    // Numbers out of range are pulled in rather than refused, so an x of 1.3 becomes 1. Fit is not
    // tested here, since that needs a canvas size.
    c->place.centre = Vec2(std::clamp(*x, 0.0f, 1.0f), std::clamp(*y, 0.0f, 1.0f));
    c->place.size = std::clamp(*size, kMinSize, kMaxSize);
  }
}

}  // namespace vorn
