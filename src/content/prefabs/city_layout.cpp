/*
 * Works out the whole city in one pass, where later steps read what earlier ones left in `out_`:
 * street lines give the blocks, the plan's open spaces mark some of them, the rest are cut into
 * lots and built on, and lanes are laid before waves are gathered round their markers. One
 * generator seeded from the plan serves the whole pass, so an added, dropped or reordered draw
 * changes what is drawn after it. Open spaces that do not fit are reported in `problems` and the
 * work goes on.
 */
#include "content/prefabs/city_layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/math/format.h"
#include "platform/math/random.h"

namespace vorn::content {

namespace {

std::string where(const Vec3& p) { return "(" + fmt::general(p.x) + ", " + fmt::general(p.z) + ")"; }

template <class T>
const T& pick(Random& rng, const std::vector<T>& list) {
  return list[static_cast<size_t>(rng.range(0, static_cast<int>(list.size())))];
}

// Walks along the weights until the drawn length is used up. With 3, 2, 2, 1.5 the total is 8.5,
// and a draw of 6 leaves 3, then 1, then -1, so index 2 is chosen. Negative weights count as zero;
// an empty or all-zero list gives 0 without using a draw.
int weighted(Random& rng, const std::vector<float>& weights) {
  float total = 0;
  for (float w : weights) total += std::max(0.0f, w);
  if (total <= 0) return 0;
  float r = rng.range(0.0f, total);
  for (size_t i = 0; i < weights.size(); ++i) {
    r -= std::max(0.0f, weights[i]);
    if (r <= 0) return static_cast<int>(i);
  }
  return static_cast<int>(weights.size()) - 1;
}

// `count` lengths filling `total` with `gap` between them, each varied a little.
std::vector<float> split(Random& rng, float total, int count, float gap) {
  // For a total of 35, a count of 2 and a gap of 2, the room is 33; draws of 0.9 and 1.1 become
  // 14.85 and 18.15, which fill 35 again with the gap. The count must be at least 1.
  std::vector<float> w(static_cast<size_t>(count));
  for (float& x : w) x = rng.range(0.8f, 1.2f);
  float sum = std::accumulate(w.begin(), w.end(), 0.0f);
  float room = total - gap * static_cast<float>(count - 1);
  for (float& x : w) x *= room / sum;
  return w;
}

class Builder {
 public:
  explicit Builder(const CityParams& p) : p_(p), rng_(static_cast<uint64_t>(p.seed)) {}

  CityLayout run() {
    streets();
    blocks();
    openSpaces();
    for (Block& b : out_.blocks) fill(b);
    promenade();
    lanes();
    waves();
    return std::move(out_);
  }

 private:
  void streets() {
    const Vec2 pitch = p_.pitch();
    for (int i = 0; i <= p_.blocksX; ++i) out_.streetsX.push_back(p_.origin.x + pitch.x * static_cast<float>(i));
    for (int j = 0; j <= p_.blocksZ; ++j) out_.streetsZ.push_back(p_.origin.z + pitch.y * static_cast<float>(j));
    Vec3 lo(out_.streetsX.front() - pitch.x * 0.5f, p_.origin.y, out_.streetsZ.front() - pitch.y * 0.5f);
    Vec3 hi(out_.streetsX.back() + pitch.x * 0.5f, p_.origin.y, out_.streetsZ.back() + pitch.y * 0.5f);
    out_.land = Bounds::fromMinMax(lo, hi);
  }

  // The order of the two loops matters: blockAt finds a block again as row * columns + column.
  void blocks() {
    for (int j = 0; j < p_.blocksZ; ++j)
      for (int i = 0; i < p_.blocksX; ++i) {
        Block b;
        b.column = i;
        b.row = j;
        b.center = Vec3((out_.streetsX[i] + out_.streetsX[i + 1]) * 0.5f, p_.origin.y,
                        (out_.streetsZ[j] + out_.streetsZ[j + 1]) * 0.5f);
        out_.blocks.push_back(b);
      }
  }

