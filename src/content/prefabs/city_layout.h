// The city as numbers: from a compact plan (a grid of blocks and streets, height ranges, open
// spaces, lane and wave spacing) to every block, building part, tree, lamp, lane marker and
// traffic wave. A pure function of its parameters, so the city is testable without a world;
// CityPlan (city_plan.h) turns the result into objects.
//
// Streets run along x and z through the crossings at origin + (i * pitch.x, j * pitch.z), where
// pitch = blockSize + streetWidth; blocks sit between them. The land reaches half a pitch beyond
// the outer streets (a waterfront promenade) and water lies all round it.
//
// Traffic drives on the right. Each block is circled clockwise (seen from above, north = +z up)
// by the lanes next to it, turning right at every corner, and one ring runs anticlockwise round
// the outside of the outer streets: no two lanes cross or merge anywhere, so cars that all drive
// at one speed never meet head-on or side-on.
#pragma once
#include <string>
#include <vector>

#include "platform/math/bounds.h"
#include "platform/math/math.h"

namespace vorn::content {

struct CityParams {
  Vec3 origin{-240, 0, -210};  // the centre of the south-west crossing
  int blocksX = 8, blocksZ = 8;
  Vec2 blockSize{44, 44};
  float streetWidth = 16;    // kerb to kerb
  float laneOffset = 3.5f;   // a lane's centre from its street's centre line
  float kerbHeight = 0.15f;  // pavements, parks and squares stand this high
  float pavementWidth = 4.5f;
  float waterDepth = 3;      // the water's surface below the streets

  int seed = 14;
  Vec2 heightRange{12, 40};           // building heights at the city's rim...
  Vec2 downtownHeightRange{30, 95};   // ...and at `downtown`, blended over `downtownRadius`
  Vec3 downtown{0, 0, 30};
  float downtownRadius = 230;
  float lowRoofShare = 0.22f;         // lots that get a low roof to land on
  Vec2 lowRoofHeight{6, 11};
  std::vector<int> lotChoices{1, 2, 2, 3};           // lots along each side of a block: one drawn per axis
  float alleyWidth = 2;
  std::vector<float> shapeWeights{3, 2, 2, 1.5f};    // slab, podium and tower, stepped, twin
  float rooftopShare = 0.55f;                        // roofs with a stair house or a water tank
  int wallColors = 1, roofColors = 1;                // palette sizes (the plan's colour lists)

  std::vector<Vec3> parks, squares;  // centres of the blocks that are open spaces
  float treeSpacing = 9;

  float waypointSpacing = 30;  // longest stretch of lane between two markers
  float waveSpacing = 30;      // waves sit at the crossings and every this far along the streets

  Vec2 pitch() const { return blockSize + Vec2(streetWidth); }
};

enum class BlockKind { Built, Park, Square };

// One box of a building, standing on the block (y of `base` is the pavement's top).
struct BuildingPart {
  Vec3 base{0, 0, 0};  // the middle of its footprint, at its foot
  Vec3 size{1, 1, 1};  // width (x), height, depth (z)
  int wall = 0, roof = 0;  // indices into the plan's colour lists
  bool ribbon = false;     // glass bands rather than punched windows
  bool onMap = false;      // drawn on the minimap (the building's footprint)
};

// Something on a roof (a stair house, a water tank), relative to its part's base.
struct RoofThing {
  int part = 0;
  bool tank = false;
  Vec3 center{0, 0, 0};
  Vec3 size{1, 1, 1};
};

struct Block {
  int column = 0, row = 0;
  BlockKind kind = BlockKind::Built;
  Vec3 center{0, 0, 0};  // at street level
  std::vector<BuildingPart> parts;
  std::vector<RoofThing> roofThings;
  std::vector<Vec3> trees;  // on the ground of the block
};

struct LaneMarker {
  Vec3 position{0, 0, 0};
  int next = 0;  // the marker a car heads for after this one
  int wave = 0;
};

struct Lamp {
  Vec3 position{0, 0, 0};
  float yaw = 0;  // the arm points along this heading
};

struct CityLayout {
  Bounds land;                     // the city's ground, promenade included (y: street level)
  std::vector<float> streetsX, streetsZ;  // centre lines
  std::vector<Block> blocks;       // row by row from the south-west
  std::vector<LaneMarker> markers;
  std::vector<Vec3> waves;         // wave positions, each with at least one marker
  std::vector<Vec3> promenadeTrees;
  std::vector<Lamp> lamps;
  std::vector<std::string> problems;  // plan values that could not be honoured, as one line each

  const Block* blockAt(const Vec3& p) const;
};

CityLayout layOutCity(const CityParams& p);

}  // namespace vorn::content
