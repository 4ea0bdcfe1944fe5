// The shipped city: its grid, open spaces and edge, its buildings, its lanes (right-hand loops
// that never cross) and traffic waves, as the plan in city.json builds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "content/game_world.h"
#include "content/prefabs/city_layout.h"
#include "content/prefabs/city_plan.h"
#include "game/traffic/wave_system.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"

namespace vorn {
namespace {

using content::BlockKind;
using content::CityLayout;
using content::CityPlan;

// One city is instantiated for the whole suite and shared through static pointers, so the cases
// must only read it. The CityPlan component gives both the parameters it was built from and the
// layout worked out from them. The cases check the layout against the parameters, then the built
// objects against the layout. A case that needs other parameters copies them and runs the layout
// step alone, leaving the shared city as it was.
class City : public ::testing::Test {
 protected:
  // Runs once, before the first case. The city and plan pointers lead into the world that g owns,
  // so they are good only until the teardown deletes it.
  static void SetUpTestSuite() {
    g = new testing::GameWorld;
    city = g->world.instantiate("City");
    plan = city->getComponent<CityPlan>();
  }
  static void TearDownTestSuite() {
    delete g;
    g = nullptr;
  }
  const CityLayout& layout() const { return plan->layout(); }
  const content::CityParams& params() const { return plan->plan; }
  // Drops the height. In every Vec2 made here, y holds the world's z.
  static Vec2 flat(Vec3 v) { return {v.x, v.z}; }