  void openSpaces() {
    auto mark = [&](const std::vector<Vec3>& list, BlockKind kind, const char* what) {
      for (const Vec3& c : list) {
        Block* b = const_cast<Block*>(out_.blockAt(c));
        if (!b) {
          out_.problems.push_back(std::string(what) + " at " + where(c) + " lies outside the city's blocks");
          continue;
        }
        // A point more than 1 m off the centre is reported, but its block is still marked. Squares
        // are marked after parks, so a block named in both lists ends up a square.
        if (glm::distance(Vec2(c.x, c.z), Vec2(b->center.x, b->center.z)) > 1.0f)
          out_.problems.push_back(std::string(what) + " at " + where(c) + " is not a block's centre (the nearest is " +
                                  where(b->center) + ")");
        b->kind = kind;
      }
    };
    mark(p_.parks, BlockKind::Park, "park");
    mark(p_.squares, BlockKind::Square, "square");
  }

  // The block's ground inside its pavement ring: min and max corners on x, z.
  void inner(const Block& b, Vec2& lo, Vec2& hi) const {
    Vec2 half = p_.blockSize * 0.5f - Vec2(p_.pavementWidth);
    lo = Vec2(b.center.x, b.center.z) - half;
    hi = Vec2(b.center.x, b.center.z) + half;
  }

  // Parks and squares take no random draws, so turning a built block into one shifts the draws,
  // and with them the buildings, of the blocks filled after it.
  void fill(Block& b) {
    lampsOf(b);
    if (b.kind == BlockKind::Park) return parkTrees(b);
    if (b.kind == BlockKind::Square) return squareTrees(b);
    Vec2 lo, hi;
    inner(b, lo, hi);
    int cols = std::max(1, p_.lotChoices.empty() ? 1 : pick(rng_, p_.lotChoices));
    int rows = std::max(1, p_.lotChoices.empty() ? 1 : pick(rng_, p_.lotChoices));
    // Widths are drawn once and reused for each row, so the alleys run straight through the block.
    std::vector<float> widths = split(rng_, hi.x - lo.x, cols, p_.alleyWidth);
    std::vector<float> depths = split(rng_, hi.y - lo.y, rows, p_.alleyWidth);
    float z = lo.y;
    for (float d : depths) {
      float x = lo.x;
      for (float w : widths) {
        building(b, Vec2(x + w * 0.5f, z + d * 0.5f), Vec2(w, d));
        x += w + p_.alleyWidth;
      }
      z += d + p_.alleyWidth;
    }
  }

  float heightAt(Vec2 at) {
    if (rng_.value() < p_.lowRoofShare) return rng_.range(p_.lowRoofHeight.x, p_.lowRoofHeight.y);
    float t = 1.0f - glm::distance(at, Vec2(p_.downtown.x, p_.downtown.z)) / std::max(1.0f, p_.downtownRadius);
    t = std::clamp(t, 0.0f, 1.0f);
    // The cubic eases both ends of the blend. Half way out to the radius `t` is 0.5 and so is the
    // weight, and the default ranges mix to heights from 21 to 67.5.
    Vec2 range = glm::mix(p_.heightRange, p_.downtownHeightRange, t * t * (3 - 2 * t));
    return rng_.range(range.x, range.y);
  }

  void building(Block& b, Vec2 at, Vec2 lot) {
    const float h = heightAt(at);
    const float y = p_.origin.y + p_.kerbHeight;
    BuildingPart base;
    base.wall = rng_.range(0, std::max(1, p_.wallColors));
    base.roof = rng_.range(0, std::max(1, p_.roofColors));
    base.ribbon = h > 40 && rng_.value() < 0.5f;
    const size_t first = b.parts.size();
    // Each part rises from the pavement to its own full height, so a tower runs down through its
    // podium instead of starting on top of it. The index returned counts through the whole block's
    // parts, as RoofThing::part expects.
    auto part = [&](Vec2 c, Vec2 size, float height) {
      BuildingPart bp = base;
      // Later parts stand a little lower, into the block, so their hidden floors never share a plane.
      bp.base = Vec3(c.x, y - 0.02f * static_cast<float>(b.parts.size() - first), c.y);
      bp.size = Vec3(size.x, height, size.y);
      b.parts.push_back(bp);
      return static_cast<int>(b.parts.size()) - 1;
    };
    // Low buildings and narrow lots become plain slabs without using a draw. Three lots across the
    // default 35 m average 10.3 m, under the limit of 12. An index past 3 also ends as a slab.
    int shape = (h < 15 || std::min(lot.x, lot.y) < 12) ? 0 : weighted(rng_, p_.shapeWeights);
    int top = 0;
    switch (shape) {
      case 1: {  // a podium with a tower on it
        part(at, lot, std::min(h * 0.4f, rng_.range(6.0f, 10.0f)));
        top = part(at, lot * rng_.range(0.45f, 0.65f), h);
        break;
      }
      case 2: {  // stepped back twice
        part(at, lot, h * 0.45f);
        part(at, lot * 0.76f, h * 0.75f);
        top = part(at, lot * 0.52f, h);
        break;
      }
      case 3: {  // two towers side by side, one taller
        bool alongX = lot.x >= lot.y;
        Vec2 half = alongX ? Vec2(lot.x * 0.5f, lot.y) : Vec2(lot.x, lot.y * 0.5f);
        Vec2 off = alongX ? Vec2(lot.x * 0.25f, 0) : Vec2(0, lot.y * 0.25f);
        // The full-height tower is kept as `top`. A 20 by 14 lot gives two halves of 10 by 14, set
        // 5 either side of the middle; the second is narrowed to 11.9, so the sides of the two do
        // not run flush.
        top = part(at - off, half, h);
        part(at + off, half * Vec2(alongX ? 1.0f : 0.85f, alongX ? 0.85f : 1.0f), h * rng_.range(0.5f, 0.8f));
        break;
      }
      default:
        top = part(at, lot, h);
    }
    for (size_t i = first; i < b.parts.size(); ++i) b.parts[i].onMap = i == first;
    if (rng_.value() < p_.rooftopShare) roofThing(b, top);
  }

  void roofThing(Block& b, int index) {
    const BuildingPart& bp = b.parts[static_cast<size_t>(index)];
    // This limit also keeps the ranges below from turning inside out: on a roof 8 m deep, a stair
    // house 4 m deep can still move 4 - 2 - 1 = 1 m either way, the last 1 being a margin to the
    // edge.
    if (bp.size.x < 8 || bp.size.z < 8) return;
    RoofThing t;
    t.part = index;
    t.tank = bp.size.y > 25 && rng_.value() < 0.5f;
    t.size = t.tank ? Vec3(3, 3.6f, 3) : Vec3(3.5f, 3, 4);
    Vec2 room = Vec2(bp.size.x, bp.size.z) * 0.5f - Vec2(t.size.x, t.size.z) * 0.5f - Vec2(1.0f);
    t.center = Vec3(rng_.range(-room.x, room.x), bp.size.y + t.size.y * 0.5f, rng_.range(-room.y, room.y));
    b.roofThings.push_back(t);
  }