  static testing::GameWorld* g;
  static GameObject* city;
  static CityPlan* plan;
};
testing::GameWorld* City::g = nullptr;
GameObject* City::city = nullptr;
CityPlan* City::plan = nullptr;

TEST_F(City, IsAGridOfBlocksWithOpenSpacesAndWaterRoundIt) {
  EXPECT_GE(params().blocksX, 6);
  EXPECT_GE(params().blocksZ, 6);
  EXPECT_TRUE(layout().problems.empty()) << layout().problems.front();
  ASSERT_EQ(layout().blocks.size(), static_cast<size_t>(params().blocksX * params().blocksZ));
  int open = 0;
  for (const content::Block& b : layout().blocks) open += b.kind != BlockKind::Built;
  EXPECT_GE(open, 8);
  // Each park or square must open a block of its own: two entries naming the same block would make
  // the sum larger than the number of open blocks.
  EXPECT_EQ(open, static_cast<int>(params().parks.size() + params().squares.size()));
  for (const auto* list : {&params().parks, &params().squares})
    for (const Vec3& c : *list) {
      const content::Block* b = layout().blockAt(c);
      ASSERT_NE(b, nullptr);
      EXPECT_LT(glm::distance(flat(b->center), flat(c)), 1e-3f) << "an open space's centre is its block's";
      EXPECT_NE(b->kind, BlockKind::Built);
      EXPECT_TRUE(b->parts.empty());
    }
  // The water reaches far past the land, below the streets; a parapet runs round the edge.
  const Bounds land = layout().land;
  Bounds water = city->transform().find("Water")->gameObject().getComponent<Renderer>()->bounds();
  EXPECT_LT(water.min().x, land.min().x - 300);
  EXPECT_GT(water.max().z, land.max().z + 300);
  EXPECT_LT(water.max().y, land.center.y - 1);
  int parapets = 0;
  // The comma adds the comparison to the count, then yields true for every object, as the other
  // visitor below does.
  g->world.visit([&](GameObject& o) { return parapets += o.name() == "Parapet", true; });
  EXPECT_EQ(parapets, 4);
  // A bad open space says so in one line rather than failing quietly.
  content::CityParams bad = params();
  // The first point misses a block's centre and the second lies beyond the grid. The squares stay
  // valid, so exactly two problems are expected, in the order of the list.
  bad.parks = {Vec3(-29, 0, 121), Vec3(5000, 0, 0)};
  CityLayout l = content::layOutCity(bad);
  ASSERT_EQ(l.problems.size(), 2u);
  EXPECT_NE(l.problems[0].find("not a block's centre"), std::string::npos) << l.problems[0];
  EXPECT_NE(l.problems[1].find("outside the city's blocks"), std::string::npos) << l.problems[1];
}

TEST_F(City, BuildingsOfManyShapesAndHeightsStandOnTheirBlocksAsWallsAndRoofs) {
  std::set<int> heights;
  std::map<size_t, int> partsPerBlock;
  int low = 0, tall = 0;
  for (const content::Block& b : layout().blocks) {
    // The half-size left for building inside the pavement, with 0.01 of slack for rounding. A
    // block 60 wide with a pavement of 4 allows 26.01 from its centre.
    const Vec2 inner = params().blockSize * 0.5f - Vec2(params().pavementWidth) + Vec2(0.01f);
    for (const content::BuildingPart& p : b.parts) {
      // Heights are cut to whole units, so 23.2 and 23.9 count as one height.
      heights.insert(static_cast<int>(p.size.y));
      low += p.size.y < 12;
      tall += p.size.y > 60;
      // Offset plus half the width is the part's farthest edge: a part 20 wide set 10 off centre
      // reaches 20.
      EXPECT_LE(std::abs(p.base.x - b.center.x) + p.size.x * 0.5f, inner.x);
      EXPECT_LE(std::abs(p.base.z - b.center.z) + p.size.z * 0.5f, inner.y);
    }
    // Keyed by the number of parts, so the map's size tells how many different part counts occur.
    // Open blocks are left out, or their zero would count as one.
    if (b.kind == BlockKind::Built) ++partsPerBlock[b.parts.size()];
  }
  EXPECT_GT(low, 20) << "low roofs to land on";
  EXPECT_GT(tall, 10) << "towers to swing from";
  EXPECT_GT(heights.size(), 40u);
  EXPECT_GT(partsPerBlock.size(), 4u) << "blocks of different make-up";
  // Walls and roofs are on the "Buildings" layer and solid; the roof has a colour of its own.
  int buildings = 0;
  g->world.visit([&](GameObject& o) {
    if (o.name() != "Building") return true;
    ++buildings;
    EXPECT_EQ(o.layer(), CityPlan::kBuildingsLayer);
    auto* box = o.getComponent<BoxCollider>();
    EXPECT_TRUE(box && !box->isTrigger());
    auto renderers = o.getComponents<MeshRenderer>();
    EXPECT_GE(renderers.size(), 2u);
    // EXPECT carries on after a failure, so this guards the indexing. ASSERT cannot be used here,
    // as it needs a function returning void and this lambda returns bool.
    if (renderers.size() >= 2) {
      EXPECT_NE(renderers[0]->color, renderers[1]->color);
    }
    return true;
  });
  size_t parts = 0;
  for (const content::Block& b : layout().blocks) parts += b.parts.size();
  // One built object for each part in the layout, none dropped or doubled.
  EXPECT_EQ(static_cast<size_t>(buildings), parts);
}

// The lanes a marker's car drives, as segments from a marker to its next.
struct Segment {
  Vec2 a, b;
};

// The sign of side() tells on which side of a line a point lies, and the segments cross when each
// has its ends on both sides of the other. For (0,0)-(2,0) and (1,-1)-(1,1) the values are -2, 2,
// 2 and -2: a crossing. The small threshold keeps lanes that merely meet at a marker from
// counting.
bool cross(const Segment& s, const Segment& t) {
  auto side = [](Vec2 p, Vec2 q, Vec2 r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
  float d1 = side(s.a, s.b, t.a), d2 = side(s.a, s.b, t.b), d3 = side(t.a, t.b, s.a), d4 = side(t.a, t.b, s.b);
  return ((d1 > 1e-3f && d2 < -1e-3f) || (d1 < -1e-3f && d2 > 1e-3f)) &&
         ((d3 > 1e-3f && d4 < -1e-3f) || (d3 < -1e-3f && d4 > 1e-3f));
}

// Every marker names one next marker and must be named by exactly one, so following the links
// always leads back to the start: the lanes can only be closed loops.
TEST_F(City, LanesAreClosedRightHandLoopsThatNeverCrossOrMerge) {
  const auto& m = layout().markers;
  ASSERT_GT(m.size(), 100u);
  std::vector<int> incoming(m.size(), 0);
  std::vector<Segment> lanes;
  for (const content::LaneMarker& k : m) {
    // Asserted before the index is used for counting and lookup.
    ASSERT_GE(k.next, 0);
    ASSERT_LT(static_cast<size_t>(k.next), m.size());
    ++incoming[static_cast<size_t>(k.next)];
    const Vec2 a = flat(k.position), b = flat(m[static_cast<size_t>(k.next)].position);
    EXPECT_LE(glm::distance(a, b), params().waypointSpacing + 1e-3f);
    lanes.push_back({a, b});
    // On the road (never on a block), in the right half of its street.
    for (Vec2 p : {a, b})
      if (const content::Block* blk = layout().blockAt(Vec3(p.x, 0, p.y))) {
        Vec2 off = glm::abs(p - flat(blk->center));
        // Lying past the block's half-size on one axis is enough, as blockAt may also answer for a
        // point in the street beside it.
        EXPECT_TRUE(off.x > params().blockSize.x * 0.5f || off.y > params().blockSize.y * 0.5f);
      }
    // Heading along +z, d is (0,1) and right is (1,0), which is +x.
    const Vec2 d = glm::normalize(b - a), right(d.y, -d.x);
    const Vec2 mid = (a + b) * 0.5f;
    // A lane running along z is measured by its x against streetsX, and one running along x by its
    // z against streetsZ.
    const auto& lines = std::abs(d.x) < 0.5f ? layout().streetsX : layout().streetsZ;
    const float across = std::abs(d.x) < 0.5f ? mid.x : mid.y;
    float nearest = *std::min_element(lines.begin(), lines.end(), [&](float u, float v) {
      return std::abs(u - across) < std::abs(v - across);
    });
    // The offset from the nearest street line is signed by the heading. With the line at x = 0, a
    // lane heading +z at x = 3 gives 3, but at x = -3 gives -3 and fails; heading -z, x = -3 is
    // the right side.
    EXPECT_NEAR(glm::dot(mid - (std::abs(d.x) < 0.5f ? Vec2(nearest, mid.y) : Vec2(mid.x, nearest)), right),
                params().laneOffset, 1e-3f);
  }
  for (int n : incoming) EXPECT_EQ(n, 1) << "one way into every marker: no merging";
  // Each pair is tried once, and the first crossing ends the case.
  for (size_t i = 0; i < lanes.size(); ++i)
    for (size_t j = i + 1; j < lanes.size(); ++j)
      ASSERT_FALSE(cross(lanes[i], lanes[j])) << "lanes " << i << " and " << j << " cross";
}

TEST_F(City, WavesGroupTheMarkersNearThemAndTheBuiltMarkersFollowThePlan) {
  const auto& m = layout().markers;
  const float reach = params().waveSpacing * 0.5f;
  // A marker may lie at most half the wave spacing from its own wave: 40 for a spacing of 80.
  for (const content::LaneMarker& k : m)
    EXPECT_LE(glm::distance(k.position, layout().waves[static_cast<size_t>(k.wave)]), reach);
  std::vector<GameObject*> markers = g->world.findAllWithTag("WayPoint");
  ASSERT_EQ(markers.size(), m.size());
  EXPECT_EQ(g->world.findAllWithTag("TrafficWaves").size(), layout().waves.size());
  for (size_t i = 0; i < markers.size(); ++i) {
    GameObject& o = *markers[i];
    EXPECT_EQ(o.layer(), CityPlan::kMarkerLayer);
    EXPECT_TRUE(o.transform().parent()->gameObject().compareTag("TrafficWaves"));
    auto* ws = o.getComponent<WaveSystem>();
    // The link must be resolved to a live object before its tag is read.
    ASSERT_NE(ws->Next_WayPoint.get(), nullptr);
    EXPECT_TRUE(ws->Next_WayPoint->compareTag("WayPoint"));
    auto* trigger = o.getComponent<SphereCollider>();
    EXPECT_TRUE(trigger && trigger->isTrigger());
  }
}

}  // namespace
}  // namespace vorn