  void parkTrees(Block& b) {
    Vec2 lo, hi;
    inner(b, lo, hi);
    lo += Vec2(1.8f);
    hi -= Vec2(1.8f);
    // A ring of trees along the park's edge, leaving the middle open and the paths' ends clear.
    const Vec2 mid(b.center.x, b.center.z);
    auto row = [&](Vec2 from, Vec2 to) {
      float len = glm::distance(from, to);
      int n = std::max(1, static_cast<int>(len / std::max(2.0f, p_.treeSpacing)));
      // Trees stand in the middle of n + 1 equal shares, so none lands on a row's end. A default
      // park edge is 31.4 m long and n is 3, which puts four trees at about 3.9, 11.8, 19.6 and
      // 27.5.
      for (int k = 0; k <= n; ++k) {
        Vec2 q = glm::mix(from, to, (static_cast<float>(k) + 0.5f) / static_cast<float>(n + 1));
        if (std::abs(q.x - mid.x) < 3.5f || std::abs(q.y - mid.y) < 3.5f) continue;  // a path
        b.trees.push_back(Vec3(q.x, p_.origin.y + p_.kerbHeight, q.y));
      }
    };
    row({lo.x, lo.y}, {hi.x, lo.y});
    row({lo.x, hi.y}, {hi.x, hi.y});
    row({lo.x, lo.y + p_.treeSpacing}, {lo.x, hi.y - p_.treeSpacing});
    row({hi.x, lo.y + p_.treeSpacing}, {hi.x, hi.y - p_.treeSpacing});
  }

  void squareTrees(Block& b) {
    Vec2 lo, hi;
    inner(b, lo, hi);
    for (float x : {lo.x + 3.0f, hi.x - 3.0f})
      for (float z : {lo.y + 3.0f, hi.y - 3.0f}) b.trees.push_back(Vec3(x, p_.origin.y + p_.kerbHeight, z));
  }

  void lampsOf(const Block& b) {
    Vec2 half = p_.blockSize * 0.5f - Vec2(0.8f);
    const float y = p_.origin.y + p_.kerbHeight;
    // Two corners of each block, the arm reaching over the street.
    out_.lamps.push_back({Vec3(b.center.x + half.x, y, b.center.z + half.y - 6), 90});
    out_.lamps.push_back({Vec3(b.center.x - half.x, y, b.center.z - half.y + 6), 270});
  }

  void promenade() {
    const Vec3 lo = out_.land.min(), hi = out_.land.max();
    const float inset = 3.0f, y = p_.origin.y + p_.kerbHeight;
    const float step = std::max(4.0f, p_.treeSpacing * 2);
    auto row = [&](Vec2 a, Vec2 c) {
      // Running from 1 to n - 1 leaves the corners, which two rows share, without doubled trees.
      // When n is 0 or 1 the row stays empty and nothing is divided by zero.
      int n = static_cast<int>(glm::distance(a, c) / step);
      for (int k = 1; k < n; ++k) {
        Vec2 q = glm::mix(a, c, static_cast<float>(k) / static_cast<float>(n));
        out_.promenadeTrees.push_back(Vec3(q.x, y, q.y));
      }
    };
    row({lo.x + inset, lo.z + inset}, {hi.x - inset, lo.z + inset});
    row({lo.x + inset, hi.z - inset}, {hi.x - inset, hi.z - inset});
    row({lo.x + inset, lo.z + inset}, {lo.x + inset, hi.z - inset});
    row({hi.x - inset, lo.z + inset}, {hi.x - inset, hi.z - inset});
  }

  // One closed loop of lanes through `corners`, with markers at the corners and no further apart
  // than the plan's waypoint spacing.
  void loop(const std::vector<Vec2>& corners) {
    const int first = static_cast<int>(out_.markers.size());
    for (size_t c = 0; c < corners.size(); ++c) {
      Vec2 a = corners[c], z = corners[(c + 1) % corners.size()];
      // The small subtraction keeps rounding from adding a marker when a side is an exact multiple
      // of the spacing. A default block side is 60 - 7 = 53 m, so it gets 2 steps of 26.5. The
      // inner loop stops short of the far corner, which the next side places.
      int n = std::max(1, static_cast<int>(std::ceil(glm::distance(a, z) / std::max(1.0f, p_.waypointSpacing) - 1e-4f)));
      for (int k = 0; k < n; ++k) {
        Vec2 q = glm::mix(a, z, static_cast<float>(k) / static_cast<float>(n));
        LaneMarker m;
        m.position = Vec3(q.x, p_.origin.y, q.y);
        m.next = static_cast<int>(out_.markers.size()) + 1;
        out_.markers.push_back(m);
      }
    }
    // The last marker was left pointing one past the loop's end; this closes the ring.
    out_.markers.back().next = first;
  }

  void lanes() {
    const float o = p_.laneOffset;
    const auto& xs = out_.streetsX;
    const auto& zs = out_.streetsZ;
    for (int j = 0; j < p_.blocksZ; ++j)
      for (int i = 0; i < p_.blocksX; ++i) {
        // At the street x = -180 the western block's lane runs south at -183.5 and the eastern
        // block's runs north at -176.5.
        float w = xs[i] + o, e = xs[i + 1] - o, s = zs[j] + o, n = zs[j + 1] - o;
        loop({{w, s}, {w, n}, {e, n}, {e, s}});  // north, east, south, west: right turns
      }
    // The outer streets have blocks on one side, so this ring supplies their second lane.
    float w = xs.front() - o, e = xs.back() + o, s = zs.front() - o, n = zs.back() + o;
    loop({{w, n}, {w, s}, {e, s}, {e, n}});  // the outer ring, the other way round
  }

  void waves() {
    std::vector<Vec3> points;
    const Vec2 pitch = p_.pitch();
    const int alongZ = std::max(1, static_cast<int>(std::lround(pitch.y / std::max(1.0f, p_.waveSpacing))));
    const int alongX = std::max(1, static_cast<int>(std::lround(pitch.x / std::max(1.0f, p_.waveSpacing))));
    for (size_t i = 0; i < out_.streetsX.size(); ++i)
      for (size_t j = 0; j < out_.streetsZ.size(); ++j) {
        const float x = out_.streetsX[i], z = out_.streetsZ[j];
        points.push_back(Vec3(x, p_.origin.y, z));
        if (j + 1 < out_.streetsZ.size())
          for (int k = 1; k < alongZ; ++k) points.push_back(Vec3(x, p_.origin.y, z + pitch.y * static_cast<float>(k) / alongZ));
        if (i + 1 < out_.streetsX.size())
          for (int k = 1; k < alongX; ++k) points.push_back(Vec3(x + pitch.x * static_cast<float>(k) / alongX, p_.origin.y, z));
      }
    std::vector<int> used(points.size(), -1);
    for (LaneMarker& m : out_.markers) {
      size_t best = 0;
      float bestD = 1e30f;
      for (size_t k = 0; k < points.size(); ++k) {
        float d = glm::distance(points[k], m.position);
        if (d < bestD - 1e-3f) bestD = d, best = k;
      }
      // A candidate point becomes a wave when its first marker claims it, so points that are
      // nearest to no marker are dropped and waves are numbered in marker order.
      if (used[best] < 0) {
        used[best] = static_cast<int>(out_.waves.size());
        out_.waves.push_back(points[best]);
      }
      m.wave = used[best];
    }
  }

  const CityParams& p_;
  Random rng_;
  CityLayout out_;
};

}  // namespace

// A block's cell reaches to the centre lines of its streets, so points on the roadway count too. A
// point on a line belongs to the block east or north of it, and one on the last line is outside.
// For x = -200 the first greater line is -180 at index 1, giving column 0. The pointer holds while
// `blocks` is not resized.
const Block* CityLayout::blockAt(const Vec3& p) const {
  if (streetsX.size() < 2 || streetsZ.size() < 2) return nullptr;
  auto index = [](const std::vector<float>& lines, float v) {
    auto it = std::upper_bound(lines.begin(), lines.end(), v);
    return static_cast<int>(it - lines.begin()) - 1;
  };
  int i = index(streetsX, p.x), j = index(streetsZ, p.z);
  const int cols = static_cast<int>(streetsX.size()) - 1, rows = static_cast<int>(streetsZ.size()) - 1;
  if (i < 0 || j < 0 || i >= cols || j >= rows) return nullptr;
  return &blocks[static_cast<size_t>(j * cols + i)];
}

CityLayout layOutCity(const CityParams& p) { return Builder(p).run(); }

}  // namespace vorn::content
